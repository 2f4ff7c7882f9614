// The Qt dialogs behind ComponentUi: the login dialog, the access-code prompt
// and the CF4 entry placeholder.
#pragma once

#include "components/ComponentUi.h"

#include <QDialog>
#include <functional>

class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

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
