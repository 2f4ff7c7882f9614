// The grid model: sizes, headings, rows, widths, colours, recordsets, events.
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace gui = testing::gui;

namespace {

// Reads TextMatrix for every column of one grid row, fixed column 0 included; for row 0 this gives
// the heading texts.
QStringList rowTexts(const ui::FlexGrid& grid, int row)
{
    QStringList texts;
    for (int c = 0; c < grid.Cols(); ++c)
        texts.append(grid.TextMatrix(row, c));
    return texts;
}

} // namespace

// Each slot builds a fresh grid, so fixed counts, widths and colours do not carry between tests.
class FlexGridTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A new grid has 2 x 2 cells with one fixed row and one fixed column, so the only non-fixed
    // cell (1,1) is current.
    void defaults()
    {
        ui::FlexGrid grid;
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.Cols(), 2);
        QCOMPARE(grid.FixedRows(), 1);
        QCOMPARE(grid.FixedCols(), 1);
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(grid.Col(), 1);
        // The model holds only the non-fixed rows: 2 rows minus 1 fixed row gives 1 model row, and
        // row 0 is the header.
        QCOMPARE(grid.model()->rowCount(), 1); // row 0 is the header
    }

    void headingRowIsTheHeader()
    {
        ui::FlexGrid grid;
        grid.setCols(3);
        grid.setTextMatrix(0, 1, QStringLiteral("Name"));
        // TextMatrix row 0 maps to the horizontal header's data, not to a model row.
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("Name"));
        grid.setTextMatrix(1, 1, QStringLiteral("DELA CRUZ"));
        // Grid row 1 is model row 0, because the fixed row is taken out of the model.
        QCOMPARE(grid.model()->index(0, 1).data().toString(), QStringLiteral("DELA CRUZ"));

        // Without fixed rows row 0 is an ordinary row; texts stay where they were.
        grid.setFixedRows(0);
        // With no fixed rows the header has nothing to show, so it is hidden.
        QVERIFY(grid.horizontalHeader()->isHidden());
        // The count stays at 2 because the old heading becomes model row 0 instead of being
        // dropped.
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("Name"));
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("DELA CRUZ"));
    }

    void addItemSplitsAtTabs()
    {
        ui::FlexGrid grid;
        grid.setCols(4);
        // The leading tab leaves column 0 empty; the new row follows the initial row 1, so Rows
        // goes from 2 to 3.
        grid.AddItem(QStringLiteral("\tLB\t1001\tCBC"));
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(rowTexts(grid, 2), (QStringList { "", "LB", "1001", "CBC" }));
        // Index 1 inserts before row 1, and "extra" and "cells" beyond the four columns are
        // dropped.
        grid.AddItem(QStringLiteral("\tXR\t2002\tCHEST PA\textra\tcells"), 1);
        QCOMPARE(grid.Rows(), 4);
        QCOMPARE(rowTexts(grid, 1), (QStringList { "", "XR", "2002", "CHEST PA" }));
        // The row added earlier moves down from 2 to 3.
        QCOMPARE(rowTexts(grid, 3), (QStringList { "", "LB", "1001", "CBC" }));
    }

    void removeItem()
    {
        ui::FlexGrid grid;
        grid.setCols(3);
        grid.setRows(2);
        grid.setTextMatrix(1, 0, QStringLiteral("1"));
        grid.setTextMatrix(1, 1, QStringLiteral("A"));
        // Rows are 1 "A", then 2 "B" and 3 "C" after these two appends, so Rows is 4.
        grid.AddItem(QStringLiteral("2\tB\tb"));
        grid.AddItem(QStringLiteral("3\tC\tc"));
        // Removing "B" moves "C" up to row 2 and leaves Rows at 3.
        grid.RemoveItem(2);
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("C"));

        grid.RemoveItem(2);
        // The only data row left: it stays, its non-fixed cells empty.
        grid.setCellBackColor(1, 1, Qt::red);
        // The last data row is cleared instead of removed; its fixed cell "1" stays, as the next
        // compare shows.
        grid.RemoveItem(1);
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(rowTexts(grid, 1), (QStringList { "1", "", "" }));
        QCOMPARE(grid.cellBackColor(1, 1), grid.BackColor());

        // ignoreMessage makes the test fail unless this exact warning is printed, so the wording
        // must match it character for character.
        QTest::ignoreMessage(
            QtWarningMsg, "FlexGrid::RemoveItem(0): not a non-fixed row (Rows = 2, FixedRows = 1)");
        grid.RemoveItem(0); // the heading is not a row to remove
        QCOMPARE(grid.Rows(), 2);
    }

    void columnWidthsInTwips()
    {
        ui::FlexGrid grid;
        grid.setCols(4);
        grid.setColWidth(1, 1500);
        QCOMPARE(grid.ColWidth(1), 1500);
        // ColWidth keeps the twips value that was set, while columnWidth is the pixel width after
        // conversion.
        QCOMPARE(grid.columnWidth(1), ui::twipsToPixels(1500, &grid));
        QVERIFY(!grid.isColumnHidden(1));

        // A width of 0 hides the column, and ColWidth still returns 0.
        grid.setColWidth(2, 0);
        QVERIFY(grid.isColumnHidden(2));
        QCOMPARE(grid.ColWidth(2), 0);
        grid.setColWidth(3, 1); // the customary 1 twip: hidden, and says so
        QVERIFY(grid.isColumnHidden(3));
        QCOMPARE(grid.ColWidth(3), 1);
        // Giving a real width again shows the column.
        grid.setColWidth(3, 960);
        QVERIFY(!grid.isColumnHidden(3));
        // A hidden column keeps its texts.
        grid.setTextMatrix(1, 2, QStringLiteral("hidden"));
        QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("hidden"));
    }

    // One rule for widths: the width set, widened to the heading and the
    // widest text; a hidden column stays hidden; a wide column keeps its width.
    void widthFitsHeadingAndValues_data()
    {
        QTest::addColumn<QString>("fill"); // "cells", "recordset" or "rows"
        QTest::newRow("cell by cell") << "cells";
        QTest::newRow("from a recordset") << "recordset";
        QTest::newRow("added rows") << "rows";
    }
    // All three ways of filling the grid must end with the same widths, so the same checks run for
    // each data row.
    void widthFitsHeadingAndValues()
    {
        QFETCH(QString, fill);
        // Column 0 has an empty title because it is the fixed column.
        const QStringList titles { "", "REQUEST DATE/TIME", "QTY", "ITEM DESCRIPTION", "HIDDEN", "REMARKS" };
        const QList<QStringList> records { { "", "12/11/2026 3:55:58 PM", "1", "CBC", "x", "" },
            { "", "1/5/2026 11:04:05 AM", "12", "CHEST PA AND LATERAL VIEWS, BOTH SIDES", "hidden text",
                "" } };
        ui::FlexGrid grid;
        grid.resize(300, 150);
        // The recordset path skips field 0 of each record because setFromRecordset adds the fixed
        // column itself.
        if (fill == QLatin1String("recordset")) {
            std::vector<QVariantList> rows;
            for (const QStringList& record : records) {
                QVariantList values;
                for (int c = 1; c < record.size(); ++c)
                    values << record.at(c);
                rows.push_back(values);
            }
            grid.setFromRecordset(data::Recordset(titles.mid(1), rows));
        } else {
            grid.setCols(int(titles.size()));
            for (int c = 0; c < titles.size(); ++c)
                grid.setTextMatrix(0, c, titles.at(c));
            if (fill == QLatin1String("rows")) {
                for (const QStringList& record : records)
                    grid.AddItem(record.join(QLatin1Char('\t')));
            } else {
                // One heading row plus two record rows.
                grid.setRows(1 + int(records.size()));
                for (int r = 0; r < records.size(); ++r) {
                    for (int c = 0; c < titles.size(); ++c)
                        grid.setTextMatrix(r + 1, c, records.at(r).at(c));
                }
            }
        }
        // The widths a window sets: 1-4 px, hidden, wide.
        grid.setColWidth(0, 1);
        // 30 twips is narrower than any of these titles or values, so each column has to widen to
        // fit.
        for (int c : { 1, 2, 3 })
            grid.setColWidth(c, 30);
        grid.setColWidth(4, 0);
        grid.setColWidth(5, 4000);
        QVERIFY(gui::showAndActivate(&grid));
        // Processes pending events so the width fitting has run before anything is measured.
        QCoreApplication::processEvents();

        QCOMPARE(gui::cutColumns(grid), QStringList());
        QVERIFY(grid.columnWidth(1) > ui::twipsToPixels(30, &grid));
        // Column 0, set to 1 twip, follows the same hiding rule as in columnWidthsInTwips.
        QVERIFY(grid.isColumnHidden(0));
        // A column with width 0 stays hidden even though it holds "hidden text".
        QVERIFY(grid.isColumnHidden(4));
        // 4000 twips is already wider than the empty REMARKS values, so the column keeps exactly
        // that width.
        QCOMPARE(grid.columnWidth(5), ui::twipsToPixels(4000, &grid));
        // ColWidth returns the value set, not the wider width the column is drawn at.
        QCOMPARE(grid.ColWidth(1), 30); // the width set, as set
        // The columns exceed the grid: it scrolls sideways.
        QVERIFY(grid.horizontalScrollBar()->isVisible());

        // A later, longer text widens the column again.
        const QString longer = QStringLiteral("CHEST PA AND LATERAL VIEWS, BOTH SIDES, PORTABLE, STAT");
        grid.setTextMatrix(1, 3, longer);
        QCoreApplication::processEvents();
        // The text is changed after the grid is shown, and the column still widens to at least
        // that text's advance.
        QVERIFY(grid.columnWidth(3) >= grid.fontMetrics().horizontalAdvance(longer));
    }

    // The lone row with nothing in its non-fixed cells is the blank row: the
    // grid holds no rows.
    void blankRowAndDataRows_data()
    {
        QTest::addColumn<QStringList>("rows"); // rows 1.., tab-separated from column 0
        QTest::addColumn<int>("dataRows");
        // A fresh grid has one row with nothing in it, so it has no data rows.
        QTest::newRow("fresh grid") << QStringList { "" } << 0;
        // Text in the fixed column alone does not make a data row.
        QTest::newRow("fixed column only") << QStringList { "1" } << 0;
        QTest::newRow("one row") << QStringList { "\tLB" } << 1;
        QTest::newRow("text in a later column") << QStringList { "\t\t\tCBC" } << 1;
        // An empty row only counts as the blank row when it is the only row; beside "\tXR" it
        // counts as data.
        QTest::newRow("blank row 1 of two") << QStringList { "", "\tXR" } << 2;
        QTest::newRow("two rows") << QStringList { "\tLB", "\tXR" } << 2;
    }
    void blankRowAndDataRows()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, dataRows);
        ui::FlexGrid grid;
        grid.setCols(4);
        // One heading row plus one row for each entry.
        grid.setRows(1 + int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList cells = rows.at(r).split(QLatin1Char('\t'));
            for (int c = 0; c < cells.size(); ++c)
                grid.setTextMatrix(r + 1, c, cells.at(c));
        }
        // DataRows counts rows, not filled cells: "\t\t\tCBC" fills only column 3 and still counts
        // as 1.
        QCOMPARE(grid.DataRows(), dataRows);
        QCOMPARE(grid.IsBlank(), dataRows == 0);

        // Taking the rows out one by one ends at the blank row.
        while (grid.Rows() > 2)
            grid.RemoveItem(1);
        // Clearing that last row turns it into the blank row, and Rows stays at 2.
        grid.RemoveItem(1);
        QVERIFY(grid.IsBlank());
        QCOMPARE(grid.Rows(), 2);
    }

    // The blank row is drawn without the selection colour; a row with data
    // shows it on its current cell.
    void blankRowShowsNoSelection()
    {
        ui::FlexGrid grid;
        grid.resize(300, 120);
        grid.setCols(3);
        grid.setTextMatrix(0, 1, QStringLiteral("DEPT"));
        // Pure red makes the selection easy to pick out in a screenshot.
        grid.setBackColorSel(QColor(255, 0, 0));
        QVERIFY(gui::showAndActivate(&grid));
        // The style may shade the selection a little: red enough is red.
        const auto selectionShown = [&grid](int row, int col) {
            // Grabs the widget and reads the colour at the centre of the cell's rectangle.
            const QImage shot = grid.grab().toImage();
            const QColor colour(shot.pixel(grid.cellRect(row, col).center()));
            return colour.red() > 200 && colour.green() < 100 && colour.blue() < 100;
        };
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(grid.Col(), 1);
        // Cell (1,1) is current, but the grid is blank, so no selection colour is drawn.
        QVERIFY(!selectionShown(1, 1));

        // Text in column 2 makes row 1 a data row, and the current cell (1,1) then shows the
        // selection colour even though it is empty.
        grid.setTextMatrix(1, 2, QStringLiteral("LB"));
        QVERIFY(selectionShown(1, 1));
        grid.RemoveItem(1);
        QVERIFY(grid.IsBlank());
        QVERIFY(!selectionShown(1, 1));
        grid.AddItem(QStringLiteral("\tXR"));
        // The new row becomes current, so its cell shows the selection colour.
        grid.setRow(2);
        QVERIFY(selectionShown(2, 1));
    }

    void pictures()
    {
        ui::FlexGrid grid;
        grid.setCols(3);
        // The row is appended after the initial row 1, so it is row 2.
        grid.AddItem(QStringLiteral("\tA\tB"));
        QPixmap red(16, 16);
        red.fill(Qt::red);
        grid.setCellPicture(2, 1, QIcon(red));
        QVERIFY(!grid.cellPicture(2, 1).isNull());
        QVERIFY(grid.cellPicture(1, 1).isNull());
        // Inserting at 1 moves row 2 to row 3, and its picture goes with it.
        grid.AddItem(QStringLiteral("\tX"), 1); // the pictures move with their rows
        QVERIFY(!grid.cellPicture(3, 1).isNull());
        QVERIFY(grid.cellPicture(2, 1).isNull());
        grid.Clear();
        // Clear keeps Rows, as clearKeepsTheShape shows, but it removes every picture.
        QVERIFY(grid.cellPicture(3, 1).isNull());
    }

    void formatString()
    {
        ui::FlexGrid grid;
        grid.setCols(6);
        // Fields are split at '|'; a leading '<' or '>' sets the column's alignment and is removed
        // from the title, while blanks in the title are kept.
        grid.setFormatString(QStringLiteral(" |<DEPT|<DESCRIPTION   |QTY|>AMOUNT"));
        QCOMPARE(grid.Cols(), 6); // never lowered
        // The sixth column has no field in the string, so its title stays empty.
        QCOMPARE(rowTexts(grid, 0), (QStringList { " ", "DEPT", "DESCRIPTION   ", "QTY", "AMOUNT", "" }));
        QCOMPARE(grid.ColAlignment(1), int(ui::flexAlignLeftCenter));
        // "QTY" has no prefix, so column 3 gets general alignment.
        QCOMPARE(grid.ColAlignment(3), int(ui::flexAlignGeneral));
        QCOMPARE(grid.ColAlignment(4), int(ui::flexAlignRightCenter));
        // Each column as wide as its title, the blanks included.
        QVERIFY(grid.ColWidth(2) > grid.ColWidth(1));
        const int titleWidth = grid.fontMetrics().horizontalAdvance(QStringLiteral("DESCRIPTION   "));
        QVERIFY(grid.columnWidth(2) >= titleWidth);

        // Seven fields with six columns: the column count goes up to match.
        grid.setFormatString(QStringLiteral("A|B|C|D|E|F|G"));
        QCOMPARE(grid.Cols(), 7); // raised
    }

    void alignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("horizontal");
        // General alignment puts numbers on the right, even with a leading blank, and puts text
        // and dates on the left.
        QTest::newRow("general number") << int(ui::flexAlignGeneral) << " 150.50" << int(Qt::AlignRight);
        QTest::newRow("general text") << int(ui::flexAlignGeneral) << "CBC" << int(Qt::AlignLeft);
        QTest::newRow("general date") << int(ui::flexAlignGeneral) << "1/5/2024" << int(Qt::AlignLeft);
        QTest::newRow("left number") << int(ui::flexAlignLeftCenter) << "150" << int(Qt::AlignLeft);
        QTest::newRow("right text") << int(ui::flexAlignRightCenter) << "CBC" << int(Qt::AlignRight);
        QTest::newRow("centre") << int(ui::flexAlignCenterCenter) << "Y" << int(Qt::AlignHCenter);
    }
    void alignment()
    {
        QFETCH(int, alignment);
        QFETCH(QString, text);
        QFETCH(int, horizontal);
        ui::FlexGrid grid;
        grid.setTextMatrix(1, 1, text);
        grid.setColAlignment(1, alignment); // applies to cells already filled
        QCOMPARE(
            int(grid.model()->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask),
            horizontal);
    }

    void fillFromRecordset()
    {
        // Five fields and two records; the second record has a null name, a whole-number double
        // and a midnight time.
        const data::Recordset rs({ "Hospital #", "Patient Name", "Amount", "Qty", "Admission Date" },
            { { QVariant("00012345"), QVariant("DELA CRUZ, JUAN"), QVariant(150.5), QVariant(qint64(2)),
                  QVariant(QDateTime(QDate(2024, 1, 5), QTime(15, 4, 5))) },
                { QVariant("00012346"), QVariant(), QVariant(1000.0), QVariant(qint64(0)),
                    QVariant(QDateTime(QDate(2024, 2, 29), QTime(0, 0))) } });
        ui::FlexGrid grid;
        grid.setFromRecordset(rs);
        QCOMPARE(grid.Cols(), 6); // the fixed column in front
        // One heading row plus the two records.
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(rowTexts(grid, 0),
            (QStringList { "", "Hospital #", "Patient Name", "Amount", "Qty", "Admission Date" }));
        // A double shows as "150.5", an int64 as "2", and a date-time as month/day/year with a
        // 12-hour time and AM/PM.
        QCOMPARE(rowTexts(grid, 1),
            (QStringList { "", "00012345", "DELA CRUZ, JUAN", "150.5", "2", "1/5/2024 3:04:05 PM" }));
        // A null value shows as an empty cell, 1000.0 shows as "1000", and a midnight time shows
        // the date alone.
        QCOMPARE(rowTexts(grid, 2), (QStringList { "", "00012346", "", "1000", "0", "2/29/2024" }));
        // An untitled section shows nothing (not its number).
        QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), QString());
        // After filling, the current row is the first data row.
        QCOMPARE(grid.Row(), 1);

        // Filling again replaces everything; an empty result leaves the heading only.
        grid.setCellBackColor(1, 1, Qt::blue);
        // One field and no records: unlike RemoveItem, no blank row is kept, so Rows is 1 and Cols
        // is 2.
        grid.setFromRecordset(data::Recordset({ "Code" }, {}));
        QCOMPARE(grid.Cols(), 2);
        QCOMPARE(grid.Rows(), 1);
        QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("Code"));
    }

    void clearKeepsTheShape()
    {
        ui::FlexGrid grid;
        grid.setCols(3);
        grid.setFormatString(QStringLiteral(" |<A|<B"));
        grid.setColWidth(2, 2000);
        grid.AddItem(QStringLiteral("1\tx\ty"));
        grid.setCellForeColor(2, 1, Qt::red);
        // Clear empties every text, heading included, and resets cell colours, but keeps Rows,
        // Cols and column widths.
        grid.Clear();
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.Cols(), 3);
        QCOMPARE(grid.ColWidth(2), 2000);
        QCOMPARE(rowTexts(grid, 0), (QStringList { "", "", "" }));
        QCOMPARE(rowTexts(grid, 2), (QStringList { "", "", "" }));
        // The cell's text colour returns to the palette's Text colour.
        QCOMPARE(grid.cellForeColor(2, 1), grid.palette().color(QPalette::Text));
    }

    void currentCellColours()
    {
        ui::FlexGrid grid;
        grid.setCols(3);
        grid.setRows(4);
        // oleColor reads its bytes as blue, green, red from high to low, so 0xFEE2C5 gives red
        // 197, green 226 and blue 254.
        const QColor lightBlue = ui::oleColor(0xFEE2C5);
        QCOMPARE(lightBlue, QColor(197, 226, 254));
        grid.setRow(2);
        grid.setCol(2);
        // With no row or column given, the colour goes to the current cell (2,2).
        grid.setCellBackColor(lightBlue);
        grid.setCellForeColor(ui::oleColor(0xFF0000));
        QCOMPARE(grid.cellBackColor(2, 2), lightBlue);
        // In the same byte order, 0xFF0000 is pure blue.
        QCOMPARE(grid.cellForeColor(2, 2), QColor(Qt::blue));
        QCOMPARE(grid.cellBackColor(2, 1), grid.BackColor());
        // Fixed cells are drawn with the palette's Button colour, not the grid's BackColor.
        QCOMPARE(grid.cellBackColor(2, 0), grid.palette().color(QPalette::Button)); // fixed column
        // With the top bit set, the value is taken from the application palette; here the expected
        // result is its Text colour.
        QCOMPARE(ui::oleColor(0x80000008), QApplication::palette().color(QPalette::Text));
    }

    // The back colour fills the cells; the area past the last row and column
    // keeps the grid's own background.
    void backColorFillsTheCellsOnly()
    {
        ui::FlexGrid grid;
        grid.resize(400, 200);
        grid.setCols(3);
        grid.setRows(3);
        // Narrow columns and only three rows leave part of the viewport past the last cell in a
        // 400 x 200 grid.
        grid.setColWidth(1, 900);
        grid.setColWidth(2, 900);
        grid.setTextMatrix(2, 2, QStringLiteral("x"));
        const QColor pink(255, 192, 192);
        grid.setBackColor(pink);
        QCOMPARE(grid.BackColor(), pink);
        QVERIFY(gui::showAndActivate(&grid));
        grid.setRow(2);
        // The current cell is moved off (2,2) so the sampled cell is not drawn in the selection
        // colour.
        grid.setCol(1);
        const QImage shot = grid.grab().toImage();
        const QRect cell = grid.cellRect(2, 2);
        QCOMPARE(QColor(shot.pixel(cell.center())), pink);
        // A point 5 pixels inside the viewport's bottom-right corner, in grid coordinates, which
        // match the grabbed image.
        const QPoint past = grid.viewport()->geometry().bottomRight() - QPoint(5, 5);
        QVERIFY(!cell.contains(past));
        QVERIFY(QColor(shot.pixel(past)) != pink);
    }

    void fixedCellsCannotBeSelected()
    {
        ui::FlexGrid grid;
        grid.setCols(3);
        grid.setRows(3);
        grid.setFixedCols(2);
        // Subtracting 1 converts a grid row to a model row, because of the single fixed row.
        const auto flags = [&grid](int row, int col) { return grid.model()->index(row - 1, col).flags(); };
        // With two fixed columns, column 1 is fixed and cannot be selected.
        QCOMPARE(flags(2, 1) & Qt::ItemIsSelectable, Qt::ItemFlags());
        QVERIFY(flags(2, 2) & Qt::ItemIsSelectable);
        grid.setFixedCols(1);
        // With one fixed column, column 1 is ordinary again and can be selected.
        QVERIFY(flags(2, 1) & Qt::ItemIsSelectable);
    }

    void userEventsAndCodeMoves()
    {
        ui::FlexGrid grid;
        grid.resize(400, 200);
        grid.setCols(3);
        grid.setRows(4);
        grid.setSelectionMode(ui::flexSelectionByRow);
        QVERIFY(gui::showAndActivate(&grid));
        QStringList seen;
        connect(&grid, &ui::FlexGrid::LeaveCell, this,
            [&] { seen << QStringLiteral("Leave %1,%2").arg(grid.Row()).arg(grid.Col()); });
        connect(&grid, &ui::FlexGrid::EnterCell, this,
            [&] { seen << QStringLiteral("Enter %1,%2").arg(grid.Row()).arg(grid.Col()); });
        connect(&grid, &ui::FlexGrid::RowColChange, this, [&] { seen << QStringLiteral("RowColChange"); });
        connect(&grid, &ui::FlexGrid::Click, this, [&] { seen << QStringLiteral("Click"); });
        connect(&grid, &ui::FlexGrid::DblClick, this, [&] { seen << QStringLiteral("DblClick"); });
        QSignalSpy mouseDown(&grid, &ui::FlexGrid::MouseDown);

        // Code moves the current cell silently.
        grid.setRow(2);
        grid.setCol(2);
        // No Leave, Enter, RowColChange or Click was raised by the code moves.
        QVERIFY(seen.isEmpty());

        gui::clickCell(&grid, 3, 1);
        // A click raises Leave with the old cell, Enter with the new one, then RowColChange, and
        // Click last.
        QCOMPARE(seen, (QStringList { "Leave 2,2", "Enter 3,1", "RowColChange", "Click" }));
        // MouseRow and MouseCol record the cell under the mouse, in grid rows and columns.
        QCOMPARE(grid.MouseRow(), 3);
        QCOMPARE(grid.MouseCol(), 1);

        seen.clear();
        gui::press(&grid, ui::vbKeyUp);
        // A keyboard move raises the same sequence as a click, but without Click.
        QCOMPARE(seen, (QStringList { "Leave 3,1", "Enter 2,1", "RowColChange" }));

        seen.clear();
        gui::doubleClickCell(&grid, 2, 1);
        // Only checks that DblClick is present, because a double click also delivers the presses
        // that raise the other events.
        QVERIFY(seen.contains(QStringLiteral("DblClick")));

        // The right button only raises MouseDown: the current cell stays.
        seen.clear();
        mouseDown.clear();
        gui::rightClickCell(&grid, 3, 2);
        QCOMPARE(mouseDown.count(), 1);
        // MouseDown's first argument is the button.
        QCOMPARE(mouseDown.at(0).at(0).toInt(), int(ui::vbRightButton));
        QVERIFY(seen.isEmpty());
        // The current row stays 2, while MouseRow still follows the right-clicked cell.
        QCOMPARE(grid.Row(), 2);
        QCOMPARE(grid.MouseRow(), 3);
    }

    void topRowAndRedraw()
    {
        ui::FlexGrid grid;
        grid.resize(300, 120);
        grid.setCols(2);
        // Drawing is off while the 50 rows are added, and turned back on before the grid is shown.
        grid.setRedraw(false);
        for (int i = 1; i <= 50; ++i)
            grid.AddItem(QStringLiteral("\t%1").arg(i));
        grid.setRedraw(true);
        QVERIFY(gui::showAndActivate(&grid));
        // After showing, the first non-fixed row is at the top.
        QCOMPARE(grid.TopRow(), 1);
        grid.setTopRow(20);
        QCOMPARE(grid.TopRow(), 20);
        // Row 1 is the initial empty row, so AddItem puts "1" in row 2, and row 20 holds "19".
        QCOMPARE(grid.TextMatrix(grid.TopRow(), 1), QStringLiteral("19"));
    }
};
RR_REGISTER_TEST(FlexGridTest);

#include "tst_flexgrid.moc"
