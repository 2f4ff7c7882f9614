/*
 * Builds the Clinical Summary page: a personal information block and a confinement list on the
 * left, and a read-only rich-text summary on the right. LoadConfinementHistory refreshes the
 * patient component, shows the personal details and fills the list. Clicking a row remembers its
 * number for Print. View renders the selected confinement through buildSummary and puts the
 * workspace's own patient back into the component afterwards. The summary is written as formatted
 * runs; once it is built, its widest set line is measured, and fitWrap, which runs again on every
 * viewport resize, keeps that width from wrapping.
 */
#include "clinical/ClinicalSummary.h"

#include "platform/data/Connection.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/RowList.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace clinical {

namespace {

// Each '|' starts a column heading and '<' aligns that column left; column 0 is the narrow leading
// column.
const char* const ConfinementFormat
    = " |<Admision No. |<Admision Date/Time     |<Discharged Date/Time |<Room No.";
// The recordset fields read into grid columns 1 to 4, in order; the spellings must match the field
// names the query returns.
const char* const ConfinementFields[]
    = { "Admision No.", "Admision Date/Time", "Discharged Date/Time", "Room" };
// The least each column takes: headings and values widen them as they need.
const int ConfinementWidths[] = { 1, 1200, 1500, 1500, 750 };

const qint32 Blue = 0xFF0000; // the classic RGB(0, 0, 255)
const qint32 Black = 0;

// One character format of the summary's runs.
struct Run
{
    const char* font;
    int size;
    qint32 colour;
    bool bold;
};
const Run A { "Arial", 14, Blue, false };
const Run B { "Courier New", 10, Black, false };
const Run C { "Monotype Corsiva", 14, Blue, false };
const Run D { "Courier New", 10, Blue, false };
const Run E { "Arial", 14, Black, false };
const Run F { "Courier New", 10, Blue, true };
const Run G { "Arial", 8, Black, false };
const Run H { "Arial", 14, Blue, true };
const Run I { "Arial", 10, Blue, true };
const Run J { "Courier New", 8, Black, false };
const Run K { "Arial", 8, Blue, false };

const QString EndOfLine = QStringLiteral("\n");

// Pads to `width` so that the fixed-width Courier New columns line up.
QString pad(const QString& text, int width)
{
    return modGlobals::PadRight(text, width, 1);
}

QString blanks(int count)
{
    return QString(count, u' ');
}

// A grid date text as "mm/dd/yyyy"; an empty cell stays empty.
QString dateOnly(const QString& text)
{
    if (vb::Trim(text).isEmpty())
        return QString();
    // Keeps only the date part of a date/time text.
    return vb::Format(vb::CDate(text), QStringLiteral("mm/dd/yyyy"));
}

// What the summary shows of the confinement being summarised.
struct Confinement
{
    QString lastName, firstName, middleName, age, sex, civilStatus, birthDate;
    QString idNumber, hospitalNumber, room;
    QString attending, admitting, admittingDiagnosis, chiefComplaints, finalDiagnosis;
};

} // namespace

int CentringBlanks(int length)
{
    const int n = 40 - int(std::nearbyint(length / 2.0));
    return n < 0 ? 0 : n;
}

namespace {

// A run of the summary's free text (formats G and K, Arial 8: the
// confinement's values, the examinations and their interpretations).
bool isFreeText(const QTextCharFormat& format)
{
    // Only the first font family and the point size decide; colour and weight are ignored.
    return format.fontFamilies().toStringList().value(0) == QLatin1String(G.font)
        && format.fontPointSize() == G.size;
}

// The width of the summary's widest set line (a line without free text: the
// header, the patient block, the rule, the medicines), laid out unwrapped,
// margins included.
int setLinesWidth(QTextEdit* box)
{
    QTextDocument* document = box->document();
    // Wrapping is switched off first so that each block lays out on one line and maximumWidth
    // gives its full natural width.
    box->setLineWrapMode(QTextEdit::NoWrap);
    document->size(); // lays the document out
    qreal widest = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        bool free = false;
        // A block with any free-text fragment is skipped whole, so a label followed by its wrapped
        // value never widens the measure.
        for (auto it = block.begin(); !it.atEnd() && !free; ++it)
            free = isFreeText(it.fragment().charFormat());
        if (!free && block.layout())
            widest = std::max(widest, block.layout()->maximumWidth());
    }
    // Both margins plus one pixel, rounded up. The result is 0 when no set line is found, which
    // makes fitWrap wrap at the widget width.
    return widest > 0 ? int(std::ceil(widest + 2 * document->documentMargin())) + 1 : 0;
}

} // namespace

