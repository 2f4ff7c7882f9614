/*
 * The constructor sets a nurse setup value and a hospital switch, opens the receivable window as
 * the bench window, and fills the shared receivable patient. It then loads that patient, the
 * charges and the editor position, in that order.
 */
#include "LateChargeBench.h"

#include "charges/ChargeGrid.h"
#include "platform/ui/FlexGrid.h"
#include "receivables/ReceivablePatient.h"
#include "receivables/frmRecievable.h"

LateChargeBench::LateChargeBench()
{
    setNurseSetup(QStringLiteral("CheckPNF"), QStringLiteral("0"));
    setHospitalSwitch(QStringLiteral("isstat"), 1);
    w = &ui::forms().get<frmRecievable>();
    setWindow(w);
    receivables::ReceivablePatient& patient = receivables::receivablePatient();
    patient.IDNum = QStringLiteral("23009901");
    patient.HospNum = QStringLiteral("100007");
    patient.CompanyName = QStringLiteral("PERSONAL");
    w->LoadReceivablePatient();
    w->Get_Charges();
    w->PutTextBox(charges::colDept, 1);
}

int LateChargeBench::postedRow(const QString& slip, const QString& item) const
{
    // Scanning starts at row 1, matching column 6 to the slip and column 2 to the item after
    // trimming.
    for (int row = 1; row < w->mshflexList->Rows(); ++row) {
        if (w->mshflexList->TextMatrix(row, 6).trimmed() == slip
            && w->mshflexList->TextMatrix(row, 2).trimmed() == item)
            return row;
    }
    return -1;
}
