/*
 * Carries out the test printer's checks. DeviceName, DriverName, Port and Orientation first call
 * checkThere, which throws noPrinter while missing is set. Duplex is guarded only by
 * duplexUnreadable. Each setter below throws refusedValue for a value the test's switches forbid
 * and otherwise stores it.
 */
#include "TestPrinter.h"

using namespace Pendrix;

TestPrinter::TestPrinter(QString name, QString driver, QString port)
    : name(std::move(name)), driver(std::move(driver)), port(std::move(port))
{
}

void TestPrinter::checkThere() const
{
    if (missing)
        throw DialogError::noPrinter();
}

QString TestPrinter::DeviceName() const
{
    checkThere();
    return name;
}

QString TestPrinter::DriverName() const
{
    checkThere();
    return driver;
}

QString TestPrinter::Port() const
{
    checkThere();
    return port;
}

std::int16_t TestPrinter::Orientation() const
{
    checkThere();
    return orientation;
}

void TestPrinter::setOrientation(std::int16_t value)
{
    // Refused: any value other than Portrait or Landscape, and Landscape while landscapeRefused is
    // set.
    if ((value != Portrait && value != Landscape) || (value == Landscape && landscapeRefused))
        throw DialogError::refusedValue(QStringLiteral("Orientation"), value);
    orientation = value;
}

void TestPrinter::setCopies(std::int16_t value)
{
    // The accepted range is 1 to maxCopies inclusive. With the default of 99, the value 99 is
    // stored and 100 throws.
    if (value < 1 || value > maxCopies)
        throw DialogError::refusedValue(QStringLiteral("Copies"), value);
    copies = value;
}

std::int16_t TestPrinter::Duplex() const
{
    if (duplexUnreadable)
        throw DialogError::noPrinter();
    return duplex;
}

void TestPrinter::setDuplex(std::int16_t value)
{
    // Values outside Simplex to Horizontal are refused, and so is any value other than Simplex
    // while hasDuplex is false.
    if (value < Simplex || value > Horizontal || (value != Simplex && !hasDuplex))
        throw DialogError::refusedValue(QStringLiteral("Duplex"), value);
    duplex = value;
}
