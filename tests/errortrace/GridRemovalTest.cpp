/*
 * Checks the two GRDRemover functions. The nkMySQL version takes any QObject that offers Rows,
 * FixedRows, Visible, Enabled, RemoveItem and SetFocus as properties or invokables. The
 * GridRemover version takes a FlexGrid. The tests cover removing one row, a grid with a single
 * data row, when focus is given, and a missing member reported through the scripted presenter.
 * They also check how a grid argument appears in a trace entry. TearDown requires an empty trace
 * after each test.
 */
#include "errortrace/GridRemover.h"
#include "errortrace/ModError.h"
#include "errortrace/Procedure.h"
#include "platform/tasquel/grid/FlexGrid.h"
#include "tasquel/nkMySQL.h"

#include "tests/fixtures/ScriptedPresenter.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace Tasquel {

namespace {

// A grid of `rows` rows: the header and rows numbered from 1 in column 1.
void fill(FlexGrid& grid, int rows)
{
    // Starts from the header row alone; each AddItem appends a row, and the tab puts its number in
    // column 1. With rows 4 this gives the header and 1, 2, 3.
    grid.setRows(1);
    grid.setCols(2);
    for (int row = 1; row < rows; ++row)
        grid.AddItem(QStringLiteral("\t%1").arg(row));
}

QStringList dataRows(const FlexGrid& grid)
{
    // Row 0 is the header, so only column 1 of the rows after it is collected.
    QStringList rows;
    for (int row = 1; row < grid.Rows(); ++row)
        rows.append(grid.TextMatrix(row, 1));
    return rows;
}

// Any object offering the members by name will do, not only the grid.
class ListOfRows : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Rows READ Rows WRITE setRows)
    Q_PROPERTY(int FixedRows MEMBER fixedRows)
    Q_PROPERTY(bool Visible MEMBER visible)
    Q_PROPERTY(bool Enabled MEMBER enabled)

public:
    int Rows() const { return int(items.size()); }
    void setRows(int rows) { items.resize(rows); }
    Q_INVOKABLE void RemoveItem(int index) { items.removeAt(index); }
    Q_INVOKABLE void SetFocus() { ++focused; }

    QStringList items;
    int fixedRows = 0;
    bool visible = true;
    bool enabled = true;
    int focused = 0;
};

class GridRemoval : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(ModError::traceAbsent()); }

    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    ScopedHook<ErrorPresenter> presenterHook = ErrorPresenter::install(presenter);
    nkMySQL nk;
};

TEST_F(GridRemoval, RemovesExactlyTheRowAskedFor)
{
    FlexGrid grid;
    fill(grid, 4);
    QObject* object = &grid;
    // Row 2 of header, 1, 2, 3 holds "2", so 1 and 3 remain.
    int row = 2;
    nk.GRDRemover(object, row);
    EXPECT_EQ(dataRows(grid), (QStringList{u"1"_qs, u"3"_qs}));
}

TEST_F(GridRemoval, AGridWithOneDataRowIsCutDownToItsHeader)
{
    for (bool library : {true, false}) {
        SCOPED_TRACE(library ? "nkMySQL" : "modError");
        FlexGrid grid;
        fill(grid, 2);
        // Row 7 is past the end, yet both versions still leave only the header, with FixedRows 1
        // and no report.
        int row = 7;
        if (library) {
            QObject* object = &grid;
            nk.GRDRemover(object, row);
        } else {
            FlexGrid* pointer = &grid;
            GridRemover::GRDRemover(pointer, row);
        }
        EXPECT_EQ(grid.Rows(), 1);
        EXPECT_EQ(grid.FixedRows(), 1);
        EXPECT_TRUE(presenter->reports.isEmpty());
    }
}

TEST_F(GridRemoval, TheGridTakesTheFocusOnlyWhenVisibleAndEnabled)
{
    const struct {
        bool visible;
        bool enabled;
        int focused;
    } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const auto& c : cases) {
        ListOfRows list;
        list.items = {u"header"_qs, u"a"_qs, u"b"_qs};
        list.visible = c.visible;
        list.enabled = c.enabled;
        QObject* object = &list;
        int row = 1;
        nk.GRDRemover(object, row);
        EXPECT_EQ(list.items, (QStringList{u"header"_qs, u"b"_qs}));
        EXPECT_EQ(list.focused, c.focused);
    }
}

TEST_F(GridRemoval, TheDialogsVersionLeavesTheFocusAloneBeforeTheWindowIsShown)
{
    QWidget window;
    FlexGrid* grid = new FlexGrid(&window);
    fill(*grid, 3);
    int row = 1;
    // The window is never shown, so removing row 1 leaves "2" and no focus is taken.
    GridRemover::GRDRemover(grid, row);
    EXPECT_EQ(dataRows(*grid), QStringList{u"2"_qs});
    EXPECT_TRUE(presenter->reports.isEmpty());
    EXPECT_FALSE(grid->hasFocus());
}

TEST_F(GridRemoval, AMissingMemberFailsThroughTheDialogWithTheGridsCell)
{
    QObject notAGrid;
    QObject* object = &notAGrid;
    int row = 1;
    nk.GRDRemover(object, row);
    ASSERT_EQ(presenter->reports.size(), 1);
    // A plain QObject has none of the members and gives one report with number 438. It adds
    // nothing inside the trace entry's parentheses.
    EXPECT_EQ(presenter->reports.first().number(), 438);
    EXPECT_EQ(presenter->reports.first().trace(), QStringList{u"nkMySQL:GRDRemover()"_qs});

    FlexGrid grid;
    fill(grid, 3);
    grid.setTextMatrix(1, 1, u"celda"_qs);
    grid.setRow(1);
    grid.setCol(1);
    ModError::setProcedimiento(QString());
    object = &grid;
    // A grid argument is written as the text of its current cell, here row 1, column 1.
    Procedure outer(u"test"_qs, u"outer"_qs, {QVariant::fromValue(object)});
    EXPECT_EQ(ModError::traceEntry(1), u"test:outer(celda)"_qs);
}

} // namespace

} // namespace Tasquel

#include "GridRemovalTest.moc"
