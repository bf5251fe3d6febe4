/*
 * Drives the control's object-property sheets offscreen and checks what they show for a file, a
 * folder, a link, the system and a printer queue. Each test goes through PropertySheets::show,
 * which sets the flags and calls ShowObjectProp through whatCame. whatCame arms two watchers
 * before the call, one for a PropertySheet and one for a QMessageBox. The sheet watcher copies the
 * sheet's page, named labels, check boxes and option table into a SheetSeen through read. The
 * message watcher keeps the box's text, so a test can tell a shown sheet from a refusal.
 */
#include "pendrix/DialogPlatform.h"
#include "pendrix/cdg.h"
#include "platform/pendrix/dialogs/QtDialogPlatform.h"
#include "platform/pendrix/properties/MachineFacts.h"
#include "platform/pendrix/properties/PropertySheet.h"

#include "tests/fixtures/ModalWindow.h"
#include "tests/fixtures/PrivatePrintSystem.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QSysInfo>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <pwd.h>
#include <unistd.h>

using namespace Pendrix;

namespace {

// What a property sheet showed: its page, its named values and rights, and
// its printer options as "label=default" with their choices.
struct SheetSeen {
    bool shown = false;
    QString title;
    QString page;
    QMap<QString, QString> values;
    QMap<QString, bool> rights;
    QMap<QString, QString> options;
    QMap<QString, QString> choices;
};

// Collects what a shown sheet displays, keyed by object name, so a test can check the sheet
// without knowing its layout.
SheetSeen read(PropertySheet& sheet)
{
    SheetSeen seen;
    // Set here and nowhere else, so a SheetSeen left at its defaults means no sheet appeared.
    seen.shown = true;
    seen.title = sheet.windowTitle();
    // Gives the text of the tab that is current when the sheet opens, which is how the tests see
    // which page a tab argument chose.
    seen.page = sheet.pages()->tabText(sheet.pages()->currentIndex());
    // Labels without an object name, and Qt's own labels whose names start with "qt_", are left
    // out, so only named values reach the map.
    for (QLabel* label : sheet.findChildren<QLabel*>())
        if (!label->objectName().isEmpty() && !label->objectName().startsWith(u"qt_"))
            seen.values[label->objectName()] = label->text();
    for (QCheckBox* box : sheet.findChildren<QCheckBox*>())
        seen.rights[box->objectName()] = box->isChecked();
    // The option table is read only when it exists; sheets without one leave options and choices
    // empty.
    if (auto* table = sheet.findChild<QTableWidget*>(QStringLiteral("printerOptions"))) {
        for (int row = 0; row < table->rowCount(); ++row) {
            // Column 0 holds the option's label and serves as the key for both maps. Column 1
            // gives the default and column 2 the choices.
            seen.options[table->item(row, 0)->text()] = table->item(row, 1)->text();
            seen.choices[table->item(row, 0)->text()] = table->item(row, 2)->text();
        }
    }
    return seen;
}

// The control on the real sheets, driven offscreen.
class PropertySheets : public ::testing::Test {
protected:
    // Every test writes into the temporary folder, so nothing runs without it.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Shows the properties the flags choose and reads the sheet, or the
    // message box that came instead. A watcher left over from an earlier
    // call of the same test writes to the same members, so it does no harm.
    SheetSeen show(CommonDialog_Flags kind, const QString& name, const QString& tab = {})
    {
        // The flags choose which kind of sheet ShowObjectProp opens: file, system or printer.
        control.setFlags(kind);
        return whatCame([&] { control.ShowObjectProp(name, tab); });
    }

    // Clears the last result, arms both watchers, then runs the call. Whichever window comes is
    // read and accepted, so run returns instead of waiting on a modal window.
    SheetSeen whatCame(const std::function<void()>& run)
    {
        sheet = SheetSeen();
        message.clear();
        // Accepting closes the modal sheet, so the call under test can return after the watcher
        // has read it.
        whenModal<PropertySheet>([this](PropertySheet& shown) {
            sheet = read(shown);
            shown.accept();
        });
        whenModal<QMessageBox>([this](QMessageBox& box) {
            message = box.text();
            box.accept();
        });
        run();
        return sheet;
    }

