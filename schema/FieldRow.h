#pragma once

#include "tasquel/Recordset.h"

#include <QString>

namespace Tasquel {

class _nkMySQL;
class ColumnDefaults;

// The current row of a SHOW FIELDS result, read the way the structure
// methods need it. Columns are found without regard to case.
class FieldRow {
public:
    explicit FieldRow(const Recordset& fields) : rs_(fields) {}

    QString name() const;
    QString type() const;
    // Null reported exactly as "YES".
    bool nullable() const;
    // "NULL" or "NOT NULL".
    QString nullPart() const;
    // The default as text; a null default is empty text.
    QString defaultText() const;
    // Whether the column has a default at all. An empty text is a default
    // of its own, which a definition must keep; only a null is none.
    bool hasDefault() const;
    QString extra() const;
    bool isAutoIncrement() const;

    // The default as SQL: an expression (current_timestamp(), uuid(), b'1',
    // ...) as it stands, a value as a literal quoted by Texto, which reads
    // the field itself. `defaults` tells which is which.
    QString defaultLiteral(_nkMySQL& nk, const ColumnDefaults& defaults) const;

    // The column as a definition in CREATE TABLE and ALTER TABLE: its name
    // in backquotes, type, null part, default (when it has one and
    // `keepDefault`) and extra.
    QString definition(_nkMySQL& nk, const ColumnDefaults& defaults, bool keepDefault) const;

private:
    Recordset rs_;
};

} // namespace Tasquel
