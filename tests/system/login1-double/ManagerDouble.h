#pragma once

#include <QDBusContext>
#include <QDBusObjectPath>
#include <QFile>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QStringList>

// One inhibitor as the login manager lists it.
struct Inhibitor {
    QString what, who, why, mode;
    uint uid = 0, pid = 0;
};
Q_DECLARE_METATYPE(Inhibitor)

// The login manager's methods that the product calls. Each call is written
// to the record file as one line, "Method(arguments) interactive" or
// "... non-interactive" after the message's authorisation flag, before it is
// answered: with success, with the error it was told to give, or never.
// Whether the user may power off or restart is answered as told and not
// recorded: the dialog asks it only to grey out choices.
class ManagerDouble : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    struct Answers {
        // Method name → error name and message.
        QMap<QString, QPair<QString, QString>> errors;
        QStringList unanswered;
        QList<Inhibitor> inhibitors;
        QDBusObjectPath session;
        QString canPowerOff = QStringLiteral("yes");
        QString canReboot = QStringLiteral("yes");
    };

    ManagerDouble(const QString& recordFile, Answers answers);

public Q_SLOTS:
    void PowerOff(bool interactive);
    void Reboot(bool interactive);
    void TerminateSession(const QString& id);
    QDBusObjectPath GetSessionByPID(uint pid);
    QList<Inhibitor> ListInhibitors();
    QString CanPowerOff() { return answers_.canPowerOff; }
    QString CanReboot() { return answers_.canReboot; }

private:
    // Records the call; whether to answer it with success.
    bool received(const QString& method, const QString& arguments);

    QFile record_;
    Answers answers_;
};
