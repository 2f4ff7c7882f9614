// The patient search window: its controls, the search fields' key rules, the
// links, the pop-up menu and the window events. The list, the selection and
// the opening of the workspace are in frmSearchList.cpp.
#include "workspace/frmSearch.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "services/modGlobals.h"
#include "shell/mdiOrMenu.h"
#include "workspace/ClientArea.h"
#include "workspace/HeadingBar.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Width of the left column (the frames and the panel), in twips.
constexpr int kColumnWidthTwips = 3600;

// A small square of one colour with its caption, for the legend.
QWidget* swatch(const QColor& colour, const QString& caption, QWidget* parent)
{
    auto* row = new QWidget(parent);
    // The square is filled with the colour and the caption is drawn in the same colour.
    auto* box = new QFrame(row);
    box->setFixedSize(14, 14);
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
    auto* text = new QLabel(caption, row);
    QPalette textPalette = text->palette();
    textPalette.setColor(QPalette::WindowText, colour);
    text->setPalette(textPalette);
    auto* layout = new QHBoxLayout(row);
    // The left margin of 8 lines the swatches up with the legend note and the links.
    layout->setContentsMargins(8, 0, 0, 0);
    layout->addWidget(box);
    layout->addWidget(text, 1);
    return row;
}

} // namespace

frmSearch::frmSearch()
{
    setMdiChild(true);
    setCaption(QStringLiteral("Patient List"));
    setObjectName(QStringLiteral("frmSearch"));
    buildControls();
}

QSize frmSearch::sizeHint() const
{
    return { 1070, 600 };
}

// The first showing in the main window fills its client area: the list's
// columns get the screen's width.
void frmSearch::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    // The placement is retried on every show until fillClientArea reports success.
    if (!m_placed)
        m_placed = workspace::fillClientArea(*this);
}

// ---------------------------------------------------------------------------
// Building the window
// ---------------------------------------------------------------------------

void frmSearch::buildControls()
{
    fraHeading = new QFrame(this);
    fraHeading->setObjectName(QStringLiteral("fraHeading"));
    auto* headingLayout = new QVBoxLayout(fraHeading);
    headingLayout->setContentsMargins(0, 0, 0, 0);
    headingLayout->addWidget(workspace::headingBar(QStringLiteral("Patient Searching"), fraHeading));

    fraSearchType = new QGroupBox(QStringLiteral("Search Type"), this);
    fraSearchType->setObjectName(QStringLiteral("fraSearchType"));
    optPatientType[0] = new QRadioButton(QStringLiteral("In Patient"), fraSearchType);
    optPatientType[1] = new QRadioButton(QStringLiteral("Out Patient"), fraSearchType);
    auto* typeRow = new QHBoxLayout(fraSearchType);
    for (int i = 0; i < 2; ++i) {
        optPatientType[i]->setObjectName(QStringLiteral("optPatientType_%1").arg(i));
        typeRow->addWidget(optPatientType[i]);
        ui::connectGuarded(optPatientType[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            // toggled fires for the button being unchecked too, so only the newly checked one
            // acts, and not while Form_Load sets the default.
            if (checked && !m_loading)
                optPatientType_Click(i);
        });
    }
    typeRow->addStretch();

    picPanel = new QFrame(this);
    picPanel->setObjectName(QStringLiteral("picPanel"));
    picPanel->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QVBoxLayout(picPanel);
    panel->addWidget(buildSearchFields());
    panel->addSpacing(6);
    panel->addWidget(buildLegend());
    panel->addSpacing(6);
    panel->addWidget(buildLinks());
    panel->addStretch(1);

    // The heading, the search type and the panel all take this one width, converted from twips for
    // this widget.
    const int columnWidth = ui::twipsToPixels(kColumnWidthTwips, this);
    for (QWidget* part : { static_cast<QWidget*>(fraHeading), static_cast<QWidget*>(fraSearchType),
             static_cast<QWidget*>(picPanel) })
        part->setFixedWidth(columnWidth);

    mshflexList = new ui::FlexGrid(this);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionMode(ui::flexSelectionByRow);
    // No focus rectangle: the highlighted row shows where the user is.
    mshflexList->setStyleSheet(QStringLiteral("QTableView { outline: 0; }"));
    mshflexList->setBackColorSel(QColor(0xFF, 0xF1, 0xB8));
    // The column widths are set in twips for an 8-point list font.
    QFont listFont = mshflexList->font();
    listFont.setPointSize(8);
    mshflexList->setFont(listFont);
    mshflexList->horizontalHeader()->setFont(listFont);
    // The viewport's resize events reach eventFilter, which widens the name column.
    mshflexList->viewport()->installEventFilter(this);
    ui::connectGuarded(mshflexList, &ui::FlexGrid::EnterCell, this, &frmSearch::mshflexList_EnterCell);
    ui::connectGuarded(mshflexList, &ui::FlexGrid::Click, this, &frmSearch::mshflexList_Click);
    ui::connectGuarded(mshflexList, &ui::FlexGrid::DblClick, this, &frmSearch::mshflexList_DblClick);
    ui::connectGuarded(mshflexList, &ui::FlexGrid::MouseDown, this, &frmSearch::mshflexList_MouseDown);
    // Enter in the list picks the row and opens the workspace.
    ui::onKeyPress(mshflexList, [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn)
            return;
        // The key is swallowed, and Click runs before DblClick so the row is taken as selected
        // before the workspace opens.
        KeyAscii = 0;
        ui::guard([this] {
            mshflexList_Click();
            mshflexList_DblClick();
        });
    });

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(fraHeading);
    column->addWidget(fraSearchType);
    column->addWidget(picPanel, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(6);
    layout->addLayout(column);
    layout->addWidget(mshflexList, 1);
}

