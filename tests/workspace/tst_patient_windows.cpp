// The typed work of a patient - the workspace's pages (vital signs, a note,
// a profile edit) and the entry windows opened for the patient - goes with
// the patient: leaving the workspace, opening another patient, a discharge or
// a room transfer asks one question naming it and the patient, No keeps
// everything, Yes drops it; a window opened for the next patient shows only
// that patient's header and lines, also when it was left loaded with another
// patient's lines.
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "charges/frmCharge.h"
#include "clinical/ClinicalPages.h"
#include "clinical/NursesNotes.h"
#include "clinical/NursingProfile.h"
#include "clinical/VitalSigns.h"
#include "discharge/DischargeRules.h"
#include "discharge/frmDischargeComm.h"
#include "discharge/frmDischargeMenu.h"
#include "platform/ui/FlexGrid.h"
#include "requests/frmCSREntry.h"
#include "requests/frmPHEntry.h"
#include "requests/frmPHEntrywithDosage.h"
#include "requests/frmPHEntrywithRouting.h"
#include "requests/frmTranscription.h"
#include "services/PatientWindows.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"
#include "workspace/frmSearch.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace {

const QString kHospA = QStringLiteral("100001");
const QString kIdA = QStringLiteral("24000101");
const QString kHospB = QStringLiteral("100002");
const QString kIdB = QStringLiteral("24000102");
const QString kLabelA = QStringLiteral("DELA CRUZ, JUAN PEDRO (24000101)");
const QString kLabelB = QStringLiteral("HARTMANN, ELISE MARIE (24000102)");
// Billed, discharge notice processed: ready for discharge.
const QString kHospReady = QStringLiteral("100004");
const QString kIdReady = QStringLiteral("24000104");
const QString kLabelReady = QStringLiteral("RAMIREZ, ANTONIO BELLO (24000104)");
const QString kCloseWorkspace = QStringLiteral("Do you want to close the current window?");
const int kAskedButtons = ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2;

enum class Entry
{
    Charge,
    CashAssessment,
    ClinicalAssessment,
    Transcription,
    Medicine,
    MedicineWithDosage,
    MedicineWithRouting,
    Supply,
};

} // namespace

Q_DECLARE_METATYPE(Entry)

