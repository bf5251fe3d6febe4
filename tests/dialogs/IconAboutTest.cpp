/*
 * Tests ShowIcon and ShowAbout. The first tests go through RecordingDialogPlatform, which logs
 * picker calls, icon extraction, copy and destroy calls, and about boxes. The later tests use the
 * real picker and about box, driven offscreen with whenModal. ShowIcon puts FileName into a
 * 260-byte path buffer for the picker; on a confirmed choice it extracts the icon, keeps a copy of
 * the small or large one in hIcon, and destroys the extracted handles. ShowAbout hands over owner,
 * AppName, DialogPrompt and hIcon. The real tests build their own .ico with icoOf and solid, and
 * the last test reads other kinds of icon files through IconFile::icons.
 */
#include "pendrix/DialogDispatch.h"
#include "pendrix/cdg.h"
#include "platform/pendrix/dialogs/AboutBox.h"
#include "platform/pendrix/dialogs/IconFile.h"
#include "platform/pendrix/properties/MachineFacts.h"

#include "tests/fixtures/ModalWindow.h"

#include "ErrorNumber.h"
#include "RecordingDialogPlatform.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace Pendrix;

namespace {

class IconAndAbout : public ::testing::Test {
protected:
    std::shared_ptr<RecordingDialogPlatform> platform = std::make_shared<RecordingDialogPlatform>();
    cdg control{platform};

    // A picker that chooses icon `index` of `file`.
    void pickerChooses(const QByteArray& file, std::int32_t index)
    {
        // The answer runs inside ShowIcon. It records FileName at that moment, copies the file's
        // bytes into the picker's path buffer, sets the index and returns 1 for a confirmed
        // choice.
        platform->answerPickIcon = [this, file, index](char* path, std::int32_t* chosen) {
            heldDuringPicker = control.FileName();
            // QByteArray data ends in a NUL, so size + 1 copies the terminator too; the file names
            // used here stay well under the 260-byte buffer.
            std::memcpy(path, file.constData(), size_t(file.size()) + 1);
            *chosen = index;
            return 1;
        };
    }
    QString heldDuringPicker;
};

} // namespace

TEST_F(IconAndAbout, PickerGetsFileNameInABufferOfMaxPathAndIndexZero)
{
    control.setFileName(QStringLiteral("/usr/share/icons/app.ico"));
    control.ShowIcon();
    ASSERT_EQ(platform->pickIconDialogs.size(), 1u);
    const auto& call = platform->pickIconDialogs.front();
    QByteArray expected("/usr/share/icons/app.ico");
    // The name is padded with NULs up to 260 bytes.
    expected.append(QByteArray(260 - expected.size(), '\0'));
    EXPECT_EQ(call.path, expected);
    EXPECT_EQ(call.owner, 0);
    // The owner, pathSize and start index are all handed over as 0.
    EXPECT_EQ(call.pathSize, 0u);
    EXPECT_EQ(call.index, 0);
    EXPECT_TRUE(platform->iconCalls.isEmpty()) << "a cancelled picker extracts nothing";
    EXPECT_EQ(control.FileName(), u"/usr/share/icons/app.ico"_qs);
}

TEST_F(IconAndAbout, FileNameEndingInABackslashOpensNoPicker)
{
    // A FileName whose last character is a backslash skips the picker and leaves hIcon unchanged.
    control.setFileName(QStringLiteral("C:\\icons\\"));
    control.setHIcon(5);
    control.ShowIcon();
    EXPECT_TRUE(platform->pickIconDialogs.empty());
    EXPECT_EQ(control.hIcon(), 5);

    control.setFileName(QString());
    control.ShowIcon();
    EXPECT_EQ(platform->pickIconDialogs.size(), 1u) << "an empty FileName has no last character";
}

