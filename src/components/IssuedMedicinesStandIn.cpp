// Stand-in for Galdine.clsIssuedMedicines.
#include "components/IssuedMedicines.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"

namespace components {
namespace {

class IssuedMedicinesStandIn final : public IIssuedMedicines, private StandIn
{
public:
    explicit IssuedMedicinesStandIn(const ContextPtr& context)
        : StandIn(context, progid::IssuedMedicines)
    {
    }

    bool InitConnection(const QString& connectionString) override { return takeHandOver(connectionString); }
    void setDrugsORCSR(bool medicines) override { m_medicines = medicines; }
    bool DrugsORCSR() const override { return m_medicines; }

private:
    bool m_medicines = true;
};

} // namespace

std::unique_ptr<IComponent> makeIssuedMedicines(const ContextPtr& context)
{
    return std::make_unique<IssuedMedicinesStandIn>(context);
}

} // namespace components
