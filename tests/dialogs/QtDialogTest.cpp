/*
 * Drives the control and QtDialogPlatform against Qt's real file, colour and font dialogs. Each
 * test arms a whenModal watcher that acts inside the dialog's event loop, then calls the dialog.
 * The watcher types, clicks, presses keys or reads widgets and then accepts or rejects. Some tests
 * call the control's Show methods and read its properties afterwards. Others fill OPENFILENAME or
 * CHOOSEFONT records through DirectRecord and DirectFontRecord and call the platform's A functions
 * directly, which exposes buffer layout, flags and sizes in tenths of a point. The QtDialogs
 * fixture gives each test a temporary folder with a.txt, b.txt and c.md as the initial folder, and
 * restores the working folder afterwards.
 */
#include "pendrix/cdg.h"
#include "pendrix/DialogError.h"
#include "platform/pendrix/dialogs/QtDialogPlatform.h"

#include "tests/fixtures/ModalWindow.h"

#include "DialogParts.h"
#include "ErrorNumber.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace Pendrix;

namespace {

// A file-dialog record with its buffers, for calling the Qt platform
// directly; it starts in `folder` and leaves the working folder alone.
struct DirectRecord {
    // The record's pointers aim at this object's own arrays and byte array. A copy of the struct
    // would still point at the original's buffers, so it is used in place.
    DirectRecord(const QString& folder, std::uint32_t flags) : initialDir(folder.toUtf8())
    {
        record.lpstrFile = file;
        // Both buffers are 255 bytes with the terminating NUL, which sets the longest path the
        // platform can return.
        record.nMaxFile = sizeof file;
        record.lpstrFileTitle = title;
        record.nMaxFileTitle = sizeof title;
        record.lpstrInitialDir = initialDir.constData();
        // NoChangeDir is always added, so direct calls leave the process's working folder as it
        // was.
        record.Flags = flags | OpenFileNameFlag::NoChangeDir;
    }

    QByteArray initialDir;
    char file[255] = {};
    char title[255] = {};
    OPENFILENAME record;
};

// A font-dialog record as the control fills it, at a size in tenths of a
// point, for calling the Qt platform directly.
struct DirectFontRecord {
    // Reads the screen's vertical pixels per inch through the platform's own device-context calls.
    // The logical font height then matches what the platform will convert back.
    DirectFontRecord(QtDialogPlatform& platform, int tenths)
    {
        const HDC screen = platform.GetDC(0);
        pixelsPerInch = platform.GetDeviceCaps(screen, LOGPIXELSY);
        platform.ReleaseDC(0, screen);
        std::strcpy(font.lfFaceName, "DejaVu Sans");
        // The record carries the size twice, as tenths in iPointSize and as a pixel height in
        // lfHeight. The tests check that both come back consistent.
        font.lfHeight = heightOf(tenths);
        record.lpLogFont = &font;
        record.iPointSize = tenths;
        record.Flags = ChooseFontFlag::ScreenFonts | ChooseFontFlag::InitToLogFont | ChooseFontFlag::Effects;
    }
    // Converts tenths of a point to pixels, rounded. At 96 dpi, 100 tenths gives 10 * 96 / 72 =
    // 13.33, which rounds to 13, and 105 gives 14.
    std::int32_t heightOf(int tenths) const { return std::int32_t(std::lround(tenths / 10.0 * pixelsPerInch / 72.0)); }

