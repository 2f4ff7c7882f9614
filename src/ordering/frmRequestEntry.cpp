// The exam request line entry: what Enter does in the CODE, QTY and STAT
// cells of the request dialog's entry grid. The grid line editor runs these
// as the column rules; it moves the editor on after them.
#include "components/CodeSearch.h"
#include "ordering/ExamProfiles.h"
#include "ordering/OrdersCart.h"
#include "ordering/SendRequestsPage.h"
#include "ordering/frmRemarks.h"
#include "ordering/frmRequest.h"
#include "platform/data/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "services/Workspace.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QLineEdit>
#include <exception>

using ui::CellEntry;
using ui::EnterResult;

namespace {

bool isLabXrayOrUltrasound(const QString& dept)
{
    return dept == QLatin1String("LB") || dept == QLatin1String("XR") || dept == QLatin1String("US");
}

// What the code search gives for one exam, whatever its kind.
struct FoundExam
{
    QString code;
    QString name;
    QString section;
    components::ExamRates rates;
};

FoundExam searchExam(const QString& dept, const QString& text, bool& found)
{
    const auto& search = g().CodeSearch;
    if (!search)
        throw data::Error(QStringLiteral("The code search is not available."));
    FoundExam exam;
    qint32 kind = components::OtherRevenueSearch;
    if (dept == QLatin1String("XR"))
        kind = components::XrayExamSearch;
    else if (dept == QLatin1String("LB"))
        kind = components::LabExamSearch;
    else if (dept == QLatin1String("US"))
        kind = components::UltrasoundSearch;
    else
        search->setOtherSectionID(dept);
    found = search->SearchListing(text, kind);
    if (!found)
        return exam;
    switch (kind) {
    case components::XrayExamSearch: {
        const auto& r = search->XrayExamRecord();
        exam = { r.ResultCode, r.XrayExam, QString(), r };
        break;
    }
    case components::LabExamSearch: {
        const auto& r = search->LabExamRecord();
        exam = { r.ResultCode, r.LabExam, r.LabSectionID, r };
        break;
    }
    case components::UltrasoundSearch: {
        const auto& r = search->UltrasoundRecord();
        exam = { r.ResultCode, r.UltraExam, QString(), r };
        break;
    }
    default: {
        const auto& r = search->OtherRevenueRecord();
        exam = { r.ResultCode, r.OtherRevenue, QString(), r };
        break;
    }
    }
    return exam;
}

} // namespace

// ---------------------------------------------------------------------------
// CODE: the look-up
// ---------------------------------------------------------------------------

bool frmRequest::lookupCode(CellEntry& cell)
{
    return ui::guard(
        [&] {
            const QString dept = deptTag();
            bool found = false;
            const FoundExam exam = searchExam(dept, vb::Trim(cell.text), found);
            if (!found)
                return false;

            ui::FlexGrid& grid = *mshflexEntry;
            const int row = cell.row;
            // The line gets another exam: the links and the answers of the
            // one it held go.
            const QString previous = vb::Trim(grid.TextMatrix(row, ColCode));
            if (!previous.isEmpty())
                modGlobals::RemoveCodeFromGrid(previous, *mshflexProfileList);
            for (int col = ColRemarks; col < kEntryCols; ++col)
                grid.setTextMatrix(row, col, QString());

            cell.text = exam.code;
            grid.setTextMatrix(row, ColCode, exam.code);
            grid.setTextMatrix(row, ColDescription, exam.name);

            // The rate of the patient's rate letter: A to F for the
            // laboratory, x-ray and ultrasound, A to H for the others. No rate
            // leaves the amount empty.
            const QString letter = vb::Trim(g().RoomClassID);
            const bool sixRates = isLabXrayOrUltrasound(dept);
            double rate = 0;
            QString amount;
            if (!(sixRates && (letter == QLatin1String("G") || letter == QLatin1String("H")))
                && exam.rates.Rate(letter, rate))
                amount = vb::CStr(rate);
            if (!amount.isEmpty() && Settings().AllowInternationalRate()) {
                ordering::SendRequestsPage* w = cartPage();
                if (w && modGlobals::IsInternational(w->workspace().patient().idNum))
                    amount = vb::CStr(vb::CDbl(amount) * 1.1);
            }
            grid.setTextMatrix(row, ColAmount, amount);

            if (dept == QLatin1String("LB"))
                grid.setTextMatrix(row, ColSection, exam.section);
            grid.setTextMatrix(row, ColQty, QStringLiteral("1"));
            grid.setTextMatrix(
                row, ColStat, g().StatCashBasisBypass ? QStringLiteral("Y") : QStringLiteral("N"));
            return true;
        },
        false);
}

