/*
 * Keeps an ordered list of ProgID-to-factory entries, matched without regard to case, and hands
 * every factory the registry's one shared ComponentContext. create() throws ComponentMissing when
 * the ProgID is marked missing or unknown, when its factory is empty, or when the factory returns
 * null. A process-wide registry, created lazily, backs the free create() function.
 */
#include "components/ComponentRegistry.h"

#include "components/StandIns.h"

namespace components {

ComponentRegistry::ComponentRegistry()
    : m_context(std::make_shared<ComponentContext>())
{
}

std::unique_ptr<ComponentRegistry> ComponentRegistry::withStandIns()
{
    auto registry = std::make_unique<ComponentRegistry>();
    registerStandIns(*registry);
    return registry;
}

void ComponentRegistry::add(const QString& progId, Factory factory)
{
    // Adding a ProgID again, in any case, replaces its factory but keeps the first spelling and
    // position in progIds().
    const QString key = normalizedProgId(progId);
    for (Entry& entry : m_entries) {
        if (normalizedProgId(entry.progId) == key) {
            entry.factory = std::move(factory);
            return;
        }
    }
    m_entries.push_back({ progId, std::move(factory) });
}

bool ComponentRegistry::contains(const QString& progId) const
{
    const QString key = normalizedProgId(progId);
    return std::any_of(m_entries.begin(), m_entries.end(),
        [&](const Entry& e) { return normalizedProgId(e.progId) == key; });
}

QStringList ComponentRegistry::progIds() const
{
    QStringList ids;
    for (const Entry& entry : m_entries)
        ids << entry.progId;
    return ids;
}

std::unique_ptr<IComponent> ComponentRegistry::create(const QString& progId)
{
    const QString key = normalizedProgId(progId);
    // A mark wins over a registration: a ProgID marked missing throws even when it has a factory.
    if (!m_missing.contains(key)) {
        for (const Entry& entry : m_entries) {
            // add() keeps one entry per normalized ProgID, so at most one factory runs. A null
            // result falls through to the throw.
            if (normalizedProgId(entry.progId) == key && entry.factory) {
                if (std::unique_ptr<IComponent> component = entry.factory(m_context))
                    return component;
            }
        }
    }
    // The exception carries the ProgID as the caller spelled it, not the normalized key.
    throw ComponentMissing(progId);
}

void ComponentRegistry::markMissing(const QString& progId)
{
    m_missing.insert(normalizedProgId(progId));
}

void ComponentRegistry::failHandOver(const QString& progId)
{
    m_context->failHandOver(progId);
}

void ComponentRegistry::replace(const QString& progId, Factory factory)
{
    // Same as add(): an unknown ProgID is added rather than refused.
    add(progId, std::move(factory));
}

namespace {
std::unique_ptr<ComponentRegistry>& defaultInstance()
{
    static std::unique_ptr<ComponentRegistry> instance;
    return instance;
}
} // namespace

ComponentRegistry& defaultRegistry()
{
    auto& instance = defaultInstance();
    // Created on the first call; later calls return the same registry until
    // resetDefaultRegistry().
    if (!instance)
        instance = ComponentRegistry::withStandIns();
    return *instance;
}

void resetDefaultRegistry()
{
    // Replaces the registry rather than clearing it, so the old registry's marks, replacements and
    // hand-overs all go with it.
    defaultInstance() = ComponentRegistry::withStandIns();
}

std::unique_ptr<IComponent> create(const QString& progId)
{
    return defaultRegistry().create(progId);
}

} // namespace components
