/*
 * A modal window records a hemodialysis notification for one admission. Open unloads any earlier
 * instance, fills the patient labels through the patient search and the class from tbPatient2,
 * then shows the window. Form_Load proposes a schedule an hour past the server clock and loads the
 * dialyzer drop-down. The dialyzer, consultant and resident look-ups each put a name in the shown
 * box and a code in a hidden one. Saving is refused while a notification is pending; otherwise it
 * sends option indexes, codes and texts to the save procedure. The List button toggles an enlarged
 * state listing the station's requests, where a double-click revokes one.
 */
#include "submission/frmNotificationforHemodialysis.h"

#include "components/CodeSearch.h"
#include "components/PatientSearch.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"
#include "submission/RequestStatus.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Message = QStringLiteral("Message");

// Window geometry in twips: the left edge always, the top of each state.
constexpr int WindowLeft = 1485;
// setEnlarged picks one of these two tops and converts it to pixels on each move; WindowLeft stays
// the same in both states.
constexpr int SmallTop = 1305;
constexpr int EnlargedTop = 0;

// The LIKE pattern of a description prefix: the typed text with its
// wildcards taken literally (escape character '\'), then '%'.
QString likePrefix(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 1);
    for (const QChar c : text) {
        // Each backslash, %, _ or [ gets a backslash in front, matching the ESCAPE '\' in
        // LoadDialyzers' query. For example, "A_1" becomes "A\_1%", so only a literal underscore
        // matches.
        if (c == u'\\' || c == u'%' || c == u'_' || c == u'[')
            escaped += u'\\';
        escaped += c;
    }
    // An empty box gives just "%", so every dialyzer is listed.
    return escaped + u'%';
}

// The number of the option that is on, scanning from the first.
template <size_t N> QString chosenOption(const std::array<QRadioButton*, N>& options)
{
    // Returns the index of the first checked option as text. If none is checked the result is "0",
    // the same as for the first option.
    for (size_t i = 0; i < N; ++i) {
        if (options[i]->isChecked())
            return QString::number(i);
    }
    return QStringLiteral("0");
}

template <size_t N>
std::array<QRadioButton*, N> optionGroup(
    QGroupBox* frame, const char* name, const std::array<const char*, N>& captions)
{
    std::array<QRadioButton*, N> options {};
    auto* layout = new QHBoxLayout(frame);
    // The button group keeps one option on at a time, and each option's id equals its index in the
    // returned array.
    auto* group = new QButtonGroup(frame);
    for (size_t i = 0; i < N; ++i) {
        options[i] = new QRadioButton(QString::fromLatin1(captions[i]), frame);
        // Names come out as, for example, optAccessType_0 to optAccessType_5.
        options[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        group->addButton(options[i], int(i));
        layout->addWidget(options[i]);
    }
    layout->addStretch();
    // Option 0 starts checked, so a save with no choice made sends "0".
    options[0]->setChecked(true);
    return options;
}

QToolButton* lookupButton(QWidget* parent, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    return button;
}

// A pair of boxes: 0 shows the name, 1 (hidden) holds the code.
std::array<QLineEdit*, 2> codePair(QWidget* parent, const QString& name)
{
    // Box 1 stays hidden. The look-ups write the code into it and saveNotification sends it, while
    // box 0 only shows the name.
    std::array<QLineEdit*, 2> pair { new QLineEdit(parent), new QLineEdit(parent) };
    pair[0]->setObjectName(name + QStringLiteral("_0"));
    pair[1]->setObjectName(name + QStringLiteral("_1"));
    pair[1]->hide();
    return pair;
}

// The code pair txt<field> with its look-up button cmd<field>, on one row.
QHBoxLayout* lookupRow(
    QWidget* parent, const QString& field, std::array<QLineEdit*, 2>& pair, QToolButton*& button)
{
    // Assigns through the references, so the caller's member pair and button exist before the row
    // is added to the form.
    pair = codePair(parent, QStringLiteral("txt") + field);
    button = lookupButton(parent, QStringLiteral("cmd") + field);
    auto* row = new QHBoxLayout;
    row->addWidget(pair[0], 1);
    row->addWidget(button);
    return row;
}

} // namespace

