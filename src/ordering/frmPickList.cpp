/*
 * Runs the seven department pick-list windows as one configurable dialog class with thin
 * subclasses, and maps department tags and window names to their single instances. Each subclass
 * passes a PickListConfig into frmPickList, which builds a sorted check list, a hidden department
 * box and a Close button, and routes every tick change to lstList_ItemCheck. A tick flows through
 * pick: the open workspace's Send Requests page supplies the patient and the orders cart,
 * modGlobals checks for pending and same-day requests, frmRemarks leaves its answers in the global
 * state, and the finished CartOrder is added to the cart. SelectedExamLine and CodeInCart are form
 * variables shared by pick, IsCodeInCart and RemoveCodeFromCart, so SelectedExamLine must be set
 * before IsCodeInCart runs.
 */
#include "ordering/frmPickList.h"

#include "ordering/ExamAmount.h"
#include "ordering/ExamCatalogue.h"
#include "ordering/OrdersCart.h"
#include "ordering/SendRequestsPage.h"
#include "ordering/frmRemarks.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <functional>

using ordering::PickListConfig;

namespace {

// Builds a config from the six names and keeps the struct's defaults: priced, writes STAT, no
// close box.
PickListConfig configOf(const char* window, const char* caption, const char* tag, const char* list,
    const char* box, const char* close)
{
    PickListConfig c;
    c.windowName = QLatin1String(window);
    c.caption = QLatin1String(caption);
    c.tag = QLatin1String(tag);
    c.listName = QLatin1String(list);
    c.deptBoxName = QLatin1String(box);
    c.closeName = QLatin1String(close);
    return c;
}

PickListConfig audioConfig()
{
    PickListConfig c
        = configOf("frmAudio", "Audiometry Examinations", "AU", "lstListAudio", "txtAUDept", "cmdAUexit");
    // Audiometry orders leave AMOUNT and STAT empty: pick neither looks the price up nor copies
    // RemarksStat.
    c.priced = false;
    c.writesStat = false;
    return c;
}

PickListConfig neurologyConfig()
{
    PickListConfig c
        = configOf("frmNeuRoExams", "Neurology Examinations", "NE", "lstListNeuro", "txtNEDept", "cmdNEexit");
    // Only neurology gets the frame's close box, which Form_QueryUnload turns into Close.
    c.closeBox = true;
    return c;
}

// The open workspace's "&Send Requests" page, whose cart the window orders into.
ordering::SendRequestsPage* cartPage()
{
    // Null when no workspace page is open; every caller then does nothing.
    return ordering::SendRequestsPage::ofOpenWorkspace();
}

} // namespace

frmPickList::frmPickList(PickListConfig config)
    : m_config(std::move(config))
{
    setObjectName(m_config.windowName);
    setCaption(m_config.caption);
    // Without CustomizeWindowHint plus an explicit hint list, the frame would get its default
    // buttons; here the close button is added only on request.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_config.closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);

    lstList = new ui::CheckList(this);
    lstList->setObjectName(m_config.listName);
    lstList->setSorted(true);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(9.75);
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    lstList->setFont(courier);
    // Room for a whole catalogue line, its check box and a scroll bar.
    const QFontMetrics metrics(courier);
    // Width is 57 'M's plus 64 px for the check box and scroll bar, so with an 8 px 'M' it is 57 ×
    // 8 + 64 = 520 px; height is 16 text lines.
    lstList->setMinimumSize(
        metrics.horizontalAdvance(QString(57, QLatin1Char('M'))) + 64, metrics.height() * 16);
    lstList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    txtDept = new QLineEdit(this);
    txtDept->setObjectName(m_config.deptBoxName);
    txtDept->hide();

    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdExit->setObjectName(m_config.closeName);
    cmdExit->setAutoDefault(false);
    // 1215 twips is 81 px at 96 dpi, where 15 twips make one pixel.
    cmdExit->setMinimumWidth(ui::twipsToPixels(1215, this));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstList, 1);
    layout->addLayout(buttons);
    // SetFixedSize makes the window take exactly the layout's size hint, so the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ui::connectGuarded(lstList, &ui::CheckList::ItemCheck, this, &frmPickList::lstList_ItemCheck);
    ui::connectGuarded(cmdExit, &QPushButton::clicked, this, &frmPickList::cmdExit_Click);
}

frmPickList::~frmPickList() = default;

// ---------------------------------------------------------------------------
// The pick
// ---------------------------------------------------------------------------

void frmPickList::lstList_ItemCheck(int index)
{
    // Out-of-range indexes are ignored, so a stray signal cannot read a missing line.
    if (index < 0 || index >= lstList->ListCount())
        return;
    // The text is taken before pick runs so the cleanup below still knows which line was in hand
    // if pick throws part way.
    const QString line = lstList->List(index);
    try {
        pick(index);
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
        // A line left ticked without its order loses its tick.
        SelectedExamLine = line;
        // After an error the cart decides: every line with this text that is ticked but has no
        // cart row loses its tick, and a line whose order did get added keeps it.
        IsCodeInCart();
        for (int i = 0; i < lstList->ListCount(); ++i) {
            if (lstList->List(i) == line && lstList->Selected(i) && !CodeInCart)
                ordering::UntickLine(*lstList, i, line);
        }
    }
}

