/*
 * Builds the nurse log window with two search frames, one by transaction kind and one by user, and
 * prints the log report for the chosen one. Option1_Click switches between the frames.
 * lblSearch_Click maps the chosen list entry to its report code through Kinds. lblViewUser_Click
 * instead uses the user code "V" with the employee code that cmdSearch_Click fetched from the
 * nurse user picker through the global pick fields. Both hand printLog a report code, a date range
 * and an employee code, and printLog passes them to the report together with the hospital's texts.
 */
#include "services/frmUserLogs.h"

#include "platform/reports/ReportProcedures.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "services/frmUser.h"
#include "services/modGlobals.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One entry of the transaction list: the text shown and the code the report expects for it.
struct TransactionKind
{
    const char* entry;
    const char* code;
};

// The kinds of cboTransactions, in the list's order, and their report codes.
const TransactionKind Kinds[] = {
    { "Cancel Request", "A" },
    { "Change Diet", "B" },
    { "Change Height and Weight", "C" },
    { "Edit Patient Profile", "D" },
    { "Precaution", "P" },
    { "Revoke Discharge Order", "E" },
    { "Send Request", "F" },
};

// The search by user.
const QString UserCode = QStringLiteral("V");

// A date field of the platform's date picker type, given an object name.
QDateEdit* datePicker(QWidget* parent, const QString& name)
{
    auto* picker = new ui::DatePicker(parent);
    picker->setObjectName(name);
    return picker;
}

// A flat, bold, underlined button with a pointing-hand cursor, so that it looks like a link.
QPushButton* linkButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    QFont font = button->font();
    font.setBold(true);
    font.setUnderline(true);
    button->setFont(font);
    return button;
}

void inform(const QString& text)
{
    ui::MsgBox(text, ui::vbInformation, QStringLiteral("Notification"));
}

} // namespace

