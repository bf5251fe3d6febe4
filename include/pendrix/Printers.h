#pragma once

#include "pendrix/PendrixExport.h"

#include <QList>

namespace Pendrix {

class Printer;

// The run-time's printers: the installed ones in the print system's own
// order and the current one, which every print operation of the program
// uses and every instance of the control in a thread shares.
class PENDRIX_EXPORT Printers {
public:
    virtual ~Printers();

    // The current printer; at first the print system's default printer.
    // With no printer installed its names and settings cannot be read.
    virtual Printer& current() = 0;
    // The installed printers, in the print system's order.
    virtual QList<Printer*> installed() = 0;
    // Makes `printer`, one of installed(), the current printer.
    virtual void makeCurrent(Printer& printer) = 0;
};

} // namespace Pendrix