QWidget* frmSearch::buildSearchFields()
{
    auto* fields = new QWidget(picPanel);
    auto* layout = new QVBoxLayout(fields);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(workspace::headingBar(QStringLiteral("Search Category"), fields));

    const QString captions[] = { QStringLiteral("Enter Lastname :"),
        QStringLiteral("Enter Hospital Number :"), QStringLiteral("Enter Admission Number :") };
    for (int i = 0; i < 3; ++i) {
        lblSearch[i] = new QLabel(captions[i], fields);
        txtSearch[i] = new QLineEdit(fields);
        txtSearch[i]->setObjectName(QStringLiteral("txtSearch_%1").arg(i));
        lblSearch[i]->setBuddy(txtSearch[i]);
        layout->addWidget(lblSearch[i]);
        layout->addWidget(txtSearch[i]);

        // The last name goes through the keystroke filter key by key.
        ui::onKeyPress(txtSearch[i], [this, i](int& KeyAscii) { txtSearch_KeyPress(i, KeyAscii); });
        // Pasted text follows the same rules as typed text.
        ui::applyKeyRules(txtSearch[i], i == 0 ? (ui::UpperCase | ui::NoApostrophe) : ui::NoApostrophe);
        ui::connectGuarded(txtSearch[i], &QLineEdit::textChanged, this, [this, i] { txtSearch_Change(i); });
        // Focus-in events reach eventFilter, which clears the two other fields.
        txtSearch[i]->installEventFilter(this);
    }

    Command1 = new QPushButton(QStringLiteral("&Search"), fields);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("&Refresh"), fields);
    Command2->setObjectName(QStringLiteral("Command2"));
    ui::connectGuarded(Command1, &QPushButton::clicked, this, &frmSearch::Command1_Click);
    ui::connectGuarded(Command2, &QPushButton::clicked, this, &frmSearch::Command2_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    return fields;
}

