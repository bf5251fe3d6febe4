/*
 * Implements the common-dialog control. The Show methods hand the control's properties to the
 * platform's dialog calls and copy the answers back into those properties. For the file, colour,
 * font and printer dialogs a cancel throws only when CancelError is set. setAction runs a Show
 * method by number, the printer properties pass through to the runtime's current printer, and the
 * control is a fixed-size widget painting an icon.
 */
#include "pendrix/cdg.h"

#include "dialogs/ColorDialogRecord.h"
#include "dialogs/FontDialogRecord.h"
#include "dialogs/PrintDialogRecord.h"
#include "dialogs/PrinterChoice.h"
#include "dialogs/PrinterNamesBlock.h"
#include "pendrix/DialogError.h"
#include "pendrix/IconFace.h"
#include "pendrix/Printer.h"
#include "pendrix/Printers.h"
#include "platform/pendrix/dialogs/ByteText.h"
#include "platform/pendrix/dialogs/QtDialogPlatform.h"

#include <QPainter>
#include <cmath>
#include <functional>

using namespace Pendrix;

namespace {

// The box shown when the current printer cannot be read: an exclamation
// mark and an OK button.
constexpr std::uint32_t PrinterErrorStyle = 48;

// A printer may refuse a setting the dialog offered; the others still apply.
void ignoringRefusal(const std::function<void()>& assign)
{
    // Only DialogError is swallowed; any other exception still leaves the call.
    try {
        assign();
    } catch (const DialogError&) {
    }
}

int twipsToPixels(int twips, int pixelsPerInch)
{
    // An inch is 1440 twips: 720 twips at 96 pixels per inch give lround(48.0) = 48.
    return int(std::lround(twips * double(pixelsPerInch) / 1440.0));
}

// The methods the action numbers 1 to 14 run, in number order.
using ActionRun = void (*)(_cdg& control);

constexpr ActionRun actionTable[] = {
    [](_cdg& control) { control.ShowOpen(); },
    [](_cdg& control) { control.ShowSave(); },
    [](_cdg& control) { control.ShowColor(); },
    [](_cdg& control) { control.ShowFont(); },
    [](_cdg& control) { control.ShowPrinter(); },
    [](_cdg& control) { control.ShowHelp(); },
    [](_cdg& control) { control.ShowAbout(); },
    [](_cdg& control) { control.ShowFolder(); },
    [](_cdg& control) { control.ShowFormat(0, 0, 0); },
    [](_cdg& control) { control.ShowIcon(); },
    [](_cdg& control) { control.ShowObjectProp(QString(), QString()); },
    [](_cdg& control) { control.ShowRestart(); },
    [](_cdg& control) { control.ShowRun(); },
    [](_cdg& control) { control.ShowShutDown(); },
};

} // namespace

cdg::cdg(QWidget* parent) : cdg(std::make_shared<QtDialogPlatform>(), parent)
{
}

cdg::cdg(std::shared_ptr<DialogPlatform> platform, QWidget* parent)
    : ByNameControl(parent), platform_(std::move(platform))
{
    keepFixedSize();
}

cdg::~cdg() = default;

void cdg::setAction(CommonDialog_Actions value)
{
    // Numbers outside the action range are ignored instead of indexing past the table.
    if (value < cdlgOpen || value > cdlgShutDown)
        return;
    // The first action number maps to the table's first entry, so the table order must follow the
    // enumeration.
    actionTable[value - cdlgOpen](*this);
}

CommonDialog_IconSize cdg::IconSize()
{
    // Any stored value other than the two sizes reads as large, and the getter stores that back.
    if (IconSize_ != IconSizeSmall && IconSize_ != IconSizeLarge)
        IconSize_ = IconSizeLarge;
    return IconSize_;
}

void cdg::setIconSize(CommonDialog_IconSize& value)
{
    // The caller's own value is corrected too, since it is passed by reference.
    if (value != IconSizeSmall && value != IconSizeLarge)
        value = IconSizeLarge;
    IconSize_ = value;
}

void cdg::ShowOpen()
{
    runFileDialog(&DialogPlatform::GetOpenFileNameA);
}

void cdg::ShowSave()
{
    runFileDialog(&DialogPlatform::GetSaveFileNameA);
}

void cdg::ShowColor()
{
    ColorDialogRecord dialog(hOwner_, platform_->LibraryInstance(), font_.color, flags_);
    // A zero result leaves the stored colour as it was.
    if (platform_->ChooseColorA(dialog.record()) == 0)
        return handleCancel();
    font_.color = dialog.record().rgbResult;
}

