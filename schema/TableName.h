#pragma once

#include <QString>

// Where a statement names its table: the text right after the first " FROM ",
// or else after "CREATE TABLE IF NOT EXISTS ", or else after "CREATE TABLE "
// (searched without regard to case). The name is the word that starts there.
class TableName {
public:
    // Index of the first character after the match; -1 when none matches.
    static qsizetype start(const QString& sql);

    // `sql` with `replacement` in place of the table name, exactly where the
    // name stands (inside its backquotes when it has them); `name` is the
    // name as found there. Other occurrences of the name's text stay.
    static QString renamed(const QString& sql, const QString& name, const QString& replacement);
};