QWidget* frmSearch::buildLegend()
{
    auto* legend = new QWidget(picPanel);
    auto* layout = new QVBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    lblLegend[0] = new QLabel(QStringLiteral("LEGEND:"), legend);
    QFont bold = lblLegend[0]->font();
    bold.setBold(true);
    lblLegend[0]->setFont(bold);
    layout->addWidget(lblLegend[0]);
    // The legend colours are the ones the list uses for billed and cash-basis patients.
    layout->addWidget(swatch(ui::oleColor(BilledText), QStringLiteral("Billed Patient"), legend));
    layout->addWidget(swatch(ui::oleColor(CashBasisText), QStringLiteral("Cash Basis Patient"), legend));

    lblLegend[1] = new QLabel(legend);
    lblLegend[1]->setObjectName(QStringLiteral("lblLegend_1"));
    lblLegend[1]->setWordWrap(true);
    lblLegend[1]->setContentsMargins(8, 0, 0, 0);
    QPalette notePalette = lblLegend[1]->palette();
    notePalette.setColor(QPalette::WindowText, ui::oleColor(CashBasisText));
    // The note is drawn in the cash-basis colour; loadWindow hides it.
    lblLegend[1]->setPalette(notePalette);
    layout->addWidget(lblLegend[1]);

    lbl1 = new QLabel(QStringLiteral("Rec. No."), legend);
    lblRecNum = new QLabel(legend);
    lblRecNum->setObjectName(QStringLiteral("lblRecNum"));
    lblRecNum->setFont(bold);
    auto* counter = new QHBoxLayout;
    counter->addWidget(lbl1);
    counter->addWidget(lblRecNum, 1);
    layout->addSpacing(4);
    layout->addLayout(counter);
    return legend;
}

QWidget* frmSearch::buildLinks()
{
    auto* links = new QWidget(picPanel);
    auto* layout = new QVBoxLayout(links);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(workspace::headingBar(QStringLiteral("Clinical Procedures"), links));

    const QString captions[] = { QStringLiteral("Send Requests / Post charges"),
        QStringLiteral("View Clinical Results"), QStringLiteral("Clinical Summary") };
    for (int i = 0; i < 3; ++i) {
        QLabel* link = new QLabel(captions[i], links);
        link->setObjectName(QStringLiteral("lblProcedures_%1").arg(i));
        link->setCursor(Qt::PointingHandCursor);
        link->setContentsMargins(8, 0, 0, 0);
        link->setMouseTracking(true);
        QPalette palette = link->palette();
        // The same colour is set for the active and inactive states so the link looks the same
        // when the window loses focus.
        palette.setColor(QPalette::Active, QPalette::WindowText, QColor(0x00, 0x33, 0x99));
        palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0x00, 0x33, 0x99));
        link->setPalette(palette);
        // Hover and clicks on the link are handled in eventFilter.
        link->installEventFilter(this);
        lblProcedures[i] = link;
        layout->addWidget(link);
    }
    return links;
}

// ---------------------------------------------------------------------------
// Window events
// ---------------------------------------------------------------------------

void frmSearch::Form_Load()
{
    // The flag is set around the default choice so its toggled handler does not run ResetSearch
    // during load.
    m_loading = true;
    optPatientType[0]->setChecked(true);
    m_loading = false;
    // Search stays disabled until a field gets text; loadWindow then runs a first search itself.
    Command1->setEnabled(false);
    ui::guard([this] { loadWindow(); });
}

void frmSearch::loadWindow()
{
    // The row is reset, the links and the list are disabled, and a search is run.
    g().SearchRow = 0;
    lblLegend[1]->setVisible(false);
    setLinksEnabled(false);
    layOutList();
    mshflexList->setEnabled(false);
    Command1_Click();
}

void frmSearch::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

void frmSearch::Form_Unload(int& /*Cancel*/)
{
    // Closing the window disables every patient menu of the main window.
    setPatientMenus(AllPatientMenus, false);
}

