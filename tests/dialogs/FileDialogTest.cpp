/*
 * Checks the file dialog path of cdg against a RecordingDialogPlatform that keeps each
 * OPENFILENAME record and the buffers it points to, so no window is shown. Each test sets
 * properties, runs ShowOpen or ShowSave through the parameterised fixture, then reads the last
 * recorded call or the properties the control wrote back. The recorder's answerFileDialog hook
 * acts as the user: it can write into the record's buffers and return nonzero for a confirmed
 * choice or 0 for a cancel.
 */
#include "pendrix/cdg.h"
#include "pendrix/DialogError.h"

#include "ErrorNumber.h"
#include "RecordingDialogPlatform.h"

#include <gtest/gtest.h>

using namespace Pendrix;

namespace {

// A run of count NUL bytes, used for the padding that fills the fixed-size name buffers.
QByteArray nuls(qsizetype count)
{
    return QByteArray(count, '\0');
}

// The same cases run through ShowOpen and ShowSave, which differ only in
// the platform function they call.
class FileDialog : public ::testing::TestWithParam<bool> {
protected:
    // Each test gets a fresh recorder and control, so the recorded calls start empty.
    std::shared_ptr<RecordingDialogPlatform> platform = std::make_shared<RecordingDialogPlatform>();
    cdg control{platform};

    // false runs ShowOpen and true runs ShowSave, matching the Values(false, true) instantiation
    // below.
    bool save() const { return GetParam(); }
    void show() { save() ? control.ShowSave() : control.ShowOpen(); }
    const RecordingDialogPlatform::FileDialogCall& lastCall() const { return platform->fileDialogs.back(); }

    // Runs the dialog expecting it to fail before being shown.
    DialogError failure()
    {
        try {
            show();
        } catch (const DialogError& error) {
            // The error must come before the platform is reached, so no dialog call may be
            // recorded.
            EXPECT_TRUE(platform->fileDialogs.empty());
            return error;
        }
        ADD_FAILURE() << "no error";
        // Number 0 makes any later check against an expected error number fail as well, on top of
        // the added failure.
        return DialogError(0, {});
    }
};

} // namespace