ClinicalSummaryPage::ClinicalSummaryPage(services::Workspace& workspace, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("ClinicalSummaryPage"));
    auto* personal = new QGroupBox(QStringLiteral("PERSONAL INFORMATION"), this);
    auto* personalLayout = new QGridLayout(personal);
    const char* const captions[] = { "ADDRESS :", "BIRTH PLACE :", "NATIONALITY :", "RELIGION :",
        "CIVIL STATUS :", "SPOUSE :", "FATHER :", "MOTHER :" };
    // lblClinHEad slots 1 to 8 hold the captions, and slots 9 and 12 to 18 hold their values, the
    // indexes that LoadConfinementHistory writes to.
    const int values[] = { 9, 12, 13, 14, 15, 16, 17, 18 };
    for (int i = 0; i < 8; ++i) {
        lblClinHEad[i + 1] = new QLabel(QLatin1String(captions[i]), personal);
        lblClinHEad[values[i]] = new QLabel(personal);
        lblClinHEad[values[i]]->setWordWrap(true);
        // Address and birth place each take a full row, with the value spanning three columns; the
        // other six pair up two per row from row 2. Example: i = 5 (CIVIL STATUS) gives row 3,
        // caption in column 2 and value 15 in column 3.
        const int row = i < 2 ? i : 2 + (i - 2) / 2;
        const int col = i < 2 ? 0 : ((i - 2) % 2) * 2;
        personalLayout->addWidget(lblClinHEad[i + 1], row, col, Qt::AlignTop);
        personalLayout->addWidget(lblClinHEad[values[i]], row, col + 1, 1, i < 2 ? 3 : 1);
    }
    personalLayout->setColumnStretch(1, 1);
    personalLayout->setColumnStretch(3, 1);

    rtbClinical = new QTextEdit(this);
    rtbClinical->setObjectName(QStringLiteral("rtbClinical"));
    rtbClinical->setReadOnly(true);
    rtbClinical->setLineWrapMode(QTextEdit::WidgetWidth);
    // The filter sits on the viewport rather than the text edit, because the viewport's resize is
    // what changes the width the text can use.
    rtbClinical->viewport()->installEventFilter(this);
    auto* listBox = new QGroupBox(QStringLiteral("Confinements"), this);
    mshflexClin = ui::headedList(QStringLiteral("mshflexClin"),
        QStringLiteral(
            " |<Adm. No.  |<Admission Date     |<Discharge Date     |<Final Diagnosis                    "),
        listBox);
    auto* listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(mshflexClin);

    cmdClinical[0] = new QPushButton(QStringLiteral("&View"), this);
    cmdClinical[1] = new QPushButton(QStringLiteral("Exit"), this);
    cmdClinicalOption[0] = new QPushButton(QStringLiteral("Refresh"), this);
    cmdClinicalOption[1] = new QPushButton(QStringLiteral("Print"), this);
    // View waits for the list to have rows, and Print waits for a row to be clicked.
    cmdClinical[0]->setEnabled(false);
    cmdClinicalOption[1]->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdClinical[0]);
    buttons->addWidget(cmdClinicalOption[0]);
    buttons->addWidget(cmdClinicalOption[1]);
    buttons->addStretch(1);
    buttons->addWidget(cmdClinical[1]);

    auto* left = new QVBoxLayout;
    left->addWidget(personal);
    left->addWidget(listBox, 1);
    left->addLayout(buttons);
    auto* summaryBox = new QGroupBox(QStringLiteral("Clinical Summary"), this);
    auto* summaryLayout = new QVBoxLayout(summaryBox);
    rtbClinical->setParent(summaryBox);
    summaryLayout->addWidget(rtbClinical);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Half the width each: the confinements show all their columns.
    layout->addLayout(left, 1);
    layout->addWidget(summaryBox, 1);

    for (int index = 0; index < 2; ++index) {
        ui::connectGuarded(
            cmdClinical[index], &QPushButton::clicked, this, [this, index] { cmdClinical_Click(index); });
        ui::connectGuarded(cmdClinicalOption[index], &QPushButton::clicked, this,
            [this, index] { cmdClinicalOption_Click(index); });
    }
    ui::connectGuarded(mshflexClin, &ui::FlexGrid::Click, this, &ClinicalSummaryPage::mshflexClin_Click);
}