frmNotificationforHemodialysis::frmNotificationforHemodialysis()
{
    setCaption(QStringLiteral("Notification for Hemodialysis"));

    // ---- the patient ----
    auto* patient = new QGroupBox(QStringLiteral("Patient"), this);
    auto* patientLayout = new QGridLayout(patient);
    const char* const captions[] = { "Lastname", "Firstname", "Middlename", "BirthDate", "Age", "Sex",
        "Ward No.", "Room No.", "Classification" };
    // Nine value labels sit three to a row, each with its caption directly above it. Label i goes
    // at grid row (i / 3) * 2 + 1, column i % 3; for example Age (i = 4) has its caption on row 2
    // and its value on row 3, column 1.
    for (int i = 0; i < 9; ++i) {
        lblData[i] = new QLabel(patient);
        lblData[i]->setObjectName(QStringLiteral("lblData_%1").arg(i));
        lblData[i]->setFrameShape(QFrame::Panel);
        lblData[i]->setFrameShadow(QFrame::Sunken);
        lblData[i]->setMinimumWidth(120);
        patientLayout->addWidget(new QLabel(QString::fromLatin1(captions[i]), patient), (i / 3) * 2, i % 3);
        patientLayout->addWidget(lblData[i], (i / 3) * 2 + 1, i % 3);
    }

    // ---- the order ----
    auto* order = new QWidget(this);
    auto* form = new QFormLayout(order);

    auto* date = new QDateEdit(order);
    date->setObjectName(QStringLiteral("dtpHemo_0"));
    date->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    date->setCalendarPopup(true);
    auto* time = new QTimeEdit(order);
    time->setObjectName(QStringLiteral("dtpHemo_1"));
    time->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    // The date and time pickers are kept as one pair, which saveNotification joins into a single
    // schedule value.
    dtpHemo = { date, time };
    form->addRow(QStringLiteral("Hemodialysis Date"), date);
    form->addRow(QStringLiteral("Hemodialysis Time"), time);

    txtDuration = new QLineEdit(order);
    txtDuration->setObjectName(QStringLiteral("txtDuration"));
    form->addRow(QStringLiteral("Duration"), txtDuration);

    auto* access = new QGroupBox(order);
    // The option's position is what gets saved: AVF sends "0" and SC sends "5".
    optAccessType = optionGroup<6>(access, "optAccessType", { "AVF", "AVS", "FC", "GRAFT", "JC", "SC" });
    form->addRow(QStringLiteral("Type of Access"), access);

    form->addRow(
        QStringLiteral("Dialyzer"), lookupRow(order, QStringLiteral("Dialyzer"), txtDialyzer, cmdDialyzer));

    form->addRow(QStringLiteral("Consultant"),
        lookupRow(order, QStringLiteral("Consultant"), txtConsultant, cmdConsultant));

    form->addRow(
        QStringLiteral("Resident"), lookupRow(order, QStringLiteral("Resident"), txtResident, cmdResident));

    txtDiagnosis = new QPlainTextEdit(order);
    txtDiagnosis->setObjectName(QStringLiteral("txtDiagnosis"));
    txtDiagnosis->setFixedHeight(60);
    txtDiagnosis->setTabChangesFocus(true);
    form->addRow(QStringLiteral("Diagnosis"), txtDiagnosis);

    auto* dialysate = new QGroupBox(order);
    // As with the access type, the position is saved: Na sends "0" and KCL sends "4".
    optDialysate = optionGroup<5>(dialysate, "optDialysate", { "Na", "K", "Glucose", "Ca", "KCL" });
    form->addRow(QStringLiteral("Dialyzate"), dialysate);

    txtHeparin = new QLineEdit(order);
    txtHeparin->setObjectName(QStringLiteral("txtHeparin"));
    form->addRow(QStringLiteral("Heparin"), txtHeparin);
    txtPS = new QLineEdit(order);
    txtPS->setObjectName(QStringLiteral("txtPS"));
    form->addRow(QStringLiteral("Protamine Sulfate"), txtPS);
    txtOthers = new QPlainTextEdit(order);
    txtOthers->setObjectName(QStringLiteral("txtOthers"));
    txtOthers->setFixedHeight(60);
    txtOthers->setTabChangesFocus(true);
    form->addRow(QStringLiteral("Others"), txtOthers);

    auto* transaction = new QGroupBox(order);
    // Only option 1 (Charge) is tested at save time: checked sends "1", anything else sends "0".
    optTransaction = optionGroup<2>(transaction, "optTransaction", { "Cash", "Charge" });
    form->addRow(QStringLiteral("Transaction Type"), transaction);

    // ---- buttons ----
    cmdOption[0] = new QPushButton(QStringLiteral("Save && Send Notification to Hemo"), this);
    cmdOption[1] = new QPushButton(QStringLiteral("Exit"), this);
    cmdList = new QPushButton(QStringLiteral("List of Request Entered"), this);
    cmdOption[0]->setObjectName(QStringLiteral("cmdOption_0"));
    cmdOption[1]->setObjectName(QStringLiteral("cmdOption_1"));
    cmdList->setObjectName(QStringLiteral("cmdList"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdList);
    buttons->addStretch();
    // None of the three buttons becomes an automatic default, so Enter in a box is left to the
    // boxes' own look-ups.
    for (QPushButton* button : { cmdOption[0], cmdOption[1], cmdList })
        button->setAutoDefault(false);
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdOption[1]);

    // ---- the station list (enlarged state) ----
    fraList = new QGroupBox(QStringLiteral("List of Notification for Hemodialysis"), this);
    fraList->setObjectName(QStringLiteral("fraList"));
    mshflexLsitHemodialysis = new ui::FlexGrid(fraList);
    mshflexLsitHemodialysis->setObjectName(QStringLiteral("mshflexLsitHemodialysis"));
    mshflexLsitHemodialysis->setSelectionMode(ui::flexSelectionByRow);
    mshflexLsitHemodialysis->setMinimumHeight(160);
    auto* listLayout = new QVBoxLayout(fraList);
    listLayout->addWidget(mshflexLsitHemodialysis);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(patient);
    layout->addWidget(order);
    layout->addLayout(buttons);
    layout->addWidget(fraList);
    // The fixed-size constraint makes the window resize itself when fraList is shown or hidden, so
    // the enlarged state grows the window downward.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // ---- the dialyzer drop-down, over the window under the dialyzer box ----
    Picture6 = new QFrame(this);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->setFrameShape(QFrame::Panel);
    Picture6->setFrameShadow(QFrame::Raised);
    Picture6->setAutoFillBackground(true);
    mshflexDialyzer = new ui::FlexGrid(Picture6);
    mshflexDialyzer->setObjectName(QStringLiteral("mshflexDialyzer"));
    mshflexDialyzer->setSelectionMode(ui::flexSelectionByRow);
    auto* pictureLayout = new QVBoxLayout(Picture6);
    pictureLayout->setContentsMargins(2, 2, 2, 2);
    pictureLayout->addWidget(mshflexDialyzer);
    // Its size is 3400 by 1800 twips, converted to pixels for this window.
    Picture6->resize(ui::twipsToPixels(3400, this), ui::twipsToPixels(1800, this));
    Picture6->hide();

    ui::connectGuarded(cmdOption[0], &QPushButton::clicked, this, [this] { cmdOption_Click(0); });
    ui::connectGuarded(cmdOption[1], &QPushButton::clicked, this, [this] { cmdOption_Click(1); });
    ui::connectGuarded(cmdList, &QPushButton::clicked, this, &frmNotificationforHemodialysis::cmdList_Click);
    ui::connectGuarded(
        cmdDialyzer, &QToolButton::clicked, this, &frmNotificationforHemodialysis::cmdDialyzer_Click);
    ui::connectGuarded(
        cmdConsultant, &QToolButton::clicked, this, &frmNotificationforHemodialysis::cmdConsultant_Click);
    ui::connectGuarded(
        cmdResident, &QToolButton::clicked, this, &frmNotificationforHemodialysis::cmdResident_Click);
    ui::connectGuarded(
        mshflexDialyzer, &ui::FlexGrid::Click, this, &frmNotificationforHemodialysis::mshflexDialyzer_Click);
    ui::connectGuarded(mshflexLsitHemodialysis, &ui::FlexGrid::DblClick, this,
        &frmNotificationforHemodialysis::mshflexLsitHemodialysis_DblClick);
    // Watches focus changes across the whole application, so the drop-down can close as soon as
    // focus leaves it.
    ui::connectGuarded(
        qApp, &QApplication::focusChanged, this, &frmNotificationforHemodialysis::focusChanged);

    // Enter in box 0 of a pair runs its look-up; every other key passes.
    const auto onEnter = [](QWidget* box, std::function<void()> action) {
        ui::onKeyPress(box, [action](int& KeyAscii) {
            if (KeyAscii != ui::vbKeyReturn)
                return;
            // Zeroing KeyAscii swallows the Enter before the action runs; any other key is
            // returned untouched.
            KeyAscii = 0;
            action();
        });
    };
    onEnter(txtDialyzer[0], [this] { cmdDialyzer_Click(); });
    onEnter(txtConsultant[0], [this] { cmdConsultant_Click(); });
    onEnter(txtResident[0], [this] { cmdResident_Click(); });
    // Enter on the drop-down picks its current row, just as a click does.
    onEnter(mshflexDialyzer, [this] { mshflexDialyzer_Click(); });
}

