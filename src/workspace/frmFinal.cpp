// The patient workspace: construction and layout of its controls.
#include "workspace/frmFinal.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/RowList.h"
#include "workspace/ClientArea.h"
#include "workspace/HeadingBar.h"
#include "workspace/WorkspaceHooks.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The longest doctor's name the header shows whole, in characters.
constexpr int kDoctorNameChars = 40;

QLineEdit* headerBox(QWidget* parent, const QString& name, int minimumChars = 0)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (minimumChars > 0)
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() * minimumChars + 12);
    return box;
}

// A box for a short value of known form: as wide as `sample`, no wider.
QLineEdit* shortBox(QWidget* parent, const QString& name, const QString& sample)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(sample) + 14);
    return box;
}

} // namespace

frmFinal::frmFinal()
{
    // The constructor's order matters: the header and every tab page must exist before the layout
    // uses frame3, before the tabSSTab2 connection, and before AttachToWorkspace builds the areas'
    // pages into the hosts left for them.
    setMdiChild(true);
    setCaption(QStringLiteral("Clinical Procedures"));

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    // Single-shot with a 1 ms interval: arming it defers the patient load until control returns to
    // the event loop, and a second arm before the tick still gives one load.
    Timer1->setInterval(1);
    ui::connectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    buildHeader();

    tabSSTab1 = new QTabWidget(this);
    tabSSTab1->setObjectName(QStringLiteral("tabSSTab1"));
    tabSSTab1->addTab(buildSendRequestsPage(), QStringLiteral("&Send Requests"));
    tabSSTab1->addTab(buildNursesActivityPage(), QStringLiteral("Nurses Activity Request"));
    tabSSTab1->addTab(buildResultsPage(), QStringLiteral("&View Results"));
    // The clinical record's pages and the operation schedule are built into
    // these pages by their own folders (AttachToWorkspace).
    tabSSTab1->addTab(new QWidget, QStringLiteral("Vita&L Signs"));
    tabSSTab1->addTab(new QWidget, QStringLiteral("&Nurses Notes"));
    tabSSTab1->addTab(new QWidget, QStringLiteral("Patient Pro&File"));
    tabSSTab1->addTab(new QWidget, QStringLiteral("&Clinical Summary"));
    tabSSTab1->addTab(new QWidget, QStringLiteral("Schedule Operation"));
    // The signal's index is ignored and currentIndex() is read instead. m_mainTab is read before
    // it is overwritten, so tabSSTab1_Click receives the tab being left; for example, going from
    // Send Requests to View Results passes 0 while m_mainTab becomes 2.
    ui::connectGuarded(tabSSTab1, &QTabWidget::currentChanged, this, [this](int) {
        const int previous = m_mainTab;
        m_mainTab = tabSSTab1->currentIndex();
        tabSSTab1_Click(previous);
    });
    ui::connectGuarded(tabSSTab2, &QTabWidget::currentChanged, this, [this](int) {
        const int previous = m_resultsTab;
        m_resultsTab = tabSSTab2->currentIndex();
        tabSSTab2_Click(previous);
    });

    // The header across the whole width (long doctors' names show whole),
    // the pages and the action bar under it.
    auto* body = new QHBoxLayout;
    body->addWidget(tabSSTab1, 1);
    body->addWidget(buildActionBar());

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    // frame3 spans the whole width above the body, so a long doctor's name is not squeezed by the
    // action bar beside the pages.
    root->addWidget(frame3);
    // The body takes all the extra height (stretch 1), so the header keeps its natural height.
    root->addLayout(body, 1);

    // Runs after buildHeader so that every header box it fills already exists.
    setHeaderDesignValues();
    services::setOpenWorkspace(this);
    // Must come last: the areas build their controls into the empty tab pages and hosts created
    // above.
    workspace::hooks().AttachToWorkspace(*this);
}

frmFinal::~frmFinal()
{
    // Clears the registration only when it still points at this window, so a newer workspace that
    // has since registered itself is not cleared.
    if (services::openWorkspace() == this)
        services::setOpenWorkspace(nullptr);
}

QSize frmFinal::sizeHint() const
{
    return { 1280, 760 };
}

// The first showing in the main window fills its client area with the
// workspace: the room the screen gives goes to its lists and grids.
void frmFinal::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    // m_placed stays false when fillClientArea returns false, so fitting is tried again at the
    // next show; once it succeeds, later shows leave the user's size alone.
    if (!m_placed)
        m_placed = workspace::fillClientArea(*this);
}

// ---------------------------------------------------------------------------
// The header (frame3)
// ---------------------------------------------------------------------------

