#pragma once

#include "pendrix/PendrixExport.h"
#include "pendrix/Printer.h"

#include <QPrinterInfo>

namespace Pendrix {

// A queue of the print system, seen through Qt Print Support, with the
// settings of the next job on it. Made from a null QPrinterInfo it stands
// for "no printer installed": its names and settings cannot be read or set.
class PENDRIX_EXPORT SystemPrinter : public Printer {
    Q_OBJECT

public:
    explicit SystemPrinter(const QPrinterInfo& info = QPrinterInfo(), QObject* parent = nullptr);
    ~SystemPrinter() override;

    // Whether this stands for a real queue.
    bool exists() const { return !info_.isNull(); }

    QString DeviceName() const override;
    // The make and model the queue was set up with.
    QString DriverName() const override;
    // The queue's device URI, without credentials.
    QString Port() const override;
    std::int16_t Orientation() const override;
    void setOrientation(std::int16_t value) override;
    std::int16_t Copies() const override;
    void setCopies(std::int16_t value) override;
    std::int16_t Duplex() const override;
    void setDuplex(std::int16_t value) override;

    // How many copies a job may ask for when the queue does not say.
    static constexpr int FallbackMaximumCopies = 9999;

private:
    void requireQueue() const;
    int maximumCopies() const;
    bool supportsDuplex(std::int16_t code) const;

    QPrinterInfo info_;
    std::int16_t orientation_ = Portrait;
    std::int16_t copies_ = 1;
    std::int16_t duplex_ = Simplex;
};

} // namespace Pendrix
