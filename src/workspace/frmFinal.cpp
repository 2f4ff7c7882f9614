// The patient workspace: construction and layout of its controls.
#include "workspace/frmFinal.h"

#include "platform/ui/CheckList.h"
#include "platform/ui/ColumnRoom.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "workspace/ClientArea.h"
#include "workspace/HeadingBar.h"
#include "workspace/ReportPictures.h"
#include "workspace/WorkspaceHooks.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

namespace {

// The assessment list's description column, and the least it keeps (twips).
constexpr int kAssessmentDescription = 5;
constexpr int kAssessmentDescriptionLeast = 1500;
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

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The height a list or grid needs to show `rows` rows of `rowHeight`, with its
// heading (`headingHeight`), its frame and a horizontal scroll bar.
int heightForRows(const QAbstractScrollArea* view, int rows, int rowHeight, int headingHeight = 0)
{
    return rows * rowHeight + headingHeight + view->horizontalScrollBar()->sizeHint().height()
        + 2 * view->frameWidth();
}

// A catalogue shows at least six lines.
constexpr int kCatalogueLines = 6;
// The orders cart shows at least five rows.
constexpr int kCartRows = 5;

ui::CheckList* catalogueList(const QString& name, QWidget* parent)
{
    auto* list = new ui::CheckList(parent);
    list->setObjectName(name);
    list->setSorted(true);
    list->setFixedWidthFont(true);
    list->setMinimumWidth(160);
    // A line is as tall as its text or its check box, with the item's margins.
    const int line = std::max(list->fontMetrics().height(),
                         list->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list))
        + 4;
    list->setMinimumHeight(heightForRows(list, kCatalogueLines, line));
    return list;
}

ui::FlexGrid* grid(const QString& name, QWidget* parent)
{
    auto* g = new ui::FlexGrid(parent);
    g->setObjectName(name);
    g->setSelectionMode(ui::flexSelectionByRow);
    return g;
}

// A grid with a heading format and one empty data row.
ui::FlexGrid* listGrid(const QString& name, const QString& format, QWidget* parent)
{
    ui::FlexGrid* g = grid(name, parent);
    g->setRows(2);
    g->setFormatString(format);
    return g;
}

QGroupBox* framed(const QString& title, QWidget* content, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

} // namespace

frmFinal::frmFinal()
{
    setMdiChild(true);
    setCaption(QStringLiteral("Clinical Procedures"));

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(1);
    ui::connectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    buildHeader();

    tabSSTab1 = new QTabWidget(this);
    tabSSTab1->setObjectName(QStringLiteral("tabSSTab1"));
    tabSSTab1->addTab(buildSendRequestsPage(), QStringLiteral("&Send Requests"));
    tabSSTab1->addTab(buildNursesActivityPage(), QStringLiteral("Nurses Activity Request"));
    tabSSTab1->addTab(buildResultsPage(), QStringLiteral("&View Results"));
    tabSSTab1->addTab(buildVitalSignsPage(), QStringLiteral("Vita&L Signs"));
    tabSSTab1->addTab(buildNursesNotesPage(), QStringLiteral("&Nurses Notes"));
    tabSSTab1->addTab(buildProfilePage(), QStringLiteral("Patient Pro&File"));
    tabSSTab1->addTab(buildClinicalSummaryPage(), QStringLiteral("&Clinical Summary"));
    tabSSTab1->addTab(buildSchedulePage(), QStringLiteral("Schedule Operation"));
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
    root->addWidget(frame3);
    root->addLayout(body, 1);

    setHeaderDesignValues();
    services::setOpenWorkspace(this);
    workspace::hooks().AttachToWorkspace(*this);
}

frmFinal::~frmFinal()
{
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

    txtPatient = headerBox(frame3, QStringLiteral("txtPatient"), 24);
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
    txtDoctor2->setMinimumWidth(
        txtDoctor2->fontMetrics().horizontalAdvance(capitals) * kDoctorNameChars / int(capitals.size()) + 12);
    // The name shows in bold: its box is sized for bold letters.
    txtPatient->setFont(bold);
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
    grid->addWidget(lblPhilhealth[0], 2, 8, 1, 2);
    grid->addWidget(lblPhilhealth[1], 2, 10, 1, 2);
    // Long texts take the room that is left.
    for (QLineEdit* wide :
        { txtPatient, txtDoctor2, txtDateAdmitted, txtStatus, txtAdiet, txtPxAccount, txtDiagnosis })
        grid->setAlignment(wide, Qt::Alignment());
    const int stretch[] = { 1, 0, 3, 0, 0, 5 };
    for (int c = 0; c < 6; ++c)
        grid->setColumnStretch(c * 2 + 1, stretch[c]);
}