TEST_F(IconAndAbout, FileNameLongerThanTheBufferFailsBeforeThePicker)
{
    // 261 characters are one over the 260-byte buffer, so InvalidArgument is raised before the
    // picker and FileName is kept. 260 characters fit.
    const QString longName(261, u'a');
    control.setFileName(longName);
    EXPECT_EQ(errorNumber([&] { control.ShowIcon(); }), DialogError::InvalidArgument);
    EXPECT_TRUE(platform->pickIconDialogs.empty());
    EXPECT_EQ(control.FileName(), longName);

    control.setFileName(QString(260, u'a'));
    EXPECT_EQ(errorNumber([&] { control.ShowIcon(); }), 0);
}

// The stored IconSize decides, not the getter: a fresh control holds 0.
TEST_F(IconAndAbout, ConfirmedIconIsACopyOfTheSmallOrLargeIconByStoredIconSize)
{
    control.setFileName(QStringLiteral("/old/start.ico"));
    pickerChooses("/other/two.ico", 1);
    control.ShowIcon();
    EXPECT_EQ(heldDuringPicker.size(), 260) << "FileName holds the padded buffer while the picker runs";
    EXPECT_EQ(control.FileName(), u"/old/start.ico"_qs) << "the chosen file is not reported";
    // On the first run, the fresh control's stored size selects the small icon. hIcon gets the
    // copy rather than the extracted handle.
    EXPECT_EQ(control.hIcon(), platform->smallIcon + RecordingDialogPlatform::CopyOffset);
    // ExtractIconExA gets the chosen file, the index and a count of 1. CopyIcon comes before both
    // DestroyIcon calls, so every extracted handle is freed after copying.
    EXPECT_EQ(platform->iconCalls, (QStringList{u"ExtractIconExA(/other/two.ico,1,1)"_qs, u"CopyIcon(0x7200)"_qs,
                                                u"DestroyIcon(0x7200)"_qs, u"DestroyIcon(0x7100)"_qs}));

    // After IconSize() has been read, the next ShowIcon copies the large icon.
    EXPECT_EQ(control.IconSize(), IconSizeLarge);
    control.ShowIcon();
    EXPECT_EQ(control.hIcon(), platform->largeIcon + RecordingDialogPlatform::CopyOffset);

    // Setting IconSizeSmall switches back to the small icon.
    CommonDialog_IconSize small = IconSizeSmall;
    control.setIconSize(small);
    control.ShowIcon();
    EXPECT_EQ(control.hIcon(), platform->smallIcon + RecordingDialogPlatform::CopyOffset);
}

TEST_F(IconAndAbout, NothingExtractedLeavesHIcon)
{
    control.setHIcon(42);
    pickerChooses("/other/empty.png", 3);
    // With zero icons extracted there is nothing to copy or destroy, so the extract call is the
    // only one and hIcon keeps 42.
    platform->iconsExtracted = 0;
    control.ShowIcon();
    EXPECT_EQ(control.hIcon(), 42);
    EXPECT_EQ(platform->iconCalls, QStringList{u"ExtractIconExA(/other/empty.png,3,1)"_qs});
}

TEST_F(IconAndAbout, AboutHandsOverOwnerTextsAndIcon)
{
    control.setHOwner(0x33);
    // AppName is handed over whole, # included; the real about box test shows how it gets split.
    control.setAppName(QStringLiteral("Ventas#Ventas 2.1"));
    control.setDialogPrompt(QStringLiteral("Sucursal norte"));
    control.setHIcon(0x7300);
    control.ShowAbout();
    ASSERT_EQ(platform->aboutBoxes.size(), 1u);
    const auto& call = platform->aboutBoxes.front();
    EXPECT_EQ(call.owner, 0x33);
    EXPECT_EQ(call.app, QByteArray("Ventas#Ventas 2.1"));
    EXPECT_EQ(call.other, QByteArray("Sucursal norte"));
    EXPECT_EQ(call.icon, 0x7300);
}