// The summary keeps the sizes of its runs. Its set lines never wrap: where
// the widest is wider than the pane, the text is laid out at that width and
// the pane scrolls sideways; free text wraps at the pane's edge or at that
// width, whichever is wider.
void ClinicalSummaryPage::fitWrap()
{
    QTextEdit* box = rtbClinical;
    if (m_setLinesWidth > box->viewport()->width()) {
        if (box->lineWrapMode() != QTextEdit::FixedPixelWidth
            || box->lineWrapColumnOrWidth() != m_setLinesWidth) {
            box->setLineWrapMode(QTextEdit::FixedPixelWidth);
            box->setLineWrapColumnOrWidth(m_setLinesWidth);
        }
    } else if (box->lineWrapMode() != QTextEdit::WidgetWidth) {
        box->setLineWrapMode(QTextEdit::WidgetWidth);
    }
}

bool ClinicalSummaryPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == rtbClinical->viewport() && event->type() == QEvent::Resize)
        fitWrap();
    // Every event is passed on; the filter only watches.
    return QWidget::eventFilter(watched, event);
}

void ClinicalSummaryPage::LoadConfinementHistory()
{
    // The old summary goes, and its measured width is reset to 0 so that fitWrap wraps at the pane
    // width again.
    rtbClinical->clear();
    m_setLinesWidth = 0;
    fitWrap();
    ui::FlexGrid& grid = *mshflexClin;
    grid.setRedraw(false);
    grid.Clear();
    grid.setCols(5);
    // Two rows: the fixed heading row and one empty data row, which the loop below fills before
    // adding more.
    grid.setRows(2);
    grid.setFormatString(QString::fromLatin1(ConfinementFormat));
    for (int col = 0; col < 5; ++col)
        grid.setColWidth(col, ConfinementWidths[col]);
    grid.setRedraw(true);

    // The patient-search component answers for the workspace's own patient.
    m_workspace.reloadPatient();
    components::IPatientSearch& search = *g().PatientSearch;
    // For a visit the component's out-patient object supplies the patient; otherwise its admission
    // does.
    components::IPatient& patient = m_workspace.patient().isVisit()
        ? search.PatientClass().clsOutPatient().Patient()
        : search.Admission().Patient();
    patient.Refresh();
    lblClinHEad[9]->setText(vb::Trim(patient.Address().CompleteAddress));
    lblClinHEad[12]->setText(patient.BirthPlace());
    lblClinHEad[13]->setText(patient.Nationality().Description);
    lblClinHEad[14]->setText(patient.Religion().Description);
    lblClinHEad[15]->setText(patient.CivilStatus().Description);
    lblClinHEad[16]->setText(patient.Spouse().SpouseName);
    lblClinHEad[17]->setText(patient.Father().FatherName);
    lblClinHEad[18]->setText(patient.Mother().MotherName);

    data::Recordset rs = g().NurseConfinement->GetConfinementPeriod(modGlobals::db().ConnectionString(),
        m_workspace.patient().hospNum, search.Admission().AdmissionDate());
    // No confinements: the list goes back to its empty heading row and is disabled, and View stays
    // off.
    if (rs.EOF()) {
        grid.setFormatString(QString::fromLatin1(ConfinementFormat));
        grid.setRows(2);
        grid.setEnabled(false);
        cmdClinical[0]->setEnabled(false);
        return;
    }
    grid.setEnabled(true);
    cmdClinical[0]->setEnabled(true);
    grid.setRedraw(false);
    const int count = rs.RecordCount();
    for (; !rs.EOF(); rs.MoveNext()) {
        // Progress is AbsolutePosition as a percentage of RecordCount: the 3rd of 4 records shows
        // 75.
        m_workspace.setProgress(int(rs.AbsolutePosition() * 100.0 / count));
        // The first record fills the empty row 1, and each later record adds a row first, so the
        // list never ends in a blank row.
        if (!grid.TextMatrix(1, 1).isEmpty())
            grid.setRows(grid.Rows() + 1);
        const int row = grid.Rows() - 1;
        for (int col = 1; col <= 4; ++col)
            grid.setTextMatrix(row, col, vb::CStr(rs.field(QLatin1String(ConfinementFields[col - 1]))));
    }
    grid.setRedraw(true);
}

