// Nosolar.ICDCodeSearch (the program's `ICDSearch`): the ICD-10 code search
// window.
#pragma once

#include "components/Component.h"

namespace components {

class IIcdSearch : public IComponent
{
public:
    // The hand-over: taken when `connection` is the program's open handle.
    virtual void setActiveConnection(data::Connection& connection) = 0;
};

} // namespace components