void frmFinal::buildHeader()
{
    frame3 = new QGroupBox(this);
    frame3->setObjectName(QStringLiteral("frame3"));

    // Long boxes get a minimum width from the average character width: at 7 px per character, 24
    // characters gives 7 * 24 + 12 = 180 px, and the grid can widen them further.
    txtPatient = headerBox(frame3, QStringLiteral("txtPatient"), 24);
    // Short boxes are fixed to the width of a sample of their widest expected value plus 14 px, so
    // "100" makes the Age box only three digits wide.
    txtId = shortBox(frame3, QStringLiteral("txtId"), QStringLiteral("24000101"));
    txtDob = shortBox(frame3, QStringLiteral("txtDob"), QStringLiteral("12/31/2000"));
    txtAge = shortBox(frame3, QStringLiteral("txtAge"), QStringLiteral("100"));
    txtSex = shortBox(frame3, QStringLiteral("txtSex"), QStringLiteral("MM"));
    txtPxAccount = headerBox(frame3, QStringLiteral("txtPxAccount"), 14);
    txtDoctor2 = headerBox(frame3, QStringLiteral("txtDoctor2"), 24);
    txtPno = shortBox(frame3, QStringLiteral("txtPno"), QStringLiteral("24000101"));
    txtStatus = headerBox(frame3, QStringLiteral("txtStatus"), 9);
    txtHt = shortBox(frame3, QStringLiteral("txtHt"), QStringLiteral("180.5"));
    txtBloodType = shortBox(frame3, QStringLiteral("txtBloodType"), QStringLiteral("AB+"));
    txtDiagnosis = headerBox(frame3, QStringLiteral("txtDiagnosis"), 14);
    txtDateAdmitted = headerBox(frame3, QStringLiteral("txtDateAdmitted"), 21);
    txtRoom = shortBox(frame3, QStringLiteral("txtRoom"), QStringLiteral("24000101"));
    txtAdiet = headerBox(frame3, QStringLiteral("txtAdiet"), 9);
    txtWt = shortBox(frame3, QStringLiteral("txtWt"), QStringLiteral("180.5"));
    lblPhilhealth[0] = new QLabel(QStringLiteral("PHIC TYPE "), frame3);
    lblPhilhealth[1] = new QLabel(QStringLiteral("PENSIONER/RETIREE-DEPENDENT"), frame3);
    lblPhilhealth[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPhilhealth[1]->setObjectName(QStringLiteral("lblPhilhealth1"));
    QFont bold = lblPhilhealth[1]->font();
    bold.setBold(true);
    lblPhilhealth[1]->setFont(bold);
    lblPhilhealth[1]->setStyleSheet(QStringLiteral("color: #0b4f9c;"));
    lblPhilhealth[1]->setMinimumWidth(
        lblPhilhealth[1]->fontMetrics().horizontalAdvance(QStringLiteral("PENSIONER/RETIREE-DEPENDENT")));
    // A doctor's name of kDoctorNameChars capitals shows whole.
    const QString capitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Scales the width of the 26 capitals to kDoctorNameChars letters. Multiplying before dividing
    // keeps integer precision: 260 px * 40 / 26 = 400, plus 12 gives 412 px.
    txtDoctor2->setMinimumWidth(
        txtDoctor2->fontMetrics().horizontalAdvance(capitals) * kDoctorNameChars / int(capitals.size()) + 12);
    // The name shows in bold: its box is sized for bold letters.
    txtPatient->setFont(bold);
    // Overrides the width headerBox set with the regular font, because bold letters are wider.
    txtPatient->setMinimumWidth(QFontMetrics(bold).averageCharWidth() * 24 + 12);
    ui::applyKeyRules(txtPatient, ui::UpperCase);

    // Laid out below the visible frame in the design: carried, never shown.
    txtDoctor1 = headerBox(frame3, QStringLiteral("txtDoctor1"));
    txtDoctor3 = headerBox(frame3, QStringLiteral("txtDoctor3"));
    txtDateDischarged = headerBox(frame3, QStringLiteral("txtDateDischarged"));
    txtDoctor1->hide();
    txtDoctor3->hide();
    txtDateDischarged->hide();

    // A box with its unit after it ("Ht." box "cm.").
    auto withUnit = [this](QLineEdit* box, const QString& unit) {
        // The cell, not the box, is what goes into the grid, so the grid's alignment settings
        // never reach txtHt or txtWt directly. The box takes the row's stretch and the unit label
        // keeps its natural width.
        auto* cell = new QWidget(frame3);
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        row->addWidget(box, 1);
        row->addWidget(new QLabel(unit, cell));
        return cell;
    };

    // Three rows of boxes, each box after its caption.
    auto* grid = new QGridLayout(frame3);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    // Column `col` of the design occupies grid columns col*2 (caption) and col*2+1 (box). Boxes
    // are left-aligned so that each keeps its own width instead of filling its column.
    auto put = [&](int row, int col, const QString& label, QWidget* box) {
        auto* title = new QLabel(label, frame3);
        title->setStyleSheet(QStringLiteral("color: #505050;"));
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(title, row, col * 2);
        grid->addWidget(box, row, col * 2 + 1, Qt::AlignLeft);
    };
    put(0, 0, QStringLiteral("Patient Name"), txtPatient);
    put(0, 1, QStringLiteral("Admission#"), txtId);
    put(0, 2, QStringLiteral("Birthdate"), txtDob);
    put(0, 3, QStringLiteral("Age"), txtAge);
    put(0, 4, QStringLiteral("Sex"), txtSex);
    put(0, 5, QStringLiteral("Patient Account:"), txtPxAccount);
    put(1, 0, QStringLiteral("Attending Dr.:"), txtDoctor2);
    put(1, 1, QStringLiteral("Hospital#"), txtPno);
    put(1, 2, QStringLiteral("Status"), txtStatus);
    put(1, 3, QStringLiteral("Ht."), withUnit(txtHt, QStringLiteral("cm.")));
    put(1, 4, QStringLiteral("B.T."), txtBloodType);
    put(1, 5, QStringLiteral("Admitting Diagnosis"), txtDiagnosis);
    put(2, 0, QStringLiteral("ADM. Date"), txtDateAdmitted);
    put(2, 1, QStringLiteral("Room #"), txtRoom);
    put(2, 2, QStringLiteral("Diet"), txtAdiet);
    put(2, 3, QStringLiteral("Wt"), withUnit(txtWt, QStringLiteral("kg.")));
    lblPhilhealth[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPhilhealth[0]->setStyleSheet(QStringLiteral("color: #505050;"));
    // Grid columns 8–9 and 10–11 are the caption and box positions of design columns 4 and 5 in
    // row 2, so the two labels sit where a fifth and sixth pair would go.
    grid->addWidget(lblPhilhealth[0], 2, 8, 1, 2);
    grid->addWidget(lblPhilhealth[1], 2, 10, 1, 2);
    // Long texts take the room that is left.
    for (QLineEdit* wide :
        { txtPatient, txtDoctor2, txtDateAdmitted, txtStatus, txtAdiet, txtPxAccount, txtDiagnosis })
        grid->setAlignment(wide, Qt::Alignment());
    // Stretch for box columns 1, 3, 5, 7, 9 and 11: extra width is shared 1:3:5 among design
    // columns 0, 2 and 5. For example, 90 spare pixels give 10, 30 and 50.
    const int stretch[] = { 1, 0, 3, 0, 0, 5 };
    for (int c = 0; c < 6; ++c)
        grid->setColumnStretch(c * 2 + 1, stretch[c]);
}

// Header boxes show the start of a long text, and the whole of it in their
// tool tip.
void frmFinal::showHeaderStarts()
{
    for (QLineEdit* box : frame3->findChildren<QLineEdit*>()) {
        // Scrolls each box back to its first character, so a text longer than the box shows its
        // start, not its end.
        box->setCursorPosition(0);
        // The tool tip holds the full trimmed text, which covers what the box cuts off.
        box->setToolTip(box->text().trimmed());
    }
}

// ---------------------------------------------------------------------------
// "&Send Requests": the catalogue lists and the orders cart
// ---------------------------------------------------------------------------

// The ordering page is built into it when the window is attached
// (workspace::hooks().AttachToWorkspace).
QWidget* frmFinal::buildSendRequestsPage()
{
    // An empty host: the ordering page's controls are added by its own area.
    return new QWidget;
}

// ---------------------------------------------------------------------------
// "Nurses Activity Request": request status and the station reports list
// ---------------------------------------------------------------------------

QWidget* frmFinal::buildNursesActivityPage()
{
    auto* page = new QWidget;
    // The request lists, the assessments and the pending-request reports are
    // the request status page's, built into these hosts.
    requestListsHost = new QWidget(page);
    requestListsHost->setObjectName(QStringLiteral("requestListsHost"));
    pendingListHost = new QWidget(page);
    pendingListHost->setObjectName(QStringLiteral("pendingListHost"));

    mshflexReports = ui::rowList(QStringLiteral("mshflexReports"), page);
    // The minimum width is given in twips and converted to pixels for this widget's screen.
    mshflexReports->setMinimumWidth(ui::twipsToPixels(5400, this));
    ui::connectGuarded(mshflexReports, &ui::FlexGrid::DblClick, this, [this] { mshflexReports_DblClick(); });
    lblReportsHeading = workspace::headingBar(QStringLiteral("Reports"), page);

    const QString viewCaptions[] = { QStringLiteral("Refresh"), QStringLiteral("&Exit") };
    auto* viewButtons = new QHBoxLayout;
    viewButtons->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        cmdView[size_t(i)] = new QPushButton(viewCaptions[i], page);
        cmdView[size_t(i)]->setObjectName(QStringLiteral("cmdView%1").arg(i));
        cmdView[size_t(i)]->setAutoDefault(false);
        viewButtons->addWidget(cmdView[size_t(i)]);
    }

    // The loading meter panel starts hidden, under the request lists in the left column.
    pctMeter = new QFrame(page);
    pctMeter->setFrameShape(QFrame::StyledPanel);
    lblMeter = new QLabel(QStringLiteral("Loading Patient Records"), pctMeter);
    ProgressBarMeter = new QProgressBar(pctMeter);
    ProgressBarMeter->setTextVisible(false);
    auto* meter = new QHBoxLayout(pctMeter);
    meter->addWidget(lblMeter);
    meter->addWidget(ProgressBarMeter, 1);
    pctMeter->hide();

    // Processed, results and assessments down the left; pending, its
    // reports, the station reports and the buttons down the right.
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(requestListsHost, 1);
    left->addWidget(pctMeter);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(pendingListHost, 3);
    right->addSpacing(6);
    right->addWidget(lblReportsHeading);
    right->addWidget(mshflexReports, 2);
    right->addSpacing(6);
    right->addLayout(viewButtons);

    auto* layout = new QHBoxLayout(page);
    // The left and right columns share the page width 5:3. In the right column, the pending list
    // and the reports list share the height 3:2.
    layout->addLayout(left, 5);
    layout->addLayout(right, 3);
    return page;
}

// ---------------------------------------------------------------------------
// "&View Results"
// ---------------------------------------------------------------------------

QWidget* frmFinal::buildResultsPage()
{
    auto* page = new QWidget;
    tabSSTab2 = new QTabWidget(page);
    tabSSTab2->setObjectName(QStringLiteral("tabSSTab2"));
    const QStringList captions = { QStringLiteral("&X-ray"), QStringLiteral("&Ultrasound"),
        QStringLiteral("CT-Scan"), QStringLiteral("&Laboratory"), QStringLiteral("Heart Station"),
        QStringLiteral("Rehabilitation Medicine"), QStringLiteral("Nuclear"), QStringLiteral("Pulmonary"),
        QStringLiteral("Neurology") };
    // The results area builds each page's lists and buttons into these
    // (workspace::hooks().AttachToWorkspace).
    for (const QString& caption : captions)
        tabSSTab2->addTab(new QWidget, caption);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tabSSTab2);
    return page;
}