void ClinicalSummaryPage::mshflexClin_Click()
{
    cmdClinicalOption[1]->setEnabled(false);
    SelectedConfinementId.clear();
    // Column 1 holds the admission or visit number that Print passes to the report.
    SelectedConfinementId = mshflexClin->TextMatrix(mshflexClin->Row(), 1);
    cmdClinicalOption[1]->setEnabled(true);
}

void ClinicalSummaryPage::cmdClinicalOption_Click(int index)
{
    if (index == 0) {
        LoadConfinementHistory();
    } else if (index == 1) {
        // The report receives the trimmed number and the hospital address as its two parameters.
        reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\Clinical_Summary.RPT"),
            { vb::Trim(SelectedConfinementId), g().HospitalAddress });
        reports::ShowReport(false, QStringLiteral("Clinical Summary"), false, false);
    } else {
        return;
    }
    // After a refresh or a print, Print waits for a new row click.
    cmdClinicalOption[1]->setEnabled(false);
}

void ClinicalSummaryPage::cmdClinical_Click(int index)
{
    // Exit leaves the workspace; only index 0 builds the summary.
    if (index == 1) {
        m_workspace.leave();
        return;
    }
    if (index != 0)
        return;
    // Whatever happens while building, the patient-search component holds the
    // workspace's own admission or visit afterwards.
    struct Restore
    {
        services::Workspace& workspace;
        ~Restore()
        {
            // The reload runs through ui::ignoreErrors because an exception leaving a destructor
            // during unwinding would end the program.
            ui::ignoreErrors([this] { workspace.reloadPatient(); });
        }
    } restore { m_workspace };
    buildSummary();
    // The width is measured after the build because it depends on the runs just written. fitWrap
    // then also restores a wrap mode, since setLinesWidth leaves wrapping off.
    m_setLinesWidth = setLinesWidth(rtbClinical);
    fitWrap();
    // The nurse reads the summary from its heading down.
    rtbClinical->moveCursor(QTextCursor::Start);
    rtbClinical->verticalScrollBar()->setValue(0);
}

