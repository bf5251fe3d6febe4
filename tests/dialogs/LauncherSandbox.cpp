#include "LauncherSandbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

LauncherSandbox::LauncherSandbox()
{
    for (const char* folder : {"bin", "data/applications", "config", "system"})
        QDir().mkpath(path(QLatin1String(folder)));
    // The system's MIME database without its applications.
    QFile::link(QStringLiteral("/usr/share/mime"), path(QStringLiteral("system/mime")));
    setEnv("PATH", path(QStringLiteral("bin")).toLocal8Bit());
    setEnv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    setEnv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toLocal8Bit());
    setEnv("XDG_DATA_DIRS", path(QStringLiteral("system")).toLocal8Bit());
    setEnv("XDG_CONFIG_DIRS", path(QStringLiteral("system")).toLocal8Bit());
    setEnv("XDG_CURRENT_DESKTOP", QByteArray());
}

LauncherSandbox::~LauncherSandbox()
{
    for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) {
        if (it.value())
            qputenv(it.key().constData(), *it.value());
        else
            qunsetenv(it.key().constData());
    }
}

QString LauncherSandbox::path(const QString& relative) const
{
    return dir_.filePath(relative);
}

// Written to a temporary name and moved, so that a marker that is there is
// whole. Only builtins and absolute paths: $PATH is the sandbox's.
QString LauncherSandbox::markerScript(const QString& name, const QString& folder)
{
    const QByteArray marker = path(name + QStringLiteral(".marker")).toLocal8Bit();
    return write(folder + u'/' + name,
                 "#!/bin/sh\n{ pwd; for a; do printf '%s\\0' \"$a\"; done; } > '" + marker + ".tmp' && /bin/mv '" + marker
                     + ".tmp' '" + marker + "'\n",
                 true);
}

QString LauncherSandbox::write(const QString& relative, const QByteArray& content, bool executable)
{
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(content);
    out.close();
    if (executable)
        out.setPermissions(out.permissions() | QFile::ExeOwner);
    return file;
}

std::optional<LauncherSandbox::Run> LauncherSandbox::waitForRun(const QString& name)
{
    QElapsedTimer clock;
    clock.start();
    while (!ran(name)) {
        if (clock.elapsed() > 10000)
            return std::nullopt;
        QThread::msleep(10);
    }
    QFile marker(path(name + QStringLiteral(".marker")));
    if (!marker.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = marker.readAll();
    marker.remove();
    const qsizetype lineEnd = content.indexOf('\n');
    Run run{QString::fromLocal8Bit(content.left(lineEnd)), {}};
    QList<QByteArray> arguments = content.mid(lineEnd + 1).split('\0');
    arguments.removeLast();
    for (const QByteArray& argument : arguments)
        run.arguments.append(QString::fromLocal8Bit(argument));
    return run;
}

bool LauncherSandbox::ran(const QString& name) const
{
    return QFileInfo::exists(path(name + QStringLiteral(".marker")));
}

void LauncherSandbox::setEnv(const char* name, const QByteArray& value)
{
    if (!saved_.contains(name))
        saved_.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qputenv(name, value);
}
