// "Entry for Medicine(s) Administered": which of the medicines dispensed to
// the workspace's admission were given, how much, when and by whom; the
// doctor's order date and the quantity the patient brought; the medication
// sheet. Both writing actions re-validate the user, who is recorded as the
// one who administered. The window reloads itself after every save and
// update.
//
// Grids (column 0 a hidden fixed column, the query's fields from column 1):
//   mshflexList    the admission's medicines (sp_Nurse_GetPatientMedicines)
//   mshflexMeds    the rows of the chosen medicine (..._PerItem)
//   mshFlexTrans   the stock-card movements of a chosen row (Drug_ListPostedDrugs)
//   mshflexDetails the administrations already recorded
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace ui {
class FlexGrid;
}

class frmAdministeredMeds : public ui::Dialog
{
    Q_OBJECT

public:
    frmAdministeredMeds();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void mshflexList_Click();
    void mshflexMeds_Click();
    void cmdOption_Click(int Index);
    void chkFromPx_Click();
    void chkOrder_Click();
    void cmdUpdate_Click();
    void cmdPrintMedsSheet_Click();
    void tabAdministered_Click();

    // The chosen medicine (set by a click on the list).
    QString SelectedIDNum;
    QString SelectedItemCode;
    QString SelectedRequestNum;

    ui::FlexGrid* mshflexList = nullptr;
    ui::FlexGrid* mshflexMeds = nullptr;
    ui::FlexGrid* mshFlexTrans = nullptr;
    ui::FlexGrid* mshflexDetails = nullptr;
    // 1 "Drug Name:", 2 "Qty. Posted", 3 "Qty. Administered:" (captions);
    // 5, 6, 7 their values; 4 the request number.
    std::array<QLabel*, 8> lblMed {};
    QCheckBox* chkOrder = nullptr; // "Ordered Date"
    QDateTimeEdit* dtpOrder = nullptr;
    QCheckBox* chkFromPx = nullptr; // "Qty. From Patient"
    QLineEdit* txtRecievedFromPx = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QToolButton* cmdPrintMedsSheet = nullptr;
    QDateTimeEdit* dtpADM = nullptr;
    std::array<QLabel*, 3> lblInfo {}; // 2: the user who administered
    QToolButton* cmdUserSearch = nullptr; // never enabled
    QLineEdit* txtQuantity = nullptr;
    std::array<QPushButton*, 2> cmdOption {}; // 0 "Save", 1 "Exit"
    QTabWidget* tabAdministered = nullptr;

private:
    QString idNum() const;
    void ResetTransactionGrids();
    void setPageCaption(const QString& caption);
    void LoadPatientMedicines();
    void LoadItemTransactions();
    void LoadAdministrationDetails();
    void resetDetailsGrid();
    void clearTransGrid(const std::array<int, 4>& widths, const QString& quantityHeading);
    void highlightRow(ui::FlexGrid* grid, int row, int col);
    void setListEnabled(bool on);
    void followChecks();
    QString askUser(const QString& refusal);
};
