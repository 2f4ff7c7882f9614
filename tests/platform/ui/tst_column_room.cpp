// A list's long text column takes the width its other columns leave: the
// columns fill the list without running past its right edge, as the list is
// loaded, resized or given new widths; a value longer than the room scrolls.
#include "platform/ui/ColumnRoom.h"
#include "platform/ui/FlexGrid.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"

#include <QStyle>
#include <QTest>

namespace {

namespace gui = testing::gui;

// What the columns may take: the inside of the grid less a vertical scroll
// bar's width (a list that grows keeps its columns whole).
int room(const ui::FlexGrid& grid)
{
    return grid.width() - 2 * grid.frameWidth()
        - grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
}

// A list of a code, a description, a quantity and a date, the description
// the long column.
void layOut(ui::FlexGrid& grid)
{
    grid.setCols(5);
    grid.setRows(2);
    grid.setFormatString(QStringLiteral(" |<Code|<Description|<Qty|<Date"));
    const int widths[] = { 1, 600, 1500, 400, 1200 };
    for (int c = 0; c < 5; ++c)
        grid.setColWidth(c, widths[c]);
}

// The list `width` pixels wide, shown, its description taking the rest and
// keeping 1500 twips at least.
bool showList(ui::FlexGrid& grid, int width)
{
    grid.resize(width, 150);
    layOut(grid);
    ui::giveRestOfWidth(grid, 2, 1500);
    return gui::showAndActivate(&grid);
}

} // namespace

class ColumnRoomTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The description fills what the others leave, and no more, before and
    // after a load widens the date column, and when the grid is resized.
    void longColumnTakesTheRest()
    {
        ui::FlexGrid grid;
        QVERIFY(showList(grid, 500));
        QCOMPARE(gui::columnsWidth(grid), room(grid));
        const int emptyDescription = grid.columnWidth(2);

        // A load: the columns fit their texts when the drawing comes back on.
        grid.setRedraw(false);
        grid.setTextMatrix(1, 1, QStringLiteral("R001"));
        grid.setTextMatrix(1, 2, QStringLiteral("Recovery room fee"));
        grid.setTextMatrix(1, 4, QStringLiteral("05/14/2024 08:45:00 AM"));
        grid.setRedraw(true);
        QCOMPARE(gui::columnsWidth(grid), room(grid));
        QVERIFY(grid.columnWidth(2) < emptyDescription);
        QVERIFY(gui::cutColumns(grid).isEmpty());

        // The window sets its widths again before the next load.
        layOut(grid);
        QCOMPARE(gui::columnsWidth(grid), room(grid));

        grid.resize(700, 150);
        QCOMPARE(gui::columnsWidth(grid), room(grid));
        grid.resize(450, 150);
        QCOMPARE(gui::columnsWidth(grid), room(grid));
    }

    // With less room than the least it keeps, or than its own text needs, the
    // column keeps that width and the list scrolls; a column its window hides
    // stays hidden.
    void leastWidthTextsAndHiddenColumn()
    {
        ui::FlexGrid grid;
        QVERIFY(showList(grid, 180));
        QCOMPARE(grid.columnWidth(2), ui::twipsToPixels(1500, &grid));

        grid.resize(500, 150);
        const QString longText(60, QLatin1Char('W'));
        grid.setTextMatrix(1, 2, longText);
        QTRY_VERIFY(grid.columnWidth(2) >= grid.fontMetrics().horizontalAdvance(longText));
        QVERIFY(gui::cutColumns(grid).isEmpty());

        grid.setTextMatrix(1, 2, QString());
        grid.setColWidth(2, 0);
        grid.resize(600, 150);
        QVERIFY(grid.isColumnHidden(2));
    }
};
RR_REGISTER_TEST(ColumnRoomTest);

#include "tst_column_room.moc"