TEST_F(IconAndAbout, AboutTurnsAnEmptyAppNameIntoOneNul)
{
    control.ShowAbout();
    // An empty AppName is stored back as one NUL character, yet the platform receives empty bytes.
    EXPECT_EQ(control.AppName(), QString(QChar(u'\0')));
    EXPECT_EQ(control.AppName().size(), 1);
    EXPECT_EQ(platform->aboutBoxes.front().app, QByteArray());
    // A second run keeps the single NUL and does not add another.
    control.ShowAbout();
    EXPECT_EQ(control.AppName().size(), 1);
}

TEST_F(IconAndAbout, ActionsSevenAndTenRunAboutAndIcon)
{
    // DialogDispatch::set returns no error, and setting Action to cdlgAbout or cdlgIcon runs one
    // dialog each.
    EXPECT_FALSE(DialogDispatch::set(&control, "Action", int(cdlgAbout)));
    EXPECT_EQ(platform->aboutBoxes.size(), 1u);
    EXPECT_FALSE(DialogDispatch::set(&control, "Action", int(cdlgIcon)));
    EXPECT_EQ(platform->pickIconDialogs.size(), 1u);
    control.setFileName(QString(300, u'x'));
    // The dispatched ShowIcon returns the error instead of raising it: a 300-character FileName
    // gives InvalidArgument.
    const std::optional<DialogError> error = DialogDispatch::call(&control, "ShowIcon");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number(), DialogError::InvalidArgument);
}

namespace {

// An .ico file of its own: one 16 px and one 32 px image, each a solid
// colour, stored as PNG entries.
QByteArray icoOf(const QList<QImage>& images)
{
    // Writes an ICO file: a 6-byte header (reserved 0, type 1, image count), one 16-byte directory
    // entry per image, then the PNG data. Offsets start after header and directory, so with two
    // images the first PNG begins at 6 + 32 = 38.
    QByteArray directory, data;
    const auto le16 = [](QByteArray& out, quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto le32 = [&](QByteArray& out, quint32 v) { le16(out, quint16(v)), le16(out, quint16(v >> 16)); };
    QByteArray header;
    le16(header, 0);
    le16(header, 1);
    le16(header, quint16(images.size()));
    qsizetype offset = 6 + 16 * images.size();
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // Width and height are stored as single bytes, which is enough for the 16 and 32 px images
        // used here; the colour count and reserved bytes are 0.
        directory.append(char(image.width())).append(char(image.height())).append('\0').append('\0');
        // Planes 1 and 32 bits per pixel come first, then the PNG size and its offset from the
        // start of the file.
        le16(directory, 1);
        le16(directory, 32);
        le32(directory, quint32(png.size()));
        le32(directory, quint32(offset + data.size()));
        data.append(png);
    }
    return header + directory + data;
}

QImage solid(int size, QColor color)
{
    // A square image in one colour, so any pixel read back gives that colour.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// The control on the real picker and about box, driven offscreen.
class RealIconAndAbout : public ::testing::Test {
protected:
    // Writes two.ico before each test: the red 16 px image first and the blue 32 px image second.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile ico(icoPath());
        ASSERT_TRUE(ico.open(QIODevice::WriteOnly));
        ico.write(icoOf({solid(16, Qt::red), solid(32, Qt::blue)}));
    }
    QString icoPath() const { return folder.filePath(QStringLiteral("two.ico")); }

    QTemporaryDir folder;
    // Built without a platform argument, so the control uses its own platform instead of the
    // recorder.
    cdg control;
};

} // namespace

