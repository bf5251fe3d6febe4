#pragma once

#include "platform/tasquel/database/RowTable.h"

#include <QByteArray>

namespace Tasquel {

// Reads every row of the result open on a statement into a RowTable.
//
// Bound reading fetches up to `rowsPerBlock` rows a call into buffers bound
// column by column; a value longer than its buffer (a long column read one
// row at a time, or a driver that described a column too short) is read
// again whole with SQLGetData, which the driver allows only for the first
// row of a block, so blocks of several rows are used only where every
// column's description bounds its values. Unbound reading is for drivers
// that allow SQLGetData on unbound columns only: a row at a time, every cell
// read with SQLGetData in column order.
class ResultReader {
public:
    // Buffers the statement owns and reuses from one result to the next;
    // the row status array holds at least `rowsPerBlock` entries.
    struct Buffers {
        QByteArray cells;
        QList<qint64> lengths;
        unsigned long* rowsFetched = nullptr;
        unsigned short* rowStatus = nullptr;
    };

    ResultReader(void* statement, RowTable& rows, Buffers& buffers);

    void readBound(qsizetype rowsPerBlock);
    void readUnbound();

private:
    void bindColumns(qsizetype rowsPerBlock);
    // Fetches the next block; false at the end of the rows.
    bool fetch();
    void takeBound(qsizetype row, int column, qsizetype rowsPerBlock);
    void readWhole(int column);
    void readNumber(int column);
    // A number as the driver wrote it into `cell` in the column's C type.
    void appendNumber(const ResultColumn& column, const char* cell);
    QByteArray readPieces(int column, bool& isNull);
    [[noreturn]] void fail(const QString& fallback) const;

    void* statement_;
    RowTable& rows_;
    Buffers& buffers_;
    // Where each column's cells and lengths start in the buffers.
    QList<qsizetype> cellOffsets_;
};

} // namespace Tasquel
