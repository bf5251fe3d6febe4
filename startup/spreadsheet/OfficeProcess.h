#pragma once

#include <QString>
#include <QStringList>

namespace Orvelin {

// The LibreOffice processes of this user, as the adapter sees them from
// outside: whether one runs with the user's profile, and launching
// `soffice`.
class OfficeProcess {
public:
    // Whether LibreOffice runs for this user's profile: the profile holds
    // LibreOffice's lock file and a LibreOffice process of this user lives
    // (a lock left by a crash alone does not count).
    static bool runningForProfile();
    // Launches `soffice` (found on PATH) with `arguments`, detached: it
    // outlives this program. False when it cannot be launched.
    static bool launch(const QStringList& arguments);
    // Runs `soffice` with `arguments` and waits up to `milliseconds` for it
    // to end: what a second launch does while LibreOffice runs (it hands
    // its arguments over and ends). False when it could not run or did not
    // end in time (it is then killed).
    static bool runToEnd(const QStringList& arguments, int milliseconds);

    // The folder of the user's LibreOffice profile: $UserInstallation when
    // set (a file URL), else the configuration folder's "libreoffice/4".
    static QString profileFolder();

private:
    static bool officeProcessOfThisUser();
};

} // namespace Orvelin
