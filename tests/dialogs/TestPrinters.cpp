/*
 * Owns the installed test printers in install order. The first install becomes current.
 * makeCurrent logs the name and switches the pointer. current() falls back to none_, marked
 * missing, while no printer is current.
 */
#include "TestPrinters.h"

using namespace Pendrix;

TestPrinter& TestPrinters::install(const QString& name)
{
    printers_.push_back(std::make_unique<TestPrinter>(name));
    if (!current_)
        current_ = printers_.back().get();
    return *printers_.back();
}

void TestPrinters::removeAll()
{
    // The pointer is cleared before the printers are destroyed, so current() turns to none_
    // instead of a freed printer.
    current_ = nullptr;
    printers_.clear();
}

Printer& TestPrinters::current()
{
    none_.missing = true;
    return current_ ? *current_ : none_;
}

QList<Printer*> TestPrinters::installed()
{
    QList<Printer*> list;
    for (const auto& printer : printers_)
        list.append(printer.get());
    return list;
}

void TestPrinters::makeCurrent(Printer& printer)
{
    madeCurrent.append(printer.DeviceName());
    current_ = &printer;
}
