// Tessivar.clsListDrugs and Quenlow.clsListGeneric (the program's `DrugList`
// and `SupplyList`): pick lists of medicines, supplies and generic names.
#pragma once

#include "components/Component.h"

namespace components {

class IItemPickList : public IComponent
{
public:
    // Start-up hand-over: True when the string names the program's open
    // database. It counts for every instance of the ProgID.
    virtual bool InitConnection(const QString& connectionString) = 0;
    // True lists medicines (the default), False supplies.
    virtual void setDrugsORCSR(bool medicines) = 0;
    virtual bool DrugsORCSR() const = 0;
    // The pick list of the items stocked at `location` ("" the pharmacy for
    // medicines, central supply for supplies), seeded with `text`: the code
    // chosen, "" when none. The flag is always False.
    virtual QString ShowList(const QString& text, bool flag, const QString& location = QString()) = 0;
};

} // namespace components
