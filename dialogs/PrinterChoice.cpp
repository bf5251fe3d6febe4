/*
 * Works out which printer the print dialog's answer names and makes it current. The constructor
 * fixes the upper-cased name once: whole when the 32-byte settings field holds a NUL, else the
 * names block's full name, else only the 32 bytes with cut_ set. matches() and comparable() then
 * bring each candidate into that same form.
 */
#include "dialogs/PrinterChoice.h"

#include "dialogs/PrinterNamesBlock.h"
#include "pendrix/Printer.h"
#include "pendrix/Printers.h"
#include "platform/pendrix/dialogs/ByteText.h"

namespace Pendrix {

PrinterChoice::PrinterChoice(const PrinterSettingsBlock& settings, const QByteArray& names)
{
    if (const std::optional<QByteArray> whole = settings.deviceName()) {
        name_ = ByteText::decode(*whole).toUpper();
        return;
    }
    const QByteArray field = settings.deviceNameBytes();
    const std::optional<QByteArray> named = PrinterNamesBlock::deviceName(names);
    // A 40-byte name fills the field with its first 32; a names-block name starting with those 32
    // gives back all 40, otherwise the 32 stand alone.
    cut_ = !named || !named->startsWith(field);
    name_ = ByteText::decode(cut_ ? field : *named).toUpper();
}

void PrinterChoice::makeCurrent(Printers& printers) const
{
    if (comparable(printers.current().DeviceName()) == name_)
        return;
    for (Printer* printer : printers.installed()) {
        if (matches(printer->DeviceName()))
            printers.makeCurrent(*printer);
    }
}

bool PrinterChoice::matches(const QString& deviceName) const
{
    return comparable(deviceName).toUpper() == name_;
}

// A name as the chosen one is known: whole, or as the settings block
// carries it.
QString PrinterChoice::comparable(const QString& deviceName) const
{
    return cut_ ? ByteText::decode(PrinterSettingsBlock::deviceNameField(deviceName)) : deviceName;
}

} // namespace Pendrix