// Header boxes show the start of a long text, and the whole of it in their
// tool tip.
void frmFinal::showHeaderStarts()
{
    for (QLineEdit* box : frame3->findChildren<QLineEdit*>()) {
        box->setCursorPosition(0);
        box->setToolTip(box->text().trimmed());
    }
}

// ---------------------------------------------------------------------------
// "&Send Requests": the catalogue lists and the orders cart
// ---------------------------------------------------------------------------

QWidget* frmFinal::buildSendRequestsPage()
{
    auto* page = new QWidget;

    lstListLaboratory = catalogueList(QStringLiteral("lstListLaboratory"), page);
    lstListXray = catalogueList(QStringLiteral("lstListXray"), page);
    lstListUltra = catalogueList(QStringLiteral("lstListUltra"), page);
    lstListOthers = catalogueList(QStringLiteral("lstListOthers"), page);
    cmdLabMore = new QPushButton(QStringLiteral("Search Laboratory Exams"), page);
    cmdXrayMore = new QPushButton(QStringLiteral("Search Xray Exams"), page);
    cmdUltraMore = new QPushButton(QStringLiteral("Search Ultrasound Exams"), page);

    // The four catalogues side by side, each under its heading bar with its
    // search button below it: the height of the page goes to the lists.
    auto* catalogues = new QGridLayout;
    catalogues->setHorizontalSpacing(8);
    catalogues->setVerticalSpacing(2);
    const QList<std::tuple<QString, ui::CheckList*, QPushButton*>> columns = {
        { QStringLiteral("Laboratory"), lstListLaboratory, cmdLabMore },
        { QStringLiteral("X-Ray"), lstListXray, cmdXrayMore },
        { QStringLiteral("Ultrasound"), lstListUltra, cmdUltraMore },
        { QStringLiteral("Other Departments"), lstListOthers, nullptr },
    };
    for (int c = 0; c < int(columns.size()); ++c) {
        const auto& [title, list, more] = columns.at(c);
        catalogues->addWidget(workspace::headingBar(title, page), 0, c);
        catalogues->addWidget(list, 1, c);
        if (more != nullptr) {
            more->setAutoDefault(false);
            catalogues->addWidget(more, 2, c, Qt::AlignRight);
        }
        catalogues->setColumnStretch(c, 1);
    }
    catalogues->setRowStretch(1, 1);

    mshflexOrders = grid(QStringLiteral("mshflexOrders"), page);
    mshflexOrders->setMinimumWidth(ui::twipsToPixels(4155, this));
    mshflexOrders->setMinimumHeight(
        heightForRows(mshflexOrders, kCartRows, mshflexOrders->verticalHeader()->defaultSectionSize(),
            std::max(mshflexOrders->horizontalHeader()->sizeHint().height(),
                mshflexOrders->fontMetrics().height() + 8)));
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), page);
    cmdSave = new QPushButton(QStringLiteral("&Save"), page);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    ui::connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });

    // The exam profile rows: a working table the user never sees.
    mshflexProfileList = grid(QStringLiteral("mshflexProfileList"), page);
    mshflexProfileList->hide();

    // The cart under its heading bar, Delete and Save at its right.
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdSave);
    auto* cartRow = new QHBoxLayout;
    cartRow->setSpacing(6);
    cartRow->addWidget(mshflexOrders, 1);
    cartRow->addLayout(buttons);
    QLabel* cartBar = workspace::headingBar(QStringLiteral("Requests to Send"), page);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(2);
    layout->addLayout(catalogues, 3);
    layout->addSpacing(8);
    layout->addWidget(cartBar);
    layout->addLayout(cartRow, 2);
    return page;
}

// ---------------------------------------------------------------------------
// "Nurses Activity Request": request status and the station reports list
// ---------------------------------------------------------------------------