// ---------------------------------------------------------------------------
// CODE: the request line rules, the remarks and the answers
// ---------------------------------------------------------------------------

// A check that fails with an error leaves the exam unchecked: the line is
// dropped as a refusal drops it, with the profile links it loaded.
EnterResult frmRequest::enterCode(CellEntry& cell)
{
    try {
        return enterCodeChecks(cell);
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
        modGlobals::RemoveCodeFromGrid(
            vb::Trim(mshflexEntry->TextMatrix(cell.row, ColCode)), *mshflexProfileList);
        refuseLine(cell);
        return EnterResult::Stay;
    }
}

// The exam is not taken: the line is emptied and the editor waits on its CODE.
void frmRequest::refuseLine(CellEntry& cell)
{
    entry->clearRow(cell.row, ColNumber, ColReason);
    cell.text.clear();
}

EnterResult frmRequest::enterCodeChecks(CellEntry& cell)
{
    ui::FlexGrid& grid = *mshflexEntry;
    const QString dept = deptTag();
    ordering::SendRequestsPage* w = cartPage();
    const QString idText = w ? w->workspace().patient().idNum : QString();

    if (Check_Code(cell.text)) {
        ui::MsgBox(QStringLiteral("Can't Request the Same Examination!"), ui::vbExclamation,
            QStringLiteral("Notification"));
        refuseLine(cell);
        return EnterResult::Stay;
    }
    if (IsInOrdersList(cell.text)) {
        ui::MsgBox(QStringLiteral("Examination is already in the Orders List!"), ui::vbExclamation,
            QStringLiteral("Notification"));
        refuseLine(cell);
        return EnterResult::Stay;
    }
    const QString code = vb::Trim(grid.TextMatrix(cell.row, ColCode));
    if (modGlobals::IsExamPending(idText, code, dept)
        || modGlobals::IsRequestProcessedToday(idText, code, dept)) {
        refuseLine(cell);
        return EnterResult::Stay;
    }

    bool profile = false;
    if (dept == QLatin1String("LB")) {
        profile = modGlobals::LoadProfileList(vb::Trim(cell.text), *mshflexProfileList);
        if (profile) {
            if (modGlobals::IsOrderInProfile(*mshflexProfileList, grid, ColCode)) {
                // The member lines leave the dialog; the profile line stays,
                // without its answers, and the editor stays on its CODE.
                const QString description = grid.TextMatrix(cell.row, ColDescription);
                modGlobals::RemoveProfileMembers(*mshflexProfileList, grid, ColCode);
                const int row = rowOfLine(cell.text, description, cell.row);
                grid.setRow(row);
                entry->editCell(row, ColCode);
                return EnterResult::Stay;
            }
            if (w
                && modGlobals::IsOrderInProfile(*mshflexProfileList, *w->mshflexOrders, ordering::CartCode)) {
                rememberCart();
                modGlobals::RemoveProfileMembers(*mshflexProfileList, *w->mshflexOrders, ordering::CartCode);
                return EnterResult::Stay;
            }
        } else if (modGlobals::IsExamInProfile(code, *mshflexProfileList)
            || (w && modGlobals::IsExamInProfile(code, *w->mshflexProfileList))) {
            refuseLine(cell);
            return EnterResult::Stay;
        }
    }

    // The remarks dialog; Esc there drops the line.
    const bool answered = frmRemarks::AskFor(vb::Trim(m_department), code);
    ApplyDepartmentLocks();
    if (!answered) {
        if (profile)
            modGlobals::RemoveCodeFromGrid(code, *mshflexProfileList);
        refuseLine(cell);
        return EnterResult::Stay;
    }

    const GlobalState& v = g();
    QString remarks = v.RemarksText;
    remarks.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int row = cell.row;
    grid.setTextMatrix(row, ColStat, v.RemarksStat);
    grid.setTextMatrix(row, ColRemarks, remarks);
    grid.setTextMatrix(row, ColSpecimen, v.SpecimenCode);
    grid.setTextMatrix(row, ColTransplant, v.TransplantID);
    grid.setTextMatrix(row, ColDialysis, v.DialysisID);
    grid.setTextMatrix(row, ColAMPickUp, v.RemarksAMPickUp ? QStringLiteral("1") : QStringLiteral("0"));
    grid.setTextMatrix(row, ColPortable, v.RemarksPortable ? QStringLiteral("1") : QStringLiteral("0"));
    grid.setTextMatrix(row, ColReason, v.RemarksReason);

    lockQtyByExam(dept, grid.TextMatrix(row, ColCode));
    return EnterResult::Store;
}

