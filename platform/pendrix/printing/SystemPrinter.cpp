/*
 * Represents a print queue seen through Qt's printer info and holds the orientation, copy count
 * and duplex code of its next job. Each getter and setter first checks that a queue exists and
 * throws a no-printer DialogError otherwise. Setters validate the value and throw a refused-value
 * DialogError before changing any state.
 */
#include "platform/pendrix/printing/SystemPrinter.h"

#include "pendrix/DialogError.h"
#include "platform/pendrix/printing/CupsQueue.h"
#include "platform/pendrix/printing/DuplexModes.h"

#include <QPrinter>

namespace Pendrix {

SystemPrinter::SystemPrinter(const QPrinterInfo& info, QObject* parent) : Printer(parent), info_(info)
{
    // The duplex code starts at the queue's own default; the no-printer placeholder keeps Simplex.
    if (exists())
        duplex_ = DuplexModes::fromMode(info_.defaultDuplexMode());
}

SystemPrinter::~SystemPrinter() = default;

void SystemPrinter::requireQueue() const
{
    if (!exists())
        throw DialogError::noPrinter();
}

QString SystemPrinter::DeviceName() const
{
    requireQueue();
    return info_.printerName();
}

QString SystemPrinter::DriverName() const
{
    requireQueue();
    return info_.makeAndModel();
}

QString SystemPrinter::Port() const
{
    requireQueue();
    return CupsQueue(info_.printerName()).deviceUri();
}

std::int16_t SystemPrinter::Orientation() const
{
    requireQueue();
    return orientation_;
}

void SystemPrinter::setOrientation(std::int16_t value)
{
    requireQueue();
    if (value != Portrait && value != Landscape)
        throw DialogError::refusedValue(QStringLiteral("Orientation"), value);
    orientation_ = value;
}

std::int16_t SystemPrinter::Copies() const
{
    requireQueue();
    return copies_;
}

int SystemPrinter::maximumCopies() const
{
    // The scheduler is asked on every call, so a changed queue limit is seen; when the queue
    // reports no limit, 9999 applies.
    return CupsQueue(info_.printerName()).maximumCopies().value_or(FallbackMaximumCopies);
}

void SystemPrinter::setCopies(std::int16_t value)
{
    requireQueue();
    if (value < 1 || value > maximumCopies())
        throw DialogError::refusedValue(QStringLiteral("Copies"), value);
    copies_ = value;
}

std::int16_t SystemPrinter::Duplex() const
{
    requireQueue();
    return duplex_;
}

bool SystemPrinter::supportsDuplex(std::int16_t code) const
{
    if (code == Simplex)
        return true;
    for (const QPrinter::DuplexMode mode : info_.supportedDuplexModes()) {
        // Automatic duplex is skipped, so a queue that lists only automatic does not count as
        // supporting Vertical through its mapping.
        if (mode != QPrinter::DuplexNone && mode != QPrinter::DuplexAuto && DuplexModes::fromMode(mode) == code)
            return true;
    }
    return false;
}

void SystemPrinter::setDuplex(std::int16_t value)
{
    requireQueue();
    if (!supportsDuplex(value))
        throw DialogError::refusedValue(QStringLiteral("Duplex"), value);
    duplex_ = value;
}

} // namespace Pendrix
