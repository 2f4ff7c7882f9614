/*
 * Builds the fixed-width catalogue lines, reads their pieces back by position, and fills the
 * department check lists from the station's catalogue procedures. Filling goes through each
 * procedure row by row. Only rows whose Status is "A" become lines, and the laboratory, x-ray and
 * ultrasound lists also keep only rows whose Common is "Y". The reading functions rely on the
 * widths the building functions produce, so the two halves must change together. UntickLine and
 * FindCatalogueList serve the pick handlers and the profile code, which find a list by its name
 * and clear ticks on it.
 */
#include "ordering/ExamCatalogue.h"

#include "ordering/OrderingWindows.h"
#include "ordering/SendRequestsPage.h"
#include "platform/data/Connection.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/Guard.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"

#include <exception>
#include <functional>

namespace ordering {

namespace {

// Characters of the description kept; descriptionPart adds five more blanks so every line reaches
// position 50 before the tag.
constexpr int kDescriptionWidth = 45;
constexpr int kCodeWidth = 4;
constexpr int kSectionWidth = 3;
const QString kLaboratoryTag = QStringLiteral("LB");

QString textOf(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? vb::CStr(value) : QString();
}

bool isNull(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

// The line up to position 50: the shaped description and its blanks.
QString descriptionPart(const QVariant& description)
{
    // Pads to 50 in all: a three-character description such as "Cbc" gets 42 + 5 blanks.
    // ShapeDescription never returns more than 45 characters, so n is 0 only at that length.
    const QString shaped = ShapeDescription(description);
    const int n = shaped.size() < kDescriptionWidth ? kDescriptionWidth - int(shaped.size()) : 0;
    return shaped + vb::Space(n + 5);
}

// The code right-aligned to four characters; a null code adds nothing.
QString codePart(const QVariant& code)
{
    if (isNull(code))
        return QString();
    // A code longer than four characters gets no padding and is kept whole, which makes the line
    // longer than the fixed layout.
    const QString text = textOf(code);
    const int m = text.size() < kCodeWidth ? kCodeWidth - int(text.size()) : 0;
    return vb::Space(m) + text;
}

// The procedure's columns exactly: "A" and "Y" in upper case, no blanks.
bool fieldIs(const data::Recordset& rs, const QString& field, const QString& wanted)
{
    const QVariant value = rs.field(field);
    // A null field never matches, so a row with a null Status or Common is skipped.
    return !isNull(value) && vb::CStr(value) == wanted;
}

// Chooses which columns fillLines reads and whether it filters on Common.
enum class Kind
{
    Laboratory, // Status, Description, sectioncode, Code, Common
    Common, // Status, Description, Code, Common (x-ray, ultrasound)
    PickList, // Status, Description, Code
};

void fillLines(ui::CheckList& list, const QString& procedure, const QString& tag, Kind kind)
{
    data::Recordset rs = modGlobals::db().call(procedure);
    for (; !rs.EOF(); rs.MoveNext()) {
        if (!fieldIs(rs, QStringLiteral("Status"), QStringLiteral("A")))
            continue;
        const QVariant description = rs.field(QStringLiteral("Description"));
        const QVariant code = rs.field(QStringLiteral("Code"));
        const QString line = kind == Kind::Laboratory
            ? BuildLaboratoryLine(description, rs.field(QStringLiteral("sectioncode")), code)
            : BuildExamLine(description, tag, code);
        // Pick-list departments keep every active row; the other kinds keep only rows marked
        // Common "Y".
        if (kind != Kind::PickList && !fieldIs(rs, QStringLiteral("Common"), QStringLiteral("Y")))
            continue;
        list.AddItem(line);
    }
}

void fillOtherDepartments(ui::CheckList& list)
{
    data::Recordset rs = modGlobals::db().call(QStringLiteral("STATION..OtherExams"));
    for (; !rs.EOF(); rs.MoveNext()) {
        const QVariant item = rs.field(QStringLiteral("ItemName"));
        const QVariant revenue = rs.field(QStringLiteral("RevenueID"));
        // A row without a name or a tag makes no line that could be routed.
        if (isNull(item) || isNull(revenue))
            continue;
        list.AddItem(BuildOtherDepartmentLine(textOf(item), textOf(revenue)));
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Building lines
// ---------------------------------------------------------------------------

QString ShapeDescription(const QVariant& description)
{
    // A null description becomes one blank, and the trim below turns that into an empty
    // description.
    const QString text = isNull(description) ? QStringLiteral(" ") : textOf(description);
    // Example: "COMPLETE BLOOD COUNT" becomes "Complete blood count"; any text past character 45
    // is dropped.
    return vb::Trim(vb::UCase(vb::Left(text, 1)) + vb::LCase(vb::Mid(text, 2, kDescriptionWidth - 1)));
}

QString BuildExamLine(const QVariant& description, const QString& tag, const QVariant& code)
{
    // Example: description "Chest pa", tag "XR" and code 7 give 50 characters, then "XR ", then "
    // 7", for 57 characters in all.
    return descriptionPart(description) + tag + QLatin1Char(' ') + codePart(code);
}

QString BuildLaboratoryLine(const QVariant& description, const QVariant& section, const QVariant& code)
{
    const QString raw = textOf(section);
    const QString trimmed = vb::Trim(raw);
    // A section shorter than three is trimmed and padded to three, and a null section gives three
    // blanks. A section of three or more characters is kept as read, untrimmed.
    const QString sectionPart
        = trimmed.size() < kSectionWidth ? trimmed + vb::Space(kSectionWidth - trimmed.size()) : raw;
    return descriptionPart(description) + kLaboratoryTag + sectionPart + codePart(code);
}

QString BuildOtherDepartmentLine(const QString& itemName, const QString& revenueId)
{
    // The 100 blanks keep the name and the tag at opposite ends, where OtherLineName and
    // OtherLineTag recover them.
    return vb::Trim(itemName) + vb::Space(100) + vb::Trim(revenueId);
}

// ---------------------------------------------------------------------------
// Reading lines
// ---------------------------------------------------------------------------

QString LineTag(const QString& line)
{
    return vb::Trim(vb::Mid(line, 51, 2));
}

QString LineCode(const QString& line)
{
    // Laboratory lines hold a three-character section at 53-55, which puts their code two
    // positions to the right of other lines' codes.
    return vb::Trim(LineTag(line) == kLaboratoryTag ? vb::Mid(line, 56, 4) : vb::Mid(line, 54, 4));
}

QString LineSection(const QString& line)
{
    return vb::Trim(vb::Mid(line, 53, 3));
}

QString LineDescription(const QString& line)
{
    return vb::Trim(vb::Left(line, kDescriptionWidth));
}

QString LineCheckCode(const QString& line)
{
    // Reads from the end, so it works for every kind of line. An exam line built without a code
    // ends in " XR ", which gives "XR".
    return vb::Trim(vb::Right(line, kCodeWidth));
}

QString OtherLineTag(const QString& line)
{
    // Taken untrimmed, so a one-character revenue ID comes back with the blank before it.
    return vb::Right(line, 2);
}

QString OtherLineName(const QString& line)
{
    const QString trimmed = vb::Trim(line);
    // Example: "Audiometry" + 100 blanks + "AU" gives "Audiometry".
    return vb::Trim(vb::Left(trimmed, trimmed.size() - 2));
}

// ---------------------------------------------------------------------------
// The lists
// ---------------------------------------------------------------------------

void UntickLine(ui::CheckList& list, int index, const QString& line)
{
    // The remembered index is used only while it still holds exactly `line`, because positions
    // shift when lines are removed and re-added.
    int at = index >= 0 && index < list.ListCount() && list.List(index) == line ? index : -1;
    for (int i = 0; at < 0 && i < list.ListCount(); ++i) {
        if (list.List(i) == line)
            at = i;
    }
    if (at < 0)
        return;
    // Removing and re-adding drops the tick; the sorted list places the re-added line itself.
    list.RemoveItem(at);
    list.AddItem(line);
    list.update();
}

ui::CheckList* FindCatalogueList(SendRequestsPage& page, const QString& listName)
{
    // The workspace's own lists are tried first. Any other name is mapped to a pick-list window's
    // tag, and an unknown name gives an empty tag and nullptr.
    if (ui::CheckList* list = page.catalogue(listName))
        return list;
    const QString tag = PickListTagOfList(listName);
    return tag.isEmpty() ? nullptr : PickListCatalogue(tag);
}

// ---------------------------------------------------------------------------
// Filling
// ---------------------------------------------------------------------------

void EmptyPickListCatalogues()
{
    for (const QString& tag : PickListTags()) {
        // Each list is emptied inside its own ignoreErrors call, so one window that fails does not
        // stop the others.
        ui::ignoreErrors([&] {
            if (ui::CheckList* list = PickListCatalogue(tag))
                list->Clear();
        });
    }
}

void FillExamCatalogues(SendRequestsPage& page)
{
    ui::ignoreErrors([&] {
        fillLines(*page.lstListLaboratory, QStringLiteral("STATION..LaboratoryExams"), kLaboratoryTag,
            Kind::Laboratory);
    });
    ui::ignoreErrors([&] {
        fillLines(
            *page.lstListXray, QStringLiteral("STATION..XrayExams"), QStringLiteral("XR"), Kind::Common);
    });
    ui::ignoreErrors([&] {
        fillLines(
            *page.lstListUltra, QStringLiteral("STATION..UltraExams"), QStringLiteral("US"), Kind::Common);
    });
    ui::ignoreErrors([&] { fillOtherDepartments(*page.lstListOthers); });
    // The pick-list tags, in filling order. A tag for which PickListCatalogue gives nullptr is
    // skipped.
    for (const QString& tag : { QStringLiteral("PT"), QStringLiteral("CT"), QStringLiteral("PA"),
             QStringLiteral("AU"), QStringLiteral("HS"), QStringLiteral("NU"), QStringLiteral("NE") }) {
        ui::ignoreErrors([&] {
            if (ui::CheckList* list = PickListCatalogue(tag))
                fillLines(*list, PickListProcedure(tag), tag, Kind::PickList);
        });
    }
}

} // namespace ordering