QWidget* frmFinal::buildNursesActivityPage()
{
    auto* page = new QWidget;
    const QString status = QStringLiteral(" |<ITEM DESCRIPTION                                     "
                                          "|QTY|DEPT|<DATE/TIME                     |<Code");
    const QString headings[] = { QStringLiteral("List of Processed Requests"),
        QStringLiteral("List of Pending Requests"), QStringLiteral("List of Exams with Results") };
    for (int i = 0; i < 3; ++i) {
        mshflexProcessed[size_t(i)] = listGrid(QStringLiteral("mshflexProcessed%1").arg(i), status, page);
        lblListHeading[size_t(i)] = workspace::headingBar(headings[i], page);
    }

    // The clinical assessments, with the note that stands in for an empty list.
    fraAssessment = new QGroupBox(QStringLiteral("List of Assessment Entered"), page);
    fraAssessment->setObjectName(QStringLiteral("fraAssessment"));
    mshflexList = grid(QStringLiteral("mshflexList"), fraAssessment);
    mshflexList->setRows(2);
    // The description takes the width the other columns leave, load after load.
    ui::giveRestOfWidth(*mshflexList, kAssessmentDescription, kAssessmentDescriptionLeast);
    txtMessage = new QLineEdit(QStringLiteral("No Assessment Entered"), fraAssessment);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    txtMessage->setFocusPolicy(Qt::NoFocus);
    txtMessage->setAlignment(Qt::AlignCenter);
    txtMessage->setFixedWidth(txtMessage->fontMetrics().horizontalAdvance(txtMessage->text()) + 48);
    // The note stands over the middle of the empty list.
    auto* assessment = new QGridLayout(fraAssessment);
    // Thin margins: the list's rows get the height of the frame.
    assessment->setContentsMargins(4, 2, 4, 4);
    assessment->addWidget(mshflexList, 0, 0);
    assessment->addWidget(txtMessage, 0, 0, Qt::AlignCenter);
    txtMessage->raise();

    // The pending-request report, of this station and of all stations.
    const QString reportCaptions[] = { QStringLiteral("Pending Requests Current Station"),
        QStringLiteral("Pending Requests All Station") };
    const QString reportTips[] = { QStringLiteral("View All Pending Request in current Station"),
        QStringLiteral("View All Pending Request in All Station") };
    // One under the other: the right column stays narrow enough for the
    // assessment list at the left to show its columns.
    auto* reportButtons = new QGridLayout;
    reportButtons->setVerticalSpacing(0);
    for (int i = 0; i < 2; ++i) {
        auto* picture = new QToolButton(page);
        picture->setObjectName(QStringLiteral("imgPendingRequest%1").arg(i));
        picture->setIcon(QIcon(workspace::pictures::picture(i == 0 ? 8 : 6)));
        picture->setIconSize(QSize(21, 18));
        picture->setAutoRaise(true);
        picture->setToolTip(reportTips[i]);
        picture->setCursor(Qt::PointingHandCursor);
        auto* label = new QLabel(reportCaptions[i], page);
        label->setObjectName(QStringLiteral("lblPendingRequest%1").arg(i));
        imgPendingRequest[size_t(i)] = picture;
        lblPendingRequest[size_t(i)] = label;
        reportButtons->addWidget(picture, i, 0);
        reportButtons->addWidget(label, i, 1);
    }
    reportButtons->setColumnStretch(1, 1);

    mshflexReports = grid(QStringLiteral("mshflexReports"), page);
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
    left->addWidget(lblListHeading[0]);
    left->addWidget(mshflexProcessed[0], 3);
    left->addSpacing(6);
    left->addWidget(lblListHeading[2]);
    left->addWidget(mshflexProcessed[2], 3);
    left->addSpacing(6);
    left->addWidget(fraAssessment, 3);
    left->addWidget(pctMeter);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(lblListHeading[1]);
    right->addWidget(mshflexProcessed[1], 3);
    right->addLayout(reportButtons);
    right->addSpacing(6);
    right->addWidget(lblReportsHeading);
    right->addWidget(mshflexReports, 2);
    right->addSpacing(6);
    right->addLayout(viewButtons);

    auto* layout = new QHBoxLayout(page);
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
    const QString examFormat = QStringLiteral(
        " |<Date Requested     |<Reference #|<Examination                              |<Status       ");
    for (int i = 0; i < int(captions.size()); ++i) {
        auto* sub = new QWidget;
        auto* layout = new QVBoxLayout(sub);
        if (i == ResultsPulmonary) {
            lblHead[10] = new QLabel(QStringLiteral("List of Examinations"), sub);
            lblHead[11] = new QLabel(QStringLiteral("Interpretation"), sub);
            mshflexPulmo = listGrid(QStringLiteral("mshflexPulmo"), examFormat, sub);
            mshflexResults[i] = mshflexPulmo;
            fraPulmo = new QGroupBox(sub);
            auto* interpretation = new QVBoxLayout(fraPulmo);
            interpretation->addWidget(new QTextEdit(fraPulmo));
            auto* columns = new QGridLayout;
            columns->addWidget(lblHead[10], 0, 0);
            columns->addWidget(lblHead[11], 0, 1);
            columns->addWidget(mshflexPulmo, 1, 0);
            columns->addWidget(fraPulmo, 1, 1);
            columns->setColumnStretch(0, 1);
            columns->setColumnStretch(1, 1);
            layout->addLayout(columns, 1);
        } else {
            mshflexResults[i] = listGrid(QStringLiteral("mshflexResults%1").arg(i), examFormat, sub);
            layout->addWidget(mshflexResults[i], 1);
        }
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        auto addButtons = [&](std::array<QPushButton*, 3>& set) {
            set[0] = new QPushButton(QStringLiteral("&Refresh"), sub);
            set[2] = new QPushButton(QStringLiteral("View"), sub);
            set[1] = new QPushButton(QStringLiteral("E&xit"), sub);
            ui::connectGuarded(
                set[0], &QPushButton::clicked, this, [this, i] { workspace::hooks().LoadResults(*this, i); });
            ui::connectGuarded(set[1], &QPushButton::clicked, this, [this] { cmdExit_Click(); });
            for (QPushButton* b : set)
                buttons->addWidget(b);
        };
        if (i == ResultsXray)
            addButtons(cmdResultX);
        else if (i == ResultsUltrasound)
            addButtons(cmdResultU);
        else if (i == ResultsCT)
            addButtons(cmdCtexit);
        else if (i == ResultsPulmonary)
            addButtons(cmdPulmo);
        if (buttons->count() > 1)
            layout->addLayout(buttons);
        tabSSTab2->addTab(sub, captions.at(i));
    }
    cmdPulmo[2]->hide();

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tabSSTab2);
    return page;
}

