// The workspace's patient load: the header of an admission and of a visit,
// the caption and banner, the PHIC label, the clearance-driven controls, a
// patient that cannot be loaded, and a second patient opened beside the
// first.
#include "FinalBench.h"
#include "clinical/ClinicalPages.h"
#include "clinical/NursingProfile.h"
#include "support/OrderingPage.h"

#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "services/frmMessage.h"
#include "services/modGlobals.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// The request controls the clearance enables, by name.
QMap<QString, bool> requestControls(const frmFinal& w)
{
    // Each request entry is true only when both the list and its "More" button are enabled.
    // "others" has only a list, and the last three entries are action buttons indexed by the Act
    // constants.
    const ordering::SendRequestsPage& page = testing::orderingPage(w);
    return { { "lab", page.lstListLaboratory->isEnabled() && page.cmdLabMore->isEnabled() },
        { "xray", page.lstListXray->isEnabled() && page.cmdXrayMore->isEnabled() },
        { "ultra", page.lstListUltra->isEnabled() && page.cmdUltraMore->isEnabled() },
        { "others", page.lstListOthers->isEnabled() },
        { "pharmacy", w.cmdNextPatient[frmFinal::ActPharmacy]->isEnabled() },
        { "supply", w.cmdNextPatient[frmFinal::ActCentralSupply]->isEnabled() },
        { "assessment", w.cmdNextPatient[frmFinal::ActClinicalAssessment]->isEnabled() } };
}

// The admission or visit date as the demo stored it.
QDateTime storedDate(FinalBench& bench, const char* table, const char* idNum)
{
    // Reads AdmDate from tbPatient or tbOutPatient through a bound IDNum. The expected date text
    // is built from the stored value, not from a literal.
    return bench.fx
        .value(
            QStringLiteral("SELECT AdmDate FROM PATIENT_DATA..%1 WHERE IDNum = ?").arg(QLatin1String(table)),
            { QString::fromLatin1(idNum) })
        .toDateTime();
}

} // namespace

class FinalLoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Loads an admission with the default arguments, which run the load. It then checks the header
    // boxes, the nursing profile page and the globals the load fills.
    void admissionFillsEveryHeaderBox()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");

        QCOMPARE(w.txtPatient->text(), QStringLiteral("DELA CRUZ, JUAN PEDRO"));
        QCOMPARE(w.txtId->text(), QStringLiteral("24000101"));
        QCOMPARE(w.txtPno->text(), QStringLiteral("100001"));
        QCOMPARE(w.txtDob->text(), QStringLiteral("3/14/1978"));
        // Age is not a literal: it must equal what the search component computes and must not be
        // empty.
        QCOMPARE(w.txtAge->text(), g().PatientSearch->Admission().Age());
        QVERIFY(!w.txtAge->text().isEmpty());
        QCOMPARE(w.txtSex->text(), QStringLiteral("M"));
        QCOMPARE(w.txtStatus->text(), QStringLiteral("MARRIED"));
        QCOMPARE(w.txtPxAccount->text(), QStringLiteral("PERSONAL"));
        QCOMPARE(w.txtRoom->text(), QStringLiteral("RR-01"));
        QCOMPARE(w.txtAdiet->text(), QStringLiteral("Soft"));
        QCOMPARE(w.txtHt->text(), QStringLiteral("170"));
        QCOMPARE(w.txtWt->text(), QStringLiteral("68"));
        QCOMPARE(w.txtBloodType->text(), QStringLiteral("O+"));
        QCOMPARE(w.txtDiagnosis->text(), QStringLiteral("ACUTE APPENDICITIS"));
        const clinical::NursingProfilePage& profile = *clinical::profilePage(w);
        QCOMPARE(profile.txtADMDiagnosis->text(), QStringLiteral("ACUTE APPENDICITIS"));
        QCOMPARE(profile.txtImpression->text(), QStringLiteral("ACUTE APPENDICITIS"));
        QCOMPARE(profile.txtChiefComplaints->text(), QStringLiteral("RIGHT LOWER QUADRANT PAIN FOR ONE DAY"));
        QCOMPARE(profile.txtMannerOfAdmission->text(), QStringLiteral("WALK-IN"));
        const QDateTime admitted = storedDate(bench, "tbPatient", "24000101");
        // Admission dates carry the time. "mm/dd/yyyy hh:mm:ss AM/PM" gives 10 + 1 + 8 + 1 + 2 =
        // 22 characters, for example "05/01/2024 08:30:00 AM".
        QCOMPARE(w.txtDateAdmitted->text(), vb::Format(admitted, "mm/dd/yyyy hh:mm:ss AM/PM"));
        QCOMPARE(w.txtDateAdmitted->text().size(), 22);
        QCOMPARE(w.txtDateDischarged->text(), QString());
        QVERIFY(!w.txtDoctor1->text().trimmed().isEmpty());
        QVERIFY(!w.txtDoctor2->text().trimmed().isEmpty());
        QVERIFY(!w.txtDoctor3->text().trimmed().isEmpty());
        // Three doctor boxes are filled, and the first two hold different text.
        QVERIFY(w.txtDoctor1->text() != w.txtDoctor2->text());
        // The PHIC label holds the membership with a leading space, while PatientMembership holds
        // it without.
        QCOMPARE(w.lblPhilhealth[1]->text(), QStringLiteral(" MEMBER"));

        const GlobalState& v = g();
        QCOMPARE(v.PatientMembership, QStringLiteral("MEMBER"));
        QCOMPARE(v.PatientAdmType, QStringLiteral("SURGICAL"));
        QCOMPARE(v.ChartPatientAddress, QStringLiteral("12 Sample Road, Demo City"));
        QCOMPARE(v.AttendingDoctorCode, QStringLiteral("D003"));
        QCOMPARE(v.RoomClassID, g().PatientSearch->Admission().Room().RoomClassID);
        QVERIFY(!v.RoomRate.isEmpty());
        QVERIFY(!v.AdmissionDate.isEmpty());
        QCOMPARE(v.DischargeDate, QString());
        QVERIFY(w.HasPatient());
        // open() with default arguments runs the load before returning, so nothing is left
        // pending.
        QVERIFY(!w.IsLoadPending());
    }

    void admissionCaptionAndLabels_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("phic");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("captionPart");
        // A member, a second account, no membership, a package.
        QTest::newRow("member") << "100001"
                                << "24000101"
                                << " MEMBER"
                                << "PERSONAL"
                                << "";
        // A second account is shown after the first, joined by "/".
        QTest::newRow("HMO with a second account") << "100002"
                                                   << "24000102"
                                                   << " NON-PHIC"
                                                   << "DEMO HEALTH PLAN/DEMO MANUFACTURING"
                                                   << "";
        QTest::newRow("dependent with a package") << "100003"
                                                  << "24000103"
                                                  << " DEPENDENT"
                                                  << "PERSONAL"
                                                  << "AP01";
    }
    void admissionCaptionAndLabels()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, phic);
        QFETCH(QString, account);
        QFETCH(QString, captionPart);
        FinalBench bench;
        frmFinal& w = bench.open(hospNum, idNum);
        QCOMPARE(w.lblPhilhealth[1]->text(), phic);
        QCOMPARE(w.txtPxAccount->text(), account);
        QVERIFY(!w.Caption().isEmpty());
        // Only the package row checks the caption. It passes if the caption holds the package code
        // or the word "Package".
        if (!captionPart.isEmpty())
            QVERIFY2(w.Caption().contains(captionPart) || w.Caption().contains(QStringLiteral("Package")),
                qPrintable(w.Caption()));
    }

    void visitFillsItsBoxesAndBlanksTheAdmissionOnes()
    {
        FinalBench bench;
        // A header that showed an admission before the visit is loaded.
        frmFinal& w = bench.open("100001", "24000101");
        QCOMPARE(w.txtAdiet->text(), QStringLiteral("Soft"));
        // Writes a visit's numbers over a loaded admission and calls the timer slot directly. The
        // load reads whatever txtPno and txtId hold.
        w.txtPno->setText(QStringLiteral("100009"));
        w.txtId->setText(QStringLiteral("240501b")); // the load folds the case
        w.Timer1_Timer();

        QCOMPARE(w.txtPatient->text(), QStringLiteral("LIMJOCO, ANGELA FE"));
        QCOMPARE(w.txtSex->text(), QStringLiteral("F"));
        QCOMPARE(w.txtRoom->text(), QStringLiteral("ER/OPD"));
        const clinical::NursingProfilePage& profile = *clinical::profilePage(w);
        QCOMPARE(profile.txtChiefComplaints->text(), QStringLiteral("LACERATION, LEFT HAND"));
        QCOMPARE(profile.txtMannerOfAdmission->text(), QStringLiteral("WALK-IN"));
        // Visit dates carry no time: "mm/dd/yyyy" gives 10 characters, for example "05/01/2024".
        // The stored row is looked up by the upper-case id.
        QCOMPARE(w.txtDateAdmitted->text(),
            vb::Format(storedDate(bench, "tbOutPatient", "240501B"), "mm/dd/yyyy"));
        QCOMPARE(w.txtDateAdmitted->text().size(), 10);
        QCOMPARE(w.txtDateDischarged->text(), QString());
        // Nothing an admission alone has stays from the earlier patient.
        QCOMPARE(w.txtDiagnosis->text(), QStringLiteral(" "));
        // Some cleared boxes hold a single space and others an empty string; the test pins which
        // is which.
        QCOMPARE(profile.txtADMDiagnosis->text(), QStringLiteral(" "));
        QCOMPARE(w.txtWt->text(), QStringLiteral(" "));
        QCOMPARE(profile.txtImpression->text(), QString());
        QCOMPARE(w.txtHt->text(), QString());
        QCOMPARE(w.txtAdiet->text(), QString());
        QCOMPARE(w.txtBloodType->text(), QString());
        QCOMPARE(w.lblPhilhealth[1]->text(), QStringLiteral(" "));

        const GlobalState& v = g();
        // A visit gets room OPD, class A and no room rate. The attending doctor code still comes
        // through.
        QCOMPARE(v.RoomID, QStringLiteral("OPD"));
        QCOMPARE(v.RoomClassID, QStringLiteral("A"));
        QCOMPARE(v.RoomRate, QString());
        QCOMPARE(v.PatientMembership, QString());
        QCOMPARE(v.PatientAdmType, QString());
        QCOMPARE(v.AttendingDoctorCode, QStringLiteral("D003"));
        // The component now answers for the visit itself.
        QCOMPARE(v.PatientSearch->Admission().IDNumber(), QStringLiteral("240501B"));
    }

    void clearanceEnablesTheRequestControls_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("personalAllowed");
        QTest::addColumn<QStringList>("disabled");
        QTest::newRow("all departments charge") << "100001"
                                                << "24000101" << false << QStringList { "assessment" };
        QTest::newRow("laboratory on cash basis") << "100003"
                                                  << "24000103" << false << QStringList { "lab" };
        // The same visit under both values of RRAllowRequestPersonalPx. With 0 it loses every
        // request control except assessment; with 1 it loses only assessment.
        QTest::newRow("personal visit")
            << "100009"
            << "240501B" << false << QStringList { "lab", "xray", "ultra", "others", "pharmacy", "supply" };
        QTest::newRow("personal visit, requests allowed")
            << "100009"
            << "240501B" << true << QStringList { "assessment" };
        QTest::newRow("HMO visit") << "100010"
                                   << "240502B" << false << QStringList { "assessment" };
    }
    void clearanceEnablesTheRequestControls()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(bool, personalAllowed);
        QFETCH(QStringList, disabled);
        FinalBench bench;
        // The setup is written before open so the load reads it.
        bench.setNurseSetup(QStringLiteral("RRAllowRequestPersonalPx"), personalAllowed ? "1" : "0");
        frmFinal& w = bench.open(hospNum, idNum);
        const QMap<QString, bool> controls = requestControls(w);
        // A control must be enabled exactly when its key is not in disabled. The failure message
        // names the key.
        for (auto it = controls.begin(); it != controls.end(); ++it)
            QVERIFY2(it.value() == !disabled.contains(it.key()), qPrintable(it.key()));
    }

    void clinicalAssessmentAlwaysEnabledWhenAllowed()
    {
        FinalBench bench;
        // With this switch on, the patient whose laboratory is disabled in the clearance rows has
        // all seven controls enabled.
        bench.setHospitalSwitch(QStringLiteral("IsAllowClinicalAssessmentWithoutValidation"), true);
        frmFinal& w = bench.open("100003", "24000103");
        const QMap<QString, bool> controls = requestControls(w);
        for (auto it = controls.begin(); it != controls.end(); ++it)
            QVERIFY2(it.value(), qPrintable(it.key()));
    }

    void unknownAdmissionClearsTheHeaderAndRefusesRequests()
    {
        FinalBench bench;
        testing::UiResponder ui;
        frmFinal& w = bench.open("100001", "24000101");
        // The unknown id must appear in an exclamation box titled "Notification" with only OK.
        ui.expectContaining(QStringLiteral("99999999"))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbExclamation | ui::vbOKOnly);
        w.txtId->setText(QStringLiteral("99999999"));
        w.Timer1_Timer();
        QVERIFY(ui.verify());

        QVERIFY(!w.HasPatient());
        QCOMPARE(w.txtPatient->text(), QStringLiteral(" "));
        QCOMPARE(w.txtRoom->text(), QStringLiteral(" "));
        QCOMPARE(w.txtAdiet->text(), QString());
        // The header is blanked but the id box keeps the id that failed.
        QCOMPARE(w.txtId->text(), QStringLiteral("99999999"));
        QCOMPARE(w.lblPhilhealth[1]->text(), QStringLiteral(" "));
        QCOMPARE(g().PatientMembership, QString());
        const ordering::SendRequestsPage& page = testing::orderingPage(w);
        for (QWidget* control : std::initializer_list<QWidget*> { page.lstListLaboratory, page.lstListXray,
                 page.lstListUltra, page.lstListOthers, page.cmdLabMore, page.cmdSave })
            QVERIFY(!control->isEnabled());
        // cmdNextPatient may hold null slots, which are skipped.
        for (QPushButton* button : w.cmdNextPatient) {
            if (button != nullptr)
                QVERIFY2(!button->isEnabled(), qPrintable(button->text()));
        }
        // Exit stays enabled, so a workspace with no patient can still be left.
        QVERIFY(w.cmdExit->isEnabled());

        // The same patient loads again with F5: everything comes back.
        w.txtId->setText(QStringLiteral("24000101"));
        // Loading a known id into the same form brings back the patient and re-enables the
        // controls.
        w.Timer1_Timer();
        QVERIFY(w.HasPatient());
        QVERIFY(page.lstListLaboratory->isEnabled());
        QVERIFY(w.cmdNextPatient[frmFinal::ActPostCharges]->isEnabled());
    }

    void loadRefreshesRequestStatusAndBanner()
    {
        FinalBench bench;
        // The false argument returns before the load, leaving the header blank and the load
        // pending.
        frmFinal& w = bench.open("100003", "24000103", frmFinal::TabSendRequests, false);
        QVERIFY(w.IsLoadPending());
        QCOMPARE(w.txtPatient->text(), QStringLiteral(" "));
        // The caption before the load: the admission package of IDNum.
        QVERIFY(w.Caption().startsWith(QStringLiteral("Clinical Procedure")));
        // Cleared so the calls made by the deferred load can be checked alone.
        bench.called.clear();
        // The one-shot timer runs the load as soon as the thread is idle.
        QTRY_VERIFY(w.HasPatient());
        QVERIFY(!w.IsLoadPending());
        QVERIFY(bench.called.contains(QStringLiteral("LoadRequestStatus")));
        // The progress meter is hidden once the load has finished.
        QVERIFY(!w.pctMeter->isVisible());
        // The transplant flag of the patient, set by the banner.
        QCOMPARE(g().TransplantID, QStringLiteral("1"));
    }

    // The whole load (header, lookups, banner, clearance) sends a handful of
    // statements, not one per box.
    void loadSendsFewStatements_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::newRow("admission") << "100001"
                                   << "24000101";
        QTest::newRow("visit") << "100009"
                               << "240501B";
    }
    void loadSendsFewStatements()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        FinalBench bench;
        frmFinal& w = bench.open(hospNum, idNum, frmFinal::TabSendRequests, false);
        // Only the statements of one direct Timer1_Timer load are logged. Each is cut to 60
        // characters for the failure message.
        bench.fx.clearLog();
        QElapsedTimer clock;
        clock.start();
        w.Timer1_Timer();
        const qint64 elapsed = clock.elapsed();
        QStringList sent;
        for (const data::LogEntry& entry : bench.fx.log())
            sent << entry.text.left(60);
        qInfo("patient load: %d statements and calls, %lld ms", int(sent.size()), elapsed);
        // The limit is 14 entries. Elapsed time is only printed, never asserted.
        QVERIFY2(sent.size() <= 14, qPrintable(sent.join(u'\n')));
        QVERIFY(w.HasPatient());
    }

    void anotherPatientIsOpenedAfresh()
    {
        FinalBench bench;
        testing::UiResponder ui;
        frmFinal* first = &bench.open("100001", "24000101");
        testing::orderingPage(*first).mshflexOrders->setTextMatrix(1, 1, QStringLiteral("XR"));
        testing::orderingPage(*first).mshflexOrders->setTextMatrix(1, 2, QStringLiteral("0001"));
        // NO leaves the first cart unsent.
        ui.onModal<frmMessage>([](frmMessage& prompt) { prompt.cmdOption[1]->click(); }); // NO
        bench.called.clear();

        frmFinal& second = bench.open("100002", "24000102");

        QVERIFY(ui.verify());
        QVERIFY(!bench.called.contains(QStringLiteral("SendOrders")));
        // A different patient gets a new form holding its own patient and an empty cart, and
        // ReloadXray ends up set.
        QVERIFY(&second != first);
        QCOMPARE(second.txtId->text(), QStringLiteral("24000102"));
        QCOMPARE(second.txtPatient->text(), QStringLiteral("HARTMANN, ELISE MARIE"));
        QVERIFY(!second.HasUnsentOrders());
        QVERIFY(g().ReloadXray);
    }

    void anotherPatientSendsTheCartWhenAnswered()
    {
        FinalBench bench;
        testing::UiResponder ui;
        frmFinal& first = bench.open("100001", "24000101");
        // Only column 1 is filled, which is still enough to raise the unsent-orders prompt and its
        // send.
        testing::orderingPage(first).mshflexOrders->setTextMatrix(1, 1, QStringLiteral("XR"));
        ui.onModal<frmMessage>([](frmMessage& prompt) { prompt.cmdOption[0]->click(); }); // YES
        bench.called.clear();
        bench.open("100002", "24000102");
        QVERIFY(ui.verify());
        QCOMPARE(bench.called.count(QStringLiteral("SendOrders")), 1);
    }

    void samePatientKeepsTheWorkspace()
    {
        FinalBench bench;
        testing::UiResponder ui;
        frmFinal* first = &bench.open("100001", "24000101");
        testing::orderingPage(*first).mshflexOrders->setTextMatrix(1, 1, QStringLiteral("XR"));
        // The numbers are padded with spaces, yet the open patient is matched. The same form comes
        // back with its cart and no pending load, even though false asks for a deferred load.
        frmFinal& again = bench.open(" 100001", "24000101 ", frmFinal::TabSendRequests, false);
        QCOMPARE(&again, first);
        QVERIFY(again.HasUnsentOrders());
        QVERIFY(!again.IsLoadPending());
    }
};

RR_REGISTER_TEST(FinalLoadTest);
#include "tst_final_load.moc"
