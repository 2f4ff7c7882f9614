// The posted items list "List of Posted Medicines" / "List of Posted
// Supplies": the patient's issued, returned and adjusted items with their
// totals, and the reprint of the credit memo slip of a returned row. Opened
// modal from the return entry window (ShowFor).
//
// The find box, its button, the two print buttons and the senior check box
// are carried hidden: the opener hands the patient in, the load runs the find
// once, and the print actions are reached only from code.
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

class frmListPosted : public ui::Dialog
{
    Q_OBJECT

public:
    frmListPosted();
    ~frmListPosted() override;

    static void ShowFor(bool supplies, const QString& idNum);

    // ---- public properties (read by the load) ----
    void setIsCSRMode(bool on) { m_isCSRMode = on; }
    QString IDNum() const { return m_idNum; }
    void setIDNum(const QString& id) { m_idNum = id; }

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    void cmdFind_Click();
    void txtFind_Change();
    void txtFind_KeyPress(int& KeyAscii);
    void flexMSHList_Click();
    void flexMSHList_MouseMove();
    void cmdPrint_Click();
    void cdmPrintPosted_Click(); // "&Print List"
    void cmdDrugProfile_Click(); // "Print &Drug Profile"
    void cmdClose_Click();

    void ResetPostedList();
    void ClearPatientHeader();
    void ComputePostedTotals();
    // Colours the current cell: the tooltip background while the grid has
    // it, the window background once it is left.
    void MarkCurrentCell(ui::FlexGrid* grid, bool focused);

    enum SlipKind : qint16
    {
        CreditMemoSlip = 1,
        AdjustmentSlip = 2, // any kind but 1
    };
    // Rebuilds the print rows of the credit memo (or adjustment slip) number
    // and shows its slip.
    void ReprintCreditMemo(const QString& patient, const QString& creditMemo, qint16 slipKind);

    QGroupBox* fraPatInfo = nullptr;
    std::array<QLabel*, 8> lblPatInfo {};
    QGroupBox* fraList = nullptr;
    ui::FlexGrid* flexMSHList = nullptr;
    QLabel* lblTotalPosted = nullptr;
    QLabel* lblTotalReturn = nullptr;
    QLabel* lblAdjusted = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblDiscount = nullptr; // hidden with its title, never filled
    QPushButton* cmdPrint = nullptr; // "&Reprint CM"
    QPushButton* cmdClose = nullptr;
    QLineEdit* txtFind = nullptr; // hidden: carries the patient number
    QPushButton* cmdFind = nullptr; // hidden
    QPushButton* cmdDrugProfile = nullptr; // hidden
    QPushButton* cdmPrintPosted = nullptr; // hidden
    QCheckBox* chkSenior = nullptr; // hidden: carries the senior-citizen flag

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyListWidths();
    double totalOf(const QLabel* label) const;

    struct Pending
    {
        bool supplies = false;
        QString idNum;
    };
    static inline std::optional<Pending> s_pending;

    bool m_isCSRMode = false;
    QString m_idNum;
};
