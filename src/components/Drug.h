// Omberlin.clsDrug (the program's `DrugLookup`): medicines and supplies,
// stock, prices and stock-card postings.
#pragma once

#include "components/Component.h"

namespace components {

class IDrug : public IComponent
{
public:
    // Start-up hand-over: True when the string names the program's open database.
    virtual bool InitConnect(const QString& connectionString) = 0;
};

} // namespace components
