/*
 * Builds the widgets of the workspace's result pages inside tab pages that already exist in a
 * QTabWidget strip, keeps them in ResultsPages members and connects their clicks to the Results
 * procedures. ResultsPages is a QObject child of the strip, named so that find can look it up
 * under the workspace's window; attach creates it only when that lookup fails, and of throws
 * data::Error when it is missing. The constructor builds the pages first and calls wire() last,
 * because wire reads the grid and button pointers that the builders store.
 */
#include "results/ResultsPages.h"

#include "platform/data/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/RowList.h"
#include "services/Workspace.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <map>

namespace results {
namespace {

// The constructor sets this name and find searches for it; attach relies on the two matching to
// avoid building a second set of pages.
const char* const AttachedName = "resultsPages";

// The heading format every list shows until its first load.
const QString& emptyListFormat()
{
    // Column 0 is left empty, followed by Date Requested, Reference #, Examination and Status;
    // buildList applies this to every list.
    static const QString format = QStringLiteral(
        " |<Date Requested     |<Reference #|<Examination                              |<Status       ");
    return format;
}

// A styled bar used as the heading over lists and interpretation boxes.
QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("QLabel { background: #1F4E79; color: white; font-weight: bold; "
                                        "padding: 3px 6px; }"));
    return label;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Right-aligned so that each caption sits against the value to its right in infoLines.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A value label: a sunken panel that shows what a row click puts in it.
QLabel* value(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(140);
    // Mouse selection allows the shown text to be copied, while the label still cannot be edited.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

// A box that only displays (locked against typing).
QTextEdit* displayBox(QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    box->setReadOnly(true);
    return box;
}

QPushButton* button(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    // Keeps the button from acting as a default button when it has focus.
    b->setAutoDefault(false);
    b->setMinimumWidth(90);
    return b;
}

// Puts caption/value pairs on lines of a grid layout: `lines` lists, per
// line, the caption element of each pair; `valueOf` gives its value element.
template <size_t N>
QGridLayout* infoLines(
    std::array<QLabel*, N>& labels, const QList<QList<int>>& lines, const std::function<int(int)>& valueOf)
{
    // Each pair takes two adjacent columns, so captions fall in even columns and values in odd
    // ones; a line of three pairs fills columns 0 to 5.
    auto* grid = new QGridLayout;
    for (int line = 0; line < lines.size(); ++line) {
        int col = 0;
        for (int element : lines.at(line)) {
            grid->addWidget(labels[size_t(element)], line, col++);
            grid->addWidget(labels[size_t(valueOf(element))], line, col++);
        }
    }
    // Only value columns stretch, so captions keep their natural width. A caption missing from a
    // std::map-based valueOf makes .at throw std::out_of_range.
    for (int col = 1; col < grid->columnCount(); col += 2)
        grid->setColumnStretch(col, 1);
    return grid;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right, in the order they are passed.
    row->addStretch(1);
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

// The Refresh, Exit and View buttons of a radiology or the pulmonary page,
// made in the order the keyboard walks them (Refresh, View, Exit).
void refreshExitView(std::array<QPushButton*, 3>& set, const QString& exitText, QWidget* page)
{
    // Array indexes follow the handler numbering (0 Refresh, 1 Exit, 2 View), not the creation
    // order. These are plain QPushButtons, without button()'s width and default settings.
    set[0] = new QPushButton(QStringLiteral("Refresh"), page);
    set[2] = new QPushButton(QStringLiteral("View"), page);
    set[1] = new QPushButton(exitText, page);
}

QVBoxLayout* headed(QLabel* head, QWidget* content)
{
    auto* column = new QVBoxLayout;
    // The content gets stretch 1 so that it takes the height the heading leaves.
    column->setSpacing(2);
    column->addWidget(head);
    column->addWidget(content, 1);
    return column;
}

} // namespace

void ResultsPages::attach(services::Workspace& workspace, QTabWidget& strip)
{
    // The pages are built once per workspace. No pointer is kept because the strip, as QObject
    // parent, owns the object.
    if (find(workspace) == nullptr)
        new ResultsPages(workspace, strip);
}

ResultsPages* ResultsPages::find(services::Workspace& workspace)
{
    // Returns nullptr when no object with AttachedName exists under the workspace's window.
    return workspace.window()->findChild<ResultsPages*>(QLatin1String(AttachedName));
}

ResultsPages& ResultsPages::of(services::Workspace& workspace)
{
    if (ResultsPages* pages = find(workspace))
        return *pages;
    // Throwing here lets the Results procedures use the pages without checking for null.
    throw data::Error(QStringLiteral("The result pages are not available."));
}

void ResultsPages::showRadiologyViewButtons(bool shown)
{
    // Index 2 is View in each of the three radiology button sets.
    for (auto* set : { &cmdResultX, &cmdResultU, &cmdCtexit })
        (*set)[2]->setVisible(shown);
}

void ResultsPages::showPulmonaryPrint()
{
    // Shows View and hides the Interpretation heading and the frame that holds the pulmonary info
    // labels and interpretation box.
    cmdPulmo[2]->show();
    lblHead[11]->hide();
    fraPulmo->hide();
}

ResultsPages::ResultsPages(services::Workspace& workspace, QTabWidget& strip)
    : QObject(&strip)
    , w(workspace)
    , m_strip(strip)
{
    // Set before anything else so that find and of can locate this object afterwards.
    setObjectName(QLatin1String(AttachedName));
    // buildRadiologyPage uses tab directly as index 0 to 2 into its name and element tables, and
    // picks the X-ray button set for 0.
    for (int tab : { ResultsXray, ResultsUltrasound, ResultsCT })
        buildRadiologyPage(tab);
    buildLaboratoryPage();
    buildHeartPage();
    buildRehabilitationPage();
    buildNuclearPage();
    buildPulmonaryPage();
    buildNeurologyPage();
    // Must come after every builder, since it connects the grid and button pointers that they
    // fill.
    wire();
}

QWidget* ResultsPages::hostPage(int tab) const
{
    // The pages belong to the strip; tab is the strip index, and everything is built into that
    // page.
    return m_strip.widget(tab);
}

// The list of page `tab` under its member name, as it shows before its first
// load: the heading format and one empty row.
ui::FlexGrid* ResultsPages::buildList(int tab, const char* name)
{
    // The list is kept both in mshflexResults by page index and, through the return value, in the
    // caller's own member.
    ui::FlexGrid* grid = ui::headedList(QLatin1String(name), emptyListFormat(), hostPage(tab));
    mshflexResults[size_t(tab)] = grid;
    return grid;
}

void ResultsPages::buildRadiologyPage(int tab)
{
    QWidget* page = hostPage(tab);
    const char* names[] = { "mshflexXray", "mshflexUltra", "mshflexCT" };
    ui::FlexGrid* grid = buildList(tab, names[tab]);
    // Tab 0 uses the X-ray set, 1 the ultrasound set, and any other tab the CT set.
    std::array<QPushButton*, 3>& set = tab == 0 ? cmdResultX : tab == 1 ? cmdResultU : cmdCtexit;
    refreshExitView(set, tab == ResultsCT ? QStringLiteral("&Exit") : QStringLiteral("Exit"), page);
    // View starts disabled.
    set[2]->setEnabled(false);

    // Caption elements ("Trans. No.", "Trans.Date", "Result Date", "Exam
    // Name", "No. of Films", doctor) and the value element of each.
    static const int captionElements[3][6]
        = { { 0, 1, 2, 3, 4, 5 }, { 23, 22, 21, 20, 19, 18 }, { 35, 34, 33, 32, 31, 30 } };
    // lblXrayInfo holds 12 labels per tab. For example, the ultrasound Exam Name (i = 3) has
    // caption element 20 and value element 14, which is named lblXrayInfo14.
    static const int valueElements[3][6]
        = { { 6, 7, 8, 9, 10, 11 }, { 17, 16, 15, 14, 13, 12 }, { 29, 28, 27, 26, 25, 24 } };
    const QStringList captions = { QStringLiteral("Trans. No."), QStringLiteral("Trans.Date"),
        QStringLiteral("Result Date"), QStringLiteral("Exam Name"), QStringLiteral("No. of Films"),
        tab == ResultsUltrasound ? QStringLiteral("Sonologist") : QStringLiteral("Radiologist") };
    const int* caps = captionElements[tab];
    const int* vals = valueElements[tab];
    for (int i = 0; i < 6; ++i) {
        lblXrayInfo[size_t(caps[i])] = caption(captions.at(i), page);
        lblXrayInfo[size_t(vals[i])] = value(page);
        lblXrayInfo[size_t(vals[i])]->setObjectName(QStringLiteral("lblXrayInfo%1").arg(vals[i]));
    }
    // First line: Trans. No., Result Date, doctor; second: Trans.Date, Exam Name, No. of Films.
    std::map<int, int> valueOf;
    // Maps each caption element to its value element so that infoLines can place the pairs.
    for (int i = 0; i < 6; ++i)
        valueOf[caps[i]] = vals[i];
    QGridLayout* info
        = infoLines(lblXrayInfo, { { caps[0], caps[2], caps[5] }, { caps[1], caps[3], caps[4] } },
            [&valueOf](int element) { return valueOf.at(element); });

    QTextEdit* box = displayBox(page);
    const char* boxes[] = { "txtXrayInterp", "txtUltraInterp", "txtCTInterp" };
    box->setObjectName(QLatin1String(boxes[tab]));
    (tab == 0 ? mshflexXray : tab == 1 ? mshflexUltra : mshflexCT) = grid;
    (tab == 0 ? txtXrayInterp : tab == 1 ? txtUltraInterp : txtCTInterp) = box;
    // Each radiology tab takes two lblHead slots: X-ray 1 and 0, ultrasound 3 and 2, CT 5 and 4.
    // Nuclear uses 6 and 7, heart 8, laboratory 9 and pulmonary 10 and 11.
    lblHead[size_t(2 * tab + 1)] = heading(QStringLiteral("List of Examinations"), page);
    lblHead[size_t(2 * tab)] = heading(QStringLiteral("Interpretation"), page);

    auto* lists = new QHBoxLayout;
    // The list and the interpretation box share the width 3 to 2.
    lists->addLayout(headed(lblHead[size_t(2 * tab + 1)], grid), 3);
    lists->addLayout(headed(lblHead[size_t(2 * tab)], box), 2);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(info);
    layout->addLayout(lists, 1);
    // On screen the order is View, Refresh, Exit, which are indexes 2, 0 and 1.
    layout->addLayout(buttonRow({ set[2], set[0], set[1] }));
}

void ResultsPages::buildLaboratoryPage()
{
    QWidget* page = hostPage(ResultsLaboratory);
    mshflexLab = buildList(ResultsLaboratory, "mshflexLab");
    // The tabular list starts hidden and sits in the same layout as mshflexLab, each with stretch
    // 1.
    mshflexLabTabular = ui::rowList(QStringLiteral("mshflexLabTabular"), page);
    mshflexLabTabular->hide();
    lblHead[9] = heading(QStringLiteral("List of Examinations"), page);
    cmdLabView[0] = button(QStringLiteral("View Result Per Exam"), page);
    cmdLabView[1] = button(QStringLiteral("View Result Per ChargeSlip"), page);
    cmdTabular = button(QStringLiteral("View Tabular Format"), page);
    // The tabular view button starts disabled.
    cmdTabular->setEnabled(false);
    // Indexes follow cmdExitResultL_Click: 0 Exit, 1 Refresh. The row shows Refresh before Exit.
    cmdExitResultL[0] = button(QStringLiteral("Exit"), page);
    cmdExitResultL[1] = button(QStringLiteral("Refresh"), page);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(2);
    layout->addWidget(lblHead[9]);
    layout->addWidget(mshflexLab, 1);
    layout->addWidget(mshflexLabTabular, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdLabView[0]);
    buttons->addWidget(cmdLabView[1]);
    buttons->addWidget(cmdTabular);
    buttons->addStretch(1);
    buttons->addWidget(cmdExitResultL[1]);
    buttons->addWidget(cmdExitResultL[0]);
    layout->addSpacing(4);
    layout->addLayout(buttons);
}

void ResultsPages::buildHeartPage()
{
    QWidget* page = hostPage(ResultsHeart);
    mshflexHeart = buildList(ResultsHeart, "mshflexHeart");
    fraHeart = new QGroupBox(page);
    const QStringList captions = { QStringLiteral("Request No."), QStringLiteral("Exam Date"),
        QStringLiteral("Result Date"), QStringLiteral("Exam Name"), QStringLiteral("Attending Doctor"),
        QStringLiteral("Cardiologist") };
    for (int i = 0; i < 6; ++i) {
        lblHEart[size_t(i)] = caption(captions.at(i), fraHeart);
        // lblHEart 0 to 5 are captions and 6 to 11 their values, so the lambda below maps e to e +
        // 6.
        lblHEart[size_t(i + 6)] = value(fraHeart);
        lblHEart[size_t(i + 6)]->setObjectName(QStringLiteral("lblHEart%1").arg(i + 6));
    }
    // Captions 0 to 2 down the left column, 3 to 5 down the right.
    fraHeart->setLayout(infoLines(lblHEart, { { 0, 3 }, { 1, 4 }, { 2, 5 } }, [](int e) { return e + 6; }));
    lblHead[8] = heading(QStringLiteral("List of Examinations"), page);
    cmdExitResultE[0] = button(QStringLiteral("Exit"), page);
    cmdExitResultE[1] = button(QStringLiteral("Refresh"), page);
    cmdExitResultE[2] = button(QStringLiteral("View"), page);
    // View starts disabled.
    cmdExitResultE[2]->setEnabled(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(fraHeart);
    layout->addLayout(headed(lblHead[8], mshflexHeart), 1);
    // On screen the order is Refresh, View, Exit, which are indexes 1, 2 and 0.
    layout->addLayout(buttonRow({ cmdExitResultE[1], cmdExitResultE[2], cmdExitResultE[0] }));
}

void ResultsPages::buildRehabilitationPage()
{
    QWidget* page = hostPage(ResultsRehabilitation);
    // This page has no buttons; only a click on mshflexPT is wired.
    mshflexPT = buildList(ResultsRehabilitation, "mshflexPT");
    lblPT = heading(QStringLiteral("List of Examinations"), page);
    const QStringList titles
        = { QStringLiteral("Result"), QStringLiteral("Initial Evaluation"), QStringLiteral("Endorsement") };
    auto* frames = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        // Each of the three boxes (Result, Initial Evaluation, Endorsement) sits in its own titled
        // group box, named txtPT0 to txtPT2.
        fraPT[size_t(i)] = new QGroupBox(titles.at(i), page);
        txtPT[size_t(i)] = displayBox(fraPT[size_t(i)]);
        txtPT[size_t(i)]->setAcceptRichText(false);
        txtPT[size_t(i)]->setObjectName(QStringLiteral("txtPT%1").arg(i));
        auto* inner = new QVBoxLayout(fraPT[size_t(i)]);
        inner->addWidget(txtPT[size_t(i)]);
        frames->addWidget(fraPT[size_t(i)]);
    }
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(headed(lblPT, mshflexPT), 3);
    layout->addLayout(frames, 2);
}

void ResultsPages::buildNuclearPage()
{
    QWidget* page = hostPage(ResultsNuclear);
    mshflexNuclear = buildList(ResultsNuclear, "mshflexNuclear");
    // Caption element: value element.
    static const std::map<int, int> valueOf = { { 0, 5 }, { 2, 6 }, { 4, 7 }, { 1, 8 }, { 3, 9 } };
    const QStringList captions = { QStringLiteral("Trans. No."), QStringLiteral("Exam. Name"),
        QStringLiteral("Trans. Date"), QStringLiteral("Attending Dr."), QStringLiteral("Result Date") };
    // Captions take elements 0 to 4 in list order, and their values take 5 to 9 through valueOf.
    // For example, Exam. Name is element 1 and its value is element 8.
    for (int i = 0; i < 5; ++i) {
        lblNuclearInfo[size_t(i)] = caption(captions.at(i), page);
        lblNuclearInfo[size_t(valueOf.at(i))] = value(page);
        lblNuclearInfo[size_t(valueOf.at(i))]->setObjectName(
            QStringLiteral("lblNuclearInfo%1").arg(valueOf.at(i)));
    }
    // First line: Trans. No., Result Date, Attending Dr.; second line: Trans. Date, Exam. Name.
    // valueOf is static, so the capture-less lambda can read it.
    QGridLayout* info
        = infoLines(lblNuclearInfo, { { 0, 4, 3 }, { 2, 1 } }, [](int e) { return valueOf.at(e); });
    lblHead[7] = heading(QStringLiteral("List of Examinations"), page);
    lblHead[6] = heading(QStringLiteral("Interpretation"), page);
    // The group box holds the Interpretation heading (lblHead[6]) above the nuclear interpretation
    // box.
    fraInterpretation = new QGroupBox(page);
    txtNucInterp = displayBox(fraInterpretation);
    txtNucInterp->setAcceptRichText(false);
    txtNucInterp->setObjectName(QStringLiteral("txtNucInterp"));
    auto* inner = new QVBoxLayout(fraInterpretation);
    inner->addWidget(lblHead[6]);
    inner->addWidget(txtNucInterp, 1);
    cmdNuclear[0] = button(QStringLiteral("Refresh"), page);
    // Indexes follow cmdNuclear_Click: 0 Refresh, 1 &Exit.
    cmdNuclear[1] = button(QStringLiteral("&Exit"), page);
    auto* left = headed(lblHead[7], mshflexNuclear);
    auto* leftButtons = new QHBoxLayout;
    leftButtons->addWidget(cmdNuclear[0]);
    leftButtons->addWidget(cmdNuclear[1]);
    leftButtons->addStretch(1);
    // The nuclear buttons sit under the list in the left column rather than across the page.
    left->addLayout(leftButtons);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 3);
    lists->addWidget(fraInterpretation, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(info);
    layout->addLayout(lists, 1);
}

void ResultsPages::buildPulmonaryPage()
{
    QWidget* page = hostPage(ResultsPulmonary);
    // The pulmonary headings are plain labels, not styled by heading().
    lblHead[10] = new QLabel(QStringLiteral("List of Examinations"), page);
    lblHead[11] = new QLabel(QStringLiteral("Interpretation"), page);
    mshflexPulmo = buildList(ResultsPulmonary, "mshflexPulmo");
    fraPulmo = new QGroupBox(page);
    txtPulmoInterpretation = displayBox(fraPulmo);
    txtPulmoInterpretation->setAcceptRichText(false);
    txtPulmoInterpretation->setObjectName(QStringLiteral("txtPulmoInterpretation"));
    refreshExitView(cmdPulmo, QStringLiteral("Exit"), page);
    // The View button shows only with the pulmonary print (showPulmonaryPrint).
    cmdPulmo[2]->hide();

    const QStringList captions = { QStringLiteral("Trans. No."), QStringLiteral("Trans. Date"),
        QStringLiteral("Result Date"), QStringLiteral("Exam Name"), QStringLiteral("Doctor") };
    // lblPulmoInfo 0 to 4 are captions and 5 to 9 values, one pair per line inside fraPulmo.
    for (int i = 0; i < 5; ++i) {
        lblPulmoInfo[size_t(i)] = caption(captions.at(i), fraPulmo);
        lblPulmoInfo[size_t(i + 5)] = value(fraPulmo);
        lblPulmoInfo[size_t(i + 5)]->setObjectName(QStringLiteral("lblPulmoInfo%1").arg(i + 5));
    }
    auto* frame = new QVBoxLayout(fraPulmo);
    frame->addLayout(
        infoLines(lblPulmoInfo, { { 0 }, { 1 }, { 2 }, { 3 }, { 4 } }, [](int e) { return e + 5; }));
    frame->addWidget(txtPulmoInterpretation, 1);

    // Headings sit in row 0 and the list and frame in row 1. The columns share width 3 to 2, so
    // showPulmonaryPrint hides both parts of column 1.
    auto* columns = new QGridLayout;
    columns->addWidget(lblHead[10], 0, 0);
    columns->addWidget(lblHead[11], 0, 1);
    columns->addWidget(mshflexPulmo, 1, 0);
    columns->addWidget(fraPulmo, 1, 1);
    columns->setColumnStretch(0, 3);
    columns->setColumnStretch(1, 2);
    columns->setRowStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(columns, 1);
    // On screen the order is View, Refresh, Exit, which are indexes 2, 0 and 1.
    layout->addLayout(buttonRow({ cmdPulmo[2], cmdPulmo[0], cmdPulmo[1] }));
}

void ResultsPages::buildNeurologyPage()
{
    QWidget* page = hostPage(ResultsNeurology);
    mshflexNeuro = buildList(ResultsNeurology, "mshflexNeuro");
    // Indexes follow cmdNeuro_Click: 0 Refresh, 1 View, 2 Exit; View starts disabled.
    cmdNeuro[0] = button(QStringLiteral("Refresh"), page);
    cmdNeuro[1] = button(QStringLiteral("View"), page);
    cmdNeuro[2] = button(QStringLiteral("Exit"), page);
    cmdNeuro[1]->setEnabled(false);
    auto* layout = new QVBoxLayout(page);
    // The neurology heading is not stored in lblHead.
    layout->addLayout(headed(heading(QStringLiteral("List of Examinations"), page), mshflexNeuro), 1);
    layout->addLayout(buttonRow({ cmdNeuro[0], cmdNeuro[1], cmdNeuro[2] }));
}

void ResultsPages::wire()
{
    // The slots capture the workspace's address, not a copy.
    services::Workspace* ws = &w;
    const auto onClick = [this, ws](ui::FlexGrid* grid, void (*handler)(services::Workspace&)) {
        // Each grid's Click runs its row-click procedure, which has no error handler of its own,
        // so errors escaping it reach the guard.
        ui::connectGuarded(grid, &ui::FlexGrid::Click, this, [ws, handler] { handler(*ws); });
    };
    onClick(mshflexXray, mshflexXray_Click);
    onClick(mshflexUltra, mshflexUltra_Click);
    onClick(mshflexCT, mshflexCT_Click);
    onClick(mshflexLab, mshflexLab_Click);
    onClick(mshflexLabTabular, mshflexLabTabular_Click);
    onClick(mshflexHeart, mshflexHeart_Click);
    onClick(mshflexPT, mshflexPT_Click);
    onClick(mshflexNuclear, mshflexNuclear_Click);
    onClick(mshflexPulmo, mshflexPulmo_Click);
    onClick(mshflexNeuro, mshflexNeuro_Click);

    // Each button array's handler shows its own errors; the guard catches
    // anything that still escapes.
    const auto onButtons = [this, ws](auto& set, void (*handler)(services::Workspace&, int)) {
        // Each connection captures its own index i, so a click on cmdPulmo[2] (View) calls
        // cmdPulmo_Click(w, 2). The generic set parameter accepts button arrays of any size.
        for (int i = 0; i < int(set.size()); ++i)
            ui::connectGuarded(
                set[size_t(i)], &QPushButton::clicked, this, [ws, handler, i] { handler(*ws, i); });
    };
    onButtons(cmdResultX, cmdResultX_Click);
    onButtons(cmdResultU, cmdResultU_Click);
    onButtons(cmdCtexit, cmdCtexit_Click);
    onButtons(cmdLabView, cmdLabView_Click);
    onButtons(cmdExitResultL, cmdExitResultL_Click);
    onButtons(cmdExitResultE, cmdExitResultE_Click);
    onButtons(cmdNuclear, cmdNuclear_Click);
    onButtons(cmdPulmo, cmdPulmo_Click);
    onButtons(cmdNeuro, cmdNeuro_Click);
    // cmdTabular is a single button, so its handler takes no index.
    ui::connectGuarded(cmdTabular, &QPushButton::clicked, this, [ws] { cmdTabular_Click(*ws); });
}

} // namespace results
