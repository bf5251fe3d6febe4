#pragma once

#include <QTableWidget>

namespace Tasquel {

// A grid of text cells whose first FixedRows rows and FixedCols columns are
// fixed (headers), as forms of the suite expect it. Its members are
// reachable by name at run time; Text, the current cell's text, is its
// default value.
class FlexGrid : public QTableWidget {
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "Text")
    Q_PROPERTY(int Rows READ Rows WRITE setRows)
    Q_PROPERTY(int Cols READ Cols WRITE setCols)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE setFixedRows)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE setFixedCols)
    Q_PROPERTY(int Row READ Row WRITE setRow)
    Q_PROPERTY(int Col READ Col WRITE setCol)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString FormatString READ FormatString WRITE setFormatString)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE setWordWrapOn)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisibleOn)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledOn)

public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    QString Text() const;
    void setText(const QString& text);
    QString FormatString() const { return formatString_; }
    // Header texts and alignments: pieces separated by "|", each starting
    // with "<" (left), "^" (centre) or ">" (right). Each column is as wide
    // as its header text in the grid's font.
    void setFormatString(const QString& format);
    // Wrapped cell texts break at spaces, and inside a word too long for
    // its column; rows added later grow to hold their lines.
    bool WordWrap() const { return wordWrap(); }
    void setWordWrapOn(bool on);
    // The grid's own setting, whether or not its window is on screen.
    bool Visible() const { return !isHidden(); }
    void setVisibleOn(bool visible) { setVisible(visible); }
    bool Enabled() const { return isEnabled(); }
    void setEnabledOn(bool enabled) { setEnabled(enabled); }

    Q_INVOKABLE QString TextMatrix(int row, int col) const;
    Q_INVOKABLE void setTextMatrix(int row, int col, const QString& text);
    // Empties every cell.
    Q_INVOKABLE void Clear();
    // Appends a row whose cells are the tab-separated pieces of `item`.
    Q_INVOKABLE void AddItem(const QString& item);
    Q_INVOKABLE void RemoveItem(int index);
    // Gives the grid the input focus; fails when its window is not on screen.
    Q_INVOKABLE void SetFocus();

private:
    QTableWidgetItem* cell(int row, int col);
    void styleFixedCells();
    void requireRow(int row) const;

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    QString formatString_;
};

} // namespace Tasquel
