// A bench for sending the orders cart: the logged-in program over the demo
// suite (testing::ProgramBench), the workspace open on a demo patient (Juan
// Dela Cruz, admission 24000101, room RR-01, attending doctor D003) with its
// catalogues filled, and the request status reload recorded. Everything is
// cleared when the bench ends.
#pragma once

#include "ordering/OrdersCart.h"
#include "submission/PatientHeader.h"
#include "support/ProgramBench.h"

#include <QStringList>

class frmFinal;

namespace testing {
class UiResponder;
}

namespace ui {
class CheckList;
}

class SendBench : public testing::ProgramBench
{
public:
    explicit SendBench(const QString& user = QStringLiteral("HN01"));
    ~SendBench();

    // Opens the workspace for a demo patient and runs the patient load.
    frmFinal& open(
        const QString& hospNum = QStringLiteral("100001"), const QString& idNum = QStringLiteral("24000101"));
    frmFinal& workspace() const { return *m_workspace; }

    // ---- the cart ----
    // An order as the picks write it (quantity 1, "N", specimen "0", ...).
    static ordering::CartOrder order(const QString& dept, const QString& code, const QString& description,
        const QString& amount = QStringLiteral(" 100"));
    static ordering::CartOrder labOrder(const QString& code, const QString& description,
        const QString& section, const QString& stat = QStringLiteral("N"));
    void add(const ordering::CartOrder& order);
    int cartCount() const;
    // Ticks a line of a catalogue list the way the user does, accepting the
    // remarks dialog: the order lands in the cart.
    void pick(ui::CheckList& list, const QString& code);

    // ---- the dialogs of a send ----
    // The validation answered with `user` and the demo access code.
    static void validate(testing::UiResponder& r, const QString& user = QStringLiteral("HN01"));
    // The validation left with its close box.
    static void cancelValidation(testing::UiResponder& r);
    // The requesting-doctor picker accepted with the doctor it proposes, or
    // with `doctorCode` typed in.
    static void pickDoctor(testing::UiResponder& r, const QString& doctorCode = {});
    // The state a send works in once the user and the doctor (D003) were
    // chosen, set without the dialogs.
    static void validated(const QString& user = QStringLiteral("HN01"));
    // The header of the demo admission 24000101 as the workspace shows it.
    static submission::PatientHeader demoAdmission();

    // ---- the suite ----
    int requests(const QString& idNum = QStringLiteral("24000101"));
    // The workspace's own request status lists instead of the recorder
    // (statusReloads then stays 0).
    void useRealStatusLists();

    // How often the request status lists were reloaded.
    int statusReloads = 0;

private:
    frmFinal* m_workspace = nullptr;
};
