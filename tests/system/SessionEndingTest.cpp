/*
 * Drives the real restart and shut-down dialogs of the cdg control and QtDialogPlatform against a
 * login1-double process on the private bus, then reads back what that process recorded. Each test
 * starts the double with options that decide its answers and queues a whenModal handler that fills
 * in and closes the next modal window. It then calls the dialog and compares the calls returned by
 * takeCalls. The fields shownReason, shownQuestion and refusal carry what the handlers saw back to
 * the test body. SetUp pins XDG_SESSION_ID; TearDown puts it back and stops the double, waiting
 * until its bus name is released.
 */
#include "pendrix/cdg.h"
#include "platform/pendrix/dialogs/QtDialogPlatform.h"
#include "platform/pendrix/session/LoginManager.h"

#include "tests/fixtures/ModalWindow.h"

#include "DialogParts.h"
#include "PrivateBus.h"

#include <QComboBox>
#include <QDBusConnectionInterface>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>

using namespace Pendrix;

namespace {

// This is the well-known bus name that the double claims, and stopLoginManager waits for it to be
// released.
const QString login1 = QStringLiteral("org.freedesktop.login1");

// The restart and shut-down dialogs, driven for real, against the login
// manager's stand-in on the private bus; what it received is read back
// from its record.
class SessionEndingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_PRIVATE_BUS();
        ASSERT_TRUE(folder.isValid());
        // The caller's value is kept for TearDown. The fixed value c7 is what the expected
        // TerminateSession(c7) lines depend on.
        sessionId = qgetenv("XDG_SESSION_ID");
        qputenv("XDG_SESSION_ID", "c7");
    }

    void TearDown() override
    {
        qputenv("XDG_SESSION_ID", sessionId);
        stopLoginManager();
    }

    void stopLoginManager()
    {
        if (!service)
            return;
        // The double is killed rather than asked to quit, and the wait for it to exit is bounded
        // at five seconds before the process object is dropped.
        service->kill();
        service->waitForFinished(5000);
        service.reset();
        // The next test's stand-in must not be mistaken for this one.
        const QDBusConnection bus = PrivateBus::connection();
        EXPECT_TRUE(waitUntil([&] { return !bus.interface()->isServiceRegistered(login1); }));
    }

    void startLoginManager(const QStringList& options = {})
    {
        // LOGIN1_DOUBLE is a string macro naming the double's program. --record and its path
        // always come first, then the caller's options. startService is given the bus name it must
        // see claimed.
        service = PrivateBus::startService(QStringLiteral(LOGIN1_DOUBLE),
                                           QStringList{QStringLiteral("--record"), recordPath()} + options, login1);
        // A null pointer means the process did not come up or never took the name, the case
        // PrivateBus's own test checks with dbus-send.
        ASSERT_TRUE(service) << "the login manager's stand-in did not come up";
    }

    QString recordPath() const { return folder.filePath(QStringLiteral("calls")); }

    // The calls received since the last time they were taken, "; " between them.
    std::string takeCalls()
    {
        QFile record(recordPath());
        // If the record cannot be opened, the result is an empty string, which compares the same
        // as no calls.
        if (!record.open(QIODevice::ReadWrite | QIODevice::Text))
            return {};
        // Each recorded call is one line, and SkipEmptyParts drops the piece after the final
        // newline. Two calls therefore become "ListInhibitors() non-interactive; Reboot(true)
        // interactive".
        const QStringList calls = QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // Truncating after reading makes each takeCalls return only the calls since the previous
        // one. This keeps loop iterations within a test from seeing each other's calls.
        record.resize(0);
        return calls.join(u"; "_qs).toStdString();
    }

    // Answers the next restart dialog with `button`, noting what it asked.
    void answerRestart(QDialogButtonBox::StandardButton button)
    {
        // The handler is queued before the dialog call that opens the modal window, which is the
        // order every test uses.
        whenModal<QDialog>([this, button](QDialog& dialog) {
            auto* reason = partOrCancel<QLabel>(dialog, u"restartReason");
            auto* question = partOrCancel<QLabel>(dialog, u"restartQuestion");
            auto* buttons = partOrCancel<QDialogButtonBox>(dialog, u"restartButtons");
            // When any part is missing, the handler returns without answering, and the fields keep
            // whatever they held before.
            if (!reason || !question || !buttons)
                return;
            // A reason label hidden inside the dialog counts as no reason, so an unshown prompt
            // compares as an empty string.
            shownReason = reason->isVisibleTo(&dialog) ? reason->text() : QString();
            shownQuestion = question->text();
            // The press goes through the button box, as a user's click would, so the dialog's own
            // handling of that button runs.
            buttons->button(button)->click();
        });
    }

    // Chooses item `choice` of the next shut-down dialog and presses `button`.
    void answerShutDown(int choice, QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok)
    {
        whenModal<QDialog>([choice, button](QDialog& dialog) {
            auto* choices = partOrCancel<QComboBox>(dialog, u"shutDownChoice");
            auto* buttons = partOrCancel<QDialogButtonBox>(dialog, u"shutDownButtons");
            if (!choices || !buttons)
                return;
            // The index is set before the press so that the chosen item is current when the button
            // is handled.
            choices->setCurrentIndex(choice);
            buttons->button(button)->click();
        });
    }

    // Notes the text of the next message box and closes it.
    void readRefusal()
    {
        whenModal<QMessageBox>([this](QMessageBox& box) {
            // Only the latest message box's text is kept. Tests that loop either clear refusal or
            // expect it to stay empty.
            refusal = box.text();
            box.accept();
        });
    }

    QTemporaryDir folder;
    std::unique_ptr<QProcess> service;
    // This is the control under test. Its flags and prompt persist from one loop iteration to the
    // next within a test.
    cdg control;
    QByteArray sessionId;
    // These are written by the whenModal handlers and read once the dialog call has returned.
    QString shownReason, shownQuestion, refusal;
};

} // namespace

