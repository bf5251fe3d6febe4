#pragma once

#include "dialogs/PrinterSettingsBlock.h"

#include <QByteArray>
#include <QString>

namespace Pendrix {

class Printers;

// The printer the user chose in the print dialog, by the upper-cased name
// the dialog answered, and making it the current printer.
//
// The settings block holds 32 bytes of name, so a name of 32 bytes or more
// comes back without a NUL. Such a choice is still honoured: its full name
// is read from the names block the dialog answered, when that block holds
// a name that starts with the same 32 bytes; otherwise the 32 bytes stand
// for every printer whose name starts with them.
class PrinterChoice {
public:
    PrinterChoice(const PrinterSettingsBlock& settings, const QByteArray& names);

    // Unless the chosen name is the current printer's as it stands (not
    // upper-cased), each installed printer whose upper-cased name matches
    // becomes current in turn, so of several the last one stays.
    void makeCurrent(Printers& printers) const;

private:
    bool matches(const QString& deviceName) const;
    QString comparable(const QString& deviceName) const;

    QString name_;
    // Only the first 32 bytes of the name are known.
    bool cut_ = false;
};

} // namespace Pendrix
