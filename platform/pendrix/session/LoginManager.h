#pragma once

#include "pendrix/PendrixExport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QString>
#include <QVariantList>

namespace Pendrix {

// The system's login manager, systemd-logind, on the system bus as
// QDBusConnection::systemBus() finds it (DBUS_SYSTEM_BUS_ADDRESS when set):
// power off, restart and log off. Each request answers the empty text when
// the login manager took it, else a sentence for the user saying why not.
//
// Power off and restart ask with interactive set, both as the method's
// argument and as the message's flag, and logging off with the flag, so
// that the system's authorisation agent may ask the user for a password;
// the request waits that long.
//
// Forcing: the login manager offers no way around a blocking inhibitor
// other than its own "ignore-inhibit" authorisation. Without force a
// request first lists the inhibitors and stops, naming who blocks and why,
// when a program holds a blocking one for shutting down; with force it goes
// straight to the login manager, which lets it through, asks for that
// authorisation, or refuses with an error that is passed on. Logging off
// has no inhibitors, so force changes nothing there.
//
// The session logged off is $XDG_SESSION_ID when set (programs started by
// the desktop's service manager are outside any session's processes, but
// inherit it), else the session of this process (GetSessionByPID).
class PENDRIX_EXPORT LoginManager {
public:
    enum class Ending { LogOff, PowerOff, Reboot };

    // queryTimeout bounds the questions asked before a request;
    // requestTimeout the request itself, which includes the time the user
    // takes to authenticate.
    explicit LoginManager(int queryTimeout = 5000, int requestTimeout = 120000);

    QString end(Ending ending, bool force);

    // Asks, without waiting, whether the user may end the session so:
    // CanPowerOff or CanReboot, answering "yes", "no", "challenge" (after
    // authenticating) or "na" (not on this system). Logging off is always
    // possible and asks nothing (an invalid call).
    QDBusPendingCall ask(Ending ending);

    // The login manager's error, or the bus's, as a sentence for the user.
    static QString explain(const QString& errorName, const QString& errorText, Ending ending);

private:
    QString logOff();
    QString shutDown(Ending ending, bool force);
    QString blockingInhibitor(Ending ending);
    QString sessionId(QString& error);
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments, int timeout, bool interactive = false);

    QDBusConnection bus_;
    int queryTimeout_;
    int requestTimeout_;
};

} // namespace Pendrix