    int pixelsPerInch = 0;
    LOGFONT font;
    CHOOSEFONT record;
};

// The control on Qt's real dialogs, driven from inside their event loops,
// over a folder holding a.txt, b.txt and c.md.
class QtDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Every test can expect these three files in the starting folder.
        for (const char* name : {"a.txt", "b.txt", "c.md"})
            touch(path(QLatin1String(name)));
        control.setInitDir(folderPath());
    }
    // Open may move the process into the chosen folder, so each test puts the starting folder
    // back.
    void TearDown() override { QDir::setCurrent(startingFolder); }

    // Canonical, so it compares equal to the canonicalPath the dialogs report even when the
    // temporary folder lies behind a link.
    QString folderPath() const { return QFileInfo(folder.path()).canonicalFilePath(); }
    QString path(const QString& name) const { return folderPath() + u'/' + name; }
    static void touch(const QString& file) { QFile(file).open(QIODevice::WriteOnly); }

    // What the user types as the file name; a path or a name in the folder shown.
    static void type(QFileDialog& dialog, const QString& text)
    {
        // When the name field is not found nothing is typed, and the test's checks then fail on
        // their own.
        if (auto* name = partOrCancel<QLineEdit>(dialog, u"fileNameEdit"))
            name->setText(text);
    }
    // The names the dialog lists in `subfolder` once it has gone there. The
    // folder is read in the background; going there from elsewhere makes
    // sure its end is reported after the wait starts.
    static QStringList listing(QFileDialog& dialog, const QString& subfolder)
    {
        // The dialog lists through its QFileSystemModel. Rows exist only once that model has
        // reported the folder loaded.
        auto* files = dialog.findChild<QFileSystemModel*>();
        QEventLoop loaded;
        // Connected before the dialog moves, so the load signal cannot be missed. Other folders
        // also report loading, so only the one asked for ends the wait.
        QObject::connect(files, &QFileSystemModel::directoryLoaded, &loaded, [&](const QString& folder) {
            if (QFileInfo(folder).canonicalFilePath() == subfolder)
                loaded.quit();
        });
        dialog.setDirectory(subfolder);
        loaded.exec();
        // The rows are read under the model index of the subfolder, not the dialog's root. They
        // are sorted, so the result does not depend on load order.
        const QModelIndex shown = files->index(subfolder);
        QStringList names;
        for (int row = 0; row < files->rowCount(shown); ++row)
            names.append(files->index(row, 0, shown).data().toString());
        names.sort();
        return names;
    }
    // What the dialog's Open or Save button does.
    static void confirm(QFileDialog& dialog) { QMetaObject::invokeMethod(&dialog, "accept"); }
    // Armed from inside a file dialog's watcher before confirm, so the prompt that confirm raises
    // is answered with the given button, and the flag records that it came.
    static void answerNextMessageBox(QMessageBox::StandardButton button, bool* seen)
    {
        whenModal<QMessageBox>([button, seen](QMessageBox& box) {
            *seen = true;
            box.button(button)->click();
        });
    }

    QTemporaryDir folder;
    QString startingFolder = QDir::currentPath();
    cdg control;
};

} // namespace

TEST_F(QtDialogs, OpenShowsTheControlsSetUpAndAnswersTheChoice)
{
    QWidget host;
    host.show();
    // The owner is given as a window id. The expected parent widget shows the platform maps it
    // back to this widget.
    control.setHOwner(std::int32_t(host.winId()));
    control.setFilter(QStringLiteral("Text|*.txt|Markdown|*.md"));
    // The filter string holds two description|pattern pairs. Index 2 picks the second, Markdown,
    // which the dialog must have selected.
    control.setFilterIndex(2);
    control.setDialogTitle(QStringLiteral("Elegir documento"));
    QString title, shownFolder, filter;
    QWidget* owner = nullptr;
    whenModal<QFileDialog>([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        shownFolder = dialog.directory().canonicalPath();
        filter = dialog.selectedNameFilter();
        owner = dialog.parentWidget();
        type(dialog, path(u"c.md"_qs));
        confirm(dialog);
    });
    control.ShowOpen();

    EXPECT_EQ(title, u"Elegir documento"_qs);
    EXPECT_EQ(shownFolder, folderPath());
    EXPECT_TRUE(filter.startsWith(u"Markdown"_qs)) << filter.toStdString();
    EXPECT_EQ(owner, &host);
    EXPECT_EQ(control.FileName(), path(u"c.md"_qs));
    EXPECT_EQ(control.FileTitle(), u"c.md"_qs);
    // Without cdlOFNNoChangeDir the working folder becomes the chosen file's folder. The next test
    // checks the opposite.
    EXPECT_EQ(QDir::currentPath(), folderPath()) << "the platform moves into the chosen folder";
}

