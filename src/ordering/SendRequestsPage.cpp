/*
 * Builds the Send Requests page inside a workspace tab page: four sorted check lists of exams,
 * search buttons under three of them, the orders cart grid with Delete and Save, and a hidden
 * profile grid. The constructor runs buildControls, layOutControls and connectControls in that
 * order, because the layout and the connections use the widgets the first step creates. attach
 * builds the page only once per workspace; of() finds it again among the window's children, and
 * the page's controls are placed into the window's tab order. resetOrdering lays out both grids
 * again and empties the catalogues, while enableDepartment, holdsOrders, orderCount and catalogue
 * give the rest of the ordering code its view of the page. List ticks, cart double-clicks and
 * button clicks are passed on to free handler functions that take the page by reference.
 */
#include "ordering/SendRequestsPage.h"

#include "ordering/OrdersCart.h"
#include "ordering/WorkspaceOrdering.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HeadingBar.h"
#include "platform/ui/RowList.h"
#include "platform/ui/Twips.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace ordering {

namespace {

// The design width of the orders cart, in twips: its column widths are
// measured against it.
constexpr int kCartWidth = 4155;
// A catalogue shows at least six lines.
constexpr int kCatalogueLines = 6;
// The orders cart shows at least five rows.
constexpr int kCartRows = 5;

// The height a list or grid needs to show `rows` rows of `rowHeight`, with its
// heading (`headingHeight`), its frame and a horizontal scroll bar.
int heightForRows(const QAbstractScrollArea* view, int rows, int rowHeight, int headingHeight = 0)
{
    // Example: 6 lines of 20 px, no heading, a 16 px scroll bar and a 1 px frame give 120 + 16 + 2
    // = 138 px.
    return rows * rowHeight + headingHeight + view->horizontalScrollBar()->sizeHint().height()
        + 2 * view->frameWidth();
}

ui::CheckList* catalogueList(const QString& name, QWidget* parent)
{
    auto* list = new ui::CheckList(parent);
    list->setObjectName(name);
    // Sorted, so a line's index depends on which other lines are present; for that reason the cart
    // stores both the index and the text of an ordered line.
    list->setSorted(true);
    list->setFixedWidthFont(true);
    list->setMinimumWidth(160);
    // A line is as tall as its text or its check box, with the item's margins.
    const int line = std::max(list->fontMetrics().height(),
                         list->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list))
        + 4;
    // This is only a minimum, so a taller page can still stretch the list.
    list->setMinimumHeight(heightForRows(list, kCatalogueLines, line));
    return list;
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

SendRequestsPage::SendRequestsPage(services::Workspace& workspace, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("SendRequestsPage"));
    buildControls();
    layOutControls();
    connectControls();
}

SendRequestsPage& SendRequestsPage::attach(services::Workspace& workspace, QWidget& host)
{
    // An existing page is returned as it is, so a second call adds no second layout to the host.
    if (SendRequestsPage* page = of(workspace))
        return *page;
    auto* page = new SendRequestsPage(workspace, &host);
    // A margin-free layout makes the page fill the whole tab page.
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    page->takeTabOrderOf(host);
    return *page;
}

SendRequestsPage* SendRequestsPage::of(services::Workspace& workspace)
{
    QWidget* window = workspace.window();
    // Takes the first SendRequestsPage anywhere under the window; a workspace without a window
    // gives null.
    return window != nullptr ? window->findChild<SendRequestsPage*>() : nullptr;
}

SendRequestsPage* SendRequestsPage::ofOpenWorkspace()
{
    services::Workspace* workspace = services::openWorkspace();
    return workspace != nullptr ? of(*workspace) : nullptr;
}

// A page built after the window would come last in the window's tab order:
// its controls go where its tab page stands, after the last control before it.
void SendRequestsPage::takeTabOrderOf(QWidget& host)
{
    // Walks back from the host past widgets that take no focus, stopping at the window itself, to
    // find the control the page's controls should follow.
    QWidget* before = host.previousInFocusChain();
    while (before != host.window() && before->focusPolicy() == Qt::NoFocus)
        before = before->previousInFocusChain();
    // The controls in the order they were built.
    const QList<QWidget*> controls = { lstListLaboratory, lstListXray, lstListUltra, lstListOthers,
        cmdLabMore, cmdXrayMore, cmdUltraMore, mshflexOrders, cmdDelete, cmdSave, mshflexProfileList };
    // Chains each control after the previous one, so Tab moves through them in this list's order,
    // starting after `before`.
    for (QWidget* control : controls) {
        QWidget::setTabOrder(before, control);
        before = control;
    }
}

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