// ---------------------------------------------------------------------------
// Documentation pages
// ---------------------------------------------------------------------------

QWidget* frmFinal::buildVitalSignsPage()
{
    auto* page = new QWidget;
    mshflexProcessed[3] = listGrid(QStringLiteral("mshflexProcessed3"),
        QStringLiteral(" |<Date/Time          |<BP      |<Temp |<Pulse|<Resp |<O2 Sat|<Taken By         "),
        page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(framed(QStringLiteral("Vital Signs History"), mshflexProcessed[3], page));
    return page;
}

QWidget* frmFinal::buildNursesNotesPage()
{
    auto* page = new QWidget;
    auto* notes = listGrid(QStringLiteral("mshflexNotes"),
        QStringLiteral(" |<Date     |<Time    |<Shift|<Notes                                             "
                       "|<Nurse            "),
        page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(framed(QStringLiteral("Nurses Notes"), notes, page));
    return page;
}

QWidget* frmFinal::buildProfilePage()
{
    auto* page = new QWidget;
    txtADMDiagnosis = headerBox(page, QStringLiteral("txtADMDiagnosis"));
    txtChiefComplaints = headerBox(page, QStringLiteral("txtChiefComplaints"));
    txtImpression = headerBox(page, QStringLiteral("txtImpression"));
    txtMannerOfAdmission = headerBox(page, QStringLiteral("txtMannerOfAdmission"));
    cmdSaveprofile = new QPushButton(QStringLiteral("&Save"), page);

    auto* box = new QGroupBox(QStringLiteral("Admission"), page);
    auto* form = new QGridLayout(box);
    form->addWidget(caption(QStringLiteral("Admitting Diagnosis:"), box), 0, 0);
    form->addWidget(txtADMDiagnosis, 0, 1);
    form->addWidget(caption(QStringLiteral("Chief Complaints:"), box), 1, 0);
    form->addWidget(txtChiefComplaints, 1, 1);
    form->addWidget(caption(QStringLiteral("Impression:"), box), 2, 0);
    form->addWidget(txtImpression, 2, 1);
    form->addWidget(caption(QStringLiteral("Manner of Admission:"), box), 3, 0);
    form->addWidget(txtMannerOfAdmission, 3, 1);
    form->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSaveprofile);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

QWidget* frmFinal::buildClinicalSummaryPage()
{
    auto* page = new QWidget;
    mshflexClin = listGrid(QStringLiteral("mshflexClin"),
        QStringLiteral(
            " |<Adm. No.  |<Admission Date     |<Discharge Date     |<Final Diagnosis                    "),
        page);
    txtClinicalSummary = new QTextEdit(page);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(framed(QStringLiteral("Previous Admissions"), mshflexClin, page), 1);
    layout->addWidget(framed(QStringLiteral("Clinical Summary"), txtClinicalSummary, page), 1);
    return page;
}

QWidget* frmFinal::buildSchedulePage()
{
    auto* page = new QWidget;
    MonthView1 = new QCalendarWidget(page);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setMaximumWidth(320);
    auto* rooms = listGrid(QStringLiteral("mshflexORSchedule"),
        QStringLiteral(
            " |<Time    |<Operating Room |<Procedure                          |<Surgeon              "),
        page);
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    left->addWidget(MonthView1);
    left->addStretch(1);
    layout->addLayout(left);
    layout->addWidget(framed(QStringLiteral("Operating Room Schedule"), rooms, page), 1);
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
    bar->setFixedWidth(bar->sizeHint().width() + 16);
    return bar;
}
