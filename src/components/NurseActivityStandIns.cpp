// Stand-ins for the four nurse-activity list providers (Wendimar.*).
#include "components/NurseActivity.h"
#include "components/StandIns.h"

namespace components {
namespace {

template <class Interface> class NurseActivityStandIn final : public Interface
{
public:
    void Class_Terminate() override { }
};

} // namespace

std::unique_ptr<IComponent> makeNurseRequest(const ContextPtr&)
{
    return std::make_unique<NurseActivityStandIn<INurseRequest>>();
}

std::unique_ptr<IComponent> makeNurseResults(const ContextPtr&)
{
    return std::make_unique<NurseActivityStandIn<INurseResults>>();
}

std::unique_ptr<IComponent> makeNurseConfinementResults(const ContextPtr&)
{
    return std::make_unique<NurseActivityStandIn<INurseConfinementResults>>();
}

std::unique_ptr<IComponent> makeNurseConfinement(const ContextPtr&)
{
    return std::make_unique<NurseActivityStandIn<INurseConfinement>>();
}

} // namespace components
