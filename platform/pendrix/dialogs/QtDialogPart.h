#pragma once

#include "pendrix/PendrixExport.h"

#include <QList>
#include <QString>

class QObject;
class QWidget;

namespace Pendrix {

// The parts of Qt's own dialogs that Qt does not publish (the colour
// picker, the font picker's sample field, ...) are known only by their
// class or object names. Qt has moved such classes into namespaces before
// ("QColorPicker" became "(anonymous namespace)::QColorPicker" in some
// builds), so a part matches when the last component of its class name, or
// of a class it derives from, is the name asked for, or when its object
// name is.
class PENDRIX_EXPORT QtDialogPart {
public:
    static bool is(const QObject& object, QStringView name);
    // Every part of that name below `dialog`, in the order Qt made them.
    static QList<QWidget*> findAll(const QWidget& dialog, QStringView name);
    // The first of them; none when Qt's dialog has no such part.
    static QWidget* find(const QWidget& dialog, QStringView name);
};

} // namespace Pendrix