void SendRequestsPage::buildControls()
{
    lstListLaboratory = catalogueList(QStringLiteral("lstListLaboratory"), this);
    lstListXray = catalogueList(QStringLiteral("lstListXray"), this);
    lstListUltra = catalogueList(QStringLiteral("lstListUltra"), this);
    lstListOthers = catalogueList(QStringLiteral("lstListOthers"), this);
    cmdLabMore = new QPushButton(QStringLiteral("Search Laboratory Exams"), this);
    cmdXrayMore = new QPushButton(QStringLiteral("Search Xray Exams"), this);
    cmdUltraMore = new QPushButton(QStringLiteral("Search Ultrasound Exams"), this);

    mshflexOrders = ui::rowList(QStringLiteral("mshflexOrders"), this);
    // The cart is at least its design width converted from twips to pixels, so the column widths
    // set in twips fit.
    mshflexOrders->setMinimumWidth(ui::twipsToPixels(kCartWidth, this));
    // Room for five rows at the default row height, plus a heading as tall as its size hint or the
    // font height plus 8 px, whichever is more.
    mshflexOrders->setMinimumHeight(
        heightForRows(mshflexOrders, kCartRows, mshflexOrders->verticalHeader()->defaultSectionSize(),
            std::max(mshflexOrders->horizontalHeader()->sizeHint().height(),
                mshflexOrders->fontMetrics().height() + 8)));
    cmdDelete = button(QStringLiteral("&Delete"), QStringLiteral("cmdDelete"), this);
    cmdSave = button(QStringLiteral("&Save"), QStringLiteral("cmdSave"), this);

    // The exam profile rows: a working table the user never sees.
    mshflexProfileList = ui::rowList(QStringLiteral("mshflexProfileList"), this);
    // Hidden but kept on the page, so the profile code can fill it and read it.
    mshflexProfileList->hide();
}

void SendRequestsPage::layOutControls()
{
    // The four catalogues side by side, each under its heading bar with its
    // search button below it: the height of the page goes to the lists.
    auto* catalogues = new QGridLayout;
    catalogues->setHorizontalSpacing(8);
    catalogues->setVerticalSpacing(2);
    // Each entry holds a heading title, a list and a search button; Other Departments has no
    // button.
    const QList<std::tuple<QString, ui::CheckList*, QPushButton*>> columns = {
        { QStringLiteral("Laboratory"), lstListLaboratory, cmdLabMore },
        { QStringLiteral("X-Ray"), lstListXray, cmdXrayMore },
        { QStringLiteral("Ultrasound"), lstListUltra, cmdUltraMore },
        { QStringLiteral("Other Departments"), lstListOthers, nullptr },
    };
    for (int c = 0; c < int(columns.size()); ++c) {
        const auto& [title, list, more] = columns.at(c);
        catalogues->addWidget(ui::headingBar(title, this), 0, c);
        catalogues->addWidget(list, 1, c);
        if (more != nullptr) {
            more->setAutoDefault(false);
            catalogues->addWidget(more, 2, c, Qt::AlignRight);
        }
        // Equal stretch gives the four catalogues equal widths.
        catalogues->setColumnStretch(c, 1);
    }
    // Only the list row stretches, so the headings and buttons keep their natural heights.
    catalogues->setRowStretch(1, 1);

    // The cart under its heading bar, Delete and Save at its right.
    auto* buttons = new QVBoxLayout;
    // The stretch pushes Delete and Save to the bottom of the cart row.
    buttons->addStretch(1);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdSave);
    auto* cartRow = new QHBoxLayout;
    cartRow->setSpacing(6);
    cartRow->addWidget(mshflexOrders, 1);
    cartRow->addLayout(buttons);
    QLabel* cartBar = ui::headingBar(QStringLiteral("Requests to Send"), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(2);
    // Stretch factors 3 and 2 split any extra height three parts to the catalogues and two to the
    // cart.
    layout->addLayout(catalogues, 3);
    layout->addSpacing(8);
    layout->addWidget(cartBar);
    layout->addLayout(cartRow, 2);
}

void SendRequestsPage::connectControls()
{
    // The lambdas capture this raw pointer; the QObject::connect calls use the page as context, so
    // Qt drops those connections when the page is destroyed.
    SendRequestsPage* page = this;
    const QList<std::pair<ui::CheckList*, void (*)(SendRequestsPage&, int)>> picks = {
        { lstListLaboratory, lstListLaboratory_ItemCheck },
        { lstListXray, lstListXray_ItemCheck },
        { lstListUltra, lstListUltra_ItemCheck },
        { lstListOthers, lstListOthers_ItemCheck },
    };
    for (const auto& [list, handler] : picks)
        QObject::connect(
            list, &ui::CheckList::ItemCheck, this, [page, handler](int index) { handler(*page, index); });
    // The cart and Delete connect through connectGuarded, while the list and search handlers run
    // ui::guard themselves.
    ui::connectGuarded(
        mshflexOrders, &ui::FlexGrid::DblClick, this, [page] { mshflexOrders_DblClick(*page); });
    ui::connectGuarded(cmdDelete, &QPushButton::clicked, this, [page] { cmdDelete_Click(*page); });
    const QList<std::pair<QPushButton*, void (*)(SendRequestsPage&)>> searches = {
        { cmdLabMore, cmdLabMore_Click },
        { cmdUltraMore, cmdUltraMore_Click },
        { cmdXrayMore, cmdXrayMore_Click },
    };
    for (const auto& [more, handler] : searches)
        QObject::connect(more, &QPushButton::clicked, this, [page, handler] { handler(*page); });
}

