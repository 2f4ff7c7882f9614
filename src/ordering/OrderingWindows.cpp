/*
 * Maps each department pick-list tag to its window's list name and catalogue procedure through one
 * static table, and reaches the windows through that table. Lookups by tag or by list name walk
 * the table in order and give an empty string or nullptr for an unknown key. The window helpers go
 * through windowOf, so an unknown tag never reaches PickListWindow and a call with it does
 * nothing.
 */
#include "ordering/OrderingWindows.h"

#include "ordering/frmPickList.h"
#include "ordering/frmRequest.h"

#include <QLineEdit>

namespace ordering {

namespace {

// One table row: a department tag, the object name of its window's exam list, and the procedure
// that serves as its catalogue.
struct PickListEntry
{
    QString tag;
    QString list;
    QString procedure;
};

// In the order the workspace initialisation empties the lists.
const QList<PickListEntry>& windows()
{
    // Built once on the first call; the order of the rows here is the order PickListTags reports.
    static const QList<PickListEntry> all = {
        { QStringLiteral("AU"), QStringLiteral("lstListAudio"), QStringLiteral("STATION..AudioExams") },
        { QStringLiteral("HS"), QStringLiteral("lstListHS"), QStringLiteral("STATION..HSExams") },
        { QStringLiteral("NU"), QStringLiteral("lstListNuclear"), QStringLiteral("STATION..NuclearExams") },
        { QStringLiteral("PT"), QStringLiteral("lstListPT"), QStringLiteral("STATION..PTExams") },
        { QStringLiteral("PA"), QStringLiteral("lstListRTS"), QStringLiteral("STATION..RTSExams") },
        { QStringLiteral("CT"), QStringLiteral("lstListCT"), QStringLiteral("STATION..CTExams") },
        { QStringLiteral("NE"), QStringLiteral("lstListNeuro"), QStringLiteral("STATION..NeuroExams") },
    };
    return all;
}

// Linear search by exact tag; the pointer points into the static table, so it stays valid for the
// rest of the program.
const PickListEntry* byTag(const QString& tag)
{
    for (const PickListEntry& w : windows()) {
        if (w.tag == tag)
            return &w;
    }
    return nullptr;
}

// The window of a tag, loaded hidden when needed; nullptr for another tag.
frmPickList* windowOf(const QString& tag)
{
    return byTag(tag) != nullptr ? PickListWindow(tag) : nullptr;
}

} // namespace

const QStringList& PickListTags()
{
    // Filled once from the table on first use, so the tags come out as AU, HS, NU, PT, PA, CT, NE.
    static const QStringList tags = [] {
        QStringList list;
        for (const PickListEntry& w : windows())
            list << w.tag;
        return list;
    }();
    return tags;
}

// Exact, case-sensitive match on the list's object name, so "lstListRTS" gives "PA".
QString PickListTagOfList(const QString& listName)
{
    for (const PickListEntry& w : windows()) {
        if (w.list == listName)
            return w.tag;
    }
    return QString();
}

QString PickListProcedure(const QString& tag)
{
    const PickListEntry* w = byTag(tag);
    return w != nullptr ? w->procedure : QString();
}

ui::CheckList* PickListCatalogue(const QString& tag)
{
    frmPickList* window = windowOf(tag);
    return window != nullptr ? window->lstList : nullptr;
}

void SetPickListDepartmentBox(const QString& tag, const QString& text)
{
    if (frmPickList* window = windowOf(tag))
        window->txtDept->setText(text);
}

void ShowPickListModal(const QString& tag)
{
    if (frmPickList* window = windowOf(tag))
        window->ShowModal();
}

void ShowRequestDialog(const QString& caption, const QString& tag)
{
    // No table check here: any tag reaches the dialog, unlike the pick-list helpers above.
    frmRequest::ShowFor(caption, tag);
}

} // namespace ordering
