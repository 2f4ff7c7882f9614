// Our stand-ins for the outside components: what they share, and their
// factories for the registry.
#pragma once

#include "components/Component.h"

#include <memory>

namespace components {

class ComponentRegistry;

// Registers the stand-ins of every ProgID in `registry`.
void registerStandIns(ComponentRegistry& registry);

// The hand-over state every stand-in reaches through its context.
class StandIn
{
public:
    StandIn(std::shared_ptr<ComponentContext> context, QString progId);

protected:
    ComponentContext& context() const { return *m_context; }
    const QString& progId() const { return m_progId; }
    bool takeHandOver(const QString& connectionString)
    {
        return m_context->handOver(m_progId, connectionString);
    }
    bool takeHandOver(const data::Connection& connection)
    {
        return m_context->handOver(m_progId, connection);
    }
    // The connection handed over to this ProgID (by any of its instances), or
    // null before the hand-over.
    std::shared_ptr<data::Connection> db() const { return m_context->handedOver(m_progId); }

private:
    std::shared_ptr<ComponentContext> m_context;
    QString m_progId;
};

using ContextPtr = std::shared_ptr<ComponentContext>;

std::unique_ptr<IComponent> makeCurrentUser(const ContextPtr& context);
std::unique_ptr<IComponent> makeItemPickList(const ContextPtr& context, const QString& progId, bool generic);
std::unique_ptr<IComponent> makePatientSearch(const ContextPtr& context);
std::unique_ptr<IComponent> makeDrug(const ContextPtr& context);
std::unique_ptr<IComponent> makeLabResultViewer(const ContextPtr& context);
std::unique_ptr<IComponent> makeKeyFilter(const ContextPtr& context);
std::unique_ptr<IComponent> makeCodeSearch(const ContextPtr& context);
std::unique_ptr<IComponent> makeIcdSearch(const ContextPtr& context);
std::unique_ptr<IComponent> makeNurseRequest(const ContextPtr& context);
std::unique_ptr<IComponent> makeNurseResults(const ContextPtr& context);
std::unique_ptr<IComponent> makeNurseConfinementResults(const ContextPtr& context);
std::unique_ptr<IComponent> makeNurseConfinement(const ContextPtr& context);
std::unique_ptr<IComponent> makeChargeSlipList(const ContextPtr& context);
std::unique_ptr<IComponent> makeIssuedMedicines(const ContextPtr& context);
std::unique_ptr<IComponent> makePatientRecord(const ContextPtr& context);

} // namespace components
