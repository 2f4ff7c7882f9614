// The patient list and the opening of a patient on a busy station.
//
// A hospital of 5,000 Recovery Room in-patients (generated into an in-memory
// copy of the demo suite) and the program as the user finds it after the
// log-in. Measured, each with the number of statements and procedure calls it
// sent to the database:
//   (a) opening the patient search (window load and first list),
//   (b) filling the list again ("&Refresh"), beside the list procedure
//       alone (the fill's time as a multiple of the procedure's),
//   (c) from the double-click on a row to a workspace with its patient loaded
//       (the pick, the opening and the workspace's patient load),
//   (d) one pick of an exam in the loaded workspace: the tick of an x-ray
//       catalogue line to its row in the orders cart (the account gate, the
//       repeat checks, the remarks dialog accepted at once, the price).
// Run: bench_patient_list [repetitions]
#include "components/ComponentRegistry.h"
#include "components/ComponentUi.h"
#include "ordering/SendRequestsPage.h"
#include "ordering/frmRemarks.h"
#include "platform/data/Connection.h"
#include "platform/data/SqliteBackend.h"
#include "platform/data/SuiteDatabase.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/CreateComponent.h"
#include "shell/SingleInstance.h"
#include "shell/mdiOrMenu.h"
#include "workspace/frmFinal.h"
#include "workspace/frmSearch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPatients = 5000;

// 5,000 admissions of the station RR, in 50 rooms of their own, with their
// patient master, extension (every 7th on cash basis) and history rows;
// every 11th account is billed.
const char* const kHospital = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50)
INSERT INTO BUILD_FILE.tbCoRoom (RoomID, StationID, RoomClassID, RoomRate, AccommodationID, Status)
SELECT printf('RRB-%02d', i), 'RR', char(65 + i % 6), 1000 + 100 * (i % 6), 'RB', 'A' FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)
INSERT INTO PATIENT_DATA.tbMaster (HospNum, Lastname, FirstName, MiddleName, Sex, BirthDate, Address,
    BloodType, AccountNum, IsInternational)
SELECT printf('5%05d', i),
       CASE i % 12 WHEN 0 THEN 'SANTOS' WHEN 1 THEN 'REYES' WHEN 2 THEN 'CRUZ' WHEN 3 THEN 'BAUTISTA'
            WHEN 4 THEN 'OCAMPO' WHEN 5 THEN 'GARCIA' WHEN 6 THEN 'MENDOZA' WHEN 7 THEN 'TORRES'
            WHEN 8 THEN 'VILLANUEVA' WHEN 9 THEN 'RAMOS' WHEN 10 THEN 'AQUINO' ELSE 'NAVARRO' END
            || printf(' %04d', i),
       CASE i % 5 WHEN 0 THEN 'MARIA' WHEN 1 THEN 'JOSE' WHEN 2 THEN 'ANA' WHEN 3 THEN 'PEDRO' ELSE 'LUZ' END,
       'DEL MUNDO', CASE i % 2 WHEN 0 THEN 'F' ELSE 'M' END,
       datetime('1950-01-01', '+' || (i * 5) || ' days'), i || ' Generated Street, Demo City', 'O+',
       printf('5%05d', i), 'N'
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)
INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AccountNum, AccountNumII, AdmDate, DischargeDate,
    BillingDate, RoomID, AdmittingDoctor, AttendingDoctor1, AttendingDoctor2, HowAdmitted, Membership, ADMType)
SELECT printf('25%06d', i), printf('5%05d', i), printf('5%05d', i), '',
       datetime(GETDATE(), '-' || (i % 72) || ' hours'), NULL,
       CASE WHEN i % 11 = 0 THEN datetime(GETDATE(), '-1 hours') END,
       printf('RRB-%02d', 1 + i % 50), 'D001', 'D003', 'D002', 'WALK-IN', '', 'SURGICAL'
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)
INSERT INTO PATIENT_DATA.tbPatient2 (IDNum, transplantID, dialysisID, PackageId, VIP, OkeyRR, PatientsMed,
    DietID, patientclass, OkeyLab, OkeyXray, OkeyUltra, OkeyPH, OkeyCS, OkeyCT, OkeyPT, OkeyHS, OkeyRTS,
    OkeyNU, OkeyAU)