TEST_F(RealIconAndAbout, PickingTheSecondIconOfAnIcoSetsHIconThatTheAboutBoxShows)
{
    control.setFileName(icoPath());
    EXPECT_EQ(control.IconSize(), IconSizeLarge);
    int listed = 0;
    whenModal<QDialog>([&](QDialog& dialog) {
        auto* icons = dialog.findChild<QListWidget*>(QStringLiteral("iconList"));
        // Without the list the picker is rejected, and the hIcon check below then fails.
        if (!icons)
            return dialog.reject();
        listed = icons->count();
        // Row 1 is the second image, the blue 32 px one.
        icons->setCurrentRow(1);
        dialog.accept();
    });
    control.ShowIcon();
    EXPECT_EQ(listed, 2);
    ASSERT_NE(control.hIcon(), 0);
    // After the real picker, FileName reads the ico path again.
    EXPECT_EQ(control.FileName(), icoPath());

    // The text of AppName before # becomes the window title and the rest becomes the first line:
    // Ventas#Ventas 2.1 gives Ventas and Ventas 2.1.
    control.setAppName(QStringLiteral("Ventas#Ventas 2.1"));
    control.setDialogPrompt(QStringLiteral("Sucursal norte"));
    QString title, firstLine, other, system;
    QImage shown;
    whenModal<QDialog>([&](QDialog& box) {
        title = box.windowTitle();
        const auto text = [&](const char* name) {
            auto* label = box.findChild<QLabel*>(QLatin1String(name));
            return label ? label->text() : QString();
        };
        firstLine = text("aboutFirstLine");
        other = text("aboutOtherText");
        system = text("aboutSystem");
        if (auto* icon = box.findChild<QLabel*>(QStringLiteral("aboutIcon")))
            shown = icon->pixmap().toImage();
        // Clicking OK closes the box so that ShowAbout returns.
        if (auto* buttons = box.findChild<QDialogButtonBox*>())
            buttons->button(QDialogButtonBox::Ok)->click();
    });
    control.ShowAbout();
    EXPECT_EQ(title, u"Ventas"_qs);
    EXPECT_EQ(firstLine, u"Ventas 2.1"_qs);
    EXPECT_EQ(other, u"Sucursal norte"_qs);
    EXPECT_EQ(system, MachineFacts::operatingSystem());
    EXPECT_FALSE(system.isEmpty());
    EXPECT_GT(MachineFacts::memoryKilobytes(), 0);
    ASSERT_EQ(shown.size(), QSize(32, 32)) << "the large icon, as IconSize was read";
    EXPECT_EQ(shown.pixelColor(16, 16), QColor(Qt::blue)) << "the second image of the file";
}

TEST_F(RealIconAndAbout, CancelledPickerLeavesHIcon)
{
    control.setFileName(icoPath());
    control.setHIcon(9);
    whenModal<QDialog>([](QDialog& dialog) { dialog.reject(); });
    control.ShowIcon();
    EXPECT_EQ(control.hIcon(), 9);
}

// The icon files a Linux user has, each read for the icons it holds.
TEST_F(RealIconAndAbout, IconFilesOfEachKindYieldTheirIcons)
{
    // Writes raw bytes and returns the path; used for the files that are not written as images.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    solid(24, Qt::green).save(folder.filePath(QStringLiteral("one.png")));
    solid(8, Qt::black).save(folder.filePath(QStringLiteral("one.xpm")));
    write("one.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                     "<rect width='10' height='10' fill='red'/></svg>");
    // path.desktop names the ico by path in its [Desktop Entry] group, so it yields the ico's two
    // icons. In none.desktop the Icon key sits under another group, so it yields none.
    write("path.desktop", "[Desktop Entry]\nName=Ventas\nIcon=" + icoPath().toUtf8() + "\n");
    write("none.desktop", "[Desktop Entry]\nName=Ventas\n[Other]\nIcon=" + icoPath().toUtf8() + "\n");
    write("broken.png", "not a picture");
    const struct {
        const char* file;
        qsizetype icons;
    } cases[] = {{"two.ico", 2}, {"one.png", 1}, {"one.xpm", 1}, {"one.svg", 1},
                 {"path.desktop", 2}, {"none.desktop", 0}, {"broken.png", 0}, {"missing.ico", 0}};
    // The broken picture and the missing file both yield zero icons.
    for (const auto& c : cases)
        EXPECT_EQ(IconFile::icons(folder.filePath(QLatin1String(c.file))).size(), c.icons) << c.file;
}
