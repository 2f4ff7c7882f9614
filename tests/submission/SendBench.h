// A bench for sending the orders cart: an in-memory demo suite as the
// program's connection, the station identity and settings, a login stand-in
// logged in as a demo user, the patient-search and code-search components,
// the workspace open on a demo patient (Juan Dela Cruz, admission 24000101,
// room RR-01, attending doctor D003) with its catalogues filled, and the
// request status reload recorded. Everything is cleared when the bench ends.
#pragma once

#include "components/ComponentRegistry.h"
#include "ordering/OrdersCart.h"
#include "support/ComponentUiScript.h"
#include "support/SuiteFixture.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class frmFinal;

namespace testing {
class UiResponder;
}

namespace ui {
class CheckList;
}

class SendBench
{
public:
    explicit SendBench(const QString& user = QStringLiteral("HN01"));
    ~SendBench();
    SendBench(const SendBench&) = delete;
    SendBench& operator=(const SendBench&) = delete;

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

    // ---- the suite ----
    // A switch column of PATIENT_DATA..tbHospitalInfo (settings read again).
    void setHospitalSwitch(const QString& column, const QVariant& value);
    // A switch of STATION..tbNursing_Settings (settings read again).
    void setNursingSwitch(const QString& column, const QVariant& value);
    int requests(const QString& idNum = QStringLiteral("24000101"));
    // The workspace's own request status lists instead of the recorder
    // (statusReloads then stays 0).
    void useRealStatusLists();

    testing::SuiteFixture fx { suite::Content::WithDemo };
    QTemporaryDir dir;
    std::unique_ptr<components::ComponentRegistry> registry;
    ComponentUiScript componentUi;
    QString user;
    // How often the request status lists were reloaded.
    int statusReloads = 0;

private:
    frmFinal* m_workspace = nullptr;
};
