#pragma once

#include "dialogs/PrinterSettingsBlock.h"
#include "pendrix/PRINTDLG.h"

#include <QByteArray>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

namespace Pendrix {

// Qt's print dialog preset from the print-dialog record's blocks: the
// printer they name, its orientation and duplex, the copies when given.
class PrintDialog {
public:
    PrintDialog(const PRINTDLG& record, const QByteArray& settings, const QByteArray& names, QWidget* owner);

    QPrintDialog& dialog() { return *dialog_; }
    // The printer chosen; empty when the user prints to a file.
    QString printerName() const;
    // The settings block of the choice: name, copies, orientation, duplex.
    PrinterSettingsBlock answer() const;

private:
    static QString presetName(const PrinterSettingsBlock& settings, const QByteArray& names);
    void presetFrom(const PrinterSettingsBlock& settings);
    void setOptions(std::uint32_t flags);

    QPrinter printer_;
    // Made once the printer is preset: Qt's dialog reads it when it is built.
    std::unique_ptr<QPrintDialog> dialog_;
};

} // namespace Pendrix
