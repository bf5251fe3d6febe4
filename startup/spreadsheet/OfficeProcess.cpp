/*
 * Looks at and launches this user's LibreOffice from outside it. runningForProfile needs two
 * things: the profile's lock file and a live soffice.bin process owned by this user, so a lock
 * left behind alone answers false. launch and runToEnd both give up early when soffice is not on
 * PATH. launch leaves the process detached, while runToEnd waits for it and kills it when it runs
 * too long.
 */
#include "OfficeProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <unistd.h>

namespace Orvelin {

namespace {

const QString OfficeProgram = QStringLiteral("soffice");

} // namespace

bool OfficeProcess::runningForProfile()
{
    // The lock test comes first, so /proc is scanned only when the lock file exists.
    return QFileInfo::exists(profileFolder() + QStringLiteral("/.lock")) && officeProcessOfThisUser();
}

bool OfficeProcess::officeProcessOfThisUser()
{
    const QDir processes(QStringLiteral("/proc"));
    const uid_t user = getuid();
    // Every folder of /proc is tried, and folders without a readable comm file are skipped. The
    // name is compared after trimming its trailing newline.
    for (const QString& pid : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(processes.filePath(pid + QStringLiteral("/comm")));
        if (!name.open(QIODevice::ReadOnly) || name.readAll().trimmed() != "soffice.bin")
            continue;
        // A process folder under /proc is owned by the process's user, so its owner id tells whose
        // process it is.
        if (QFileInfo(processes.filePath(pid)).ownerId() == user)
            return true;
    }
    return false;
}

bool OfficeProcess::launch(const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(OfficeProgram).isEmpty())
        return false;
    return QProcess::startDetached(OfficeProgram, arguments);
}

bool OfficeProcess::runToEnd(const QStringList& arguments, int milliseconds)
{
    if (QStandardPaths::findExecutable(OfficeProgram).isEmpty())
        return false;
    QProcess office;
    office.setProcessChannelMode(QProcess::ForwardedChannels);
    office.start(OfficeProgram, arguments);
    if (office.waitForFinished(milliseconds))
        return office.exitStatus() == QProcess::NormalExit;
    // On timeout the process is killed and waited for briefly before false is answered.
    office.kill();
    office.waitForFinished(1000);
    return false;
}

QString OfficeProcess::profileFolder()
{
    // An empty variable counts as unset and falls back to the configuration folder.
    const QByteArray installation = qgetenv("UserInstallation");
    if (!installation.isEmpty())
        return QUrl(QString::fromLocal8Bit(installation)).toLocalFile();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/libreoffice/4");
}

} // namespace Orvelin
