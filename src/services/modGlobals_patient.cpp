// Checks of the current patient and his account before an action is allowed,
// and the patient's tags in the workspace's caption.
#include "services/modLookups.h"
#include "services/modLookupsDetail.h"

#include "components/PatientSearch.h"
#include "platform/data/Connection.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/clsSettings.h"

namespace modGlobals {

using lookups::isOutPatientNumber;
using lookups::requireValue;

namespace {

// Whether a procedure (one text argument) or a statement gives a row.
bool callHasRow(const QString& procedure, const QString& argument)
{
    // Only whether a first row exists matters. Database errors are not caught here and reach the
    // caller.
    return !db().call(procedure, { argument }).EOF();
}

bool openHasRow(const QString& sql, const QVariantList& values)
{
    return !db().open(sql, values).EOF();
}

// The window properties that remember the caption a banner was built on and
// the caption it produced.
const char* const kBannerBase = "rrBannerBaseCaption";
// Both properties live on the window's widget. Together they let a later banner run recognise its
// own caption and recover the caption that was underneath it.
const char* const kBannerShown = "rrBannerCaption";

// The caption the banner starts from: the window's own caption, unless the
// window still shows the banner built last time, whose base is then reused.
QString bannerBase(const ui::FormBase& window)
{
    // For example, a window captioned "Ward" gets the banner "Ward ( Patient is Senior Citizen )",
    // which is stored as shown with base "Ward". The next run sees that caption still shown and
    // starts again from "Ward". If anything else changed the caption meanwhile, the new caption
    // becomes the base.
    const QString current = window.Caption();
    const QWidget* widget = window.widget();
    const QVariant shown = widget->property(kBannerShown);
    const QVariant base = widget->property(kBannerBase);
    if (shown.isValid() && base.isValid() && shown.toString() == current)
        return base.toString();
    return current;
}

void setBanner(ui::FormBase& window, const QString& base, const QString& caption)
{
    // The properties are written together with the caption, so bannerBase can later match the
    // shown text exactly.
    window.setCaption(caption);
    window.widget()->setProperty(kBannerBase, base);
    window.widget()->setProperty(kBannerShown, caption);
}

// Turns the ids loaded by ShowPatientBanner into words. An id outside the listed values leaves the
// previous wording in g() unchanged.
void setTransplantAndDialysisWording()
{
    GlobalState& state = g();
    const QString transplant = vb::Trim(state.TransplantID);
    if (transplant == QLatin1String("0"))
        state.TransplantType = QStringLiteral("Non_Transplant");
    else if (transplant == QLatin1String("1"))
        state.TransplantType = QStringLiteral("Transplant");

    const QString dialysis = vb::Trim(state.DialysisID);
    if (dialysis == QLatin1String("0"))
        state.DialysisType = QStringLiteral("None");
    else if (dialysis == QLatin1String("1"))
        state.DialysisType = QStringLiteral("Pre-Dialysis");
    else if (dialysis == QLatin1String("2"))
        state.DialysisType = QStringLiteral("Post-Dialysis");
}

// "PERSONAL" when the account is the patient's own, else its company.
QString accountName(const data::Recordset& rs)
{
    // An account number equal to the hospital number marks the patient's own account. Any other
    // number shows the joined company name, which is "" when no company matches.
    if (rs.text(QStringLiteral("AccountNum")) == rs.text(QStringLiteral("HospNum")))
        return QStringLiteral("PERSONAL");
    return rs.text(QStringLiteral("CompanyName"));
}

} // namespace

// Sends the TransplantID and DialysisID currently held in g(), as last loaded by ShowPatientBanner
// or set since, together with the constant "I".
void UpdateOtherInfo(const QString& idText)
{
    const GlobalState& state = g();
    db().call(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"),
        { idText, state.TransplantID, state.DialysisID, QStringLiteral("I") });
}

void ShowPatientBanner(ui::FormBase& window, const QString& idText)
{
    // The query reads the patient's transplant and dialysis ids, executive package name and VIP
    // flag. isnull turns Null ids into "0", a missing package into "" and a Null VIP into 0.
    const data::Recordset rs = db().open(
        QStringLiteral(
            "select isnull(A.transplantID,'0') as transplantID,isnull(A.dialysisID,'0') as dialysisID, "
            " isnull(B.Description,'') As Package, IsNull(A.VIP,0) As VIP  "
            " from PATIENT_DATA..tbPatient2 A "
            " LEFT OUTER JOIN build_file..tbExecPackageCode B On A.PackageId = B.PackageID "
            " Where A.idnum = ?"),
        { idText });
    // With no patient row, the caption, the ids in g() and their wording all stay as they were.
    if (rs.EOF())
        return;

    GlobalState& state = g();
    state.TransplantID = rs.text(QStringLiteral("transplantID"));
    state.DialysisID = rs.text(QStringLiteral("dialysisID"));

    // Every run starts from the caption the workspace set, so each tag shows once.
    const QString base = bannerBase(window);
    QString caption = base;
    const QString executivePackage = vb::Trim(rs.text(QStringLiteral("Package")));
    if (!executivePackage.isEmpty())
        caption = QStringLiteral(" Executive Package Type : ") + executivePackage;
    // The VIP tag follows the trimmed caption after ten blanks.
    if (rs.flag(QStringLiteral("VIP")))
        caption = vb::Trim(caption) + vb::Space(10) + QStringLiteral("( Patient is Tag As VIP PATIENT )");
    // This is a second database call; its errors reach the caller after the ids have already been
    // stored.
    if (IsSeniorCitizen(idText))
        caption = vb::Trim(caption) + QStringLiteral(" ( Patient is Senior Citizen )");

    // The id's form picks the admission table: "O" for out-patient numbers, "I" for the rest.
    const QString patientType = isOutPatientNumber(idText) ? QStringLiteral("O") : QStringLiteral("I");
    const QString admissionPackage = vb::Trim(GetAdmissionPackage(idText, patientType));
    caption = vb::Trim(caption);
    if (!admissionPackage.isEmpty())
        caption += QStringLiteral("Executive Package Type : ") + admissionPackage;
    setBanner(window, base, caption);

    // The wording is refreshed only on this path, after the ids were loaded above.
    setTransplantAndDialysisWording();
}

bool HasMaintainedRoom(const QString& idNum)
{
    return callHasRow(QStringLiteral("STATION..sp_Nurse_Check_Maintained_Room"), vb::Trim(idNum));
}

bool IsSeniorCitizen(const QString& idNum)
{
    return callHasRow(QStringLiteral("Station..sp_Nurse_Check_Patient_IsSeniorCitizen"), vb::Trim(idNum));
}

bool HasDischargeNotice(const QString& idNum)
{
    // The result is true only for a notice whose status is F or P; notices with other statuses are
    // ignored.
    return openHasRow(QStringLiteral("SELECT TOP 1 1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ? "
                                     "AND (RECORDSTATUS = 'F' OR RECORDSTATUS = 'P') "),
        { vb::Trim(idNum) });
}

bool HasPackage(const QString& idNum)
{
    // std::exception errors give false, the same answer as a patient without a package.
    try {
        return openHasRow(QStringLiteral("SELECT 1 FROM Patient_Data..tbPatient2 WHERE IDNum = ? "
                                         "and isnull(PackageId,'') <> ''"),
            { vb::Trim(idNum) });
    } catch (const std::exception&) {
        return false;
    }
}

bool IsDepartmentCleared(const QString& idNum, const QString& departmentCode)
{
    const data::Recordset rs = db().call(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment"),
        { vb::Trim(idNum), vb::Trim(departmentCode) });
    if (rs.EOF())
        return false;
    // A row alone is not enough: ClearDate must be non-Null and its text non-empty.
    return !rs.isNull(QStringLiteral("ClearDate")) && !rs.text(QStringLiteral("ClearDate")).isEmpty();
}

bool IsOkeyRR(const QString& idNum)
{
    const data::Recordset rs = db().open(
        QStringLiteral("Select Isnull(OkeyRR,0) as OKeyRR from Patient_data..tbPatient2 where IDNum = ?"),
        { vb::Trim(idNum) });
    if (rs.EOF())
        return false;
    // The result is the inverse of the stored flag. A 0 or Null OkeyRR gives true, a set flag
    // gives false, and an unknown patient gives false.
    return !vb::CBool(requireValue(rs, QStringLiteral("OKeyRR")));
}

bool HasPatientsMed(const QString& idNum)
{
    const data::Recordset rs = db().open(
        QStringLiteral(
            "Select Isnull(PatientsMed,0) as PatientsMed from Patient_data..tbPatient2 where IDNum = ?"),
        { vb::Trim(idNum) });
    if (rs.EOF())
        return false;
    return vb::CBool(requireValue(rs, QStringLiteral("PatientsMed")));
}

bool IsReceivableUpdate(const QString& idNum)
{
    const data::Recordset rs = db().call(
        QStringLiteral("PATIENT_DATA..sp_Check_Patient_For_ReceivableUpdate"), { vb::Trim(idNum) });
    if (rs.EOF())
        return false;
    return vb::CBool(requireValue(rs, QStringLiteral("IsReceivableUpdate")));
}

QString GetAdmissionPackage(const QString& idNum, const QString& patientType)
{
    // A patient type of "I" reads tbPatient2, and any other value reads tbOutPatient. Only these
    // fixed names are spliced into the statement; the id is bound.
    const QString table = vb::Trim(patientType) == QLatin1String("I")
        ? QStringLiteral("Patient_data..tbPatient2")
        : QStringLiteral("Patient_data..tbOutPatient");
    const data::Recordset rs = db().open(QStringLiteral("Select A.*,Isnull(B.Package,'') AS Package from ")
            + table
            + QStringLiteral(" A Left Outer Join Build_file..tbCoADmPackage B On A.PackageID = B.PackageID "
                             "Where A.IDnum = ?"),
        { vb::Trim(idNum) });
    if (rs.EOF())
        return QString();
    return rs.text(QStringLiteral("Package"));
}

bool IsRevokeBlocked(const QString& reference)
{
    const data::Recordset rs
        = db().call(QStringLiteral("STATION..sp_Nurse_Check_Request"), { vb::Trim(reference) });
    if (rs.EOF())
        return false;

    // Each refusal shows its message and returns true, which ends the check.
    const auto tell = [](const QString& text) {
        ui::MsgBox(text, ui::vbInformation | ui::vbOKOnly, QStringLiteral("Message"));
        return true;
    };
    const auto when = [&rs](const QString& field) {
        const QDateTime at = rs.date(field);
        // A date that is not valid, such as one read from Null, formats as "", so the message ends
        // in " at ".
        return at.isValid() ? vb::Format(at, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")) : QString();
    };

    const QString station = rs.text(QStringLiteral("StationID"));
    // Both station codes are trimmed before comparing, so a request from this station passes on to
    // the status checks.
    if (vb::Trim(station) != vb::Trim(g().StationCode))
        return tell(QStringLiteral("You can't revoked item(s)/exam(s) requested from station: ") + station);
    const QString status = rs.text(QStringLiteral("RecordStatus"));
    if (status == QLatin1String("R"))
        return tell(QStringLiteral("Item(s)/exam(s) requested has been revoked By: ")
            + rs.text(QStringLiteral("RevokeBy")) + QStringLiteral(" at ")
            + when(QStringLiteral("RevokeDate")));
    if (status == QLatin1String("X"))
        return tell(QStringLiteral("Item(s)/exam(s) requested has been processed By: ")
            + rs.text(QStringLiteral("ProcessBy")) + QStringLiteral(" at ")
            + when(QStringLiteral("ProcessDate")));
    // The request belongs to this station and its status is neither R nor X, so revoking may go
    // ahead.
    return false;
}

bool IsAccountClosed()
{
    const GlobalState& state = g();
    // Without a patient search the call throws data::Error instead of answering.
    if (!state.PatientSearch)
        throw data::Error(QStringLiteral("The patient search is not available."));
    components::IPatientSearch& search = *state.PatientSearch;

    // An in-patient is judged by his admission, anyone else by the current
    // visit alone: never by an admission another patient left behind.
    QDateTime billingDate;
    // Refresh runs before BillingDate is read, so the answer reflects the database now and not a
    // cached record.
    if (state.PatientType == QLatin1String("I")) {
        search.Admission().Refresh();
        billingDate = search.Admission().BillingDate();
    } else {
        components::IOutPatient& visit = search.PatientClass().clsOutPatient();
        visit.Refresh();
        billingDate = visit.BillingDate();
    }
    // A valid billing date means the account is closed. No billing date means it is open and
    // nothing is shown.
    if (!billingDate.isValid())
        return false;

    ui::MsgBox(QStringLiteral("The patient's account has already been closed. ") + QStringLiteral("\r\n\r\n")
            + QStringLiteral("If you have transactions to make, please notify the Billing staff")
            + QStringLiteral(" immediately for further instructions."),
        ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Notification"));
    return true;
}

bool HasUnadministeredMeds(const QString& idNum, const QString& itemCode, qint16 mode)
{
    return ui::guard(
        [&] {
            // The mode is sent as decimal text. The result is true only when the first row's
            // Unused count is above 0.
            const data::Recordset rs = db().call(QStringLiteral("STATION..Check_NotAdministeredMeds"),
                { idNum, itemCode, QString::number(mode) });
            return !rs.EOF() && rs.number(QStringLiteral("Unused")) > 0;
        },
        false);
}

// For example, a personal first account plus a second account with company C gives "PERSONAL/C". A
// blank second account adds nothing. If the first query fails, the result starts with "/".
QString GetCompanyAccount(const QString& idNum)
{
    QString result;
    // Each step that fails is skipped; the answer is what the others built.
    try {
        const data::Recordset rs = db().open(
            QStringLiteral("Select isnull(HospNum,'') as HospNum,isnull(P.AccountNum,'') as AccountNum, "
                           "ISNULL(C.COMPANY,'') as CompanyName "
                           " From PATIENT_DATA..tbpatient P "
                           " LEFT OUTER JOIN BUILD_FILE..TBCOCOMPANY C ON C.ACCOUNTNUM = P.ACCOUNTNUM "
                           " Where Idnum = ?"),
            { idNum });
        if (!rs.EOF())
            result = accountName(rs);
    } catch (const std::exception&) {
    }
    try {
        const data::Recordset rs = db().open(
            QStringLiteral("Select isnull(HospNum,'') as HospNum,isnull(AccountNumII,'') as AccountNum, "
                           "ISNULL(C.COMPANY,'') as CompanyName "
                           " From PATIENT_DATA..tbpatient P "
                           " LEFT OUTER JOIN BUILD_FILE..TBCOCOMPANY C ON C.ACCOUNTNUM = P.ACCOUNTNUMII "
                           " Where Idnum = ?"),
            { idNum });
        // A second account number that is blank after trimming adds nothing to the result.
        if (!rs.EOF() && !vb::Trim(rs.text(QStringLiteral("AccountNum"))).isEmpty())
            result += QStringLiteral("/") + accountName(rs);
    } catch (const std::exception&) {
    }
    return result;
}

bool IsCF4Required(const QString& idNum)
{
    bool answer = false;
    try {
        // A blank start setting makes every patient need a CF4, pending the PHIC check.
        const QString start = Settings().RequireCF4Start();
        if (vb::Trim(start).isEmpty()) {
            answer = true;
        } else {
            // The admission or visit date written yyyy-mm-dd, compared as text
            // with the start setting (trailing blanks do not count).
            const QString table
                = isOutPatientNumber(idNum) ? QStringLiteral("tbOutPatient") : QStringLiteral("tbPatient");
            data::Recordset rs = db().open(QStringLiteral("SELECT AdmDate FROM Patient_Data..") + table
                    + QStringLiteral(" WHERE IDNum = ?"),
                { idNum });
            // The loop stops at the first admission dated on or after the start. The yyyy-MM-dd
            // text sorts like the date it writes, so a text comparison orders the dates.
            for (; !rs.EOF() && !answer; rs.MoveNext()) {
                const QDateTime admitted = rs.date(QStringLiteral("AdmDate"));
                answer = admitted.isValid()
                    && admitted.toString(QStringLiteral("yyyy-MM-dd"))
                            .compare(vb::RTrim(start), Qt::CaseInsensitive)
                        >= 0;
            }
        }
        if (!answer)
            return false;
        // A date that qualifies still needs the patient to pass IsValidPHICPatient.
        return IsValidPHICPatient(idNum);
    } catch (const std::exception& error) {
        // After the error box, the result is whatever answer held when the error came. It can be
        // true without the PHIC check having run.
        ReportError(error);
        return answer;
    }
}

bool IsValidPHICPatient(const QString& idNum)
{
    // The id is passed untrimmed; any row returned means the patient is valid, and a guarded error
    // gives false.
    return ui::guard(
        [&] { return callHasRow(QStringLiteral("STATION..CheckIfValidPHICPatient"), idNum); }, false);
}

bool IsInternational(const QString& idNum)
{
    return ui::guard(
        [&] {
            const data::Recordset rs = db().call(QStringLiteral("STATION..CheckIfInternational"), { idNum });
            // The result is true only for an isInternational value of exactly "Y"; no row or a
            // guarded error gives false.
            return !rs.EOF() && rs.text(QStringLiteral("isInternational")) == QLatin1String("Y");
        },
        false);
}

} // namespace modGlobals
