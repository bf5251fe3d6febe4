#include "pendrix/DialogDispatch.h"
#include "pendrix/DialogError.h"
#include "pendrix/Printer.h"
#include "pendrix/cdg.h"

#include "ErrorNumber.h"
#include "RecordingDialogPlatform.h"

#include <gtest/gtest.h>

using namespace Pendrix;

namespace {

constexpr HDC PrinterDc = 0x7A7A;

QByteArray le16(int value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char((value >> 8) & 0xFF);
    return bytes;
}

// A settings block as the platform's dialog answers it, laid out here by
// hand rather than by the control's own block class.
QByteArray answeredSettings(const QByteArray& nameField, int copies, int orientation, int duplex)
{
    QByteArray block(122, '\0');
    block.replace(0, nameField.size(), nameField);
    block.replace(36, 2, le16(122));
    block.replace(44, 2, le16(orientation));
    block.replace(54, 2, le16(copies));
    block.replace(62, 2, le16(duplex));
    return block;
}

QByteArray answeredNames(const QByteArray& device)
{
    QByteArray block = le16(8) + le16(9) + le16(9 + int(device.size()) + 1) + le16(0);
    block += QByteArray(1, '\0') + device + QByteArray(1, '\0') + QByteArray(1, '\0');
    return block.leftJustified(108, ' ');
}

class PrinterDialog : public ::testing::Test {
protected:
    std::shared_ptr<RecordingDialogPlatform> platform = std::make_shared<RecordingDialogPlatform>();
    cdg control{platform};

    TestPrinter& office = install("Office Laser");
    TestPrinter& plotter = install("Plotter");

    TestPrinter& install(const char* name) { return platform->printers.install(QString::fromLatin1(name)); }

    // The dialog confirms with these blocks, in place of the ones it got.
    void confirm(const QByteArray& settings, const QByteArray& names = QByteArray(108, '\0'), HDC dc = PrinterDc)
    {
        platform->answerPrintDialog = [this, settings, names, dc](PRINTDLG& record) {
            platform->memory.free(record.hDevMode);
            platform->memory.free(record.hDevNames);
            record.hDevMode = platform->memory.allocWith(settings);
            record.hDevNames = platform->memory.allocWith(names);
            record.hDC = dc;
            return 1;
        };
    }

    QString current() { return platform->printers.current().DeviceName(); }

    // Every block that reached the dialog, or came back from it, is freed.
    void expectBlocksFreed()
    {
        for (const auto& call : platform->printDialogs) {
            EXPECT_EQ(platform->memory.lock(call.record.hDevMode), nullptr);
            EXPECT_EQ(platform->memory.lock(call.record.hDevNames), nullptr);
        }
        EXPECT_EQ(platform->calls.filter(u"GlobalAlloc"_qs).size(), platform->calls.filter(u"GlobalFree"_qs).size())
            << platform->calls.join(u' ').toStdString();
    }
};

} // namespace

TEST_F(PrinterDialog, RecordAndBlocksCarryTheCurrentPrinterByteForByte)
{
    office.driver = u"HP LaserJe"_qs; // 10 characters
    office.port = u"lp0:1"_qs;
    office.orientation = Printer::Landscape;
    office.duplex = Printer::Horizontal;
    control.setHOwner(0x2A);
    control.setFlags(CommonDialog_Flags(cdlPDReturnDC | cdlPDNoSelection));
    control.ShowPrinter();

    ASSERT_EQ(platform->printDialogs.size(), 1u);
    const auto& call = platform->printDialogs[0];
    EXPECT_EQ(call.record.lStructSize, 66u);
    EXPECT_EQ(call.record.hwndOwner, 0x2A);
    EXPECT_EQ(platform->calls.first(), u"GetDC(42)"_qs);
    EXPECT_NE(call.record.hDC, 0);
    EXPECT_EQ(call.record.Flags, 0x104u);
    EXPECT_EQ(call.record.nFromPage + call.record.nToPage + call.record.nMinPage + call.record.nMaxPage
                  + call.record.nCopies + call.record.hInstance + call.record.lCustData,
              0);
    EXPECT_EQ(call.record.lpfnPrintHook, nullptr);
    EXPECT_EQ(call.record.lpPrintTemplateName, nullptr);
    EXPECT_TRUE(platform->calls.contains(u"GlobalAlloc(0x42,122)"_qs));
    EXPECT_TRUE(platform->calls.contains(u"GlobalAlloc(0x42,108)"_qs));

    QByteArray settings(122, '\0');
    settings.replace(0, 32, "Office Laser                    ");
    settings.replace(36, 2, le16(122));
    settings.replace(40, 4, QByteArray("\x01\x10\x00\x00", 4));
    settings.replace(44, 2, le16(2));
    settings.replace(62, 2, le16(3));
    EXPECT_EQ(call.settings.toHex(' ').toStdString(), settings.toHex(' ').toStdString());

    QByteArray names = QByteArray("\x08\x00\x13\x00\x20\x00\x00\x00", 8)
                       + QByteArray("HP LaserJe\0Office Laser\0lp0:1\0", 30).leftJustified(100, ' ');
    EXPECT_EQ(call.names.toHex(' ').toStdString(), names.toHex(' ').toStdString());
    expectBlocksFreed();
}