// Qt reads "*.*" as names that hold a dot; in the control's filters it
// means every file, those without an extension too.
TEST_F(QtDialogs, AllFilesListsFilesWithoutAnExtension)
{
    const QString mixed = path(u"mixed"_qs);
    ASSERT_TRUE(QDir().mkdir(mixed));
    // Names without extensions sit beside two text files whose extensions differ in case. "*.txt"
    // matching "B.TXT" shows the match ignores case.
    for (const char* name : {"Makefile", "README", "a.txt", "B.TXT"})
        touch(mixed + u'/' + QLatin1String(name));
    const struct {
        const char* filter;
        const char* listed;
    } cases[] = {
        {"All files|*.*", "B.TXT Makefile README a.txt"},
        {"Text or all|*.txt;*.*", "B.TXT Makefile README a.txt"},
        {"Text|*.txt", "B.TXT a.txt"},
    };
    for (const auto& c : cases) {
        control.setFilter(QLatin1String(c.filter));
        QString listed;
        whenModal<QFileDialog>([&](QFileDialog& dialog) {
            listed = listing(dialog, mixed).join(u' ');
            // Rejecting leaves the control's file name unchanged between cases.
            dialog.reject();
        });
        control.ShowOpen();
        EXPECT_EQ(listed.toStdString(), c.listed) << c.filter;
    }
}

TEST_F(QtDialogs, NoChangeDirKeepsTheWorkingFolder)
{
    control.setFlags(cdlOFNNoChangeDir);
    whenModal<QFileDialog>([&](QFileDialog& dialog) {
        type(dialog, path(u"a.txt"_qs));
        confirm(dialog);
    });
    control.ShowOpen();
    EXPECT_EQ(control.FileName(), path(u"a.txt"_qs));
    EXPECT_EQ(QDir::currentPath(), startingFolder);
}

TEST_F(QtDialogs, WithoutInitDirOpenStartsInTheLibrarysFolder)
{
    control.setInitDir(QString());
    // With CancelError on, rejecting the dialog becomes a DialogError::Cancelled that errorNumber
    // returns, instead of a silent return.
    control.setCancelError(true);
    QString shownFolder;
    whenModal<QFileDialog>([&](QFileDialog& dialog) {
        shownFolder = dialog.directory().canonicalPath();
        dialog.reject();
    });
    EXPECT_EQ(errorNumber([&] { control.ShowOpen(); }), DialogError::Cancelled);
    // With no initial folder the dialog opens in PENDRIX_LIBRARY_DIR. InitDir and FileName stay
    // empty.
    EXPECT_EQ(shownFolder, QDir(QStringLiteral(PENDRIX_LIBRARY_DIR)).canonicalPath());
    EXPECT_EQ(control.InitDir(), QString());
    EXPECT_EQ(control.FileName(), QString());
}

TEST_F(QtDialogs, SeveralFilesComeBackInTheListFormAndFileNameGetsTheFolder)
{
    const auto chooseTwo = [this] {
        whenModal<QFileDialog>([](QFileDialog& dialog) {
            // Quoted names separated by spaces make up the multi-selection form of the name field.
            type(dialog, u"\"a.txt\" \"b.txt\""_qs);
            confirm(dialog);
        });
    };
    control.setFlags(CommonDialog_Flags(cdlOFNAllowMultiselect | cdlOFNExplorer | cdlOFNFileMustExist));
    chooseTwo();
    control.ShowOpen();
    // With several files chosen, the control's FileName holds only their folder.
    EXPECT_EQ(control.FileName(), folderPath());

    QtDialogPlatform platform;
    DirectRecord direct(folderPath(), OpenFileNameFlag::AllowMultiSelect);
    chooseTwo();
    ASSERT_EQ(platform.GetOpenFileNameA(direct.record), 1);
    // In the list form the buffer holds the folder, a NUL, then each name ending in a NUL, and one
    // more NUL to close the list. "\0a.txt\0b.txt\0\0" is 1 + 5 + 1 + 5 + 2 = 14 bytes.
    const QByteArray expected = direct.initialDir + QByteArray("\0a.txt\0b.txt\0\0", 14);
    EXPECT_EQ(QByteArray(direct.file, expected.size()), expected);
    // nFileOffset points just past the NUL after the folder, at the first name.
    EXPECT_EQ(direct.record.nFileOffset, direct.initialDir.size() + 1);
}

