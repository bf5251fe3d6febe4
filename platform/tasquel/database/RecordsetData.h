#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

namespace Tasquel {

// The rows of an open recordset, read whole when it opens, and the cursor
// over them. Fields of the recordset share it, so they follow the cursor.
struct RecordsetData {
    bool open = false;
    int cursorLocation = 2; // adUseServer
    int cursorType = -1;
    int lockType = -1;
    QStringList columns;
    QList<QVariantList> rows;
    qsizetype position = 0; // -1 before the first row, rows.size() past the last

    bool atEnd() const { return position >= rows.size(); }
    bool atStart() const { return position < 0; }
    int columnIndex(const QString& name) const;
    void requireOpen() const;
    void requireRow() const;
};

} // namespace Tasquel
