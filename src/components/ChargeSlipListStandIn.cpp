// Stand-in for Ferrosk.clsChargeSlip: only its hand-over is ever called.
#include "components/ChargeSlipList.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"

namespace components {
namespace {

// Implements the charge slip interface through the StandIn base, which does all the work.
class ChargeSlipListStandIn final : public IChargeSlipList, private StandIn
{
public:
    // Registers the base under progid::ChargeSlip with the shared context.
    explicit ChargeSlipListStandIn(const ContextPtr& context)
        : StandIn(context, progid::ChargeSlip)
    {
    }

    // Hands the string to takeHandOver and answers its result unchanged.
    bool InitConnection(const QString& connectionString) override { return takeHandOver(connectionString); }
};

} // namespace

// The caller owns the new instance, seen only through IComponent.
std::unique_ptr<IComponent> makeChargeSlipList(const ContextPtr& context)
{
    return std::make_unique<ChargeSlipListStandIn>(context);
}

} // namespace components
