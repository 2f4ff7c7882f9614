// The request status area of the workspace's "Nurses Activity Request" tab:
// its controls and where they stand, the "Refresh" and "&Exit" buttons and
// the pending-request report pictures.
#include "FinalBench.h"

#include "components/NurseActivity.h"
#include "components/ProgIds.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportView.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "services/modGlobals.h"
#include "submission/RequestStatusPage.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace gui = testing::gui;

namespace {

// The workspace of a demo patient on its "Nurses Activity Request" tab, with
// the request-list component the lists are read through. The bench's patient
// load leaves the lists alone (its hooks only record), so the lists hold
// what "Refresh" brought.
struct StatusTabBench
{
    explicit StatusTabBench(
        const QString& hospNum = QStringLiteral("100001"), const QString& idNum = QStringLiteral("24000101"))
    {
        g().NurseRequest
            = bench.registry->createAs<components::INurseRequest>(components::progid::NurseRequest);
        w = &bench.open(hospNum, idNum, frmFinal::TabNursesActivity);
        w->resize(w->sizeHint());
        if (!gui::showAndActivate(w))
            QTest::qFail("the workspace was not shown", __FILE__, __LINE__);
        bench.called.clear();
    }

    // A pending request of a patient at a station, as the orders save writes it.
    void addPending(const QString& number, const QString& hospNum, const QString& idNum,
        const QString& description, const QString& station = QStringLiteral("RR"))
    {
        bench.fx.insert(QStringLiteral("STATION..tbNurseCommunicationFile"),
            { { "RequestNum", number }, { "HospNum", hospNum }, { "IDNum", idNum }, { "ItemID", "2001" },
                { "RevenueID", "XR" }, { "Description", description }, { "Quantity", 1 },
                { "RequestDate", bench.fx.now() }, { "RequestBy", "SN01" }, { "RecordStatus", "" },
                { "StationID", station } });
    }

    // The request status page of the workspace.
    submission::RequestStatusPage& status() const { return *submission::RequestStatusPage::of(*w); }

    FinalBench bench;
    frmFinal* w = nullptr;
};

QStringList column(const ui::FlexGrid& grid, int col)
{
    QStringList cells;
    for (int row = 1; row < grid.Rows(); ++row)
        cells << grid.TextMatrix(row, col);
    return cells;
}

// A control's place on the tab page.
QRect placeOf(const QWidget* control, const QWidget* page)
{
    return QRect(control->mapTo(page, QPoint(0, 0)), control->size());
}

} // namespace

class FinalStatusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every control of the area, its text, and its place: processed, results
    // and assessments down the left, pending, its report pictures, the
    // reports list and the buttons down the right, each list under its
    // heading; no text is cut short.
    void controlsStandWhereTheyBelong()
    {
        StatusTabBench tab;
        frmFinal& w = *tab.w;
        submission::RequestStatusPage& status = tab.status();
        QWidget* page = w.tabSSTab1->widget(frmFinal::TabNursesActivity);
        QCOMPARE(
            w.tabSSTab1->tabText(frmFinal::TabNursesActivity), QStringLiteral("Nurses Activity Request"));

        QCOMPARE(status.lblListHeading[0]->text(), QStringLiteral("List of Processed Requests"));
        QCOMPARE(status.lblListHeading[1]->text(), QStringLiteral("List of Pending Requests"));
        QCOMPARE(status.lblListHeading[2]->text(), QStringLiteral("List of Exams with Results"));
        QCOMPARE(w.lblReportsHeading->text(), QStringLiteral("Reports"));
        QCOMPARE(status.fraAssessment->title(), QStringLiteral("List of Assessment Entered"));
        QCOMPARE(status.txtMessage->text(), QStringLiteral("No Assessment Entered"));
        QCOMPARE(status.lblPendingRequest[0]->text(), QStringLiteral("Pending Requests Current Station"));
        QCOMPARE(status.lblPendingRequest[1]->text(), QStringLiteral("Pending Requests All Station"));
        QCOMPARE(status.imgPendingRequest[0]->toolTip(),
            QStringLiteral("View All Pending Request in current Station"));
        QCOMPARE(status.imgPendingRequest[1]->toolTip(),
            QStringLiteral("View All Pending Request in All Station"));
        QCOMPARE(w.cmdView[0]->text(), QStringLiteral("Refresh"));
        QCOMPARE(w.cmdView[1]->text(), QStringLiteral("&Exit"));
        // The request list reads them by these names.
        QCOMPARE(w.findChild<ui::FlexGrid*>(QStringLiteral("mshflexList")), status.mshflexList);
        QCOMPARE(w.findChild<QWidget*>(QStringLiteral("txtMessage")), status.txtMessage);

        QList<QWidget*> controls { status.mshflexList, status.txtMessage, status.fraAssessment,
            w.lblReportsHeading, w.mshflexReports };
        for (int i = 0; i < 3; ++i)
            controls << status.mshflexProcessed[size_t(i)] << status.lblListHeading[size_t(i)];
        for (int i = 0; i < 2; ++i)
            controls << status.imgPendingRequest[size_t(i)] << status.lblPendingRequest[size_t(i)]
                     << w.cmdView[size_t(i)];
        for (QWidget* control : controls) {
            QVERIFY2(page->isAncestorOf(control), qPrintable(control->objectName()));
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
            QVERIFY2(
                control->width() >= control->minimumSizeHint().width(), qPrintable(control->objectName()));
            QVERIFY2(
                control->height() >= control->minimumSizeHint().height(), qPrintable(control->objectName()));
        }

        const auto at = [page](const QWidget* control) { return placeOf(control, page); };
        for (int i = 0; i < 3; ++i) {
            const QRect heading = at(status.lblListHeading[size_t(i)]);
            const QRect list = at(status.mshflexProcessed[size_t(i)]);
            QVERIFY(heading.bottom() < list.top());
            QCOMPARE(heading.left(), list.left());
        }
        const QRect processed = at(status.mshflexProcessed[0]);
        const QRect pending = at(status.mshflexProcessed[1]);
        const QRect results = at(status.mshflexProcessed[2]);
        QVERIFY(processed.right() < pending.left());
        QCOMPARE(processed.top(), pending.top());
        QVERIFY(processed.bottom() < at(status.lblListHeading[2]).top());
        QVERIFY(results.bottom() < at(status.fraAssessment).top());
        QVERIFY(at(status.fraAssessment).right() < pending.left());
        for (int i = 0; i < 2; ++i) {
            QVERIFY(pending.bottom() < at(status.imgPendingRequest[size_t(i)]).top());
            QVERIFY(at(status.imgPendingRequest[size_t(i)]).bottom() < at(w.lblReportsHeading).top());
        }
        QVERIFY(at(w.lblReportsHeading).bottom() < at(w.mshflexReports).top());
        QVERIFY(at(w.mshflexReports).bottom() < at(w.cmdView[0]).top());
        QVERIFY(at(w.cmdView[0]).right() < at(w.cmdView[1]).left());
        QVERIFY(at(w.cmdView[1]).right() > pending.right() - 30);
    }

    // Tab goes down the request lists, the assessments and the report
    // pictures, then to the station reports and the buttons.
    void tabGoesThroughTheAreaInOrder()
    {
        StatusTabBench tab;
        frmFinal& w = *tab.w;
        submission::RequestStatusPage& status = tab.status();
        const QList<QWidget*> expected { status.mshflexProcessed[0], status.mshflexProcessed[1],
            status.mshflexProcessed[2], status.mshflexList, status.imgPendingRequest[0],
            status.imgPendingRequest[1], w.mshflexReports, w.cmdView[0], w.cmdView[1] };
        // The controls Tab stops at, one after the other from the first list.
        QList<QWidget*> order;
        QWidget* control = expected.first();
        for (int step = 0; step < 1000 && order.size() < expected.size(); ++step) {
            if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus))
                order << control;
            control = control->nextInFocusChain();
        }
        QCOMPARE(order, expected);
    }

    // "Refresh" rebuilds the lists of the patient in the header, the
    // assessment list with them, and stays on the tab.
    void refreshReloadsTheLists_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<int>("processed");
        QTest::addColumn<bool>("noAssessment");
        QTest::newRow("pending and processed requests, no assessment")
            << "100001"
            << "24000101" << QStringList { "CBC", "IV ADMINISTRATION SET ADULT" } << 5 << true;
        QTest::newRow("no request, one assessment") << "100003"
                                                    << "24000103" << QStringList { "" } << 0 << false;
    }
    void refreshReloadsTheLists()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QStringList, pending);
        QFETCH(int, processed);
        QFETCH(bool, noAssessment);
        StatusTabBench tab(hospNum, idNum);
        frmFinal& w = *tab.w;
        submission::RequestStatusPage& status = tab.status();

        gui::click(w.cmdView[0]);
        QCOMPARE(column(*status.mshflexProcessed[1], 1), pending);
        QCOMPARE(status.mshflexProcessed[1]->isEnabled(), !pending.first().isEmpty());
        QCOMPARE(status.mshflexProcessed[0]->Cols(), processed > 0 ? 12 : 6);
        if (processed > 0)
            QCOMPARE(status.mshflexProcessed[0]->Rows() - 1, processed);
        QCOMPARE(status.txtMessage->isVisible(), noAssessment);
        QCOMPARE(status.mshflexList->Rows() - 1, noAssessment ? 0 : 1);
        if (!noAssessment)
            QCOMPARE(status.mshflexList->Row(), 1);
        QCOMPARE(w.tabSSTab1->currentIndex(), int(frmFinal::TabNursesActivity));

        // A request sent meanwhile shows at the next refresh.
        tab.addPending(QStringLiteral("990001"), hospNum, idNum, QStringLiteral("Skull AP"));
        gui::click(w.cmdView[0]);
        QCOMPARE(column(*status.mshflexProcessed[1], 1).last(), QStringLiteral("Skull AP"));
        QCOMPARE(column(*status.mshflexProcessed[1], 12).last(), QStringLiteral("990001"));
        QVERIFY(status.mshflexProcessed[1]->isEnabled());
        QVERIFY(ui::forms().isLoaded<frmFinal>());
    }

    // A refresh that fails shows the error box and leaves the window open.
    void refreshFailureShowsTheErrorBox()
    {
        StatusTabBench tab;
        g().NurseRequest.reset();
        testing::UiResponder ui;
        ui.expectContaining(QStringLiteral("Please notify your IT department."))
            .title(QStringLiteral("Notification"));
        gui::click(tab.w->cmdView[0]);
        QVERIFY(ui.verify());
        QVERIFY(ui::forms().isLoaded<frmFinal>());
    }

    // Both pictures open the one report file, modeless, without group tree:
    // the current station's with its code, all stations' with an empty one.
    void pendingPicturesOpenTheirReport_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("otherStation");
        QTest::newRow("current station") << 0 << "RR"
                                         << "List of All Pending Requests By Station" << false;
        QTest::newRow("all stations") << 1 << ""
                                      << "List of All Pending Requests By All Station" << true;
    }
    void pendingPicturesOpenTheirReport()
    {
        QFETCH(int, index);
        QFETCH(QString, station);
        QFETCH(QString, caption);
        QFETCH(bool, otherStation);
        StatusTabBench tab;
        tab.addPending(QStringLiteral("990002"), QStringLiteral("100002"), QStringLiteral("24000102"),
            QStringLiteral("Skull AP"), QStringLiteral("W3"));

        gui::click(tab.status().imgPendingRequest[size_t(index)]);

        const QList<frmReportViewer*> open = testing::reportViewers();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->Caption(), caption);
        QVERIFY(!open.first()->ShowGroupTree);
        QVERIFY(!open.first()->isModal());
        const reports::Report& report = *g().ReportObject;
        QCOMPARE(report.name(), QStringLiteral("List_Of_All_PendingRequest_ByAll_Station.Rpt"));
        QCOMPARE(report.parameterCount(), 1);
        QCOMPARE(report.currentValue(0).toString(), station);
        QVERIFY(open.first()->CRViewer1->hasDocument());

        // Pending requests only: not the processed ones, not the return notices.
        const QString text = open.first()->CRViewer1->plainText();
        QVERIFY(text.contains(QStringLiteral("CBC")));
        QVERIFY(text.contains(QStringLiteral("IV ADMINISTRATION SET ADULT")));
        QVERIFY(!text.contains(QStringLiteral("Chest PA")));
        QVERIFY(!text.contains(QStringLiteral("SYRINGE 5 ML")));
        QCOMPARE(text.contains(QStringLiteral("Skull AP")), otherStation);
        QCOMPARE(text.contains(QStringLiteral("3RD FLOOR WARD")), otherStation);
        QVERIFY(
            text.contains(otherStation ? QStringLiteral("ALL STATIONS") : QStringLiteral("RECOVERY ROOM")));
    }

    // A report that cannot be prepared shows the error box and opens nothing.
    void pendingReportFailureShowsTheErrorBox()
    {
        StatusTabBench tab;
        tab.bench.fx.exec(QStringLiteral("DROP TABLE BUILD_FILE..tbCoStation"));
        testing::UiResponder ui;
        ui.expectContaining(QStringLiteral("Please notify your IT department."))
            .title(QStringLiteral("Notification"));
        gui::click(tab.status().imgPendingRequest[0]);
        QVERIFY(ui.verify());
        QVERIFY(testing::reportViewers().isEmpty());
    }

    // "&Exit" leaves the workspace as its back button does.
    void exitLeavesTheWorkspace_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(ui::vbYes);
        QTest::newRow("No") << int(ui::vbNo);
    }
    void exitLeavesTheWorkspace()
    {
        QFETCH(int, answer);
        StatusTabBench tab;
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Do you want to close the current window?"), answer)
            .title(QStringLiteral("Confirmation"));
        gui::click(tab.w->cmdView[1]);
        QVERIFY(ui.verify());
        const bool closed = answer == ui::vbYes;
        QCOMPARE(ui::forms().isLoaded<frmFinal>(), !closed);
        QCOMPARE(tab.bench.called.contains(QStringLiteral("ReturnToPatientList")), closed);
    }
};

RR_REGISTER_TEST(FinalStatusTest);
#include "tst_final_status.moc"
