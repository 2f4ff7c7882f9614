// The shared lookups and checks of the module modGlobals: orders, the
// current patient and his account, charging and pricing, credit memos and the
// station log.
//
// Each answers from the database at the moment it is called (the closed
// account from the refreshed patient-search component) and caches nothing.
// Values are always bound. Unless a function says otherwise it has no error
// handler of its own: a database error, or a Null read where the program
// needs a text, a number or a truth value ("Invalid use of Null"), goes to
// the caller as data::Error or vb::Error. Functions that "show the error box"
// catch every error, show ReportError and return the answer given.
//
// Texts are passed as the caller has them; where a function trims an
// argument, it says so.
#pragma once

#include <QString>
#include <QtGlobal>

class QAbstractButton;
class QLabel;

namespace ui {
class FormBase;
}
namespace data {
class Connection;
}

namespace modGlobals {

// ---------------------------------------------------------------------------
// Orders (modGlobals_orders.cpp)
// ---------------------------------------------------------------------------

// The rate letter of a room (trimmed) in upper case; "" when the room has none.
QString GetRoomClassification(const QString& roomId);

// The three checks that stop a line repeating a request. Arguments are
// trimmed: admission or visit number, item code, department tag or code.
//
// A request of the item is still pending: shows ExamPendingMsg1 + the request
// date + ExamPendingMsg2 (OK, title "Message ") and answers true.
bool IsExamPending(const QString& idNum, const QString& itemCode, const QString& departmentCode);
// The item was processed today: asks "This Request has been PROCCESSED TODAY
// AT <date>! Do you wish to REPEAT it ?" (Yes/No, stop icon, title "Message ");
// true when the user answers No (the line must not be taken).
bool IsRequestProcessedToday(const QString& idNum, const QString& itemCode, const QString& departmentCode);
// The same for a charge line posted today ("This Item has been POSTED TODAY AT ...").
bool IsItemPostedToday(const QString& idNum, const QString& itemCode, const QString& departmentCode);

// The specimen of a laboratory exam (trimmed ID). One specimen: its
// description, and its code in `specimenCode` and SpecimenCode. None: "None"
// and code "0". Several: "" everywhere and MultipleSpecimens set, so the user
// picks one.
QString GetLabSpecimen(const QString& examId, QString& specimenCode);

// The default priority of the exam remarks dialog for a laboratory exam (ID as
// passed, not trimmed): the exam's rule "Y" selects Stat and disables Routine,
// "N" selects Routine and disables Stat; otherwise both stay enabled and the
// database server's clock decides: Stat on Saturday or after 17:00:00, else
// Routine. Nothing changes when the exam is unknown. Refreshes ServerDate.
void SetDefaultPriority(const QString& examId, QAbstractButton& routine, QAbstractButton& stat);
// The remarks dialog itself: its option array Option1 (0 "Routine", 1 "Stat").
template <class RemarksDialog> void SetDefaultPriority(const QString& examId, RemarksDialog& remarks)
{
    SetDefaultPriority(examId, *remarks.Option1[0], *remarks.Option1[1]);
}

// ---------------------------------------------------------------------------
// Patient and account (modGlobals_patient.cpp)
// ---------------------------------------------------------------------------

// Stores TransplantID and DialysisID for the workspace's admission (its
// txtId text, as it stands).
void UpdateOtherInfo(const QString& idText);

// Reloads TransplantID and DialysisID of the workspace's admission (`idText`,
// its txtId text), sets TransplantType and DialysisType and puts the patient's
// tags into the window's caption: the executive package, VIP, senior citizen
// and admission package. The tags are added to the caption the window had
// before its first banner, so a later call (after the remarks dialog) shows
// each tag once; a caption the window set anew becomes the new base. An
// admission without a record changes nothing.
void ShowPatientBanner(ui::FormBase& window, const QString& idText);

// Row-or-not checks on the trimmed number.
bool HasMaintainedRoom(const QString& idNum);
bool IsSeniorCitizen(const QString& idNum);
// A final ("F") or preliminary ("P") discharge order was sent.
bool HasDischargeNotice(const QString& idNum);
// The admission carries a package. Any error answers false, silently.
bool HasPackage(const QString& idNum);

// The department (both trimmed) has cleared the patient: its clearance date is set.
bool IsDepartmentCleared(const QString& idNum, const QString& departmentCode);
// Recovery Room charges are on cash basis: the admission's OkeyRR is 0 or
// Null. False when the admission has no record.
bool IsOkeyRR(const QString& idNum);
bool HasPatientsMed(const QString& idNum);
// Accounts receivable has not invoiced the account yet (trimmed number).
bool IsReceivableUpdate(const QString& idNum);

// The package name of an admission (patient type "I") or visit; "" for none.
QString GetAdmissionPackage(const QString& idNum, const QString& patientType);

// The request (trimmed reference) must not be revoked: it belongs to another
// station, or was revoked or processed already. Says why in a box (OK,
// information icon, title "Message").
bool IsRevokeBlocked(const QString& reference);

// The current patient's account is closed: billing has set the billing date
// of the current admission (PatientType "I") or visit (any other type), read
// afresh through the patient-search component. Warns the user when closed.
bool IsAccountClosed();

// Some quantity of the item is not administered yet. Shows the error box on
// any error and answers false.
bool HasUnadministeredMeds(const QString& idNum, const QString& itemCode, qint16 mode);

// "PERSONAL" or the company of the primary account, then "/" and "PERSONAL"
// or the company of the secondary account when there is one. Errors are
// skipped step by step: the answer is what was built.
QString GetCompanyAccount(const QString& idNum);

// A CF4 must be filled: the patient is a valid PhilHealth member admitted on
// or after Settings().RequireCF4Start (any admission when that is empty).
// Shows the error box on any error and answers what it had reached.
bool IsCF4Required(const QString& idNum);
// Show the error box on any error and answer false.
bool IsValidPHICPatient(const QString& idNum);
bool IsInternational(const QString& idNum);

// ---------------------------------------------------------------------------
// Charging and pricing (modGlobals_charging.cpp)
// ---------------------------------------------------------------------------

// The inventory location of a revenue code (trimmed) into RevenueLocation;
// false (RevenueLocation kept) when the code has none. Shows the error box on
// any error and answers false.
bool GetRevenueLocation(const QString& revenueId);
// The kind of an inventory location (trimmed); "" when unknown.
QString GetInventoryType(const QString& locationId);
// The revenue code posts to the pharmacy stock card. Shows the error box on
// any error and answers false.
bool IsPharmacyRevenue(const QString& revenueId);

// The reference (trimmed) is already used in the daily bills of admissions or
// visits or on the stock card.
bool RefNumExists(const QString& reference);

// Shows the station's next charge slip number in `label` (left as it is when
// the counter row is missing).
void LoadNextChargeSlip(QLabel& label);
// The same in the main window's label lblCS[1]; does nothing while the main
// window is not loaded.
void LoadNextChargeSlip();
// The main window hands its label lblCS[1] over when it builds it (the label
// is forgotten when it is destroyed).
void SetNextChargeSlipLabel(QLabel* label);

// The largest quantity of one exam line (trimmed ID): the exam's MaxQty when
// it is a procedure with an open quantity, otherwise (or when unknown) 1.
double GetLabMaxQty(const QString& examId);
double GetXrayMaxQty(const QString& examId);
double GetUltrasoundMaxQty(const QString& examId);

// A doctor's rate for a rate class (both trimmed); 0 when none.
double GetDoctorRate(const QString& doctorCode, const QString& rateClass);
// The doctor (trimmed) has an active fee with an amount.
bool HasDoctorBill(const QString& doctorCode);

// The rate type of an out-patient visit (trimmed); "" when none.
QString GetOPDClassification(const QString& visitNumber);
// The visit's rate type is "H". Shows the error box on any error and answers false.
bool IsOPDClassH(const QString& visitNumber);
// The patient's HMO class (trimmed number) is "P". Shows the error box on any
// error and answers false.
bool IsHMOClassP(const QString& idNum);
// The HMO price of an item for an HMO patient of class "P": by rate class "A"
// for a visit, else the class of the room; 0 when none applies. Silent on any
// error: answers the rate reached so far.
double GetHMORateByClass(
    const QString& idNum, const QString& roomId, const QString& departmentCode, const QString& itemCode);

// A package's rate (trimmed ID) for the trimmed letter "A" to "E" as text with
// a leading blank for the sign (" 1500"); "" for another letter or an unknown
// package.
QString GetPackageRate(const QString& packageId, const QString& rateLetter);

// Stock on hand of an item at a location, rounded to a whole number; 0 when none.
qint32 GetDrugOnHand(const QString& locationId, const QString& itemCode);

// The item is on the PNF list. Shows the error box on any error and answers false.
bool IsPNF(const QString& itemCode);

// Every character is a digit 0 to 9 (true for an empty text). No database.
bool IsAllDigits(const QString& text);

// ---------------------------------------------------------------------------
// Credit memos and the station log (modGlobals_creditmemo.cpp)
// ---------------------------------------------------------------------------

// Removes a user's credit memo print rows of one admission and reference
// number, those this workstation wrote.
void EraseCreditMemo(const QString& userId, const QString& idNum, const QString& referenceNum);
void EraseCreditMemo(
    data::Connection& db, const QString& userId, const QString& idNum, const QString& referenceNum);
// The credit memo number (trimmed) is already on the stock card.
bool CreditMemoExists(const QString& number);
// The same on the given connection (a posting's own transaction).
bool CreditMemoExists(data::Connection& db, const QString& number);
// Adds one credit memo print row of this workstation; the description is cut
// to 90 characters. Shows the error box on any error (rows added before stay).
void AppendCreditMemo(const QString& userId, const QString& referenceNum, const QString& description,
    double quantity, double amount, const QString& chargeSlip, qint16 quantityIssued, const QString& idNum);
// The same on the given connection.
void AppendCreditMemo(data::Connection& db, const QString& userId, const QString& referenceNum,
    const QString& description, double quantity, double amount, const QString& chargeSlip,
    qint16 quantityIssued, const QString& idNum);
// AppendCreditMemo without the error box: an error goes to the caller (a
// slip that must not be printed with an item missing).
void AddCreditMemoRow(data::Connection& db, const QString& userId, const QString& referenceNum,
    const QString& description, double quantity, double amount, const QString& chargeSlip,
    qint16 quantityIssued, const QString& idNum);
// Writes a line to the station log with the server's time and the
// workstation's name as the server knows it. Never fails: a line that cannot
// be written is lost silently and the caller goes on.
void WriteStationLog(
    const QString& idNum, const QString& remarks, const QString& userId, const QString& stationId);

} // namespace modGlobals
