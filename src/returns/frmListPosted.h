// The posted items list "List of Posted Medicines" / "List of Posted
// Supplies": the patient's issued, returned and adjusted items with their
// totals, and the reprint of the credit memo slip of a returned row. Opened
// modal from the return entry window (ShowFor).
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>
#include <optional>

class QGroupBox;
class QLabel;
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

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    void cmdFind_Click();
    void flexMSHList_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

    void ResetPostedList();
    void ComputePostedTotals();
    // Rebuilds the print rows of the credit memo and shows its slip.
    void ReprintCreditMemo(const QString& patient, const QString& creditMemo);

    QGroupBox* fraPatInfo = nullptr;
    std::array<QLabel*, 8> lblPatInfo {};
    QGroupBox* fraList = nullptr;
    ui::FlexGrid* flexMSHList = nullptr;
    QLabel* lblTotalPosted = nullptr;
    QLabel* lblTotalReturn = nullptr;
    QLabel* lblAdjusted = nullptr;
    QLabel* lblTotal = nullptr;
    QPushButton* cmdPrint = nullptr; // "&Reprint CM"
    QPushButton* cmdClose = nullptr;

private:
    struct Pending
    {
        bool supplies = false;
        QString idNum;
    };
    static inline std::optional<Pending> s_pending;

    bool m_isCSRMode = false;
    QString m_idNum;
};
