// The Qt dialogs behind ComponentUi: the login dialog, the access-code prompt,
// the pick list and the CF4 entry placeholder.
#pragma once

#include "components/ComponentUi.h"

#include <QDialog>
#include <functional>

class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace components {

class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    LoginDialog(const LoginRequest& request, QWidget* parent);

    // How a message of the component is shown (default: a message box).
    std::function<void(const QString& text, bool critical)> showMessage;

    LoginEntry entry() const;

    QLineEdit* txtUserID;
    QLineEdit* txtAccessCode;
    QGroupBox* fraDatabase;
    QRadioButton* optEmbedded;
    QRadioButton* optOdbc;
    QLineEdit* txtDataSource;
    QLineEdit* txtLogOn;
    QLineEdit* txtPassword;
    QLineEdit* txtServer;
    QDialogButtonBox* buttons;

private:
    void submit();
    void databaseChanged();
    DatabaseChoice choice() const;

    LoginRequest m_request;
};

class AccessCodeDialog : public QDialog
{
    Q_OBJECT
public:
    AccessCodeDialog(const QString& caption, QWidget* parent);

    QLineEdit* txtAccessCode;
    QDialogButtonBox* buttons;
};

// The generic pick list: a heading, a filter box and the rows; OK, Enter or a
// double-click takes the current row, Esc and Cancel take none.
class PickListDialog : public QDialog
{
    Q_OBJECT
public:
    PickListDialog(const PickRequest& request, QWidget* parent);

    // The index in the request's rows of the current row, or -1.
    int chosenRow() const;

    QLabel* lblHeading;
    QLineEdit* txtFilter;
    QTableWidget* grdRows;
    QDialogButtonBox* buttons;

private:
    void applyFilter();
    void choose();
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class Cf4PlaceholderDialog : public QDialog
{
    Q_OBJECT
public:
    Cf4PlaceholderDialog(const QString& title, const QString& idNum, QWidget* parent);

    QLabel* lblIDNum;
    QLabel* lblNotice;
    QDialogButtonBox* buttons;
};

} // namespace components