frmNotificationforHemodialysis::~frmNotificationforHemodialysis() = default;

void frmNotificationforHemodialysis::Open(const QString& idNum, const QString& hospNum)
{
    // Unloading first means every call starts from a fresh window, with nothing entered for an
    // earlier admission.
    ui::forms().unload<frmNotificationforHemodialysis>();
    try {
        auto& window = ui::forms().get<frmNotificationforHemodialysis>();
        // IDNum must be set before the header load, because LoadHemoPatientHeader validates the
        // admission with the member IDNum and reads the class with the idNum argument.
        window.IDNum = idNum;
        window.HospNum = hospNum;
        window.LoadHemoPatientHeader(idNum);
    } catch (const std::exception& error) {
        // A failed header load reports the error and unloads the half-filled window, so it is not
        // shown.
        modGlobals::ReportError(error);
        ui::forms().unload<frmNotificationforHemodialysis>();
        return;
    }
    // Reached only after the header loaded without an exception.
    ui::forms().get<frmNotificationforHemodialysis>().ShowModal();
}

// ---------------------------------------------------------------------------
// Load
// ---------------------------------------------------------------------------

void frmNotificationforHemodialysis::Form_Load()
{
    // The server time is refreshed first, so the proposed schedule follows the database clock.
    modGlobals::LoadServerDate();
    // One hour after the server's clock, the date following the time across
    // midnight; no day before the server's own date.
    const QDateTime proposed = g().ServerDate.addSecs(3600);
    dtpHemo[0]->setMinimumDate(g().ServerDate.date());
    // For example, a server time of 23:30 on the 5th proposes 00:30 on the 6th, while the earliest
    // date the picker allows stays the 5th.
    dtpHemo[0]->setDate(proposed.date());
    dtpHemo[1]->setTime(proposed.time());
    LoadDialyzers();
    // The window starts in the small state, with the station list hidden.
    setEnlarged(false);
}

