/*
 * Converts between Qt's duplex modes and the platform's duplex codes, in both directions. The
 * round trip can change the mode: DuplexAuto becomes Vertical, which comes back as DuplexLongSide.
 */
#include "platform/pendrix/printing/DuplexModes.h"

#include "pendrix/Printer.h"

namespace Pendrix {

std::int16_t DuplexModes::fromMode(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto:
        return Printer::Vertical;
    case QPrinter::DuplexShortSide:
        return Printer::Horizontal;
    case QPrinter::DuplexNone:
        // DuplexNone, and any mode value not listed, reaches the Simplex return below.
        break;
    }
    return Printer::Simplex;
}

QPrinter::DuplexMode DuplexModes::toMode(std::int16_t code)
{
    switch (code) {
    case Printer::Vertical:
        return QPrinter::DuplexLongSide;
    case Printer::Horizontal:
        return QPrinter::DuplexShortSide;
    default:
        return QPrinter::DuplexNone;
    }
}

} // namespace Pendrix
