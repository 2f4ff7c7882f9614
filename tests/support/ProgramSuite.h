// A fresh suite the program's module functions run on, for tests that call
// them without windows:
//
//     std::unique_ptr<testing::ProgramSuite> fx;     // a test class member
//     void init() { fx = std::make_unique<testing::ProgramSuite>(); }
//     void cleanup() { fx.reset(); }
//
// The program state starts fresh with the suite's connection as the
// program's, and is cleared again (connection and settings) before the
// suite goes.
#pragma once

#include "support/SuiteFixture.h"

#include <QVariantList>
#include <initializer_list>

namespace testing {

class ProgramSuite : public SuiteFixture
{
public:
    explicit ProgramSuite(suite::Content content = suite::Content::SchemaOnly);
    ~ProgramSuite();
};

// Values as a call of the log holds them: QCOMPARE(call.values, args({ "RR", 2 })).
inline QVariantList args(std::initializer_list<QVariant> values)
{
    return QVariantList(values);
}

} // namespace testing
