// A bench for the user-access windows: the logged-in program over the demo
// suite (testing::ProgramBench; the desk's logged-in user), its login and the
// code search's pick lists showing through the script, and the rights rows of
// any employee. Everything is cleared when the bench ends.
#pragma once

#include "platform/ui/Keys.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"

#include <QLineEdit>
#include <QTest>
#include <QVariant>

class UserAccessBench : public testing::ProgramBench
{
public:
    // Logged in as `user` (demo code "1234"); none when empty.
    explicit UserAccessBench(const QString& user = QStringLiteral("HN01"));

    // The rights text of an employee (NULL: the column NULL; no row: use noRights).
    void setRights(const QString& employee, const QVariant& rights);
    void noRights(const QString& employee);
    QVariant rightsOf(const QString& employee);
};

// Signs in on a user-access dialog as a user does: the user ID, Enter (which
// moves on to the access code), then the access code.
template <class Dialog> void signIn(Dialog& d, const QString& userId, const QString& accessCode)
{
    namespace gui = testing::gui;
    gui::focus(d.txtUserID);
    gui::type(d.txtUserID, userId);
    gui::press(d.txtUserID, ui::vbKeyReturn);
    QVERIFY(d.txtAccessCode->hasFocus());
    gui::type(d.txtAccessCode, accessCode);
}
