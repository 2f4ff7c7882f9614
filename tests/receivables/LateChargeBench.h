// The receivable update as a line entry bench: the window shown with
// discharged admission 23009901 (hospital number 100007) picked, the editor
// on line 1. The hospital asks the stat/holiday question on charge lines
// (isstat on), so a late charge that asked it would be caught.
#pragma once

#include "support/LineEntryBench.h"

#include <QString>
#include <QVariant>

class frmRecievable;

struct LateChargeBench : testing::LineEntryBench
{
    frmRecievable* w = nullptr;

    LateChargeBench();

    // The posted list's row of `slip` and `item`; -1 when absent.
    int postedRow(const QString& slip, const QString& item) const;
    QVariant value(const QString& sql) { return fx.value(sql); }
};
