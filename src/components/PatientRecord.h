// Hubrel.Patient (the program's `PatientRecord`): the patient header of the
// returns and posted-items windows.
#pragma once

#include "components/Component.h"

namespace components {

class IPatientRecord : public IComponent
{
public:
    // Start-up hand-over: True when the string names the program's open database.
    virtual bool InitConnect(const QString& connectionString) = 0;
};

} // namespace components
