/*
 * The ByName setters forward to the virtual setters but catch only DialogError. A refused value is
 * therefore dropped without reaching the caller, while any other exception still propagates.
 */
#include "pendrix/Printer.h"

#include "pendrix/DialogError.h"

namespace Pendrix {

namespace {

template <class Set>
void keepingValueOnRefusal(Set set)
{
    try {
        set();
    } catch (const DialogError&) {
    }
}

} // namespace

Printer::Printer(QObject* parent) : QObject(parent) {}

Printer::~Printer() = default;

void Printer::setOrientationByName(qint16 value)
{
    keepingValueOnRefusal([&] { setOrientation(value); });
}

void Printer::setCopiesByName(qint16 value)
{
    keepingValueOnRefusal([&] { setCopies(value); });
}

void Printer::setDuplexByName(qint16 value)
{
    keepingValueOnRefusal([&] { setDuplex(value); });
}

} // namespace Pendrix
