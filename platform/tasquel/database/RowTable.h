#pragma once

#include "platform/tasquel/database/ResultColumn.h"

#include <QList>
#include <QVariant>
#include <string>
#include <vector>

namespace Tasquel {

// The rows of a result, kept as the driver sent them: numbers as numbers and
// everything else as bytes in one growing buffer. A cell becomes a QVariant
// only when it is asked for, so a caller that looks at a few cells of many
// rows pays for those few.
class RowTable {
public:
    // Empties the table and sets its columns.
    void reset(QList<ResultColumn> columns);
    const QList<ResultColumn>& columns() const { return columns_; }
    qsizetype rowCount() const { return columns_.isEmpty() ? 0 : qsizetype(cells_.size()) / columns_.size(); }

    // Cells go in row by row, column by column.
    //@{
    void appendNull();
    void appendInteger(qint64 value);
    void appendUnsigned(quint64 value);
    void appendReal(double value);
    void appendBytes(const char* data, qsizetype size);
    //@}

    // The cell at `row` and `column` as callers see it.
    QVariant value(qsizetype row, int column) const;

private:
    struct Cell {
        union {
            qint64 integer;
            quint64 unsignedInteger;
            double real;
            qint64 offset;
        };
        // Bytes kept for the cell (0 for numbers), -1 for NULL.
        qint64 size;
    };

    QVariant textValue(const ResultColumn& column, const Cell& cell) const;

    QList<ResultColumn> columns_;
    std::vector<Cell> cells_;
    std::string bytes_;
};

} // namespace Tasquel
