// Hubrel.Patient (the program's `PatientRecord`): the patient header of the
// returns and posted-items windows.
#pragma once

#include "components/Component.h"

#include <QString>

namespace components {

// The header LoadInfo loads, as texts.
struct PatientHeader
{
    QString AdmissionNumber;
    QString HospitalNumber;
    QString StationID;
    QString Station;
    QString PatientName; // "Lastname, FirstName MiddleName"
    QString Doctor; // attending doctor (admission) or first doctor (visit)
    QString RoomNumber;
    QString Age; // whole years
    QString Sex;
};

class IPatientRecord : public IComponent
{
public:
    // Start-up hand-over: True when the string names the program's open database.
    virtual bool InitConnect(const QString& connectionString) = 0;
    // Loads the header of an admission or out-patient visit; False when
    // neither is found (the header loaded before stays).
    virtual bool LoadInfo(const QString& idNum) = 0;
    virtual const PatientHeader& Info() const = 0;
};

} // namespace components