    // Creates the file in the temporary folder and returns its full path. The permissions are set
    // after the write, so a read-only mode cannot stop the bytes going in.
    QString write(const QString& name, const QByteArray& bytes, QFileDevice::Permissions permissions)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        EXPECT_TRUE(file.setPermissions(permissions));
        return file.fileName();
    }

    QTemporaryDir folder;
    cdg control;
    SheetSeen sheet;
    QString message;
};

QString userName()
{
    // Looks up the effective user. With no passwd entry the name is empty, which a file sheet's
    // owner would then have to match.
    const passwd* entry = getpwuid(geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

} // namespace

// The name travels as bytes in the system's code page; the sheet decodes it.
TEST_F(PropertySheets, FileSheetShowsWhatTheFileIsAndWhoMayDoWhat)
{
    // The name holds non-ASCII letters and signs, so the test shows whether the sheet decodes it
    // rather than mangling it.
    const QString name = QStringLiteral("Informe de ventas año 2º.txt");
    // Owner read and write plus group read. These give exactly the true entries in the rights map
    // below, and all the execute bits stay off.
    const QString path = write(name, "hola\n", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const SheetSeen seen = show(ObjProp_File, path);
    ASSERT_TRUE(seen.shown) << message.toStdString();
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(seen.title, name + u" Properties"_qs);
    EXPECT_EQ(seen.page, u"General");
    EXPECT_EQ(seen.values["name"], name);
    EXPECT_TRUE(seen.values["type"].endsWith(u"(text/plain)")) << seen.values["type"].toStdString();
    EXPECT_EQ(seen.values["location"], QDir(folder.path()).absolutePath());
    // The file holds "hola\n", which is 5 bytes, so the size ends in "(5 bytes)" whatever the
    // sheet puts before it.
    EXPECT_TRUE(seen.values["size"].endsWith(u"(5 bytes)")) << seen.values["size"].toStdString();
    EXPECT_EQ(seen.values["owner"], userName());
    EXPECT_FALSE(seen.values["modified"].isEmpty());
    EXPECT_FALSE(seen.values["created"].isEmpty()) << "a date, or unknown where the file system keeps none";
    // A plain file has no link target, so no label of that name may appear.
    EXPECT_FALSE(seen.values.contains("target"));
    const QMap<QString, bool> rights{
        {"ownerRead", true},   {"ownerWrite", true},   {"ownerExecute", false},
        {"groupRead", true},   {"groupWrite", false},  {"groupExecute", false},
        {"othersRead", false}, {"othersWrite", false}, {"othersExecute", false},
    };
    EXPECT_EQ(seen.rights, rights);
}

TEST_F(PropertySheets, FolderSheetCountsItsEntriesAndALinkShowsItsTarget)
{
    const QString target = write("a.txt", "x", QFile::ReadOwner | QFile::WriteOwner);
    // The folder ends up holding a.txt, .hidden and sub. The expected "3 entries" shows that the
    // hidden file and the subfolder count too.
    write(".hidden", "", QFile::ReadOwner);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    const SheetSeen seenFolder = show(ObjProp_File, folder.path());
    ASSERT_TRUE(seenFolder.shown);
    EXPECT_EQ(seenFolder.values["size"], u"3 entries");
    EXPECT_TRUE(seenFolder.values["type"].endsWith(u"(inode/directory)"));

    const QString link = folder.filePath(QStringLiteral("link to a"));
    // The link's own name must appear, not the target's, while the target row shows the full path
    // it points to.
    ASSERT_TRUE(QFile::link(target, link));
    const SheetSeen seenLink = show(ObjProp_File, link);
    ASSERT_TRUE(seenLink.shown);
    EXPECT_EQ(seenLink.values["name"], u"link to a");
    EXPECT_EQ(seenLink.values["target"], target);
}

TEST_F(PropertySheets, MissingFileIsToldInAMessageAndShowsNoSheet)
{
    // This file is never created; the expected result is a message naming the path and no sheet.
    const QString path = folder.filePath(QStringLiteral("no está.txt"));
    const SheetSeen seen = show(ObjProp_File, path);
    EXPECT_FALSE(seen.shown);
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
}

// The platform's answer: non-zero once a sheet was shown, 0 otherwise.
TEST_F(PropertySheets, PlatformAnswersWhetherTheSheetWasShown)
{
    QtDialogPlatform platform;
    const QByteArray missing = folder.filePath(QStringLiteral("missing")).toLocal8Bit();
    const QByteArray there = folder.path().toLocal8Bit();
    // Each case gives the object type passed to the platform, the name, whether a sheet came and
    // whether a message was shown.
    const struct {
        std::uint32_t type;
        const char* name;
        bool answered;
        bool told;
    } cases[] = {
        {SHOP_FILEPATH, there.constData(), true, false},
        {SHOP_FILEPATH, missing.constData(), false, true},
        {3, there.constData(), false, false},
    };
    for (const auto& c : cases) {
        // Starts at -1 so that a call that never assigns it still fails the non-zero check only
        // when a sheet is expected.
        std::int32_t answer = -1;
        whatCame([&] { answer = platform.SHObjectProperties(0, c.type, c.name, ""); });
        EXPECT_EQ(answer != 0, c.answered) << c.name;
        EXPECT_EQ(sheet.shown, c.answered) << c.name;
        EXPECT_EQ(!message.isEmpty(), c.told) << c.name;
    }
}

TEST_F(PropertySheets, TabOpensThePageNamedWithoutCaseOrMnemonicsElseTheFirst)
{
    const QString file = write("tab.txt", "", QFile::ReadOwner);
    // The tab text is matched against page names ignoring case and "&" mnemonics. A name matching
    // no page leaves the sheet on General.
    const struct {
        CommonDialog_Flags kind;
        const char* tab;
        const char* page;
    } cases[] = {
        {ObjProp_File, "Permissions", "Permissions"},
        {ObjProp_File, "&PERMISSIONS", "Permissions"},
        {ObjProp_File, "Security", "General"},
        {ObjProp_File, "", "General"},
        {ObjProp_System, "computer name", "Computer Name"},
        {ObjProp_System, "Nothing like it", "General"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(c.kind, file, QLatin1String(c.tab)).page, QLatin1String(c.page)) << c.tab;
}

TEST_F(PropertySheets, SystemSheetShowsTheOperatingSystemAndTheMachine)
{
    // A system sheet ignores the name, so any text does.
    const SheetSeen seen = show(ObjProp_System, QStringLiteral("ignored"));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, u"System Properties");
    // Checked first so that an empty value cannot pass the equality on the next line.
    EXPECT_FALSE(MachineFacts::operatingSystem().isEmpty());
    EXPECT_EQ(seen.values["operatingSystem"], MachineFacts::operatingSystem());
    EXPECT_TRUE(seen.values["kernel"].startsWith(u"Linux ")) << seen.values["kernel"].toStdString();
    EXPECT_EQ(seen.values["qtVersion"], QLatin1String(qVersion()));
    EXPECT_EQ(seen.values["hostName"], QSysInfo::machineHostName());
    EXPECT_GT(seen.values["processorCount"].toInt(), 0);
    EXPECT_GT(MachineFacts::memoryKilobytes(), 0);
}

TEST_F(PropertySheets, PrinterSheetShowsThePrintSystemsAttributesAndOptions)
{
    REQUIRE_PRINT_SYSTEM();
    // The third argument, "options", opens the Options page in lowercase. This case-insensitive
    // match is the rule the tab test above checks.
    const SheetSeen seen = show(ObjProp_Printer, PrivatePrintSystem::duplexQueue, QStringLiteral("options"));
    ASSERT_TRUE(seen.shown) << message.toStdString();
    EXPECT_EQ(seen.page, u"Options");
    EXPECT_EQ(seen.values["printerName"], PrivatePrintSystem::duplexQueue);
    EXPECT_EQ(seen.values["printerUri"], u"file:/dev/null");
    EXPECT_EQ(seen.values["printerAccepting"], u"Yes");
    EXPECT_EQ(seen.values["printerState"], u"Idle");
    EXPECT_FALSE(seen.values["printerModel"].isEmpty());
    EXPECT_TRUE(seen.choices["Sides"].contains(u"two-sided-long-edge")) << seen.choices["Sides"].toStdString();
    EXPECT_FALSE(seen.options["Paper size"].isEmpty());

    // A queue the print system does not know gives a message naming it, and no sheet.
    const SheetSeen unknown = show(ObjProp_Printer, QStringLiteral("No_Such_Queue"));
    EXPECT_FALSE(unknown.shown);
    EXPECT_TRUE(message.contains(u"No_Such_Queue")) << message.toStdString();
}
