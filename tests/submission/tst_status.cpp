// The request status lists of the workspace (Get_CanPenProc): the pending,
// processed and results lists read through the request-list component, their
// layouts when empty, the pending test, and the assessment list.
#include "StatusBench.h"

#include "platform/ui/FlexGrid.h"
#include "services/modGlobals.h"
#include "submission/RequestStatus.h"
#include "submission/RequestStatusPage.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>

namespace {

const QStringList ListTitles { "ITEM DESCRIPTION", "QTY", "DEPT", "REQUEST DATE/TIME", "Code", "REQUESTED BY",
    "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY", "REMARKS" };

// The three lists are entries 0, 1 and 2 of the page's mshflexProcessed array, in the order
// processed, pending, results; these helpers keep that index order in one place.
ui::FlexGrid& processedList(frmFinal& w)
{
    return *submission::RequestStatusPage::of(w)->mshflexProcessed[0];
}
ui::FlexGrid& pendingList(frmFinal& w)
{
    return *submission::RequestStatusPage::of(w)->mshflexProcessed[1];
}
ui::FlexGrid& resultsList(frmFinal& w)
{
    return *submission::RequestStatusPage::of(w)->mshflexProcessed[2];
}

// The pending test other windows run right after Get_CanPenProc.
bool hasPending(frmFinal& w)
{
    // Row 1, column 1 is the first record's description. The empty layout leaves that cell blank,
    // which gives false.
    return !pendingList(w).TextMatrix(1, 1).isEmpty();
}

// The list is taken by value and returned trimmed, so headings are compared without surrounding
// spaces.
QStringList trimmed(QStringList texts)
{
    for (QString& text : texts)
        text = text.trimmed();
    return texts;
}

} // namespace

