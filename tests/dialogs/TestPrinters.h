#pragma once

#include "TestPrinter.h"
#include "pendrix/Printers.h"

#include <QStringList>
#include <memory>
#include <vector>

// The tests' own print system: the printers a test installs, in its order,
// the first current until one is made current; a log of what was made
// current.
class TestPrinters : public Pendrix::Printers {
public:
    TestPrinter& install(const QString& name);
    // As after the last printer was removed from the print system.
    void removeAll();

    Pendrix::Printer& current() override;
    QList<Pendrix::Printer*> installed() override;
    void makeCurrent(Pendrix::Printer& printer) override;

    // The names made current, in order.
    QStringList madeCurrent;

private:
    std::vector<std::unique_ptr<TestPrinter>> printers_;
    // Stands for the current printer while none is installed.
    TestPrinter none_{QString()};
    Pendrix::Printer* current_ = nullptr;
};
