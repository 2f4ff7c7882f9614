// The account gate judges the workspace's patient: the patient list may have
// validated another admission (a click on its row) since the workspace was
// opened, and then its component and current-patient variables speak of that
// other patient.
#include "OrderBench.h"

#include "components/PatientSearch.h"
#include "ordering/OrdersCart.h"
#include "ordering/WorkspaceOrdering.h"
#include "ordering/frmRemarks.h"
#include "ordering/frmRequest.h"
#include "platform/ui/CheckList.h"
#include "services/modGlobals.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QTest>

using namespace ordering;

namespace {

const QString kPatient = QStringLiteral("24000101");
const QString kOther = QStringLiteral("24000102");

// What a click on another row of the patient list leaves behind.
void pickInPatientList(const QString& hospNum, const QString& idNum, const QString& type)
{
    GlobalState& v = g();
    v.HospNum = hospNum;
    v.IDNum = idNum;
    v.PatientType = type;
    QVERIFY(v.PatientSearch->ValidateAdmission(idNum));
}

} // namespace

class ReviewPatientTest : public QObject
{
    Q_OBJECT

private slots:
    void theListRefusesForTheWorkspacePatient()
    {
        OrderBench bench;
        bench.closeAccount(kPatient);
        frmFinal& w = bench.open();
        pickInPatientList(QStringLiteral("100002"), kOther, QStringLiteral("I"));
        {
            testing::UiResponder r; // no remarks dialog: the account is closed
            r.expect(QStringLiteral("The patient's account has already been closed . If you have charges "
                                    "to make, notify the Billing staff immediately for further "
                                    "instructions....."))
                .title(QStringLiteral("Message"));
            OrderBench::tick(*w.lstListXray, 0);
        }
        QCOMPARE(w.lstListXray->SelCount(), 0);
        QVERIFY(OrdersCart(*w.mshflexOrders).IsEmpty());
    }

    void anotherPatientsClosedAccountRefusesNothing()
    {
        OrderBench bench;
        bench.closeAccount(kOther);
        frmFinal& w = bench.open();
        pickInPatientList(QStringLiteral("100002"), kOther, QStringLiteral("I"));
        {
            testing::UiResponder r;
            r.onModal<frmRemarks>([](frmRemarks& d) { d.Command1_Click(); });
            OrderBench::tick(*w.lstListXray, 0);
        }
        QCOMPARE(OrdersCart(*w.mshflexOrders).OrderCount(), 1);
    }

    // The price is the workspace patient's (rate letter B), not the one of
    // the patient the list validated last (rate letter C).
    void thePriceIsTheWorkspacePatients()
    {
        OrderBench bench;
        frmFinal& w = bench.open();
        pickInPatientList(QStringLiteral("100002"), kOther, QStringLiteral("I"));
        g().RoomClassID = g().PatientSearch->Admission().Room().RoomClassID;
        ui::CheckList& lab = *w.lstListLaboratory;
        {
            testing::UiResponder r;
            r.onModal<frmRemarks>([](frmRemarks& d) { d.Command1_Click(); });
            OrderBench::tick(lab, OrderBench::lineOf(lab, QStringLiteral("1002")));
        }
        QCOMPARE(OrdersCart(*w.mshflexOrders).Order(1).Amount, QStringLiteral(" 130"));
    }

    // The More buttons' cash check is for in-patients: the workspace's
    // admission counts, not the kind of patient the list shows.
    void moreButtonsJudgeTheWorkspacePatientsKind()
    {
        OrderBench bench;
        bench.setCashFlag(kPatient, QStringLiteral("OkeyXray"), false);
        frmFinal& w = bench.open();
        g().PatientType = QStringLiteral("O"); // the list now shows visits
        testing::UiResponder r; // no request dialog
        r.expect(
             QStringLiteral("The patient's account has been placed under cash basis for ( Xray Charges ) "
                            "by the Billing Officer. Please advise the patient/watcher to see the Billing "
                            "staff immediately for further instructions."))
            .title(QStringLiteral("Notification"));
        cmdXrayMore_Click(w);
    }
};

RR_REGISTER_TEST(ReviewPatientTest);
#include "tst_review_patient.moc"
