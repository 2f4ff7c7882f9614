#include "components/ComponentDialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace components {
namespace {

QWidget* parentOr(QWidget* parent)
{
    return parent ? parent : QApplication::activeWindow();
}

QLineEdit* maskedBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setEchoMode(QLineEdit::Password);
    return box;
}

} // namespace

// ---------------------------------------------------------------------------
// Login dialog
// ---------------------------------------------------------------------------

LoginDialog::LoginDialog(const LoginRequest& request, QWidget* parent)
    : QDialog(parent)
    , m_request(request)
{
    setWindowTitle(tr("User Login"));
    setModal(true);

    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtAccessCode = maskedBox(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));

    fraDatabase = new QGroupBox(tr("Database"), this);
    optEmbedded = new QRadioButton(tr("Demo database on this computer"), fraDatabase);
    optOdbc = new QRadioButton(tr("ODBC data source"), fraDatabase);
    txtDataSource = new QLineEdit(fraDatabase);
    txtLogOn = new QLineEdit(fraDatabase);
    txtPassword = maskedBox(fraDatabase);
    auto* odbcForm = new QFormLayout;
    odbcForm->addRow(tr("Data source"), txtDataSource);
    odbcForm->addRow(tr("Log-on name"), txtLogOn);
    odbcForm->addRow(tr("Password"), txtPassword);
    auto* databaseLayout = new QVBoxLayout(fraDatabase);
    databaseLayout->addWidget(optEmbedded);
    databaseLayout->addWidget(optOdbc);
    databaseLayout->addLayout(odbcForm);

    txtServer = new QLineEdit(this);
    txtServer->setReadOnly(true);
    txtServer->setFocusPolicy(Qt::NoFocus);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* form = new QFormLayout;
    form->addRow(tr("User ID"), txtUserID);
    form->addRow(tr("Access code"), txtAccessCode);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(fraDatabase);
    auto* serverForm = new QFormLayout;
    serverForm->addRow(tr("Server"), txtServer);
    layout->addLayout(serverForm);
    layout->addWidget(buttons);

    const DatabaseChoice& start = request.database;
    (start.kind == DatabaseChoice::Odbc ? optOdbc : optEmbedded)->setChecked(true);
    txtDataSource->setText(start.dataSource);
    txtLogOn->setText(start.logOn);
    databaseChanged();
    fraDatabase->setEnabled(!request.databaseLocked);

    connect(optEmbedded, &QRadioButton::toggled, this, &LoginDialog::databaseChanged);
    connect(txtDataSource, &QLineEdit::textChanged, this, &LoginDialog::databaseChanged);
    connect(buttons, &QDialogButtonBox::accepted, this, &LoginDialog::submit);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    showMessage = [this](const QString& text, bool critical) {
        if (critical)
            QMessageBox::critical(this, tr("Notification"), text);
        else
            QMessageBox::information(this, tr("Notification"), text);
    };
    txtUserID->setFocus();
}

DatabaseChoice LoginDialog::choice() const
{
    DatabaseChoice choice;
    if (optOdbc->isChecked()) {
        choice.kind = DatabaseChoice::Odbc;
        choice.dataSource = txtDataSource->text().trimmed();
        choice.logOn = txtLogOn->text().trimmed();
        choice.password = txtPassword->text();
    }
    return choice;
}

LoginEntry LoginDialog::entry() const
{
    return { txtUserID->text(), txtAccessCode->text(), choice() };
}

void LoginDialog::databaseChanged()
{
    const bool odbc = optOdbc->isChecked();
    txtDataSource->setEnabled(odbc);
    txtLogOn->setEnabled(odbc);
    txtPassword->setEnabled(odbc);
    txtServer->setText(m_request.serverName ? m_request.serverName(choice()) : QString());
}

void LoginDialog::submit()
{
    const LoginOutcome outcome = m_request.submit ? m_request.submit(entry()) : LoginOutcome {};
    switch (outcome.kind) {
    case LoginOutcome::Accepted:
        accept();
        return;
    case LoginOutcome::Refused:
        showMessage(outcome.message, false);
        // The database is open now: the next try runs on the same one.
        fraDatabase->setEnabled(false);
        txtAccessCode->clear();
        txtAccessCode->setFocus();
        return;
    case LoginOutcome::Failed:
        showMessage(outcome.message, true);
        reject();
        return;
    }
}

// ---------------------------------------------------------------------------
// Access-code prompt
// ---------------------------------------------------------------------------

AccessCodeDialog::AccessCodeDialog(const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    setModal(true);
    txtAccessCode = maskedBox(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* form = new QFormLayout;
    form->addRow(tr("Access code"), txtAccessCode);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// ---------------------------------------------------------------------------
// CF4 entry placeholder
// ---------------------------------------------------------------------------

Cf4PlaceholderDialog::Cf4PlaceholderDialog(const QString& title, const QString& idNum, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setModal(true);
    lblIDNum = new QLabel(idNum, this);
    lblNotice = new QLabel(QStringLiteral("CF4 entry is not available in this installation."), this);
    buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblIDNum);
    layout->addWidget(lblNotice);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// ---------------------------------------------------------------------------
// The Qt implementation of the seam
// ---------------------------------------------------------------------------

namespace {

class QtComponentUi final : public ComponentUi
{
public:
    void login(const LoginRequest& request) override
    {
        LoginDialog dialog(request, parentOr(request.parent));
        dialog.exec();
    }

    std::optional<QString> accessCode(QWidget* parent, const QString& caption) override
    {
        AccessCodeDialog dialog(caption, parentOr(parent));
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.txtAccessCode->text();
    }

    void showCf4Placeholder(QWidget* parent, const QString& title, const QString& idNum) override
    {
        Cf4PlaceholderDialog dialog(title, idNum, parentOr(parent));
        dialog.exec();
    }
};

} // namespace

ComponentUi& qtComponentUi()
{
    static QtComponentUi ui;
    return ui;
}

} // namespace components
