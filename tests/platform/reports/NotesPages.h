// Nurses' notes of many typed lines and what their printed pages must show:
// every page opens with a note's date and shift (a new note, or a long note
// going on under its date, shift and nurse again), a note that fits on a page
// is never cut, and every typed line is printed once, in order. Also the
// widest empty band between two rows of a table on one page.
#pragma once

#include "PdfText.h"

#include "platform/reports/ReportFormat.h"
#include "support/SuiteFixture.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace testing {

// A note as the nurse typed it: lines with hard breaks between them. Line l
// of note n starts with "k<n>k<l>k"; every third line is long enough to wrap
// once and ends with "j<n>j<l>j", so that each printed line names its note.
struct TypedNote
{
    int number = 0;
    int lines = 0;
    int shortLinesFirst = 0; // one-word lines in front of the note's own (they move its breaks)
    bool fitsAPage = true;

    static QString shift() { return QStringLiteral("2PM-10PM"); }

    QString token(int line) const { return QStringLiteral("k%1k%2k").arg(number).arg(line); }
    QString endToken(int line) const { return QStringLiteral("j%1j%2j").arg(number).arg(line); }
    bool wraps(int line) const { return line > shortLinesFirst && line % 3 == 0; }
    int typedLines() const { return shortLinesFirst + lines; }
    QDateTime stamp() const { return QDateTime(QDate(2024, 5, 13), QTime(6, 0)).addSecs(number * 7 * 60); }
    QString nurse() const { return QStringLiteral("RN%1").arg(number, 3, 10, QLatin1Char('0')); }

    QString text() const
    {
        QStringList typed;
        for (int l = 1; l <= typedLines(); ++l) {
            if (l <= shortLinesFirst)
                typed << token(l);
            else if (wraps(l))
                typed << token(l)
                        + QStringLiteral(
                            " turned to the left side, dressing dry and intact, drain with 20 mL "
                            "of serous fluid, intravenous line patent, pain score 3 of 10 ")
                        + endToken(l);
            else
                typed << token(l) + QStringLiteral(" resting, pulse 88, blood pressure 120/80");
        }
        return typed.join(QLatin1Char('\n'));
    }

    // The date and shift as a page shows them, without blanks.
    QString printedDateAndShift() const
    {
        return withoutBlanks(
            reports::formatValue(stamp(), QStringLiteral("mm/dd/yyyy hh:nn AM/PM")) + shift());
    }

    void insert(SuiteFixture& fx, const QString& idNum) const
    {
        fx.insert(QStringLiteral("STATION..tbNurseNotes"),
            { { "IDNum", idNum }, { "Transdate", stamp() }, { "Dayshift", shift() }, { "Notes", text() },
                { "UserID", nurse() }, { "StationID", "RR" } });
    }
};

// What is wrong with the printed `pages` (the text of each page of a PDF)
// of `notes`, or nothing. `headings` are the table's column headings, without
// blanks, as each page repeats them.
inline QString notesPagesFault(const QStringList& printedPages, const std::vector<TypedNote>& notes,
    const QString& headings = QStringLiteral("Date/TimeShiftNotesNurse"))
{
    static const QRegularExpression token(QStringLiteral("([kj])(\\d+)\\1(\\d+)\\1"));
    QStringList pages;
    for (const QString& page : printedPages)
        pages << withoutBlanks(page).remove(QChar(QChar::Nbsp));
    QHash<int, const TypedNote*> byNumber;
    for (const TypedNote& note : notes)
        byNumber.insert(note.number, &note);
    QStringList printed; // the tokens in the order printed
    QHash<QString, int> pageOf;
    for (int p = 0; p < pages.size(); ++p) {
        const QString where = QStringLiteral("page %1").arg(p + 1);
        const qsizetype at = pages.at(p).indexOf(headings);
        const QString body = at < 0 ? QString() : pages.at(p).mid(at + headings.size());
        bool first = true;
        for (auto it = token.globalMatch(body); it.hasNext();) {
            const auto m = it.next();
            const TypedNote* note = byNumber.value(m.captured(2).toInt());
            if (!note)
                return QStringLiteral("%1: a line of no note: %2").arg(where, m.captured(0));
            if (first && !body.startsWith(note->printedDateAndShift()))
                return QStringLiteral("%1 opens without the date and shift of note %2: %3")
                    .arg(where)
                    .arg(note->number)
                    .arg(body.left(160));
            first = false;
            if (!body.contains(note->nurse()))
                return QStringLiteral("%1: note %2 without its nurse").arg(where).arg(note->number);
            printed << m.captured(0);
            if (pageOf.contains(m.captured(0)))
                return QStringLiteral("%1: %2 printed twice").arg(where, m.captured(0));
            pageOf.insert(m.captured(0), p);
        }
    }
    QStringList typed;
    for (const TypedNote& note : notes) {
        const qsizetype from = typed.size();
        for (int l = 1; l <= note.typedLines(); ++l) {
            typed << note.token(l);
            if (note.wraps(l))
                typed << note.endToken(l);
        }
        if (note.fitsAPage && pageOf.value(typed.at(from), -1) != pageOf.value(typed.back(), -2))
            return QStringLiteral("note %1 (%2 lines) cut by a page break").arg(note.number).arg(note.lines);
    }
    if (printed != typed) {
        qsizetype i = 0;
        while (i < printed.size() && i < typed.size() && printed.at(i) == typed.at(i))
            ++i;
        return QStringLiteral("lines lost or out of order from %1 (printed %2)")
            .arg(i < typed.size() ? typed.at(i) : QStringLiteral("the end"),
                i < printed.size() ? printed.at(i) : QStringLiteral("nothing more"));
    }
    return {};
}

// The widest empty band between two rows with text of one of the document's
// tables on one page (a page break should have ended the page there).
inline double widestBandInTables(const QTextDocument& document)
{
    const double page = document.pageSize().height();
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    double widest = 0;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        double above = -1; // the bottom of the last row with text
        for (int r = 0; r < table->rows(); ++r) {
            double top = std::numeric_limits<double>::max();
            double bottom = -1;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue;
                for (QTextBlock block = document.findBlock(cell.firstPosition());
                     block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
                    const double y = layout->blockBoundingRect(block).top();
                    for (int i = 0; i < block.layout()->lineCount(); ++i) {
                        const QTextLine line = block.layout()->lineAt(i);
                        if (block.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty())
                            continue;
                        top = std::min(top, y + line.y());
                        bottom = std::max(bottom, y + line.y() + line.height());
                    }
                }
            }
            if (bottom < 0)
                continue;
            if (above >= 0 && std::floor(above / page) == std::floor(top / page))
                widest = std::max(widest, top - above);
            above = bottom;
        }
    }
    return widest;
}

} // namespace testing