// Open shows an "open as read-only" box unless told to hide it; the box
// starts from the read-only bit and answers in it.
TEST_F(QtDialogs, TheReadOnlyBoxFollowsTheFlags)
{
    // Each case gives the flags passed in, whether the read-only box is visible and whether it
    // starts checked.
    const struct {
        std::uint32_t flags;
        bool boxShown;
        bool startsChecked;
    } cases[] = {
        {0, true, false},
        {OpenFileNameFlag::ReadOnly, true, true},
        {OpenFileNameFlag::HideReadOnly | OpenFileNameFlag::ReadOnly, false, false},
    };
    for (const auto& c : cases) {
        QtDialogPlatform platform;
        DirectRecord direct(folderPath(), c.flags);
        bool shown = false;
        bool checked = false;
        whenModal<QFileDialog>([&](QFileDialog& dialog) {
            auto* box = dialog.findChild<QCheckBox*>(u"readOnlyBox"_qs);
            shown = box && box->isVisible();
            checked = box && box->isChecked();
            if (box)
                box->setChecked(!checked);
            type(dialog, path(u"a.txt"_qs));
            confirm(dialog);
        });
        ASSERT_EQ(platform.GetOpenFileNameA(direct.record), 1);
        EXPECT_EQ(shown, c.boxShown) << c.flags;
        EXPECT_EQ(checked, c.startsChecked) << c.flags;
        // ReadOnly comes back set only when the box was shown and started unchecked, since the
        // flip then checked it. Where the box is hidden the bit comes back clear even though
        // ReadOnly went in.
        EXPECT_EQ((direct.record.Flags & OpenFileNameFlag::ReadOnly) != 0, c.boxShown && !c.startsChecked) << c.flags;
        // lpstrFileTitle receives the bare file name without the folder.
        EXPECT_STREQ(direct.title, "a.txt");
    }
}

TEST_F(QtDialogs, SaveAddsTheDefaultExtensionAndAsksBeforeReplacing)
{
    control.setDefaultExt(u"txt"_qs);
    control.setFlags(cdlOFNOverwritePrompt);
    bool asked = false;
    whenModal<QFileDialog>([&](QFileDialog& dialog) {
        // With cdlOFNOverwritePrompt, replacing the existing a.txt raises a question; Yes lets the
        // save through.
        answerNextMessageBox(QMessageBox::Yes, &asked);
        // "a" has no extension. DefaultExt turns it into a.txt, which exists, and that is what
        // triggers the prompt.
        type(dialog, u"a"_qs);
        confirm(dialog);
    });
    control.ShowSave();
    EXPECT_TRUE(asked);
    EXPECT_EQ(control.FileName(), path(u"a.txt"_qs));
    EXPECT_EQ(control.FileTitle(), u"a.txt"_qs);
}

TEST_F(QtDialogs, CreatePromptAsksBeforeANewFileIsAccepted)
{
    control.setFlags(cdlOFNCreatePrompt);
    bool asked = false;
    whenModal<QFileDialog>([&](QFileDialog& dialog) {
        // With cdlOFNCreatePrompt, a file that does not exist yet must be confirmed before Open
        // accepts it.
        answerNextMessageBox(QMessageBox::Yes, &asked);
        type(dialog, u"nuevo.txt"_qs);
        confirm(dialog);
    });
    control.ShowOpen();
    EXPECT_TRUE(asked);
    EXPECT_EQ(control.FileName(), path(u"nuevo.txt"_qs));
}

TEST_F(QtDialogs, PathMustExistRefusesAMissingFolder)
{
    // A file name set beforehand must survive a dialog that ends without a choice.
    control.setFileName(u"previo.txt"_qs);
    control.setFlags(cdlOFNPathMustExist);
    bool warned = false;
    bool stillOpen = false;
    whenModal<QFileDialog>([&](QFileDialog& dialog) {
        answerNextMessageBox(QMessageBox::Ok, &warned);
        type(dialog, folderPath() + u"/no/such/x.txt"_qs);
        confirm(dialog);
        // After the warning the dialog is still open, showing that confirm did not close it on a
        // path whose folder is missing.
        stillOpen = dialog.isVisible();
        dialog.reject();
    });
    control.ShowOpen();
    EXPECT_TRUE(warned);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(control.FileName(), u"previo.txt"_qs);
}