// ---------------------------------------------------------------------------
// The workspace's initialisation
// ---------------------------------------------------------------------------

void SendRequestsPage::resetOrdering()
{
    layOutCart();
    layOutProfileList();
    for (ui::CheckList* list : { lstListLaboratory, lstListXray, lstListUltra, lstListOthers })
        list->Clear();
}

void SendRequestsPage::layOutCart()
{
    ui::FlexGrid& cart = *mshflexOrders;
    // Width of the narrow columns: 4155 / 13 is about 319.6, plus 500 rounds to 820 twips.
    const int w = int(std::lround(kCartWidth / 13.0 + 500));
    cart.Clear();
    // Redraw stays off while the grid is rebuilt and is turned back on at the end.
    cart.setRedraw(false);
    cart.setRows(2);
    cart.setCols(18);
    // A leading < left-aligns a column. The string heads columns 0 to 14, so columns 15 to 17 get
    // no heading text from it.
    cart.setFormatString(QStringLiteral(" |<DEPT|<CODE|<DESCRIPTION") + QString(38, QLatin1Char(' '))
        + QStringLiteral(
            "|QTY|<AMOUNT|<SECTION|STAT|<REMARKS|LIST|STRING|INDEX|SPECIMEN|TRANSPLANT|DIALYSIS"));
    // Blanks row 1, so the cart starts as the single empty row.
    for (int c = 1; c < cart.Cols(); ++c)
        cart.setTextMatrix(1, c, QString());
    cart.setColWidth(0, 1);
    // DESCRIPTION is the widest column: column 0's width plus 4000, that is 4001 twips.
    cart.setColWidth(3, cart.ColWidth(0) + 4000);
    for (int c : { 1, 2, 4 })
        cart.setColWidth(c, w);
    // Station settings are loaded again, with any error ignored, just before IsShowAmount is read;
    // a failed load leaves the flag's earlier value in place.
    ui::ignoreErrors([] { modGlobals::LoadStationSettings(); });
    // Width 0 hides AMOUNT when the station does not show amounts.
    cart.setColWidth(5, g().IsShowAmount ? w : 0);
    cart.setColWidth(6, w);
    cart.setColWidth(7, w);
    // REMARKS: 319.6 + 3000 rounds to 3320 twips.
    cart.setColWidth(8, int(std::lround(kCartWidth / 13.0 + 3000)));
    // LIST through PORTABLE (9 to 16) stay in the grid at zero width, so their data is kept but
    // not shown.
    for (int c = 9; c <= 16; ++c)
        cart.setColWidth(c, 0);
    cart.setColWidth(17, 1500);
    cart.setRedraw(true);
}

void SendRequestsPage::layOutProfileList()
{
    ui::FlexGrid& profile = *mshflexProfileList;
    profile.Clear();
    profile.setRows(2);
    profile.setCols(5);
    profile.setFormatString(QStringLiteral(" |<ExamID|<ExamName") + QString(25, QLatin1Char(' '))
        + QStringLiteral("|<ProfileID|<ProfileName") + QString(22, QLatin1Char(' ')));
    // Column 0 is 1 twip wide, as in the cart.
    const int widths[] = { 1, 700, 2000, 700, 2000 };
    for (int c = 0; c < 5; ++c)
        profile.setColWidth(c, widths[c]);
}

// ---------------------------------------------------------------------------
// State
// ---------------------------------------------------------------------------

void SendRequestsPage::enableDepartment(const QString& department, bool on)
{
    QList<QWidget*> controls;
    // Codes are matched exactly, case included; an unknown code leaves `controls` empty, so the
    // loop does nothing.
    if (department == QLatin1String("LB"))
        controls = { lstListLaboratory, cmdLabMore };
    else if (department == QLatin1String("XR"))
        controls = { lstListXray, cmdXrayMore };
    else if (department == QLatin1String("US"))
        controls = { lstListUltra, cmdUltraMore };
    else if (department == QLatin1String("OT"))
        controls = { lstListOthers };
    else if (department.isEmpty())
        controls = { lstListLaboratory, cmdLabMore, lstListXray, cmdXrayMore, lstListUltra, cmdUltraMore,
            lstListOthers, cmdDelete, cmdSave };
    for (QWidget* control : controls)
        control->setEnabled(on);
}

bool SendRequestsPage::holdsOrders() const
{
    return !OrdersCart(*mshflexOrders).IsEmpty();
}

int SendRequestsPage::orderCount() const
{
    // Counts rows with the grid's DataRows, as OrdersCart::OrderCount does.
    return mshflexOrders->DataRows();
}

ui::CheckList* SendRequestsPage::catalogue(const QString& listName) const
{
    // Matches the object names set in buildControls, which are also the LIST values that orders
    // store.
    for (ui::CheckList* list : { lstListLaboratory, lstListXray, lstListUltra, lstListOthers }) {
        if (list->objectName() == listName)
            return list;
    }
    return nullptr;
}

} // namespace ordering