void frmPickList::pick(int index)
{
    // With no open workspace the tick stays as the user left it and nothing is ordered.
    ordering::SendRequestsPage* page = cartPage();
    if (!page)
        return;
    SelectedExamLine = lstList->List(index);
    const QString line = SelectedExamLine;
    // CodeInCart is refreshed before the tick is examined, because both the removal branch and the
    // duplicate check below depend on SelectedExamLine.
    IsCodeInCart();
    // A cleared tick only removes the order; no pending check or remarks dialog runs.
    if (!lstList->Selected(index)) {
        RemoveCodeFromCart();
        return;
    }

    const QString idText = page->workspace().patient().idNum;
    const QString checkCode = ordering::LineCheckCode(line);
    auto untick = [this, index, line] { ordering::UntickLine(*lstList, index, line); };
    // Pending or already processed today: the tick is taken off and nothing is added.
    if (modGlobals::IsExamPending(idText, checkCode, m_config.tag)
        || modGlobals::IsRequestProcessedToday(idText, checkCode, m_config.tag)) {
        untick();
        return;
    }
    // The line already has a cart row, so the tick stays and no second row is added.
    if (CodeInCart)
        return;
    // A cancelled remarks dialog takes the tick off, which keeps a ticked line equal to a line
    // with an order.
    if (!frmRemarks::AskFor(m_config.tag)) {
        untick();
        return;
    }

    GlobalState& v = g();
    const QString tag = ordering::LineTag(line);
    const QString code = ordering::LineCode(line);
    // The amount is read from ExamAmount in the global state once GetExamAmount has run.
    if (m_config.priced)
        ordering::GetExamAmount(tag, code, idText);

    ordering::CartOrder order;
    order.Dept = tag;
    order.Code = code;
    order.Description = ordering::LineDescription(line);
    order.Qty = QStringLiteral("1");
    if (m_config.priced)
        order.Amount = v.ExamAmount;
    if (m_config.writesStat)
        order.Stat = v.RemarksStat;
    order.Remarks = v.RemarksText;
    order.List = m_config.listName;
    order.String = line;
    // The list is sorted, so this is the line's position at the moment of the pick, not its
    // catalogue order.
    order.Index = QString::number(index);
    order.Specimen = v.SpecimenCode;
    order.Transplant = v.TransplantID;
    order.Dialysis = v.DialysisID;
    // The AM pick-up flag is stored as "1" or "0" text, like the other cart columns.
    order.AmPickUp = v.RemarksAMPickUp ? QStringLiteral("1") : QStringLiteral("0");
    order.Reason = v.RemarksReason;
    ordering::OrdersCart(*page->mshflexOrders).Add(order);
}

void frmPickList::IsCodeInCart()
{
    ordering::SendRequestsPage* page = cartPage();
    // Only a row number above zero counts as found.
    CodeInCart = page != nullptr && ordering::OrdersCart(*page->mshflexOrders).FindLine(SelectedExamLine) > 0;
}

void frmPickList::RemoveCodeFromCart()
{
    ordering::SendRequestsPage* page = cartPage();
    if (!page)
        return;
    ordering::OrdersCart cart(*page->mshflexOrders);
    // Any nonzero row found is removed, and only that first match.
    if (const int row = cart.FindLine(SelectedExamLine))
        cart.RemoveRow(row);
}

// ---------------------------------------------------------------------------
// Close
// ---------------------------------------------------------------------------

void frmPickList::cmdExit_Click()
{
    // The hidden box holds the text of the other-departments line that opened the window; when it
    // is blank or no page is open, Close only hides.
    const QString box = txtDept->text();
    ordering::SendRequestsPage* page = cartPage();
    if (page && !box.trimmed().isEmpty()) {
        ui::CheckList* others = page->lstListOthers;
        const int count = others->ListCount();
        // The loop stops at the smaller of the starting count and the current count, so removals
        // cannot push it past the end.
        for (int i = 0; i < count && i < others->ListCount(); ++i) {
            // Lines are compared trimmed on both sides; the matching line is replaced by a new
            // item built from the box's text.
            if (others->List(i).trimmed() == box.trimmed()) {
                others->RemoveItem(i);
                others->AddItem(box);
                others->update();
            }
        }
    }
    // Hidden, not unloaded, so the ticks survive until the window is shown again.
    Hide();
}