// The file buffer holds 255 bytes with the NUL: a path of 254 comes back
// whole, a path of 255 does not fit and counts as no choice.
TEST_F(QtDialogs, APathMustLeaveRoomForItsNulInTheBuffer)
{
    const QString deep = folderPath() + u'/' + QString(100, u'd');
    ASSERT_TRUE(QDir().mkpath(deep));
    // The deep folder plus "/" plus this name comes to exactly 254 characters, which fits the
    // 255-byte buffer with its NUL. tooLong is one character more.
    const QString fits = deep + u'/' + QString(254 - deep.size() - 1, u'f');
    const QString tooLong = fits + u'g';
    touch(fits);
    touch(tooLong);
    control.setInitDir(deep);
    // Both files are opened in turn. The second choice does not fit, counts as no choice, and
    // leaves FileName at the first.
    for (const QString& file : {fits, tooLong}) {
        whenModal<QFileDialog>([file](QFileDialog& dialog) {
            type(dialog, file);
            confirm(dialog);
        });
        control.ShowOpen();
    }
    EXPECT_EQ(control.FileName(), fits);
    EXPECT_EQ(control.FileName().size(), 254);
}

TEST_F(QtDialogs, ColorStartsFromRGBResultAndAnswersThePick)
{
    // RGBResult keeps red in the low byte, so 0x0000FF is pure red. cdlCCRGBInit makes the dialog
    // start on it.
    control.setRGBResult(0x0000FF);
    control.setFlags(cdlCCRGBInit);
    QColor start;
    QColor firstCustom;
    whenModal<QColorDialog>([&](QColorDialog& dialog) {
        start = dialog.currentColor();
        firstCustom = QColorDialog::customColor(0);
        dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog.accept();
    });
    control.ShowColor();
    EXPECT_EQ(start, QColor(Qt::red));
    EXPECT_EQ(firstCustom, QColor(Qt::white));
    // The colour picked is red 0x12, green 0x34, blue 0x56. Stored red-low, that comes back as
    // 0x563412.
    EXPECT_EQ(control.RGBResult(), 0x563412);
}

TEST_F(QtDialogs, ColorFlagsChooseBetweenTheCompactAndTheFullDialog)
{
    const struct {
        std::int32_t flags;
        bool pickerShown;
        bool defineButton;
        bool defineEnabled;
    } cases[] = {
        {0, false, true, true},
        {cdlCCFullOpen, true, false, false},
        {cdlCCPreventFullOpen, false, true, false},
        {cdlCCFullOpen | cdlCCPreventFullOpen, false, true, false},
    };
    control.setRGBResult(0x0000FF);
    for (const auto& c : cases) {
        control.setFlags(CommonDialog_Flags(c.flags));
        QColor start;
        bool pickerShown = false;
        QPushButton* define = nullptr;
        bool defineEnabled = false;
        bool pickerShownAfterDefine = false;
        whenModal<QColorDialog>([&](QColorDialog& dialog) {
            start = dialog.currentColor();
            // If the colour picker is not found the watcher returns early, and the checks that
            // follow report the missing part.
            QWidget* picker = partOrCancel(dialog, u"QColorPicker");
            if (!picker)
                return;
            pickerShown = picker->isVisibleTo(&dialog);
            define = dialog.findChild<QPushButton*>(u"defineCustomColors"_qs);
            if (define && define->isEnabled()) {
                defineEnabled = true;
                define->click();
                pickerShownAfterDefine = picker->isVisibleTo(&dialog);
            }
            dialog.reject();
        });
        control.ShowColor();
        EXPECT_EQ(start, QColor(Qt::black)) << "without cdlCCRGBInit the dialog starts on black";
        EXPECT_EQ(pickerShown, c.pickerShown) << c.flags;
        EXPECT_EQ(define != nullptr, c.defineButton) << c.flags;
        EXPECT_EQ(defineEnabled, c.defineEnabled) << c.flags;
        EXPECT_EQ(pickerShownAfterDefine, c.defineEnabled) << c.flags;
    }
    // Every case rejects the dialog, so the colour set before the loop must remain.
    EXPECT_EQ(control.RGBResult(), 0x0000FF);
}

