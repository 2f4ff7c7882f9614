// The CDF viewer (caption "CDF"): the five figures of the last CDF summary
// computed, under "CDF Details", with "&Close".
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

class frmCdfViewing : public ui::Dialog
{
    Q_OBJECT

public:
    frmCdfViewing();

    QLineEdit* txtHospBill = nullptr;
    QLineEdit* txtTotalCDF = nullptr;
    QLineEdit* txtPaidCDF = nullptr;
    QLineEdit* txtCDFBalance = nullptr;
    QLineEdit* txtNetHospBill = nullptr;
    QPushButton* cmdClose = nullptr;

    // An amount as the viewer shows it: two decimals, grouped, negative in
    // parentheses ("(1,234.50)").
    static QString amountText(double value);

    void Form_Load() override;
};
