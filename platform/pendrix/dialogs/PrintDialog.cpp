/*
 * Runs Qt's print dialog over a high-resolution QPrinter preset from the record's settings and
 * names blocks, then reads the choice back as a new settings block. The constructor sets the
 * printer's name, then orientation, duplex, copies and collation, and only then builds the
 * QPrintDialog on that printer, with options taken from the record's flags. answer and printerName
 * read only printer_, so they reflect whatever the dialog left there.
 */
#include "platform/pendrix/dialogs/PrintDialog.h"

#include "dialogs/PrinterNamesBlock.h"
#include "pendrix/Printer.h"
#include "platform/pendrix/dialogs/ByteText.h"
#include "platform/pendrix/printing/DuplexModes.h"

#include <QPageLayout>
#include <QPrinterInfo>
#include <algorithm>

namespace Pendrix {

PrintDialog::PrintDialog(const PRINTDLG& record, const QByteArray& settings, const QByteArray& names,
                         QWidget* owner)
    : printer_(QPrinter::HighResolution)
{
    const PrinterSettingsBlock block(settings);
    printer_.setPrinterName(presetName(block, names));
    presetFrom(block);
    printer_.setCollateCopies(record.Flags & PrintDlgFlag::Collate);
    dialog_ = std::make_unique<QPrintDialog>(&printer_, owner);
    setOptions(record.Flags);
}

// The names block carries the whole name; the settings block only its
// first 32 bytes, padded with spaces. A name cut there is looked for among
// the installed printers.
QString PrintDialog::presetName(const PrinterSettingsBlock& settings, const QByteArray& names)
{
    const std::optional<QByteArray> whole = PrinterNamesBlock::deviceName(names);
    // The whole name is used only when its 32-byte field form equals the settings block's field.
    // This means a names block left over from another printer is ignored.
    if (whole && PrinterSettingsBlock::deviceNameField(ByteText::decode(*whole)) == settings.deviceNameBytes())
        return ByteText::decode(*whole);
    // Otherwise the settings block's own name, or failing that its raw field, is used, trimmed of
    // the padding spaces.
    const QString field = ByteText::decode(settings.deviceName().value_or(settings.deviceNameBytes())).trimmed();
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    if (installed.contains(field))
        return field;
    // A name cut at 32 bytes is a prefix of the installed printer's name. The first installed
    // printer that starts with it wins. With none, the cut name stays as it is.
    const auto found = std::find_if(installed.begin(), installed.end(),
                                    [&field](const QString& name) { return name.startsWith(field); });
    return found != installed.end() ? *found : field;
}

void PrintDialog::presetFrom(const PrinterSettingsBlock& settings)
{
    // Only the two known orientations are applied; any other value leaves QPrinter's default.
    if (settings.orientation() == Printer::Landscape || settings.orientation() == Printer::Portrait)
        printer_.setPageOrientation(settings.orientation() == Printer::Landscape ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
    printer_.setDuplex(DuplexModes::toMode(settings.duplex()));
    // A copy count of zero or less keeps QPrinter's own count.
    if (settings.copies() > 0)
        printer_.setCopyCount(settings.copies());
}

void PrintDialog::setOptions(std::uint32_t flags)
{
    dialog_->setOption(QAbstractPrintDialog::PrintSelection, !(flags & PrintDlgFlag::NoSelection));
    dialog_->setOption(QAbstractPrintDialog::PrintPageRange, !(flags & PrintDlgFlag::NoPageNums));
    // Printing to a file is offered only when the flags neither disable it nor hide it.
    dialog_->setOption(QAbstractPrintDialog::PrintToFile,
                      !(flags & (PrintDlgFlag::DisablePrintToFile | PrintDlgFlag::HidePrintToFile)));
    dialog_->setOption(QAbstractPrintDialog::PrintCollateCopies, true);
}

QString PrintDialog::printerName() const
{
    // Any output format other than the native one, such as printing to a PDF file, gives an empty
    // name.
    return printer_.outputFormat() == QPrinter::NativeFormat ? printer_.printerName() : QString();
}

PrinterSettingsBlock PrintDialog::answer() const
{
    const bool landscape = printer_.pageLayout().orientation() == QPageLayout::Landscape;
    PrinterSettingsBlock block =
        PrinterSettingsBlock::preset(printerName(), landscape ? Printer::Landscape : Printer::Portrait);
    // The copy count is clamped to the 16-bit field's positive range: 0 or less becomes 1, and
    // 40000 becomes 32767.
    block.setCopies(std::int16_t(std::clamp(printer_.copyCount(), 1, 0x7FFF)));
    block.setDuplex(DuplexModes::fromMode(printer_.duplex()));
    return block;
}

} // namespace Pendrix
