// A bench for the clinical documentation windows of src/care: the logged-in
// program over the demo suite with the workspace open on patient 24000101
// (hospital number 100001), and a user validation that answers `validUser`
// ("" acts as a cancelled validation) and counts how often it was asked.
#pragma once

#include "support/ProgramBench.h"

#include <QString>

class frmFinal;

class CareBench : public testing::ProgramBench
{
public:
    static inline const QString IdNum = QStringLiteral("24000101");
    static inline const QString HospNum = QStringLiteral("100001");

    CareBench();
    ~CareBench();

    frmFinal& open(const QString& idNum = IdNum, const QString& hospNum = HospNum);
    frmFinal& workspace() { return *m_workspace; }

    QString validUser = QStringLiteral("SN01");
    int validations = 0;

private:
    frmFinal* m_workspace = nullptr;
};
