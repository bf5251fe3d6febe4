/*
 * Drives the control's run dialog through ShowRun, with whenModal handlers that find the dialog's
 * parts by object name, type a command and then confirm or cancel. LauncherSandbox supplies the
 * marker scripts that the typed lines start and reports each run with its arguments and working
 * folder; tests wait for that run after ShowRun returns. The cases cover the title and prompt
 * texts, the command history, the error for a command that cannot start, the flags that hide parts
 * or choose the folder, and browsing for a path with blanks.
 */
#include "pendrix/cdg.h"
#include "platform/pendrix/launcher/RunDialog.h"

#include "tests/fixtures/ModalWindow.h"

#include "DialogParts.h"
#include "LauncherSandbox.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Pendrix;

namespace {

// The control's run dialog on the real platform, driven offscreen.
class RunDialogTest : public ::testing::Test {
protected:
    // Types the line into the dialog and confirms it; whether the dialog
    // closed.
    static bool typeAndConfirm(QDialog& dialog, const QString& line)
    {
        auto* command = partOrCancel<QComboBox>(dialog, u"runCommand");
        auto* ok = partOrCancel<QPushButton>(dialog, u"runOk");
        // A missing part returns true here, so nothing is clicked through a null pointer.
        if (!command || !ok)
            return true;
        // The field is cleared first so the typed line replaces the last command the dialog may
        // preset instead of being appended to it.
        command->lineEdit()->clear();
        typeInto(*command->lineEdit(), line);
        ok->click();
        // Closing is judged by visibility after the click, since a command that cannot start keeps
        // the dialog shown.
        return !dialog.isVisible();
    }

    LauncherSandbox sandbox;
    cdg control;
};

} // namespace

TEST_F(RunDialogTest, ConfirmedCommandStartsAndIsOfferedNextTime)
{
    sandbox.markerScript(u"marker"_qs);
    control.setDialogTitle(u"Ejecutar"_qs);
    control.setDialogPrompt(u"Escriba el programa"_qs);
    // Single quotes group words and $HOME is passed as written, so this line gives marker the
    // three arguments first, two words and $HOME.
    const QString line = u"marker first 'two words' $HOME"_qs;
    QString title, prompt;
    bool closed = false;
    whenModal<QDialog>([&](QDialog& dialog) {
        title = dialog.windowTitle();
        if (auto* label = dialog.findChild<QLabel*>(u"runPrompt"_qs))
            prompt = label->text();
        closed = typeAndConfirm(dialog, line);
    });
    control.ShowRun();
    EXPECT_EQ(title, u"Ejecutar"_qs);
    EXPECT_EQ(prompt, u"Escriba el programa"_qs);
    EXPECT_TRUE(closed) << "a started command closes the dialog";
    const auto run = sandbox.waitForRun(u"marker"_qs);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->arguments, (QStringList{u"first"_qs, u"two words"_qs, u"$HOME"_qs}));
    // With no flags, the command runs in the process's current folder.
    EXPECT_EQ(run->folder, QDir::currentPath());

    // Next time the last command is in the field, unless the flags ask for
    // an empty one; the history is offered either way.
    for (const std::int32_t flags : {0, int(Run_NoDefault)}) {
        QString shown;
        int offered = 0;
        whenModal<QDialog>([&](QDialog& dialog) {
            if (auto* command = partOrCancel<QComboBox>(dialog, u"runCommand")) {
                shown = command->currentText();
                offered = command->findText(line);
            }
            dialog.reject();
        });
        control.setFlags(CommonDialog_Flags(flags));
        control.ShowRun();
        // Run_NoDefault empties the field, while flags 0 shows the last command, line.
        EXPECT_EQ(shown, flags ? QString() : line) << flags;
        EXPECT_EQ(offered, 0) << "the most recent command comes first";
    }
}

