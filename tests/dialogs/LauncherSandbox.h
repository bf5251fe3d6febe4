#pragma once

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

// A desktop of the test's own for the launcher: $PATH holds only the
// sandbox's bin folder, the XDG folders point into the sandbox, and every
// variable it changes is put back when it goes. Its programs are scripts
// that write a marker file with the folder they ran in and their arguments.
class LauncherSandbox {
public:
    LauncherSandbox();
    ~LauncherSandbox();

    // What a marker script saw.
    struct Run {
        QString folder;
        QStringList arguments;
    };

    QString path(const QString& relative) const;
    // A marker script; in bin/ (so on $PATH) unless `folder` says otherwise.
    QString markerScript(const QString& name, const QString& folder = QStringLiteral("bin"));
    // A file of the sandbox with that content; executable if asked.
    QString write(const QString& relative, const QByteArray& content, bool executable = false);
    // The run of the script `name` once its marker appears (at most 10 s);
    // the marker is then removed, so the next run can be told apart.
    std::optional<Run> waitForRun(const QString& name);
    // Whether a marker of that script is there now.
    bool ran(const QString& name) const;
    // Sets an environment variable until the sandbox goes.
    void setEnv(const char* name, const QByteArray& value);

private:
    QTemporaryDir dir_;
    QHash<QByteArray, std::optional<QByteArray>> saved_;
};
