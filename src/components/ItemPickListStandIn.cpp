// Stand-in for Tessivar.clsListDrugs (brand names) and Quenlow.clsListGeneric
// (generic names): one class with a generic mode.
#include "components/ItemPickList.h"
#include "components/StandIns.h"

namespace components {
namespace {

class ItemPickListStandIn final : public IItemPickList, private StandIn
{
public:
    ItemPickListStandIn(const ContextPtr& context, const QString& progId, bool generic)
        : StandIn(context, progId)
        , m_generic(generic)
    {
    }

    bool InitConnection(const QString& connectionString) override { return takeHandOver(connectionString); }
    void setDrugsORCSR(bool medicines) override { m_medicines = medicines; }
    bool DrugsORCSR() const override { return m_medicines; }

private:
    [[maybe_unused]] bool m_generic;
    bool m_medicines = true;
};

} // namespace

std::unique_ptr<IComponent> makeItemPickList(const ContextPtr& context, const QString& progId, bool generic)
{
    return std::make_unique<ItemPickListStandIn>(context, progId, generic);
}

} // namespace components
