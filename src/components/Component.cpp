/*
 * Implements the shared context that every created component receives. windows() sends dialogs to
 * the installed UI, or to the Qt dialogs when none is installed. Both handOver overloads reduce to
 * a match test and funnel into take(), which records the connection under the normalized ProgID.
 */
#include "components/Component.h"

#include "components/ComponentUi.h"
#include "platform/data/Connection.h"

namespace components {

QString normalizedProgId(const QString& progId)
{
    // Trimming and lower-casing make " Login.Main " and "login.main" the same key in every map and
    // set that uses it.
    return progId.trimmed().toLower();
}

ComponentUi& ComponentContext::windows() const
{
    return ui ? *ui : qtComponentUi();
}

std::shared_ptr<data::Connection> ComponentContext::handedOver(const QString& progId) const
{
    const auto it = m_handedOver.find(normalizedProgId(progId));
    return it == m_handedOver.end() ? nullptr : it->second;
}

bool ComponentContext::handOver(const QString& progId, const QString& connectionString)
{
    // Taken only when a connection is open and its ConnectionString equals the given text exactly,
    // case and spacing included.
    return take(progId, connection && connection->ConnectionString() == connectionString);
}

bool ComponentContext::handOver(const QString& progId, const data::Connection& handle)
{
    // Identity, not equality: the handle must be the very object the context holds.
    return take(progId, connection && connection.get() == &handle);
}

void ComponentContext::failHandOver(const QString& progId)
{
    m_failing.insert(normalizedProgId(progId));
}

bool ComponentContext::take(const QString& progId, bool matches)
{
    const QString key = normalizedProgId(progId);
    // A refused hand-over leaves any earlier entry for the ProgID as it was. A ProgID marked
    // failing refuses even a matching connection.
    if (!matches || m_failing.contains(key))
        return false;
    // Overwrites an earlier hand-over of the same ProgID, so repeating a hand-over changes
    // nothing.
    m_handedOver[key] = connection;
    return true;
}

ComponentMissing::ComponentMissing(const QString& progId)
    : std::runtime_error(("Cannot create object " + progId + ". Register this DLL.").toStdString())
    , m_progId(progId)
    , m_message(QStringLiteral("Cannot create object ") + progId + QStringLiteral(". Register this DLL."))
{
}

} // namespace components
