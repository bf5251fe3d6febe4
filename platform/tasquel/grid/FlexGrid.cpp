/*
 * A QTableWidget run as a grid whose first fixedRows_ rows and fixedCols_ columns serve as
 * headers, painted with the button brush and not selectable. Positions are checked against the
 * grid's size and throw numbered Failures, 30009 for rows and 30010 for columns; the current cell
 * row_, col_ backs Text and setText. Methods that resize the grid or change the fixed counts end
 * in styleFixedCells, which also gives every cell an item.
 */
#include "platform/tasquel/grid/FlexGrid.h"

#include "tasquel/Failure.h"
#include "platform/tasquel/grid/WrapAnywhereDelegate.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace Tasquel {

namespace {

Failure invalidRow()
{
    return Failure(30009, QStringLiteral("Invalid Row value"));
}

Qt::Alignment alignmentOf(QChar mark)
{
    if (mark == u'>')
        return Qt::AlignRight | Qt::AlignVCenter;
    if (mark == u'^')
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(2, 2, parent)
{
    // Headers are rows and columns of the grid itself, as their indexes say.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the next control of its window; the arrow keys
    // move between cells.
    setTabKeyNavigation(false);
    setItemDelegate(new WrapAnywhereDelegate(this));
    styleFixedCells();
}

QTableWidgetItem* FlexGrid::cell(int row, int col)
{
    QTableWidgetItem* it = item(row, col);
    // Items are created on demand, so formatting can be set on cells never written.
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    return it;
}

void FlexGrid::styleFixedCells()
{
    const QBrush fixed = palette().button();
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            const bool isFixed = r < fixedRows_ || c < fixedCols_;
            QTableWidgetItem* it = cell(r, c);
            it->setBackground(isFixed ? fixed : QBrush());
            // Fixed cells keep only ItemIsEnabled, so they cannot be selected; other cells can.
            it->setFlags(isFixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
    }
}

void FlexGrid::setRows(int rows)
{
    // Rows may not drop below the fixed count; with 1 fixed row, setRows(0) throws.
    if (rows < fixedRows_ || rows < 0)
        throw invalidRow();
    setRowCount(rows);
    styleFixedCells();
}

void FlexGrid::setCols(int cols)
{
    if (cols < fixedCols_ || cols < 0)
        throw Failure(30010, QStringLiteral("Invalid Col value"));
    setColumnCount(cols);
    styleFixedCells();
}

void FlexGrid::setFixedRows(int rows)
{
    // Every row may be fixed, but not more rows than exist.
    if (rows < 0 || rows > rowCount())
        throw invalidRow();
    fixedRows_ = rows;
    styleFixedCells();
}

void FlexGrid::setFixedCols(int cols)
{
    if (cols < 0 || cols > columnCount())
        throw Failure(30010, QStringLiteral("Invalid Col value"));
    fixedCols_ = cols;
    styleFixedCells();
}

void FlexGrid::requireRow(int row) const
{
    if (row < 0 || row >= rowCount())
        throw invalidRow();
}

void FlexGrid::setRow(int row)
{
    requireRow(row);
    row_ = row;
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= columnCount())
        throw Failure(30010, QStringLiteral("Invalid Col value"));
    col_ = col;
}

QString FlexGrid::Text() const
{
    return TextMatrix(row_, col_);
}

void FlexGrid::setText(const QString& text)
{
    setTextMatrix(row_, col_, text);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    requireRow(row);
    if (col < 0 || col >= columnCount())
        throw Failure(30010, QStringLiteral("Invalid Col value"));
    cell(row, col)->setText(text);
}

void FlexGrid::setFormatString(const QString& format)
{
    formatString_ = format;
    // Pieces split on '|' give one column each: "<Name|>Amount|^Flag" gives three columns headed
    // Name left, Amount right and Flag centred.
    const QStringList pieces = format.split(u'|');
    setColumnCount(int(pieces.size()));
    if (rowCount() < 1)
        setRowCount(1);
    const QFontMetrics metrics(font());
    for (int c = 0; c < pieces.size(); ++c) {
        QString header = pieces.at(c);
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        // Only a leading <, > or ^ is taken as a mark and removed; any other header keeps its text
        // and is left-aligned.
        if (!header.isEmpty() && QStringLiteral("<>^").contains(header.front())) {
            alignment = alignmentOf(header.front());
            header.remove(0, 1);
        }
        QTableWidgetItem* it = cell(0, c);
        it->setText(header);
        it->setTextAlignment(alignment);
        // Rows already present take the column's alignment; rows added later copy it from row 0 in
        // AddItem.
        for (int r = 1; r < rowCount(); ++r)
            cell(r, c)->setTextAlignment(alignment);
        // Each column is made as wide as its header text plus the frame on both sides and 4
        // pixels.
        setColumnWidth(c, metrics.horizontalAdvance(header) + 2 * frameWidth() + 4);
    }
    styleFixedCells();
}

void FlexGrid::setWordWrapOn(bool on)
{
    setWordWrap(on);
}

void FlexGrid::Clear()
{
    // Only text is emptied; rows, columns, fixed styling and alignment stay.
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem* it = item(r, c))
                it->setText(QString());
        }
    }
}

void FlexGrid::AddItem(const QString& item)
{
    const int row = rowCount();
    setRowCount(row + 1);
    // Tab-separated values fill the columns in order; missing ones become empty and extras are
    // dropped, so "a\tb" in three columns gives a, b and empty.
    const QStringList cells = item.split(u'\t');
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* it = cell(row, c);
        it->setText(cells.value(c));
        if (const QTableWidgetItem* header = this->item(0, c))
            it->setTextAlignment(Qt::Alignment(header->textAlignment()));
    }
    styleFixedCells();
    if (wordWrap())
        resizeRowToContents(row);
}

void FlexGrid::RemoveItem(int index)
{
    requireRow(index);
    // At least one non-fixed row must remain; with 1 fixed row among 2 rows, nothing can be
    // removed.
    if (index < fixedRows_ || rowCount() - fixedRows_ <= 1)
        throw Failure(30015, QStringLiteral("Cannot remove last non-fixed row"));
    removeRow(index);
    // Keeps the current row inside the grid once it has shrunk.
    row_ = qMin(row_, rowCount() - 1);
}

void FlexGrid::SetFocus()
{
    // Focus is refused while the grid or its window is hidden, or while the grid is disabled.
    if (!window()->isVisible() || !isVisible() || !isEnabled())
        throw Failure(Failure::InvalidArgument,
                      QStringLiteral("Invalid procedure call or argument: the grid cannot take the focus now"));
    setFocus(Qt::OtherFocusReason);
}

} // namespace Tasquel