// The row now holding the line (rows above it may have left the grid).
int frmRequest::rowOfLine(const QString& code, const QString& description, int near) const
{
    const ui::FlexGrid& grid = *mshflexEntry;
    auto holds = [&](int row) {
        return row >= 1 && row < grid.Rows() && grid.TextMatrix(row, ColCode) == code
            && grid.TextMatrix(row, ColDescription) == description;
    };
    if (holds(near))
        return near;
    for (int row = near; row >= 1; --row) {
        if (holds(row))
            return row;
    }
    return std::min(near, grid.Rows() - 1);
}

// QTY is open for every line while the exam looked up last can be ordered
// more than once (laboratory, x-ray and ultrasound).
void frmRequest::lockQtyByExam(const QString& dept, const QString& code)
{
    if (!isLabXrayOrUltrasound(dept))
        return;
    if (maxQuantity(dept, code) > 1) {
        LockedColumns[0] = ColDescription;
        LockedColumns[1] = ColAmount;
        LockedColumns[2] = ColSection;
    } else {
        LockedColumns[0] = ColDescription;
        LockedColumns[1] = ColQty;
        LockedColumns[2] = ColAmount;
        LockedColumns[3] = ColSection;
    }
}

double frmRequest::maxQuantity(const QString& dept, const QString& code) const
{
    if (dept == QLatin1String("LB"))
        return modGlobals::GetLabMaxQty(code);
    if (dept == QLatin1String("XR"))
        return modGlobals::GetXrayMaxQty(code);
    if (dept == QLatin1String("US"))
        return modGlobals::GetUltrasoundMaxQty(code);
    return 1;
}

// ---------------------------------------------------------------------------
// QTY and STAT
// ---------------------------------------------------------------------------

// The quantity of a laboratory, x-ray or ultrasound line, within the exam's
// largest quantity. AMOUNT becomes the unit price times the quantity, the
// unit price being the amount over the quantity it stood for, so a quantity
// confirmed again does not multiply a product.
EnterResult frmRequest::enterQty(CellEntry& cell)
{
    return ui::guard(
        [&] {
            const QString dept = vb::Trim(m_department);
            if (!isLabXrayOrUltrasound(dept))
                return EnterResult::MoveOn;
            ui::FlexGrid& grid = *mshflexEntry;
            const QString code = grid.TextMatrix(cell.row, ColCode);
            const double quantity = vb::Val(cell.text);
            if (quantity <= 0 || quantity > maxQuantity(dept, code)) {
                const double most = maxQuantity(dept, code);
                const QString message = most == 1
                    ? QStringLiteral("You can only enter one(1) as quantity for this procedure.")
                    : QStringLiteral("Quantity should be > 0 and <= ") + vb::Str(most) + QStringLiteral("!");
                ui::MsgBox(message, ui::vbInformation, QStringLiteral("Notification"));
                cell.text = grid.TextMatrix(cell.row, ColQty);
                return EnterResult::Stay;
            }
            const QString amount = grid.TextMatrix(cell.row, ColAmount);
            if (!amount.isEmpty()) {
                const double before = vb::Val(grid.TextMatrix(cell.row, ColQty));
                const double unit = before > 0 ? vb::Val(amount) / before : vb::Val(amount);
                grid.setTextMatrix(cell.row, ColAmount, vb::CStr(unit * quantity));
            }
            return EnterResult::Store;
        },
        EnterResult::Stay);
}

EnterResult frmRequest::enterStat(CellEntry& cell)
{
    const QString answer = cell.text.toUpper();
    if (answer == QLatin1String("Y") || answer == QLatin1String("N")) {
        cell.text = answer;
        return EnterResult::Store;
    }
    txtEntry->clear();
    ui::MsgBox(QStringLiteral("Please enter Y (STAT) or N (Routine)."), ui::vbInformation,
        QStringLiteral("Notification"));
    return EnterResult::MoveOn;
}
