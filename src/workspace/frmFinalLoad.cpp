// The patient workspace's patient load: the header, the membership and diet
// lookups, and the enabling of the request controls by the account's
// cash-basis flags.
#include "workspace/frmFinal.h"

#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/PatientWindows.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "workspace/WorkspaceHooks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// A single space, not an empty string, is what most header boxes and the admission texts hold when
// no patient is shown; setHeaderDesignValues and blankAdmissionOnlyBoxes write it, while the diet,
// height, blood type, age and birth date boxes are emptied outright.
const QString kBlank = QStringLiteral(" ");
// Admissions show their admission and discharge moments with the time; visits use kDate below and
// show the date alone.
const QString kDateTime = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");
const QString kDate = QStringLiteral("mm/dd/yyyy");
// The departments whose ordering controls follow the account's first three
// cash-basis flags (OkeyLab, OkeyXray, OkeyUltra).
const QStringList kOrderingDepartments = { QStringLiteral("LB"), QStringLiteral("XR"), QStringLiteral("US") };

// Only trailing whitespace is removed; leading blanks stay, so "  Ann  " becomes "  Ann".
QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

// "Lastname, FirstName MiddleName", each without trailing blanks.
QString fullName(const components::IPatient& patient)
{
    // Each part is trimmed at its end only, and the separators are always added, so last name "Lee
    // ", first name "Ann " and an empty middle name give "Lee, Ann " with a trailing blank.
    return withoutTrailingBlanks(patient.Lastname()) + QStringLiteral(", ")
        + withoutTrailingBlanks(patient.FirstName()) + kBlank + withoutTrailingBlanks(patient.MiddleName());
}

// An invalid date, such as a missing discharge, yields an empty string rather than whatever CStr
// would make of it.
QString dateText(const QDateTime& value)
{
    return value.isValid() ? vb::CStr(value) : QString();
}

QString formatted(const QDateTime& value, const QString& pattern)
{
    // Same rule as dateText: an invalid date gives an empty box instead of a formatted invalid
    // value.
    return value.isValid() ? vb::Format(value, pattern) : QString();
}

} // namespace

// ---------------------------------------------------------------------------
// Header values
// ---------------------------------------------------------------------------

void frmFinal::setHeaderDesignValues()
{
    // These fourteen boxes get a single space; the five in the next loop are emptied instead.
    for (QLineEdit* box : { txtPatient, txtId, txtPno, txtPxAccount, txtStatus, txtWt, txtRoom, txtSex,
             txtDiagnosis, txtDateAdmitted, txtDateDischarged, txtDoctor1, txtDoctor2, txtDoctor3 })
        box->setText(kBlank);
    for (QLineEdit* box : { txtAdiet, txtHt, txtBloodType, txtAge, txtDob })
        box->clear();
    // All four admission texts are replaced at once: the third with an empty string, the others
    // with a single space.
    workspace::hooks().ShowAdmissionTexts(*this, { kBlank, kBlank, QString(), kBlank });
}

void frmFinal::blankAdmissionOnlyBoxes()
{
    // Only the admission-only values are reset; chief complaints and manner of admission stay,
    // because loadVisitHeader writes them from the visit right after this call.
    txtDiagnosis->setText(kBlank);
    changeAdmissionTexts([](services::AdmissionTexts& texts) {
        texts.admDiagnosis = kBlank;
        texts.impression.clear();
    });
    txtWt->setText(kBlank);
    txtHt->clear();
    txtAdiet->clear();
    txtBloodType->clear();
}

services::HeaderCopy frmFinal::HeaderTexts() const
{
    // The copy is built from what the boxes show at this moment, through patient(), and not from
    // the loaded admission or visit objects.
    return services::HeaderCopy::of(patient());
}