frmUserLogs::frmUserLogs()
{
    setMdiChild(true);
    setCaption(QStringLiteral("Nurse Logs"));

    Label1 = new QLabel(QStringLiteral("NURSE Logs -  Search Options"), this);
    QFont headingFont = Label1->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    Label1->setFont(headingFont);

    const QString options[] = { QStringLiteral("Transaction"), QStringLiteral("User") };
    auto* optionRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(options[i], this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // Option i calls Option1_Click(i) when it is clicked.
        ui::connectGuarded(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        optionRow->addWidget(Option1[i]);
    }
    optionRow->addStretch();

    fTransactions = new QGroupBox(QStringLiteral("Search by Transaction"), this);
    cboTransactions = new QComboBox(fTransactions);
    cboTransactions->setObjectName(QStringLiteral("cboTransactions"));
    for (const TransactionKind& kind : Kinds)
        cboTransactions->addItem(QString::fromLatin1(kind.entry));
    // No kind is chosen at the start, so pressing View without a choice is refused.
    cboTransactions->setCurrentIndex(-1);
    dtpStartDate = datePicker(fTransactions, QStringLiteral("dtpStartDate"));
    dtpEndDate = datePicker(fTransactions, QStringLiteral("dtpEndDate"));
    lblSearch = linkButton(QStringLiteral("View"), QStringLiteral("lblSearch"), fTransactions);
    auto* transactionForm = new QFormLayout(fTransactions);
    transactionForm->addRow(QStringLiteral("Transaction Type:"), cboTransactions);
    transactionForm->addRow(QStringLiteral("Start Date:"), dtpStartDate);
    transactionForm->addRow(QStringLiteral("End Date:"), dtpEndDate);
    transactionForm->addRow(QString(), lblSearch);

    fUser = new QGroupBox(QStringLiteral("Search by User"), this);
    txtEmployee = new QLineEdit(fUser);
    txtEmployee->setObjectName(QStringLiteral("txtEmployee"));
    txtEmployee->setReadOnly(true);
    txtEmployee->setMinimumWidth(220);
    // Hidden holder for the picked user's employee code; cmdSearch_Click overwrites its text.
    txtCode = new QLineEdit(QStringLiteral("Dont delete me"), fUser);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->setVisible(false);
    cmdSearch = new QToolButton(fUser);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setIcon(QIcon::fromTheme(
        QStringLiteral("edit-find"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    cmdSearch->setToolTip(QStringLiteral("Search"));
    dtpStartUser = datePicker(fUser, QStringLiteral("dtpStartUser"));
    dtpEndUser = datePicker(fUser, QStringLiteral("dtpEndUser"));
    lblViewUser = linkButton(QStringLiteral("View"), QStringLiteral("lblViewUser"), fUser);
    auto* employeeRow = new QHBoxLayout;
    employeeRow->addWidget(txtEmployee, 1);
    employeeRow->addWidget(cmdSearch);
    auto* userForm = new QFormLayout(fUser);
    userForm->addRow(QStringLiteral(" User Name"), employeeRow);
    userForm->addRow(QStringLiteral("Start Date:"), dtpStartUser);
    userForm->addRow(QStringLiteral("End Date:"), dtpEndUser);
    userForm->addRow(QString(), lblViewUser);

    lblClose = linkButton(QStringLiteral("Close"), QStringLiteral("lblClose"), this);

    auto* frames = new QHBoxLayout;
    frames->addWidget(fTransactions);
    frames->addWidget(fUser);
    frames->addStretch();
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(lblClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(optionRow);
    layout->addLayout(frames);
    layout->addStretch();
    layout->addLayout(closeRow);

    ui::connectGuarded(lblSearch, &QPushButton::clicked, this, &frmUserLogs::lblSearch_Click);
    ui::connectGuarded(cmdSearch, &QToolButton::clicked, this, &frmUserLogs::cmdSearch_Click);
    ui::connectGuarded(lblViewUser, &QPushButton::clicked, this, &frmUserLogs::lblViewUser_Click);
    ui::connectGuarded(lblClose, &QPushButton::clicked, this, &frmUserLogs::lblClose_Click);
}

void frmUserLogs::Form_Load()
{
    try {
        // A failed server date read is reported, and the window still opens.
        modGlobals::LoadServerDate();
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
    const QDate today = g().ServerDate.date();
    // The four date fields start at the server's date only when a valid one is held; otherwise
    // they keep their own default.
    if (today.isValid()) {
        for (QDateEdit* picker : { dtpStartDate, dtpEndDate, dtpStartUser, dtpEndUser })
            picker->setDate(today);
    }
    // The search by transaction is chosen each time the window loads.
    Option1[0]->setChecked(true);
    Option1_Click(0);
}

// The search by user takes the place of the search by transaction while it
// is chosen; otherwise it stands disabled beside it.
void frmUserLogs::Option1_Click(int Index)
{
    const bool byUser = Index == 1;
    // Checks the option itself too, so calls from code keep the radio buttons in step.
    Option1[Index]->setChecked(true);
    fTransactions->setVisible(!byUser);
    fUser->setEnabled(byUser);
}

QString frmUserLogs::TransactionCode(const QString& entry)
{
    for (const TransactionKind& kind : Kinds) {
        // The comparison ignores letter case: "change diet" gives "B".
        if (entry.toUpper() == QString::fromLatin1(kind.entry).toUpper())
            return QString::fromLatin1(kind.code);
    }
    // Any entry that is no kind, "" included, gives "".
    return {};
}

void frmUserLogs::lblSearch_Click()
{
    const QString code = TransactionCode(cboTransactions->currentText());
    // A blank choice, or text that matches no kind, is refused before any report opens.
    if (vb::Trim(cboTransactions->currentText()).isEmpty() || code.isEmpty()) {
        inform(QStringLiteral("Please select transaction type."));
        return;
    }
    printLog(code, dtpStartDate->date(), dtpEndDate->date(), QString());
    // Returns to the transaction search after printing.
    Option1_Click(0);
}

void frmUserLogs::cmdSearch_Click()
{
    // The picker is modal; when it returns, its global pick fields hold the choice, or "" for both
    // when nothing was picked, which clears the user shown here.
    ui::forms().showModal<frmUser>();
    txtEmployee->setText(g().PickedEmployeeName);
    txtCode->setText(g().PickedEmployeeCode);
}

void frmUserLogs::lblViewUser_Click()
{
    // A user must have been picked, judged by the name shown.
    if (vb::Trim(txtEmployee->text()).isEmpty()) {
        inform(QStringLiteral("Please select employee."));
        return;
    }
    // The user search passes code "V" and the hidden employee code; the transaction search passes
    // "" as the employee code instead.
    printLog(UserCode, dtpStartUser->date(), dtpEndUser->date(), txtCode->text());
    Option1_Click(1);
}

void frmUserLogs::lblClose_Click()
{
    Unload();
}

void frmUserLogs::printLog(
    const QString& code, const QDate& start, const QDate& end, const QString& employeeCode)
{
    // The report takes seven values in this order: hospital number, hospital address, report code,
    // start and end dates as text, employee code and m_remarks.
    const QVariantList values { g().HospNum, g().HospitalAddress, code, vb::CStr(start), vb::CStr(end),
        employeeCode, m_remarks };
    try {
        // The report path is built under the program's directory with backslashes.
        reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\NurseLogs.RPT"), values);
        reports::ShowReport(false, QStringLiteral("Nurse Log"), false, false);
    } catch (const std::exception& error) {
        // An error while opening or showing the report is reported, and the window stays open.
        modGlobals::ReportError(error);
    }
}