void frmNotificationforHemodialysis::LoadHemoPatientHeader(const QString& idNum)
{
    components::IPatientSearch* search = g().PatientSearch.get();
    // Throwing here sends the error to Open, which reports it and unloads the window.
    if (search == nullptr)
        throw data::Error(QStringLiteral("The patient search is not available."));
    search->Admission().Refresh();
    // If validation fails, the name, birth date, age, sex, ward and room labels and the diagnosis
    // keep their current texts, which are blank on a fresh window. The class below is read either
    // way.
    if (search->ValidateAdmission(vb::Trim(IDNum))) {
        components::IAdmission& admission = search->Admission();
        components::IPatient& person = admission.Patient();
        lblData[0]->setText(vb::Trim(person.Lastname()));
        lblData[1]->setText(vb::Trim(person.FirstName()));
        lblData[2]->setText(vb::Trim(person.MiddleName()));
        const QDate birth = person.BirthDate();
        // An invalid birth date shows as blank rather than as a converted date.
        lblData[3]->setText(birth.isValid() ? vb::CStr(QDateTime(birth, QTime(0, 0))) : QString());
        lblData[4]->setText(admission.Age());
        // Any sex other than "M", including an empty one, shows as FEMALE.
        lblData[5]->setText(
            person.Sex() == QLatin1String("M") ? QStringLiteral("MALE") : QStringLiteral("FEMALE"));
        // The ward label shows the room's station code; saveNotification sends the ward and room
        // label texts exactly as they show.
        lblData[6]->setText(admission.Room().Station.Code);
        lblData[7]->setText(admission.Room().RoomID);
        txtDiagnosis->setPlainText(admission.History().AdmittingDiagnosis);
    }
    const data::Recordset rs = modGlobals::db().open(
        QStringLiteral(
            "select isnull(patientclass,'') as PatientClass from PATIENT_DATA..tbPatient2 where idnum = ?"),
        { vb::Trim(idNum) });
    if (!rs.EOF()) {
        // Only "P" counts as a pay patient; anything else, including the empty string from isnull,
        // shows the service text. saveNotification sends the first letter, and with no tbPatient2
        // row the label keeps its text (blank on a fresh window).
        lblData[8]->setText(rs.text(QStringLiteral("PatientClass")) == QLatin1String("P")
                ? QStringLiteral("P-ay Patient")
                : QStringLiteral("S-ervice Patient"));
    }
}

