/*
 * Picks which public method of a meta-object a call by name and argument count means; signals and
 * constructors are excluded. Names match without regard to case, and QObject's own methods are
 * skipped. A class may list trailing parameters that callers can leave out in an OptionalArguments
 * class-info entry, as method.parameter pairs separated by spaces.
 */
#include "automation/MethodChoice.h"

#include <QObject>
#include <QStringList>

namespace Automation {

namespace {

// QObject's own methods are not the class's members.
int firstMember()
{
    return QObject::staticMetaObject.methodCount();
}

// Signals are not members a caller invokes.
bool callable(const QMetaMethod& method)
{
    return method.access() == QMetaMethod::Public && method.methodType() != QMetaMethod::Signal
           && method.methodType() != QMetaMethod::Constructor;
}

bool named(const QMetaMethod& method, const QString& name)
{
    return QString::fromLatin1(method.name()).compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

MethodChoice::MethodChoice(const QMetaObject& metaObject)
    : metaObject_(metaObject), optional_(optionalArguments(metaObject))
{
}

QSet<QString> MethodChoice::optionalArguments(const QMetaObject& metaObject)
{
    const int index = metaObject.indexOfClassInfo("OptionalArguments");
    if (index < 0)
        return {};
    // For example, "open.mode open.flags" yields the set {open.mode, open.flags}.
    const QStringList entries =
        QString::fromLatin1(metaObject.classInfo(index).value()).split(u' ', Qt::SkipEmptyParts);
    return QSet<QString>(entries.begin(), entries.end());
}

bool MethodChoice::hasMethod(const QString& name) const
{
    for (int i = firstMember(); i < metaObject_.methodCount(); ++i) {
        if (callable(metaObject_.method(i)) && named(metaObject_.method(i), name))
            return true;
    }
    return false;
}

std::optional<QMetaMethod> MethodChoice::method(const QString& name, int count) const
{
    std::optional<QMetaMethod> leavingOut;
    for (int i = firstMember(); i < metaObject_.methodCount(); ++i) {
        const QMetaMethod candidate = metaObject_.method(i);
        if (!callable(candidate) || !named(candidate, name))
            continue;
        // An exact match on argument count returns at once. Otherwise, the first overload that
        // takes the count by leaving out optional parameters is kept as the fallback.
        if (candidate.parameterCount() == count)
            return candidate;
        if (!leavingOut && accepts(candidate, count))
            leavingOut = candidate;
    }
    return leavingOut;
}

bool MethodChoice::accepts(const QMetaMethod& method, int count) const
{
    // Every parameter from position count onward must be listed. For example, open(path, mode)
    // called with one argument needs open.mode in the set. The key is built from the method's
    // spelled name, so its case must match exactly.
    if (count > method.parameterCount())
        return false;
    const QList<QByteArray> names = method.parameterNames();
    const QString prefix = QString::fromLatin1(method.name()) + u'.';
    for (int i = count; i < method.parameterCount(); ++i) {
        if (!optional_.contains(prefix + QString::fromLatin1(names.at(i))))
            return false;
    }
    return true;
}

} // namespace Automation
