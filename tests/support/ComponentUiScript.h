// A scripted ComponentUi for tests: it answers the stand-ins' windows from a
// script and records what would have been shown. Install it in the context of
// the registry under test:
//
//     ComponentUiScript ui;
//     registry.context().ui = &ui;
//     ui.enterLogin("HN01", "1234");          // one OK in the login dialog
//     user->ShowMain();
//
// Login: each queued entry is one press of OK; a refused entry keeps the
// dialog open for the next one; when the entries run out the user cancels.
// Access-code prompt: each queued answer serves one prompt (nullopt = Cancel);
// a prompt with no answer queued fails the test and is cancelled.
// Pick list: each queued answer serves one list: the row whose first column
// equals the answer is chosen (nullopt = Cancel); a list with no answer queued,
// or without such a row, fails the test and is cancelled.
#pragma once

#include "components/ComponentUi.h"

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

class ComponentUiScript : public components::ComponentUi
{
public:
    // ---- the script ----
    // One OK in the login dialog; without a database the dialog's own choice
    // is kept.
    ComponentUiScript& enterLogin(const QString& userId, const QString& accessCode,
        std::optional<components::DatabaseChoice> database = std::nullopt);
    ComponentUiScript& answerAccessCode(std::optional<QString> accessCode);
    ComponentUiScript& answerPick(std::optional<QString> firstColumn);

    // ---- what was shown ----
    struct LoginShown
    {
        QWidget* parent = nullptr;
        components::DatabaseChoice database; // the choice the dialog started with
        bool databaseLocked = false;
        QString serverName; // shown for the starting choice
        std::vector<components::LoginOutcome> outcomes; // one per OK
        bool cancelled = false;
    };
    std::vector<LoginShown> logins;
    QStringList messages; // every message a login dialog showed, in order
    QStringList accessCodePrompts; // captions
    std::vector<components::PickRequest> picks; // every pick list shown
    struct Cf4Shown
    {
        QString title;
        QString idNum;
    };
    std::vector<Cf4Shown> cf4Shown;

    // ---- ComponentUi ----
    void login(const components::LoginRequest& request) override;
    std::optional<QString> accessCode(QWidget* parent, const QString& caption) override;
    std::optional<int> pick(const components::PickRequest& request) override;
    void showCf4Placeholder(QWidget* parent, const QString& title, const QString& idNum) override;

private:
    struct Step
    {
        QString userId;
        QString accessCode;
        std::optional<components::DatabaseChoice> database;
    };
    std::deque<Step> m_steps;
    struct Answer
    {
        bool ok = false; // false: Cancel
        QString code;
    };
    std::deque<Answer> m_accessCodes;
    std::deque<Answer> m_picks;
};
