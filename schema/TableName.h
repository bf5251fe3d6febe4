#pragma once

#include <QString>
#include <optional>

namespace Tasquel {

// Where a statement names its table: the text right after the first " FROM ",
// or else after "CREATE TABLE IF NOT EXISTS ", or else after "CREATE TABLE "
// (searched without regard to case). The name is the word that starts there,
// or the whole backquoted name when one starts there.
class TableName {
public:
    // Index of the first character after the match; -1 when none matches.
    static qsizetype start(const QString& sql);

    // The name in backquotes at the start of `text`, without its backquotes
    // and with doubled backquotes made single; nothing when `text` does not
    // start with a backquote.
    static std::optional<QString> quotedNameAtStart(const QString& text);

    // `sql` with `replacement` in place of the table name, exactly where the
    // name stands (a backquoted name replaced whole, by `replacement` in
    // backquotes); `name` is the name as GetTabla reads it there. Other
    // occurrences of the name's text stay.
    static QString renamed(const QString& sql, const QString& name, const QString& replacement);
};

} // namespace Tasquel
