#pragma once

#include "tasquel/Field.h"
#include "tasquel/TasquelExport.h"

#include <QMetaType>
#include <QString>
#include <memory>

class QSqlQuery;

namespace Tasquel {

class Connection;
struct RecordsetData;

// A recordset of the database-access layer: a shared handle, "nothing" when
// default-constructed. Opening reads every row of the result, so the cursor
// moves in memory and the connection is free for the next statement.
class TASQUEL_EXPORT Recordset {
public:
    enum CursorType { adOpenForwardOnly = 0, adOpenKeyset = 1, adOpenDynamic = 2, adOpenStatic = 3 };
    enum LockType { adLockReadOnly = 1, adLockPessimistic = 2, adLockOptimistic = 3 };
    enum CursorLocation { adUseServer = 2, adUseClient = 3 };
    enum SearchDirection { adSearchBackward = -1, adSearchForward = 1 };

    Recordset();
    static Recordset create();

    bool isNothing() const { return !d; }

    // Opens `source` on `activeConnection`; a nothing connection fails.
    void Open(const QString& source, const Connection& activeConnection, int cursorType = -1, int lockType = -1,
              int options = -1);
    void Close();
    bool isOpen() const;

    int CursorLocation() const;
    void setCursorLocation(int location);
    int CursorType() const;
    int LockType() const;

    // End of rows. (EOF itself is a macro of the C library.)
    bool Eof() const;
    bool Bof() const;
    void MoveNext();
    void MoveFirst();
    int RecordCount() const;

    // Moves to the next row, from `start` (the current row when omitted)
    // after skipping `skipRecords` rows, whose field matches "FIELD = literal".
    // Leaves the recordset at its end (or start, searching backward) when no
    // row matches.
    void Find(const QString& criteria, int skipRecords = 0, int searchDirection = adSearchForward,
              int start = -1);

    Field Fields(const QString& name) const;
    Field Fields(int index) const;
    int FieldCount() const;

private:
    // A connection runs its statements through a recordset of its own.
    friend class Connection;

    void require() const;
    // Runs `commandText` on `connection`, keeping the rows it returns, and
    // gives the number of rows it affected.
    TASQUEL_NO_EXPORT int run(const Connection& connection, const QString& commandText);
    // Sends the statement and keeps the rows it returns.
    int execute(const Connection& connection, const QString& commandText);
    // Keeps the rows of a query that returns rows; false when reading fails.
    bool readRows(QSqlQuery& query);

    std::shared_ptr<RecordsetData> d;
};

} // namespace Tasquel

Q_DECLARE_METATYPE(Tasquel::Recordset)