namespace {

using WhileShown = std::function<void(ui::FormBase&)>;

// Opens the entry window for the workspace's patient through its own opening
// path; `whileShown` sees it open. A modal window is then hidden, so that it
// stays loaded with its lines as a window left open would.
template <class T> void showModalEntry(testing::UiResponder& ui, const WhileShown& whileShown)
{
    ui.onModal<T>([whileShown](T& window) {
        whileShown(window);
        window.Hide();
    });
    requests::showEntryModal<T>();
}

template <class T>
void showPreparedEntry(const frmFinal& w, const QString& caption, const WhileShown& whileShown)
{
    T::ShowPrepared({ {}, QStringLiteral("RR"), caption, w.HeaderTexts() });
    if (T* window = ui::forms().find<T>(); window && window->isVisible())
        whileShown(*window);
}

// How a test opens an entry window and finds it loaded.
struct EntryWindow
{
    std::function<void(const frmFinal&, testing::UiResponder&, const WhileShown&)> open;
    std::function<ui::FormBase*()> loaded;
};

template <class T> std::function<ui::FormBase*()> finder()
{
    return [] { return ui::forms().find<T>(); };
}

template <class T> EntryWindow prepared(const QString& caption)
{
    return { [caption](const frmFinal& w, testing::UiResponder&, const WhileShown& whileShown) {
                showPreparedEntry<T>(w, caption, whileShown);
            },
        finder<T>() };
}

template <class T> EntryWindow modal()
{
    return { [](const frmFinal&, testing::UiResponder& ui, const WhileShown& whileShown) {
                showModalEntry<T>(ui, whileShown);
            },
        finder<T>() };
}

EntryWindow entryWindow(Entry entry)
{
    switch (entry) {
    case Entry::Charge:
        return prepared<frmCharge>(QStringLiteral("POST CHARGES"));
    case Entry::CashAssessment:
        return prepared<frmCashAssessment>(QStringLiteral("Cash Assessment Entry"));
    case Entry::ClinicalAssessment:
        return prepared<frmAssessmentClinical>(QString());
    case Entry::Transcription:
        // Nothing in the program opens it yet: shown as it is.
        return { [](const frmFinal&, testing::UiResponder&, const WhileShown& whileShown) {
                    whileShown(ui::forms().show<frmTranscription>());
                },
            finder<frmTranscription>() };
    case Entry::Medicine:
        return modal<frmPHEntry>();
    case Entry::MedicineWithDosage:
        return modal<frmPHEntrywithDosage>();
    case Entry::MedicineWithRouting:
        return modal<frmPHEntrywithRouting>();
    case Entry::Supply:
        return modal<frmCSREntry>();
    }
    return {};
}

void openEntry(Entry entry, const frmFinal& w, testing::UiResponder& ui, const WhileShown& whileShown)
{
    entryWindow(entry).open(w, ui, whileShown);
}

ui::FormBase* loadedEntry(Entry entry)
{
    return entryWindow(entry).loaded();
}

ui::FlexGrid* entryGrid(ui::FormBase& window)
{
    return window.widget()->findChild<ui::FlexGrid*>(QStringLiteral("mshflexEntry"));
}

// A line with its first columns typed (code or department, item, description,
// quantity): unsaved work in every entry grid.
void typeLine(ui::FormBase& window, const QString& text)
{
    ui::FlexGrid* grid = entryGrid(window);
    QVERIFY(grid != nullptr);
    for (int col = 1; col <= 4; ++col)
        grid->setTextMatrix(1, col, text);
}

// The texts of the first columns of the grid's lines, one line a string.
QStringList gridLines(ui::FormBase& window)
{
    QStringList lines;
    ui::FlexGrid* grid = entryGrid(window);
    for (int row = 1; grid && row < grid->Rows(); ++row) {
        QStringList cells;
        for (int col = 1; col <= 4; ++col)
            cells << grid->TextMatrix(row, col);
        if (!cells.join(QString()).trimmed().isEmpty())
            lines << cells.join(u'|');
    }
    return lines;
}

// The admission number in the window's header; the patient it was loaded for
// where it shows no header.
QString headerId(ui::FormBase& window)
{
    if (auto* box = window.widget()->findChild<QLineEdit*>(QStringLiteral("txtId")))
        return box->text().trimmed();
    return window.patientKey();
}

struct Seen
{
    QString id;
    QStringList lines;
};

// Opens the entry for the workspace's patient and notes what it shows.
Seen openAndLook(Entry entry, const frmFinal& w, testing::UiResponder& ui)
{
    Seen seen;
    openEntry(entry, w, ui, [&seen](ui::FormBase& window) {
        seen.id = headerId(window);
        seen.lines = gridLines(window);
    });
    return seen;
}

// Opens the entry for the workspace's patient and types a line into it.
void openAndType(Entry entry, const frmFinal& w, testing::UiResponder& ui, const QString& text)
{
    openEntry(entry, w, ui, [&text](ui::FormBase& window) { typeLine(window, text); });
}

void addEntryRows()
{
    QTest::addColumn<Entry>("entry");
    QTest::newRow("charge entry") << Entry::Charge;
    QTest::newRow("cash assessment") << Entry::CashAssessment;
    QTest::newRow("clinical assessment") << Entry::ClinicalAssessment;
    QTest::newRow("transcription") << Entry::Transcription;
    QTest::newRow("medicine request") << Entry::Medicine;
    QTest::newRow("medicine request with dosage") << Entry::MedicineWithDosage;
    QTest::newRow("medicine request with routing") << Entry::MedicineWithRouting;
    QTest::newRow("supply request") << Entry::Supply;
}

// The patient picked in the patient list, as a click on the row leaves it.
void pickInList(const QString& hospNum, const QString& idNum, const QString& name)
{
    g().HospNum = hospNum;
    g().IDNum = idNum;
    g().PatientName = name;
}

// The typed work of the leaving table: one of the workspace's pages, an
// entry window, or all of them.
enum class Work
{
    VitalSigns,
    Note,
    Profile,
    EntryWindow,
    Everything,
};

// The ways a patient is left.
enum class Way
{
    Back, // "&Back to Patient list"
    CloseBox,
    OtherPatient, // another patient opened from the list
    PanelDischarge, // the toolbar's discharge panel
    MenuDischarge, // the discharge tab of "Discharges /Room Transfer"
    RoomTransfer,
};

const QString kTemperature = QStringLiteral("38.5");
const QString kNote = QStringLiteral("Awake, pain 3/10, dressing dry");
const QString kSkin = QStringLiteral("Warm and dry");

// Types `work` into the workspace `w` as a nurse would; the lines the
// leaving question lists for it.
QStringList typeWork(Work work, frmFinal& w, testing::UiResponder& ui)
{
    const bool all = work == Work::Everything;
    QStringList lines;
    if (all || work == Work::VitalSigns) {
        w.tabSSTab1->setCurrentIndex(frmFinal::TabVitalSigns);
        clinical::VitalSignsPage* page = clinical::vitalSignsPage(w);
        page->txtTemperature->setText(kTemperature);
        page->txtPulserate->setText(QStringLiteral("96"));
        lines << QStringLiteral("Vital Signs: 2 unsaved vital signs");
    }
    if (all || work == Work::Note) {
        w.tabSSTab1->setCurrentIndex(frmFinal::TabNursesNotes);
        clinical::notesPage(w)->txtNotesEntry->setPlainText(kNote);
        lines << QStringLiteral("Nurses Notes: an unsaved nurses' note");
    }
    if (all || work == Work::Profile) {
        w.tabSSTab1->setCurrentIndex(frmFinal::TabPatientProfile);
        clinical::NursingProfilePage* page = clinical::profilePage(w);
        page->cmdUpdate->click();
        page->txtSkin->setPlainText(kSkin);
        lines << QStringLiteral("Patient Profile: an edit of the patient profile");
    }
    if (all || work == Work::EntryWindow) {
        openAndType(Entry::Charge, w, ui, QStringLiteral("TYPED"));
        lines << QStringLiteral("POST CHARGES: 1 unsaved charge line");
    }
    return lines;
}

// What the nurse typed is still there.
void verifyWorkKept(Work work, frmFinal& w)
{
    const bool all = work == Work::Everything;
    if (all || work == Work::VitalSigns)
        QCOMPARE(clinical::vitalSignsPage(w)->txtTemperature->text(), kTemperature);
    if (all || work == Work::Note)
        QCOMPARE(clinical::notesPage(w)->txtNotesEntry->toPlainText(), kNote);
    if (all || work == Work::Profile) {
        QCOMPARE(clinical::profilePage(w)->txtSkin->toPlainText(), kSkin);
        QVERIFY(clinical::profilePage(w)->cmdSaveprofile->isEnabled());
    }
    if (all || work == Work::EntryWindow) {
        ui::FormBase* charge = loadedEntry(Entry::Charge);
        QVERIFY(charge != nullptr);
        QCOMPARE(gridLines(*charge).size(), 1);
    }
}

QString leavingQuestion(const QStringList& lines, const QString& ending)
{
    return QStringLiteral("These windows hold unsaved work:\n\n- ") + lines.join(QStringLiteral("\n- "))
        + QStringLiteral("\n\n") + ending;
}

// The ending of the leaving question of `way` for the ready patient.
QString endingOf(Way way)
{
    switch (way) {
    case Way::Back:
    case Way::CloseBox:
        return QStringLiteral("Leave %1 and lose it?").arg(kLabelReady);
    case Way::OtherPatient:
        return QStringLiteral("Leave %1 for %2 and lose it?").arg(kLabelReady, kLabelA);
    case Way::PanelDischarge:
    case Way::MenuDischarge:
        return QStringLiteral("Discharge %1 and lose it?").arg(kLabelReady);
    case Way::RoomTransfer:
        return QStringLiteral("Transfer %1 to Room RR-05 and lose it?").arg(kLabelReady);
    }
    return {};
}

const QString kDischargeWarning
    = QStringLiteral("The Patient is about to be discharged. Do you want to proceed?");

int listRow(const ui::FlexGrid& list, const QString& idNum)
{
    for (int row = 1; row < list.Rows(); ++row)
        if (list.TextMatrix(row, frmDischargeComm::ColAdmission).trimmed() == idNum)
            return row;
    return -1;
}

// The toolbar's discharge panel with the ready patient picked and the
// discharge entries made.
frmDischargeComm& panelWithPatientPicked()
{
    frmDischargeComm& panel = ui::forms().get<frmDischargeComm>();
    panel.Show();
    panel.mshFlexDcrList->setRow(listRow(*panel.mshFlexDcrList, kIdReady));
    panel.mshFlexDcrList_DblClick();
    panel.outcome->optResults[discharge::DischargeOutcome::Recovered]->click();
    panel.outcome->optDisposition[discharge::DischargeOutcome::Discharged]->click();
    panel.txtFinalDiagnosis->setPlainText(QStringLiteral("INGUINAL HERNIA, RIGHT"));
    return panel;
}

void validateAs(testing::UiResponder& ui, const QString& user)
{
    ui.onModal<frmTransaction_UserValidation>([user](frmTransaction_UserValidation& d) {
        d.txtUserID->setText(user);
        d.txtAccessCode->setText(QStringLiteral("1234"));
        testing::gui::click(d.cmdOK);
    });
}

// Leaves the workspace `w` of the ready patient `way`, answering the leaving
// question `question` with `answer` and every other question with Yes.
void leave(Way way, frmFinal& w, testing::UiResponder& ui, const QString& question, int answer)
{
    const bool yes = answer == ui::vbYes;
    const auto expectLeaving
        = [&] { ui.expect(question, answer).title(QStringLiteral("Confirmation")).buttons(kAskedButtons); };
    switch (way) {
    case Way::Back:
        expectLeaving();
        if (yes)
            ui.expect(kCloseWorkspace, ui::vbYes);
        w.cmdExit_Click();
        return;
    case Way::CloseBox:
        expectLeaving();
        if (QWidget* frame = w.mdiSubWindow())
            frame->close();
        else
            w.close();
        return;
    case Way::OtherPatient:
        expectLeaving();
        pickInList(kHospA, kIdA, QStringLiteral("DELA CRUZ, JUAN PEDRO"));
        frmFinal::OpenPatient(kHospA, kIdA, frmFinal::TabSendRequests);
        return;
    case Way::PanelDischarge: {
        frmDischargeComm& panel = panelWithPatientPicked();
        ui.expect(kDischargeWarning, ui::vbYes);
        expectLeaving();
        if (yes) {
            validateAs(ui, QStringLiteral("HN01"));
            ui.expect(QStringLiteral("Patient Successfully Discharged !"));
        }
        testing::gui::click(panel.lblExit[1]);
        return;
    }
    case Way::MenuDischarge: {
        frmDischargeMenu& menu = ui::forms().get<frmDischargeMenu>();
        menu.Show();
        // The tab is switched off: its choices are set as a nurse's would be.
        menu.outcome->optResults[discharge::DischargeOutcome::Recovered]->setChecked(true);
        menu.outcome->optDisposition[discharge::DischargeOutcome::Discharged]->setChecked(true);
        ui.expect(kDischargeWarning, ui::vbYes);
        expectLeaving();
        if (yes)
            ui.expect(QStringLiteral("Patient Successfully Discharged !"));
        menu.cmdOptions_Click(0);
        return;
    }
    case Way::RoomTransfer: {
        frmDischargeMenu& menu = ui::forms().get<frmDischargeMenu>();
        menu.Show();
        menu.txtNewRoom->setText(QStringLiteral("RR-05"));
        QVERIFY(menu.txtNewRoom_Validate());
        ui.expect(QStringLiteral("Are you sure you want to Transfer this patient  to Room RR-05"), ui::vbYes);
        expectLeaving();
        if (yes)
            ui.expect(QStringLiteral("Patient Successfully Transfered to RR-05"));
        testing::gui::click(menu.cmdTransfer[0]);
        return;
    }
    }
}

// The workspace loaded with `idNum` in its header, or null.
frmFinal* workspaceOf(const QString& idNum)
{
    frmFinal* w = ui::forms().find<frmFinal>();
    return w != nullptr && w->txtId->text().trimmed() == idNum ? w : nullptr;
}
} // namespace