TEST_F(QtDialogs, FontStartsFromThePropertiesAndAnswersFontAndColour)
{
    control.setFontName(u"DejaVu Sans"_qs);
    control.setFontSize(12);
    control.setBold(true);
    control.setRGBResult(0x0000FF);
    QFont start;
    QString startColor;
    // The control's font dialog is a QDialog holding a QFontDialog and a colour button. Watching
    // QDialog finds the outer window.
    whenModal<QDialog>([&](QDialog& dialog) {
        auto* fonts = dialog.findChild<QFontDialog*>();
        start = fonts->currentFont();
        auto* colorButton = dialog.findChild<QPushButton*>(u"colorButton"_qs);
        startColor = colorButton->text();
        QFont chosen(u"DejaVu Serif"_qs, 14);
        chosen.setItalic(true);
        chosen.setUnderline(true);
        fonts->setCurrentFont(chosen);
        whenModal<QColorDialog>([](QColorDialog& colors) {
            colors.setCurrentColor(QColor(0, 128, 0));
            colors.accept();
        });
        colorButton->click();
        dialog.accept();
    });
    control.ShowFont();

    EXPECT_EQ(start.family(), u"DejaVu Sans"_qs);
    EXPECT_EQ(start.pointSize(), 12);
    EXPECT_TRUE(start.bold());
    // The start colour 0x0000FF shows on the button as #FF0000, the usual red-green-blue text
    // order.
    EXPECT_EQ(startColor, u"#FF0000"_qs);
    EXPECT_EQ(control.FontName(), u"DejaVu Serif"_qs);
    EXPECT_EQ(control.FontSize(), 14);
    // The chosen serif font was not made bold, so the Bold set before the call is replaced, not
    // kept.
    EXPECT_FALSE(control.Bold());
    EXPECT_TRUE(control.Italic());
    EXPECT_TRUE(control.Underline());
    EXPECT_FALSE(control.StrikeThru());
    EXPECT_EQ(control.RGBResult(), 0x008000);
}

// Qt's font picker is a dialog inside the font dialog and closes itself on
// Return in its family and style lists. Return or Enter anywhere in it
// confirms the whole dialog, Escape cancels it.
TEST_F(QtDialogs, KeysInTheFontPickerAnswerForTheWholeDialog)
{
    // The picker's lists come in the order family, style, size.
    const struct {
        const char16_t* field;
        int index;
        Qt::Key key;
        bool confirmed;
    } cases[] = {
        {u"QFontListView", 0, Qt::Key_Return, true},
        {u"QFontListView", 1, Qt::Key_Enter, true},
        {u"QFontListView", 2, Qt::Key_Return, true},
        {u"fontSizeEdit", 0, Qt::Key_Return, true},
        {u"QCheckBox", 0, Qt::Key_Return, true},
        {u"QComboBox", 0, Qt::Key_Return, true},
        {u"qt_fontDialog_sampleEdit", 0, Qt::Key_Enter, true},
        {u"QFontListView", 0, Qt::Key_Escape, false},
    };
    control.setCancelError(true);
    for (const auto& c : cases) {
        // Names the field and its index, so a failing case can be told apart in the output.
        const std::string field = QString::fromUtf16(c.field).toStdString() + " #" + std::to_string(c.index);
        control.setFontName(u"DejaVu Sans"_qs);
        control.setFontSize(12);
        whenModal<QDialog>([&](QDialog& dialog) {
            auto* fonts = dialog.findChild<QFontDialog*>();
            fonts->setCurrentFont(QFont(u"DejaVu Serif"_qs, 14));
            // The index chooses among parts with the same name, such as the three font lists.
            QWidget* target = partOrCancel(dialog, c.field, c.index);
            if (!target)
                return;
            target->setFocus();
            pressKey(*target, c.key);
            // A dialog the key left open is cancelled, and the checks say so.
            if (dialog.isVisible())
                dialog.reject();
        });
        const int error = errorNumber([&] { control.ShowFont(); });
        // Keys that confirm must return no error and the new font. Escape must give Cancelled and
        // leave the old font and size.
        EXPECT_EQ(error, c.confirmed ? 0 : int(DialogError::Cancelled)) << field << " key " << c.key;
        EXPECT_EQ(control.FontName().toStdString(), c.confirmed ? "DejaVu Serif" : "DejaVu Sans") << field;
        EXPECT_EQ(control.FontSize(), c.confirmed ? 14 : 12) << field;
    }
}

