// The one way a stand-in shows a window. The Qt implementation shows modal
// dialogs parented to the given window (the program's active window when
// null); tests install a scripted implementation (tests/support/
// ComponentUiScript.h) that answers without showing anything and records what
// would have been shown. Esc or the close box always means "cancel".
#pragma once

#include "components/Component.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace components {

// What the user typed into the login dialog when pressing OK.
struct LoginEntry
{
    QString userId;
    QString accessCode;
    DatabaseChoice database;
};

// The component's answer to one OK of the login dialog.
struct LoginOutcome
{
    enum Kind
    {
        Accepted, // the dialog closes
        Refused, // `message` is shown; the dialog stays open with the access code cleared
        Failed, // `message` is shown; the dialog closes (the login failed)
    };
    Kind kind = Refused;
    QString message;
};

struct LoginRequest
{
    QWidget* parent = nullptr;
    DatabaseChoice database; // the choice the dialog starts with
    bool databaseLocked = false; // the database is open already: the choice is shown, not offered
    // The server name shown (read-only) for a database choice.
    std::function<QString(const DatabaseChoice&)> serverName;
    // Runs the check of one OK.
    std::function<LoginOutcome(const LoginEntry&)> submit;
};

// One generic pick list (code search, item lists, room list): the user picks
// one of `rows` or cancels. The filter box starts with `filter` and narrows the
// rows shown to those with the text in any column (without regard to case).
struct PickRequest
{
    QWidget* parent = nullptr;
    QString caption; // window title
    QString heading; // shown above the list (the hospital's name)
    QStringList columns; // headings
    QList<QStringList> rows; // one text per column
    QString filter;
};

class ComponentUi
{
public:
    virtual ~ComponentUi() = default;

    // The login dialog; returns when it closes (accepted, failed or cancelled).
    virtual void login(const LoginRequest& request) = 0;

    // One masked box with OK and Cancel under `caption`: the typed text, or
    // nullopt for Cancel.
    virtual std::optional<QString> accessCode(QWidget* parent, const QString& caption) = 0;

    // The pick list: the index in request.rows of the row chosen (OK, Enter or
    // a double-click), or nullopt for Esc, Cancel or the close box.
    virtual std::optional<int> pick(const PickRequest& request) = 0;

    // The CF4 entry placeholder: `title`, the admission number and a notice;
    // one Close button.
    virtual void showCf4Placeholder(QWidget* parent, const QString& title, const QString& idNum) = 0;
};

// The Qt dialogs (one instance for the program).
ComponentUi& qtComponentUi();

} // namespace components