TEST_F(RunDialogTest, CommandThatCannotStartKeepsTheDialogOpenWithTheReason)
{
    // closed starts true so the check fails if the handler never reaches typeAndConfirm.
    bool closed = true, errorShown = false;
    QString error;
    whenModal<QDialog>([&](QDialog& dialog) {
        closed = typeAndConfirm(dialog, u"no-such-program --now"_qs);
        if (auto* label = dialog.findChild<QLabel*>(u"runError"_qs)) {
            errorShown = label->isVisibleTo(&dialog);
            error = label->text();
        }
        dialog.reject();
    });
    control.ShowRun();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(errorShown);
    EXPECT_TRUE(error.contains(u"no-such-program --now")) << error.toStdString();
    EXPECT_TRUE(error.contains(u"cannot be found")) << error.toStdString();
    // A command that failed to start is not added to the history.
    EXPECT_FALSE(RunDialog::history().contains(u"no-such-program --now"_qs));
}

TEST_F(RunDialogTest, FlagsHideBrowseAndPromptAndChooseTheWorkingFolder)
{
    // The script lies in the tools subfolder, so only the Run_CalcDir case expects the run to take
    // place in that folder rather than the current one.
    const QString program = sandbox.markerScript(u"tool"_qs, u"tools"_qs);
    const struct {
        std::int32_t flags;
        bool browse, prompt;
        QString folder;
    } cases[] = {
        {0, true, true, QDir::currentPath()},
        {Run_NoBrowse, false, true, QDir::currentPath()},
        {Run_NoLable, true, false, QDir::currentPath()},
        {Run_CalcDir, true, true, sandbox.path(u"tools"_qs)},
    };
    for (const auto& c : cases) {
        bool browse = false, prompt = false, icon = false;
        QString title;
        whenModal<QDialog>([&](QDialog& dialog) {
            title = dialog.windowTitle();
            const auto shown = [&](const QString& name) {
                auto* part = dialog.findChild<QWidget*>(name);
                return part && part->isVisibleTo(&dialog);
            };
            browse = shown(u"runBrowse"_qs);
            prompt = shown(u"runPrompt"_qs);
            auto* picture = dialog.findChild<QLabel*>(u"runIcon"_qs);
            icon = picture && !picture->pixmap().isNull();
            // The path is quoted so it stays one word even if the sandbox folder has blanks.
            typeAndConfirm(dialog, u'"' + program + u'"');
        });
        control.setFlags(CommonDialog_Flags(c.flags));
        control.ShowRun();
        EXPECT_EQ(browse, c.browse) << c.flags;
        EXPECT_EQ(prompt, c.prompt) << c.flags;
        EXPECT_TRUE(icon) << "hIcon 0 shows a standard icon";
        // The fixture's control is new for each test and has no title set, so the dialog shows
        // Run.
        EXPECT_EQ(title, u"Run"_qs);
        const auto run = sandbox.waitForRun(u"tool"_qs);
        ASSERT_TRUE(run) << c.flags;
        EXPECT_EQ(run->folder, c.folder) << c.flags;
    }
}

// The chosen program keeps its blanks as one word when it is started.
TEST_F(RunDialogTest, BrowsePutsTheChosenFileInTheFieldQuotedWhenItHasBlanks)
{
    const QString program = sandbox.markerScript(u"with space"_qs, u"my tools"_qs);
    QString field;
    bool closed = false;
    whenModal<RunDialog>([&](RunDialog& dialog) {
        auto* browse = partOrCancel<QPushButton>(dialog, u"runBrowse");
        auto* command = partOrCancel<QComboBox>(dialog, u"runCommand");
        auto* ok = partOrCancel<QPushButton>(dialog, u"runOk");
        if (!browse || !command || !ok)
            return;
        // This handler is registered before browse is clicked; it types the program's path into
        // the file dialog and accepts it.
        whenModal<QFileDialog>([&](QFileDialog& files) {
            if (auto* name = partOrCancel<QLineEdit>(files, u"fileNameEdit"))
                name->setText(program);
            QMetaObject::invokeMethod(&files, "accept");
        });
        browse->click();
        field = command->currentText();
        ok->click();
        closed = !dialog.isVisible();
    });
    control.ShowRun();
    // Both the script's name and its folder have blanks, so the field holds the path in double
    // quotes.
    EXPECT_EQ(field, u'"' + program + u'"');
    EXPECT_TRUE(closed);
    EXPECT_TRUE(sandbox.waitForRun(u"with space"_qs));
}
