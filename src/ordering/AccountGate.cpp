/*
 * Decides whether the nurse may request exams or charges from a department for the workspace's
 * patient, and shows a message box for each refusal. PassesGate sets the global patient type from
 * the workspace patient for the duration of the call. It then finds the department record by its
 * tag and runs one of four check sequences. Each sequence stops at the first refusal among checks
 * such as access right, clearance, closed account, final notice and cash basis. After the right
 * check, each sequence makes the patient search component hold the workspace's patient, because
 * the later checks read that admission. PassesOtherDepartmentCheck and OtherDepartmentName use the
 * same department table for the other-departments list.
 */
#include "ordering/AccountGate.h"

#include "components/PatientSearch.h"
#include "ordering/ExamCatalogue.h"
#include "platform/data/Error.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "services/modRights.h"

#include <QScopeGuard>

namespace ordering {

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kMessage = QStringLiteral("Message");
// A cash message is this text, then the department's cashPart, then an advice. For example, a
// laboratory request from the More button gives "The patient's account has been placed under cash
// basis for ( Laboratory Charges ) by the Billing Officer. Please advise the patient/watcher to
// see the Billing staff immediately for further instructions".
const QString kCashBasis = QStringLiteral("The patient's account has been placed under cash basis ");
const QString kAdvise = QStringLiteral(
    "Please advise the patient/watcher to see the Billing staff immediately for further instructions");
// This is a separate text from kAdvise. Which of the two a message uses is fixed per department
// and entry point.
const QString kAdvice = QStringLiteral(
    "Please advice the patient/watcher to see the Billing staff immediately for further instructions");
const QString kRequestsNotify = QStringLiteral("If you have requests to make, notify the Billing staff");
const QString kChargesNotify = QStringLiteral("If you have charges to make, notify the Billing staff");
const QString kClosedDirect = QStringLiteral("The patient's account has already been closed . ");
// It starts with a blank so it can follow a notify text directly.
const QString kImmediately = QStringLiteral(" immediately for further instructions.");

void refuse(const QString& text, int icon, const QString& title)
{
    // The caller's icon is combined with OK-only, so every refusal shows a single OK button.
    ui::MsgBox(text, icon | ui::vbOKOnly, title);
}

components::IAdmission& admission()
{
    components::IPatientSearch* search = g().PatientSearch.get();
    if (search == nullptr)
        throw data::Error(QStringLiteral("The patient search is not available."));
    return search->Admission();
}

// Department wording of one tag.
struct Department
{
    QString tag;
    QString clearedName; // "(Laboratory Department). " and the like
    QString otherName; // the other-departments list's name
    QString cashPart; // "for ( ... ) by the Billing Officer. "
    QString cashAdvice; // the other-departments list's advice
    // This is a member-function pointer called on the component's admission. A nullptr means the
    // department has no cash-basis check, and cashRefused then lets it pass.
    bool (components::IAdmission::*cashFlag)() const = nullptr;
};

const QList<Department>& departments()
{
    using A = components::IAdmission;
    // The list is built once and stays alive for the whole program, so the pointers department()
    // returns never dangle. NE, MI, MR and WC have neither cash text nor flag. LB, US and XR have
    // no other-departments name, so OtherDepartmentName falls back to the line for them.
    static const QList<Department> list = {
        { QStringLiteral("LB"), QStringLiteral("Laboratory"), QString(),
            QStringLiteral("for ( Laboratory Charges ) by the Billing Officer. "), QString(), &A::OkeyLab },
        { QStringLiteral("US"), QStringLiteral("Ultrasound"), QString(),
            QStringLiteral("for ( Ultrasound Charges ) by the Billing Officer. "), QString(), &A::OkeyUltra },
        { QStringLiteral("XR"), QStringLiteral("Xray"), QString(),
            QStringLiteral("for ( Xray Charges ) by the Billing Officer. "), QString(), &A::OkeyXray },
        { QStringLiteral("PT"), QString(), QStringLiteral("Physical Therapy"),
            QStringLiteral("for ( Physical Therapy Charges ) by the Billing Officer. "), kAdvice,
            &A::OkeyPT },
        { QStringLiteral("CT"), QString(), QStringLiteral("CT-Scan "),
            QStringLiteral("for ( CT Scan Charges ) by the Billing Officer. "), kAdvise + QLatin1Char('.'),
            &A::OkeyCT },
        { QStringLiteral("NU"), QString(), QStringLiteral("Nuclear Medicine"),
            QStringLiteral("for ( Nuclear Charges ) by the Billing Officer. "), kAdvice, &A::OkeyNU },
        { QStringLiteral("NE"), QString(), QStringLiteral("Neurology"), QString(), QString(), nullptr },
        { QStringLiteral("HS"), QString(), QStringLiteral("Heart Station"),
            QStringLiteral("for ( Heart Station/Cardio Charges ) by the Billing Officer. "),
            kAdvise + QLatin1Char('.'), &A::OkeyHS },
        { QStringLiteral("AU"), QString(), QStringLiteral("Audiometry"),
            QStringLiteral("for ( Audiometry Charges ) by the Credit & Collection Officer. "),
            QStringLiteral("Please refer to Credit & Collection Department for further instructions."),
            &A::OkeyAU },
        { QStringLiteral("PA"), QString(), QStringLiteral("Pulmonary"),
            QStringLiteral("for ( Pulmonary Charges ) by the Billing Officer. "), kAdvise, &A::OkeyRTS },
        { QStringLiteral("MI"), QString(), QStringLiteral("MAGNETIC RESONANCE IMAGING"), QString(), QString(),
            nullptr },
        { QStringLiteral("MR"), QString(), QStringLiteral("MAGNETIC RESONANCE IMAGING"), QString(), QString(),
            nullptr },
        { QStringLiteral("WC"), QString(), QStringLiteral("CENTRE FOR WOMEN"), QString(), QString(),
            nullptr },
    };
    return list;
}

const Department* department(const QString& tag)
{
    for (const Department& d : departments()) {
        if (d.tag == tag)
            return &d;
    }
    // An unknown tag gives nullptr. PassesGate throws on it for every entry except the
    // other-departments one.
    return nullptr;
}

// The patient-search component holds the workspace's admission or visit (the
// patient list may have validated another patient since the workspace
// opened).
bool holdsWorkspacePatient(const services::Workspace& workspace)
{
    components::IPatientSearch* search = g().PatientSearch.get();
    if (search == nullptr)
        return false;
    // An empty ID never matches, so a component holding no admission counts as holding another
    // patient. The comparison ignores case and surrounding blanks, so " a123 " matches "A123".
    const QString held = search->Admission().IDNumber().trimmed();
    return !held.isEmpty() && held.compare(workspace.patient().idNum.trimmed(), Qt::CaseInsensitive) == 0;
}

// Makes the component hold the workspace's patient, reading it only when it
// holds another one.
void holdWorkspacePatient(services::Workspace& workspace)
{
    // When the patient is already held, nothing is read or refreshed here.
    if (!holdsWorkspacePatient(workspace))
        workspace.reloadPatient();
}

// The refresh of the workspace's admission or visit: one read, a refresh of
// the one the component holds or a load of it when it holds another patient.
void refreshWorkspacePatient(services::Workspace& workspace)
{
    if (holdsWorkspacePatient(workspace))
        admission().Refresh();
    else
        workspace.reloadPatient();
}

// ---- the checks ----

bool rightRefused(const QString& text, const QString& title)
{
    // Every entry point asks for this same right before it reads anything else.
    if (modRights::HasRight(QStringLiteral("1"), QString()))
        return false;
    refuse(text, ui::vbInformation, title);
    return true;
}

bool clearanceRefused(
    services::Workspace& workspace, const QString& tag, const QString& text, const QString& title)
{
    // A true result from IsDepartmentCleared means the request is refused.
    if (!modGlobals::IsDepartmentCleared(workspace.patient().idNum, tag))
        return false;
    refuse(text, ui::vbInformation, title);
    return true;
}

bool directClosedRefused(const QString& text, const QString& title)
{
    // A valid billing date counts as a closed account. An invalid date lets the request through.
    if (!admission().BillingDate().isValid())
        return false;
    refuse(text, ui::vbExclamation, title);
    return true;
}

bool finalNoticeRefused(services::Workspace& workspace)
{
    // The request is refused only when the setting forbids requests after a final notice and the
    // patient already has a notice. With the setting off, a sent notice does not block anything.
    if (!g().NoRequestingAfterFinalNotice || !modGlobals::HasDischargeNotice(workspace.patient().idNum))
        return false;
    refuse(QStringLiteral("Final discharge order was already sent for ") + workspace.patient().name
            + QStringLiteral(".") + QStringLiteral("\r\n\r\n")
            + QStringLiteral("You have to revoke the discharge order to send additional requests."),
        ui::vbCritical, kNotification);
    return true;
}

bool cashRefused(const Department& d, const QString& advice, const QString& title)
{
    // A true flag means the account is not on cash basis. Departments without a flag always pass.
    if (d.cashFlag == nullptr || (admission().*d.cashFlag)())
        return false;
    refuse(kCashBasis + d.cashPart + advice, ui::vbExclamation, title);
    return true;
}

QString clearedText(const QString& name, const QString& ending)
{
    // For example, clearedText("Laboratory", kImmediately) gives "Patient is already cleared by
    // (Laboratory Department). If you have requests to make, notify the Billing staff immediately
    // for further instructions."
    return QStringLiteral("Patient is already cleared by (") + name + QStringLiteral(" Department). ")
        + kRequestsNotify + ending;
}

// ---- the entry points ----

bool moreButtonGate(services::Workspace& workspace, const Department& d)
{
    // Any tag other than LB and US is worded as Xray.
    const QString what = d.tag == QLatin1String("LB") ? QStringLiteral("Laboratory")
        : d.tag == QLatin1String("US")                ? QStringLiteral("Ultrasound")
                                                      : QStringLiteral("Xray");
    if (rightRefused(QStringLiteral("Sorry, you don't have access right to Request ") + what
                + QStringLiteral(" Exams!"),
            kNotification))
        return false;
    // The closed-account check refreshes the admission or visit it judges.
    holdWorkspacePatient(workspace);
    // A closed account ends the gate on IsAccountClosed's result alone. No refusal text comes from
    // this function for it.
    if (modGlobals::IsAccountClosed())
        return false;
    if (clearanceRefused(workspace, d.tag, clearedText(d.clearedName, kImmediately), kNotification))
        return false;
    if (finalNoticeRefused(workspace))
        return false;
    // Only in-patients get the cash check. PassesGate has set PatientType from the workspace
    // patient, so this reads the workspace's kind, not the patient list's.
    if (g().PatientType == QLatin1String("I")) {
        // The laboratory's advice ends without a full stop.
        const QString advice = d.tag == QLatin1String("LB") ? kAdvise : kAdvise + QLatin1Char('.');
        if (cashRefused(d, advice, kNotification))
            return false;
    }
    return true;
}

bool laboratoryListGate(services::Workspace& workspace, const Department& d)
{
    if (rightRefused(
            QStringLiteral("Sorry, you don't have access right to Request Laboratory Exams!"), kNotification))
        return false;
    // The admission is read before the clearance and billing-date checks, so they judge current
    // data.
    refreshWorkspacePatient(workspace);
    if (clearanceRefused(workspace, d.tag, clearedText(d.clearedName, kImmediately), kNotification))
        return false;
    if (directClosedRefused(
            kClosedDirect + kChargesNotify + QStringLiteral(" immediately for further instructions....."),
            kMessage))
        return false;
    return !cashRefused(d, kAdvice + QLatin1Char('.'), kMessage);
}

bool examListGate(services::Workspace& workspace, const Department& d)
{
    const bool ultra = d.tag == QLatin1String("US");
    // The ultrasound wording and title differ from the Xray ones.
    if (rightRefused(ultra ? QStringLiteral("Sorry you don't have access right to Request Ultrasound Exams.")
                           : QStringLiteral("Sorry, you don't have access right to Request Xray Exams!"),
            ultra ? kMessage : kNotification))
        return false;
    refreshWorkspacePatient(workspace);
    if (clearanceRefused(workspace, d.tag, clearedText(d.clearedName, kImmediately), kMessage))
        return false;
    if (directClosedRefused(
            kClosedDirect + kChargesNotify + QStringLiteral(" immediately for further instructions....."),
            kMessage))
        return false;
    return !cashRefused(d, kAdvise + QLatin1Char('.'), kNotification);
}

bool otherDepartmentsGate(services::Workspace& workspace, const QString& tag, const QString& line)
{
    if (rightRefused(QStringLiteral("Sorry you don't have access right to Request Exams!"), kMessage))
        return false;
    refreshWorkspacePatient(workspace);
    // The name comes from the table when the tag has one, otherwise from the list line.
    const QString name = OtherDepartmentName(tag, line);
    if (clearanceRefused(workspace, tag,
            clearedText(name, QStringLiteral(" immediately for further instructions.....")), kMessage))
        return false;
    // This sequence has no cash-basis or final-notice check. PassesOtherDepartmentCheck holds the
    // cash checks for these tags.
    return !directClosedRefused(kClosedDirect + kChargesNotify + kImmediately, kMessage);
}

} // namespace