services::WorkspacePatient frmFinal::patient() const
{
    // Every value is read back from the on-screen boxes, so a header that was reset carries single
    // spaces here rather than empty strings.
    services::WorkspacePatient p;
    p.idNum = txtId->text();
    p.hospNum = txtPno->text();
    p.name = txtPatient->text();
    p.dob = txtDob->text();
    p.age = txtAge->text();
    p.sex = txtSex->text();
    p.account = txtPxAccount->text();
    p.room = txtRoom->text();
    p.status = txtStatus->text();
    p.bloodType = txtBloodType->text();
    p.height = txtHt->text();
    p.weight = txtWt->text();
    p.diagnosis = txtDiagnosis->text();
    p.diet = txtAdiet->text();
    p.dateAdmitted = txtDateAdmitted->text();
    p.dateDischarged = txtDateDischarged->text();
    p.doctor1 = txtDoctor1->text();
    p.doctor2 = txtDoctor2->text();
    p.doctor3 = txtDoctor3->text();
    // Of the admission texts only the admitting diagnosis and chief complaints are copied; the
    // impression and manner of admission are not part of the result.
    const services::AdmissionTexts admission = workspace::hooks().AdmissionTextsShown(*this);
    p.admDiagnosis = admission.admDiagnosis;
    p.chiefComplaints = admission.chiefComplaints;
    return p;
}

void frmFinal::setAdmittingTexts(const QString& diagnosis, const QString& chiefComplaints)
{
    // The diagnosis goes both to the header box and to the admission texts, keeping the two in
    // step.
    txtDiagnosis->setText(diagnosis);
    changeAdmissionTexts([&](services::AdmissionTexts& texts) {
        texts.admDiagnosis = diagnosis;
        texts.chiefComplaints = chiefComplaints;
    });
}

void frmFinal::changeAdmissionTexts(const std::function<void(services::AdmissionTexts&)>& change)
{
    workspace::WorkspaceHooks& h = workspace::hooks();
    // Read, change, then show again: the fields the callback leaves alone keep their shown values,
    // whereas calling ShowAdmissionTexts with a fresh struct would blank them.
    services::AdmissionTexts texts = h.AdmissionTextsShown(*this);
    change(texts);
    h.ShowAdmissionTexts(*this, texts);
}

void frmFinal::setDiet(const QString& diet)
{
    txtAdiet->setText(diet);
}

void frmFinal::setHeightWeight(const QString& height, const QString& weight)
{
    txtHt->setText(height);
    txtWt->setText(weight);
}

void frmFinal::setProgress(int percent)
{
    ProgressBarMeter->setValue(percent);
}

bool frmFinal::pendingRequestsListed()
{
    return workspace::hooks().PendingRequestsListed(*this);
}

// ---------------------------------------------------------------------------
// The current patient in the patient-search component
// ---------------------------------------------------------------------------

bool frmFinal::ReloadCurrentPatient()
{
    components::IPatientSearch* search = g().PatientSearch.get();
    // Without a patient-search component there is nothing to reload from, and false is returned.
    if (search == nullptr)
        return false;
    // A visit is reopened by admission and hospital numbers together; an admission is validated by
    // admission number alone.
    if (IsVisit(true))
        return search->PatientClass().clsOutPatient().OpenOutPatient(txtId->text(), txtPno->text());
    return search->ValidateAdmission(txtId->text());
}

// ---------------------------------------------------------------------------
// LoadPatientRecord
// ---------------------------------------------------------------------------

void frmFinal::LoadPatientRecord()
{
    GlobalState& v = g();
    // The membership and admission type are cleared first so a visit or a failed load cannot keep
    // the previous patient's; only loadAdmissionHeader refills them.
    v.PatientMembership.clear();
    v.PatientAdmType.clear();
    lblPhilhealth[1]->setText(kBlank);

    // Either loader returns false when its record cannot be opened; the header is then reset but
    // keeps the two numbers, so the refusal message can still name the admission number.
    const bool loaded = IsVisit(true) ? loadVisitHeader() : loadAdmissionHeader();
    if (!loaded)
        setHeaderDesignValuesKeepingNumbers();

    showHeaderStarts();

    // The meter is shown only while Get_CanPenProc runs and is hidden again whether or not the
    // patient loaded.
    pctMeter->setVisible(true);
    lblMeter->setEnabled(true);
    lblMeter->setVisible(true);
    Get_CanPenProc();
    pctMeter->setVisible(false);

    if (!loaded) {
        // On failure the request controls are disabled and the banner is never shown.
        refuseUnloadedPatient();
        return;
    }
    // The questions about this patient's typed work name the patient so.
    services::notePatientName(txtId->text(), txtPatient->text());
    modGlobals::ShowPatientBanner(*this, txtId->text());
    // Order matters: every request control is enabled first and applyClearance then narrows them
    // by the cash-basis flags; the reverse order would undo the narrowing.
    setRequestControlsEnabled(true);
    applyClearance();
}

