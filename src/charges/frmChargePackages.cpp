// The charge entry window's package routines: View RR Packages, the package
// lines' marks and hidden prices, and the record of package items not charged.
#include "charges/frmCharge.h"
#include "charges/frmListPackage.h"
#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/MsgBox.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QLineEdit>

using namespace charges;

namespace {
const QColor kPackageColour = ui::oleColor(0xC0C0FF);
}

bool frmCharge::IsPackageRow(int row) const
{
    return row >= 1 && row < mshflexEntry->Rows() && !cell(row, colPackageID).isEmpty();
}

bool frmCharge::HasPackageRows() const
{
    for (int row = 1; row < mshflexEntry->Rows(); ++row) {
        if (!cell(row, colPackageID).trimmed().isEmpty())
            return true;
    }
    return false;
}

void frmCharge::MarkPackageRows()
{
    for (int row = 1; row < mshflexEntry->Rows(); ++row) {
        if (!IsPackageRow(row))
            continue;
        for (int col = colDept; col < mshflexEntry->Cols(); ++col)
            mshflexEntry->setCellBackColor(row, col, kPackageColour);
    }
    if (Settings().HidePackageItemPrice())
        HidePackagePrices();
}

void frmCharge::HidePackagePrices()
{
    for (int row = 1; row < mshflexEntry->Rows(); ++row) {
        if (!IsPackageRow(row))
            continue;
        mshflexEntry->setCellForeColor(row, colUnitPrice, kPackageColour);
        mshflexEntry->setCellForeColor(row, colAmount, kPackageColour);
    }
}

// Every row of the package working grid (the items left out of the packages
// picked), in the layout of the picker's item grid.
void frmCharge::SaveUnusedPackageItems(const QString& chargeSlip)
{
    using I = frmListPackage::ItemColumn;
    ui::FlexGrid& kept = *mshflexPackageItems;
    for (int row = 1; row < kept.Rows(); ++row) {
        auto at = [&](int col) { return kept.TextMatrix(row, col).trimmed(); };
        modGlobals::db().call(QStringLiteral("STATION..sp_Save_PackageItems_Unused"),
            { txtId->text().trimmed(), at(I::itLocation), at(I::itMark), at(I::itCode), at(I::itDescription),
                at(I::itQty), at(I::itAmount), g().TransactionUserID, chargeSlip });
    }
}

void frmCharge::viewPackages()
{
    if (g().PatientType == QLatin1String("I") && Settings().DisablePackageIfNotTagged()
        && !modGlobals::HasPackage(txtId->text().trimmed())) {
        ui::MsgBox(QStringLiteral("Sorry, no package was tagged for this patient.\r\n\r\n"
                                  "Please call the Admitting Department."),
            ui::vbInformation, QStringLiteral("Notification"));
    } else {
        entry->hideEditor();
        frmListPackage::ShowFor(*mshflexEntry, *mshflexPackageItems);
        MarkPackageRows();
        // The last line becomes the current cell without leaving the old one
        // (no line is added on the way).
        const int last = mshflexEntry->Rows() - 1;
        mshflexEntry->setRow(last);
        mshflexEntry->setCol(colDept);
        PutTextBox(colDept, last);
    }
    entry->hideEditor();
}
