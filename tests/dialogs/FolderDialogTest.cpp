/*
 * Tests ShowFolder in two ways. The first uses RecordingDialogPlatform, which logs the browse
 * record and the shell calls in order and answers with a preset chosenItem and chosenPath. The
 * second uses the Qt platform, with a real modal chooser driven through whenModal. On a confirmed
 * choice that has a file-system path, the control writes that path to InitDir; a cancel or an item
 * without a path leaves InitDir as it was set. The fixture presets InitDir, prompt and owner, so
 * every recorder test starts from the same state.
 */
#include "pendrix/DialogDispatch.h"
#include "pendrix/cdg.h"

#include "tests/fixtures/ModalWindow.h"
#include "tests/fixtures/PrivatePrintSystem.h"

#include "DialogParts.h"
#include "RecordingDialogPlatform.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Pendrix;

namespace {

class FolderBrowse : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These three values are what the owner, prompt and InitDir checks below expect.
        control.setInitDir(QStringLiteral("/srv/ventas"));
        control.setDialogPrompt(QStringLiteral("Elija la carpeta"));
        control.setHOwner(0x1234);
    }

    std::shared_ptr<RecordingDialogPlatform> platform = std::make_shared<RecordingDialogPlatform>();
    cdg control{platform};
};

} // namespace

// Only the folder bits replace the file-system default, and bit 0 then
// comes from flags alone.
TEST_F(FolderBrowse, TakesTheFolderBitsOfFlags)
{
    const struct {
        std::int32_t flags;
        std::uint32_t ulFlags;
    } cases[] = {
        {0, 0x1},
        {1, 0x1},
        {0x200, 0x1},
        {Folder_COMPUTER, 0x1000},
        {Folder_PRINTER + 1, 0x2001},
        {Folder_INCLUDEFILES, 0x4001},
        {std::int32_t(cdlOFNNoReadOnlyReturn), 0x1},
        {-1, 0x7001},
    };
    // Worked cases: -1 keeps every folder bit plus bit 0, giving 0x7001. 0x200 and
    // cdlOFNNoReadOnlyReturn carry none of 0x7000, so the default 0x1 stays. Folder_PRINTER + 1
    // brings its own bit 0, giving 0x2001.
    for (const auto& c : cases) {
        // The control is reused, so each case relies on setFlags replacing the value.
        control.setFlags(CommonDialog_Flags(c.flags));
        control.ShowFolder();
        ASSERT_FALSE(platform->folderDialogs.empty());
        EXPECT_EQ(platform->folderDialogs.back().record.ulFlags, c.ulFlags) << std::hex << c.flags;
    }
}

TEST_F(FolderBrowse, HandsOverOwnerRootAndPrompt)
{
    control.ShowFolder();
    ASSERT_EQ(platform->folderDialogs.size(), 1u);
    // The prompt travels as bytes in title, and the root is the item the recorder returned for
    // InitDir.
    const RecordingDialogPlatform::FolderBrowseCall& call = platform->folderDialogs.front();
    EXPECT_EQ(call.record.hwndOwner, 0x1234);
    EXPECT_EQ(call.record.pidlRoot, platform->rootItem);
    EXPECT_EQ(call.record.pszDisplayName, nullptr);
    EXPECT_EQ(call.title, QByteArray("Elija la carpeta"));
    EXPECT_EQ(call.record.lpfn, nullptr);
    EXPECT_EQ(call.record.lParam, 0);
}

// The chosen item's path is read through a buffer of 260 NULs, then the
// item is freed; the root made from InitDir is freed as well.
TEST_F(FolderBrowse, ConfirmedFolderGoesIntoInitDir)
{
    platform->chosenItem = 0x700;
    platform->chosenPath = "/srv/ventas/2024";
    // ShowFolder returns an empty string even on a confirmed choice; the result shows only in
    // InitDir.
    EXPECT_EQ(control.ShowFolder(), QString());
    EXPECT_EQ(control.InitDir(), QStringLiteral("/srv/ventas/2024"));
    // Order matters: the path is read before the chosen item is freed, and the root item is freed
    // last.
    EXPECT_EQ(platform->shellCalls, QStringList({u"IDListFromPath(/srv/ventas)"_qs,
                                                 u"SHGetPathFromIDListA(0x700,260 NUL)"_qs,
                                                 u"CoTaskMemFree(0x700)"_qs, u"CoTaskMemFree(0x600)"_qs}));
}