// ---------------------------------------------------------------------------
// Action bar
// ---------------------------------------------------------------------------

QWidget* frmFinal::buildActionBar()
{
    auto* bar = new QWidget(this);
    auto* layout = new QVBoxLayout(bar);
    layout->setContentsMargins(0, 6, 0, 0);
    // List order is the order on screen, which differs from the index order. Each button's object
    // name, array slot and click argument come from its index, so cmdNextPatient[ActPharmacy] is
    // the first button shown. ActHemodialysis is not listed, so slot 8 stays null.
    const QList<QPair<int, QString>> buttons = {
        { ActPharmacy, QStringLiteral("&Pharmacy") },
        { ActCentralSupply, QStringLiteral("&Central Supply") },
        { ActChangeDiet, QStringLiteral("Change &Diet") },
        { ActDischargeTransfer, QStringLiteral("Discharge Patient / Room Transfer") },
        { ActPostCharges, QStringLiteral("Post Charges") },
        { ActHeightWeight, QStringLiteral("Height and Weight") },
        { ActCashAssessment, QStringLiteral("CASH Assessment") },
        { ActSendClearance, QStringLiteral("Send Clearance") },
        { ActAdministeredMeds, QStringLiteral("Administered Medicines") },
        { ActClinicalAssessment, QStringLiteral("Clinical Assessment") },
    };
    for (const auto& [index, text] : buttons) {
        auto* button = new QPushButton(text, bar);
        button->setObjectName(QStringLiteral("cmdNextPatient%1").arg(index));
        button->setMinimumHeight(34);
        button->setAutoDefault(false);
        ui::connectGuarded(
            button, &QPushButton::clicked, this, [this, i = index] { cmdNextPatient_Click(i); });
        cmdNextPatient[size_t(index)] = button;
        layout->addWidget(button);
    }
    layout->addStretch(1);
    cmdExit = new QPushButton(QStringLiteral("&Back to Patient list"), bar);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setMinimumHeight(40);
    ui::connectGuarded(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    layout->addWidget(cmdExit);
    // Measured after every button is added, so the widest caption sets the bar's fixed width, with
    // 16 px of room beyond it.
    bar->setFixedWidth(bar->sizeHint().width() + 16);
    return bar;
}
