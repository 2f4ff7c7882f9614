// Farrowel.Labresultviewer (the program's `LabResultViewer`): the laboratory
// result window. Its connection is set before each use.
#pragma once

#include "components/Component.h"

namespace components {

class ILabResultViewer : public IComponent
{
public:
    virtual void setSqlconnection(data::Connection& connection) = 0;
};

} // namespace components
