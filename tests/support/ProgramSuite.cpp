/*
 * Resets the module state around a suite fixture and points the program's connection at it in
 * between.
 */
#include "support/ProgramSuite.h"

#include "services/modGlobals.h"

namespace testing {

ProgramSuite::ProgramSuite(suite::Content content)
    : SuiteFixture(content)
{
    modGlobals::resetState();
    g().connection = &db();
}

ProgramSuite::~ProgramSuite()
{
    modGlobals::resetState();
}

} // namespace testing
