// The outside components the assessments' item look-ups use, or an error
// when the program runs without them.
#pragma once

#include "components/CodeSearch.h"
#include "components/Drug.h"
#include "platform/data/Error.h"
#include "services/modGlobals.h"

namespace assessments {

inline components::ICodeSearch& codeSearch()
{
    if (!g().CodeSearch)
        throw data::Error(QStringLiteral("The code search is not available."));
    return *g().CodeSearch;
}

inline components::IDrug& drugLookup()
{
    if (!g().DrugLookup)
        throw data::Error(QStringLiteral("The item search is not available."));
    return *g().DrugLookup;
}

} // namespace assessments