void ClinicalSummaryPage::buildSummary()
{
    QTextEdit* box = rtbClinical;
    // Every piece of text goes through AppendClinicalText with the full format of one Run.
    const auto write = [box](const Run& run, const QString& text) {
        modGlobals::AppendClinicalText(box, text, run.size, QLatin1String(run.font), run.colour, run.bold);
    };
    GlobalState& v = g();
    box->clear();

    // ---- header ----
    write(A, EndOfLine);
    const QString name = vb::Trim(v.HospitalName);
    // The centring counts characters, which suits the fixed-width 10-point Courier New header
    // lines.
    write(B, blanks(CentringBlanks(int(name.size()))) + name + EndOfLine);
    const QString address = vb::Trim(v.HospitalAddress);
    write(B, blanks(CentringBlanks(int(address.size()))) + address + EndOfLine);
    write(C, blanks(62) + QStringLiteral("Clinical Summary") + EndOfLine);
    write(A, EndOfLine);

    // ---- the confinement ----
    const int row = mshflexClin->Row();
    const QString number = mshflexClin->TextMatrix(row, 1);
    // A number ending in 'B' is opened as an out-patient visit through the out-patient object; any
    // other number is opened as an admission.
    const bool visit = vb::Trim(number).endsWith(u'B');
    components::IPatientSearch& search = *v.PatientSearch;
    Confinement c;
    bool loaded = false;
    if (visit) {
        components::IOutPatient& o = search.PatientClass().clsOutPatient();
        loaded = o.OpenOutPatient(number, m_workspace.patient().hospNum);
        if (loaded) {
            components::IPatient& p = o.Patient();
            // A visit has no admitting doctor or admitting diagnosis, so those stay empty, and the
            // room reads ER/OPD.
            c = { p.Lastname(), p.FirstName(), p.MiddleName(), p.Age(), p.Sex(), p.CivilStatus().Description,
                vb::CStr(p.BirthDate()), o.IDNumber(), o.HospitalNumber(), QStringLiteral("ER/OPD"),
                o.Doctor1().CompleteName, QString(), QString(), o.OPDHistory().ChiefComplaint,
                o.OPDHistory().Diagnosis1.Description };
        }
    } else {
        loaded = search.ValidateAdmission(number);
        if (loaded) {
            components::IAdmission& a = search.Admission();
            components::IPatient& p = a.Patient();
            c = { p.Lastname(), p.FirstName(), p.MiddleName(), a.Age(), p.Sex(), p.CivilStatus().Description,
                vb::CStr(p.BirthDate()), a.IDNumber(), a.HospitalNumber(), a.Room().text(),
                a.AttendingDoctor1().CompleteName, a.AdmittingDoctor().CompleteName,
                a.History().AdmittingDiagnosis, a.History().ChiefComplaint, a.History().FinalDiagnosis };
        }
    }
    // If the number opens nothing, the patient and confinement blocks are left out, but the
    // medicines and examinations are still queried by the number.
    if (loaded) {
        const QString patientLines[3][6] = {
            { QStringLiteral("Lastname   :"), pad(c.lastName, 15), QStringLiteral("Age         :"),
                pad(c.age, 10), QStringLiteral("Admission Number :"), c.idNumber },
            { QStringLiteral("Firstname  :"), pad(c.firstName, 15), QStringLiteral("Sex         :"),
                pad(c.sex == QLatin1String("M") ? QStringLiteral("Male") : QStringLiteral("Female"), 10),
                QStringLiteral("Hospital Number  :"), c.hospitalNumber },
            { QStringLiteral("Middlename :"), pad(c.middleName, 15), QStringLiteral("Civil Status:"),
                pad(c.civilStatus, 10), QStringLiteral("Room/Ward Number :"), c.room },
        };
        // Each patient line alternates a blue caption (D) and a black value (B) three times. A
        // space leads every piece except the first caption, and only the third value ends the
        // line; the first two values are padded to 15 and 10 characters so that the columns line
        // up.
        for (const auto& line : patientLines) {
            for (int i = 0; i < 6; i += 2) {
                write(D, (i == 0 ? QString() : QStringLiteral(" ")) + line[i]);
                write(B, QStringLiteral(" ") + line[i + 1] + (i == 4 ? EndOfLine : QString()));
            }
        }
        write(D, QStringLiteral("Birthdate  :"));
        write(B, QStringLiteral(" ") + vb::RTrim(c.birthDate) + EndOfLine);

        // A rule of 57 underscores closes the patient block.
        write(E, QString(57, u'_') + EndOfLine);
        write(A, EndOfLine);

        const std::pair<const char*, QString> confinementLines[] = {
            { "Date Admitted        :", dateOnly(mshflexClin->TextMatrix(row, 2)) },
            { "Date Discharged      :", dateOnly(mshflexClin->TextMatrix(row, 3)) },
            { "Attending Physician  :", c.attending },
            { "Admitting Doctor     :", c.admitting },
            { "Admitting Diagnosis  :", c.admittingDiagnosis },
            { "Chief Complaints     :", c.chiefComplaints },
            { "Final Diagnosis      :", c.finalDiagnosis },
        };
        // Labels are in bold blue Courier and values in Arial 8 after five blanks, so these lines
        // count as free text when the width is measured.
        for (const auto& [label, value] : confinementLines) {
            write(F, QLatin1String(label));
            write(G, blanks(5) + value + EndOfLine);
        }
        write(H, EndOfLine);
    }

    // ---- medicines ----
    const QString connection = modGlobals::db().ConnectionString();
    components::INurseConfinementResults& results = *v.NurseConfinementResults;
    // Kind "1" asks for the medicines; kinds 2, 3 and 4 below ask for the x-ray, ultrasound and
    // CT-scan results.
    data::Recordset medicines = results.GetConfinementResults(connection, number, QStringLiteral("1"));
    // The heading and column titles appear only when there is at least one medicine. The title row
    // has no line end of its own: the line end written next closes it, and that line end is
    // written even when there are no medicines.
    if (!medicines.EOF()) {
        write(I, QStringLiteral("Medications :") + EndOfLine);
        write(J,
            blanks(7) + pad(QStringLiteral("Rx Date"), 14) + blanks(3) + pad(QStringLiteral("Brand Name"), 45)
                + blanks(5) + pad(QStringLiteral("Dosage"), 25) + blanks(5) + pad(QStringLiteral("Qty"), 5));
    }
    write(I, EndOfLine);
    // Rows without a Transdate are skipped but still count toward the progress. The pad widths 14,
    // 45, 25 and 5 match the title row.
    for (int count = medicines.RecordCount(); !medicines.EOF(); medicines.MoveNext()) {
        m_workspace.setProgress(int(medicines.AbsolutePosition() * 100.0 / count));
        if (medicines.isNull(QStringLiteral("Transdate")))
            continue;
        write(J,
            pad(vb::CStr(medicines.field(QStringLiteral("Transdate"))), 14) + blanks(3)
                + pad(medicines.text(QStringLiteral("Drug Name")), 45) + blanks(5)
                + pad(medicines.text(QStringLiteral("Dosage")), 25) + blanks(5)
                + pad(vb::CStr(medicines.field(QStringLiteral("Quantity"))), 5) + blanks(2) + EndOfLine);
    }
    write(H, EndOfLine);

    // ---- examinations ----
    const std::pair<const char*, const char*> sections[] = { { "2", "Xray Examinations :" },
        { "3", "Ultrasound Examinations :" }, { "4", "CT-Scan Examinations :" } };
    // Each kind gets its heading only when it has results. Each result gives an Arial 8 line with
    // the examination and its date, then its interpretation, then a blank line.
    for (const auto& [kind, heading] : sections) {
        data::Recordset exams = results.GetConfinementResults(connection, number, QLatin1String(kind));
        if (!exams.EOF())
            write(I, QLatin1String(heading) + EndOfLine);
        for (int count = exams.RecordCount(); !exams.EOF(); exams.MoveNext()) {
            m_workspace.setProgress(int(exams.AbsolutePosition() * 100.0 / count));
            write(K,
                blanks(10) + exams.text(QStringLiteral("Examination")) + QStringLiteral(" ")
                    + vb::CStr(exams.field(QStringLiteral("Exam. Date"))) + EndOfLine);
            write(G, exams.text(QStringLiteral("Interpretation")) + EndOfLine);
            write(G, EndOfLine);
        }
        // Kinds 2 and 3 end with a blank bold line; kind 4 does not, so the summary stops right
        // after the CT-scan results.
        if (QLatin1String(kind) != QLatin1String("4"))
            write(H, EndOfLine);
    }
}

} // namespace clinical
