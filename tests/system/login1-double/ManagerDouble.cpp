/*
 * Implements the double's login-manager methods. Each one records the call through received and
 * returns the configured answer, unless received has already delayed the reply or sent an error.
 * The QDBusArgument operators marshal an Inhibitor as a structure of four strings followed by two
 * unsigned integers, in field order.
 */
#include "ManagerDouble.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>

QDBusArgument& operator<<(QDBusArgument& out, const Inhibitor& inhibitor)
{
    out.beginStructure();
    out << inhibitor.what << inhibitor.who << inhibitor.why << inhibitor.mode << inhibitor.uid << inhibitor.pid;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, Inhibitor& inhibitor)
{
    in.beginStructure();
    in >> inhibitor.what >> inhibitor.who >> inhibitor.why >> inhibitor.mode >> inhibitor.uid >> inhibitor.pid;
    in.endStructure();
    return in;
}

ManagerDouble::ManagerDouble(const QString& recordFile, Answers answers)
    : record_(recordFile), answers_(std::move(answers))
{
    // Both the struct and its list are registered so that ListInhibitors' return type can be sent
    // over the bus.
    qDBusRegisterMetaType<Inhibitor>();
    qDBusRegisterMetaType<QList<Inhibitor>>();
    // Append mode keeps earlier lines, and the test empties the file between reads.
    record_.open(QIODevice::Append | QIODevice::Text);
}

void ManagerDouble::PowerOff(bool interactive)
{
    received(QStringLiteral("PowerOff"), interactive ? QStringLiteral("true") : QStringLiteral("false"));
}

void ManagerDouble::Reboot(bool interactive)
{
    received(QStringLiteral("Reboot"), interactive ? QStringLiteral("true") : QStringLiteral("false"));
}

void ManagerDouble::TerminateSession(const QString& id)
{
    received(QStringLiteral("TerminateSession"), id);
}

QDBusObjectPath ManagerDouble::GetSessionByPID(uint pid)
{
    received(QStringLiteral("GetSessionByPID"), QString::number(pid));
    return answers_.session;
}

QList<Inhibitor> ManagerDouble::ListInhibitors()
{
    received(QStringLiteral("ListInhibitors"), QString());
    return answers_.inhibitors;
}

bool ManagerDouble::received(const QString& method, const QString& arguments)
{
    // message() is valid only while a D-Bus call is being handled, which is when these slots run.
    const bool interactive = message().isInteractiveAuthorizationAllowed();
    record_.write(QStringLiteral("%1(%2) %3\n")
                      .arg(method, arguments, interactive ? u"interactive"_qs : u"non-interactive"_qs)
                      .toUtf8());
    // The flush happens before any reply, so the line is in the file by the time the caller's call
    // returns and the test reads the record.
    record_.flush();
    if (answers_.unanswered.contains(method)) {
        // Kept unanswered: the caller waits until its own timeout.
        setDelayedReply(true);
        return false;
    }
    const auto error = answers_.errors.constFind(method);
    if (error != answers_.errors.constEnd()) {
        // sendErrorReply replaces the normal reply, so the value the slot returns afterwards is
        // not sent.
        sendErrorReply(error->first, error->second);
        return false;
    }
    return true;
}