// Restart wins over shutting down; force skips the look at the
// inhibitors; logging off terminates the caller's session.
TEST_F(SessionEndingTest, RestartFlagsChooseTheQuestionAndTheRequest)
{
    startLoginManager();
    // Each row holds the flags passed to setFlags, a word the question must contain, and the calls
    // the double must record. The rows for 5 and 0x1E expect no ListInhibitors call, and the row
    // for 0 expects a TerminateSession for the pinned session c7.
    const struct {
        int flags;
        const char* question;
        const char* calls;
    } cases[] = {
        {2, "restart", "ListInhibitors() non-interactive; Reboot(true) interactive"},
        {1, "shut down", "ListInhibitors() non-interactive; PowerOff(true) interactive"},
        {3, "restart", "ListInhibitors() non-interactive; Reboot(true) interactive"},
        {5, "shut down", "PowerOff(true) interactive"},
        {0x1E, "restart", "Reboot(true) interactive"},
        {0, "log off", "TerminateSession(c7) interactive"},
    };
    control.setDialogPrompt(QStringLiteral("The new printer needs a restart."));
    for (const auto& c : cases) {
        control.setFlags(CommonDialog_Flags(c.flags));
        answerRestart(QDialogButtonBox::Yes);
        // A message-box handler is queued too, so any refusal shown would be captured; refusal
        // staying empty shows that none appeared.
        readRefusal();
        control.ShowRestart();
        EXPECT_EQ(shownReason, u"The new printer needs a restart."_qs) << c.flags;
        EXPECT_TRUE(shownQuestion.contains(QLatin1String(c.question)))
            << c.flags << ": " << shownQuestion.toStdString();
        // Because takeCalls empties the record, each row's expected calls are only its own.
        EXPECT_EQ(takeCalls(), c.calls) << c.flags;
        EXPECT_EQ(refusal, QString()) << c.flags;
    }
}

TEST_F(SessionEndingTest, ShutDownChoicesEachSendTheirRequest)
{
    startLoginManager();
    // The entries are indexed by combo item: 0 powers off, 1 reboots, 2 logs off. The first two
    // ask ListInhibitors without interaction before sending the interactive request.
    const char* const expected[] = {
        "ListInhibitors() non-interactive; PowerOff(true) interactive",
        "ListInhibitors() non-interactive; Reboot(true) interactive",
        "TerminateSession(c7) interactive",
    };
    for (int choice = 0; choice < 3; ++choice) {
        answerShutDown(choice);
        control.ShowShutDown();
        EXPECT_EQ(takeCalls(), expected[choice]) << choice;
    }
}

