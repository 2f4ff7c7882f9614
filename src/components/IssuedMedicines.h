// Galdine.clsIssuedMedicines (the program's `IssuedMedicines`): lists of the
// items issued to a patient.
#pragma once

#include "components/Component.h"

namespace components {

class IIssuedMedicines : public IComponent
{
public:
    // Start-up hand-over: True when the string names the program's open database.
    virtual bool InitConnection(const QString& connectionString) = 0;
    // True lists medicines (the default), False supplies.
    virtual void setDrugsORCSR(bool medicines) = 0;
    virtual bool DrugsORCSR() const = 0;
};

} // namespace components