// Each test opens its own StatusBench, and through it its own workspace window.
class TestRequestStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The demo patient's lists as the patient load fills them.
    void listsOfDemoPatient()
    {
        StatusBench bench;
        frmFinal& w = bench.open();

        ui::FlexGrid& pending = pendingList(w);
        QVERIFY(pending.isEnabled());
        // The pending list carries one column more than the processed list; column 12 holds the
        // request number under a REQUESTNUM heading.
        QCOMPARE(pending.Cols(), 13);
        QCOMPARE(StatusBench::column(pending, 1), QStringList({ "CBC", "IV ADMINISTRATION SET ADULT" }));
        QCOMPARE(StatusBench::column(pending, 3), QStringList({ "LB", "CS" }));
        QCOMPARE(StatusBench::column(pending, 12), QStringList({ "100006", "100007" }));
        QCOMPARE(pending.TextMatrix(0, 12), QStringLiteral("REQUESTNUM"));
        QCOMPARE(pending.ColWidth(12), 1000);
        QVERIFY(hasPending(w));

        ui::FlexGrid& processed = processedList(w);
        QVERIFY(processed.isEnabled());
        QCOMPARE(processed.Cols(), 12);
        QCOMPARE(StatusBench::titles(processed), ListTitles);
        QCOMPARE(StatusBench::column(processed, 5), QStringList({ "2001", "3001", "10002", "5301", "5101" }));
        QCOMPARE(processed.TextMatrix(2, 11), QStringLiteral("REVOKED: DOCTOR CANCELLED THE ORDER"));
        QCOMPARE(processed.TextMatrix(1, 8), QStringLiteral("XR01"));
        // The widths are checked relative to column 0, so the test holds whatever width column 0
        // is given.
        QCOMPARE(processed.ColWidth(1), processed.ColWidth(0) + 3000);
        QCOMPARE(processed.ColWidth(4), processed.ColWidth(0) + 2000);

        ui::FlexGrid& results = resultsList(w);
        QCOMPARE(StatusBench::titles(results), ListTitles);
        QCOMPARE(StatusBench::column(results, 1), QStringList({ "Arterial blood gas", "ECG", "Chest PA" }));
        // The progress meter reads 100 once the patient load has finished.
        QCOMPARE(w.ProgressBarMeter->value(), 100);
    }

    // No request at all: titles and one blank, disabled row in the pending
    // list, the six-column layout in the two others.
    void patientWithoutRequests()
    {
        StatusBench bench;
        frmFinal& w = bench.open(QStringLiteral("100003"), QStringLiteral("24000103"));

        ui::FlexGrid& pending = pendingList(w);
        QVERIFY(!pending.isEnabled());
        // Two rows means the title row plus the single blank record row.
        QCOMPARE(pending.Rows(), 2);
        QCOMPARE(pending.Cols(), 13);
        QCOMPARE(StatusBench::titles(pending).mid(0, 11), ListTitles);
        QVERIFY(!hasPending(w));

        // The processed and results lists share the same six-column empty layout, so one loop
        // checks both.
        for (ui::FlexGrid* list : { &processedList(w), &resultsList(w) }) {
            QVERIFY(!list->isEnabled());
            QCOMPARE(list->Rows(), 2);
            QCOMPARE(list->Cols(), 6);
            QCOMPARE(trimmed(StatusBench::titles(*list)),
                QStringList({ "ITEM DESCRIPTION", "QTY", "DEPT", "DATE/TIME", "Code" }));
            QCOMPARE(list->TextMatrix(1, 1), QString());
        }
    }

    // A request sent is pending; once its department processes it, it leaves
    // the pending list and the processed list takes its full layout again.
    void requestMovesFromPendingToProcessed()
    {
        StatusBench bench;
        frmFinal& w = bench.open(QStringLiteral("100003"), QStringLiteral("24000103"));
        // addRequest returns the new request number, which is matched later against pending column
        // 12 and passed to process.
        const QString number = bench.addRequest(QStringLiteral("24000103"), QStringLiteral("XR"),
            QStringLiteral("2001"), QStringLiteral("Chest PA"));

        // The Refresh button reloads the lists after the request has been added.
        submission::RequestStatusPage::of(w)->cmdView_Click(0); // "Refresh"
        QCOMPARE(StatusBench::column(pendingList(w), 12), QStringList { number });
        QCOMPARE(pendingList(w).TextMatrix(1, 6), QStringLiteral("AQUINO, SARAH"));
        QVERIFY(hasPending(w));
        // Nothing has been processed yet, so the processed list keeps the six-column empty layout.
        QCOMPARE(processedList(w).Cols(), 6);

        bench.process(number);
        // Get_CanPenProc is called directly, as the window does to reload, after the department
        // processes the request.
        w.Get_CanPenProc();
        QVERIFY(!hasPending(w));
        QVERIFY(!pendingList(w).isEnabled());
        ui::FlexGrid& processed = processedList(w);
        QVERIFY(processed.isEnabled());
        QCOMPARE(processed.Cols(), 12);
        // Two rows means the title row plus the one processed request.
        QCOMPARE(processed.Rows(), 2);
        QCOMPARE(processed.TextMatrix(1, 1), QStringLiteral("Chest PA"));
        QCOMPARE(processed.TextMatrix(1, 8), QStringLiteral("XR01"));
        QCOMPARE(processed.TextMatrix(1, 11), QString()); // Null remarks
        QCOMPARE(processed.TextMatrix(1, 9), QString()); // no result yet
    }

    // A record with an empty description keeps its row: the next record goes
    // below it, not over it.
    void emptyDescriptionKeepsItsRow()
    {
        StatusBench bench;
        frmFinal& w = bench.open(QStringLiteral("100003"), QStringLiteral("24000103"));
        bench.process(bench.addRequest(
            QStringLiteral("24000103"), QStringLiteral("XR"), QStringLiteral("2001"), QString()));
        bench.process(bench.addRequest(QStringLiteral("24000103"), QStringLiteral("US"),
            QStringLiteral("3001"), QStringLiteral("Whole abdomen")));
        w.Get_CanPenProc();
        // Column 5 holds the codes; seeing both, in order, shows the record with no description
        // kept row 1.
        QCOMPARE(StatusBench::column(processedList(w), 5), QStringList({ "2001", "3001" }));
    }

    void assessmentList_data()
    {
        // idNum selects the admission, showAmount sets the global that decides whether amounts
        // show, and rows is the expected count of assessment lines.
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("showAmount");
        QTest::addColumn<int>("rows");
        QTest::newRow("one clinical line, amounts shown") << "24000103" << true << 1;
        QTest::newRow("one clinical line, amounts hidden") << "24000103" << false << 1;
        QTest::newRow("no assessment") << "24000101" << false << 0;
    }
    void assessmentList()
    {
        QFETCH(QString, idNum);
        QFETCH(bool, showAmount);
        QFETCH(int, rows);
        StatusBench bench;
        // The global is set before the list loads, because the load reads it to size the amount
        // column.
        g().IsShowAmount = showAmount;
        QWidget tab;
        ui::FlexGrid list(&tab);
        QLabel message(QStringLiteral("No Assessment Entered"), &tab);
        // The id is passed with a trailing space, and the expected rows show that the load still
        // finds that admission's lines.
        submission::LoadAssessmentList(list, &message, idNum + QStringLiteral(" "));
        // Rows() counts the title row, hence the minus one.
        QCOMPARE(list.Rows() - 1, rows);
        // The message is visible exactly when the list has no lines.
        QCOMPARE(!message.isHidden(), rows == 0);
        // Column 5 is 3000 wide when amounts are shown and collapsed to 0 when they are hidden.
        QCOMPARE(list.ColWidth(5), showAmount ? 3000 : 0);
        QCOMPARE(list.ColWidth(8), 2500);
        QCOMPARE(list.ColWidth(1), 0);
        QCOMPARE(list.TextMatrix(0, 5), QStringLiteral("Description"));
        if (rows > 0) {
            // With lines present, the current row is placed on the first of them.
            QCOMPARE(list.Row(), 1);
            QCOMPARE(list.TextMatrix(1, 5), QStringLiteral("CBC"));
            QCOMPARE(list.TextMatrix(1, 6), QStringLiteral("RR5000"));
        }
    }

    // Without the request-list component the refresh fails to its caller,
    // after the lists were laid out afresh.
    void missingComponentGoesToCaller()
    {
        StatusBench bench;
        frmFinal& w = bench.open();
        // Resetting the global drops the request-list component, so the next reload has nothing to
        // read through.
        g().NurseRequest.reset();
        QVERIFY_THROWS_EXCEPTION(std::exception, w.Get_CanPenProc());
        // The blank pending cell shows the lists were cleared before the call threw.
        QCOMPARE(pendingList(w).TextMatrix(1, 1), QString());
    }
};

// Registers the class with the test registry so the runner can find it.
RR_REGISTER_TEST(TestRequestStatus);
#include "tst_status.moc"
