#pragma once

#include "MethodSignature.h"

#include <QList>
#include <QMetaObject>
#include <QString>

namespace Tasquel::Cli {

// The methods of a class that can be called by name: its own public methods
// (not those it inherits from QObject), with the arguments its
// "OptionalArguments" class info lets a caller leave out.
class MethodCatalog {
public:
    explicit MethodCatalog(const QMetaObject& metaObject);

    const QList<MethodSignature>& methods() const { return methods_; }

    // The method of that name, in any case, that takes that many positional
    // arguments and --odbc connections; of overloads, the first that does.
    // Throws CommandError listing the methods when the name is unknown, and
    // the ways to call it when none of its overloads fits.
    const MethodSignature& resolve(const QString& name, int arguments, int connections) const;

    // One signature per line.
    QString listing() const;

private:
    QList<const MethodSignature*> overloads(const QString& name) const;
    static QString usage(const QList<const MethodSignature*>& overloads);

    QList<MethodSignature> methods_;
};

} // namespace Tasquel::Cli