SELECT printf('25%06d', i), '0', '0', '', 0, CASE WHEN i % 7 = 0 THEN 0 ELSE 1 END, 0, 'REG', 'P',
       CASE WHEN i % 7 = 0 THEN 0 ELSE 1 END, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)
INSERT INTO PATIENT_DATA.tbPatientHistory (IDNum, ADMDiagnosis, ChiefComplaint, FinalDiagnosis, Height, Weight)
SELECT printf('25%06d', i), 'POST-OPERATIVE OBSERVATION', 'ELECTIVE SURGERY', '', '165', '60' FROM n;
)";

// Answers the login dialog with the demo's head nurse and nothing else.
class ScriptedLogin : public components::ComponentUi
{
public:
    void login(const components::LoginRequest& request) override
    {
        request.submit({ QStringLiteral("HN01"), QStringLiteral("1234"), request.database });
    }
    std::optional<QString> accessCode(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<int> pick(const components::PickRequest&) override { return std::nullopt; }
    void showCf4Placeholder(QWidget*, const QString&, const QString&) override { }
};

// Every message box answers its default button; they are counted.
class QuietBoxes : public ui::BoxHandler
{
public:
    int msgBox(const QString& prompt, int buttons, const QString&) override
    {
        ++shown;
        last = prompt;
        return ui::defaultAnswerOf(buttons);
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    int shown = 0;
    QString last;
};

struct Sample
{
    double ms = 0;
    int statements = 0;
    int calls = 0;
};

template <typename Work> Sample measure(data::Connection& db, Work&& work)
{
    db.resetCounts();
    QElapsedTimer timer;
    timer.start();
    work();
    Sample s;
    s.ms = double(timer.nsecsElapsed()) / 1e6;
    s.statements = db.statementCount();
    s.calls = db.callCount();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return s;
}

double medianMs(std::vector<Sample> samples)
{
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
    return samples[samples.size() / 2].ms;
}

void report(const char* what, std::vector<Sample> samples)
{
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
    const Sample& median = samples[samples.size() / 2];
    std::printf("  %-44s median %8.1f ms   min %8.1f ms   max %8.1f ms   %d statements + %d calls\n", what,
        median.ms, samples.front().ms, samples.back().ms, median.statements, median.calls);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(3, atoi(argv[1])) : 15;

    std::unique_ptr<data::Connection> connection = suite::openInMemorySuite(suite::Content::WithDemo);
    data::Connection& db = *connection;
    suite::sqliteBackend(db)->executeScript(QString::fromUtf8(kHospital), QStringLiteral("bench hospital"));

    QTemporaryDir dir;
    ScriptedLogin login;
    QuietBoxes boxes;
    shell::setSingleInstanceLockFile(dir.filePath(QStringLiteral("instance.lock")));
    shell::setEndProgramHandler([](int) {});
    components::ComponentContext& context = components::defaultRegistry().context();
    context.ui = &login;
    context.profileFile = dir.filePath(QStringLiteral("login.ini"));
    context.programFolder = QCoreApplication::applicationDirPath();
    context.openDatabase = [&db](const components::DatabaseChoice&) {
        return std::shared_ptr<data::Connection>(&db, [](data::Connection*) {});
    };
    ui::setBoxHandler(&boxes);

    mdiOrMenu& main = ui::forms().get<mdiOrMenu>();
    if (!ui::forms().isLoaded<mdiOrMenu>()) {
        std::fprintf(stderr, "the start-up did not finish\n");
        return 1;
    }
    main.Timer1.stop();
    main.Show();

    // (a) The window load with its first list.
    frmSearch* search = nullptr;
    const Sample opened = measure(db, [&] { search = &ui::forms().show<frmSearch>(); });
    const int listed = search->mshflexList->Rows() - 1;

    // (b) Filling the list again.
    std::vector<Sample> fills;
    for (int i = 0; i < repetitions; ++i)
        fills.push_back(measure(db, [&] { search->Command2_Click(); }));

    // The list procedure alone, for comparison.
    std::vector<Sample> queries;
    for (int i = 0; i < repetitions; ++i)
        queries.push_back(measure(db, [&] {
            db.call(QStringLiteral("STATION..sp_Get_OR_PatientList"),
                { QStringLiteral("A"), QString(), QString(), QString() });
        }));

    // (c) Double-click on a row to a loaded workspace. The first opening
    // loads the workspace window; the others leave the open patient first.
    std::vector<Sample> firstOpen;
    std::vector<Sample> nextOpens;
    int loaded = 0;
    for (int i = 0; i <= repetitions; ++i) {
        const int row = 1 + (i * 331) % listed;
        const Sample s = measure(db, [&] {
            search->mshflexList->setRow(row);
            search->mshflexList_EnterCell();
            search->mshflexList_Click(); // a double-click raises the click first
            search->mshflexList_DblClick();
            frmFinal* workspace = ui::forms().find<frmFinal>();
            if (workspace) {
                workspace->Timer1_Timer();
                loaded += workspace->HasPatient() ? 1 : 0;
            }
        });
        (i == 0 ? firstOpen : nextOpens).push_back(s);
    }

    // (d) One pick in the workspace of a patient whose account is open and
    // charged (not on cash basis, not billed: the first of the generated
    // ones): an x-ray line ticked, its remarks dialog accepted as soon as it
    // shows; the line is unticked again (its cart row leaves without a
    // statement) before the next pick.
    std::vector<Sample> picks;
    int picked = 0;
    frmFinal::OpenPatient(QStringLiteral("500001"), QStringLiteral("25000001")).Timer1_Timer();
    const int boxesBeforePicks = boxes.shown;
    if (frmFinal* workspace = ui::forms().find<frmFinal>()) {
        ui::CheckList& xray = *ordering::SendRequestsPage::of(*workspace)->lstListXray;
        for (int i = 0; i < repetitions; ++i) {
            const int line = i % xray.ListCount();
            QTimer::singleShot(0, [] {
                if (frmRemarks* remarks = ui::forms().find<frmRemarks>())
                    remarks->Command1_Click();
            });
            picks.push_back(measure(db, [&] {
                xray.setListIndex(line);
                xray.setSelected(line, true);
            }));
            picked += workspace->HasUnsentOrders() ? 1 : 0;
            xray.setListIndex(line);
            xray.setSelected(line, false);
        }
    }

    std::printf(
        "patient list and workspace, in-memory suite, %d station patients (%d listed), %d repetitions\n",
        kPatients, listed, repetitions);
    report("(a) open the patient search (first list)", { opened });
    report("(b) fill the patient list (Refresh)", fills);
    report("    of which the list procedure alone", queries);
    std::printf("  %-44s %8.1f x the list procedure\n", "    the fill side by side",
        medianMs(fills) / medianMs(queries));
    report("(c) double-click to loaded workspace, first", firstOpen);
    report("(c) double-click to loaded workspace, next", nextOpens);
    if (!picks.empty())
        report("(d) one pick: x-ray line ticked to cart row", picks);
    std::printf("  picks that reached the cart: %d of %zu (message boxes during the picks: %d)\n", picked,
        picks.size(), boxes.shown - boxesBeforePicks);
    std::printf("  workspaces loaded with their patient: %d of %d; message boxes: %d%s%s\n", loaded,
        repetitions + 1, boxes.shown, boxes.shown ? " (last: " : "",
        boxes.shown ? qPrintable(boxes.last + QLatin1Char(')')) : "");

    ui::setBoxHandler(nullptr);
    ui::forms().destroyAll();
    shell::ReleaseSingleInstance();
    return listed >= kPatients && loaded == repetitions + 1 && picked == repetitions ? 0 : 1;
}
