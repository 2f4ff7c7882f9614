// Stand-in for Omberlin.clsDrug.
#include "components/Drug.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"

namespace components {
namespace {

class DrugStandIn final : public IDrug, private StandIn
{
public:
    explicit DrugStandIn(const ContextPtr& context)
        : StandIn(context, progid::Drug)
    {
    }

    bool InitConnect(const QString& connectionString) override { return takeHandOver(connectionString); }
};

} // namespace

std::unique_ptr<IComponent> makeDrug(const ContextPtr& context)
{
    return std::make_unique<DrugStandIn>(context);
}

} // namespace components
