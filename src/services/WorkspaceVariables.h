// Module variables of the patient search and the patient workspace: the
// reload flags of the workspace's lazily loaded pages and the current-patient
// values that the workspace's patient load refreshes beside those of the
// patient search (ShellVariables: RoomRate, RoomID, ...; UserAccessVariables:
// AttendingDoctorCode).
#pragma once

#include <QString>

struct WorkspaceVariables
{
    // ---- reload flags: one per lazily loaded page of the workspace ----
    // Set when the patient search opens the workspace (the open patient
    // changed); each is cleared by the tab switch right after its page's
    // loader returned, so a loader that fails leaves its flag set.
    bool ReloadXray = false;
    bool ReloadUltrasound = false;
    bool ReloadCT = false;
    bool ReloadLab = false;
    bool ReloadHeart = false;
    bool ReloadRehabilitation = false;
    bool ReloadNuclear = false;
    bool ReloadPulmonary = false;
    bool ReloadNeurology = false;
    bool ReloadConfinements = false;

    // ---- the current patient, refreshed by the workspace's patient load ----
    // The patient master's complete address (admissions only).
    QString ChartPatientAddress;
    // The PhilHealth membership type and the admission type of the admission
    // (STATION..sp_Get_Patient_ADMTypeMembership); empty for visits and when
    // the admission has none.
    QString PatientMembership;
    QString PatientAdmType;
};