void cdg::ShowFont()
{
    FontDialogRecord dialog(*platform_, hOwner_, font_);
    if (platform_->ChooseFontA(dialog.record()) == 0)
        return handleCancel();
    font_ = dialog.chosen(font_);
    // A font that cannot be made leaves the old name with the new style.
    if (const std::optional<QString> face = dialog.chosenFace())
        font_.name = *face;
}

void cdg::ShowPrinter()
{
    PrintDialogRecord dialog(*platform_, hOwner_, flags_);
    Printer& current = currentPrinter();
    PrinterSettingsBlock settings;
    try {
        // Reading the current printer may throw; a message box then takes the dialog's place.
        settings = PrinterSettingsBlock::preset(current.DeviceName(), current.Orientation());
    } catch (const DialogError& error) {
        return showPrinterError(error);
    }
    // Duplex is optional: a printer that refuses it still gets the dialog.
    ignoringRefusal([&] { settings.setDuplex(current.Duplex()); });
    dialog.handOver(settings, PrinterNamesBlock::build(current.DriverName(), current.DeviceName(), current.Port()));

    if (platform_->PrintDlgA(dialog.record()) == 0)
        return handleCancel();
    hOwner_ = dialog.answeredDeviceContext();
    const QByteArray names = dialog.takeNames();
    const PrinterSettingsBlock chosen = dialog.takeSettings(settings);
    // The names block lets a device name longer than the 32-byte field still be matched in full.
    PrinterChoice(chosen, names).makeCurrent(platform_->RunTimePrinters());

    // Fetched again because makeCurrent may have changed which printer is current.
    Printer& now = currentPrinter();
    // Each setting is applied on its own, so one refusal does not stop the others.
    ignoringRefusal([&] { now.setCopies(chosen.copies()); });
    ignoringRefusal([&] { now.setDuplex(chosen.duplex()); });
    ignoringRefusal([&] { now.setOrientation(chosen.orientation()); });
}

void cdg::showPrinterError(const DialogError& error)
{
    platform_->MessageBoxA(0, ByteText::encode(error.description()).constData(), "Printer Error", PrinterErrorStyle);
}

Printer& cdg::currentPrinter()
{
    return platform_->RunTimePrinters().current();
}

QString cdg::DeviceName()
{
    return currentPrinter().DeviceName();
}

void cdg::setCopies(std::int16_t value)
{
    ignoringRefusal([&] { currentPrinter().setCopies(value); });
}

void cdg::setOrientation(std::int16_t value)
{
    currentPrinter().setOrientation(value);
}

std::int16_t cdg::Orientation()
{
    return currentPrinter().Orientation();
}

Printer& cdg::Impresora()
{
    return currentPrinter();
}

void cdg::runFileDialog(FileDialogCall call)
{
    fileRecord_.prepare(fileDialogSettings());
    // Any result below 1 counts as cancelled, and FileTitle and FileName keep their old values.
    if (((*platform_).*call)(fileRecord_.record()) < 1)
        return handleCancel();
    if (const std::optional<QString> title = fileRecord_.chosenTitle())
        FileTitle_ = *title;
    if (const std::optional<QString> file = fileRecord_.chosenFile())
        FileName_ = *file;
}

FileDialogSettings cdg::fileDialogSettings() const
{
    FileDialogSettings settings;
    settings.owner = hOwner_;
    settings.flags = flags_;
    settings.defaultExt = DefaultExt_;
    settings.initDir = InitDir_;
    settings.fileName = FileName_;
    settings.filter = Filter_;
    settings.filterIndex = FilterIndex_;
    settings.title = DialogTitle_;
    settings.libraryFolder = platform_->LibraryFolder();
    settings.libraryInstance = platform_->LibraryInstance();
    return settings;
}

void cdg::handleCancel() const
{
    // Without CancelError a cancel is silent and the calling Show method simply returns.
    if (CancelError_)
        throw DialogError::cancelled();
}

void cdg::keepFixedSize()
{
    // Width and height are fixed in twips and converted with each axis's own resolution.
    setFixedSize(twipsToPixels(WidthTwips, logicalDpiX()), twipsToPixels(HeightTwips, logicalDpiY()));
}

void cdg::showEvent(QShowEvent* event)
{
    // The screen, and with it the resolution, is known for sure only now.
    keepFixedSize();
    QWidget::showEvent(event);
}

void cdg::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, IconFace::image());
}
