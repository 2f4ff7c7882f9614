// A bench for the user-access windows: an in-memory demo suite as the
// program's connection, the station identity, a login stand-in logged in as a
// demo user (the desk's logged-in user) and the code-search stand-in, both
// showing their windows through a script. Everything is cleared when the bench
// ends.
#pragma once

#include "components/ComponentRegistry.h"
#include "support/ComponentUiScript.h"
#include "support/SuiteFixture.h"

#include <QTemporaryDir>
#include <memory>

class UserAccessBench
{
public:
    // Logged in as `user` (demo code "1234"); none when empty.
    explicit UserAccessBench(const QString& user = QStringLiteral("HN01"));
    ~UserAccessBench();
    UserAccessBench(const UserAccessBench&) = delete;
    UserAccessBench& operator=(const UserAccessBench&) = delete;

    // The rights text of an employee (NULL: the column NULL; no row: use noRights).
    void setRights(const QString& employee, const QVariant& rights);
    void noRights(const QString& employee);
    QVariant rightsOf(const QString& employee);

    testing::SuiteFixture fx { suite::Content::WithDemo };
    QTemporaryDir dir;
    std::unique_ptr<components::ComponentRegistry> registry;
    ComponentUiScript componentUi; // the login and the code search's pick lists
};
