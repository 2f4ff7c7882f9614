/*
 * Holds the program's single shared state and the helpers around it. g() hands out one
 * GlobalState, created on first use and never freed. db() gives its connection or throws when
 * there is none, and the report engine is hooked to this state during static initialization.
 * SaveWatch compares the connection's commit and undo counters from before a save with their
 * values afterwards to tell when nothing was saved. The remaining functions are small helpers for
 * text, forms, progress ranges, account codes and formatted text.
 */
#include "services/modGlobals.h"

#include "services/LoadStationSettings.h"
#include "services/clsSettings.h"

#include "platform/data/Connection.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportHost.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextEdit>

namespace modGlobals {

namespace {

GlobalState& state()
{
    // Never destroyed: the components left to the end of the program must not
    // be released during static destruction, after the windows are gone.
    static GlobalState* s = new GlobalState;
    return *s;
}

// The report engine keeps its current report in ReportObject, logs its tables
// on to the program's connection, heads reports with the hospital's texts and
// enables the viewer's print button as ViewerPrintEnabled says.
[[maybe_unused]] const bool reportHostInstalled = [] {
    // Each hook reads the state at call time, so the engine sees later changes to ReportObject,
    // the hospital texts, ViewerPrintEnabled and the connection.
    reports::installHost({ []() -> std::shared_ptr<reports::Report>& { return state().ReportObject; },
        []() -> data::Connection& { return db(); }, [] { return state().HospitalName; },
        [] { return state().HospitalAddress; }, [] { return state().ViewerPrintEnabled; } });
    return true;
}();

bool fitsInteger(int value)
{
    // The range of a 16-bit signed integer.
    return value >= -32768 && value <= 32767;
}

} // namespace

GlobalState& g()
{
    return state();
}

void resetState()
{
    // Replaces every field with its default, then drops the loaded settings.
    state() = GlobalState();
    discardSettings();
}

void LoadStationSettings()
{
    // Without a connection the station settings are not loaded, and nothing is reported.
    if (GlobalState& state = g(); state.connection)
        loadStationSettings(*state.connection, state, Settings());
}

data::Connection& db()
{
    if (!state().connection)
        throw data::Error(QStringLiteral("There is no connection to the database."));
    return *state().connection;
}

QString AppPath()
{
    return QCoreApplication::applicationDirPath();
}

void LoadServerDate()
{
    // Takes the date and time from the database server, not the local clock; a failing query
    // throws before ServerDate is assigned.
    const data::Recordset rs = db().open(QStringLiteral("select GETDATE() AS Tdate"));
    g().ServerDate = vb::CDate(rs.field(QStringLiteral("Tdate")));
}

void ReportError(const std::exception& error)
{
    ui::ReportError(error);
}

void ReportError(const data::Error& error)
{
    // The cast picks the std::exception overload, so this function does not call itself.
    ReportError(static_cast<const std::exception&>(error));
}

SaveWatch::SaveWatch()
{
    // Read under ignoreErrors, so building a watch without a connection does not throw.
    ui::ignoreErrors([this] {
        m_commits = db().commitCount();
        m_undone = db().undoneCount();
    });
}

bool SaveWatch::nothingSaved() const
{
    const data::Connection& connection = db();
    // Nothing was saved only when no commit happened since the watch was built, at least one undo
    // did, and no transaction is still open.
    return connection.commitCount() == m_commits && connection.undoneCount() > m_undone
        && !connection.inTransaction();
}

bool SaveWatch::run(const std::function<void()>& save)
{
    // The counters are taken before save runs; a throwing save is reported and gives false.
    const SaveWatch watch;
    try {
        save();
        return true;
    } catch (const std::exception& error) {
        watch.reportError(error);
        return false;
    }
}

void SaveWatch::reportError(const std::exception& error) const
{
    bool undone = false;
    // If the counters cannot be read, undone stays false and the plain report is shown.
    ui::ignoreErrors([this, &undone] { undone = nothingSaved(); });
    if (undone)
        ui::ReportError(error, QStringLiteral("Nothing was saved."));
    else
        ui::ReportError(error);
}

QString NullToBlank(QVariant& value)
{
    // The value itself is replaced by its text, so a null becomes " " in the caller's variant too.
    value = NullToBlank(std::as_const(value));
    return value.toString();
}

QString NullToBlank(const QVariant& value)
{
    // Invalid or null values give one blank, not "".
    if (!value.isValid() || value.isNull())
        return QStringLiteral(" ");
    return vb::CStr(value);
}

QString PadRight(const QString& text, int width, int mode)
{
    // Only mode 1 pads; any other mode gives "".
    if (mode != 1)
        return QString();
    const QString trimmed = vb::Trim(text);
    // Shorter text is trimmed and filled with blanks: " ab " at width 5 gives "ab   "; text that
    // is still at least width long after trimming comes back untrimmed.
    if (trimmed.size() < width)
        return trimmed + QString(width - trimmed.size(), QLatin1Char(' '));
    return text;
}

void UnloadAllForms()
{
    // Window i is looked up afresh each time: an unload may take other windows with it.
    for (qsizetype i = ui::forms().loaded().size() - 1; i >= 1; --i) {
        try {
            const QList<ui::FormBase*> windows = ui::forms().loaded();
            // Skips an index past the end when earlier unloads removed several windows; window 0
            // is never unloaded.
            if (i < windows.size())
                ui::forms().unload(*windows.at(i));
        } catch (...) {
            // A window that fails to unload stays; the others still go.
        }
    }
}

void checkProgressRange(int first, int last, int& maximum)
{
    // Both ends must fit in 16 bits.
    if (!fitsInteger(first) || !fitsInteger(last))
        throw vb::Error(vb::Error::Overflow);
    // A last value of 0 leaves maximum unchanged.
    if (last == 0)
        return;
    // Counts both ends: 1 to 10 gives 10, while -32768 to 32767 gives 65536, which does not fit
    // and throws.
    const int range = last - first + 1;
    if (!fitsInteger(range))
        throw vb::Error(vb::Error::Overflow);
    maximum = range;
}

QString GetARCode(const QString& departmentCode, const QString& classCode, const QString& typeDigit)
{
    const data::Recordset rs = db().call(QStringLiteral("STATION..sp_Get_ARCodes"),
        { vb::Trim(departmentCode), vb::Trim(classCode), vb::Trim(typeDigit) });
    // No row gives "".
    if (rs.EOF())
        return QString();
    return rs.text(QStringLiteral("ARCode"));
}

void AppendClinicalText(QTextEdit* box, const QString& text, int fontSize, const QString& fontName,
    qint32 colour, bool bold, bool prepend)
{
    QTextCharFormat format;
    format.setFontFamilies({ fontName });
    // The classic colour value holds red in its lowest byte, then green, then blue.
    format.setForeground(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    format.setFontPointSize(fontSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);

    // The box's own cursor, so the text goes at the caret or around the current selection.
    QTextCursor cursor = box->textCursor();
    const QString selected = cursor.selectedText();
    // The selected text is written again with the new text before or after it, all in the given
    // format.
    cursor.insertText(prepend ? text + selected : selected + text, format);
    // Hands the moved cursor back, leaving the caret after the inserted text.
    box->setTextCursor(cursor);
}

} // namespace modGlobals