TEST_F(PrinterDialog, DeviceNameIsPaddedWithSpacesOrCutToThirtyTwoBytes)
{
    const struct {
        const char* name;
        QByteArray field;
    } cases[] = {
        {"P", QByteArray("P").leftJustified(32, ' ')},
        {"Laboratory-Colour-Laser-Serial-0001234567",  QByteArray("Laboratory-Colour-Laser-Serial-0")},
        {"Exactly-thirty-two-characters-xx", QByteArray("Exactly-thirty-two-characters-xx")},
    };
    for (const auto& c : cases) {
        office.name = QString::fromLatin1(c.name);
        control.ShowPrinter();
        EXPECT_EQ(platform->printDialogs.back().settings.left(32), c.field) << c.name;
        EXPECT_EQ(platform->printDialogs.back().settings[32], '\0') << c.name;
    }
}

TEST_F(PrinterDialog, OnlyThePrinterBitsOfFlagsReachTheDialog)
{
    const struct {
        std::int32_t flags;
        std::uint32_t handedOver;
    } cases[] = {
        {0x1000, 0x0},                 // a hook bit
        {0x3F000 | 0x300, 0x300},      // hooks and templates
        {0x1C0FFF, 0x1C0FFF},
        {cdlOFNNoReadOnlyReturn, 0x1C0000}, // bits 15 to 31: 18 to 20 stay
        {0x7FFFFFFF, 0x1C0FFF},
    };
    for (const auto& c : cases) {
        control.setFlags(CommonDialog_Flags(c.flags));
        control.ShowPrinter();
        EXPECT_EQ(platform->printDialogs.back().record.Flags, c.handedOver) << std::hex << c.flags;
    }
}

TEST_F(PrinterDialog, AConfirmedChoiceBecomesCurrentWithItsSettingsAndHOwnerTakesTheDeviceContext)
{
    control.setHOwner(0x2A);
    confirm(answeredSettings(QByteArray("Plotter", 8), 3, Printer::Landscape, Printer::Vertical));
    control.ShowPrinter();

    EXPECT_EQ(current(), u"Plotter"_qs);
    EXPECT_EQ(plotter.copies, 3);
    EXPECT_EQ(plotter.orientation, Printer::Landscape);
    EXPECT_EQ(plotter.duplex, Printer::Vertical);
    EXPECT_EQ(office.copies, 1) << "the old printer keeps its settings";
    EXPECT_EQ(control.hOwner(), PrinterDc);
    expectBlocksFreed();
}

TEST_F(PrinterDialog, AnUnchangedHDcLeavesTheOwnersDeviceContextInHOwner)
{
    confirm(answeredSettings(QByteArray("Office Laser", 13), 1, 1, 1));
    platform->answerPrintDialog = [inner = platform->answerPrintDialog](PRINTDLG& record) {
        const HDC ownerDc = record.hDC;
        inner(record);
        record.hDC = ownerDc;
        return 1;
    };
    control.ShowPrinter();
    EXPECT_EQ(control.hOwner(), platform->printDialogs[0].record.hDC);
    EXPECT_FALSE(platform->calls.join(u' ').contains(u"ReleaseDC"_qs)) << "the caller holds it now";
}