// ---------------------------------------------------------------------------
// Dialyzer drop-down
// ---------------------------------------------------------------------------

void frmNotificationforHemodialysis::LoadDialyzers()
{
    ui::FlexGrid& grid = *mshflexDialyzer;
    // Redraw is turned off during the reload and turned back on on both paths; the catch
    // re-enables it before rethrowing.
    grid.setRedraw(false);
    grid.Clear();
    grid.setRows(2);
    grid.setCols(3);
    grid.setTextMatrix(0, 1, QStringLiteral("Code"));
    grid.setTextMatrix(0, 2, QStringLiteral("Description"));
    // Column 0 is a 1-twip stub, and the code (600) and description (2500) columns take 3101 of
    // the drop-down's 3400 twips.
    grid.setColWidth(0, 1);
    grid.setColWidth(1, 600);
    grid.setColWidth(2, 2500);
    try {
        grid.setFromRecordset(modGlobals::db().open(
            QStringLiteral("Select DialyzerID AS Code,Description from HEMODIALYSIS..tbHemoDialyzer "
                           "where description like ? ESCAPE '\\' Order by Description"),
            { likePrefix(txtDialyzer[0]->text()) }));
    } catch (...) {
        grid.setRedraw(true);
        throw;
    }
    grid.setRedraw(true);
}

bool frmNotificationforHemodialysis::IsDialyzerListShown() const
{
    // Uses isVisibleTo the window rather than isVisible, so the answer is the drop-down's own
    // shown state even while the window is hidden.
    return Picture6->isVisibleTo(const_cast<frmNotificationforHemodialysis*>(this));
}

void frmNotificationforHemodialysis::cmdDialyzer_Click()
{
    ui::guard([this] {
        // The reload runs before the drop-down is shown, so it lists the dialyzers matching the
        // box's text at this moment. If the load throws, the drop-down is not moved or shown.
        LoadDialyzers();
        // The drop-down's top-left goes to the dialyzer box's bottom-left corner, in window
        // coordinates because Picture6 is a child of the window.
        const QPoint below = txtDialyzer[0]->mapTo(this, QPoint(0, txtDialyzer[0]->height()));
        Picture6->move(below);
        Picture6->raise();
        Picture6->show();
        // Focus moves into the list, so Enter there picks a row and focusChanged keeps the
        // drop-down open.
        mshflexDialyzer->setFocus();
    });
}

