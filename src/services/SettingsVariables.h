// The hospital's identity and the station's nursing switches and limits, as
// the settings loader fills them from PATIENT_DATA..tbHospitalInfo and
// STATION..tbNursing_Settings (see LoadStationSettings.h). The program state
// (g()) inherits these members, so readers write g().IsShowAmount.
//
// Texts start empty, switches off and numbers 0 when the program starts.
#pragma once

#include <QString>
#include <QtGlobal>

struct SettingsVariables
{
    // ---- PATIENT_DATA..tbHospitalInfo (first row) ----
    QString HospitalName; // Company
    QString HospitalAddress; // Address1
    bool Bygeneric = false;
    QString MTSServerName;
    bool IsNursePrint = false;
    QString HospitalPhone; // PhoneNum
    QString ClientCode; // clientname
    bool IsLBDirectCharging = false;
    bool IsXRDirectCharging = false;
    bool IsUSDirectCharging = false;
    bool IsCTDirectCharging = false;
    bool IsHSDirectCharging = false;
    bool IsShowAmount = false;
    bool IsPrintChargeSlip = false;
    bool ISAllowNursePostChargesIfCashBasis = false;
    bool IsAllowSupervisorCodeForCancellationOfCharges = false;
    bool IsAllowClinicalAssessmentWithoutValidation = false;
    bool IsAllowEntryOfReasonForCancellation = false;
    bool IsAllowByPassClinicalDepartmentCashBasis = false;
    qint16 PSIOxygenComputationType = 0;
    bool isstat = false;
    bool isAllowEditAmount = false;
    bool blnRequireRadioReason = false;
    bool AllowZeroOnHand = false;
    bool isCompanyPrice = false;
    bool HighAlert = false;
    bool IsAllowPostReturnMedicinesInRR = false;

    // ---- STATION..tbNursing_Settings (first row) ----
    qint16 AssessmentMaxItems = 0;
    bool NoRequestingAfterFinalNotice = false;
    bool ValidateUnusedMedClearance = false;
    bool PrintPHCSRequest = false;
    bool PHQtyBaseFrequency = false;
    bool AppendDrugDescCharge = false;
    bool RRNoPreprinted = false;

    // ---- set by clsSettings::LoadParameters ----
    // The station's short name in captions: "RR", or "PACU" when the
    // "RRChangeNamePACU" key row is on. Empty until the first load.
    QString StationLabel;
};
