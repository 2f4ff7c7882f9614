/*
 * Runs the modal "Remarks Entry" dialog that every exam order passes through, and hands its
 * answers back through the global state rather than return values. AskFor stores the department
 * and, for LB, the exam ID, then shows the dialog; the load step resets the answers and fills the
 * specimen label, and the first show event runs the activation step, which sets the priority
 * options, the controls each department sees and the window height. Enter validates, writes
 * RemarksStat, RemarksText, RemarksReason, the portable and AM pick-up flags and the transplant
 * and dialysis IDs, then unloads; any other way out goes through Cancel, which writes routine
 * defaults and sets RemarksCancelled for AskFor to read. Specimens come from a stored procedure
 * into a floating grid, and the reader and physiatrist boxes are checked against the shared code
 * search component.
 */
#include "ordering/frmRemarks.h"

#include "components/CodeSearch.h"
#include "components/KeyFilter.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Strings.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// 5610 twips is 374 px at 96 dpi, where 15 twips make one pixel.
constexpr int kClientWidth = 5610; // twips
// The caption bar the designed window heights include.
constexpr int kCaptionTwips = 465;

// Letters in upper case through the keystroke filter (its stand-in rule when
// the component is not there).
void upperKey(int& KeyAscii)
{
    // Uses the shared KeyFilter component when one is set, otherwise ui::keyUpper.
    if (const auto& filter = g().KeyFilter)
        KeyAscii = filter->AllUppers(KeyAscii);
    else
        ui::keyUpper(KeyAscii);
}

// Exact, case-sensitive comparison against each tag in turn.
bool isOneOf(const QString& tag, std::initializer_list<const char*> tags)
{
    for (const char* t : tags) {
        if (tag == QLatin1String(t))
            return true;
    }
    return false;
}

QPlainTextEdit* textArea(QWidget* parent, const QString& name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    // Tab moves to the next control instead of typing a tab, so the tab order set below works
    // through these boxes.
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

} // namespace

