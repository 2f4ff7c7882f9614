// Stand-in for Nosolar.ICDCodeSearch.
#include "components/IcdSearch.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"

namespace components {
namespace {

class IcdSearchStandIn final : public IIcdSearch, private StandIn
{
public:
    explicit IcdSearchStandIn(const ContextPtr& context)
        : StandIn(context, progid::IcdCodeSearch)
    {
    }

    // The hand-over's result is discarded, so the caller gets no sign of whether the handle was
    // taken.
    void setActiveConnection(data::Connection& connection) override { takeHandOver(connection); }
};

} // namespace

std::unique_ptr<IComponent> makeIcdSearch(const ContextPtr& context)
{
    return std::make_unique<IcdSearchStandIn>(context);
}

} // namespace components
