// The run-time's printers on a machine without any printer: the test
// command points CUPS_SERVER at a socket that nothing listens on.

#include "ErrorNumber.h"
#include "pendrix/DialogError.h"
#include "pendrix/Printer.h"
#include "platform/pendrix/printing/PrintSystem.h"

#include <gtest/gtest.h>

using namespace Pendrix;

namespace {

TEST(NoPrinter, TheCurrentPrinterSaysNoneIsInstalled)
{
    PrintSystem system;
    EXPECT_TRUE(system.installed().isEmpty());

    Printer& printer = system.current();
    try {
        (void)printer.DeviceName();
        FAIL() << "DeviceName read without a printer";
    } catch (const DialogError& error) {
        EXPECT_EQ(error.number(), DialogError::NoPrinter);
        EXPECT_TRUE(error.description().contains(QLatin1String("No printer is installed"))) << error.what();
    }
    EXPECT_EQ(errorNumber([&] { (void)printer.Orientation(); }), DialogError::NoPrinter);
    EXPECT_EQ(errorNumber([&] { (void)printer.Duplex(); }), DialogError::NoPrinter);
    EXPECT_EQ(errorNumber([&] { printer.setCopies(2); }), DialogError::NoPrinter);
    EXPECT_EQ(&system.current(), &printer);
}

} // namespace
