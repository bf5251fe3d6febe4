#pragma once

#include "pendrix/PendrixExport.h"

#include <QObject>
#include <QString>
#include <cstdint>

namespace Pendrix {

// A printer of the print system as the run-time offers it: its names, and
// the settings the next print job on it uses. Reading a name of a printer
// that is not there, or setting a value the printer refuses, throws
// Pendrix::DialogError with a number and a description. The members can be
// called by name (Q_PROPERTY); by name, a failure leaves the value as it was.
class PENDRIX_EXPORT Printer : public QObject {
    Q_OBJECT
    // The members below, by name.
    //@{
    Q_PROPERTY(QString DeviceName READ DeviceName)
    Q_PROPERTY(QString DriverName READ DriverName)
    Q_PROPERTY(QString Port READ Port)
    Q_PROPERTY(qint16 Orientation READ Orientation WRITE setOrientationByName)
    Q_PROPERTY(qint16 Copies READ Copies WRITE setCopiesByName)
    Q_PROPERTY(qint16 Duplex READ Duplex WRITE setDuplexByName)
    //@}

public:
    // The platform's orientation and duplex codes.
    //@{
    enum OrientationCode : std::int16_t { Portrait = 1, Landscape = 2 };
    enum DuplexCode : std::int16_t { Simplex = 1, Vertical = 2, Horizontal = 3 };
    //@}

    // A printer object owned by `parent`, as Qt objects are.
    explicit Printer(QObject* parent = nullptr);
    ~Printer() override;

    // The printer's name in the print system.
    virtual QString DeviceName() const = 0;
    // What drives the printer (see the README for what the print system gives).
    virtual QString DriverName() const = 0;
    // Where the printer's jobs go (see the README).
    virtual QString Port() const = 0;
    // The settings of the next job; each setter throws when the printer
    // refuses the value.
    //@{
    virtual std::int16_t Orientation() const = 0;
    virtual void setOrientation(std::int16_t value) = 0;
    virtual std::int16_t Copies() const = 0;
    virtual void setCopies(std::int16_t value) = 0;
    virtual std::int16_t Duplex() const = 0;
    virtual void setDuplex(std::int16_t value) = 0;
    //@}

private:
    // The setters by name must not throw through Qt's meta-object code.
    //@{
    void setOrientationByName(qint16 value);
    void setCopiesByName(qint16 value);
    void setDuplexByName(qint16 value);
    //@}
};

} // namespace Pendrix