TEST(QtDialogParts, MatchByTheLastPartOfAClassNameOrByObjectName)
{
    QFontDialog dialog;
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    QWidget* sample = QtDialogPart::find(dialog, u"qt_fontDialog_sampleEdit");
    ASSERT_NE(sample, nullptr);
    EXPECT_TRUE(QtDialogPart::is(*sample, u"QLineEdit")) << "a class it derives from";
    // The font dialog has three QFontListView parts, one each for family, style and size. A
    // compact colour dialog is not involved, so no QColorPicker is found here.
    EXPECT_EQ(QtDialogPart::findAll(dialog, u"QFontListView").size(), 3);
    EXPECT_EQ(QtDialogPart::find(dialog, u"QColorPicker"), nullptr);
    // "LineEdit" is only the end of the name "QLineEdit" and does not match, since names are
    // compared as whole components.
    EXPECT_FALSE(QtDialogPart::is(*sample, u"LineEdit")) << "a component matches whole";
    QColorDialog colors;
    colors.setOption(QColorDialog::DontUseNativeDialog);
    for (const char16_t* name : {u"QColorPicker", u"QColorLuminancePicker", u"QColorShower", u"QWellArray"})
        EXPECT_NE(QtDialogPart::find(colors, name), nullptr) << QString::fromUtf16(name).toStdString();
}

// The size field holds what the record's size in tenths of a point holds:
// the keyboard cannot put more there, and a dialog whose field holds no
// size yet is not confirmed.
TEST_F(QtDialogs, TheFontSizeFieldTakesTenthsOfAPoint)
{
    const struct {
        const char* typed;
        const char* shown;
        int tenths; // 0: the dialog stays open
    } cases[] = {
        {"10.5", "10.5", 105}, {"10,5", "10,5", 105}, {"12", "12", 120},  {"10.25", "10.2", 102},
        {"600", "60", 600},    {"9x", "9", 90},       {"0.5", "0.5", 0}, {"10.", "10.", 0},
    };
    for (const auto& c : cases) {
        QtDialogPlatform platform;
        // 100 tenths at 96 dpi is stored as a 13 px height, and 13 px converts back to 9.75
        // points. The field must still start at 10, from iPointSize.
        DirectFontRecord direct(platform, 100);
        QString startShown, shown;
        bool stayedOpen = false;
        whenModal<QDialog>([&](QDialog& dialog) {
            auto* field = partOrCancel<QLineEdit>(dialog, u"fontSizeEdit");
            if (!field)
                return;
            startShown = field->text();
            field->setFocus();
            field->selectAll();
            // Typing goes through key events, so the field's input rules apply. "10.25" keeps one
            // decimal as "10.2", and "600" stops at "60", which the record holds as 600 tenths.
            typeInto(*field, QLatin1String(c.typed));
            shown = field->text();
            pressKey(*field, Qt::Key_Return);
            // "0.5" and "10." give no usable size. Return leaves the dialog open and ChooseFontA
            // answers 0.
            stayedOpen = dialog.isVisible();
            if (stayedOpen)
                dialog.reject();
        });
        const std::int32_t answer = platform.ChooseFontA(direct.record);
        EXPECT_EQ(startShown, u"10"_qs) << "13 px at 96 dpi is no reason to start at 9.8";
        EXPECT_EQ(shown.toStdString(), c.shown) << c.typed;
        EXPECT_EQ(stayedOpen, c.tenths == 0) << c.typed;
        if (c.tenths == 0) {
            EXPECT_EQ(answer, 0) << c.typed;
            continue;
        }
        EXPECT_EQ(answer, 1) << c.typed;
        EXPECT_EQ(direct.record.iPointSize, c.tenths) << c.typed;
        // lfHeight must be recomputed from the new size, so both fields of the record agree.
        EXPECT_EQ(direct.font.lfHeight, direct.heightOf(c.tenths)) << c.typed;
    }
}

