#pragma once

#include "platform/tasquel/database/RowTable.h"

#include <QString>

namespace Tasquel {

// The rows of an open recordset, read whole when it opens, and the cursor
// over them. Fields of the recordset share it, so they follow the cursor.
struct RecordsetData {
    bool open = false;
    int cursorLocation = 2; // adUseServer
    int cursorType = -1;
    int lockType = -1;
    RowTable rows;
    qsizetype position = 0; // -1 before the first row, rowCount() past the last

    qsizetype rowCount() const { return rows.rowCount(); }
    int columnCount() const { return int(rows.columns().size()); }
    QVariant value(int column) const { return rows.value(position, column); }
    bool atEnd() const { return position >= rowCount(); }
    bool atStart() const { return position < 0; }
    int columnIndex(const QString& name) const;
    void requireOpen() const;
    void requireRow() const;
};

} // namespace Tasquel