frmRemarks::frmRemarks()
{
    setCaption(QStringLiteral("Remarks Entry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildControls();
    // The dialog starts at the short height; the activation step may switch it to the tall one.
    setWindowHeight(kShortHeightTwips);
}

frmRemarks::~frmRemarks() = default;

void frmRemarks::buildControls()
{
    lblExam = new QLabel(QStringLiteral("Examination Type"), this);
    ui::placeTwips(lblExam, 120, 90, 1560, 255);

    // Routine (0) and Stat (1) share a button group, and Routine starts checked.
    Option1[0] = new QRadioButton(QStringLiteral("Routine"), this);
    Option1[1] = new QRadioButton(QStringLiteral("Stat"), this);
    ui::placeTwips(Option1[0], 1860, 60, 1000, 285);
    ui::placeTwips(Option1[1], 2880, 60, 780, 285);
    Option1[0]->setChecked(true);
    auto* priority = new QButtonGroup(this);
    priority->addButton(Option1[0], 0);
    priority->addButton(Option1[1], 1);

    chkAMPickUp = new QCheckBox(QStringLiteral("In AM Pick UP"), this);
    chkAMPickUp->setObjectName(QStringLiteral("chkAMPickUp"));
    ui::placeTwips(chkAMPickUp, 3720, 60, 1800, 285);

    fraSpecimen = new QGroupBox(this);
    fraSpecimen->setObjectName(QStringLiteral("fraSpecimen"));
    fraSpecimen->setFlat(true);
    ui::placeTwips(fraSpecimen, 60, 330, 5490, 375);
    lblSpecimen[0] = new QLabel(QStringLiteral("Specimen"), fraSpecimen);
    ui::placeTwips(lblSpecimen[0], 60, 60, 900, 255);
    // The white, boxed label that shows the chosen specimen's description; the code itself is kept
    // in SpecimenCode.
    lblSpecimen[1] = new QLabel(fraSpecimen);
    lblSpecimen[1]->setObjectName(QStringLiteral("lblSpecimen_1"));
    lblSpecimen[1]->setFrameShape(QFrame::Box);
    lblSpecimen[1]->setAutoFillBackground(true);
    QPalette white = lblSpecimen[1]->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblSpecimen[1]->setPalette(white);
    ui::placeTwips(lblSpecimen[1], 1000, 30, 3840, 300);
    cmdSpecimen = new QPushButton(QStringLiteral("..."), fraSpecimen);
    cmdSpecimen->setObjectName(QStringLiteral("cmdSpecimen"));
    cmdSpecimen->setAutoDefault(false);
    ui::placeTwips(cmdSpecimen, 4900, 30, 450, 300);

    chkPortable = new QCheckBox(QStringLiteral("Use Portable Machine"), this);
    chkPortable->setObjectName(QStringLiteral("chkPortable"));
    ui::placeTwips(chkPortable, 120, 720, 2600, 285);

    lblRemarks[0] = new QLabel(QStringLiteral("Remarks"), this);
    ui::placeTwips(lblRemarks[0], 120, 1020, 1500, 255);
    txtRemarks = textArea(this, QStringLiteral("txtRemarks"));
    ui::placeTwips(txtRemarks, 120, 1290, 5370, 795);

    lblRemarks[1] = new QLabel(QStringLiteral("Reason of Procedure ( Excluding Additional Requests )"), this);
    ui::placeTwips(lblRemarks[1], 120, 2160, 5370, 255);
    txtReason = textArea(this, QStringLiteral("txtReason"));
    ui::placeTwips(txtReason, 120, 2400, 5370, 765);

    Command1 = new QPushButton(QStringLiteral("Enter"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    ui::placeTwips(Command1, 4200, 3240, 1290, 375);

    // The reader box, cut off in the usual height.
    fraReader = new QGroupBox(this);
    fraReader->setFlat(true);
    ui::placeTwips(fraReader, 60, 3600, 5490, 525);
    auto* readerLabel = new QLabel(QStringLiteral("Reader"), fraReader);
    ui::placeTwips(readerLabel, 60, 150, 700, 255);
    txtRequestingDoctor[2] = new QLineEdit(fraReader);
    txtRequestingDoctor[2]->setObjectName(QStringLiteral("txtRequestingDoctor_2"));
    ui::placeTwips(txtRequestingDoctor[2], 780, 120, 900, 315);
    auto* dash = new QLabel(QStringLiteral("-"), fraReader);
    ui::placeTwips(dash, 1710, 150, 120, 255);
    txtRequestingDoctor[3] = new QLineEdit(fraReader);
    txtRequestingDoctor[3]->setObjectName(QStringLiteral("txtRequestingDoctor_3"));
    txtRequestingDoctor[3]->setEnabled(false);
    ui::placeTwips(txtRequestingDoctor[3], 1860, 120, 3000, 315);
    cmdReqDoc = new QToolButton(fraReader);
    cmdReqDoc->setObjectName(QStringLiteral("cmdReqDoc"));
    cmdReqDoc->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ui::placeTwips(cmdReqDoc, 4920, 120, 400, 315);

    lblRemarks[2] = new QLabel(QStringLiteral("On-Call(Remakrs)"), this);
    ui::placeTwips(lblRemarks[2], 120, 4200, 2000, 255);
    txtOnCall = textArea(this, QStringLiteral("txtOnCall"));
    ui::placeTwips(txtOnCall, 120, 4440, 5370, 735);

    // The specimen list panel over the middle of the dialog.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Raised);
    Picture1->setAutoFillBackground(true);
    ui::placeTwips(Picture1, 1020, 900, 3495, 2100);
    auto* pictureHeading = new QLabel(QStringLiteral("Click on the list to select specimen"), Picture1);
    ui::placeTwips(pictureHeading, 90, 60, 3300, 255);
    mshflexSpecimen = new ui::FlexGrid(Picture1);
    mshflexSpecimen->setObjectName(QStringLiteral("mshflexSpecimen"));
    mshflexSpecimen->setSelectionMode(ui::flexSelectionByRow);
    ui::placeTwips(mshflexSpecimen, 90, 360, 3300, 1650);
    Picture1->hide();

    // Never shown: the patient's transplant and dialysis status ride here.
    cboTransplant = new QComboBox(this);
    cboTransplant->setObjectName(QStringLiteral("cboTransplant"));
    cboTransplant->setEditable(true);
    cboTransplant->addItems({ QStringLiteral("Non-Transplant"), QStringLiteral("Transplant") });
    cboDialysis = new QComboBox(this);
    cboDialysis->setObjectName(QStringLiteral("cboDialysis"));
    cboDialysis->setEditable(true);
    cboDialysis->addItems(
        { QStringLiteral("None"), QStringLiteral("Pre-Dialysis"), QStringLiteral("Post-Dialysis") });
    for (QComboBox* box : { cboTransplant, cboDialysis }) {
        box->hide();
        box->setEnabled(false);
    }

    fraSchedule = new QGroupBox(QStringLiteral("Examination Type"), this);
    // The schedule option, its pickers and the PT panel are created but kept hidden; their
    // handlers are still connected below.
    Option1[2] = new QRadioButton(QStringLiteral("Schedule"), fraSchedule);
    DTPicker1 = new QDateEdit(fraSchedule);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    DTPicker2 = new QTimeEdit(fraSchedule);
    DTPicker2->setObjectName(QStringLiteral("DTPicker2"));
    DTPicker2->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    fraSchedule->hide();

    fraPT = new QGroupBox(this);
    txtPhysiatrist = new QLineEdit(fraPT);
    cmdPhysiatrist = new QToolButton(fraPT);
    dtpReffered = new QDateTimeEdit(fraPT);
    dtpOrdered = new QDateTimeEdit(fraPT);
    optHanded[0] = new QRadioButton(QStringLiteral("Left"), fraPT);
    optHanded[1] = new QRadioButton(QStringLiteral("Right"), fraPT);
    fraPT->hide();

    lblDept = new QLabel(this);
    lblLBExamID = new QLabel(this);
    lblDept->hide();
    lblLBExamID->hide();

    // "Enter" first: it has the focus when the dialog opens.
    setTabOrder(Command1, Option1[0]);
    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], chkAMPickUp);
    setTabOrder(chkAMPickUp, cmdSpecimen);
    setTabOrder(cmdSpecimen, chkPortable);
    setTabOrder(chkPortable, txtRemarks);
    setTabOrder(txtRemarks, txtReason);
    setTabOrder(txtReason, txtRequestingDoctor[2]);

    ui::connectGuarded(Command1, &QPushButton::clicked, this, &frmRemarks::Command1_Click);
    // Handlers run only when a button turns on, so one choice runs Option1_Click once and not
    // again for the button it turned off.
    for (int i = 0; i < 3; ++i) {
        ui::connectGuarded(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(i);
        });
    }
    ui::connectGuarded(chkAMPickUp, &QCheckBox::toggled, this, &frmRemarks::chkAMPickUp_Click);
    ui::connectGuarded(cmdSpecimen, &QPushButton::clicked, this, &frmRemarks::cmdSpecimen_Click);
    ui::connectGuarded(mshflexSpecimen, &ui::FlexGrid::Click, this, &frmRemarks::mshflexSpecimen_Click);
    ui::connectGuarded(cmdReqDoc, &QToolButton::clicked, this, &frmRemarks::cmdReqDoc_Click);
    ui::connectGuarded(cmdPhysiatrist, &QToolButton::clicked, this, &frmRemarks::cmdPhysiatrist_Click);
    ui::connectGuarded(DTPicker1, &QDateEdit::dateChanged, this, &frmRemarks::scheduleChanged);
    ui::connectGuarded(DTPicker2, &QTimeEdit::timeChanged, this, &frmRemarks::scheduleChanged);

    // Letters typed into the remarks, reason, reader and physiatrist boxes
    // become capitals; the on-call remarks take them as typed.
    for (QWidget* box : std::initializer_list<QWidget*> {
             txtRemarks, txtReason, txtRequestingDoctor[2], txtRequestingDoctor[3], txtPhysiatrist })
        ui::onKeyPress(box, upperKey);

    // Return in the reader code box clears the name and validates without moving focus back on
    // failure.
    ui::onKeyPress(txtRequestingDoctor[2], [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn)
            return;
        KeyAscii = 0;
        txtRequestingDoctor[3]->clear();
        validateReader(false);
    });
    ui::onKeyPress(txtRequestingDoctor[3], [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            KeyAscii = 0;
            focusNextChild();
        }
    });
    // Return in the physiatrist box validates strPhysiatristCode, not the box's text.
    ui::onKeyPress(txtPhysiatrist, [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            KeyAscii = 0;
            validatePhysiatrist(false);
        }
    });
    // These two boxes also validate on losing focus, through eventFilter.
    txtRequestingDoctor[2]->installEventFilter(this);
    txtPhysiatrist->installEventFilter(this);
}