void frmNotificationforHemodialysis::mshflexDialyzer_Click()
{
    const int row = mshflexDialyzer->Row();
    // A title row, or a row past the end, picks nothing and leaves the drop-down open.
    if (row < mshflexDialyzer->FixedRows() || row >= mshflexDialyzer->Rows())
        return;
    // The description goes into the shown box and the code into the hidden one.
    txtDialyzer[0]->setText(mshflexDialyzer->TextMatrix(row, ColDialyzerDescription));
    txtDialyzer[1]->setText(mshflexDialyzer->TextMatrix(row, ColDialyzerCode));
    Picture6->hide();
}

void frmNotificationforHemodialysis::focusChanged(QWidget*, QWidget* to)
{
    // Focus moving to nowhere, or anywhere outside the drop-down, closes it; focus inside it, as
    // on mshflexDialyzer, keeps it open.
    if (Picture6->isVisible() && (to == nullptr || (to != Picture6 && !Picture6->isAncestorOf(to))))
        Picture6->hide();
}

// ---------------------------------------------------------------------------
// Doctors
// ---------------------------------------------------------------------------

void frmNotificationforHemodialysis::lookUpDoctor(std::array<QLineEdit*, 2>& pair)
{
    ui::guard([&pair] {
        components::ICodeSearch* search = g().CodeSearch.get();
        if (search == nullptr)
            throw data::Error(QStringLiteral("The code search is not available."));
        // A false answer from SearchListing leaves both boxes unchanged.
        if (!search->SearchListing(pair[0]->text(), components::DoctorSearch))
            return;
        const components::Doctor& doctor = search->DoctorRecord();
        // The code goes into hidden box 1, then box 0 is overwritten with the trimmed "Lastname,
        // Firstname", replacing the text that was searched for.
        pair[1]->setText(doctor.ResultCode);
        pair[0]->setText(vb::Trim(doctor.Lastname) + QStringLiteral(", ") + vb::Trim(doctor.FirstName));
    });
}

void frmNotificationforHemodialysis::cmdConsultant_Click()
{
    lookUpDoctor(txtConsultant);
}

void frmNotificationforHemodialysis::cmdResident_Click()
{
    lookUpDoctor(txtResident);
}

// ---------------------------------------------------------------------------
// Save and exit
// ---------------------------------------------------------------------------

void frmNotificationforHemodialysis::cmdOption_Click(int index)
{
    // Save runs inside guard, Exit unloads without saving, and any other index does nothing.
    if (index == 0)
        ui::guard([this] { saveNotification(); });
    else if (index == 1)
        Unload();
}

bool frmNotificationforHemodialysis::IsHemoNotificationPending(const QString& idNum)
{
    // Any row for the admission whose recordstatus is null or empty counts as pending.
    const data::Recordset rs = modGlobals::db().open(
        QStringLiteral("Select * from  HEMODIALYSIS..tbHemo_Communication where idnum = ? and "
                       "isnull(recordstatus,'') = ''"),
        { vb::Trim(idNum) });
    if (rs.EOF())
        return false;
    // Only the first pending row's Transdate is shown.
    ui::MsgBox(QStringLiteral("A Notification is already been sent to HEMODIALYSIS at ")
            + vb::Trim(vb::CStr(rs.field(QStringLiteral("Transdate"))))
            + QStringLiteral("  and it is Pending...."),
        ui::vbOKOnly, QStringLiteral("Message "));
    return true;
}

