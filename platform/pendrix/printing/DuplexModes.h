#pragma once

#include <QPrinter>
#include <cstdint>

namespace Pendrix {

// The platform's duplex codes (Printer::DuplexCode) and Qt's duplex modes.
class DuplexModes {
public:
    // Qt's "automatic" is the printer's own default, which binds on the long
    // edge.
    static std::int16_t fromMode(QPrinter::DuplexMode mode);
    // A code that is not one of the three prints on one side.
    static QPrinter::DuplexMode toMode(std::int16_t code);
};

} // namespace Pendrix
