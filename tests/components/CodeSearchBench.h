// The code search as the program creates it, over the demo hospital: the
// stand-in registry's code search, handed the fixture's connection, its
// windows answered by `ui`.
#pragma once

#include "components/CodeSearch.h"
#include "components/ComponentRegistry.h"
#include "components/ProgIds.h"
#include "support/ComponentUiScript.h"
#include "support/SuiteFixture.h"

#include <QStringList>
#include <memory>

struct CodeSearchBench
{
    CodeSearchBench()
    {
        registry->context().ui = &ui;
        // The fixture owns its connection.
        registry->context().connection
            = std::shared_ptr<data::Connection>(&fx.db(), [](data::Connection*) {});
        search = registry->createAs<components::ICodeSearch>(components::progid::CodeSearch);
        search->setConnection(fx.db());
    }

    testing::SuiteFixture fx { suite::Content::WithDemo };
    std::unique_ptr<components::ComponentRegistry> registry = components::ComponentRegistry::withStandIns();
    ComponentUiScript ui;
    std::unique_ptr<components::ICodeSearch> search;
};

// The codes (first column) of a pick list's rows, in order.
inline QStringList codesOf(const components::PickRequest& request)
{
    QStringList codes;
    for (const QStringList& row : request.rows)
        codes << row.value(0);
    return codes;
}
