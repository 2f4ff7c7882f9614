// The road of one request through the running workspace: exams picked from
// the catalogue lists, the cart sent with its dialogs, the requests in the
// workspace's pending list and the laboratory form on screen; one request
// revoked from the pending list with a reason; processed by the department,
// another moves to the processed list.
#include "SendBench.h"
#include "support/OrderingPage.h"

#include "platform/reports/ReportView.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "services/frmTransaction_UserValidation.h"
#include "submission/RequestStatusPage.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;

namespace {

// The row of a status list that shows `text` in one of its cells; 0 when none.
int rowShowing(const ui::FlexGrid& list, const QString& text)
{
    for (int row = 1; row < list.Rows(); ++row) {
        for (int col = 0; col < list.Cols(); ++col) {
            if (list.TextMatrix(row, col) == text)
                return row;
        }
    }
    return 0;
}

// How many rows of a status list show `text` in one of their cells.
int rowsShowing(const ui::FlexGrid& list, const QString& text)
{
    int rows = 0;
    for (int row = 1; row < list.Rows(); ++row) {
        for (int col = 0; col < list.Cols(); ++col) {
            if (list.TextMatrix(row, col) == text) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

frmReportViewer* formOnScreen()
{
    return testing::reportViewers().value(0);
}

} // namespace

class SendRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pickSendSeePendingRevokeThenProcessed()
    {
        SendBench bench;
        bench.useRealStatusLists();
        frmFinal& w = bench.open();
        ui::FlexGrid& pending = *submission::RequestStatusPage::of(w)->mshflexProcessed[1];
        ui::FlexGrid& processed = *submission::RequestStatusPage::of(w)->mshflexProcessed[0];
        QCOMPARE(rowShowing(pending, QStringLiteral("100020")), 0);
        const int chestFilms = rowsShowing(processed, QStringLiteral("2001")); // one of yesterday

        bench.pick(*testing::orderingPage(w).lstListXray, QStringLiteral("2001"));
        bench.pick(*testing::orderingPage(w).lstListLaboratory, QStringLiteral("1003"));
        QCOMPARE(bench.cartCount(), 2);

        testing::UiResponder r;
        SendBench::validate(r);
        SendBench::pickDoctor(r);
        gui::click(testing::orderingPage(w).cmdSave);
        QVERIFY(r.verify());

        // Sent: the cart is empty, both requests wait in the pending list.
        QCOMPARE(bench.cartCount(), 0);
        QVERIFY(rowShowing(pending, QStringLiteral("100020")) > 0);
        QVERIFY(rowShowing(pending, QStringLiteral("100021")) > 0);
        // The laboratory request form is on screen.
        frmReportViewer* form = formOnScreen();
        QVERIFY(form);
        QCOMPARE(form->Caption(), QStringLiteral("LABORATORY REQUEST FORM"));
        QVERIFY(form->CRViewer1->plainText().contains(QLatin1String("FBS")));
        QVERIFY(form->CRViewer1->plainText().contains(QLatin1String("100021")));

        // The laboratory request is revoked from the pending list, by a user
        // who validates with a reason.
        {
            testing::UiResponder revoke;
            revoke.expectContaining(QStringLiteral("Are you sure you want to cancel "), ui::vbYes)
                .title(QStringLiteral("Confirmation"));
            revoke.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) {
                QCOMPARE(d.PostOrCancel, qint16(1));
                d.txtUserID->setText(QStringLiteral("SN01"));
                d.txtAccessCode->setText(QStringLiteral("1234"));
                d.txtRemarks->setPlainText(QStringLiteral("ORDERED TWICE"));
                gui::click(d.cmdOK);
            });
            gui::doubleClickCell(&pending, rowShowing(pending, QStringLiteral("100021")), 1);
            QVERIFY(revoke.verify());
        }
        QCOMPARE(rowShowing(pending, QStringLiteral("100021")), 0);
        QVERIFY(rowShowing(pending, QStringLiteral("100020")) > 0);
        QVERIFY(rowShowing(processed, QStringLiteral("REVOKED: ORDERED TWICE")) > 0);
        QCOMPARE(bench.fx
                     .value(QStringLiteral("SELECT RecordStatus FROM STATION..tbNurseCommunicationFile "
                                           "WHERE RequestNum = '100021'"))
                     .toString(),
            QStringLiteral("R"));

        // The x-ray department processes its request.
        bench.fx.exec(
            QStringLiteral("UPDATE STATION.tbNurseCommunicationFile SET RecordStatus = 'X', ProcessBy = "
                           "'XR01', ProcessDate = ? WHERE RequestNum = '100020'"),
            { bench.fx.now().addSecs(600) });
        w.Get_CanPenProc();
        QCOMPARE(rowShowing(pending, QStringLiteral("100020")), 0);
        QCOMPARE(rowsShowing(processed, QStringLiteral("2001")), chestFilms + 1);
        QCOMPARE(rowShowing(pending, QStringLiteral("100021")), 0);
    }
};

RR_REGISTER_TEST(SendRoadTest);
#include "tst_send_road.moc"