bool frmFinal::loadAdmissionHeader()
{
    GlobalState& v = g();
    components::IPatientSearch* search = v.PatientSearch.get();
    // False only when there is no search component or the admission number does not validate; from
    // here on the method returns true even if later lookups find nothing.
    if (search == nullptr || !search->ValidateAdmission(txtId->text()))
        return false;
    components::IAdmission& admission = search->Admission();

    components::IPatient& patient = admission.Patient();
    txtPatient->setText(fullName(patient));
    txtSex->setText(patient.Sex());
    txtStatus->setText(patient.CivilStatus().Description);
    txtDob->setText(vb::CStr(patient.BirthDate()));

    const components::AdmissionHistory& history = admission.History();
    txtDiagnosis->setText(history.AdmittingDiagnosis);
    changeAdmissionTexts([&history](services::AdmissionTexts& texts) {
        texts.admDiagnosis = history.AdmittingDiagnosis;
        texts.chiefComplaints = history.ChiefComplaint;
        texts.impression = history.AdmittingImpression;
    });
    txtHt->setText(history.Height);
    txtWt->setText(history.Weight);

    // The global dates are stored as CStr text, or empty when the component has no valid date.
    v.AdmissionDate = dateText(admission.AdmissionDate());
    v.DischargeDate = dateText(admission.DischargeDate());

    txtAge->setText(admission.Age());
    txtRoom->setText(admission.Room().RoomID);
    v.RoomClassID = admission.Room().RoomClassID;
    v.RoomRate = vb::CStr(admission.Room().RoomRate);

    txtDateAdmitted->setText(formatted(admission.AdmissionDate(), kDateTime));
    txtDateDischarged->setText(formatted(admission.DischargeDate(), kDateTime));
    const QString manner = admission.HowAdmitted().Description;
    changeAdmissionTexts([&manner](services::AdmissionTexts& texts) { texts.mannerOfAdmission = manner; });

    // The boxes are not in doctor order: txtDoctor1 shows the admitting doctor, txtDoctor2 and
    // txtDoctor3 the two attending doctors, and the global doctor code is taken from the first
    // attending doctor.
    v.AttendingDoctorCode = admission.AttendingDoctor1().Code;
    txtDoctor2->setText(admission.AttendingDoctor1().CompleteName);
    txtDoctor3->setText(admission.AttendingDoctor2().CompleteName);
    txtDoctor1->setText(admission.AdmittingDoctor().CompleteName);

    // The master record is looked up by hospital number; when it is not found, the address, blood
    // type and account keep whatever they held before.
    if (search->PatientMaster().LoadPatient(txtPno->text())) {
        v.ChartPatientAddress = search->PatientMaster().Address().CompleteAddress;
        txtBloodType->setText(search->PatientMaster().BloodType());
        txtPxAccount->setText(modGlobals::GetCompanyAccount(txtId->text()));
    }

    readDiet();

    // The stored procedure is called with the trimmed admission number, and only its first row is
    // read.
    const data::Recordset membership = modGlobals::db().call(
        QStringLiteral("Station..sp_Get_Patient_ADMTypeMembership"), { txtId->text().trimmed() });
    if (!membership.EOF()) {
        v.PatientMembership = membership.text(QStringLiteral("Membership"));
        v.PatientAdmType = membership.text(QStringLiteral("ADMType"));
    }
    const QString member = v.PatientMembership.trimmed();
    // The label always starts with a blank: an empty or all-blank membership shows " NON-PHIC", a
    // membership "X" shows " X".
    lblPhilhealth[1]->setText(kBlank + (member.isEmpty() ? QStringLiteral("NON-PHIC") : member));
    return true;
}