// The name generator turns the bool parameter into readable test names.
INSTANTIATE_TEST_SUITE_P(OpenAndSave, FileDialog, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ShowSave" : "ShowOpen"; });

TEST_P(FileDialog, HandsOverTheRecordFilledFromTheProperties)
{
    control.setHOwner(0x2A);
    control.setFlags(CommonDialog_Flags(cdlOFNFileMustExist | cdlOFNHideReadOnly));
    control.setDefaultExt(QStringLiteral("txt"));
    control.setInitDir(QStringLiteral("/srv/datos"));
    control.setFileName(QStringLiteral("informe.txt"));
    control.setFilter(QStringLiteral("Text (*.txt)|*.txt|All|*.*"));
    control.setFilterIndex(2);
    control.setDialogTitle(QStringLiteral("Abrir informe"));
    show();

    ASSERT_EQ(platform->fileDialogs.size(), 1u);
    const auto& call = lastCall();
    EXPECT_EQ(call.save, save());
    EXPECT_EQ(call.record.lStructSize, 76u);
    EXPECT_EQ(call.record.hwndOwner, 0x2A);
    EXPECT_EQ(call.record.hInstance, platform->libraryInstance);
    // The two flags set above together come to 0x1004, which passes through unchanged because
    // neither is among the cleared bits.
    EXPECT_EQ(call.record.Flags, 0x1004u);
    EXPECT_EQ(call.defaultExt, "txt");
    EXPECT_EQ(call.initialDir, "/srv/datos");
    EXPECT_EQ(call.record.nMaxFile, 255u);
    // The name is copied into a 255-byte buffer and padded with NULs: 11 bytes of informe.txt plus
    // 244 NULs.
    EXPECT_EQ(call.file, "informe.txt" + nuls(255 - 11));
    EXPECT_EQ(call.record.nMaxFileTitle, 255u);
    EXPECT_EQ(call.fileTitle, nuls(255));
    // Each | becomes a NUL and two more NULs close the list: 26 characters plus 2 give 28 bytes.
    EXPECT_EQ(call.filter, QByteArray("Text (*.txt)\0*.txt\0All\0*.*\0\0", 28));
    EXPECT_EQ(call.record.nFilterIndex, 2u);
    EXPECT_EQ(call.title, "Abrir informe");
    EXPECT_EQ(call.record.lpstrCustomFilter, nullptr);
    EXPECT_EQ(call.record.nMaxCustFilter, 0u);
    EXPECT_EQ(call.record.lCustData, 0);
    EXPECT_EQ(call.record.lpfnHook, nullptr);
    EXPECT_EQ(call.record.lpTemplateName, nullptr);
}

TEST_P(FileDialog, WithoutInitDirStartsInTheLibrarysFolder)
{
    show();
    // The recorder's libraryFolder is handed over, yet the InitDir property stays empty.
    EXPECT_EQ(lastCall().initialDir, platform->libraryFolder.toUtf8());
    EXPECT_EQ(control.InitDir(), QString());
}

TEST_P(FileDialog, ClearsOnlyTheHookAndTemplateBits)
{
    const struct {
        std::int32_t flags;
        std::uint32_t handedOver;
    } cases[] = {
        {0x40, 0x0},
        {0x10 | 0x20 | 0x40 | 0x80 | 0x100, 0x110},
        {cdlOFNNoReadOnlyReturn, 0xFFFF8000},
        {-1, 0xFFFFFF1F},
    };
    // Only bits 0x20, 0x40 and 0x80 are dropped: 0x1F0 keeps 0x110, and -1 (0xFFFFFFFF) becomes
    // 0xFFFFFF1F.
    for (const auto& c : cases) {
        // The same control is reused, so each case relies on setFlags replacing the whole value.
        control.setFlags(CommonDialog_Flags(c.flags));
        show();
        EXPECT_EQ(lastCall().record.Flags, c.handedOver) << c.flags;
    }
}

TEST_P(FileDialog, PassesTheFilterInTheListForm)
{
    // An empty filter still gets the two closing NULs, and an empty item between || stays as a
    // lone NUL.
    const struct {
        const char* filter;
        QByteArray text;
    } cases[] = {
        {"", QByteArray("\0\0", 2)},
        {"Text|*.txt", QByteArray("Text\0*.txt\0\0", 12)},
        {"Odd|*.a|Left", QByteArray("Odd\0*.a\0Left\0\0", 14)},
        {"Empty||Item|*.b", QByteArray("Empty\0\0Item\0*.b\0\0", 17)},
        // The third closing NUL cannot be told from the one past the text's
        // end; the trailing "|" must still become a NUL.
        {"Text|*.txt|", QByteArray("Text\0*.txt\0\0", 12)},
    };
    for (const auto& c : cases) {
        control.setFilter(QString::fromUtf8(c.filter));
        show();
        EXPECT_EQ(lastCall().filter, c.text) << c.filter;
    }
}

TEST_P(FileDialog, AFileNameOfTwoHundredFiftyFiveFillsTheBufferWithoutNul)
{
    // 255 characters fill the buffer exactly, so no padding NUL follows.
    const QString name(255, u'x');
    control.setFileName(name);
    show();
    EXPECT_EQ(lastCall().file, name.toUtf8());

    // The platform answers success without a NUL in the buffer: nothing to read.
    platform->answerFileDialog = [](OPENFILENAME&) { return 1; };
    show();
    // With no NUL in the returned buffer, FileName keeps the value it had.
    EXPECT_EQ(control.FileName(), name);
}

TEST_P(FileDialog, ALongerFileNameFailsBeforeTheDialog)
{
    // 200 characters that take 400 bytes do not fit either.
    for (const QString& name : {QString(256, u'x'), QString(200, QChar(0xE9))}) {
        control.setFileName(name);
        const DialogError error = failure();
        EXPECT_EQ(error.number(), DialogError::InvalidArgument);
        // A failed length check leaves FileName untouched.
        EXPECT_EQ(control.FileName(), name);
    }
}

TEST_P(FileDialog, AFilterOverThirtyTwoThousandSevenHundredSixtySevenOverflows)
{
    // 32768 separators are one over the limit and raise Overflow before the platform is called.
    control.setFilter(QString(32768, u'|'));
    EXPECT_EQ(failure().number(), DialogError::Overflow);

    control.setFilter(QString(32767, u'a'));
    show();
    // 32767 characters are accepted and gain the two closing NULs, making 32769 bytes.
    EXPECT_EQ(lastCall().filter.size(), 32767 + 2);
}

TEST_P(FileDialog, AConfirmedChoiceComesBackInFileNameAndFileTitle)
{
    control.setFileName(QStringLiteral("viejo.txt"));
    // confirmFile writes these UTF-8 bytes into the file and title buffers, and the control
    // decodes each one up to its first NUL.
    platform->answerFileDialog = RecordingDialogPlatform::confirmFile(QByteArray("/home/ana/caf\xC3\xA9.txt\0", 19),
                                                                      QByteArray("caf\xC3\xA9.txt\0", 10));
    show();
    EXPECT_EQ(control.FileName(), QStringLiteral("/home/ana/café.txt"));
    EXPECT_EQ(control.FileTitle(), QStringLiteral("café.txt"));

    // The choice is the preselected name of the next dialog.
    platform->answerFileDialog = nullptr;
    show();
    // The confirmed name now fills the next call's buffer, followed by padding.
    EXPECT_TRUE(lastCall().file.startsWith("/home/ana/caf\xC3\xA9.txt\0"));
}

TEST_P(FileDialog, OfSeveralFilesFileNameGetsTheFolderOnly)
{
    control.setFlags(CommonDialog_Flags(cdlOFNAllowMultiselect | cdlOFNExplorer));
    // With multiselect the buffer holds the folder, each file name and a closing double NUL. Only
    // the text before the first NUL reaches FileName, and an empty title buffer leaves FileTitle
    // empty.
    platform->answerFileDialog =
        RecordingDialogPlatform::confirmFile(QByteArray("/home/ana\0a.txt\0b.txt\0\0", 23), QByteArray());
    show();
    EXPECT_EQ(control.FileName(), QStringLiteral("/home/ana"));
    EXPECT_EQ(control.FileTitle(), QString());
}

TEST_P(FileDialog, ACancelLeavesThePropertiesAndReportsOnlyWithCancelError)
{
    control.setFileName(QStringLiteral("/home/ana/a.txt"));
    control.setFileTitle(QStringLiteral("a.txt"));
    // The answer writes into both buffers and then returns 0, so the checks show that a cancel
    // discards whatever the buffers hold.
    platform->answerFileDialog = [](OPENFILENAME& record) {
        record.lpstrFile[0] = 'z';
        record.lpstrFileTitle[0] = 'z';
        return 0;
    };
    EXPECT_NO_THROW(show());
    EXPECT_EQ(control.FileName(), QStringLiteral("/home/ana/a.txt"));
    EXPECT_EQ(control.FileTitle(), QStringLiteral("a.txt"));

    control.setCancelError(true);
    // With CancelError set, the same cancel raises Cancelled, and the properties still stay as
    // they were.
    EXPECT_EQ(errorNumber([&] { show(); }), DialogError::Cancelled);
    EXPECT_EQ(control.FileName(), QStringLiteral("/home/ana/a.txt"));
    EXPECT_EQ(control.FileTitle(), QStringLiteral("a.txt"));
}
