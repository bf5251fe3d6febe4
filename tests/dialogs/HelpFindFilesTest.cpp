/*
 * Covers ShowHelp and ShowFindFiles. The first tests use RecordingDialogPlatform, which logs each
 * help call with owner, file, command and data and returns helpResult. The later tests use
 * QtDialogPlatform, with real windows found by object name. The real help tests build a .qch from
 * the fixture project in SetUp, drive it by command and key through run(), and close the window
 * with HelpQuit in TearDown. The Find Files test fills the window's fields, waits for the search
 * to end, and catches file opening through a QDesktopServices URL handler.
 */
#include "pendrix/DialogDispatch.h"
#include "pendrix/cdg.h"
#include "platform/pendrix/dialogs/QtDialogPlatform.h"

#include "ErrorNumber.h"
#include "RecordingDialogPlatform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

using namespace Pendrix;

namespace {

class HelpAndFindFiles : public ::testing::Test {
protected:
    std::shared_ptr<RecordingDialogPlatform> platform = std::make_shared<RecordingDialogPlatform>();
    cdg control{platform};
};

// Runs the event loop until the condition holds or ten seconds pass.
bool waitFor(const std::function<bool()>& condition)
{
    // Checks the condition once more after the loop, so one that became true during the last pass
    // still counts. Each pass processes events for at most 50 ms.
    const QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return condition();
}

QWidget* topLevel(const QString& name)
{
    // Only visible windows count, so a closed window with the same object name is not returned.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

void writeFile(const QString& path, const QByteArray& contents)
{
    // Creates missing parent folders, such as deep/inner for the nested file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // ASSERT_TRUE here ends only this helper, not the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

} // namespace

TEST_F(HelpAndFindFiles, ShowHelpHandsOverItsPropertiesAndKeepsTheResult)
{
    // key is handed over as an unsigned 32-bit value, so -1 arrives as 0xFFFFFFFF.
    const struct {
        CommonDialog_HelpCommand command;
        std::int32_t key;
        std::uint32_t data;
        std::int32_t answer;
    } cases[] = {
        {HelpContext, 1001, 1001, 1},
        {HelpKeyHelp, 42, 42, 1},          // the keyword commands get the number too
        {HelpMultiKey, -1, 0xFFFFFFFF, 7},
        {HelpQuit, 0, 0, 0},
    };
    control.setHOwner(0x1234);
    control.setHelpFile(u"/srv/help/manual.qch"_qs);
    for (const auto& c : cases) {
        // Cleared each round so the size check sees only this case's call.
        platform->helpCalls.clear();
        platform->helpResult = c.answer;
        control.setHelpCommand(c.command);
        control.setHelpKey(c.key);
        control.ShowHelp();
        ASSERT_EQ(platform->helpCalls.size(), 1u) << c.command;
        const RecordingDialogPlatform::HelpCall& call = platform->helpCalls[0];
        EXPECT_EQ(call.owner, 0x1234);
        EXPECT_EQ(call.helpFile, QByteArray("/srv/help/manual.qch"));
        EXPECT_EQ(call.command, std::uint32_t(c.command));
        EXPECT_EQ(call.data, c.data);
        // lastResult holds whatever number the platform answered, which here is helpResult, while
        // HelpKey keeps its value.
        EXPECT_EQ(control.lastResult(), c.answer) << c.command;
        EXPECT_EQ(control.HelpKey(), c.key);
    }
}

// The engine's failure is only its result: no error, whatever CancelError.
TEST_F(HelpAndFindFiles, AFailedHelpCallRaisesNothing)
{
    platform->helpResult = 0;
    control.setCancelError(true);
    // Each of three routes makes one help call and raises nothing: the direct call, setting
    // Action, and the dispatched ShowHelp.
    EXPECT_EQ(errorNumber([&] { control.ShowHelp(); }), 0);
    EXPECT_FALSE(DialogDispatch::set(&control, "Action", int(cdlgHelp)));
    EXPECT_FALSE(DialogDispatch::call(&control, "ShowHelp"));
    EXPECT_EQ(platform->helpCalls.size(), 3u);
    EXPECT_EQ(control.lastResult(), 0);
}

TEST_F(HelpAndFindFiles, ShowFindFilesOpensTheWindowWithNothingToStartFrom)
{
    control.setInitDir(u"/tmp"_qs);
    EXPECT_FALSE(DialogDispatch::call(&control, "ShowFindFiles"));
    ASSERT_EQ(platform->findFiles.size(), 1u);
    // Both values are 0 even though InitDir is set, and InitDir stays unchanged.
    EXPECT_EQ(platform->findFiles[0].folder, 0);
    EXPECT_EQ(platform->findFiles[0].savedSearch, 0);
    EXPECT_EQ(control.InitDir(), u"/tmp"_qs);
    EXPECT_EQ(control.lastResult(), 0);
}

// Records the files the desktop is asked to open instead of opening them.
class OpenedFiles : public QObject {
    Q_OBJECT

public:
    // Routes every file: URL that QDesktopServices is asked to open to the open slot. The
    // destructor removes the handler so later tests open files normally.
    OpenedFiles() { QDesktopServices::setUrlHandler(u"file"_qs, this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(u"file"_qs); }

    QStringList paths;

public Q_SLOTS:
    void open(const QUrl& url) { paths.append(url.toLocalFile()); }
};

TEST(QtFindFiles, FindsFilesByNameAndTextAndOpensOne)
{
    QTemporaryDir folder;
    // Only notes.txt and the deep plans.TXT should match: empty.txt lacks the text and other.log
    // misses the pattern. The deep file checks that the search descends into folders, matches
    // *.txt whatever the case, and finds text after 70000 bytes.
    writeFile(folder.filePath(u"notes.txt"_qs), "a needle in here");
    writeFile(folder.filePath(u"deep/inner/plans.TXT"_qs), QByteArray(70000, 'x') + "needle");
    writeFile(folder.filePath(u"empty.txt"_qs), "hay only");
    writeFile(folder.filePath(u"other.log"_qs), "needle");

    cdg control{std::make_shared<QtDialogPlatform>()};
    control.ShowFindFiles();
    QWidget* window = topLevel(u"FindFilesWindow"_qs);
    ASSERT_TRUE(window);
    window->findChild<QLineEdit*>(u"folder"_qs)->setText(folder.path());
    window->findChild<QLineEdit*>(u"namePattern"_qs)->setText(u"*.txt"_qs);
    window->findChild<QLineEdit*>(u"containedText"_qs)->setText(u"needle"_qs);
    window->findChild<QPushButton*>(u"find"_qs)->click();

    auto* results = window->findChild<QListWidget*>(u"results"_qs);
    QPushButton* find = window->findChild<QPushButton*>(u"find"_qs);
    // The find button is enabled again when the search ends, so its state marks completion.
    ASSERT_TRUE(waitFor([&] { return find->isEnabled(); })) << "the search ends";
    QStringList found;
    for (int row = 0; row < results->count(); ++row)
        found.append(results->item(row)->text());
    // Sorted because the order of the results is not fixed.
    found.sort();
    EXPECT_EQ(found, QStringList({folder.filePath(u"deep/inner/plans.TXT"_qs), folder.filePath(u"notes.txt"_qs)}));

    OpenedFiles opened;
    // Activating an item opens it through QDesktopServices, and the handler records that instead
    // of opening it.
    Q_EMIT results->itemActivated(results->item(0));
    EXPECT_EQ(opened.paths, QStringList{results->item(0)->text()});
    window->close();
}

class QtHelp : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Before each test, the fixture project is compiled into a .qch in the temporary folder;
        // if the generator fails, the test stops and shows its stderr.
        const QString sources = QStringLiteral(PENDRIX_SOURCE_DIR "/tests/fixtures/help");
        helpFile = output.filePath(u"fixture.qch"_qs);
        QProcess generator;
        generator.start(QStringLiteral(QHELPGENERATOR), {sources + u"/fixture.qhp"_qs, u"-o"_qs, helpFile});
        ASSERT_TRUE(generator.waitForFinished(60000)) << "qhelpgenerator runs";
        ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
        control.setHelpFile(helpFile);
    }

    void TearDown() override
    {
        // Quits help so no help window carries over into the next test.
        control.setHelpCommand(HelpQuit);
        control.ShowHelp();
    }

    QString shownPage() const
    {
        QWidget* window = topLevel(u"HelpWindow"_qs);
        // Empty when no help window is visible.
        return window ? window->findChild<QTextBrowser*>(u"page"_qs)->toPlainText() : QString();
    }

    // Sets command and key, runs ShowHelp and returns the platform's answer.
    std::int32_t run(CommonDialog_HelpCommand command, std::int32_t key)
    {
        control.setHelpCommand(command);
        control.setHelpKey(key);
        control.ShowHelp();
        return control.lastResult();
    }

    QTemporaryDir output;
    QString helpFile;
    cdg control{std::make_shared<QtDialogPlatform>()};
};

TEST_F(QtHelp, OpensTopicsByContextNumberAndKeyword)
{
    EXPECT_NE(run(HelpContext, 2002), 0);
    EXPECT_TRUE(shownPage().contains(u"Keeping your work."_qs)) << shownPage().toStdString();

    EXPECT_NE(run(HelpContents, 0), 0);
    // The contents page is polled with waitFor rather than read at once.
    EXPECT_TRUE(waitFor([&] { return shownPage().contains(u"The first topic."_qs); })) << shownPage().toStdString();

    // HelpSetContents with 2002 makes the next HelpContents open that topic.
    EXPECT_NE(run(HelpSetContents, 2002), 0);
    EXPECT_NE(run(HelpContents, 0), 0);
    EXPECT_TRUE(shownPage().contains(u"Keeping your work."_qs)) << "contents start on the topic set";

    // Keyword 42 leads to the same topic as context 2002.
    EXPECT_NE(run(HelpKeyHelp, 42), 0);
    EXPECT_TRUE(shownPage().contains(u"Keeping your work."_qs));

    EXPECT_NE(run(HelpHelpOnHelp, 0), 0);
    EXPECT_TRUE(shownPage().contains(u"Using Help"_qs));

    EXPECT_NE(run(HelpQuit, 0), 0);
    EXPECT_FALSE(topLevel(u"HelpWindow"_qs)) << "quit closes the window";
}

TEST_F(QtHelp, AnswersZeroForAMissingFileAnUnknownCommandOrTopic)
{
    // An unknown command, an unknown context or contents number, and HelpCommandHelp all answer 0.
    EXPECT_EQ(run(CommonDialog_HelpCommand(0x7777), 0), 0);
    EXPECT_EQ(run(HelpContext, 9999), 0);
    EXPECT_EQ(run(HelpSetContents, 9999), 0);
    EXPECT_EQ(run(HelpCommandHelp, 0), 0) << "no macros to run";
    // A missing help file answers 0 and opens no window.
    control.setHelpFile(output.filePath(u"missing.qch"_qs));
    EXPECT_EQ(run(HelpContents, 0), 0);
    EXPECT_FALSE(topLevel(u"HelpWindow"_qs));
}

#include "HelpFindFilesTest.moc"