bool frmFinal::loadVisitHeader()
{
    GlobalState& v = g();
    components::IPatientSearch* search = v.PatientSearch.get();
    if (search == nullptr)
        return false;
    components::IOutPatient& visit = search->PatientClass().clsOutPatient();
    // A visit that cannot be opened by its admission and hospital numbers makes the whole load
    // fail.
    if (!visit.OpenOutPatient(txtId->text(), txtPno->text()))
        return false;

    // What only an admission has must not stay from an earlier load.
    blankAdmissionOnlyBoxes();

    // A visit has no room of its own: the room class is fixed to "A", the room to "OPD" and the
    // rate is emptied.
    v.RoomClassID = QStringLiteral("A");
    v.AdmissionDate = dateText(visit.AdmissionDate());
    v.DischargeDate = dateText(visit.DischargeDate());
    v.RoomID = QStringLiteral("OPD");
    v.RoomRate.clear();

    components::IPatient& patient = visit.Patient();
    // If the patient is not found by hospital number, the name, sex, doctors and the rest of this
    // block keep their previous text, yet the method still returns true.
    if (patient.LoadPatient(txtPno->text())) {
        txtPatient->setText(fullName(patient));
        txtSex->setText(patient.Sex());
        txtStatus->setText(patient.CivilStatus().Description);
        txtDob->setText(vb::CStr(patient.BirthDate()));
        txtAge->setText(patient.Age());
        txtRoom->setText(QStringLiteral("ER/OPD"));
        txtPxAccount->setText(v.CompanyName);
        v.AttendingDoctorCode = visit.Doctor1().Code;
        txtDoctor2->setText(visit.Doctor2().CompleteName);
        txtDoctor3->setText(visit.Doctor3().CompleteName);
        txtDoctor1->setText(visit.Doctor1().CompleteName);
    }

    // The impression is not touched here; blankAdmissionOnlyBoxes already cleared it.
    changeAdmissionTexts([&visit](services::AdmissionTexts& texts) {
        texts.chiefComplaints = visit.OPDHistory().ChiefComplaint;
        texts.mannerOfAdmission = visit.OPDHistory().HowAdmitted.Description;
    });

    txtDateAdmitted->setText(formatted(visit.AdmissionDate(), kDate));
    txtDateDischarged->setText(formatted(visit.DischargeDate(), kDate));
    return true;
}

void frmFinal::readDiet()
{
    // The left join keeps the patient's row even when its diet identifier has no match in the diet
    // table, in which case the diet text is null; no row at all leaves the box empty.
    const data::Recordset diet = modGlobals::db().open(
        QStringLiteral(
            "SELECT tbCoDiet.Diet,tbpatient2.DietID FROM PATIENT_DATA..tbpatient2 AS tbpatient2 "
            "LEFT OUTER JOIN BUILD_FILE..tbCoDiet AS tbCoDiet ON tbpatient2.DietID = tbCoDiet.DietID "
            "where tbpatient2.Idnum = ?"),
        { txtId->text() });
    txtAdiet->setText(diet.EOF() ? QString() : diet.text(QStringLiteral("Diet")));
}

void frmFinal::setHeaderDesignValuesKeepingNumbers()
{
    // The two numbers are saved before the reset, which writes a blank into both, and put back
    // after it.
    const QString id = txtId->text();
    const QString hospNum = txtPno->text();
    setHeaderDesignValues();
    txtId->setText(id);
    txtPno->setText(hospNum);
}

