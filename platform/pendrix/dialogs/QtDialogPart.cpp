/*
 * Finds widgets inside Qt's dialogs by a name. A widget matches on its object name, or on the last
 * component of the class name of its own class or of any base class, found by walking the
 * meta-object chain. findAll collects every matching child of the dialog, and find takes the first
 * of them.
 */
#include "platform/pendrix/dialogs/QtDialogPart.h"

#include <QMetaObject>
#include <QWidget>

namespace Pendrix {

namespace {

QStringView lastComponent(QStringView className)
{
    const qsizetype separator = className.lastIndexOf(u"::");
    // "(anonymous namespace)::QColorPicker" gives "QColorPicker", and a name without "::" is
    // returned whole.
    return separator < 0 ? className : className.mid(separator + 2);
}

} // namespace

bool QtDialogPart::is(const QObject& object, QStringView name)
{
    if (object.objectName() == name)
        return true;
    for (const QMetaObject* meta = object.metaObject(); meta; meta = meta->superClass())
        if (lastComponent(QString::fromLatin1(meta->className())) == name)
            return true;
    return false;
}

QList<QWidget*> QtDialogPart::findAll(const QWidget& dialog, QStringView name)
{
    QList<QWidget*> parts;
    // findChildren searches recursively, so parts nested inside other widgets are found too.
    for (QWidget* child : dialog.findChildren<QWidget*>())
        if (is(*child, name))
            parts.append(child);
    return parts;
}

QWidget* QtDialogPart::find(const QWidget& dialog, QStringView name)
{
    const QList<QWidget*> parts = findAll(dialog, name);
    return parts.isEmpty() ? nullptr : parts.first();
}

} // namespace Pendrix