// The neurology window's close box runs Close; the windows without a close
// box are only ever closed by Close or unloaded by the program.
void frmPickList::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Only the frame's own close box is caught: the unload is cancelled and Close runs instead, so
    // the window keeps its ticks.
    if (UnloadMode == ui::vbFormControlMenu) {
        Cancel = 1;
        cmdExit_Click();
    }
}

// ---------------------------------------------------------------------------
// The seven windows
// ---------------------------------------------------------------------------

frmAudio::frmAudio()
    : frmPickList(audioConfig())
    , lstListAudio(lstList)
    , txtAUDept(txtDept)
    , cmdAUexit(cmdExit)
{
}

// Each subclass's named members are aliases of the base's widgets, set after frmPickList has
// created them.
frmCTfile::frmCTfile()
    : frmPickList(configOf("frmCTfile", "CT Scan Examinations", "CT", "lstListCT", "txtCtdept", "cmdCtexit"))
    , lstListCT(lstList)
    , txtCtdept(txtDept)
    , cmdCtexit(cmdExit)
{
}

// Stores "CT" as the remarks dialog's department in the global state, where AskFor will overwrite
// it on the next pick.
void frmCTfile::Form_Load()
{
    frmRemarks::setDeptID(QStringLiteral("CT"));
}

frmHeart::frmHeart()
    : frmPickList(
        configOf("frmHeart", "Heart Station Examinations", "HS", "lstListHS", "txtHSDept", "cmdHSexit"))
    , lstListHS(lstList)
    , txtHSDept(txtDept)
    , cmdHSexit(cmdExit)
{
}

frmNuclear::frmNuclear()
    : frmPickList(configOf(
        "frmNuclear", "Nuclear Medicine Examinations", "NU", "lstListNuclear", "txtNUDept", "cmdNUexit"))
    , lstListNuclear(lstList)
    , txtNUDept(txtDept)
    , cmdNUexit(cmdExit)
{
}

frmPTFile::frmPTFile()
    : frmPickList(configOf("frmPTFile", "PTExaminations", "PT", "lstListPT", "txtPtDept", "cmdPTExit"))
    , lstListPT(lstList)
    , txtPtDept(txtDept)
    , cmdPTExit(cmdExit)
{
}

frmRTfile::frmRTfile()
    : frmPickList(
        configOf("frmRTfile", "Pulmonary Examinations", "PA", "lstListRTS", "txtRTdept", "cmdRTExit"))
    , lstListRTS(lstList)
    , txtRTdept(txtDept)
    , cmdRTExit(cmdExit)
{
}

frmNeuRoExams::frmNeuRoExams()
    : frmPickList(neurologyConfig())
    , lstListNeuro(lstList)
    , txtNEDept(txtDept)
    , cmdNEexit(cmdExit)
{
}

// ---------------------------------------------------------------------------
// Reaching the windows
// ---------------------------------------------------------------------------

namespace ordering {

namespace {

// One row of the lookup table: department tag, window name, and a function that finds or loads
// that window.
struct WindowEntry
{
    const char* tag;
    const char* name;
    std::function<frmPickList*(bool load)> reach;
};

// With load true the form registry's get returns the window, loading it when needed; otherwise
// find returns it or null.
template <class T> frmPickList* reach(bool load)
{
    return load ? &ui::forms().get<T>() : ui::forms().find<T>();
}

const WindowEntry* entryOf(const QString& tagOrName)
{
    // A static table, built once on first use; "PA" is the tag of frmRTfile.
    static const WindowEntry entries[] = {
        { "AU", "frmAudio", reach<frmAudio> },
        { "CT", "frmCTfile", reach<frmCTfile> },
        { "HS", "frmHeart", reach<frmHeart> },
        { "NU", "frmNuclear", reach<frmNuclear> },
        { "PT", "frmPTFile", reach<frmPTFile> },
        { "PA", "frmRTfile", reach<frmRTfile> },
        { "NE", "frmNeuRoExams", reach<frmNeuRoExams> },
    };
    for (const WindowEntry& e : entries) {
        // Exact, case-sensitive match on either the tag or the window name; the first matching
        // entry wins.
        if (tagOrName == QLatin1String(e.tag) || tagOrName == QLatin1String(e.name))
            return &e;
    }
    return nullptr;
}

} // namespace

frmPickList* PickListWindow(const QString& tagOrName)
{
    const WindowEntry* e = entryOf(tagOrName);
    // Loads the window when it is not yet loaded.
    return e ? e->reach(true) : nullptr;
}

frmPickList* LoadedPickListWindow(const QString& tagOrName)
{
    const WindowEntry* e = entryOf(tagOrName);
    // Never loads: unknown names and unloaded windows both give nullptr.
    return e ? e->reach(false) : nullptr;
}

void UnloadPickListWindow(const QString& tagOrName)
{
    // A window that is not loaded is left alone rather than loaded just to be unloaded.
    if (frmPickList* window = LoadedPickListWindow(tagOrName))
        window->Unload();
}

} // namespace ordering
