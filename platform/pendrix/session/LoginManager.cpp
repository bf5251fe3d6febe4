/*
 * Ends the session or the machine through systemd-logind's Manager interface on the system bus.
 * end sends log-off to logOff, which finds the session id and calls TerminateSession, and
 * power-off or reboot to shutDown, which may first check ListInhibitors before calling PowerOff or
 * Reboot. Every request goes through call, a blocking D-Bus call whose error reply errorOf turns
 * into a user sentence via explain; an empty result means the request was taken. ask is separate
 * and returns CanPowerOff or CanReboot without waiting.
 */
#include "platform/pendrix/session/LoginManager.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace Pendrix {

namespace {

const QString service = QStringLiteral("org.freedesktop.login1");
const QString managerPath = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");

QString verb(LoginManager::Ending ending)
{
    // Reboot has no return of its own, so it, and any value outside the enum, reaches "restart"
    // after the switch.
    switch (ending) {
    case LoginManager::Ending::LogOff:
        return QCoreApplication::translate("LoginManager", "log off");
    case LoginManager::Ending::PowerOff:
        return QCoreApplication::translate("LoginManager", "shut down");
    case LoginManager::Ending::Reboot:
        break;
    }
    return QCoreApplication::translate("LoginManager", "restart");
}

QString errorOf(const QDBusMessage& reply, LoginManager::Ending ending)
{
    // A reply that is not an error gives the empty text, which every caller reads as success.
    return reply.type() == QDBusMessage::ErrorMessage
               ? LoginManager::explain(reply.errorName(), reply.errorMessage(), ending)
               : QString();
}

} // namespace

LoginManager::LoginManager(int queryTimeout, int requestTimeout)
    : bus_(QDBusConnection::systemBus()), queryTimeout_(queryTimeout), requestTimeout_(requestTimeout)
{
}

QString LoginManager::end(Ending ending, bool force)
{
    return ending == Ending::LogOff ? logOff() : shutDown(ending, force);
}

QDBusPendingCall LoginManager::ask(Ending ending)
{
    // Logging off has no Can… method, so a call already failed with NotSupported is returned; a
    // watcher sees it as an error.
    if (ending == Ending::LogOff)
        return QDBusPendingCall::fromError(QDBusError(QDBusError::NotSupported, QString()));
    const QDBusMessage question = QDBusMessage::createMethodCall(
        service, managerPath, managerInterface,
        ending == Ending::PowerOff ? QStringLiteral("CanPowerOff") : QStringLiteral("CanReboot"));
    // Returns at once under the short query timeout; the caller reads the single string answer.
    return bus_.asyncCall(question, queryTimeout_);
}

QString LoginManager::logOff()
{
    QString error;
    const QString id = sessionId(error);
    // A failure to find the session stops here, before TerminateSession is sent.
    if (!error.isEmpty())
        return error;
    const QDBusMessage reply =
        call(managerPath, managerInterface, QStringLiteral("TerminateSession"), {id}, requestTimeout_, true);
    return errorOf(reply, Ending::LogOff);
}

QString LoginManager::shutDown(Ending ending, bool force)
{
    // Without force the inhibitors are checked first; a failure to list them is returned as well,
    // so the request is refused then too.
    if (!force) {
        const QString blocked = blockingInhibitor(ending);
        if (!blocked.isEmpty())
            return blocked;
    }
    const QString method = ending == Ending::PowerOff ? QStringLiteral("PowerOff") : QStringLiteral("Reboot");
    // The single true argument is the method's own interactive flag; call sets the message flag as
    // well.
    return errorOf(call(managerPath, managerInterface, method, {true}, requestTimeout_, true), ending);
}

