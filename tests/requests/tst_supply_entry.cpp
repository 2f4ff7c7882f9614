// The supply request window: a line through its look-up, quantity, remarks
// and STAT cells, the refusals of its look-up, and the save of "CS" requests
// with each line's own STAT.
#include "RequestBench.h"

#include "platform/ui/FlexGrid.h"
#include "requests/frmCSREntry.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QPushButton>
#include <QTest>

using namespace requests;
namespace gui = testing::gui;
using Cell = QPair<int, int>;

// Each slot constructs its own RequestBench and UiResponder rather than sharing them across slots,
// so the rows a save writes in one slot are counted only within that slot.
class SupplyEntryTest : public QObject
{
    Q_OBJECT

private slots:
    // Walks the first line through every cell in order (code, quantity, remarks, STAT), adds a
    // second routine line, then saves and checks the single row written for each line.
    void lineAndSave()
    {
        RequestBench bench;
        frmCSREntry& w = bench.open<frmCSREntry>();
        QCOMPARE(w.windowTitle(), QStringLiteral("Central Supply Request Entry"));
        testing::UiResponder ui;
        // A valid code fills the description and a default quantity of 1 with its amount of 8,
        // then moves the editor to the quantity cell.
        bench.enter(QStringLiteral("20002"));
        QCOMPARE(bench.cell(1, colDescription), QStringLiteral("SYRINGE"));
        QCOMPARE(bench.cell(1, colQuantity), QStringLiteral("1"));
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("8"));
        QCOMPARE(bench.editorAt(), Cell(1, colQuantity));
        // The amount follows the quantity. At 8 for one unit, a quantity of 5 gives 5 × 8 = 40.
        bench.enter(QStringLiteral("5"));
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("40"));
        // Remarks are free text; after them the editor lands on the STAT cell, the last cell of a
        // line.
        bench.enter(QStringLiteral("FOR IV LINE"));
        QCOMPARE(bench.editorAt(), Cell(1, frmCSREntry::colStat));
        // The box is expected before the entry that raises it. "YES" is refused because only a
        // single Y or N is accepted, and the cell keeps its "N".
        ui.expect(QStringLiteral("Invalid entry. Please Enter <Y> STAT and <N> Non STAT."))
            .title(QStringLiteral("Notification"));
        bench.enter(QStringLiteral("YES"));
        QCOMPARE(bench.cell(1, frmCSREntry::colStat), QStringLiteral("N"));
        // An accepted "Y" ends the line and opens row 2 at its code cell.
        bench.enter(QStringLiteral("Y"));
        QCOMPARE(bench.editorAt(), Cell(2, colCode));
        // The second line stops after its quantity. Quantity 2 is saved with amount 6, that is 3
        // for one unit.
        bench.enter(QStringLiteral("20003"));
        bench.enter(QStringLiteral("2"));
        // The second line is left routine.
        QCOMPARE(bench.cell(2, frmCSREntry::colStat), QStringLiteral("N"));

        // The answers are set up on ui before the save click. The save must then meet every
        // expectation (ui.verify) and unload the window.
        RequestBench::doctorAndUser(ui);
        gui::click(w.cmdMedOption[0]);
        QVERIFY(ui.verify());
        QVERIFY(!ui::forms().isLoaded<frmCSREntry>());
        // Each supply row carries its own line's STAT cell (a medicine row is
        // always sent as STAT), and "0" as its generic flag.
        const QString mine
            = QStringLiteral("IDNum = '24000101' AND RevenueID = 'CS' AND RecordStatus = '' AND "
                             "RequestBy = 'SN01' AND IsGeneric = '0' AND ");
        // The condition must match exactly one row for each line. The first row carries the "Y"
        // typed into its STAT cell, the second the default "N".
        QCOMPARE(
            bench.count(QStringLiteral("STATION..tbNurseCommunicationFile"),
                mine + QStringLiteral("ItemID = '20002' AND Quantity = 5 AND Amount = 40 AND Stat = 'Y'")),
            1);
        QCOMPARE(
            bench.count(QStringLiteral("STATION..tbNurseCommunicationFile"),
                mine + QStringLiteral("ItemID = '20003' AND Quantity = 2 AND Amount = 6 AND Stat = 'N'")),
            1);
    }

    // Each row gives a code typed into row 2, the box it must raise, and what the code cell holds
    // after the refusal. An empty message stands for the pending request's box, whose wording the
    // test leaves open.
    void lookUpRefusals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("codeCell");
        // An unknown code stays in the cell, so it can be corrected.
        QTest::newRow("unknown") << "99999"
                                 << "Code does not exist."
                                 << "99999";
        // The same code as row 1 is wiped from the cell.
        QTest::newRow("same supply") << "20002"
                                     << "Can't request the same supply."
                                     << "";
        QTest::newRow("pending") << "20001"
                                 << ""
                                 << "";
    }
    // Row 1 is completed with code 20002, quantity 1, empty remarks and STAT "N", which moves the
    // editor to row 2. Each refused code must leave row 2 without a description and keep the
    // editor on its code cell.
    void lookUpRefusals()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, codeCell);
        RequestBench bench;
        bench.open<frmCSREntry>();
        testing::UiResponder ui;
        bench.enter(QStringLiteral("20002"));
        bench.enter(QStringLiteral("1"));
        bench.enter(QString());
        bench.enter(QStringLiteral("N"));
        if (message.isEmpty())
            ui.expectContaining(QString()); // the pending request's own message
        else
            ui.expect(message).title(QStringLiteral("Notification"));
        bench.enter(code);
        QVERIFY(ui.verify());
        QCOMPARE(bench.cell(2, colCode), codeCell);
        QVERIFY(bench.cell(2, colDescription).isEmpty());
        QCOMPARE(bench.editorAt(), Cell(2, colCode));
    }
};

RR_REGISTER_TEST(SupplyEntryTest);
#include "tst_supply_entry.moc"
