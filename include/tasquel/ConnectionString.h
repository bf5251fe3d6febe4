#pragma once

#include "tasquel/TasquelExport.h"

#include <QList>
#include <QString>
#include <optional>

namespace Tasquel {

// Reads ODBC connection strings the way the driver manager does: pairs of
// KEY=value separated by ";", keys compared whole and without regard to case,
// a value in braces may hold ";", and the last value may run to the end.
class TASQUEL_EXPORT ConnectionString {
public:
    // One KEY=value pair, as written.
    struct Pair {
        // The key as written.
        QString key;
        // The value as written; a value in braces keeps them.
        QString value;
    };

    // The pairs of `text`, in order; pieces without "=" are skipped.
    static QList<Pair> parse(const QString& text);

    // The value of the first pair whose key is `key`; nothing when absent.
    static std::optional<QString> value(const QString& text, const QString& key);

    // `text` with the values of PWD and PASSWORD replaced by a mask. Works on
    // any text that may hold a connection string, not only on a whole one.
    static QString masked(const QString& text);

    // The text that stands in place of a masked password.
    static QString mask();

    // `value` as it may stand after "KEY=": in braces, with "}" doubled,
    // when it holds ";", braces or spaces at either end.
    static QString quoted(const QString& value);
    // `text` with the pair KEY=value added at its end.
    static QString withPair(const QString& text, const QString& key, const QString& value);
};

} // namespace Tasquel
