#pragma once

#include "pendrix/DialogError.h"
#include "pendrix/Printer.h"

// A printer of the tests' own print system: its names and settings are what
// the test gave it. With `missing` it behaves as the current printer does
// when no printer is installed; it refuses copies above maxCopies,
// landscape when told to, and any duplex but simplex without duplex.
class TestPrinter : public Pendrix::Printer {
public:
    explicit TestPrinter(QString name, QString driver = QStringLiteral("Generic Laser"),
                         QString port = QStringLiteral("usb://lp0"));

    QString DeviceName() const override;
    QString DriverName() const override;
    QString Port() const override;
    std::int16_t Orientation() const override;
    void setOrientation(std::int16_t value) override;
    std::int16_t Copies() const override { return copies; }
    void setCopies(std::int16_t value) override;
    std::int16_t Duplex() const override;
    void setDuplex(std::int16_t value) override;

    QString name;
    QString driver;
    QString port;
    std::int16_t orientation = Portrait;
    std::int16_t copies = 1;
    std::int16_t duplex = Simplex;
    bool missing = false;
    bool duplexUnreadable = false;
    bool hasDuplex = true;
    bool landscapeRefused = false;
    std::int16_t maxCopies = 99;

private:
    void checkThere() const;
};
