// Creates the outside components by ProgID, as the system's registration did.
//
// The default registry knows the seventeen stand-ins; create() makes a new,
// independent instance on every call. A ProgID that is not registered (or that
// a test declared missing) raises ComponentMissing, whose message the shell
// shows before it ends the program.
#pragma once

#include "components/Component.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace components {

class ComponentRegistry
{
public:
    using Factory = std::function<std::unique_ptr<IComponent>(const std::shared_ptr<ComponentContext>&)>;

    ComponentRegistry();
    // A registry with the seventeen stand-ins.
    static std::unique_ptr<ComponentRegistry> withStandIns();

    void add(const QString& progId, Factory factory);
    bool contains(const QString& progId) const;
    QStringList progIds() const; // as registered, in registration order

    // A new instance; throws ComponentMissing.
    std::unique_ptr<IComponent> create(const QString& progId);
    // The same, as the component's interface; throws ComponentMissing, or
    // std::logic_error when the component does not implement T.
    template <class T> std::unique_ptr<T> createAs(const QString& progId);

    // Shared by every component this registry creates.
    ComponentContext& context() { return *m_context; }
    const std::shared_ptr<ComponentContext>& sharedContext() const { return m_context; }

    // ---- test hooks ----
    // create() raises ComponentMissing for the ProgID.
    void markMissing(const QString& progId);
    // The ProgID's hand-over (InitConnection, InitConnect, Connection,
    // ActiveConnection) answers False.
    void failHandOver(const QString& progId);
    // Creates a fake in place of the stand-in.
    void replace(const QString& progId, Factory factory);

private:
    struct Entry
    {
        QString progId;
        Factory factory;
    };
    std::vector<Entry> m_entries;
    QSet<QString> m_missing;
    std::shared_ptr<ComponentContext> m_context;
};

template <class T> std::unique_ptr<T> ComponentRegistry::createAs(const QString& progId)
{
    std::unique_ptr<IComponent> component = create(progId);
    if (!dynamic_cast<T*>(component.get()))
        throw std::logic_error(("Component " + progId + " has not the interface asked for").toStdString());
    return std::unique_ptr<T>(static_cast<T*>(component.release()));
}

// The program's registry (created with the stand-ins on first use).
ComponentRegistry& defaultRegistry();
// Tests: start again from a registry with the stand-ins (components created
// before keep their own context).
void resetDefaultRegistry();

// defaultRegistry().create / createAs.
std::unique_ptr<IComponent> create(const QString& progId);
template <class T> std::unique_ptr<T> createAs(const QString& progId)
{
    return defaultRegistry().createAs<T>(progId);
}

} // namespace components