TEST_F(SessionEndingTest, NoAndCancelSendNothing)
{
    startLoginManager();
    // The restart question is answered No and the shut-down dialog is cancelled, so neither may
    // reach the login manager.
    control.setFlags(CommonDialog_Flags(EWX_REBOOT));
    answerRestart(QDialogButtonBox::No);
    control.ShowRestart();
    answerShutDown(1, QDialogButtonBox::Cancel);
    control.ShowShutDown();
    // The empty record shows that not even ListInhibitors is called once the user declines.
    EXPECT_EQ(takeCalls(), "");
}

// What the login manager says cannot be done is greyed out, and the choice
// moves off it; "challenge" (after authenticating) stays open. The answers
// come in the order asked, power off first, so once the last awaited one is
// shown both are.
TEST_F(SessionEndingTest, ChoicesTheLoginManagerRulesOutAreGreyedOut)
{
    // In the first row CanPowerOff answers na, so item 0 is disabled and the choice moves to item
    // 1. In the second, CanReboot answers no, so item 1 is disabled, while challenge leaves item 0
    // enabled and chosen. lastRuledOut names the item to wait on.
    const struct {
        const char* canPowerOff;
        const char* canReboot;
        int lastRuledOut;
        QList<bool> enabled;
        int chosen;
    } cases[] = {
        {"na", "yes", 0, {false, true, true}, 1},
        {"challenge", "no", 1, {true, false, true}, 0},
    };
    for (const auto& c : cases) {
        startLoginManager({u"--can-power-off"_qs, QLatin1String(c.canPowerOff), u"--can-reboot"_qs,
                           QLatin1String(c.canReboot)});
        bool settled = false;
        QList<bool> enabled;
        int chosen = -1;
        whenModal<QDialog>([&](QDialog& dialog) {
            auto* choices = partOrCancel<QComboBox>(dialog, u"shutDownChoice");
            if (!choices)
                return;
            // The items are read through the combo box's QStandardItemModel so that each one's
            // enabled flag can be checked.
            auto* items = qobject_cast<QStandardItemModel*>(choices->model());
            // settled records whether the awaited item became disabled before waitUntil gave up.
            // The enabled flags and the current index are read only after that.
            settled = waitUntil([&] { return !items->item(c.lastRuledOut)->isEnabled(); });
            for (int row = 0; row < choices->count(); ++row)
                enabled.append(items->item(row)->isEnabled());
            chosen = choices->currentIndex();
            // Rejecting must send nothing, and the double does not record CanPowerOff or
            // CanReboot, so the record below stays empty.
            dialog.reject();
        });
        control.ShowShutDown();
        EXPECT_TRUE(settled) << c.canPowerOff;
        EXPECT_EQ(enabled, c.enabled) << c.canPowerOff;
        EXPECT_EQ(chosen, c.chosen) << c.canPowerOff;
        EXPECT_EQ(takeCalls(), "") << c.canPowerOff;
        // Each row starts its own double with its own answers, so the previous double is stopped
        // and its name released first.
        stopLoginManager();
    }
}

// Without XDG_SESSION_ID the session is the one this process runs in.
TEST_F(SessionEndingTest, LogOffFindsTheSessionOfThisProcess)
{
    // The double's session object reports id 42. Unsetting XDG_SESSION_ID makes the dialog look up
    // this process's session by PID, then terminate that id; TearDown restores the variable.
    startLoginManager({QStringLiteral("--session-id"), QStringLiteral("42")});
    qunsetenv("XDG_SESSION_ID");
    answerShutDown(2);
    control.ShowShutDown();
    EXPECT_EQ(takeCalls(), QStringLiteral("GetSessionByPID(%1) non-interactive; TerminateSession(42) interactive")
                               .arg(QCoreApplication::applicationPid())
                               .toStdString());
}

