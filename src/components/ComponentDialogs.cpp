/*
 * Builds the Qt dialogs that the ComponentUi seam shows, and the single QtComponentUi that runs
 * them modally. The login dialog gathers a user ID, an access code and a database choice. It asks
 * the request's serverName callback whenever the choice changes and passes each OK to
 * request.submit, whose outcome decides whether the dialog closes, stays open or fails. The pick
 * list fills a read-only table from the request, hides the rows the filter text misses and reports
 * the current visible row. QtComponentUi wraps each dialog in exec() and turns the result into the
 * seam's return values; when no parent is given, it parents the dialog to the asking window.
 */
#include "components/ComponentDialogs.h"

#include "platform/ui/Owner.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace components {
namespace {

// Without a parent given, the window whose handler asked (see Owner.h).
QWidget* parentOr(QWidget* parent)
{
    return parent ? parent : ui::ownerFor(nullptr);
}

QLineEdit* maskedBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    // Password echo masks every access-code and password box built here.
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
    // The object names let code find these widgets with findChild.
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtAccessCode = maskedBox(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));

    fraDatabase = new QGroupBox(tr("Database"), this);
    optEmbedded = new QRadioButton(tr("Demo database on this computer"), fraDatabase);
    optOdbc = new QRadioButton(tr("ODBC data source"), fraDatabase);
    txtDataSource = new QLineEdit(fraDatabase);
    txtLogOn = new QLineEdit(fraDatabase);
    // The ODBC password is masked like the access code. choice() reads it untrimmed, while it
    // trims the data source and log-on.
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
    // The server line is output only: it is read-only, skipped by Tab and refreshed by
    // databaseChanged().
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

    // The start choice checks one radio button. Only the data source and log-on are prefilled; the
    // password box always starts empty.
    const DatabaseChoice& start = request.database;
    (start.kind == DatabaseChoice::Odbc ? optOdbc : optEmbedded)->setChecked(true);
    txtDataSource->setText(start.dataSource);
    txtLogOn->setText(start.logOn);
    // Called once before the signals are connected, so the enabled state and the server text match
    // the start choice without waiting for a toggle.
    databaseChanged();
    // With the database already open the whole group is disabled, so choice() keeps reporting the
    // start choice that is shown.
    fraDatabase->setEnabled(!request.databaseLocked);

    // Only optEmbedded's toggled is connected. The two radio buttons are exclusive, so switching
    // either way toggles optEmbedded, and one connection covers both directions.
    connect(optEmbedded, &QRadioButton::toggled, this, &LoginDialog::databaseChanged);
    // Editing the data source refreshes the server name; editing the log-on or the password does
    // not.
    connect(txtDataSource, &QLineEdit::textChanged, this, &LoginDialog::databaseChanged);
    connect(buttons, &QDialogButtonBox::accepted, this, &LoginDialog::submit);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Can be replaced per instance. The default shows a critical box for failures and an
    // information box for refusals.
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
    // An embedded choice keeps its data source, log-on and password empty, so any two embedded
    // choices compare equal.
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
    // Without a serverName callback the server line is cleared.
    txtServer->setText(m_request.serverName ? m_request.serverName(choice()) : QString());
}

