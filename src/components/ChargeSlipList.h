// Ferrosk.clsChargeSlip (the program's `ChargeSlipList`): only its hand-over
// is called.
#pragma once

#include "components/Component.h"

namespace components {

class IChargeSlipList : public IComponent
{
public:
    // Start-up hand-over: True when the string names the program's open database.
    virtual bool InitConnection(const QString& connectionString) = 0;
};

} // namespace components