// The admission or visit could not be loaded: nothing may be requested or
// charged for a header that shows no patient.
void frmFinal::refuseUnloadedPatient()
{
    setCaption(QStringLiteral("Clinical Procedures"));
    setRequestControlsEnabled(false);
    ui::MsgBox(QStringLiteral("The records of Admission# ") + txtId->text().trimmed()
            + QStringLiteral(" cannot be loaded.") + QStringLiteral("\r\n")
            + QStringLiteral("No request or charge can be made until the patient is opened again."),
        ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Notification"));
}

void frmFinal::setRequestControlsEnabled(bool on)
{
    // The department argument is empty here, unlike the per-department calls in applyClearance.
    workspace::hooks().EnableOrdering(*this, QString(), on);
    for (int i = 0; i < int(cmdNextPatient.size()); ++i) {
        // Missing buttons are skipped, so the array may hold null entries.
        if (cmdNextPatient[size_t(i)] == nullptr)
            continue;
        // The send-clearance button stays disabled while the DisableDcrOrder setting is on, even
        // when everything else is enabled; e.g. on=true with that setting gives false for that
        // index alone.
        const bool enabled = on && (i != ActSendClearance || !Settings().DisableDcrOrder());
        cmdNextPatient[size_t(i)]->setEnabled(enabled);
    }
}

// ---------------------------------------------------------------------------
// EnableRequestsByClearance
// ---------------------------------------------------------------------------

void frmFinal::EnableRequestsByClearance()
{
    // The patient is reloaded first so the cash-basis flags read by applyClearance are current;
    // the reload's result is not checked.
    if (!g().IsAllowClinicalAssessmentWithoutValidation)
        ReloadCurrentPatient();
    applyClearance();
}

void frmFinal::applyClearance()
{
    QPushButton* assessment = cmdNextPatient[ActClinicalAssessment];
    // With this global set, assessment is allowed and nothing else is touched, so the other
    // controls keep the state setRequestControlsEnabled gave them.
    if (g().IsAllowClinicalAssessmentWithoutValidation) {
        assessment->setEnabled(true);
        return;
    }
    assessment->setEnabled(false);

    const auto enableOrdering = [this](const QString& department, bool on) {
        workspace::hooks().EnableOrdering(*this, department, on);
    };
    const QString id = txtId->text().trimmed();
    // A personal visit is one whose classification is "A" while the RRAllowRequestPersonalPx
    // setting is off; it turns ordering off and assessment on.
    const bool personalVisit = modGlobals::GetOPDClassification(id) == QLatin1String("A")
        && !Settings().RRAllowRequestPersonalPx();
    components::IPatientSearch* search = g().PatientSearch.get();

    if (!IsVisit(false)) {
        // All ten flags start false, so without a search component every admission control is
        // disabled and assessment enabled.
        bool okey[10] = {};
        if (search != nullptr) {
            const components::IAdmission& a = search->Admission();
            const bool flags[10] = { a.OkeyLab(), a.OkeyXray(), a.OkeyUltra(), a.OkeyPH(), a.OkeyCS(),
                a.OkeyCT(), a.OkeyPT(), a.OkeyHS(), a.OkeyRTS(), a.OkeyNU() };
            std::copy(std::begin(flags), std::end(flags), std::begin(okey));
        }
        // Flags 0 to 2 drive the LB, XR and US ordering, flags 3 and 4 the pharmacy and
        // central-supply buttons; flags 5 to 9 only take part in the assessment check below.
        for (int i = 0; i < int(kOrderingDepartments.size()); ++i)
            enableOrdering(kOrderingDepartments.at(i), okey[i]);
        cmdNextPatient[ActPharmacy]->setEnabled(okey[3]);
        cmdNextPatient[ActCentralSupply]->setEnabled(okey[4]);
        // Assessment is enabled when any of the ten flags is false; with all ten true it stays
        // disabled.
        if (std::find(std::begin(okey), std::end(okey), false) != std::end(okey))
            assessment->setEnabled(true);
    } else {
        for (const QString& department : kOrderingDepartments)
            enableOrdering(department, !personalVisit);
        for (QPushButton* button : { cmdNextPatient[ActPharmacy], cmdNextPatient[ActCentralSupply] })
            button->setEnabled(!personalVisit);
        assessment->setEnabled(personalVisit);
    }
    // The OT department follows the personal-visit rule for admissions and visits alike.
    enableOrdering(QStringLiteral("OT"), !personalVisit);
}
