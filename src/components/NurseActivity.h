// Wendimar.clsRequest, Wendimar.clsResults, Wendimar.clsConfinement and
// Wendimar.clsConfinementResults (the program's `NurseRequest`,
// `NurseResults`, `NurseConfinement`, `NurseConfinementResults`): request,
// result and confinement lists. They receive the connection string on every
// call and need no hand-over.
#pragma once

#include "components/Component.h"
#include "platform/data/Recordset.h"

#include <QDateTime>
#include <QString>

namespace components {

class INurseActivity : public IComponent
{
public:
    // Called at shutdown before the release; no effect.
    virtual void Class_Terminate() = 0;
};

class INurseRequest : public INurseActivity
{
public:
    // The lists of one admission or visit (the number as the caller has it;
    // it is trimmed), by mode:
    //   "1" processed and revoked requests, oldest first; a revoked request
    //       shows the revoke in "PROCESS DATE/TIME" and "PROCESSED BY" and
    //       "REVOKED: " + the reason in "Remarks";
    //   "2" pending requests of every station, oldest first, with the request
    //       number last;
    //   "3" requests with a result, newest result first;
    //   "4" the vital-signs history, oldest first.
    // Modes "1" to "3" leave out the return notices ("PC", "CC") and carry the
    // fields "ITEM DESCRIPTION", "QTY", "DEPT", "Request Date/Time", "Code",
    // "REQUESTED BY", "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME",
    // "RESULT BY", "Remarks" (mode "2" then "REQUESTNUM"); mode "4" carries
    // "DATE / TIME", "BLOOD PRESSURE", "Temperature", "RESPIRATORY RATE",
    // "PULSE RATE", "Oxygen Saturation", "Encoder", "ItemID", "Protocol",
    // "Remarks", "Remarks2", "ScheduleTime". Users are shown by name when the
    // nurse users know them, else by their code; Null stays Null.
    // data::Error when the connection string does not name the program's open
    // database, for another mode, or on a database error.
    virtual data::Recordset GetRequests(
        const QString& connectionString, const QString& idNum, const QString& mode)
        = 0;
};

class INurseResults : public INurseActivity
{
public:
    // The released results of one admission (the number as the caller has it;
    // it is trimmed), newest result first, by department code: "1" x-ray,
    // "2" ultrasound, "3" CT with the fields "TRANS. NO", "EXAM. NAME",
    // "TRANS. DATE", "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME",
    // "Dr. MiddleName", "Interpretation" (plain text, at most 200
    // characters); "4" laboratory with "REQUESTNUM", "Resultdate",
    // "LabExamID", "LabExam", "SectionName", "Reference" (the charge slip).
    // Null stays Null. data::Error when the connection string does not name
    // the program's open database, for another code, or on a database error.
    virtual data::Recordset GetResults(
        const QString& connectionString, const QString& idNum, const QString& department)
        = 0;
};

class INurseConfinement : public INurseActivity
{
public:
    // The confinements of a patient (hospital number as the caller has it;
    // it is trimmed): every admission and out-patient or emergency visit,
    // newest first, with "Admision No.", "Admision Date/Time", "Discharged
    // Date/Time" (Null while in the house) and "Room" ("OPD" for a visit).
    // The admission date is accepted and not used.
    // data::Error when the connection string does not name the program's open
    // database, or on a database error.
    virtual data::Recordset GetConfinementPeriod(
        const QString& connectionString, const QString& hospNum, const QDateTime& admissionDate)
        = 0;
};

class INurseConfinementResults : public INurseActivity
{
public:
    // The lists of one confinement (admission or visit number, trimmed), by
    // kind: "1" the medicines issued ("Transdate", "Drug Name", "Dosage",
    // "Quantity"; net of returns, oldest first); "2" x-ray, "3" ultrasound
    // and "4" CT-scan examinations ("Examination", "Exam. Date",
    // "Interpretation" as plain text; oldest first).
    // data::Error for another kind, a foreign connection string or a
    // database error.
    virtual data::Recordset GetConfinementResults(
        const QString& connectionString, const QString& idNum, const QString& kind)
        = 0;
};

} // namespace components
