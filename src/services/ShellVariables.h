// The module variables the shell sets and keeps: the outside components (each
// created once at start-up and kept until the program ends), the start-up
// flags, and the current patient that the patient search fills and every
// window reads.
//
// The program state (g()) inherits this struct: read them as g().CurrentUser,
// g().IDNum and so on.
#pragma once

#include "components/ChargeSlipList.h"
#include "components/CodeSearch.h"
#include "components/CurrentUser.h"
#include "components/Drug.h"
#include "components/IcdSearch.h"
#include "components/IssuedMedicines.h"
#include "components/ItemPickList.h"
#include "components/KeyFilter.h"
#include "components/LabResultViewer.h"
#include "components/NurseActivity.h"
#include "components/PatientRecord.h"
#include "components/PatientSearch.h"

#include <QString>
#include <memory>

struct ShellVariables
{
    // ---- outside components, in the order the start-up creates them ----
    std::unique_ptr<components::ICurrentUser> CurrentUser; // owns the database connection
    std::unique_ptr<components::IItemPickList> DrugList; // generic names when Bygeneric is on
    std::unique_ptr<components::IPatientSearch> PatientSearch;
    std::unique_ptr<components::IDrug> DrugLookup;
    std::unique_ptr<components::IItemPickList> SupplyList;
    std::unique_ptr<components::ILabResultViewer> LabResultViewer;
    std::unique_ptr<components::IKeyFilter> KeyFilter;
    std::unique_ptr<components::ICodeSearch> CodeSearch;
    std::unique_ptr<components::IKeyFilter> KeyFilter2;
    std::unique_ptr<components::IIcdSearch> ICDSearch;
    std::unique_ptr<components::INurseRequest> NurseRequest;
    std::unique_ptr<components::INurseResults> NurseResults;
    std::unique_ptr<components::INurseConfinementResults> NurseConfinementResults;
    std::unique_ptr<components::INurseConfinement> NurseConfinement;
    std::unique_ptr<components::IChargeSlipList> ChargeSlipList;
    std::unique_ptr<components::IIssuedMedicines> IssuedMedicines;
    std::unique_ptr<components::IPatientRecord> PatientRecord;

    // ---- start-up flags ----
    // The login succeeded and the components exist (the shutdown then ends
    // the nurse-activity components).
    bool ComponentsCreated = false;
    // The character "genie" is loaded.
    bool GenieLoaded = false;

    // ---- the current patient (set by the patient search) ----
    QString IDNum; // admission or visit number
    QString HospNum; // hospital number
    QString PatientType; // "I" or "O"
    QString PatientName;
    QString PatientAddress;
    QString AccountNumber;
    QString CompanyName; // "PERSONAL" for self-pay
    QString AdmissionDate;
    QString DischargeDate;
    QString RoomID; // "OPD" for out-patients
    QString RoomRate;
    QString RoomClassID; // "A" for out-patients
    int SelectedRow = 0; // the patient list's current row
    int SearchRow = 0; // 0 when the list loads, 1 after each search, else the row picked
    QString InquiryDepartment; // the exam inquiry window's department: "XR", "US" or "CT"
};
