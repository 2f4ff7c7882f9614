// A bench for the request status lists and the windows beside them: an
// in-memory demo suite as the program's connection, the station identity and
// settings, a login stand-in logged in as a demo user, and the patient
// search, code search and request-list components handed the connection.
// Everything is cleared when the bench ends.
#pragma once

#include "components/ComponentRegistry.h"
#include "support/ComponentUiScript.h"
#include "support/SuiteFixture.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class frmFinal;

namespace ui {
class FlexGrid;
}

class StatusBench
{
public:
    // Logged in as `user` (demo code "1234").
    explicit StatusBench(const QString& user = QStringLiteral("HN01"));
    ~StatusBench();
    StatusBench(const StatusBench&) = delete;
    StatusBench& operator=(const StatusBench&) = delete;

    // Opens the workspace for a demo patient and runs the patient load, which
    // fills the request status lists.
    frmFinal& open(
        const QString& hospNum = QStringLiteral("100001"), const QString& idNum = QStringLiteral("24000101"));

    // Column `col` of every data row of a grid, from row 1.
    static QStringList column(const ui::FlexGrid& grid, int col);
    // The titles of row 0 from column 1 on.
    static QStringList titles(const ui::FlexGrid& grid);

    // The rights text of the logged-in user.
    void setRights(const QString& rights);
    // A key and value row of STATION..tbNurseSetup (the settings reloaded).
    void setNurseSetup(const QString& key, const QString& value);
    // A request of the patient, as the orders save writes it: a pending
    // communication-file row. Returns the request number.
    QString addRequest(const QString& idNum, const QString& revenue, const QString& item,
        const QString& description, const QString& station = QStringLiteral("RR"));
    // The department processes a request (record status "X").
    void process(const QString& requestNum, const QString& by = QStringLiteral("XR01"));

    testing::SuiteFixture fx { suite::Content::WithDemo };
    QTemporaryDir dir;
    std::unique_ptr<components::ComponentRegistry> registry;
    ComponentUiScript componentUi;
    QString user;

private:
    int m_requests = 0;
};
