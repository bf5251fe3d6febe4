#pragma once

#include "tasquel/Field.h"
#include "tasquel/TasquelExport.h"

#include <QMetaType>
#include <QString>
#include <memory>

namespace Tasquel {

class Connection;
struct RecordsetData;

// A recordset of the database-access layer: a shared handle, "nothing" when
// default-constructed. Opening reads every row of the result, so the cursor
// moves in memory and the connection is free for the next statement.
class TASQUEL_EXPORT Recordset {
public:
    // The cursor a recordset is opened with; rows are read whole either way.
    enum CursorType { adOpenForwardOnly = 0, adOpenKeyset = 1, adOpenDynamic = 2, adOpenStatic = 3 };
    // Whether the rows may be changed.
    enum LockType { adLockReadOnly = 1, adLockPessimistic = 2, adLockOptimistic = 3 };
    // Where the cursor is kept.
    enum CursorLocation { adUseServer = 2, adUseClient = 3 };
    // The direction in which Find moves.
    enum SearchDirection { adSearchBackward = -1, adSearchForward = 1 };

    Recordset();
    // A new recordset object, not yet open.
    static Recordset create();

    // True for a default-constructed recordset, which refers to none.
    bool isNothing() const { return !d; }

    // Opens `source` on `activeConnection`; a nothing connection fails.
    void Open(const QString& source, const Connection& activeConnection, int cursorType = -1, int lockType = -1,
              int options = -1);
    // Drops the rows; fails when the recordset is not open.
    void Close();
    // Whether Open succeeded and Close has not run since.
    bool isOpen() const;

    // The values given on opening or set before it; kept for callers that
    // read them back, since every recordset reads its rows whole.
    //@{
    int CursorLocation() const;
    void setCursorLocation(int location);
    int CursorType() const;
    int LockType() const;
    //@}

    // End of rows. (EOF itself is a macro of the C library.)
    bool Eof() const;
    // Before the first row (after a backward Find that found nothing), or no
    // rows at all.
    bool Bof() const;
    // Moves to the next row; fails at the end of rows.
    void MoveNext();
    // Moves back to the first row.
    void MoveFirst();
    // The number of rows read.
    int RecordCount() const;

    // Moves to the next row, from `start` (the current row when omitted)
    // after skipping `skipRecords` rows, whose field matches "FIELD = literal".
    // Leaves the recordset at its end (or start, searching backward) when no
    // row matches.
    void Find(const QString& criteria, int skipRecords = 0, int searchDirection = adSearchForward,
              int start = -1);

    // The column named `name` (without regard to case) or at `index`, from 0;
    // fails when there is none.
    //@{
    Field Fields(const QString& name) const;
    Field Fields(int index) const;
    //@}
    // The number of columns.
    int FieldCount() const;

private:
    // A connection runs its statements through a recordset of its own.
    friend class Connection;

    void require() const;
    // Runs `commandText` on `connection`, keeping the rows it returns, and
    // gives the number of rows it affected.
    TASQUEL_NO_EXPORT int run(const Connection& connection, const QString& commandText);
    // Sends the statement and keeps the rows it returns.
    TASQUEL_NO_EXPORT int execute(const Connection& connection, const QString& commandText);

    std::shared_ptr<RecordsetData> d;
};

} // namespace Tasquel

Q_DECLARE_METATYPE(Tasquel::Recordset)
