// A stand-in for the login manager on the bus the environment names
// (DBUS_SYSTEM_BUS_ADDRESS), for tests and the demo: it owns
// org.freedesktop.login1, records the calls it receives and answers them
// as its options say.
//
//   login1-double --record FILE [--error METHOD:ERROR.NAME:message]...
//                 [--no-reply METHOD]... [--inhibitor what|who|why|mode]...
//                 [--session-id ID] [--can-power-off ANSWER] [--can-reboot ANSWER]
#include "ManagerDouble.h"
#include "SessionDouble.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <cstdio>

namespace {

// Each --error value is split at colons into method, then error name, then everything after the
// second colon as the message, so messages may contain colons. For example,
// "Reboot:org.freedesktop.DBus.Error.AccessDenied:Interactive authentication required." is keyed
// under Reboot.
ManagerDouble::Answers answersFrom(const QCommandLineParser& options, const QDBusObjectPath& session)
{
    ManagerDouble::Answers answers;
    for (const QString& error : options.values(QStringLiteral("error")))
        answers.errors.insert(error.section(u':', 0, 0), {error.section(u':', 1, 1), error.section(u':', 2)});
    answers.unanswered = options.values(QStringLiteral("no-reply"));
    for (const QString& inhibitor : options.values(QStringLiteral("inhibitor"))) {
        const QStringList parts = inhibitor.split(u'|');
        // QStringList::value turns missing parts into empty strings. uid and pid are the same
        // fixed numbers for every listed inhibitor.
        answers.inhibitors.append({parts.value(0), parts.value(1), parts.value(2), parts.value(3), 1000, 4242});
    }
    answers.session = session;
    // Both options default to yes, so an absent option still gives yes.
    answers.canPowerOff = options.value(QStringLiteral("can-power-off"));
    answers.canReboot = options.value(QStringLiteral("can-reboot"));
    return answers;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.addOptions({
        {QStringLiteral("record"), QStringLiteral("File the received calls are appended to."), QStringLiteral("file")},
        {QStringLiteral("error"), QStringLiteral("Answer METHOD with an error."), QStringLiteral("method:name:text")},
        {QStringLiteral("no-reply"), QStringLiteral("Never answer METHOD."), QStringLiteral("method")},
        {QStringLiteral("inhibitor"), QStringLiteral("List an inhibitor."), QStringLiteral("what|who|why|mode")},
        {QStringLiteral("session-id"), QStringLiteral("The caller's session."), QStringLiteral("id"),
         QStringLiteral("7")},
        {QStringLiteral("can-power-off"), QStringLiteral("Answer to CanPowerOff."), QStringLiteral("answer"),
         QStringLiteral("yes")},
        {QStringLiteral("can-reboot"), QStringLiteral("Answer to CanReboot."), QStringLiteral("answer"),
         QStringLiteral("yes")},
    });
    options.process(app);

    QDBusConnection bus = QDBusConnection::systemBus();
    // GetSessionByPID returns this path, and the session object is exported at the same path, so
    // the caller can read its Id there.
    const QDBusObjectPath sessionPath(QStringLiteral("/org/freedesktop/login1/session/caller"));
    ManagerDouble manager(options.value(QStringLiteral("record")), answersFrom(options, sessionPath));
    SessionDouble session(options.value(QStringLiteral("session-id")));
    // The objects are exported before the name is claimed, and && stops at the first failure. Once
    // the name is seen on the bus, both objects therefore answer.
    const bool served =
        bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager, QDBusConnection::ExportAllSlots) &&
        bus.registerObject(sessionPath.path(), &session, QDBusConnection::ExportAllProperties) &&
        bus.registerService(QStringLiteral("org.freedesktop.login1"));
    if (!served) {
        // On any failure the process exits with status 1, printing the bus's last error to
        // standard error.
        std::fprintf(stderr, "login1-double: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}
