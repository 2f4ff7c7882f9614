// The grid model: sizes, headings, rows, widths, colours, recordsets, events.
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace gui = testing::gui;

namespace {

QStringList rowTexts(const ui::FlexGrid& grid, int row)
{
    QStringList texts;
    for (int c = 0; c < grid.Cols(); ++c)
        texts.append(grid.TextMatrix(row, c));
    return texts;
}

} // namespace

class FlexGridTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults()
    {
        ui::FlexGrid grid;
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.Cols(), 2);
        QCOMPARE(grid.FixedRows(), 1);
        QCOMPARE(grid.FixedCols(), 1);
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(grid.Col(), 1);
        QCOMPARE(grid.rowCount(), 1); // row 0 is the header
    }

    void headingRowIsTheHeader()
    {
        ui::FlexGrid grid;
        grid.setCols(3);
        grid.setTextMatrix(0, 1, QStringLiteral("Name"));
        QCOMPARE(grid.horizontalHeaderItem(1)->text(), QStringLiteral("Name"));
        QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("Name"));
        grid.setTextMatrix(1, 1, QStringLiteral("DELA CRUZ"));
        QCOMPARE(grid.item(0, 1)->text(), QStringLiteral("DELA CRUZ"));

        // Without fixed rows row 0 is an ordinary row; texts stay where they were.
        grid.setFixedRows(0);
        QVERIFY(grid.horizontalHeader()->isHidden());
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("Name"));
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("DELA CRUZ"));
    }

    void addItemSplitsAtTabs()
    {
        ui::FlexGrid grid;
        grid.setCols(4);
        grid.AddItem(QStringLiteral("\tLB\t1001\tCBC"));
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(rowTexts(grid, 2), (QStringList { "", "LB", "1001", "CBC" }));
        grid.AddItem(QStringLiteral("\tXR\t2002\tCHEST PA\textra\tcells"), 1);
        QCOMPARE(grid.Rows(), 4);
        QCOMPARE(rowTexts(grid, 1), (QStringList { "", "XR", "2002", "CHEST PA" }));
        QCOMPARE(rowTexts(grid, 3), (QStringList { "", "LB", "1001", "CBC" }));
    }

    void removeItem()
    {
        ui::FlexGrid grid;
        grid.setCols(3);
        grid.setRows(2);
        grid.setTextMatrix(1, 0, QStringLiteral("1"));
        grid.setTextMatrix(1, 1, QStringLiteral("A"));
        grid.AddItem(QStringLiteral("2\tB\tb"));
        grid.AddItem(QStringLiteral("3\tC\tc"));
        grid.RemoveItem(2);
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("C"));

        grid.RemoveItem(2);
        // The only data row left: it stays, its non-fixed cells empty.
        grid.setCellBackColor(1, 1, Qt::red);
        grid.RemoveItem(1);
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(rowTexts(grid, 1), (QStringList { "1", "", "" }));
        QCOMPARE(grid.cellBackColor(1, 1), grid.BackColor());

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
        QCOMPARE(grid.columnWidth(1), ui::twipsToPixels(1500, &grid));
        QVERIFY(!grid.isColumnHidden(1));

        grid.setColWidth(2, 0);
        QVERIFY(grid.isColumnHidden(2));
        QCOMPARE(grid.ColWidth(2), 0);
        grid.setColWidth(3, 1); // the customary 1 twip: hidden, and says so
        QVERIFY(grid.isColumnHidden(3));
        QCOMPARE(grid.ColWidth(3), 1);
        grid.setColWidth(3, 960);
        QVERIFY(!grid.isColumnHidden(3));
        // A hidden column keeps its texts.
        grid.setTextMatrix(1, 2, QStringLiteral("hidden"));
        QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("hidden"));
    }

    void formatString()
    {
        ui::FlexGrid grid;
        grid.setCols(6);
        grid.setFormatString(QStringLiteral(" |<DEPT|<DESCRIPTION   |QTY|>AMOUNT"));
        QCOMPARE(grid.Cols(), 6); // never lowered
        QCOMPARE(rowTexts(grid, 0), (QStringList { " ", "DEPT", "DESCRIPTION   ", "QTY", "AMOUNT", "" }));
        QCOMPARE(grid.ColAlignment(1), int(ui::flexAlignLeftCenter));
        QCOMPARE(grid.ColAlignment(3), int(ui::flexAlignGeneral));
        QCOMPARE(grid.ColAlignment(4), int(ui::flexAlignRightCenter));
        // Each column as wide as its title, the blanks included.
        QVERIFY(grid.ColWidth(2) > grid.ColWidth(1));
        const int titleWidth = grid.fontMetrics().horizontalAdvance(QStringLiteral("DESCRIPTION   "));
        QVERIFY(grid.columnWidth(2) >= titleWidth);

        grid.setFormatString(QStringLiteral("A|B|C|D|E|F|G"));
        QCOMPARE(grid.Cols(), 7); // raised
    }

    void alignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("horizontal");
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
        QCOMPARE(int(grid.item(0, 1)->textAlignment() & Qt::AlignHorizontal_Mask), horizontal);
    }

    void fillFromRecordset()
    {
        const data::Recordset rs({ "Hospital #", "Patient Name", "Amount", "Qty", "Admission Date" },
            { { QVariant("00012345"), QVariant("DELA CRUZ, JUAN"), QVariant(150.5), QVariant(qint64(2)),
                  QVariant(QDateTime(QDate(2024, 1, 5), QTime(15, 4, 5))) },
                { QVariant("00012346"), QVariant(), QVariant(1000.0), QVariant(qint64(0)),
                    QVariant(QDateTime(QDate(2024, 2, 29), QTime(0, 0))) } });
        ui::FlexGrid grid;
        grid.setFromRecordset(rs);
        QCOMPARE(grid.Cols(), 6); // the fixed column in front
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(rowTexts(grid, 0),
            (QStringList { "", "Hospital #", "Patient Name", "Amount", "Qty", "Admission Date" }));
        QCOMPARE(rowTexts(grid, 1),
            (QStringList { "", "00012345", "DELA CRUZ, JUAN", "150.5", "2", "1/5/2024 3:04:05 PM" }));
        QCOMPARE(rowTexts(grid, 2), (QStringList { "", "00012346", "", "1000", "0", "2/29/2024" }));
        // An untitled section shows nothing (not its number).
        QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), QString());
        QCOMPARE(grid.Row(), 1);

        // Filling again replaces everything; an empty result leaves the heading only.
        grid.setCellBackColor(1, 1, Qt::blue);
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
        grid.Clear();
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.Cols(), 3);
        QCOMPARE(grid.ColWidth(2), 2000);
        QCOMPARE(rowTexts(grid, 0), (QStringList { "", "", "" }));
        QCOMPARE(rowTexts(grid, 2), (QStringList { "", "", "" }));
        QCOMPARE(grid.cellForeColor(2, 1), grid.palette().color(QPalette::Text));
    }

    void currentCellColours()
    {
        ui::FlexGrid grid;
        grid.setCols(3);
        grid.setRows(4);
        const QColor lightBlue = ui::oleColor(0xFEE2C5);
        QCOMPARE(lightBlue, QColor(197, 226, 254));
        grid.setRow(2);
        grid.setCol(2);
        grid.setCellBackColor(lightBlue);
        grid.setCellForeColor(ui::oleColor(0xFF0000));
        QCOMPARE(grid.cellBackColor(2, 2), lightBlue);
        QCOMPARE(grid.cellForeColor(2, 2), QColor(Qt::blue));
        QCOMPARE(grid.cellBackColor(2, 1), grid.BackColor());
        QCOMPARE(grid.cellBackColor(2, 0), grid.palette().color(QPalette::Button)); // fixed column
        QCOMPARE(ui::oleColor(0x80000008), QApplication::palette().color(QPalette::Text));
    }

    void fixedCellsCannotBeSelected()
    {
        ui::FlexGrid grid;
        grid.setCols(3);
        grid.setRows(3);
        grid.setFixedCols(2);
        QCOMPARE(grid.item(1, 1)->flags() & Qt::ItemIsSelectable, Qt::ItemFlags());
        QVERIFY(grid.item(1, 2) == nullptr || (grid.item(1, 2)->flags() & Qt::ItemIsSelectable));
        grid.setFixedCols(1);
        QVERIFY(grid.item(1, 1)->flags() & Qt::ItemIsSelectable);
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
        QVERIFY(seen.isEmpty());

        gui::clickCell(&grid, 3, 1);
        QCOMPARE(seen, (QStringList { "Leave 2,2", "Enter 3,1", "RowColChange", "Click" }));
        QCOMPARE(grid.MouseRow(), 3);
        QCOMPARE(grid.MouseCol(), 1);

        seen.clear();
        gui::press(&grid, ui::vbKeyUp);
        QCOMPARE(seen, (QStringList { "Leave 3,1", "Enter 2,1", "RowColChange" }));

        seen.clear();
        gui::doubleClickCell(&grid, 2, 1);
        QVERIFY(seen.contains(QStringLiteral("DblClick")));

        // The right button only raises MouseDown: the current cell stays.
        seen.clear();
        mouseDown.clear();
        gui::rightClickCell(&grid, 3, 2);
        QCOMPARE(mouseDown.count(), 1);
        QCOMPARE(mouseDown.at(0).at(0).toInt(), int(ui::vbRightButton));
        QVERIFY(seen.isEmpty());
        QCOMPARE(grid.Row(), 2);
        QCOMPARE(grid.MouseRow(), 3);
    }

    void topRowAndRedraw()
    {
        ui::FlexGrid grid;
        grid.resize(300, 120);
        grid.setCols(2);
        grid.setRedraw(false);
        for (int i = 1; i <= 50; ++i)
            grid.AddItem(QStringLiteral("\t%1").arg(i));
        grid.setRedraw(true);
        QVERIFY(gui::showAndActivate(&grid));
        QCOMPARE(grid.TopRow(), 1);
        grid.setTopRow(20);
        QCOMPARE(grid.TopRow(), 20);
        QCOMPARE(grid.TextMatrix(grid.TopRow(), 1), QStringLiteral("19"));
    }
};
RR_REGISTER_TEST(FlexGridTest);

#include "tst_flexgrid.moc"
