#pragma once

#include "automation/AutomationClientExport.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QSet>
#include <QString>
#include <optional>

namespace Automation {

// Which method of a class a call by name means: the name in any case, and
// the number of arguments given. Trailing arguments a caller may leave out
// are those of the class info "OptionalArguments" ("Method.parameter ...")
// and those moc offers default values for (one method per count).
class AUTOMATION_CLIENT_EXPORT MethodChoice {
public:
    // Chooses among the methods of that class and its bases but QObject.
    explicit MethodChoice(const QMetaObject& metaObject);

    // The "Method.parameter" entries of the class's "OptionalArguments".
    static QSet<QString> optionalArguments(const QMetaObject& metaObject);

    // Whether the class has a method of that name at all.
    bool hasMethod(const QString& name) const;
    // The method that takes `count` arguments: of overloads, one taking
    // exactly that many first, else the first that lets the rest be left
    // out. None when no method of that name takes that many.
    std::optional<QMetaMethod> method(const QString& name, int count) const;

private:
    bool accepts(const QMetaMethod& method, int count) const;

    const QMetaObject& metaObject_;
    QSet<QString> optional_;
};

} // namespace Automation