void frmSearch::setPatientMenus(int items, bool on)
{
    mdiOrMenu* main = ui::forms().find<mdiOrMenu>();
    if (!main)
        return;
    const std::pair<int, QAction*> actions[]
        = { { MenuInquiry, main->mnuInquiry }, { MenuRS, main->mnuRS }, { MenuInfo, main->mnuInfo },
              { MenuLedger, main->mnuLedger }, { MenuMaintained, main->mnuMaintained } };
    for (const auto& [flag, action] : actions) {
        // Each bit set in items picks one menu; missing actions, or a missing main window, are
        // skipped.
        if ((items & flag) && action)
            action->setEnabled(on);
    }
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mshflexList->viewport() && event->type() == QEvent::Resize)
        widenNameColumn();
    for (int i = 0; i < 3; ++i) {
        if (watched == txtSearch[i] && event->type() == QEvent::FocusIn)
            txtSearch_GotFocus(i);
        // Disabled links react to neither hover nor click.
        if (watched != lblProcedures[i] || !lblProcedures[i]->isEnabled())
            continue;
        if (event->type() == QEvent::MouseMove)
            lblProcedures_MouseMove(i);
        // A click counts only on a left-button release inside the link, so pressing and dragging
        // off it does nothing.
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
            && lblProcedures[i]->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            ui::guard([this, i] { lblProcedures_Click(i); });
    }
    return ui::Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Search fields and buttons
// ---------------------------------------------------------------------------

void frmSearch::Command1_Click()
{
    // Search and Refresh run the same search.
    search();
}

void frmSearch::Command2_Click()
{
    search();
}

void frmSearch::txtSearch_Change(int index)
{
    // Clearing another field that held text also runs this for it, which disables the button until
    // the focused field has text.
    Command1->setEnabled(!txtSearch[index]->text().isEmpty());
}

// One criterion at a time: entering a field empties the two others.
void frmSearch::txtSearch_GotFocus(int index)
{
    // Empty fields are cleared too; only the field being entered keeps its text.
    for (int i = 0; i < 3; ++i) {
        if (i != index)
            txtSearch[i]->clear();
    }
}

void frmSearch::txtSearch_KeyPress(int index, int& KeyAscii)
{
    // In the last-name field, through the global key filter, digits are dropped and letters
    // upper-cased; without a filter keys pass unchanged here.
    if (index == 0 && KeyAscii != ui::vbKeyReturn) {
        const auto& filter = g().KeyFilter;
        if (filter && filter->IsNumber(KeyAscii))
            KeyAscii = 0;
        else if (filter)
            KeyAscii = filter->AllUppers(KeyAscii);
    }
    // Enter in any field starts a search and is swallowed.
    if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        ui::guard([this] { search(); });
    }
}

void frmSearch::optPatientType_Click(int /*index*/)
{
    ui::guard([this] { ResetSearch(); });
}

void frmSearch::ResetSearch()
{
    // The chosen patient's numbers and the record count are cleared, the window is reloaded, which
    // searches again, and the last-name field takes focus.
    g().HospNum.clear();
    g().IDNum.clear();
    lblRecNum->clear();
    loadWindow();
    txtSearch[0]->setFocus();
}

// ---------------------------------------------------------------------------
// Links and the pop-up menu
// ---------------------------------------------------------------------------

void frmSearch::setLinksEnabled(bool on)
{
    for (QLabel* link : lblProcedures)
        link->setEnabled(on);
}

void frmSearch::lblProcedures_MouseMove(int index)
{
    for (int i = 0; i < 3; ++i) {
        QFont font = lblProcedures[i]->font();
        // Only the hovered link is underlined; the underline stays until another link is hovered.
        font.setUnderline(i == index);
        lblProcedures[i]->setFont(font);
    }
}

void frmSearch::mshflexList_MouseDown(int Button, int /*Shift*/, const QPoint& pos)
{
    // Only the right button pops up the main window's inquiry menu at the click point; nothing
    // appears when that window or menu is missing.
    if (Button != ui::vbRightButton)
        return;
    mdiOrMenu* main = ui::forms().find<mdiOrMenu>();
    if (main && main->mnuInquiry && main->mnuInquiry->menu())
        main->mnuInquiry->menu()->popup(mshflexList->mapToGlobal(pos));
}
