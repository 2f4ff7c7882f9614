// The user activity log report: prints the station's nurse activity log
// ("\Reports\NurseLogs.RPT") for a date range, either for one kind of
// transaction or for one user picked with the nurse user picker.
#pragma once

#include "platform/ui/Form.h"

#include <QDate>
#include <array>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class frmUserLogs : public ui::Form
{
    Q_OBJECT

public:
    frmUserLogs();

    QLabel* Label1 = nullptr;
    std::array<QRadioButton*, 2> Option1 {}; // 0 "Transaction", 1 "User"
    QGroupBox* fTransactions = nullptr;
    QComboBox* cboTransactions = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    QPushButton* lblSearch = nullptr; // "View"
    QGroupBox* fUser = nullptr;
    QLineEdit* txtEmployee = nullptr; // read-only: only the picker fills it
    QLineEdit* txtCode = nullptr; // hidden: the chosen user's employee code
    QToolButton* cmdSearch = nullptr;
    QDateEdit* dtpStartUser = nullptr;
    QDateEdit* dtpEndUser = nullptr;
    QPushButton* lblViewUser = nullptr; // "View"
    QPushButton* lblClose = nullptr; // "Close"

    void Form_Load() override;

    void Option1_Click(int Index);
    void lblSearch_Click();
    void cmdSearch_Click();
    void lblViewUser_Click();
    void lblClose_Click();

    // The report's code of a transaction kind as the list shows it (compared
    // in upper case); "" for an entry that is no kind.
    static QString TransactionCode(const QString& entry);

private:
    void printLog(const QString& code, const QDate& start, const QDate& end, const QString& employeeCode);

    QString m_remarks; // the report's seventh value; nothing fills it
};
