// The nursing profile page: loading the stored profile (codes to boxes, the
// admission's history over the profile's texts), the selection limits, Edit,
// and the save (code slots, the three statements in one transaction, the
// message and locks only after the commit).
#include "ClinicalBench.h"

#include "clinical/ClinicalPages.h"
#include "clinical/NursingProfile.h"
#include "platform/data/Error.h"
#include "platform/ui/Keys.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;
using clinical::NursingProfilePage;

namespace {

// Returns the zero-based indices of the ticked boxes in ascending order, or an empty list when
// none is ticked. Because QCOMPARE checks order as well as content, the expected lists below are
// written in ascending order.
template <size_t N> QList<int> ticked(const std::array<QCheckBox*, N>& group)
{
    QList<int> list;
    for (size_t i = 0; i < N; ++i)
        if (group[i]->isChecked())
            list << int(i);
    return list;
}

} // namespace

class ProfileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Stored codes tick their boxes (exact text only); an admission's history
    // row replaces the profile's brief history and other examination text.
    void load()
    {
        ClinicalBench bench;
        // Of the four codes, lowercase 'f1' and space-padded ' F2' match no box. Only the other
        // two tick, at indices 9 and 11, while Others goes to the free-text box as stored.
        bench.fx.exec(QStringLiteral(
            "UPDATE PATIENT_DATA..tbMasterAllergies SET AllergyID1 = 'M3', AllergyID2 = 'f1', "
            "AllergyID3 = ' F2', AllergyID4 = 'O2', Others = 'Latex' WHERE Hospnum = '100001'"));
        // Past, family and surgical codes are one-based box numbers: PH '2', '16', '18' tick
        // indices 1, 15, 17 and FH1 '6' ticks 5. The NULL FH2 ticks nothing. PSH2 '3' ticks index
        // 2; index 0 is not set by this update, so it comes from the fixture's row.
        bench.fx.exec(
            QStringLiteral("UPDATE STATION..tbNurseProfile SET PH1 = '2', PH2 = '16', PH3 = '18', FH1 = '6', "
                           "FH2 = NULL, PSH2 = '3' WHERE IDNum = '24000101'"));
        // A NULL brief history in the admission's history row leaves the box empty (checked below)
        // rather than showing the profile's own text.
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET BriefHistory = NULL WHERE IDNum = "
                           "'24000101'"));
        // Without a patient argument the page opens on 100001 / 24000101, the rows updated above.
        NursingProfilePage* page = bench.openPage<NursingProfilePage>(frmFinal::TabPatientProfile);
        QVERIFY(page);
        QCOMPARE(ticked(page->chkAllergy), (QList<int> { 9, 11 }));
        QCOMPARE(page->txtAllergyOthers->toPlainText(), QStringLiteral("Latex"));
        QCOMPARE(ticked(page->chkPH), (QList<int> { 1, 15, 17 }));
        QCOMPARE(ticked(page->chkFH), (QList<int> { 5 }));
        QCOMPARE(ticked(page->chkPSH), (QList<int> { 0, 2 }));
        QCOMPARE(page->txtSkin->toPlainText(), QStringLiteral("Warm, dry, no rashes."));
        QCOMPARE(page->txtFMOthers->toPlainText(), QStringLiteral("Mother with asthma"));
        QVERIFY(page->txtBriefHistory->toPlainText().isEmpty());
        // This text comes from the admission's history row, not from the profile.
        QCOMPARE(page->txtOtherPE->toPlainText(),
            QStringLiteral("Tenderness and guarding at the right lower quadrant."));

        // Ticks not saved go at the next load.
        page->chkAllergy[0]->setChecked(true);
        // Refresh reloads from the database, so the unsaved tick on box 0 is dropped.
        gui::click(page->cmdProfileRefresh);
        QVERIFY(!page->chkAllergy[0]->isChecked());
    }

    // The patient's allergies show in another admission; its history does not.
    void allergiesFollowThePatient()
    {
        ClinicalBench bench;
        // Moving admission 24000102 under patient 100001 shows which data is keyed by hospital
        // number (allergies) and which by admission (history, skin).
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET HospNum = '100001' WHERE IDNum = '24000102'"));
        NursingProfilePage* page = bench.openPage<NursingProfilePage>(
            frmFinal::TabPatientProfile, QStringLiteral("100001"), QStringLiteral("24000102"));
        QVERIFY(page);
        // These are the fixture's allergies for 100001, not the ones set in load(): every
        // ClinicalBench starts from the fixture again.
        QCOMPARE(ticked(page->chkAllergy), (QList<int> { 2, 7 }));
        QVERIFY(ticked(page->chkPH).isEmpty());
        QVERIFY(page->txtSkin->toPlainText().isEmpty());
    }

    // A sixth allergy or a fifth past or family item is refused and unticked.
    void limits()
    {
        ClinicalBench bench;
        // The fixture already ticks two allergy boxes for this patient, so the three ticked here
        // make five and the click on box 4 is the sixth.
        NursingProfilePage* page = bench.openPage<NursingProfilePage>(frmFinal::TabPatientProfile);
        QVERIFY(page);
        {
            testing::UiResponder r;
            for (int i : { 0, 1, 3 })
                page->chkAllergy[i]->setChecked(true);
            // The click on box 4 must raise this notification, and the page unticks the box again,
            // so the count stays at five.
            r.expect(QStringLiteral("You may only choose five(5) allergies."))
                .title(QStringLiteral("Notification"))
                .buttons(ui::vbInformation);
            page->chkAllergy[4]->click();
        }
        QCOMPARE(ticked(page->chkAllergy).size(), 5);
        QVERIFY(!page->chkAllergy[4]->isChecked());
        {
            // The past and family groups each have their own cap of four, and ticks loaded from
            // the fixture count toward it. Two refusals are expected, and the responder answers
            // them in the order they are queued.
            testing::UiResponder r;
            for (int i : { 0, 2 })
                page->chkPH[i]->setChecked(true);
            r.expect(QStringLiteral("You may only choose four(4) items."));
            page->chkPH[3]->setChecked(true);
            page->chkFH[0]->setChecked(true);
            page->chkFH[1]->setChecked(true);
            r.expect(QStringLiteral("You may only choose four(4) items."));
            page->chkFH[4]->setChecked(true);
            page->chkFH[5]->setChecked(true);
        }
        QCOMPARE(ticked(page->chkPH).size(), 4);
        QCOMPARE(ticked(page->chkFH).size(), 4);
        // The surgical group raises no message here; ticking every box ends with three ticked.
        for (QCheckBox* box : page->chkPSH)
            box->setChecked(true);
        QCOMPARE(ticked(page->chkPSH).size(), 3);
    }

    // Save: the codes in their slots, the texts as typed, the admission's
    // history row; message and locks after the commit; a visit writes no history.
    void save_data()
    {
        // The admission row also writes the history table; the visit ('240501B') is an outpatient
        // record and must not.
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("admission");
        QTest::newRow("admission") << "100001"
                                   << "24000101" << true;
        QTest::newRow("visit") << "100009"
                               << "240501B" << false;
    }
    void save()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(bool, admission);
        ClinicalBench bench;
        NursingProfilePage* page
            = bench.openPage<NursingProfilePage>(frmFinal::TabPatientProfile, hospNum, idNum);
        QVERIFY(page);
        // Save stays disabled until Edit (cmdUpdate) unlocks the page.
        QVERIFY(!page->cmdSaveprofile->isEnabled());
        gui::click(page->cmdUpdate);
        QVERIFY(page->cmdSaveprofile->isEnabled());
        // Only an admission has an editable admitting diagnosis; for a visit it stays read-only
        // after Edit.
        QCOMPARE(page->txtADMDiagnosis->isReadOnly(), !admission);
        QVERIFY(!page->txtBriefHistory->isReadOnly());
        // All boxes are cleared first, so the saved slots hold only the ticks made below.
        for (QCheckBox* box : page->chkAllergy)
            box->setChecked(false);
        for (QCheckBox* box : page->chkPH)
            box->setChecked(false);
        page->chkAllergy[3]->setChecked(true);
        page->chkAllergy[10]->setChecked(true);
        page->chkPH[17]->setChecked(true);
        // The leading and trailing spaces show the two writes differ: the profile keeps them as
        // typed, while the history row stores the text trimmed.
        page->txtBriefHistory->setPlainText(QStringLiteral(" Fell at home's stairs "));
        page->txtOtherPE->setPlainText(QStringLiteral("Alert"));
        // Clearing the log leaves callsTo and statements with only the save's own calls.
        bench.fx.clearLog();
        {
            testing::UiResponder r;
            // The dialogs are answered in the order queued. The first validation is cancelled, the
            // confirmation is answered Yes, validation then passes as SN01, and the success
            // message closes the save.
            ClinicalBench::cancelValidation(r);
            r.expect(QStringLiteral(
                         "Unable to continue this transaction! \r\nAre you sure you want to update the "
                         "Patient Profile?"),
                 ui::vbYes)
                .title(QStringLiteral("Message"));
            ClinicalBench::validate(r, QStringLiteral("SN01"));
            r.expect(QStringLiteral("Patient Profile Successfully Updated!"))
                .title(QStringLiteral("Message"));
            gui::click(page->cmdSaveprofile);
        }
        const auto allergy = bench.fx.callsTo(QStringLiteral("STATION..Nurse_Save_Allergy"));
        QCOMPARE(allergy.size(), size_t(1));
        // Boxes 3 and 10 give codes "F4" and "O1". They fill the first two of six slots after the
        // hospital number, and the unused slots are sent as empty strings.
        QCOMPARE(allergy[0].values, (QVariantList { hospNum, "F4", "O1", "", "", "", "" }));
        const auto saved = bench.fx.callsTo(QStringLiteral("STATION..Nurse_Save_Profile"));
        QCOMPARE(saved.size(), size_t(1));
        // Parameter 12 is "18", from box 17 (code = index + 1), and parameter 13, the next
        // past-history slot, is empty. Parameter 24 is the logged-in user HN01, not the validating
        // SN01.
        QCOMPARE(saved[0].values.size(), 27);
        QCOMPARE(saved[0].values[2], QVariant(" Fell at home's stairs "));
        QCOMPARE(saved[0].values[12], QVariant("18"));
        QCOMPARE(saved[0].values[13], QVariant(""));
        QCOMPARE(saved[0].values[24], QVariant("HN01")); // the logged-in user
        QCOMPARE(saved[0].values[26], QVariant("Alert"));
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseProfile"),
                     QStringLiteral("IDNum = ? AND PH1 = '18'"), { idNum }),
            1);
        // History writes are counted by their statement text: one for the admission, none for the
        // visit.
        const int historyWrites = int(
            bench.fx.statements().filter(QStringLiteral("tbPatientHistory Set"), Qt::CaseInsensitive).size());
        QCOMPARE(historyWrites, admission ? 1 : 0);
        if (admission)
            QCOMPARE(
                bench.fx.value(QStringLiteral("SELECT BriefHistory FROM PATIENT_DATA..tbPatientHistory WHERE "
                                              "IDNum = '24000101'")),
                QVariant("Fell at home's stairs"));
        // Save is disabled again and the text boxes are locked only after the commit has
        // succeeded.
        QVERIFY(!page->cmdSaveprofile->isEnabled());
        QVERIFY(page->txtBriefHistory->isReadOnly());
        QVERIFY(page->txtAllergyOthers->isReadOnly());
        QVERIFY(page->txtChiefComplaints->isReadOnly());
    }

    // A failing statement rolls the whole save back: no message, boxes still
    // open, Save still enabled.
    void failedSaveKeepsTheEdit()
    {
        ClinicalBench bench;
        NursingProfilePage* page = bench.openPage<NursingProfilePage>(frmFinal::TabPatientProfile);
        QVERIFY(page);
        gui::click(page->cmdUpdate);
        page->chkAllergy[0]->setChecked(true);
        // With the profile table gone, the save's profile statement fails inside the transaction.
        bench.fx.exec(QStringLiteral("DROP TABLE STATION.tbNurseProfile"));
        {
            testing::UiResponder r;
            ClinicalBench::validate(r);
            // The error message names the missing table, so the responder matches that text
            // instead of the full message.
            r.expectContaining(QStringLiteral("tbNurseProfile"));
            gui::click(page->cmdSaveprofile);
        }
        // The failure leaves no transaction open. The allergy row keeps the fixture's 'F3'
        // although box 0 was ticked, so the whole save was undone.
        QVERIFY(!modGlobals::db().inTransaction());
        QCOMPARE(bench.fx.value(
                     QStringLiteral("SELECT AllergyID1 FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum "
                                    "= '100001'")),
            QVariant("F3"));
        // Because the save failed, the page stays in Edit: Save is still enabled and the boxes are
        // still writable.
        QVERIFY(page->cmdSaveprofile->isEnabled());
        QVERIFY(!page->txtBriefHistory->isReadOnly());
    }

    // The client "TARNE" keeps the admitting boxes locked at Edit.
    void editForTarne()
    {
        ClinicalBench bench;
        NursingProfilePage* page = bench.openPage<NursingProfilePage>(frmFinal::TabPatientProfile);
        QVERIFY(page);
        // The client code is set after the page opens and before Edit, so it is read when Edit
        // runs, not when the page loads.
        g().ClientCode = QStringLiteral("TARNE");
        gui::click(page->cmdUpdate);
        QVERIFY(page->txtADMDiagnosis->isReadOnly());
        QVERIFY(!page->txtSkin->isReadOnly());
    }

    // Enter in the lymph-nodes box moves on and adds no line.
    // The workspace's patient carries what the admission boxes show; the
    // admitting texts of the data check reach the header's diagnosis and the
    // boxes, and leave the impression and the manner of admission alone.
    void admissionBoxesBehindTheWorkspace()
    {
        ClinicalBench bench;
        NursingProfilePage* page = bench.openPage<NursingProfilePage>(frmFinal::TabPatientProfile);
        QVERIFY(page);
        // The page's window is the workspace form, and frmFinal binds to services::Workspace, so
        // the same object is driven through both.
        frmFinal& w = *qobject_cast<frmFinal*>(page->window());
        services::Workspace& workspace = w;
        QCOMPARE(workspace.patient().admDiagnosis, QStringLiteral("ACUTE APPENDICITIS"));
        QCOMPARE(workspace.patient().chiefComplaints, page->txtChiefComplaints->text());
        const QString impression = page->txtImpression->text();
        const QString manner = page->txtMannerOfAdmission->text();
        QVERIFY(!manner.trimmed().isEmpty());

        // Setting the admitting texts updates the header's diagnosis, the page's diagnosis and
        // complaint boxes, and the workspace's patient. The impression and the manner of admission
        // must stay as captured above.
        workspace.setAdmittingTexts(QStringLiteral("PERFORATED APPENDIX"), QStringLiteral("FEVER"));
        QCOMPARE(w.txtDiagnosis->text(), QStringLiteral("PERFORATED APPENDIX"));
        QCOMPARE(page->txtADMDiagnosis->text(), QStringLiteral("PERFORATED APPENDIX"));
        QCOMPARE(page->txtChiefComplaints->text(), QStringLiteral("FEVER"));
        QCOMPARE(page->txtImpression->text(), impression);
        QCOMPARE(page->txtMannerOfAdmission->text(), manner);
        QCOMPARE(workspace.patient().admDiagnosis, QStringLiteral("PERFORATED APPENDIX"));
        QCOMPARE(workspace.patient().chiefComplaints, QStringLiteral("FEVER"));
    }

    void lymphNodesEnter()
    {
        ClinicalBench bench;
        NursingProfilePage* page = bench.openPage<NursingProfilePage>(frmFinal::TabPatientProfile);
        QVERIFY(page);
        // The lymph-nodes box is on the profile's second tab, which must be current before the box
        // can take focus.
        page->tabPatientProfile->setCurrentIndex(1);
        page->txtLympNodes->setPlainText(QStringLiteral("none"));
        gui::focus(page->txtLympNodes);
        // Return must move focus to the genitalia box instead of inserting a newline, so the text
        // stays "none".
        gui::press(page->txtLympNodes, ui::vbKeyReturn);
        QCOMPARE(page->txtLympNodes->toPlainText(), QStringLiteral("none"));
        QCOMPARE(QApplication::focusWidget(), page->txtGenitalia);
    }
};

// Registers the class with the test runner. The moc include below supplies the Q_OBJECT code for
// this class, which is declared in the .cpp file.
RR_REGISTER_TEST(ProfileTest);
#include "tst_profile.moc"
