/*
 * Turns transplant, dialysis and priority flags into the wording the form prints, replaces the
 * validated user's laboratory form lines through the laboratory procedures, and shows the form
 * report. SaveLabRequestForm drives the path: it writes TransplantType and DialysisType into the
 * shared module state, reads the send's laboratory requests, clears the user's earlier lines,
 * saves one line per request and then calls PrintLabRequestForm. PrintLabRequestForm reads that
 * wording back from the module state, so it must be set before printing. Patient details come from
 * the patient-search component held in the module state.
 */
#include "submission/LabRequestForm.h"

#include "components/PatientSearch.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"
#include "submission/SubmissionVariables.h"

namespace submission {

namespace {

// Every patient lookup below goes through here, so an absent search object raises a data::Error
// with a message and is never dereferenced.
components::IPatientSearch& patientSearch()
{
    const auto& search = g().PatientSearch;
    if (!search)
        throw data::Error(QStringLiteral("The patient search is not available."));
    return *search;
}

} // namespace

void SetTransplantType(const QString& transplantId)
{
    // The flag is trimmed first, so " 1" still counts as "1". Any value other than "0" or "1"
    // leaves the wording from before unchanged.
    const QString id = transplantId.trimmed();
    if (id == QLatin1String("0"))
        g().TransplantType = QStringLiteral("Non_Transplant");
    else if (id == QLatin1String("1"))
        g().TransplantType = QStringLiteral("Transplant");
}

void SetDialysisType(const QString& dialysisId)
{
    const QString id = dialysisId.trimmed();
    if (id == QLatin1String("0"))
        g().DialysisType = QStringLiteral("None");
    else if (id == QLatin1String("1"))
        g().DialysisType = QStringLiteral("Pre-Dialysis");
    else if (id == QLatin1String("2"))
        g().DialysisType = QStringLiteral("Post-Dialysis");
}

QString PriorityWording(const QString& stat)
{
    // For example, "Y " trims to "Y" and gives STAT, while "N" or an empty flag gives ROUTINE.
    return stat.trimmed() == QLatin1String("Y") ? QStringLiteral("STAT") : QStringLiteral("ROUTINE");
}

void CleanUpRequestForm(const QString& userId)
{
    // Clearing the user's earlier lines lets the report print only the lines saved next.
    modGlobals::db().call(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm"), { userId });
}

void SaveRequestFormLine(const FormLine& line)
{
    // The parameters are positional and must keep the procedure's order, with the form type "NS"
    // first.
    modGlobals::db().call(QStringLiteral("LABORATORY..Lab_SaveRequestForm"),
        { QStringLiteral("NS"), line.ExamID, line.SpecimenID, line.UserID, line.SectionID, line.RequestedBy,
            line.Priority, line.AccountNum, line.RequestNum, line.DoctorCode, line.RequestDate,
            line.EncodedBy });
}

QString PatientAccountNumber()
{
    return patientSearch().PatientMaster().Account().AccountNumber.trimmed();
}

QString RoomAccommodation()
{
    return patientSearch().Admission().Room().Accomodation.Description;
}

QString AttendingDoctorCode()
{
    return patientSearch().Admission().AttendingDoctor1().Code;
}

QString LabRequestFormReport()
{
    return modGlobals::AppPath() + QStringLiteral("\\Reports\\LabRequestForm.RPT");
}

void ShowLabRequestForm(const QVariantList& values, const QString& caption, bool directPrint)
{
    try {
        // An error while opening or showing the report is passed to the error box and not raised,
        // so callers go on.
        reports::OpenReport(LabRequestFormReport(), values);
        reports::ShowReport(false, caption, directPrint, false);
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void SaveLabRequestForm(const PatientHeader& header)
{
    GlobalState& v = g();
    // The wording has to be in the module state before PrintLabRequestForm reads it at the end.
    SetTransplantType(v.TransplantID);
    SetDialysisType(v.DialysisID);

    data::Connection& db = modGlobals::db();
    data::Recordset requests = db.call(QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"),
        { header.IDNum.trimmed(), v.TransactionUserID.trimmed(), g().LabRequestReferenceNum.trimmed() });
    // With no requests the function returns before the cleanup, so the user's earlier form lines
    // stay and nothing is shown.
    if (requests.EOF())
        return;

    const QString user = v.TransactionUserID;
    CleanUpRequestForm(user);
    const QString accountNum = PatientAccountNumber();
    // A single date string is formatted once and shared by every saved line.
    const QString requestDate = vb::dbDateTime(v.ServerDate);
    QString stat;
    QString section;
    for (; !requests.EOF(); requests.MoveNext()) {
        FormLine line;
        line.ExamID = requests.text(QStringLiteral("ExamID"));
        line.SpecimenID = requests.text(QStringLiteral("SpecimenID"));
        line.UserID = user;
        line.SectionID = requests.text(QStringLiteral("SectionID"));
        line.RequestedBy = user;
        line.Priority = requests.text(QStringLiteral("Stat"));
        line.AccountNum = accountNum;
        line.RequestNum = requests.text(QStringLiteral("REQUESTNUM"));
        line.DoctorCode = v.RequestingDoctorCode;
        line.RequestDate = requestDate;
        line.EncodedBy = user;
        SaveRequestFormLine(line);
        // Each pass overwrites these values, so the form prints the priority and section of the
        // last row. For rows with sections A, A and B it prints B.
        stat = line.Priority;
        section = line.SectionID;
    }
    PrintLabRequestForm(header, stat, section);
}

void PrintLabRequestForm(const PatientHeader& header, const QString& priority, const QString& section)
{
    QVariantList values;
    try {
        const GlobalState& v = g();
        // The report takes these values by position. The eleventh is an empty string, and
        // RoomAccommodation can throw when the patient search is missing.
        values = { v.HospitalAddress, v.HospitalPhone, header.HospNum, header.IDNum, header.PatientName,
            header.Age, header.Sex, header.Room, RoomAccommodation(), g().LabRequestReferenceNum,
            QString(), PriorityWording(priority), v.TransplantType, v.DialysisType, v.RequestingDoctorName,
            QStringLiteral("In-Patient"), v.TransactionUserID, section };
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
        return;
    }
    // The form opens in the viewer, not straight on the printer.
    ShowLabRequestForm(values, QStringLiteral("LABORATORY REQUEST FORM"), false);
}

} // namespace submission
