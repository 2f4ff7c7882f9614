// Where the main window reaches windows and members that belong to other
// subsystems and do not exist in this build yet.
//
// Each hook is a plain function (ShellHooks.cpp) that the subsystem owning the
// window fills in when the window arrives; until then it does nothing (or
// answers as the comment says), so the menu item keeps its caption, its
// visibility and its rights check and simply opens nothing. Tests put their
// own function in a hook through shell::hooks() and restore the defaults with
// shell::resetHooks().
#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

namespace shell {

// What the discharge-notice list leaves behind when it closes (its public
// `Valid` and `IDNum`).
struct DischargeNoticeChoice
{
    bool Valid = false; // a notice was selected
    QString IDNum;
};

struct ShellHooks
{
    // ---- user rights and validation (services) ----
    // HasRight(right code, user ID): the user holds the right.
    std::function<bool(const QString& rightCode, const QString& userId)> HasRight;
    // Shows frmTransaction_UserValidation modal (mode not set) and answers the
    // validated user, `TransactionUserID` ("" when cancelled or refused).
    std::function<QString()> ValidateTransactionUser;
    // frmUserRights, modal.
    std::function<void()> ShowUserRights;

    // ---- patient search and its component ----
    // frmSearch, modeless.
    std::function<void()> ShowPatientSearch;
    // PatientSearch.ValidateAdmission(number).
    std::function<bool(const QString& idNum)> ValidateAdmission;
    // PatientSearch.Admission.Refresh.
    std::function<void()> RefreshAdmission;
    // PatientSearch.Admission.BillingDate (invalid when 0).
    std::function<QDateTime()> AdmissionBillingDate;
    // PatientSearch.Admission.Room, as text.
    std::function<QString()> AdmissionRoom;

    // ---- the patient list (frmSearch) ----
    // The list shows in-patients (optPatientType(0)); the patient search is
    // loaded first when it is not.
    std::function<bool()> PatientListShowsInPatients;
    // The list's mshflexList.TextMatrix(row, col); the patient search is
    // loaded first when it is not.
    std::function<QString(int row, int col)> PatientListText;
    // Whether the loaded list shows in-patients; none while the patient search
    // is not loaded (nothing is loaded by asking).
    std::function<std::optional<bool>()> LoadedPatientListShowsInPatients;
    // After a room transfer of the patient `idNum`: the patient list is read
    // again and the moved patient picked again (frmSearch::ShowMovedPatient).
    std::function<void(const QString& idNum)> ShowMovedPatient;
    // After the discharge of the admission `idNum`: the patient list is read
    // again, at once or, while a workspace is open on that patient, when the
    // workspace closes (frmSearch::ShowDischargedPatient).
    std::function<void(const QString& idNum)> ShowDischargedPatient;

    // ---- charges ----
    // frmChargeSlipVerification, modal.
    std::function<void()> ShowChargeSlipSetting;
    // frmCharge from the toolbar: adds one lvwDepartments item per
    // (RevenueID, ItemName) pair, places the window at top 1140, left 20
    // twips and shows it modal.
    std::function<void(const QList<QPair<QString, QString>>& departments)> ShowChargeEntryFromToolbar;

    // ---- clinical documentation ----
    // frmRRStay, modal, with its `IDNum` and the caption of lblHeading(0).
    std::function<void(const QString& idNum, const QString& heading)> ShowStayEntry;

    // ---- results inquiry ----
    // frmXray, modal, for `InquiryDepartment` with the window's caption.
    std::function<void(const QString& inquiryDepartment, const QString& caption)> ShowExamInquiry;

    // ---- receivables ----
    // frmRecievable, modeless.
    std::function<void()> ShowReceivableUpdate;
    // frmReturn (the request menu's Post Returned Medicines/Supplies), modal,
    // for the admission `idNum` ("" when no workspace is open).
    std::function<void(bool supplies, const QString& idNum)> ShowReturns;

    // ---- discharge and room keeping ----
    // frmMaintainedRoom and frmCancelMaintainedRoom, modal.
    std::function<void()> ShowChangeMaintainedRoom;
    std::function<void()> ShowCancelMaintainedRoom;
    // frmDischargeNotice, modal; its unload arms the main window's tmrNotice.
    std::function<DischargeNoticeChoice()> ShowDischargeNoticeList;
    // frmClearPatient, modal, for the notice's admission.
    std::function<void(const QString& idNum)> ShowClearPatient;
    // frmDischargeComm, modal.
    std::function<void()> ShowDischargeComm;

    // ---- leaving the program ----
    // Before the program ends (Exit Application, the main window's close
    // box): lists the unsaved work of every loaded window
    // (ui::FormBase::unsavedWork) in one question whose default is to stay;
    // then, when the patient workspace is open with orders in its cart, asks
    // what the workspace's own exit asks (the workspace is not listed in the
    // first question then). False when the user stays (or a send chosen there
    // left orders in the cart): the program and its windows stay as they are.
    std::function<bool()> ConfirmProgramExit;
};

// The hooks in use.
ShellHooks& hooks();
// Back to the defaults of ShellHooks.cpp.
void resetHooks();

} // namespace shell