// The save: refused while a notification of the patient is pending; the
// window closes only once the procedure has run without an error.
void frmNotificationforHemodialysis::saveNotification()
{
    // The check trims IDNum, but the save below sends it untrimmed.
    if (IsHemoNotificationPending(IDNum))
        return;
    const QString accessType = chosenOption(optAccessType);
    const QString dialysate = chosenOption(optDialysate);
    // The server time is refreshed just before it is sent as the request's entry time.
    modGlobals::LoadServerDate();
    // The date from picker 0 and the time from picker 1 are joined into one value.
    const QString schedule = vb::dbDateTime(QDateTime(dtpHemo[0]->date(), dtpHemo[1]->time()));
    // Arguments are positional. Access type and dialysate go as option indexes, the class as its
    // first letter, the codes from the hidden boxes, transaction as "1" for Charge, and the last
    // argument is the literal "I".
    modGlobals::db().call(QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request"),
        { HospNum, IDNum, vb::dbDateTime(g().ServerDate), lblData[6]->text(), lblData[7]->text(),
            vb::Left(lblData[8]->text(), 1), schedule, txtDuration->text(), accessType,
            txtDialyzer[1]->text(), txtConsultant[1]->text(), txtResident[1]->text(),
            txtDiagnosis->toPlainText(), dialysate, txtHeparin->text(), txtOthers->toPlainText(),
            txtPS->text(), optTransaction[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
            QStringLiteral("I") });
    ui::MsgBox(QStringLiteral("Data Successfully Saved!"), ui::vbOKOnly, Message);
    // Reached only when the call returned without throwing; an error leaves the window open with
    // everything entered.
    Unload();
}

// ---------------------------------------------------------------------------
// Station list and revoke
// ---------------------------------------------------------------------------

void frmNotificationforHemodialysis::setEnlarged(bool on)
{
    // m_enlarged is what cmdList_Click reads to toggle; the list's visibility and the window's top
    // change together.
    m_enlarged = on;
    fraList->setVisible(on);
    move(ui::twipsToPixels(WindowLeft, this), ui::twipsToPixels(on ? EnlargedTop : SmallTop, this));
}

void frmNotificationforHemodialysis::cmdList_Click()
{
    // A second press collapses the list without reloading it, and each expand reloads the
    // station's list.
    if (m_enlarged) {
        setEnlarged(false);
        return;
    }
    setEnlarged(true);
    // The window is enlarged before the load, so a failed load still leaves the list shown,
    // possibly empty.
    ui::guard([this] { LoadHemoRequests(); });
}

void frmNotificationforHemodialysis::LoadHemoRequests()
{
    ui::FlexGrid& grid = *mshflexLsitHemodialysis;
    grid.Clear();
    grid.setRows(2);
    grid.setCols(11);
    // Column 0 is hidden at width 0, and columns 1 to 10 take 14500 twips between them.
    const int widths[] = { 0, 1000, 1000, 2500, 2000, 2000, 1000, 1000, 1500, 1500, 1000 };
    for (int col = 0; col < 11; ++col)
        grid.setColWidth(col, widths[col]);
    // The list holds the requests for the login station's code.
    grid.setFromRecordset(modGlobals::db().call(
        QStringLiteral("HEMODIALYSIS..sp_Get_Hemodialysis_Request"), { g().StationCode }));
    const bool empty = grid.IsBlank();
    // An empty result keeps one blank row under the titles and disables the list.
    if (empty)
        grid.setRows(2);
    grid.setEnabled(!empty);
}

// Any row may be revoked: the procedure decides what that means for it. The
// success message comes only after the procedure ran without an error.
void frmNotificationforHemodialysis::mshflexLsitHemodialysis_DblClick()
{
    // The question comes before anything is read, so the row revoked is whichever row is current
    // when the user confirms.
    if (ui::MsgBox(QStringLiteral("Are you sure you want to revoke this request?"),
            ui::vbQuestion | ui::vbYesNo, Message)
        != ui::vbYes)
        return;
    ui::guard([this] {
        ui::FlexGrid& grid = *mshflexLsitHemodialysis;
        modGlobals::db().call(QStringLiteral("HEMODIALYSIS..sp_Revoke_Hemodialysis_Request"),
            { vb::Trim(grid.TextMatrix(grid.Row(), 2)) });
        ui::MsgBox(QStringLiteral("Request Successfully Revoked!"), ui::vbOKOnly, QString());
        // The list reloads only after a revoke that raised no error and after the message is
        // dismissed.
        LoadHemoRequests();
    });
}

// ---------------------------------------------------------------------------
// The workspace's opener
// ---------------------------------------------------------------------------

namespace submission {

void ShowHemodialysisNotification(const QString& idNum, const QString& hospNum)
{
    // The workspace's entry point forwards to Open, which rebuilds the window and shows it
    // modally.
    frmNotificationforHemodialysis::Open(idNum, hospNum);
}

} // namespace submission
