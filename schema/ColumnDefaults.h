#pragma once

#include "tasquel/Recordset.h"

#include <QHash>
#include <QString>

namespace Tasquel {

class Connection;
class _nkMySQL;
class TableReference;

// Which column defaults are expressions (current_timestamp(3), uuid(),
// b'1', (1 + 2)) and which are values, as the server tells it in
// information_schema.COLUMNS.COLUMN_DEFAULT: values quoted ('uuid()',
// 'Sr(a)') or plain numbers, expressions bare. SHOW FIELDS reports both the
// same way, and no look at the text can tell the value 'uuid()' from the
// expression uuid(); a guess turns one into the other.
class ColumnDefaults {
public:
    // Knows of no expression: every default is taken for a value.
    ColumnDefaults() = default;
    // Reads the rows of `query`.
    explicit ColumnDefaults(Recordset rows);

    // The query that reads the defaults of every column of `table`, or of
    // its column `column` alone when one is given. `folded`: the SHOW
    // statement that read the columns reached the server lower-cased (it
    // went through the statement conversion), so the names to look up are
    // the lower-cased ones; on a server whose table names keep their case
    // the others would find nothing.
    static QString query(_nkMySQL& nk, const TableReference& table, const QString& column, bool folded);
    // Reads through nk.Abrir what the query finds on `cnn`, folded unless
    // `cnn` is a web connection, whose statements go to the server as
    // written.
    static ColumnDefaults read(_nkMySQL& nk, Connection& cnn, const TableReference& table, const QString& column);

    bool isExpression(const QString& column) const;

private:
    static bool expressionText(const QVariant& columnDefault);

    // Keyed by the case-folded column name: column names ignore case.
    QHash<QString, bool> expressions_;
};

} // namespace Tasquel