// The picker inside works in whole points and refills the field with them
// when the family changes; the size typed stays, in the field, the sample
// and the answer.
TEST_F(QtDialogs, AHalfPointSizeOutlastsAChangeOfFamily)
{
    QtDialogPlatform platform;
    DirectFontRecord direct(platform, 120);
    QString shown;
    double sampleSize = 0;
    whenModal<QDialog>([&](QDialog& dialog) {
        auto* field = partOrCancel<QLineEdit>(dialog, u"fontSizeEdit");
        auto* families = partOrCancel<QListView>(dialog, u"QFontListView");
        auto* sample = partOrCancel<QLineEdit>(dialog, u"qt_fontDialog_sampleEdit");
        if (!field || !families || !sample)
            return;
        field->selectAll();
        typeInto(*field, u"10.5"_qs);
        const QModelIndex current = families->currentIndex();
        // Moves to a neighbouring family, row 1 when the current is row 0, so the family is sure
        // to change.
        families->setCurrentIndex(current.siblingAtRow(current.row() == 0 ? 1 : 0));
        // The picker refills its size field in response to the family change; processing events
        // lets that happen before the field is read.
        QCoreApplication::processEvents();
        shown = field->text();
        sampleSize = sample->font().pointSizeF();
        dialog.accept();
    });
    ASSERT_EQ(platform.ChooseFontA(direct.record), 1);
    EXPECT_EQ(shown, u"10.5"_qs);
    EXPECT_EQ(sampleSize, 10.5);
    EXPECT_EQ(direct.record.iPointSize, 105);
    // The face name differs from the starting one, showing the family change reached the answer
    // along with the half-point size.
    EXPECT_NE(QByteArray(direct.font.lfFaceName), QByteArray("DejaVu Sans"));
}

// Enter confirms the font dialog from wherever the focus is, unless the
// user went to a button himself: then the button takes it.
TEST_F(QtDialogs, EnterOnAButtonConfirmsUnlessTheUserWentThere)
{
    const struct {
        Qt::FocusReason reason;
        bool opensColors;
    } cases[] = {
        {Qt::OtherFocusReason, false},
        {Qt::TabFocusReason, true},
        {Qt::MouseFocusReason, true},
    };
    control.setCancelError(true);
    for (const auto& c : cases) {
        control.setFontSize(12);
        bool startsInFamilies = false;
        bool colorsOpened = false;
        whenModal<QDialog>([&](QDialog& dialog) {
            // The window must be active before focus is read, or the starting focus check would
            // see nothing.
            EXPECT_TRUE(waitUntil([&] { return dialog.isActiveWindow(); }));
            startsInFamilies = QApplication::focusWidget() == QtDialogPart::find(dialog, u"QFontListView");
            auto* colorButton = partOrCancel<QPushButton>(dialog, u"colorButton");
            if (!colorButton)
                return;
            // Focus from Tab or the mouse counts as the user going to the button. OtherFocusReason
            // stands for focus the program set.
            colorButton->setFocus(c.reason);
            ColorDialogCatcher colors;
            pressKey(*colorButton, Qt::Key_Return);
            colorsOpened = colors.opened();
            if (dialog.isVisible())
                dialog.reject();
        });
        const int error = errorNumber([&] { control.ShowFont(); });
        EXPECT_TRUE(startsInFamilies) << c.reason;
        EXPECT_EQ(colorsOpened, c.opensColors) << c.reason;
        // When Enter opens the colour dialog, the font dialog stays open and is rejected, so the
        // call ends with Cancelled. Otherwise Enter confirms with no error.
        EXPECT_EQ(error, c.opensColors ? int(DialogError::Cancelled) : 0) << c.reason;
    }
}

// Without the picker the colour grids sit one above the other with the
// custom colours' caption between them, and nothing else: no band where
// the screen-colour button and its note were.
TEST_F(QtDialogs, TheCompactColourDialogHasNoEmptyBand)
{
    int gap = -1, caption = 0, spacing = 0;
    whenModal<QColorDialog>([&](QColorDialog& dialog) {
        auto* basic = partOrCancel(dialog, u"QWellArray", 0);
        auto* custom = partOrCancel(dialog, u"QWellArray", 1);
        if (!basic || !custom)
            return;
        waitUntil([&] { return dialog.isActiveWindow(); });
        // QRect::bottom is the last row inside the widget, so the rows strictly between the two
        // grids number top minus bottom minus one.
        gap = custom->geometry().top() - basic->geometry().bottom() - 1;
        for (auto* label : dialog.findChildren<QLabel*>())
            if (label->buddy() == custom)
                caption = label->height();
        // The style's vertical layout spacing sets how much room the caption may take above and
        // below.
        spacing = dialog.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
        dialog.reject();
    });
    control.ShowColor();
    EXPECT_GT(caption, 0);
    // Beyond the caption and one spacing on each side, no empty band may sit between the grids.
    EXPECT_LE(gap, caption + 2 * spacing);
}
