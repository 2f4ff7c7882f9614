// The hooks' defaults. A subsystem that brings one of these windows replaces
// the body of its function here with the real call.
#include "shell/ShellHooks.h"

#include "platform/data/Connection.h"
#include "platform/ui/Form.h"
#include "services/modGlobals.h"
#include "shell/PlaceholderSearch.h"
#include "shell/ShellVariables.h"

#include <QRadioButton>

namespace shell {

namespace {

// ---- user rights and validation ----

// The rights check: reads the user's rights text every time. The text is
// split at "|"; the piece before the first "|" never counts; every later
// piece, trimmed, must equal the trimmed code exactly. A text shorter than two
// characters grants nothing. An empty user means the logged-in user, except
// for right "20", which is always read under the user given.
bool hasRight(const QString& rightCode, const QString& userId)
{
    QString user = userId;
    if (user.trimmed().isEmpty() && rightCode != QLatin1String("20"))
        user = vars().CurrentUser ? vars().CurrentUser->EmployeeCode() : QString();
    const data::Recordset rs = modGlobals::db().open(
        QStringLiteral("SELECT * FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), { user });
    if (rs.EOF())
        return false;
    const QString rights = rs.text(QStringLiteral("EmployeeRights"));
    if (rights.size() < 2)
        return false;
    const QString code = rightCode.trimmed();
    const QStringList pieces = rights.split(QLatin1Char('|'));
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (pieces.at(i).trimmed() == code)
            return true;
    }
    return false;
}

// frmTransaction_UserValidation: not in this build; nobody is validated.
QString validateTransactionUser()
{
    return {};
}

// frmUserRights: not in this build.
void showUserRights() { }

// ---- patient search ----

void showPatientSearch()
{
    ui::forms().show<frmSearch>();
}

// The patient-search component's current admission. Before the start-up has
// created the component nothing validates and nothing is held.
bool validateAdmission(const QString& idNum)
{
    return vars().PatientSearch && vars().PatientSearch->ValidateAdmission(idNum);
}
void refreshAdmission()
{
    if (vars().PatientSearch)
        vars().PatientSearch->Admission().Refresh();
}
QDateTime admissionBillingDate()
{
    return vars().PatientSearch ? vars().PatientSearch->Admission().BillingDate() : QDateTime();
}
QString admissionRoom()
{
    return vars().PatientSearch ? vars().PatientSearch->Admission().Room().text() : QString();
}

// ---- windows of later subsystems: not in this build ----
void showChargeSlipSetting() { } // frmChargeSlipVerification
void showChargeEntryFromToolbar(const QList<QPair<QString, QString>>&) { } // frmCharge
void showStayEntry(const QString&, const QString&) { } // frmRRStay
void showExamInquiry(const QString&, const QString&) { } // frmXray
void showReceivableUpdate() { } // frmRecievable
void showChangeMaintainedRoom() { } // frmMaintainedRoom
void showCancelMaintainedRoom() { } // frmCancelMaintainedRoom
DischargeNoticeChoice showDischargeNoticeList() // frmDischargeNotice
{
    return {};
}
void showClearPatient(const QString&) { } // frmClearPatient
void showDischargeComm() { } // frmDischargeComm

ShellHooks defaults()
{
    ShellHooks h;
    h.HasRight = hasRight;
    h.ValidateTransactionUser = validateTransactionUser;
    h.ShowUserRights = showUserRights;
    h.ShowPatientSearch = showPatientSearch;
    h.ValidateAdmission = validateAdmission;
    h.RefreshAdmission = refreshAdmission;
    h.AdmissionBillingDate = admissionBillingDate;
    h.AdmissionRoom = admissionRoom;
    h.ShowChargeSlipSetting = showChargeSlipSetting;
    h.ShowChargeEntryFromToolbar = showChargeEntryFromToolbar;
    h.ShowStayEntry = showStayEntry;
    h.ShowExamInquiry = showExamInquiry;
    h.ShowReceivableUpdate = showReceivableUpdate;
    h.ShowChangeMaintainedRoom = showChangeMaintainedRoom;
    h.ShowCancelMaintainedRoom = showCancelMaintainedRoom;
    h.ShowDischargeNoticeList = showDischargeNoticeList;
    h.ShowClearPatient = showClearPatient;
    h.ShowDischargeComm = showDischargeComm;
    return h;
}

ShellHooks& current()
{
    static ShellHooks h = defaults();
    return h;
}

} // namespace

ShellHooks& hooks()
{
    return current();
}

void resetHooks()
{
    current() = defaults();
}

} // namespace shell
