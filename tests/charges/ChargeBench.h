// A bench for charge posting: the line entry bench (testing::LineEntryBench)
// with the charge entry window opened for a demo patient as the workspace
// opens it (departments of the charging codes, station "RR", caption
// "POST CHARGES", the patient's header). Cleared when it ends.
#pragma once

#include "support/LineEntryBench.h"

#include <QString>

class frmCharge;

class ChargeBench : public testing::LineEntryBench
{
public:
    explicit ChargeBench(const QString& user = QStringLiteral("HN01"));

    // The window for a demo admission: 24000102 (hospital number 100002) in
    // room RR-02, of room class "C", unless told otherwise.
    frmCharge& open(const QString& idNum = QStringLiteral("24000102"),
        const QString& hospNum = QStringLiteral("100002"), const QString& room = QStringLiteral("RR-02"));
    frmCharge& window() const { return *m_window; }

    // A count of rows of a table matching a condition (SQL after WHERE).
    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"));

private:
    frmCharge* m_window = nullptr;
};
