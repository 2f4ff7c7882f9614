#include "ordering/WorkspaceOrdering.h"

#include "ordering/AccountGate.h"
#include "ordering/ExamAmount.h"
#include "ordering/ExamCatalogue.h"
#include "ordering/ExamProfiles.h"
#include "ordering/OrderingWindows.h"
#include "ordering/OrdersCart.h"
#include "ordering/SendRequestsPage.h"
#include "ordering/frmRemarks.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QPushButton>
#include <exception>
#include <functional>
#include <optional>

namespace ordering {

namespace {

const QString kAlreadyInCart = QStringLiteral("Examination is already in the Orders List!");

// One tick change of one list line, as the pick handles it.
struct Pick
{
    SendRequestsPage& page;
    ui::CheckList& list;
    QString listName;
    int index;
    QString line;

    // The line's position now: `index` while it holds the line, else where
    // the line went (a profile's members were unticked meanwhile).
    int position() const
    {
        if (list.List(index) == line)
            return index;
        for (int i = 0; i < list.ListCount(); ++i) {
            if (list.List(i) == line)
                return i;
        }
        return -1;
    }
    bool ticked() const
    {
        const int at = position();
        return at >= 0 && list.Selected(at);
    }
    // Takes the tick off again (a refused or cancelled pick).
    void untick() const
    {
        if (ticked())
            UntickLine(list, position(), line);
    }
};

// Runs a pick through the error boundary: an error shows the error box, and
// a line left ticked without its order loses its tick, so tick and cart stay
// in step.
void guardedPick(const Pick& pick, const std::function<void()>& body)
{
    if (ui::guard(body))
        return;
    if (pick.ticked() && OrdersCart(*pick.page.mshflexOrders).FindLine(pick.line) == 0)
        pick.untick();
}

QString txtId(const SendRequestsPage& page)
{
    return page.workspace().patient().idNum;
}

// The pending and processed-today checks; true when the pick may go on.
bool passesRepeatChecks(const SendRequestsPage& page, const QString& code, const QString& tag)
{
    if (modGlobals::IsExamPending(txtId(page), code, tag))
        return false;
    return !modGlobals::IsRequestProcessedToday(txtId(page), code, tag);
}

// The cart row of a pick after the remarks dialog was accepted.
CartOrder orderOf(const Pick& pick, const QString& code, bool laboratory)
{
    const GlobalState& v = g();
    CartOrder order;
    order.Dept = LineTag(pick.line);
    order.Code = code;
    order.Description = LineDescription(pick.line);
    order.Qty = QStringLiteral("1");
    order.Amount = v.ExamAmount;
    order.Section = laboratory ? LineSection(pick.line) : QString();
    order.Stat = v.RemarksStat;
    order.Remarks = v.RemarksText;
    order.List = pick.listName;
    order.String = pick.line;
    order.Index = QString::number(pick.position());
    order.Specimen = v.SpecimenCode;
    order.Transplant = v.TransplantID;
    order.Dialysis = v.DialysisID;
    order.AmPickUp = v.RemarksAMPickUp ? QStringLiteral("1") : QStringLiteral("0");
    if (!laboratory)
        order.Portable = v.RemarksPortable ? QStringLiteral("1") : QStringLiteral("0");
    order.Reason = v.RemarksReason;
    return order;
}

// ---- the laboratory list ----

void laboratoryPick(const Pick& pick)
{
    SendRequestsPage& w = pick.page;
    GlobalState& v = g();
    ui::FlexGrid& profiles = *w.mshflexProfileList;
    v.SelectedExamCode.clear();
    v.SelectedExamLine = pick.line;

    if (!pick.ticked()) {
        // The order leaves the cart, a profile with its member rows.
        v.SelectedExamCode = LineCheckCode(pick.line);
        OrdersCart cart(*w.mshflexOrders);
        if (const int row = cart.Find(QStringLiteral("LB"), v.SelectedExamCode)) {
            modGlobals::RemoveCodeFromGrid(v.SelectedExamCode, profiles);
            cart.RemoveRow(row);
        }
        return;
    }
    if (!PassesGate(w.workspace(), GateEntry::LaboratoryList, QStringLiteral("LB"))) {
        pick.untick();
        return;
    }
    v.SelectedExamCode = LineCheckCode(pick.line);
    const QString code = v.SelectedExamCode;
    IsCodeInCart(w, QStringLiteral("LB"));
    if (!passesRepeatChecks(w, code, QStringLiteral("LB"))) {
        pick.untick();
        return;
    }
    if (v.CodeInCart) {
        ui::MsgBox(kAlreadyInCart, ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Message"));
        pick.untick();
        return;
    }

    const bool profile = modGlobals::LoadProfileList(code, profiles);
    std::optional<CartSnapshot> before;
    if (profile) {
        if (modGlobals::IsOrderInProfile(profiles, *w.mshflexOrders, CartCode)) {
            before = CartSnapshot::Take(w);
            modGlobals::RemoveProfileMembers(profiles, *w.mshflexOrders, CartCode);
        }
    } else if (modGlobals::IsExamInProfile(code, profiles)) {
        pick.untick();
        return;
    }

    // Nothing is ordered: the profile's member rows go with the pick, and
    // the member orders it took out of the cart come back.
    const auto giveBack = [&] {
        if (profile)
            modGlobals::RemoveCodeFromGrid(code, profiles);
        if (before)
            before->Restore(w);
    };
    const QString examId = LineCode(pick.line);
    try {
        if (!frmRemarks::AskFor(QStringLiteral("LB"), examId)) {
            giveBack();
            pick.untick();
            return;
        }
        GetExamAmount(LineTag(pick.line), examId, txtId(w));
    } catch (...) {
        giveBack();
        throw;
    }
    OrdersCart(*w.mshflexOrders).Add(orderOf(pick, examId, true));
}

// ---- the x-ray and ultrasound lists ----

void examListPick(const Pick& pick, const QString& tag)
{
    SendRequestsPage& w = pick.page;
    GlobalState& v = g();
    v.SelectedExamCode.clear();
    v.SelectedExamLine = pick.line;

    if (!pick.ticked()) {
        v.SelectedExamCode = LineCheckCode(pick.line);
        RemoveCodeFromCart(w, tag);
        return;
    }
    if (!PassesGate(w.workspace(), GateEntry::ExamList, tag)) {
        pick.untick();
        return;
    }
    v.SelectedExamCode = LineCheckCode(pick.line);
    IsCodeInCart(w, tag);
    if (!passesRepeatChecks(w, v.SelectedExamCode, tag)) {
        pick.untick();
        return;
    }
    if (v.CodeInCart) {
        ui::MsgBox(kAlreadyInCart, ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Notification"));
        pick.untick();
        return;
    }
    if (!frmRemarks::AskFor(tag)) {
        pick.untick();
        return;
    }
    const QString code = LineCode(pick.line);
    GetExamAmount(tag, code, txtId(w));
    OrdersCart(*w.mshflexOrders).Add(orderOf(pick, code, false));
}

// ---- the other-departments list ----

// The request dialog's caption for a department line.
QString requestCaption(const QString& tag, const QString& line)
{
    if (tag == QLatin1String("MI"))
        return QStringLiteral("MRI Request Entry");
    if (tag == QLatin1String("WC"))
        return QStringLiteral("Centre for Women Request Entry");
    return OtherLineName(line);
}

void otherDepartmentPick(const Pick& pick)
{
    // Clearing a department line's tick orders and removes nothing.
    if (!pick.ticked())
        return;
    SendRequestsPage& w = pick.page;
    const QString tag = OtherLineTag(pick.line);
    if (!PassesGate(w.workspace(), GateEntry::OtherDepartments, tag, pick.line)) {
        pick.untick();
        return;
    }
    if (PickListTags().contains(tag)) {
        SetPickListDepartmentBox(tag, pick.line);
        if (!PassesOtherDepartmentCheck(w.workspace(), tag)) {
            pick.untick();
            return;
        }
        ShowPickListModal(tag);
    } else {
        if (!PassesOtherDepartmentCheck(w.workspace(), tag)) {
            pick.untick();
            return;
        }
        ShowRequestDialog(requestCaption(tag, pick.line), tag);
    }
    // The window's Close button has taken the tick off; a window closed
    // another way leaves it, and it goes here.
    pick.untick();
}

void handle(SendRequestsPage& page, ui::CheckList& list, const QString& listName, int index,
    const std::function<void(const Pick&)>& body)
{
    if (index < 0 || index >= list.ListCount())
        return;
    const Pick pick { page, list, listName, index, list.List(index) };
    guardedPick(pick, [&] { body(pick); });
}

void moreButton(SendRequestsPage& page, const QString& tag, const QString& caption)
{
    ui::guard([&] {
        if (PassesGate(page.workspace(), GateEntry::MoreButton, tag))
            ShowRequestDialog(caption, tag);
    });
}

} // namespace

void lstListLaboratory_ItemCheck(SendRequestsPage& page, int index)
{
    handle(page, *page.lstListLaboratory, QStringLiteral("lstListLaboratory"), index, laboratoryPick);
}

void lstListXray_ItemCheck(SendRequestsPage& page, int index)
{
    handle(page, *page.lstListXray, QStringLiteral("lstListXray"), index,
        [](const Pick& pick) { examListPick(pick, QStringLiteral("XR")); });
}

void lstListUltra_ItemCheck(SendRequestsPage& page, int index)
{
    handle(page, *page.lstListUltra, QStringLiteral("lstListUltra"), index,
        [](const Pick& pick) { examListPick(pick, QStringLiteral("US")); });
}

void lstListOthers_ItemCheck(SendRequestsPage& page, int index)
{
    handle(page, *page.lstListOthers, QStringLiteral("lstListOthers"), index, otherDepartmentPick);
}

void cmdLabMore_Click(SendRequestsPage& page)
{
    moreButton(page, QStringLiteral("LB"), QStringLiteral("Laboratory Request Entry"));
}

void cmdUltraMore_Click(SendRequestsPage& page)
{
    moreButton(page, QStringLiteral("US"), QStringLiteral("Ultrasound Request Entry"));
}

void cmdXrayMore_Click(SendRequestsPage& page)
{
    moreButton(page, QStringLiteral("XR"), QStringLiteral("Xray Request Entry"));
}

} // namespace ordering
