// The run-time's printers against the private print system.

#include "tests/fixtures/PrivatePrintSystem.h"
#include "ErrorNumber.h"
#include "pendrix/DialogError.h"
#include "pendrix/Printer.h"
#include "platform/pendrix/printing/CupsQueue.h"
#include "platform/pendrix/printing/PrintSystem.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <thread>

using namespace Pendrix;

namespace {

// Each test gets a print system of its own, so that what one test makes
// current does not leak into the next.
class PrintSystemTest : public ::testing::Test {
protected:
    void SetUp() override { REQUIRE_PRINT_SYSTEM(); }

    Printer& queue(const QString& name)
    {
        for (Printer* printer : system.installed()) {
            if (printer->DeviceName() == name)
                return *printer;
        }
        throw std::runtime_error("no test queue " + name.toStdString());
    }

    PrintSystem system;
};

TEST_F(PrintSystemTest, ListsTheInstalledQueuesInTheSchedulersOrderByTheirExactNames)
{
    QStringList names;
    for (const Printer* printer : system.installed())
        names << printer->DeviceName();
    // The scheduler sorts its queues by name, ignoring case.
    EXPECT_EQ(names, QStringList({PrivatePrintSystem::duplexQueue, PrivatePrintSystem::lowerCaseQueue,
                                  PrivatePrintSystem::longNameQueue, PrivatePrintSystem::plainQueue,
                                  PrivatePrintSystem::defaultQueue}));
    EXPECT_EQ(queue(PrivatePrintSystem::longNameQueue).DeviceName().size(), 40);
}

TEST_F(PrintSystemTest, StartsWithTheDefaultQueueAndMakesAnyListedQueueCurrent)
{
    EXPECT_EQ(system.current().DeviceName(), PrivatePrintSystem::defaultQueue);

    Printer& lowerCase = queue(PrivatePrintSystem::lowerCaseQueue);
    system.makeCurrent(lowerCase);
    EXPECT_EQ(&system.current(), &lowerCase);
    EXPECT_EQ(system.current().DeviceName(), PrivatePrintSystem::lowerCaseQueue);
    // A queue keeps one object, so the settings of its next job stay with it.
    EXPECT_TRUE(system.installed().contains(&lowerCase));
}

TEST_F(PrintSystemTest, DriverIsTheMakeAndModelAndPortTheDeviceUri)
{
    const Printer& duplex = queue(PrivatePrintSystem::duplexQueue);
    EXPECT_EQ(duplex.DriverName(), QStringLiteral("Pendrix Duplex Test Laser"));
    EXPECT_EQ(duplex.Port(), QStringLiteral("file:/dev/null"));
    EXPECT_EQ(queue(PrivatePrintSystem::plainQueue).Port(), QStringLiteral("file:/dev/null"));
}

TEST_F(PrintSystemTest, JobSettingsStartAtThePrintersDefaults)
{
    for (const Printer* printer : system.installed()) {
        SCOPED_TRACE(printer->DeviceName().toStdString());
        EXPECT_EQ(printer->Orientation(), Printer::Portrait);
        EXPECT_EQ(printer->Copies(), 1);
        const bool duplex = printer->DeviceName() == PrivatePrintSystem::duplexQueue;
        EXPECT_EQ(printer->Duplex(), duplex ? Printer::Vertical : Printer::Simplex);
    }
}

TEST_F(PrintSystemTest, RefusedCopiesThrowAndKeepTheValue)
{
    Printer& printer = queue(PrivatePrintSystem::plainQueue);
    printer.setCopies(PrivatePrintSystem::maximumCopies);
    EXPECT_EQ(printer.Copies(), PrivatePrintSystem::maximumCopies);
    for (const int refused : {PrivatePrintSystem::maximumCopies + 1, 0, -1, 32767}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(errorNumber([&] { printer.setCopies(static_cast<std::int16_t>(refused)); }),
                  DialogError::InvalidPropertyValue);
        EXPECT_EQ(printer.Copies(), PrivatePrintSystem::maximumCopies);
    }
}

TEST_F(PrintSystemTest, OrientationIsPortraitOrLandscapeOnly)
{
    Printer& printer = queue(PrivatePrintSystem::plainQueue);
    printer.setOrientation(Printer::Landscape);
    EXPECT_EQ(printer.Orientation(), Printer::Landscape);
    for (const std::int16_t refused : {0, 3, -1}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(errorNumber([&] { printer.setOrientation(refused); }), DialogError::InvalidPropertyValue);
        EXPECT_EQ(printer.Orientation(), Printer::Landscape);
    }
}

TEST_F(PrintSystemTest, DuplexOnlyWhereThePrinterPrintsBothSides)
{
    Printer& plain = queue(PrivatePrintSystem::plainQueue);
    EXPECT_EQ(errorNumber([&] { plain.setDuplex(Printer::Vertical); }), DialogError::InvalidPropertyValue);
    EXPECT_EQ(errorNumber([&] { plain.setDuplex(Printer::Horizontal); }), DialogError::InvalidPropertyValue);
    EXPECT_EQ(plain.Duplex(), Printer::Simplex);
    plain.setDuplex(Printer::Simplex);

    Printer& duplex = queue(PrivatePrintSystem::duplexQueue);
    for (const std::int16_t accepted : {Printer::Vertical, Printer::Horizontal, Printer::Simplex}) {
        duplex.setDuplex(accepted);
        EXPECT_EQ(duplex.Duplex(), accepted);
    }
    EXPECT_EQ(errorNumber([&] { duplex.setDuplex(4); }), DialogError::InvalidPropertyValue);
    EXPECT_EQ(duplex.Duplex(), Printer::Simplex);
}

TEST(PrintSystemPerThread, EveryUserInAThreadSharesTheCurrentPrinter)
{
    REQUIRE_PRINT_SYSTEM();
    PrintSystem& first = PrintSystem::forThisThread();
    PrintSystem& second = PrintSystem::forThisThread();
    ASSERT_EQ(&first, &second);

    Printer& previous = first.current();
    Printer* duplex = nullptr;
    for (Printer* printer : first.installed()) {
        if (printer->DeviceName() == PrivatePrintSystem::duplexQueue)
            duplex = printer;
    }
    ASSERT_NE(duplex, nullptr);
    first.makeCurrent(*duplex);
    EXPECT_EQ(&second.current(), duplex);

    // Another thread has printers of its own, starting at the default queue.
    QString otherThreadsCurrent;
    PrintSystem* otherThreadsSystem = nullptr;
    std::thread([&] {
        otherThreadsSystem = &PrintSystem::forThisThread();
        otherThreadsCurrent = otherThreadsSystem->current().DeviceName();
    }).join();
    EXPECT_NE(otherThreadsSystem, &first);
    EXPECT_EQ(otherThreadsCurrent, PrivatePrintSystem::defaultQueue);

    first.makeCurrent(previous);
}

TEST(DeviceUri, LosesItsCredentialsAndNothingElse)
{
    const struct {
        const char* uri;
        const char* port;
    } cases[] = {
        {"file:/dev/null", "file:/dev/null"},
        {"ipp://operador:secreto@impresora.local:631/ipp/print", "ipp://impresora.local:631/ipp/print"},
        {"smb://dominio;usuario@servidor/cola", "smb://servidor/cola"},
        {"socket://192.168.1.20:9100", "socket://192.168.1.20:9100"},
        {"ipps://impresora/ipp/print?correo=a@b", "ipps://impresora/ipp/print?correo=a@b"},
        {"usb://Marca/Modelo?serial=X@1", "usb://Marca/Modelo?serial=X@1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CupsQueue::withoutCredentials(QString::fromLatin1(c.uri)), QString::fromLatin1(c.port)) << c.uri;
}

} // namespace
