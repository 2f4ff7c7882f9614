#include "support/ComponentUiScript.h"

#include <QTest>

using namespace components;

ComponentUiScript& ComponentUiScript::enterLogin(
    const QString& userId, const QString& accessCode, std::optional<DatabaseChoice> database)
{
    // Each step is one press of OK; login consumes as many steps as it takes to get an outcome
    // other than Refused.
    m_steps.push_back({ userId, accessCode, std::move(database) });
    return *this;
}

ComponentUiScript& ComponentUiScript::answerAccessCode(std::optional<QString> accessCode)
{
    // A nullopt answer is stored as ok = false with an empty code, and accessCode turns it back
    // into nullopt (Cancel).
    m_accessCodes.push_back({ accessCode.has_value(), accessCode.value_or(QString()) });
    return *this;
}

ComponentUiScript& ComponentUiScript::answerPick(std::optional<QString> firstColumn)
{
    m_picks.push_back({ firstColumn.has_value(), firstColumn.value_or(QString()) });
    return *this;
}

void ComponentUiScript::login(const LoginRequest& request)
{
    LoginShown shown;
    shown.parent = request.parent;
    shown.database = request.database;
    shown.databaseLocked = request.databaseLocked;
    // The server-name callback is optional and is asked only about the starting database, not
    // about any database a later step selects.
    shown.serverName = request.serverName ? request.serverName(request.database) : QString();
    DatabaseChoice current = request.database;
    bool locked = request.databaseLocked; // as the dialog: a refusal locks the open database
    while (!m_steps.empty()) {
        const Step step = m_steps.front();
        m_steps.pop_front();
        // A step's database applies only while the choice is unlocked. For example, starting
        // unlocked on A, a refused step choosing B leaves B current, and a later step choosing C
        // still submits B.
        if (step.database && !locked)
            current = *step.database;
        const LoginOutcome outcome = request.submit({ step.userId, step.accessCode, current });
        shown.outcomes.push_back(outcome);
        if (!outcome.message.isEmpty())
            messages << outcome.message;
        // Any outcome but Refused closes the dialog, so steps left in the queue stay for the next
        // login call.
        if (outcome.kind != LoginOutcome::Refused) {
            logins.push_back(shown);
            return;
        }
        locked = true;
    }
    // Reached when the steps run out; with an empty queue at the start, nothing is submitted and
    // the record has no outcomes.
    shown.cancelled = true;
    logins.push_back(shown);
}

std::optional<QString> ComponentUiScript::accessCode(QWidget*, const QString& caption)
{
    accessCodePrompts << caption;
    if (m_accessCodes.empty()) {
        QTest::qFail(qPrintable("Unexpected access-code prompt: " + caption), __FILE__, __LINE__);
        return std::nullopt;
    }
    const Answer answer = m_accessCodes.front();
    m_accessCodes.pop_front();
    if (!answer.ok)
        return std::nullopt;
    return answer.code;
}

std::optional<int> ComponentUiScript::pick(const PickRequest& request)
{
    picks.push_back(request);
    if (m_picks.empty()) {
        QTest::qFail(qPrintable("Unexpected pick list: " + request.caption), __FILE__, __LINE__);
        return std::nullopt;
    }
    const Answer answer = m_picks.front();
    m_picks.pop_front();
    if (!answer.ok)
        return std::nullopt;
    // The first row whose column 0 equals the answer wins, so with duplicate codes the lower index
    // is returned.
    for (int r = 0; r < request.rows.size(); ++r) {
        if (request.rows.at(r).value(0) == answer.code)
            return r;
    }
    QTest::qFail(
        qPrintable("No row " + answer.code + " in the pick list " + request.caption), __FILE__, __LINE__);
    return std::nullopt;
}

void ComponentUiScript::showCf4Placeholder(QWidget*, const QString& title, const QString& idNum)
{
    cf4Shown.push_back({ title, idNum });
}