// ---------------------------------------------------------------------------
// Properties
// ---------------------------------------------------------------------------

QString frmRemarks::DeptID()
{
    // Kept in the global state so it can be set before the dialog exists, as frmCTfile does, and
    // read after it is unloaded.
    return g().RemarksDeptID;
}

void frmRemarks::setDeptID(const QString& tag)
{
    g().RemarksDeptID = tag;
}

QString frmRemarks::ExamID()
{
    return g().RemarksExamID;
}

void frmRemarks::setExamID(const QString& code)
{
    g().RemarksExamID = code;
}

// Returns true when Enter was pressed and false when the showing was cancelled; the exam ID is
// stored only for LB.
bool frmRemarks::AskFor(const QString& deptId, const QString& examId)
{
    setDeptID(deptId);
    const bool laboratory = deptId == QLatin1String("LB");
    if (laboratory)
        setExamID(examId);
    frmRemarks& dialog = ui::forms().get<frmRemarks>();
    // The specimen controls are switched off after the dialog is obtained, for every department
    // but LB.
    if (!laboratory) {
        dialog.lblSpecimen[1]->setEnabled(false);
        dialog.cmdSpecimen->setEnabled(false);
    }
    dialog.ShowModal();
    // The flag is consumed here, so the next showing starts uncancelled.
    if (g().RemarksCancelled) {
        g().RemarksCancelled = false;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Load and activation
// ---------------------------------------------------------------------------

void frmRemarks::Form_Load()
{
    // Resets this showing's answers before anything is shown: empty remarks, no AM pick-up, not
    // cancelled.
    GlobalState& v = g();
    lblSpecimen[1]->setEnabled(true);
    cmdSpecimen->setEnabled(true);
    v.RemarksText.clear();
    // SpecimenCode starts as "0", which is not empty, so Enter's LB specimen check passes even
    // without a click on the list.
    v.SpecimenCode = QStringLiteral("0");
    v.RemarksCancelled = false;
    ResetSpecimenGrid();
    cboDialysis->setEditText(v.DialysisType);
    cboTransplant->setEditText(v.TransplantType);
    v.RemarksAMPickUp = false;

    if (DeptID() == QLatin1String("LB")) {
        lblDept->setText(DeptID());
        lblLBExamID->setText(ExamID());
        QString code;
        // Only the description is shown; the code filled into the local variable is not kept.
        lblSpecimen[1]->setText(modGlobals::GetLabSpecimen(vb::Trim(ExamID()), code));
        SpecimenList();
        // The exam's default priority is applied once the activation step
        // has set the options (see Form_Activate_Step), so that it shows.
    }
    fraPT->hide();
    fraPT->setEnabled(false);
    fraSpecimen->show();
    fraSpecimen->setEnabled(true);
}

void frmRemarks::showEvent(QShowEvent* event)
{
    ui::Dialog::showEvent(event);
    // m_activated keeps the activation step to the first show event of this dialog object, so
    // re-showing does not reset the priority again.
    if (m_activated)
        return;
    m_activated = true;
    Command1->setFocus();
    Form_Activate_Step();
}

// Runs once per showing, after the load step.
void frmRemarks::Form_Activate_Step()
{
    GlobalState& v = g();
    const QString dept = DeptID();
    // Portable is cleared here and set again only by Enter.
    v.RemarksPortable = false;
    if (dept == QLatin1String("LB"))
        SpecimenList();
    // The portable check box is shown only for US and XR, and AM pick-up only for LB.
    chkPortable->setVisible(dept == QLatin1String("US") || dept == QLatin1String("XR"));
    chkAMPickUp->setVisible(dept == QLatin1String("LB"));

    // With the bypass flag set, Stat is forced and both priority options are locked.
    if (v.StatCashBasisBypass) {
        Option1[1]->setChecked(true);
        Option1[0]->setEnabled(false);
        Option1[1]->setEnabled(false);
    } else {
        Option1[0]->setChecked(true);
        Option1[0]->setEnabled(true);
        Option1[1]->setEnabled(true);
        // A laboratory exam opens on its own priority: its catalogue's STAT
        // flag "Y" forces Stat, "N" forbids it, else the server's clock decides.
        if (dept == QLatin1String("LB"))
            modGlobals::SetDefaultPriority(vb::Trim(ExamID()), *this);
    }

    // Only client "DUV" with reader department "HS" gets the tall window, the reader box and the
    // on-call remarks.
    const bool reader = v.ClientCode == QLatin1String("DUV") && v.RemarksReaderDept == QLatin1String("HS");
    setWindowHeight(reader ? kTallHeightTwips : kShortHeightTwips);
    // The usual height cuts the reader box and the on-call remarks off.
    fraReader->setVisible(reader);
    lblRemarks[2]->setVisible(reader);
    txtOnCall->setVisible(reader);
    txtRequestingDoctor[2]->setEnabled(reader);
    cmdReqDoc->setEnabled(reader);
}

void frmRemarks::setWindowHeight(int twips)
{
    // The client area is the designed height less the caption, so a 4000-twip height gives 3535
    // twips, about 236 px at 96 dpi, by 374 px wide.
    setFixedSize(ui::twipsToPixels(kClientWidth, this), ui::twipsToPixels(twips - kCaptionTwips, this));
}

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------

void frmRemarks::Form_KeyDown(int& KeyCode, int /*Shift*/)
{
    // Esc pressed anywhere in the dialog cancels it.
    if (KeyCode == ui::vbKeyEscape) {
        KeyCode = 0;
        Cancel();
    }
}

void frmRemarks::Form_KeyPress(int& KeyAscii)
{
    // Every typed character goes through ui::dropApostrophe, and Esc is swallowed so it is not
    // handled again as a character.
    ui::dropApostrophe(KeyAscii);
    if (KeyAscii == ui::vbKeyEscape)
        KeyAscii = 0;
}

// ---------------------------------------------------------------------------
// Priority, AM pick-up and schedule
// ---------------------------------------------------------------------------

void frmRemarks::Option1_Click(int Index)
{
    switch (Index) {
    case 0:
        DTPicker1->setEnabled(false);
        DTPicker2->setEnabled(false);
        txtRemarks->setReadOnly(false);
        // Routine empties the remarks, and Stat replaces them with "STAT"; both unlock the box and
        // the pickers stay off.
        txtRemarks->clear();
        break;
    case 1:
        DTPicker1->setEnabled(false);
        DTPicker2->setEnabled(false);
        txtRemarks->setReadOnly(false);
        txtRemarks->setPlainText(QStringLiteral("STAT"));
        break;
    case 2: {
        // Schedule mode: a date from today's server date up to a week ahead.
        DTPicker1->setEnabled(true);
        DTPicker2->setEnabled(true);
        const QDateTime now = g().ServerDate;
        // The earliest date is today on the server clock and the latest is seven days from the
        // local clock's today.
        DTPicker1->setDateRange(now.date(), QDate::currentDate().addDays(7));
        DTPicker1->setDate(now.date());
        DTPicker2->setTime(now.time());
        // Called directly because setDate and setTime emit no change signal when the values are
        // the same as before, which would leave the remarks stale.
        scheduleChanged();
        txtRemarks->setReadOnly(true);
        break;
    }
    default:
        break;
    }
}

void frmRemarks::scheduleChanged()
{
    // Outside schedule mode the pickers never touch the remarks.
    if (!Option1[2]->isChecked())
        return;
    // The remarks become the two pickers' display texts joined by a space, and the box is
    // read-only meanwhile.
    txtRemarks->setPlainText(DTPicker1->text() + QLatin1Char(' ') + DTPicker2->text());
}

void frmRemarks::chkAMPickUp_Click()
{
    GlobalState& v = g();
    // Ticking locks Stat and selects Routine; unticking clears the remarks, unlocks Stat and
    // reapplies the exam's default priority.
    if (chkAMPickUp->isChecked()) {
        txtRemarks->setPlainText(QStringLiteral("In AM PICK UP"));
        Option1[1]->setEnabled(false);
        Option1[0]->setChecked(true);
        v.RemarksAMPickUp = true;
    } else {
        txtRemarks->clear();
        Option1[1]->setEnabled(true);
        // Uses the exam ID that Form_Load copied into the hidden label.
        modGlobals::SetDefaultPriority(vb::Trim(lblLBExamID->text()), *this);
        // The global flag follows the box at once; Enter sets it again from the box.
        v.RemarksAMPickUp = false;
    }
}

// ---------------------------------------------------------------------------
// Specimens
// ---------------------------------------------------------------------------

void frmRemarks::ResetSpecimenGrid()
{
    ui::FlexGrid* grid = mshflexSpecimen;
    grid->Clear();
    grid->setRows(2);
    grid->setCols(3);
    // Columns 0 and 1 have zero width, so only column 2 shows; row 0 is its heading, and the
    // second row is left empty.
    grid->setColWidth(0, 0);
    grid->setColWidth(1, 0);
    grid->setColWidth(2, 3000);
    grid->setTextMatrix(0, 2, QStringLiteral("List of Specimens"));
}

void frmRemarks::SpecimenList()
{
    ResetSpecimenGrid();
    // Without MultipleSpecimens the panel is hidden and the grid keeps only its empty reset rows.
    if (!g().MultipleSpecimens) {
        Picture1->hide();
        return;
    }
    data::Recordset rs = modGlobals::db().call(
        QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), { vb::Trim(ExamID()) });
    // No records leaves the panel in whatever state it was, with an empty grid.
    if (rs.EOF())
        return;
    ui::FlexGrid* grid = mshflexSpecimen;
    // One heading row plus one row per record, filled in record order from row 1.
    grid->setRows(1 + rs.RecordCount());
    for (int row = 1; !rs.EOF(); rs.MoveNext(), ++row) {
        grid->setTextMatrix(row, ColSpecimenCode, rs.text(QStringLiteral("Code")));
        grid->setTextMatrix(row, ColSpecimenDescription, rs.text(QStringLiteral("Description")));
    }
    // The first specimen row becomes current before the panel is shown on top.
    grid->setRow(1);
    Picture1->show();
    Picture1->raise();
}

void frmRemarks::cmdSpecimen_Click()
{
    SpecimenList();
}

void frmRemarks::mshflexSpecimen_Click()
{
    const int row = mshflexSpecimen->Row();
    // Row 0 is the heading, so a click there selects nothing.
    if (row < 1)
        return;
    // The code goes to the global state and the description to the label, then the panel closes.
    g().SpecimenCode = mshflexSpecimen->TextMatrix(row, ColSpecimenCode);
    lblSpecimen[1]->setText(mshflexSpecimen->TextMatrix(row, ColSpecimenDescription));
    Picture1->hide();
}

// A click on the dialog's background hides the specimen list.
void frmRemarks::mousePressEvent(QMouseEvent* event)
{
    // The click is still passed on to the base dialog after the panel is hidden.
    Picture1->hide();
    ui::Dialog::mousePressEvent(event);
}

// ---------------------------------------------------------------------------
// Enter and Esc
// ---------------------------------------------------------------------------

void frmRemarks::Command1_Click()
{
    GlobalState& v = g();
    const QString dept = DeptID();
    // For XR, US, CT, MI and MR, a reason is required when the client is "KWO" or
    // blnRequireRadioReason is set; a blank or all-space reason keeps the dialog open.
    if ((v.ClientCode == QLatin1String("KWO") || v.blnRequireRadioReason)
        && isOneOf(dept, { "XR", "US", "CT", "MI", "MR" }) && vb::Trim(txtReason->toPlainText()).isEmpty()) {
        ui::MsgBox(QStringLiteral("Please enter reason of procedure!"), ui::vbCritical,
            QStringLiteral("Notification"));
        txtReason->setFocus();
        return;
    }
    // Stored before the specimen check, so it is kept even when that check sends the user back.
    v.RemarksPortable = chkPortable->isChecked();
    // The specimen code is what counts: a specimen without a description can
    // still be ordered.
    if (dept == QLatin1String("LB") && v.SpecimenCode.isEmpty()) {
        ui::MsgBox(
            QStringLiteral("Please select specimen!"), ui::vbExclamation, QStringLiteral("Notification"));
        SpecimenList();
        return;
    }
    // Stat gives "Y"; Routine and the hidden schedule option both give "N".
    v.RemarksStat = Option1[1]->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    v.RemarksText = txtRemarks->toPlainText();
    v.RemarksReason = txtReason->toPlainText();

    // Text matching none of the known choices leaves the previous TransplantID and DialysisID
    // unchanged.
    const QString transplant = vb::Trim(cboTransplant->currentText());
    if (transplant == QLatin1String("Non-Transplant"))
        v.TransplantID = QStringLiteral("0");
    else if (transplant == QLatin1String("Transplant"))
        v.TransplantID = QStringLiteral("1");
    const QString dialysis = vb::Trim(cboDialysis->currentText());
    if (dialysis == QLatin1String("None"))
        v.DialysisID = QStringLiteral("0");
    else if (dialysis == QLatin1String("Pre-Dialysis"))
        v.DialysisID = QStringLiteral("1");
    else if (dialysis == QLatin1String("Post-Dialysis"))
        v.DialysisID = QStringLiteral("2");

    // The flags go back to the admission open in the workspace.
    if (services::Workspace* workspace = services::openWorkspace()) {
        const QString idText = workspace->patient().idNum;
        modGlobals::UpdateOtherInfo(idText);
        if (auto* window = dynamic_cast<ui::FormBase*>(workspace->window()))
            modGlobals::ShowPatientBanner(*window, idText);
    }

    // Read again from the box, because chkAMPickUp_Click may not have run for the box's final
    // state.
    v.RemarksAMPickUp = chkAMPickUp->isChecked();
    // The exam, department and reader department are cleared so a later showing cannot reuse this
    // exam's values.
    setExamID(QString());
    setDeptID(QString());
    v.RemarksReaderDept.clear();
    // Set before Unload so the unload's Cancel call returns at once and does not mark this showing
    // cancelled.
    m_closing = true;
    Unload();
}

// Closing the window by any other way than Enter is a cancel too.
void frmRemarks::Form_QueryUnload(int& /*Cancel*/, int UnloadMode)
{
    // The Cancel parameter is never set, so the window always closes; any unload not started by
    // code counts as a cancel.
    if (UnloadMode != ui::vbFormCode)
        Cancel();
}

void frmRemarks::Cancel()
{
    // Once the dialog is closing, later calls from QueryUnload or Esc do nothing, so the cancel
    // defaults are written once.
    if (m_closing)
        return;
    GlobalState& v = g();
    v.RemarksCancelled = true;
    // A cancelled showing answers "routine, nothing more", never an earlier
    // exam's answers.
    v.RemarksStat = QStringLiteral("N");
    v.RemarksText.clear();
    v.RemarksReason.clear();
    v.RemarksPortable = false;
    v.RemarksAMPickUp = false;
    setDeptID(QString());
    m_closing = true;
    Unload();
}

// ---------------------------------------------------------------------------
// Reader box and physiatrist panel
// ---------------------------------------------------------------------------

bool frmRemarks::eventFilter(QObject* watched, QEvent* event)
{
    // No validation while closing, so leaving the dialog never raises the "does not exist"
    // message.
    if (event->type() == QEvent::FocusOut && !m_closing) {
        // The reader box validates only while it is both enabled and shown, that is in the tall
        // layout.
        if (watched == txtRequestingDoctor[2] && txtRequestingDoctor[2]->isEnabled()
            && txtRequestingDoctor[2]->isVisible())
            ui::guard([this] { validateReader(true); });
        else if (watched == txtPhysiatrist && fraPT->isVisible())
            ui::guard([this] { validatePhysiatrist(true); });
    }
    return ui::Dialog::eventFilter(watched, event);
}

bool frmRemarks::searchDoctor(const QString& code, QString& resultCode, QString& name)
{
    const auto& search = g().CodeSearch;
    // Without the code search component this throws data::Error, which ui::guard wraps in the
    // focus-out path.
    if (!search)
        throw data::Error(QStringLiteral("The code search is not available."));
    if (!search->SearchListing(code, components::DoctorSearch))
        return false;
    const components::Doctor& doctor = search->DoctorRecord();
    resultCode = doctor.ResultCode;
    // The name is built as "Lastname, FirstName", both trimmed.
    name = vb::Trim(doctor.Lastname) + QStringLiteral(", ") + vb::Trim(doctor.FirstName);
    return true;
}

// The reader's code: a doctor of the code search fills both boxes.
bool frmRemarks::validateReader(bool leaving)
{
    // The name box is always left disabled; only a successful search fills it.
    txtRequestingDoctor[3]->setEnabled(false);
    QString code;
    QString name;
    if (searchDoctor(vb::Trim(txtRequestingDoctor[2]->text()), code, name)) {
        // On success the typed code is replaced by the search's ResultCode.
        txtRequestingDoctor[2]->setText(code);
        txtRequestingDoctor[3]->setText(name);
        return true;
    }
    ui::MsgBox(
        QStringLiteral("Doctor code does not exist!"), ui::vbInformation, QStringLiteral("Notification"));
    // Focus goes back to the code box only when validation came from leaving it.
    if (leaving)
        txtRequestingDoctor[2]->setFocus();
    return false;
}

void frmRemarks::cmdReqDoc_Click()
{
    QString code;
    QString name;
    // Searches the box's text as typed, untrimmed, unlike validateReader.
    if (searchDoctor(txtRequestingDoctor[2]->text(), code, name)) {
        txtRequestingDoctor[2]->setText(code);
        txtRequestingDoctor[3]->setText(name);
    } else {
        ui::MsgBox(
            QStringLiteral("Doctor code does not exist!"), ui::vbInformation, QStringLiteral("Notification"));
    }
}

bool frmRemarks::validatePhysiatrist(bool leaving)
{
    QString code;
    QString name;
    // Searches the stored strPhysiatristCode, not the text in the box, and on success replaces
    // both.
    if (searchDoctor(strPhysiatristCode, code, name)) {
        strPhysiatristCode = code;
        txtPhysiatrist->setText(name);
        return true;
    }
    ui::MsgBox(
        QStringLiteral("Doctor code does not exist!"), ui::vbInformation, QStringLiteral("Notification"));
    if (leaving)
        txtPhysiatrist->setFocus();
    return false;
}

void frmRemarks::cmdPhysiatrist_Click()
{
    QString code;
    QString name;
    // A failed lookup here shows no message and leaves the box and stored code unchanged.
    if (searchDoctor(vb::Trim(txtPhysiatrist->text()), code, name)) {
        strPhysiatristCode = code;
        txtPhysiatrist->setText(name);
    }
}
