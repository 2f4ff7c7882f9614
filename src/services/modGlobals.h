// The program's module state and the small procedures every subsystem shares.
//
// Module variables are members of one GlobalState reached through g()
// (modGlobals::g(), or plain g()); tests start each case from a fresh state
// with modGlobals::resetState(). Add members here as the program needs them:
// the struct is plain data with start-up values.
#pragma once

#include "services/LookupVariables.h"
#include "services/OrderingVariables.h"
#include "services/SettingsVariables.h"
#include "services/ShellVariables.h"
#include "services/SubmissionVariables.h"
#include "services/UserAccessVariables.h"
#include "services/WorkspaceVariables.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <exception>
#include <functional>
#include <memory>

class QTextEdit;

namespace data {
class Connection;
class Error;
} // namespace data

namespace reports {
class Report;
}

struct GlobalState : SettingsVariables,
                     ShellVariables,
                     UserAccessVariables,
                     LookupVariables,
                     WorkspaceVariables,
                     OrderingVariables,
                     SubmissionVariables
{
    // ---- the database server's clock, as last read by LoadServerDate ----
    // Empty (invalid) until the first read.
    QDateTime ServerDate;

    // ---- station identity (set at start-up) ----
    QString StationCode;
    QString StationName;

    // ---- reports ----
    // The viewer's print button is enabled while this is on (on from start-up).
    bool ViewerPrintEnabled = true;
    // The report being prepared or shown (OpenReport / ShowReport).
    std::shared_ptr<reports::Report> ReportObject;
    // The date range chosen in frmReport; both empty means cancelled.
    QString ReportDateFrom;
    QString ReportDateTo;

    // ---- the program's one database connection (set by the shell after log-in) ----
    data::Connection* connection = nullptr;
};

namespace modGlobals {

GlobalState& g();
// A fresh state with start-up values (tests).
void resetState();

// The program's database connection; throws data::Error when there is none.
data::Connection& db();

// The program folder, without a trailing separator.
QString AppPath();

// Reads the server's date and time ("select GETDATE() AS Tdate") into
// g().ServerDate. Errors go to the caller.
void LoadServerDate();

// Reads the hospital identity and the nursing settings into the module
// variables, then reloads the settings object (Settings()). Ignores errors.
void LoadStationSettings();

// The error box: the error's description, an empty line and
// "Please notify your IT department.", information icon, OK, title "Notification".
void ReportError(const std::exception& error);
void ReportError(const data::Error& error);

// Watches one save on the program's connection from its creation. The error
// of the save is reported with "Nothing was saved." only when that is so: a
// transaction of the save was rolled back (or could not begin), none was
// committed and none is left open. A save that writes outside its
// transactions must not use it.
class SaveWatch
{
public:
    SaveWatch();
    bool nothingSaved() const;
    // The error box (ReportError), saying that nothing was saved when true.
    void reportError(const std::exception& error) const;
    // Runs `save` under a watch; its error is reported so. False on error.
    static bool run(const std::function<void()>& save);

private:
    int m_commits = 0;
    int m_undone = 0;
};

// Null (an invalid or null QVariant) becomes " " (one blank), anything else
// its text as the desktop writes it; the argument itself is replaced by the
// result, which is returned.
QString NullToBlank(QVariant& value);
QString NullToBlank(const QVariant& value);

// Mode 1: the trimmed text padded with blanks to `width`; a text that is not
// shorter than `width` comes back exactly as given. Any other mode gives "".
QString PadRight(const QString& text, int width, int mode);

// Unloads every loaded window but the first (the main window), last loaded
// first; a window that refuses or fails is skipped. Never fails.
void UnloadAllForms();

// Sets the bar's range for a loop from first to last: nothing when last is 0,
// else minimum 0 and maximum last - first + 1. Arguments and result are
// 16-bit: beyond that range it throws vb::Error (Overflow) and leaves the bar.
// `Bar` is anything with setMinimum/setMaximum (QProgressBar).
void checkProgressRange(int first, int last, int& maximum);
template <class Bar> void SetProgressRange(Bar& bar, int first, int last)
{
    int maximum = 0;
    checkProgressRange(first, last, maximum);
    if (last == 0)
        return;
    bar.setMinimum(0);
    bar.setMaximum(maximum);
}
template <class Bar> void SetProgressRange(Bar* bar, int first, int last)
{
    SetProgressRange(*bar, first, last);
}

// The AR code that STATION..sp_Get_ARCodes gives for a department code, a
// class code and a type digit (each trimmed); "" when it gives no row or Null.
QString GetARCode(const QString& departmentCode, const QString& classCode, const QString& typeDigit);

// Writes `text` into a rich-text box at its caret, in the given font name,
// colour (a BGR value as the classic RGB() makes it), size and weight: after
// the selected text, or before it when `prepend` is on (with no selection both
// insert at the caret). The caret ends behind the inserted text.
void AppendClinicalText(QTextEdit* box, const QString& text, int fontSize, const QString& fontName,
    qint32 colour, bool bold, bool prepend = false);

} // namespace modGlobals

using modGlobals::g;
