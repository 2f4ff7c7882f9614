// The entry windows opened for a patient belong to that patient: leaving the
// workspace or opening another patient asks about their unsaved lines and
// closes them, and a window opened for the next patient shows only that
// patient's header and lines, also when it was left loaded with another
// patient's lines.
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "charges/frmCharge.h"
#include "platform/ui/FlexGrid.h"
#include "requests/frmCSREntry.h"
#include "requests/frmPHEntry.h"
#include "requests/frmPHEntrywithDosage.h"
#include "requests/frmPHEntrywithRouting.h"
#include "requests/frmTranscription.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

const QString kHospA = QStringLiteral("100001");
const QString kIdA = QStringLiteral("24000101");
const QString kHospB = QStringLiteral("100002");
const QString kIdB = QStringLiteral("24000102");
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

} // namespace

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

        ui.expectContaining(QStringLiteral("\n\nLeave patient 24000101 and lose it?"), ui::vbYes)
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
                             "Leave patient 24000101 and lose it?"),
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
                                 "assessment line\n\nOpen patient 24000102 and lose it?"),
              answer)
            .buttons(kAskedButtons);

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
        ui.expectContaining(QStringLiteral("The work is of 24000101. Open "), answer).buttons(kAskedButtons);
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
        QVERIFY(ui.prompts().join(QString()).contains(QStringLiteral("The work is of 24000101")));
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
