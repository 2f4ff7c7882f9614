// Wendimar.clsRequest, Wendimar.clsResults, Wendimar.clsConfinement and
// Wendimar.clsConfinementResults (the program's `NurseRequest`,
// `NurseResults`, `NurseConfinement`, `NurseConfinementResults`): request,
// result and confinement lists. They receive the connection string on every
// call and need no hand-over.
#pragma once

#include "components/Component.h"

namespace components {

class INurseActivity : public IComponent
{
public:
    // Called at shutdown before the release; no effect.
    virtual void Class_Terminate() = 0;
};

class INurseRequest : public INurseActivity
{
};

class INurseResults : public INurseActivity
{
};

class INurseConfinement : public INurseActivity
{
};

class INurseConfinementResults : public INurseActivity
{
};

} // namespace components
