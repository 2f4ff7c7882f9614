// Stand-in for Zemmick.clsCodeSearch.
#include "components/CodeSearch.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"

namespace components {
namespace {

class CodeSearchStandIn final : public ICodeSearch, private StandIn
{
public:
    explicit CodeSearchStandIn(const ContextPtr& context)
        : StandIn(context, progid::CodeSearch)
    {
    }

    void setMTS_Server(const QString& server) override { m_mtsServer = server; }
    QString MTS_Server() const override { return m_mtsServer; }
    void setSearchMode(bool on) override { m_searchMode = on; }
    bool SearchMode() const override { return m_searchMode; }
    // The records are made per search; nothing to prepare.
    void Initialize_Classes() override { }
    void setConnection(data::Connection& connection) override { takeHandOver(connection); }
    void setCompanyName(const QString& name) override { m_companyName = name; }
    QString CompanyName() const override { return m_companyName; }

private:
    QString m_mtsServer;
    bool m_searchMode = false;
    QString m_companyName;
};

} // namespace

std::unique_ptr<IComponent> makeCodeSearch(const ContextPtr& context)
{
    return std::make_unique<CodeSearchStandIn>(context);
}

} // namespace components