bool PassesGate(services::Workspace& workspace, GateEntry entry, const QString& tag, const QString& otherLine)
{
    // The checks read the workspace's own admission or visit (each entry's
    // refresh step reads it) and judge it by its own kind, whatever patient
    // the patient list validated since.
    GlobalState& v = g();
    const QString listType = v.PatientType;
    // The scope guard puts the list's patient type back on every exit, including a throw, so the
    // patient list keeps its own kind after the gate.
    const auto restore = qScopeGuard([&v, listType] { v.PatientType = listType; });
    v.PatientType = workspace.patient().isVisit(true) ? QStringLiteral("O") : QStringLiteral("I");

    const Department* d = department(tag);
    // The other-departments entry never uses d, so it accepts tags missing from the table.
    if (entry != GateEntry::OtherDepartments && d == nullptr)
        throw data::Error(QStringLiteral("No account gate for the department ") + tag + QStringLiteral("."));
    // An entry value outside the four cases leaves this false, so the gate refuses.
    bool passed = false;
    switch (entry) {
    case GateEntry::MoreButton:
        passed = moreButtonGate(workspace, *d);
        break;
    case GateEntry::LaboratoryList:
        passed = laboratoryListGate(workspace, *d);
        break;
    case GateEntry::ExamList:
        passed = examListGate(workspace, *d);
        break;
    case GateEntry::OtherDepartments:
        passed = otherDepartmentsGate(workspace, tag, otherLine);
        break;
    }
    // The rate letter that prices the order is the workspace patient's, as
    // the admission just read gives it.
    if (holdsWorkspacePatient(workspace))
        v.RoomClassID
            = workspace.patient().isVisit(true) ? QStringLiteral("A") : admission().Room().RoomClassID;
    return passed;
}

bool PassesOtherDepartmentCheck(services::Workspace& /*workspace*/, const QString& tag)
{
    static const QStringList cashChecked = { QStringLiteral("PT"), QStringLiteral("CT"), QStringLiteral("PA"),
        QStringLiteral("AU"), QStringLiteral("NU"), QStringLiteral("HS") };
    // NE passes without any check.
    if (tag == QLatin1String("NE"))
        return true;
    if (cashChecked.contains(tag))
        return !cashRefused(*department(tag), department(tag)->cashAdvice, kNotification);
    // Every other tag is judged only by whether billing has closed the account.
    return !directClosedRefused(kClosedDirect + kChargesNotify + kImmediately, kNotification);
}

QString OtherDepartmentName(const QString& tag, const QString& otherLine)
{
    const Department* d = department(tag);
    // A tag with an other-departments name uses it whatever the line says; PT, for example, always
    // gives "Physical Therapy".
    if (d != nullptr && !d->otherName.isEmpty())
        return d->otherName;
    // The item name without the blanks that pad the line to its tag.
    return OtherLineName(otherLine);
}

} // namespace ordering