// Inhibitors come as (what, who, why, mode, uid, pid); `what` lists the
// operations, separated by colons.
QString LoginManager::blockingInhibitor(Ending ending)
{
    const QDBusMessage reply = call(managerPath, managerInterface, QStringLiteral("ListInhibitors"), {}, queryTimeout_);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return errorOf(reply, ending);
    // Any other signature could not be read field by field below, so it is reported as an invalid
    // signature.
    if (reply.signature() != QLatin1String("a(ssssuu)"))
        return explain(QStringLiteral("org.freedesktop.DBus.Error.InvalidSignature"),
                       QCoreApplication::translate("LoginManager", "its list of inhibitors is not readable"), ending);
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    QString blocked;
    list.beginArray();
    // Every entry is read, even after a match, so the array is consumed to its end before
    // endArray.
    while (!list.atEnd()) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        // Only the first match is named. Example: what "sleep:shutdown" with mode "block" matches;
        // the same with mode "delay", or what "sleep" alone, does not.
        if (blocked.isEmpty() && mode == QLatin1String("block") && what.split(u':').contains(u"shutdown"_qs))
            blocked = QCoreApplication::translate("LoginManager",
                                                  "The computer cannot %1 now: %2 is preventing it (%3).")
                          .arg(verb(ending), who, why);
    }
    list.endArray();
    return blocked;
}

QString LoginManager::sessionId(QString& error)
{
    // The environment comes first; only when the variable is unset or empty is the bus asked.
    const QString fromEnvironment = qEnvironmentVariable("XDG_SESSION_ID");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QDBusMessage session = call(managerPath, managerInterface, QStringLiteral("GetSessionByPID"),
                                      {uint(QCoreApplication::applicationPid())}, queryTimeout_);
    error = errorOf(session, Ending::LogOff);
    if (!error.isEmpty())
        return {};
    // GetSessionByPID answers an object path; the Id is then read as a property of that session
    // object and arrives wrapped in a variant.
    const QString path = session.arguments().value(0).value<QDBusObjectPath>().path();
    const QDBusMessage id = call(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                 {sessionInterface, QStringLiteral("Id")}, queryTimeout_);
    error = errorOf(id, Ending::LogOff);
    // On failure the id is empty and `error` holds the sentence.
    return error.isEmpty() ? id.arguments().value(0).value<QDBusVariant>().variant().toString() : QString();
}

QDBusMessage LoginManager::call(const QString& path, const QString& interface, const QString& method,
                                const QVariantList& arguments, int timeout, bool interactive)
{
    // Every call goes to the login1 service; path and interface vary, which lets sessionId read a
    // property of a session object.
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    message.setInteractiveAuthorizationAllowed(interactive);
    // Blocks the calling thread until an answer, an error or the timeout; a timeout comes back as
    // an error reply that explain handles.
    return bus_.call(message, QDBus::Block, timeout);
}

QString LoginManager::explain(const QString& errorName, const QString& errorText, Ending ending)
{
    const QString doing = verb(ending);
    const auto is = [&](const char* name) { return errorName == QLatin1String(name); };
    if (is("org.freedesktop.DBus.Error.ServiceUnknown") || is("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return QCoreApplication::translate("LoginManager",
                                           "The login manager (systemd-logind) is not running, so the computer "
                                           "cannot %1 from here.")
            .arg(doing);
    if (is("org.freedesktop.DBus.Error.Disconnected"))
        return QCoreApplication::translate("LoginManager",
                                           "The system message bus cannot be reached, so the computer cannot %1 "
                                           "from here.")
            .arg(doing);
    // Three error names all mean no answer arrived in time.
    if (is("org.freedesktop.DBus.Error.NoReply") || is("org.freedesktop.DBus.Error.Timeout") ||
        is("org.freedesktop.DBus.Error.TimedOut"))
        return QCoreApplication::translate("LoginManager",
                                           "The login manager did not answer in time; the computer did not %1.")
            .arg(doing);
    // Denial and authorisation that could not be asked for both read as not allowed, followed by
    // the bus's own text.
    if (is("org.freedesktop.DBus.Error.AccessDenied") ||
        is("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"))
        return QCoreApplication::translate("LoginManager", "You are not allowed to %1 the computer: %2")
            .arg(doing, errorText);
    // Other login1 errors keep the manager's text; anything else also shows the error name.
    if (errorName.startsWith(QLatin1String("org.freedesktop.login1.")))
        return QCoreApplication::translate("LoginManager", "The login manager refused to %1: %2").arg(doing, errorText);
    return QCoreApplication::translate("LoginManager", "The computer cannot %1: %2 (%3)")
        .arg(doing, errorText, errorName);
}

} // namespace Pendrix
