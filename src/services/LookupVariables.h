// Module variables of the shared lookups and checks of orders, patient and
// account, charging and pricing (modLookups.h). All start empty (false) when
// the program starts.
#pragma once

#include <QString>

struct LookupVariables
{
    // ---- orders ----
    // The two halves of the pending-request message; the workspace's
    // initialisation sets them ("The same exam had been requested at..." and
    // "   and it is Pending...").
    QString ExamPendingMsg1;
    QString ExamPendingMsg2;
    // Specimen code of the laboratory exam being ordered; "0" means none.
    QString SpecimenCode;
    // The exam has more than one specimen: the user must pick one.
    bool MultipleSpecimens = false;

    // ---- the current admission's transplant and dialysis flags ----
    QString TransplantID; // "0" or "1"
    QString DialysisID; // "0", "1" or "2"
    // Their wording on the request forms ("Non_Transplant", "Transplant";
    // "None", "Pre-Dialysis", "Post-Dialysis").
    QString TransplantType;
    QString DialysisType;

    // ---- charging ----
    // The inventory location found by the last successful GetRevenueLocation.
    QString RevenueLocation;
};
