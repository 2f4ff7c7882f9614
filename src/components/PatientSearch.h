// Corvane.clsPatientSearch (the program's `PatientSearch`): patients,
// admissions, out-patient visits and rooms.
#pragma once

#include "components/Component.h"

namespace components {

class IPatientSearch : public IComponent
{
public:
    // Start-up hand-over: True when `connection` is the program's open handle.
    virtual bool InitConnection(data::Connection& connection, const QString& serverName) = 0;
};

} // namespace components