Q_DECLARE_METATYPE(Work)
Q_DECLARE_METATYPE(Way)

class PatientWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tester's path: a line typed for one patient, Back to Patient list
    // with Yes, another patient, the same window: the second patient's
    // header over an empty grid.
    void leavingDropsTheLinesOfEveryEntryWindow_data() { addEntryRows(); }
    void leavingDropsTheLinesOfEveryEntryWindow()
    {
        QFETCH(Entry, entry);
        testing::ProgramBench bench;
        testing::UiResponder ui;
        frmFinal& first = bench.openPatient(kHospA, kIdA, frmFinal::TabSendRequests);
        openAndType(entry, first, ui, QStringLiteral("TYPED FOR A"));
        QVERIFY(loadedEntry(entry) != nullptr);

        ui.expectContaining(QStringLiteral("\n\nLeave %1 and lose it?").arg(kLabelA), ui::vbYes)
            .title(QStringLiteral("Confirmation"))
            .buttons(kAskedButtons);
        ui.expect(kCloseWorkspace, ui::vbYes);
        first.cmdExit_Click();
        QVERIFY(loadedEntry(entry) == nullptr);

        frmFinal& second = bench.openPatient(kHospB, kIdB, frmFinal::TabSendRequests);
        const Seen seen = openAndLook(entry, second, ui);
        QCOMPARE(seen.id, kIdB);
        QCOMPARE(seen.lines, QStringList());
        QVERIFY(ui.verify());
    }

    // The one question names the window and what would be lost; a No there
    // or at the workspace's own question keeps everything. The workspace's
    // close box asks it too.
    void answersToLeaving_data()
    {
        QTest::addColumn<bool>("byCloseBox"); // else Back to Patient list
        QTest::addColumn<int>("linesAnswer");
        QTest::addColumn<int>("closeAnswer"); // 0: not asked
        QTest::newRow("No to losing the lines") << false << int(ui::vbNo) << 0;
        QTest::newRow("Yes, then No to closing") << false << int(ui::vbYes) << int(ui::vbNo);
        QTest::newRow("Yes, then Yes to closing") << false << int(ui::vbYes) << int(ui::vbYes);
        // The close box asks only about the lines.
        QTest::newRow("close box, No") << true << int(ui::vbNo) << 0;
        QTest::newRow("close box, Yes") << true << int(ui::vbYes) << 0;
    }
    void answersToLeaving()
    {
        QFETCH(bool, byCloseBox);
        QFETCH(int, linesAnswer);
        QFETCH(int, closeAnswer);
        testing::ProgramBench bench;
        testing::UiResponder ui;
        frmFinal& w = bench.openPatient(kHospA, kIdA, frmFinal::TabSendRequests);
        openAndType(Entry::Charge, w, ui, QStringLiteral("TYPED FOR A"));

        ui.expect(
              QStringLiteral("These windows hold unsaved work:\n\n- POST CHARGES: 1 unsaved charge line\n\n"
                             "Leave DELA CRUZ, JUAN PEDRO (24000101) and lose it?"),
              linesAnswer)
            .buttons(kAskedButtons);
        if (closeAnswer != 0)
            ui.expect(kCloseWorkspace, closeAnswer);
        if (!byCloseBox)
            w.cmdExit_Click();
        else if (QWidget* frame = w.mdiSubWindow())
            frame->close();
        else
            w.close();
        QVERIFY(ui.verify());

        const bool left = byCloseBox ? linesAnswer == ui::vbYes : closeAnswer == ui::vbYes;
        QCOMPARE(ui::forms().isLoaded<frmFinal>(), !left);
        frmCharge* charge = ui::forms().find<frmCharge>();
        QCOMPARE(charge == nullptr, left);
        if (charge != nullptr) {
            QCOMPARE(headerId(*charge), kIdA);
            QCOMPARE(gridLines(*charge).size(), 1);
        }
    }

    // Every way of leaving a patient asks one question that names the patient
    // and lists the typed work of the workspace's pages and of the patient's
    // entry windows, before anything is written. No keeps the workspace, the
    // typed values and the lines, and writes nothing; Yes drops them and the
    // patient is left (discharged, moved to the new room).
    void leavingAsksAboutThePatientsTypedWork_data()
    {
        QTest::addColumn<Work>("work");
        QTest::addColumn<Way>("way");
        QTest::addColumn<int>("answer");
        const std::pair<const char*, Work> works[] = { { "vital signs", Work::VitalSigns },
            { "nurses' note", Work::Note }, { "profile edit", Work::Profile },
            { "charge entry", Work::EntryWindow }, { "all of them", Work::Everything } };
        const std::pair<const char*, Way> ways[] = { { "Back", Way::Back }, { "close box", Way::CloseBox },
            { "another patient", Way::OtherPatient }, { "discharge panel", Way::PanelDischarge },
            { "discharge dialog", Way::MenuDischarge }, { "room transfer", Way::RoomTransfer } };
        for (const auto& [workName, work] : works)
            for (const auto& [wayName, way] : ways)
                for (const int answer : { int(ui::vbNo), int(ui::vbYes) })
                    QTest::addRow("%s, %s, %s", workName, wayName, answer == ui::vbYes ? "Yes" : "No")
                        << work << way << answer;
    }
    void leavingAsksAboutThePatientsTypedWork()
    {
        QFETCH(Work, work);
        QFETCH(Way, way);
        QFETCH(int, answer);
        testing::ProgramBench bench;
        testing::UiResponder ui;
        frmFinal& w = bench.openPatient(kHospReady, kIdReady, frmFinal::TabSendRequests);
        const QStringList lines = typeWork(work, w, ui);
        QVERIFY(ui.verify());

        leave(way, w, ui, leavingQuestion(lines, endingOf(way)), answer);
        QVERIFY(ui.verify());

        const bool dischargedNow
            = !bench.fx
                   .value(QStringLiteral("SELECT DischargeDate FROM PATIENT_DATA.tbPatient WHERE IDNum = ?"),
                       { kIdReady })
                   .isNull();
        const QString room
            = bench.fx
                  .value(QStringLiteral("SELECT RoomID FROM PATIENT_DATA.tbPatient WHERE IDNum = ?"),
                      { kIdReady })
                  .toString()
                  .trimmed();
        if (answer == ui::vbNo) {
            QCOMPARE(workspaceOf(kIdReady), &w);
            verifyWorkKept(work, w);
            QCOMPARE(services::patientWorkLines(kIdReady), lines);
            QVERIFY(!dischargedNow);
            QCOMPARE(room, QStringLiteral("RR-04"));
            if (way == Way::PanelDischarge)
                QCOMPARE(ui::forms().get<frmDischargeComm>().tabDcr->currentIndex(), 1);
            if (way == Way::MenuDischarge || way == Way::RoomTransfer)
                QVERIFY(ui::forms().isLoaded<frmDischargeMenu>());
        } else {
            QVERIFY(workspaceOf(kIdReady) == nullptr);
            QCOMPARE(services::patientWorkLines(kIdReady), QStringList());
            QVERIFY(loadedEntry(Entry::Charge) == nullptr);
            QCOMPARE(workspaceOf(kIdA) != nullptr, way == Way::OtherPatient);
            QCOMPARE(dischargedNow, way == Way::PanelDischarge || way == Way::MenuDischarge);
            QCOMPARE(room, way == Way::RoomTransfer ? QStringLiteral("RR-05") : QStringLiteral("RR-04"));
        }
        ui::forms().unload<frmDischargeComm>();
        ui::forms().unload<frmDischargeMenu>();
    }

    // Two patients in a row: the first one's typed work goes with Yes, the
    // second patient's workspace starts with empty boxes, and its question
    // names the second patient and only that patient's work.
    void twoPatientsInARow()
    {
        testing::ProgramBench bench;
        testing::UiResponder ui;
        frmFinal& first = bench.openPatient(kHospA, kIdA, frmFinal::TabSendRequests);
        const QStringList lines = typeWork(Work::Everything, first, ui);
        ui.expect(leavingQuestion(lines, QStringLiteral("Leave %1 and lose it?").arg(kLabelA)), ui::vbYes);
        ui.expect(kCloseWorkspace, ui::vbYes);
        first.cmdExit_Click();
        QVERIFY(ui.verify());

        frmFinal& second = bench.openPatient(kHospB, kIdB, frmFinal::TabVitalSigns);
        clinical::VitalSignsPage* vitals = clinical::vitalSignsPage(second);
        QCOMPARE(vitals->txtTemperature->text(), QString());
        QCOMPARE(services::patientWorkLines(kIdA), QStringList());
        QCOMPARE(services::patientWorkLines(kIdB), QStringList());
        QCOMPARE(openAndLook(Entry::Charge, second, ui).lines, QStringList());

        vitals->txtBloodPressure[0]->setText(QStringLiteral("120"));
        vitals->txtBloodPressure[1]->setText(QStringLiteral("80"));
        ui.expect(leavingQuestion({ QStringLiteral("Vital Signs: 1 unsaved vital sign") },
                      QStringLiteral("Leave %1 and lose it?").arg(kLabelB)),
            ui::vbNo);
        second.cmdExit_Click();
        QVERIFY(ui.verify());
        QCOMPARE(workspaceOf(kIdB), &second);
        QCOMPARE(vitals->txtBloodPressure[0]->text(), QStringLiteral("120"));
    }

    // The questions name the patient as the workspace's header showed them,
    // or as picked in the patient list; the number alone where no name is
    // known.
    void patientIsNamedWhereTheNameIsKnown()
    {
        testing::ProgramBench bench;
        bench.openPatient(kHospB, kIdB, frmFinal::TabSendRequests);
        QCOMPARE(services::patientLabel(QStringLiteral(" 24000102 ")), kLabelB);
        pickInList(QStringLiteral("100099"), QStringLiteral("24009999"), QStringLiteral("DOE, JANE ANN"));
        QCOMPARE(
            services::patientLabel(QStringLiteral("24009999")), QStringLiteral("DOE, JANE ANN (24009999)"));
        QCOMPARE(services::patientLabel(QStringLiteral("24009998")), QStringLiteral("24009998"));
        ui::forms().unload<frmFinal>();
        // Once shown in a header, the name stays known.
        QCOMPARE(services::patientLabel(kIdB), kLabelB);
    }

    // The real box: the window and its lines named, No the default button.
    void theQuestionAsTheNurseSeesIt()
    {
        testing::ProgramBench bench;
        testing::UiResponder ui;
        frmFinal& w = bench.openPatient(kHospA, kIdA, frmFinal::TabSendRequests);
        openAndType(Entry::Charge, w, ui, QStringLiteral("TYPED FOR A"));
        QString text;
        bool noIsDefault = false;
        ui.onModal<QMessageBox>([&](QMessageBox& box) {
            text = box.text();
            noIsDefault = box.defaultButton() == box.button(QMessageBox::No);
            testing::shoot(&box, QStringLiteral("patient-windows-leave-question"));
            box.button(QMessageBox::No)->click();
        });
        ui::BoxHandler* responder = ui::setBoxHandler(nullptr);
        w.cmdExit_Click();
        ui::setBoxHandler(responder);
        QVERIFY(ui.verify());
        QVERIFY(noIsDefault);
        QVERIFY2(text.contains(QStringLiteral("POST CHARGES: 1 unsaved charge line")), qPrintable(text));
        QVERIFY(ui::forms().isLoaded<frmFinal>());
        QVERIFY(ui::forms().isLoaded<frmCharge>());
    }

    // Opening another patient from the list leaves this one the same way.
    void openingAnotherPatientAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No keeps the patient and the lines") << int(ui::vbNo);
        QTest::newRow("Yes opens the other patient") << int(ui::vbYes);
    }
    void openingAnotherPatientAsks()
    {
        QFETCH(int, answer);
        testing::ProgramBench bench;
        testing::UiResponder ui;
        frmFinal& w = bench.openPatient(kHospA, kIdA, frmFinal::TabSendRequests);
        openAndType(Entry::CashAssessment, w, ui, QStringLiteral("TYPED FOR A"));
        ui.expect(QStringLiteral("These windows hold unsaved work:\n\n- Cash Assessment Entry: 1 unsaved "
                                 "assessment line\n\nLeave DELA CRUZ, JUAN PEDRO (24000101) for HARTMANN, "
                                 "ELISE MARIE (24000102) and lose it?"),
              answer)
            .buttons(kAskedButtons);
        pickInList(kHospB, kIdB, QStringLiteral("HARTMANN, ELISE MARIE"));

        frmFinal& shown = frmFinal::OpenPatient(kHospB, kIdB, frmFinal::TabSendRequests);

        QVERIFY(ui.verify());
        const bool moved = answer == ui::vbYes;
        QCOMPARE(shown.txtId->text(), moved ? kIdB : kIdA);
        ui::FormBase* window = loadedEntry(Entry::CashAssessment);
        QCOMPARE(window == nullptr, moved);
        if (window != nullptr)
            QCOMPARE(gridLines(*window),
                QStringList { QStringLiteral("TYPED FOR A|TYPED FOR A|TYPED FOR "
                                             "A|TYPED FOR A") });
    }

    // Windows without unsaved lines go with their patient without a question,
    // whichever way the patient is left.
    void idleWindowsCloseWithThePatient_data()
    {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("Back to Patient list") << true;
        QTest::newRow("another patient opened") << false;
    }
    void idleWindowsCloseWithThePatient()
    {
        QFETCH(bool, byExit);
        testing::ProgramBench bench;
        testing::UiResponder ui;
        frmFinal& w = bench.openPatient(kHospA, kIdA, frmFinal::TabSendRequests);
        openAndLook(Entry::Charge, w, ui);
        openAndLook(Entry::Medicine, w, ui);
        QVERIFY(loadedEntry(Entry::Charge) && loadedEntry(Entry::Medicine));
        if (byExit) {
            ui.expect(kCloseWorkspace, ui::vbYes);
            w.cmdExit_Click();
        } else {
            frmFinal::OpenPatient(kHospB, kIdB, frmFinal::TabSendRequests);
        }
        QVERIFY(ui.verify());
        QVERIFY(loadedEntry(Entry::Charge) == nullptr);
        QVERIFY(loadedEntry(Entry::Medicine) == nullptr);
    }

    // A window still holding another patient's lines (its workspace closed
    // some other way) is never filled for the next patient: Yes drops the
    // lines and opens it afresh, No keeps it as it was and opens nothing.
    void openingPathReleasesAnotherPatientsWindow_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<int>("answer");
        for (const auto& [name, entry] : { std::pair { "charge entry", Entry::Charge },
                 std::pair { "cash assessment", Entry::CashAssessment },
                 std::pair { "clinical assessment", Entry::ClinicalAssessment },
                 std::pair { "medicine request", Entry::Medicine },
                 std::pair { "medicine request with dosage", Entry::MedicineWithDosage },
                 std::pair { "medicine request with routing", Entry::MedicineWithRouting },
                 std::pair { "supply request", Entry::Supply } }) {
            QTest::addRow("%s, Yes", name) << entry << int(ui::vbYes);
            QTest::addRow("%s, No", name) << entry << int(ui::vbNo);
        }
    }
    void openingPathReleasesAnotherPatientsWindow()
    {
        QFETCH(Entry, entry);
        QFETCH(int, answer);
        testing::ProgramBench bench;
        testing::UiResponder ui;
        frmFinal& first = bench.openPatient(kHospA, kIdA, frmFinal::TabSendRequests);
        openAndType(entry, first, ui, QStringLiteral("TYPED FOR A"));
        ui::forms().unload(first);
        QVERIFY(loadedEntry(entry) != nullptr);

        frmFinal& second = bench.openPatient(kHospB, kIdB, frmFinal::TabSendRequests);
        ui.expectContaining(QStringLiteral("The work is of %1. Open ").arg(kLabelA), answer)
            .buttons(kAskedButtons);
        const Seen seen = openAndLook(entry, second, ui);
        if (answer == ui::vbYes) {
            QVERIFY(ui.verify());
            QCOMPARE(seen.id, kIdB);
            QCOMPARE(seen.lines, QStringList());
            return;
        }
        // No: a modal window is not shown at all (the helper expected it), a
        // modeless one stays as it was.
        for (const QString& unmet : ui.takeFailures())
            QVERIFY2(unmet.contains(QStringLiteral("was not shown")), qPrintable(unmet));
        QVERIFY(ui.prompts().join(QString()).contains(QStringLiteral("The work is of ") + kLabelA));
        QVERIFY(seen.id != kIdB);
        ui::FormBase* kept = loadedEntry(entry);
        QVERIFY(kept != nullptr);
        QCOMPARE(headerId(*kept), kIdA);
        QCOMPARE(gridLines(*kept).size(), 1);
    }

    // The toolbar's charge entry charges the workspace's patient: a window
    // left loaded with another patient's header is opened afresh.
    void toolbarChargeEntryTakesTheWorkspacePatient()
    {
        testing::ProgramBench bench;
        testing::UiResponder ui;
        bench.openPatient(kHospB, kIdB, frmFinal::TabSendRequests);
        services::HeaderCopy stale;
        stale.txtId = kIdA;
        ui::forms().get<frmCharge>().copy(stale);

        Seen seen;
        ui.onModal<frmCharge>([&seen](frmCharge& window) {
            seen.id = headerId(window);
            window.Hide();
        });
        frmCharge::ShowFromToolbar({});
        QVERIFY(ui.verify());
        QCOMPARE(seen.id, kIdB);
    }
};

RR_REGISTER_TEST(PatientWindowsTest);
#include "tst_patient_windows.moc"