void LoginDialog::submit()
{
    // Without a submit callback a default LoginOutcome is used. Its kind is Refused and its
    // message is empty, so OK shows an empty notice and the dialog stays open.
    const LoginOutcome outcome = m_request.submit ? m_request.submit(entry()) : LoginOutcome {};
    switch (outcome.kind) {
    case LoginOutcome::Accepted:
        accept();
        return;
    case LoginOutcome::Refused:
        showMessage(outcome.message, false);
        // The database is open now: the next try runs on the same one.
        fraDatabase->setEnabled(false);
        // Only the access code is cleared; the user ID stays for the next try.
        txtAccessCode->clear();
        txtAccessCode->setFocus();
        return;
    case LoginOutcome::Failed:
        showMessage(outcome.message, true);
        // The failure closes the dialog as rejected, the same way Cancel does.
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
    // OK accepts whatever was typed, empty text included.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// ---------------------------------------------------------------------------
// Pick list
// ---------------------------------------------------------------------------

PickListDialog::PickListDialog(const PickRequest& request, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(request.caption);
    setModal(true);

    lblHeading = new QLabel(request.heading, this);
    lblHeading->setAlignment(Qt::AlignCenter);
    QFont headingFont = lblHeading->font();
    headingFont.setBold(true);
    lblHeading->setFont(headingFont);

    txtFilter = new QLineEdit(request.filter, this);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->setClearButtonEnabled(true);

    // Rows and columns come straight from the request. A row with fewer texts than columns gets
    // empty cells from QStringList::value, and texts beyond the column count are dropped.
    grdRows = new QTableWidget(int(request.rows.size()), int(request.columns.size()), this);
    grdRows->setObjectName(QStringLiteral("grdRows"));
    grdRows->setHorizontalHeaderLabels(request.columns);
    grdRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRows->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRows->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRows->verticalHeader()->hide();
    grdRows->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < request.rows.size(); ++r) {
        const QStringList& row = request.rows.at(r);
        for (int c = 0; c < request.columns.size(); ++c)
            grdRows->setItem(r, c, new QTableWidgetItem(row.value(c)));
    }
    grdRows->resizeColumnsToContents();
    grdRows->setMinimumSize(480, 300);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* filterForm = new QFormLayout;
    filterForm->addRow(tr("Search"), txtFilter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addLayout(filterForm);
    layout->addWidget(grdRows);
    layout->addWidget(buttons);

    connect(txtFilter, &QLineEdit::textChanged, this, &PickListDialog::applyFilter);
    // A double-click and OK both go through choose(), which accepts only while a visible row is
    // current.
    connect(grdRows, &QTableWidget::cellDoubleClicked, this, &PickListDialog::choose);
    connect(buttons, &QDialogButtonBox::accepted, this, &PickListDialog::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Up and Down in the filter box move through the rows.
    txtFilter->installEventFilter(this);

    // Runs once for the starting filter text, which also makes the first matching row current.
    applyFilter();
    txtFilter->setFocus();
}

int PickListDialog::chosenRow() const
{
    const int row = grdRows->currentRow();
    // The table is never sorted, so the row index is the index in request.rows. A current row that
    // the filter hides counts as no choice.
    return row >= 0 && !grdRows->isRowHidden(row) ? row : -1;
}

void PickListDialog::applyFilter()
{
    const QString text = txtFilter->text().trimmed();
    int first = -1;
    for (int r = 0; r < grdRows->rowCount(); ++r) {
        // An empty filter shows every row. Otherwise a row stays when any of its cells contains
        // the text, ignoring case: the filter "ward" keeps a row with "Ward 3" in any column.
        bool shown = text.isEmpty();
        for (int c = 0; !shown && c < grdRows->columnCount(); ++c) {
            const QTableWidgetItem* item = grdRows->item(r, c);
            shown = item && item->text().contains(text, Qt::CaseInsensitive);
        }
        grdRows->setRowHidden(r, !shown);
        if (shown && first < 0)
            first = r;
    }
    // The current row moves only when it is unset or hidden, so typing that keeps it visible does
    // not move the selection. When nothing matches, chosenRow() answers -1.
    if (chosenRow() < 0 && first >= 0)
        grdRows->setCurrentCell(first, 0);
}

void PickListDialog::choose()
{
    if (chosenRow() >= 0)
        accept();
}

bool PickListDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtFilter && event->type() == QEvent::KeyPress) {
        // The cast is valid because the event type was checked to be KeyPress.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // The key goes to the table, so Up, Down, PageUp and PageDown move its current row
            // while focus stays in the filter box. Returning true keeps the line edit from
            // handling the key as well.
            QApplication::sendEvent(grdRows, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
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
    // The Close button has the reject role, so this dialog always ends as Rejected.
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
        // The exec() result is ignored: the caller learns the outcome only through request.submit.
        dialog.exec();
    }

    std::optional<QString> accessCode(QWidget* parent, const QString& caption) override
    {
        AccessCodeDialog dialog(caption, parentOr(parent));
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // The dialog still exists after exec() returns, so its box can be read here; the dialog is
        // destroyed at the end of the scope.
        return dialog.txtAccessCode->text();
    }

    std::optional<int> pick(const PickRequest& request) override
    {
        PickListDialog dialog(request, parentOr(request.parent));
        // chosenRow() is checked again after exec(): Accepted alone does not give the index to
        // return.
        if (dialog.exec() != QDialog::Accepted || dialog.chosenRow() < 0)
            return std::nullopt;
        return dialog.chosenRow();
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
    // A function-local static, built on first use and shared by every context whose ui is null.
    static QtComponentUi ui;
    return ui;
}

} // namespace components
