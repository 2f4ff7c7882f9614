// The laboratory request form: the lines of a user's form, stored in the
// laboratory database (LABORATORY..tbLabRequestForm through its procedures),
// and the report "LabRequestForm.RPT" that prints them with the patient's
// header.
//
// After a send of the orders cart that held laboratory exams, the orders save
// calls SaveLabRequestForm once the requests are committed: it asks for the
// send's laboratory requests, replaces the validated user's form lines with
// them and shows the form in the report viewer. The two further form windows
// (frmPrintRequestForm, frmReprintLabForm) use the pieces below.
#pragma once

#include "submission/PatientHeader.h"

#include <QString>
#include <QVariantList>

namespace submission {

// ---- wording ----

// TransplantType from a transplant flag (trimmed): "0" "Non_Transplant",
// "1" "Transplant"; any other flag leaves it as it is.
void SetTransplantType(const QString& transplantId);
// DialysisType from a dialysis flag (trimmed): "0" "None", "1"
// "Pre-Dialysis", "2" "Post-Dialysis"; any other flag leaves it.
void SetDialysisType(const QString& dialysisId);
// "STAT" when the flag, trimmed, is "Y"; else "ROUTINE".
QString PriorityWording(const QString& stat);

// ---- form lines ----

// One line of a form (LABORATORY..Lab_SaveRequestForm, form type "NS").
struct FormLine
{
    QString ExamID;
    QString SpecimenID;
    QString UserID; // whose form it is
    QString SectionID;
    QString RequestedBy;
    QString Priority;
    QString AccountNum;
    QString RequestNum;
    QString DoctorCode;
    QString RequestDate; // "mm/dd/yyyy hh:mm:ss AM/PM"
    QString EncodedBy;
};
// Removes the user's lines of an earlier form.
void CleanUpRequestForm(const QString& userId);
void SaveRequestFormLine(const FormLine& line);

// ---- the patient, from the patient-search component ----

// The patient's account number (PatientMaster.Account), trimmed.
QString PatientAccountNumber();
// The accommodation of the current admission's room.
QString RoomAccommodation();
// The attending doctor of the current admission.
QString AttendingDoctorCode();

// ---- the report ----

// The report file: the program folder + "\Reports\LabRequestForm.RPT".
QString LabRequestFormReport();
// Opens the form with `values` (by position) and shows it under `caption`:
// in the report viewer, modeless, or straight on the printer. An error shows
// the error box and nothing is shown.
void ShowLabRequestForm(const QVariantList& values, const QString& caption, bool directPrint);

// ---- after a send ----

// The form of the send just committed: sets TransplantType and DialysisType
// from TransplantID and DialysisID, reads the send's laboratory requests
// (validated user, admission, LabRequestReferenceNum) and, when there are
// any, replaces the user's form lines with them and prints the form with the
// priority and section of the last one. Nothing is cleaned, saved or shown
// when there are none. Database errors go to the caller; the lines already
// saved stay.
void SaveLabRequestForm(const PatientHeader& header);
// Shows the form of the validated user for the header's patient, with
// `priority` ("Y" prints STAT) and `section`, captioned "LABORATORY REQUEST
// FORM", in the report viewer. Errors show the error box.
void PrintLabRequestForm(const PatientHeader& header, const QString& priority, const QString& section);

} // namespace submission