TEST_F(PrinterDialog, ASettingThePrinterRefusesIsSkippedAndTheOthersApply)
{
    plotter.maxCopies = 2;
    plotter.hasDuplex = false;
    confirm(answeredSettings(QByteArray("PLOTTER", 8), 5, Printer::Landscape, Printer::Vertical));
    EXPECT_NO_THROW(control.ShowPrinter());
    EXPECT_EQ(current(), u"Plotter"_qs);
    EXPECT_EQ(plotter.copies, 1);
    EXPECT_EQ(plotter.duplex, Printer::Simplex);
    EXPECT_EQ(plotter.orientation, Printer::Landscape);
}

TEST_F(PrinterDialog, CancelChangesNothingAndRaisesOnlyWithCancelError)
{
    control.setHOwner(0x2A);
    control.ShowPrinter();
    EXPECT_EQ(current(), u"Office Laser"_qs);
    EXPECT_EQ(control.hOwner(), 0x2A);
    EXPECT_TRUE(platform->printers.madeCurrent.isEmpty());

    control.setCancelError(true);
    EXPECT_EQ(errorNumber([&] { control.ShowPrinter(); }), DialogError::Cancelled);
    EXPECT_EQ(control.hOwner(), 0x2A);
    EXPECT_EQ(office.copies, 1);
    expectBlocksFreed();
    EXPECT_EQ(platform->calls.filter(u"GetDC"_qs).size(), platform->calls.filter(u"ReleaseDC"_qs).size());
}

TEST_F(PrinterDialog, WithoutAPrinterTheBoxTellsWhyAndNoDialogRuns)
{
    RecordingDialogPlatform& empty = *platform;
    empty.printers.removeAll();
    control.setHOwner(0x2A);
    control.setCancelError(true);
    EXPECT_NO_THROW(control.ShowPrinter());

    ASSERT_EQ(empty.messageBoxes.size(), 1u);
    EXPECT_EQ(empty.messageBoxes[0].text, DialogError::noPrinter().description().toUtf8());
    EXPECT_EQ(empty.messageBoxes[0].caption, QByteArray("Printer Error"));
    EXPECT_EQ(empty.messageBoxes[0].style, 48u);
    EXPECT_TRUE(empty.printDialogs.empty());
    EXPECT_TRUE(empty.calls.filter(u"GlobalAlloc"_qs).isEmpty());
    EXPECT_EQ(control.hOwner(), 0x2A);
}

TEST_F(PrinterDialog, AnUnreadableDuplexPresetsZeroWithoutABox)
{
    office.duplex = Printer::Vertical;
    office.duplexUnreadable = true;
    control.ShowPrinter();
    ASSERT_EQ(platform->printDialogs.size(), 1u);
    EXPECT_EQ(platform->printDialogs[0].settings.mid(62, 2), le16(0));
    EXPECT_TRUE(platform->messageBoxes.empty());
}

TEST_F(PrinterDialog, BlocksThatCannotBeAllocatedLeaveTheirHandlesZeroAndTheDialogRuns)
{
    platform->globalAllocFails = true;
    control.ShowPrinter();
    ASSERT_EQ(platform->printDialogs.size(), 1u);
    EXPECT_EQ(platform->printDialogs[0].record.hDevMode, 0);
    EXPECT_EQ(platform->printDialogs[0].record.hDevNames, 0);
}

// The chosen name comes back upper-cased and is compared with the current
// name as it stands, so a name with lower-case letters is looked for among
// the installed printers even when the user kept it; every match becomes
// current and the last one stays.
TEST_F(PrinterDialog, ANameWithLowerCaseLettersIsFoundAgainAndTheLastMatchStays)
{
    TestPrinter& lower = install("draft");
    TestPrinter& upper = install("DRAFT");
    platform->printers.makeCurrent(lower);
    platform->printers.madeCurrent.clear();

    confirm(answeredSettings(QByteArray("DRAFT", 6), 2, 1, 1));
    control.ShowPrinter();
    EXPECT_EQ(platform->printers.madeCurrent, (QStringList{u"draft"_qs, u"DRAFT"_qs}));
    EXPECT_EQ(&platform->printers.current(), &upper);

    platform->printers.madeCurrent.clear();
    control.ShowPrinter();
    EXPECT_TRUE(platform->printers.madeCurrent.isEmpty()) << "an upper-case current name matches itself";

    confirm(answeredSettings(QByteArray("NOWHERE", 8), 2, 1, 1));
    control.ShowPrinter();
    EXPECT_EQ(&platform->printers.current(), &upper) << "no match leaves the current printer";
}

