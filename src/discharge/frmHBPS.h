// The discharge order "Discharge Order": the nurse prepares the discharge
// order of the patient open in the workspace and sends it to billing as the
// final discharge notice, or revokes a sent order. The order is the patient's
// discharge notice record (STATION..TBNURSEDISCHARGENOTICE), keyed by the
// admission or visit number of the workspace header.
//
// Record statuses: "S" preliminary, "F" sent to billing, "P" processing sheet
// printed by billing, "R" revoked, "Y" processing sheet forwarded to billing.
// Dates go to the database as "MM/DD/YYYY hh:mm:ss AM/PM".
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>

class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QTimer;

class frmHBPS : public ui::Dialog
{
    Q_OBJECT

public:
    frmHBPS();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

    // index 0 preliminary save (hidden), 1 final send, 2 "Cancel"
    void Command1_Click(int Index);
    void cmdRevoke_Click();
    void optWithOperation_Click(int Index);
    void Timer1_Timer();

    // True when an order was found and shown.
    bool LoadDischargeOrder();

    QDateEdit* dtpOrder = nullptr;
    QTimeEdit* dtpOrderTime = nullptr;
    QDateEdit* dtpBill = nullptr;
    QPlainTextEdit* txtMedDiagnosis = nullptr;
    QPlainTextEdit* txtMedicalFees = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    std::array<QRadioButton*, 2> optWithOperation {}; // 0 "Yes", 1 "No"
    QDateEdit* dtpOperation = nullptr;
    QTimeEdit* dtpOperTime = nullptr;
    QPlainTextEdit* txtOperation = nullptr;
    std::array<QPushButton*, 3> Command1 {}; // 0 preliminary, 1 send final, 2 "Cancel"
    QPushButton* cmdRevoke = nullptr;
    std::array<QLabel*, 6> StatusBar1 {}; // the six panels
    QTimer* Timer1 = nullptr;

    // The record status loaded at this opening, as the database returned it
    // (a Null status is one blank); empty when no order was loaded.
    QString LoadedStatus() const { return m_status; }

private:
    void buildControls();
    void setButtons(const QString& status);
    void setOrderBounds();
    void setOperationBounds();
    void enableOperation(bool on);
    void save(int Index);
    QString headerId() const;
    QString headerPatient() const;
    bool inPatient() const;
    QDate admissionDate() const;

    QString m_status;
};
