#pragma once

#include <QString>

namespace Tasquel {

class Connection;
class _nkMySQL;

// A table as a caller names it: "table", "database.table", or either with
// its parts in backquotes ("`my-table`", "`db`.`t`", "db.`a.b`"). A point
// outside backquotes separates the database from the table; a part wholly
// in backquotes is read without them, doubled backquotes made single; any
// other part is the name exactly as written.
class TableReference {
public:
    explicit TableReference(const QString& text);

    // Empty when the text names no database.
    const QString& database() const { return database_; }
    const QString& table() const { return table_; }

    // The reference as a statement must carry it: each part in backquotes,
    // so that no name, however written, adds anything to the statement.
    QString quoted() const;

    // A text that reads back as exactly `table` in the default database:
    // the name itself when nothing in it could be read otherwise, else the
    // name in backquotes.
    static QString textFor(const QString& table);

    // The text that ExisteTabla is asked for this table on `cnn`. It reads
    // "database.table" with the database before the first point, and a text
    // without a point as a table of the connection string's database; a
    // table whose own name has a point is asked for in that form.
    QString existenceText(_nkMySQL& nk, const Connection& cnn) const;

private:
    QString database_;
    QString table_;
};

} // namespace Tasquel
