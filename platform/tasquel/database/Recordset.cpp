/*
 * Implements the recordset over a shared RecordsetData: run sends the command through the
 * connection's OdbcConnection, which fills the row table whole, and the recordset is open only
 * when that result has columns. Moving, Find and Fields then work on an integer cursor over those
 * rows, from -1 before the first to rowCount() past the last. A Recordset needs create() before
 * use, since every method first checks it has data, and Open is refused while one is open. A
 * StatementObserver, when present, may veto each command and hears its outcome, failures included.
 */
#include "tasquel/Recordset.h"

#include "tasquel/Connection.h"
#include "platform/tasquel/database/FindCriteria.h"
#include "platform/tasquel/database/OdbcConnection.h"
#include "platform/tasquel/database/RecordsetData.h"
#include "tasquel/StatementObserver.h"
#include "tasquel/Failure.h"

namespace Tasquel {

namespace {

Failure closedFailure()
{
    return Failure(3704, QStringLiteral("Operation is not allowed when the object is closed."));
}

Failure itemNotFound(const QString& item)
{
    return Failure(3265, QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                        "name or ordinal: ")
                             + item);
}

Failure noCurrentRow()
{
    return Failure(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
}

} // namespace

// The first column whose name matches case-insensitively wins when names repeat; -1 means none
// does.
int RecordsetData::columnIndex(const QString& name) const
{
    const QList<ResultColumn>& columns = rows.columns();
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void RecordsetData::requireOpen() const
{
    if (!open)
        throw closedFailure();
}

void RecordsetData::requireRow() const
{
    requireOpen();
    if (atEnd() || atStart())
        throw noCurrentRow();
}

Recordset::Recordset() = default;

// A default-constructed Recordset has no data and fails every call; copies of a created one share
// the same data.
Recordset Recordset::create()
{
    Recordset rs;
    rs.d = std::make_shared<RecordsetData>();
    return rs;
}

void Recordset::require() const
{
    if (!d)
        throw Failure::objectNotSet();
}

// Rows and cursor are cleared before the observer is asked, so a vetoed command returns 0 and
// leaves no rows behind.
int Recordset::run(const Connection& connection, const QString& commandText)
{
    require();
    d->rows.reset({});
    d->position = 0;
    StatementObserver* observer = StatementObserver::current();
    if (observer && !observer->beforeSend(connection.ConnectionString(), commandText))
        return 0;
    int affected = 0;
    try {
        affected = execute(connection, commandText);
    } catch (const Failure& failure) {
        // The observer hears every outcome, also that of a statement refused
        // at once because its connection was lost before.
        connection.noteFailure(failure);
        if (observer)
            observer->afterSend(connection.ConnectionString(), commandText, &failure);
        throw;
    }
    if (observer)
        observer->afterSend(connection.ConnectionString(), commandText, nullptr);
    return affected;
}

int Recordset::execute(const Connection& connection, const QString& commandText)
{
    // The answer is -1 when the command returned rows, else the count of rows it affected.
    const int affected = connection.odbc().run(commandText, d->rows);
    // A statement without rows leaves the recordset closed, as it does on the server's side.
    d->open = d->columnCount() > 0;
    return affected;
}

void Recordset::Open(const QString& source, const Connection& activeConnection, int cursorType, int lockType, int)
{
    require();
    if (d->open)
        throw Failure(3705, QStringLiteral("Operation is not allowed when the object is open."));
    if (activeConnection.isNothing())
        throw Failure(3709, QStringLiteral("The connection cannot be used to perform this operation. "
                                           "It is either closed or invalid in this context."));
    d->cursorType = cursorType;
    d->lockType = lockType;
    // Cursor and lock type are only stored and reported back; run reads every row the same way
    // whatever they are.
    run(activeConnection, source);
}

void Recordset::Close()
{
    require();
    d->requireOpen();
    d->open = false;
    d->rows.reset({});
}

bool Recordset::isOpen() const
{
    return d && d->open;
}

int Recordset::CursorLocation() const
{
    require();
    return d->cursorLocation;
}

void Recordset::setCursorLocation(int location)
{
    require();
    if (d->open)
        throw Failure(3705, QStringLiteral("Operation is not allowed when the object is open."));
    d->cursorLocation = location;
}

int Recordset::CursorType() const
{
    require();
    return d->cursorType;
}

int Recordset::LockType() const
{
    require();
    return d->lockType;
}

bool Recordset::Eof() const
{
    require();
    d->requireOpen();
    return d->atEnd();
}

bool Recordset::Bof() const
{
    require();
    d->requireOpen();
    // An empty result is at BOF even with the cursor at 0, where Eof is also true.
    return d->atStart() || d->rowCount() == 0;
}

void Recordset::MoveNext()
{
    require();
    d->requireOpen();
    // From -1 the cursor moves onto the first row; only a cursor already past the last row is
    // refused.
    if (d->atEnd())
        throw noCurrentRow();
    ++d->position;
}

void Recordset::MoveFirst()
{
    require();
    d->requireOpen();
    d->position = 0;
}

int Recordset::RecordCount() const
{
    require();
    d->requireOpen();
    return int(d->rowCount());
}

void Recordset::Find(const QString& criteria, int skipRecords, int searchDirection, int start)
{
    require();
    d->requireOpen();
    // The criteria are parsed before the column is looked up, so a bad column name fails even on
    // an empty recordset.
    const FindCriteria find = FindCriteria::parse(criteria);
    const int column = d->columnIndex(find.column());
    if (column < 0)
        throw itemNotFound(find.column());
    // Any direction other than adSearchBackward searches forward.
    const int step = searchDirection == adSearchBackward ? -1 : 1;
    // A negative start means the current row. With the cursor on row 2 and skipRecords 1, a
    // forward search begins at row 3 and a backward one at row 1; a start outside the rows checks
    // nothing.
    qsizetype row = (start >= 0 ? start : d->position) + qsizetype(skipRecords) * step;
    for (; row >= 0 && row < d->rowCount(); row += step) {
        if (find.matches(d->rows.value(row, column))) {
            d->position = row;
            return;
        }
    }
    // An unmatched search leaves the cursor at EOF going forward and at BOF going backward.
    d->position = step > 0 ? d->rowCount() : -1;
}

Field Recordset::Fields(const QString& name) const
{
    require();
    d->requireOpen();
    const int column = d->columnIndex(name);
    if (column < 0)
        throw itemNotFound(name);
    return Field(d, column);
}

Field Recordset::Fields(int index) const
{
    require();
    d->requireOpen();
    // Ordinals count from 0 up to FieldCount() - 1.
    if (index < 0 || index >= d->columnCount())
        throw itemNotFound(QString::number(index));
    return Field(d, index);
}

int Recordset::FieldCount() const
{
    require();
    d->requireOpen();
    return d->columnCount();
}

} // namespace Tasquel