// A name of 32 bytes or more has no NUL in the settings block; the whole
// name comes from the names block, or the 32 bytes pick the printer whose
// name starts with them.
TEST_F(PrinterDialog, AChoiceWithALongNameBecomesCurrent)
{
    TestPrinter& first = install("Laboratory-Colour-Laser-Serial-0001234567");
    TestPrinter& second = install("Laboratory-Colour-Laser-Serial-0009999999");
    const QByteArray field = "Laboratory-Colour-Laser-Serial-0";

    confirm(answeredSettings(field, 1, 1, 1), answeredNames("Laboratory-Colour-Laser-Serial-0001234567"));
    EXPECT_NO_THROW(control.ShowPrinter());
    EXPECT_EQ(&platform->printers.current(), &first);

    confirm(answeredSettings(field, 4, 1, 1), answeredNames("Laboratory-Colour-Laser-Serial-0009999999"));
    control.ShowPrinter();
    EXPECT_EQ(&platform->printers.current(), &second);
    EXPECT_EQ(second.copies, 4);

    confirm(answeredSettings("Exactly-thirty-two-characters-xx", 1, 1, 1));
    TestPrinter& exact = install("Exactly-thirty-two-characters-xx");
    control.ShowPrinter();
    EXPECT_EQ(&platform->printers.current(), &exact) << "without a names block the 32 bytes decide";

    confirm(answeredSettings(field, 1, 1, 1), answeredNames("Laboratory-Colour-Laser-Serial-0001234567"));
    control.ShowPrinter();
    EXPECT_EQ(&platform->printers.current(), &first) << "the printer that shares the first 32 bytes stays out";
}

TEST_F(PrinterDialog, ActionFiveRunsThePrinterDialog)
{
    control.setAction(cdlgPrinter);
    EXPECT_EQ(platform->printDialogs.size(), 1u);
    EXPECT_FALSE(DialogDispatch::set(&control, "Action", int(cdlgPrinter)));
    EXPECT_EQ(platform->printDialogs.size(), 2u);
}

TEST_F(PrinterDialog, PrinterPropertiesReachTheCurrentPrinter)
{
    office.landscapeRefused = true;
    office.maxCopies = 10;
    EXPECT_EQ(control.DeviceName(), u"Office Laser"_qs);
    EXPECT_EQ(&control.Impresora(), &office);

    EXPECT_NO_THROW(control.setCopies(50));
    EXPECT_EQ(office.copies, 1);
    control.setCopies(7);
    EXPECT_EQ(office.copies, 7);

    EXPECT_EQ(errorNumber([&] { control.setOrientation(Printer::Landscape); }), DialogError::InvalidPropertyValue);
    EXPECT_EQ(control.Orientation(), Printer::Portrait);

    // By name: Copies stays silent, Orientation keeps the printer's error.
    EXPECT_FALSE(DialogDispatch::set(&control, "Copies", 50));
    const std::optional<DialogError> refused = DialogDispatch::set(&control, "Orientation", int(Printer::Landscape));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->number(), DialogError::InvalidPropertyValue);
    EXPECT_EQ(control.property("Impresora").value<QObject*>(), &office);
    EXPECT_EQ(control.property("DeviceName").toString(), u"Office Laser"_qs);
}

TEST_F(PrinterDialog, WithoutAPrinterItsPropertiesFailAndByNameKeepTheError)
{
    platform->printers.removeAll();
    EXPECT_EQ(errorNumber([&] { control.DeviceName(); }), DialogError::NoPrinter);
    EXPECT_EQ(errorNumber([&] { control.Orientation(); }), DialogError::NoPrinter);
    EXPECT_EQ(errorNumber([&] { control.setCopies(2); }), 0);

    EXPECT_EQ(control.property("DeviceName").toString(), QString());
    EXPECT_EQ(control.LastErrorNumber(), DialogError::NoPrinter);
    EXPECT_EQ(control.property("Orientation").toInt(), 0);
    EXPECT_EQ(control.LastErrorDescription(), DialogError::noPrinter().description());
}

TEST_F(PrinterDialog, TwoControlsShareTheCurrentPrinter)
{
    cdg second{platform};
    confirm(answeredSettings(QByteArray("Plotter", 8), 1, 1, 1));
    control.ShowPrinter();
    EXPECT_EQ(&second.Impresora(), &plotter);
    EXPECT_EQ(second.DeviceName(), u"Plotter"_qs);
}