TEST_F(FolderBrowse, CancelOrAnItemWithoutPathLeavesInitDir)
{
    // Both values of CancelError are tried on one control, and InitDir must survive each.
    for (const bool cancelError : {false, true}) {
        control.setCancelError(cancelError);
        EXPECT_NO_THROW(control.ShowFolder()) << "a cancel raises nothing, whatever CancelError says";
        EXPECT_EQ(control.InitDir(), QStringLiteral("/srv/ventas"));
    }
    // A cancelled browse returns no item, so no path is read.
    EXPECT_EQ(platform->shellCalls.filter(u"SHGetPathFromIDListA"_qs), QStringList());

    // A printer chosen under Folder_PRINTER has no file-system path.
    platform->chosenItem = 0x701;
    control.ShowFolder();
    EXPECT_EQ(control.InitDir(), QStringLiteral("/srv/ventas"));
    // An item without a path is still freed.
    EXPECT_TRUE(platform->shellCalls.contains(u"CoTaskMemFree(0x701)"_qs));
}

TEST_F(FolderBrowse, ActionEightRunsIt)
{
    platform->chosenItem = 0x700;
    platform->chosenPath = "/srv/otra";
    // Setting Action to cdlgFolder runs the dialog at once, as the changed InitDir shows.
    control.setAction(cdlgFolder);
    EXPECT_EQ(control.InitDir(), QStringLiteral("/srv/otra"));
    // Through DialogDispatch, set and call return an empty result when nothing failed. Together
    // with setAction, that makes three browse calls.
    EXPECT_FALSE(DialogDispatch::set(&control, "Action", int(cdlgFolder)));
    EXPECT_FALSE(DialogDispatch::call(&control, "ShowFolder"));
    EXPECT_EQ(platform->folderDialogs.size(), 3u);
}

// Qt's folder chooser, reached through the control: it starts in InitDir,
// carries the prompt as its title, and answers the folder picked there.
TEST(QtFolderDialog, PicksAFolderMadeByTheTest)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Canonical paths are compared on both sides because the temporary folder's path may differ
    // from the one the dialog resolves, for example through a symlink.
    const QString root = QFileInfo(folder.path()).canonicalFilePath();
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("elegida")));
    cdg control;
    control.setInitDir(root);
    control.setDialogPrompt(QStringLiteral("Elija la carpeta"));

    QString shownIn, title;
    // The callback must be arranged before ShowFolder so it is in place when the modal chooser
    // opens.
    whenModal<QFileDialog>([&](QFileDialog& dialog) {
        shownIn = QFileInfo(dialog.directory().absolutePath()).canonicalFilePath();
        title = dialog.windowTitle();
        if (auto* name = partOrCancel<QLineEdit>(dialog, u"fileNameEdit"))
            name->setText(QStringLiteral("elegida"));
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    control.ShowFolder();
    EXPECT_EQ(shownIn, root);
    EXPECT_EQ(title, QStringLiteral("Elija la carpeta"));
    EXPECT_EQ(QFileInfo(control.InitDir()).canonicalFilePath(), root + QStringLiteral("/elegida"));

    // A rejected chooser must leave InitDir exactly as it was before.
    whenModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    const QString before = control.InitDir();
    control.ShowFolder();
    EXPECT_EQ(control.InitDir(), before);
}

// Under Folder_PRINTER the window lists the print system's printers; the
// one picked has no file-system path, so InitDir stays as it was.
TEST(QtFolderDialog, ListsThePrintersForThePrinterFlag)
{
    REQUIRE_PRINT_SYSTEM();
    cdg control;
    control.setInitDir(QStringLiteral("/tmp"));
    control.setFlags(Folder_PRINTER);

    QStringList listed;
    whenModal<QDialog>([&](QDialog& dialog) {
        auto* names = partOrCancel<QListWidget>(dialog, u"names");
        if (!names)
            return;
        for (int row = 0; row < names->count(); ++row)
            listed.append(names->item(row)->text());
        // Selects the plain queue. Its index is -1 if it was not listed, and the contains checks
        // below then fail.
        names->setCurrentRow(int(listed.indexOf(PrivatePrintSystem::plainQueue)));
        dialog.accept();
    });
    control.ShowFolder();
    EXPECT_TRUE(listed.contains(PrivatePrintSystem::plainQueue)) << listed.join(u',').toStdString();
    EXPECT_TRUE(listed.contains(PrivatePrintSystem::duplexQueue));
    EXPECT_EQ(control.InitDir(), QStringLiteral("/tmp"));
}