// A refusal reaches the user in a message box, nothing more is asked, and
// the dialog's call answers 0; what the login manager lets through answers 1.
TEST_F(SessionEndingTest, RefusalsAreShownToTheUser)
{
    // Each row holds the double's options, the pieces the message box must contain, and the calls
    // that must be recorded. An empty shown list means no box appears and RestartDialog returns 1.
    // The blocked row's expected text names the Backup inhibitor, whose what includes shutdown. In
    // the delayed row, a delay-mode inhibitor lets the reboot through.
    const struct {
        const char* name;
        std::uint32_t flags;
        QStringList options;
        QStringList shown;
        const char* calls;
    } cases[] = {
        {"not permitted",
         EWX_REBOOT,
         {u"--error"_qs, u"Reboot:org.freedesktop.DBus.Error.AccessDenied:Interactive authentication required."_qs},
         {u"not allowed to restart"_qs, u"Interactive authentication required."_qs},
         "ListInhibitors() non-interactive; Reboot(true) interactive"},
        {"blocked",
         EWX_SHUTDOWN,
         {u"--inhibitor"_qs, u"sleep|Player|Playing|block"_qs, u"--inhibitor"_qs,
          u"sleep:shutdown|Backup|Copying files|block"_qs},
         {u"cannot shut down"_qs, u"Backup"_qs, u"Copying files"_qs},
         "ListInhibitors() non-interactive"},
        {"forced past a block, refused by the login manager",
         EWX_SHUTDOWN | EWX_FORCE,
         {u"--inhibitor"_qs, u"shutdown|Backup|Copying files|block"_qs, u"--error"_qs,
          u"PowerOff:org.freedesktop.login1.BlockedByInhibitor:Operation inhibited by \"Backup\""_qs},
         {u"refused to shut down"_qs, u"Operation inhibited"_qs},
         "PowerOff(true) interactive"},
        {"only delayed",
         EWX_REBOOT,
         {u"--inhibitor"_qs, u"shutdown|Updater|Saving|delay"_qs},
         {},
         "ListInhibitors() non-interactive; Reboot(true) interactive"},
        {"no such session",
         EWX_LOGOFF,
         {u"--error"_qs, u"TerminateSession:org.freedesktop.login1.NoSuchSession:No session 'c7' known"_qs},
         {u"refused to log off"_qs, u"No session 'c7' known"_qs},
         "TerminateSession(c7) interactive"},
    };
    // RestartDialog is called directly on the platform so that its return value can be checked.
    QtDialogPlatform platform;
    for (const auto& c : cases) {
        startLoginManager(c.options);
        // refusal is cleared for each row because readRefusal writes it only when a box appears.
        refusal.clear();
        answerRestart(QDialogButtonBox::Yes);
        readRefusal();
        // The same Yes and message-box handlers are queued even for the row where no box is
        // expected.
        EXPECT_EQ(platform.RestartDialog(0, "", c.flags), c.shown.isEmpty() ? 1 : 0) << c.name;
        for (const QString& part : c.shown)
            EXPECT_TRUE(refusal.contains(part)) << c.name << ": " << refusal.toStdString();
        // This checks both directions: a box appears exactly when the row lists pieces to show.
        EXPECT_EQ(refusal.isEmpty(), c.shown.isEmpty()) << c.name << ": " << refusal.toStdString();
        EXPECT_EQ(takeCalls(), c.calls) << c.name;
        stopLoginManager();
    }
}

TEST_F(SessionEndingTest, ALoginManagerThatNeverAnswersIsReportedAfterTheTimeout)
{
    // The double records ListInhibitors but never replies, so the dialog must give up on its own
    // timeout and say so.
    startLoginManager({u"--no-reply"_qs, u"ListInhibitors"_qs});
    answerShutDown(0);
    readRefusal();
    control.ShowShutDown();
    EXPECT_TRUE(refusal.contains(u"did not answer in time"_qs)) << refusal.toStdString();
    // Only the inhibitor query is recorded; after that timeout, no power-off request is sent.
    EXPECT_EQ(takeCalls(), "ListInhibitors() non-interactive");

    // The request itself has a timeout of its own.
    stopLoginManager();
    startLoginManager({u"--no-reply"_qs, u"Reboot"_qs});
    // LoginManager is used directly, with constructor arguments 1000 and 300. Here the inhibitor
    // query is answered, so only the Reboot request hangs, and its own timeout produces the
    // message.
    EXPECT_TRUE(LoginManager(1000, 300).end(LoginManager::Ending::Reboot, true).contains(u"did not answer in time"_qs));
}

TEST_F(SessionEndingTest, NoLoginManagerOnTheBusIsReported)
{
    // No double is started in this test, and the previous test's TearDown waited for
    // org.freedesktop.login1 to be released, so no one owns the name.
    answerShutDown(1);
    readRefusal();
    control.ShowShutDown();
    EXPECT_TRUE(refusal.contains(u"login manager (systemd-logind) is not running"_qs)) << refusal.toStdString();
}
