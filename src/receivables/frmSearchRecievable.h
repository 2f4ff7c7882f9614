// The receivable patient search "Search Patient": lists discharged admissions
// or out-patient visits whose accounts may still take late charges (billed
// ones in blue, cash-basis ones in red) and lets the user pick one. A pick is
// accepted only while Accounts Receivable has not invoiced the account; the
// accepted patient is handed back in receivablePatient() (hospital and
// admission numbers, company). The workspace's patient is not touched.
//
// Shown modal by the receivable update window's "Search Patient" button; a
// pick and "&Close" only hide it, so it keeps its option, texts and list.
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace ui {
class FlexGrid;
}

class frmSearchRecievable : public ui::Dialog
{
    Q_OBJECT

public:
    frmSearchRecievable();

    std::array<QLineEdit*, 3> txtSearch {}; // last name, hospital number, admission number
    QPushButton* Command1 = nullptr; // "&Search"
    QPushButton* Command2 = nullptr; // "&Close"
    std::array<QRadioButton*, 2> optPatientType {}; // "In Patient", "Out Patient"
    ui::FlexGrid* mshflexList = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lblMessage = nullptr;

    // The list's patient type: "I" or "O" (as the last search ran).
    QString listPatientType() const { return m_patientType; }
    bool inPatient() const;

    void LoadReceivablePatients();
    void ResetReceivableList();
    void MarkReceivableRows();
    // The pick of the list's current row; true when it was accepted.
    bool mshflexList_DblClick();

    void Form_KeyPress(int& KeyAscii) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layoutList();
    // Whether list row `row` (1-based) is a cash-basis account.
    bool isCashBasis(int row) const;

    QString m_patientType = QStringLiteral("I");
    // The cash-basis flag of each listed row, when the search returned one.
    std::optional<std::vector<bool>> m_cashBasis;
};
