// Test classes register themselves here; each test folder builds one
// executable whose main (TestMain.cpp) runs every registered class.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace testing {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

std::vector<std::pair<const char*, TestFactory>>& registeredTests();

struct TestRegistration
{
    TestRegistration(const char* name, TestFactory factory)
    {
        registeredTests().emplace_back(name, std::move(factory));
    }
};

} // namespace testing

// Put RR_REGISTER_TEST(MyTest) after the class in its .cpp file.
#define RR_REGISTER_TEST(Class)                                                                              \
    static const ::testing::TestRegistration rr_registration_##Class(                                        \
        #Class, [] { return std::unique_ptr<QObject>(new Class); })
