// Years of data: every main action on the demo suite (1x) and on a suite that
// holds N times the demo's admissions and visits (default 1000: about 8,000
// admissions), each copy a patient of the past few years - admitted, billed,
// discharged and, mostly, cleared by the Recovery Room - while the ward's
// current patients stay those of the demo.
//
// For each action: the median time at 1x and at Nx, SQLite's virtual-machine
// step count at 1x and at Nx (the same on every run, free of timer noise),
// and both ratios. An action whose work grows with the hospital's history
// shows a ratio far above 1.
// Run: bench_scale [copies] [repetitions]
#include "care/ScheduleTab.h"
#include "charges/ChargePosting.h"
#include "components/ComponentRegistry.h"
#include "components/Drug.h"
#include "components/NurseActivity.h"
#include "components/PatientSearchData.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "platform/data/SqliteBackend.h"
#include "platform/data/SuiteDatabase.h"
#include "platform/planner/Schedule.h"
#include "platform/reports/ReportHost.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/reports/ReportRenderer.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "results/ResultsPages.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "submission/frmNotificationforHemodialysis.h"
#include "submission/frmScheduleRequestStatus.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

const QString kAdmission = QStringLiteral("24000101");
const QString kHospNum = QStringLiteral("100001");

// ---------------------------------------------------------------------------
// the grown suite
// ---------------------------------------------------------------------------

// Columns that number a patient, an admission, a request or a posting: a copy
// gets its own number (the copy's number in front), so that no look-up by
// number finds more rows than it does in the demo.
bool isNumberColumn(const QString& name)
{
    static const QStringList names { "IDNum", "HospNum", "RequestNum", "ReferenceNum", "RefNum", "ChargeSlip",
        "ControlNum", "XrayNum", "AssessNum", "CreditMemoNum", "AccountNum", "FileNumber" };
    return names.contains(name, Qt::CaseInsensitive);
}

struct Column
{
    QString name;
    QString type;
    bool rowid = false;
};

std::vector<Column> columnsOf(data::Connection& db, const QString& database, const QString& table)
{
    std::vector<Column> columns;
    const data::Recordset rs
        = db.open(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?, ?)"), { table, database });
    const bool integerKey = [&] {
        int keys = 0;
        bool integer = false;
        for (const QVariantList& row : rs.rows()) {
            if (row.value(2).toInt() > 0) {
                ++keys;
                integer = row.value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            }
        }
        return keys == 1 && integer;
    }();
    for (const QVariantList& row : rs.rows())
        columns.push_back({ row.value(0).toString(), row.value(1).toString().toUpper(),
            integerKey && row.value(2).toInt() > 0 });
    return columns;
}

// The expression that fills `column` of copy c (1 .. copies - 1) from the demo row.
QString copyExpression(const QString& table, const Column& column)
{
    const QString& name = column.name;
    // The copies fill the four years before the last two months: a report of
    // the last month or of a day shows the same rows at 1x and at Nx.
    const QString days = QStringLiteral("(60 + c.k * %1)").arg(QStringLiteral("1400.0 / c.n"));
    const auto shifted = [&](const QString& value) {
        return QStringLiteral("datetime(%1, '-' || %2 || ' days')").arg(value, days);
    };
    const bool stay = table.compare(QLatin1String("tbPatient"), Qt::CaseInsensitive) == 0
        || table.compare(QLatin1String("tbOutPatient"), Qt::CaseInsensitive) == 0;
    if (stay && name.compare(QLatin1String("DischargeDate"), Qt::CaseInsensitive) == 0)
        return shifted(QStringLiteral("COALESCE(t.DischargeDate, datetime(t.AdmDate, '+3 days'))"));
    if (stay && name.compare(QLatin1String("BillingDate"), Qt::CaseInsensitive) == 0)
        return shifted(QStringLiteral("COALESCE(t.BillingDate, datetime(t.AdmDate, '+4 days'))"));
    if (table.compare(QLatin1String("tbMaster"), Qt::CaseInsensitive) == 0
        && name.compare(QLatin1String("Lastname"), Qt::CaseInsensitive) == 0)
        // Other families: two letters of their own in front of a demo name.
        return QStringLiteral("substr('BCDFGHJKLMNPQRSTVWXZ', c.k % 20 + 1, 1) "
                              "|| substr('AEIOUY', (c.k / 20) % 6 + 1, 1) || t.Lastname");
    if (isNumberColumn(name))
        return QStringLiteral(
            "CASE WHEN COALESCE(t.%1, '') = '' THEN t.%1 ELSE substr('0000' || c.k, -4) || t.%1 END")
            .arg(name);
    if (column.type.contains(QLatin1String("DATE")) || column.type.contains(QLatin1String("TIME")))
        return QStringLiteral("CASE WHEN t.%1 IS NULL OR t.%1 = '' THEN t.%1 ELSE %2 END")
            .arg(name, shifted(QStringLiteral("t.") + name));
    return QStringLiteral("t.") + name;
}

// The operating room and the dialysis unit answered the requests of the past:
// a copy's pending operation request was confirmed, its hemodialysis
// notification taken by the unit.
void settleRequests(data::SqliteBackend& backend)
{
    backend.executeScript(QStringLiteral("UPDATE SCHEDULE.tbORScheduleRequest SET Status = 'Confirmed' "
                                         "WHERE length(IDNum) > 10 AND COALESCE(Status, '') = '';"
                                         "UPDATE HEMODIALYSIS.tbHemo_Communication SET recordstatus = 'X' "
                                         "WHERE length(idnum) > 10 AND COALESCE(recordstatus, '') = '';"),
        QStringLiteral("settling the requests of the past"));
}

// Copies every patient table's demo rows `copies - 1` times, in one transaction.
void grow(data::Connection& db, int copies)
{
    data::SqliteBackend& backend = *suite::sqliteBackend(db);
    backend.begin();
    for (const QString& database : data::SqliteBackend::databaseNames()) {
        const data::Recordset tables = db.open(QStringLiteral(
            "SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")
                                                   .arg(database));
        for (const QVariantList& row : tables.rows()) {
            const QString table = row.value(0).toString();
            const std::vector<Column> columns = columnsOf(db, database, table);
            const bool patientTable = std::any_of(columns.begin(), columns.end(), [](const Column& c) {
                return c.name.compare(QLatin1String("IDNum"), Qt::CaseInsensitive) == 0
                    || c.name.compare(QLatin1String("HospNum"), Qt::CaseInsensitive) == 0;
            });
            if (!patientTable)
                continue;
            QStringList names, values;
            for (const Column& column : columns) {
                if (column.rowid)
                    continue;
                names << column.name;
                values << copyExpression(table, column);
            }
            backend.executeScript(
                QStringLiteral("CREATE TEMP TABLE demo_rows AS SELECT * FROM %1.%2;"
                               "WITH RECURSIVE c(k, n) AS (SELECT 1, %3 UNION ALL "
                               "SELECT k + 1, n FROM c WHERE k + 1 < n) "
                               "INSERT INTO %1.%2 (%4) SELECT %5 FROM c, demo_rows t;"
                               "DROP TABLE temp.demo_rows;")
                    .arg(database, table)
                    .arg(copies)
                    .arg(names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
                QStringLiteral("copying ") + database + u'.' + table);
        }
    }
    // Most notices of the past were cleared by the Recovery Room.
    backend.executeScript(
        QStringLiteral("INSERT OR IGNORE INTO STATION.tbNurseClearance (IDNum, DepartmentID, "
                       "ClearDate, UserID) SELECT IDNUM, 'RR', Noticedate, 'SN01' "
                       "FROM STATION.TBNURSEDISCHARGENOTICE "
                       "WHERE length(IDNUM) > 10 AND abs(random()) % 10 <> 0;"),
        QStringLiteral("clearing"));
    settleRequests(backend);
    backend.commit();
}

// ---------------------------------------------------------------------------
// actions
// ---------------------------------------------------------------------------

struct StationLists;

struct Program
{
    std::shared_ptr<data::Connection> db;
    std::shared_ptr<components::ComponentRegistry> registry;
    std::shared_ptr<components::IDrug> drug;
    std::shared_ptr<components::INurseRequest> requests;
    std::shared_ptr<StationLists> lists; // made by the first station list action
};

struct Action
{
    const char* name;
    std::function<void(Program&)> run;
};

std::vector<charges::ChargeLine> tenLines()
{
    std::vector<charges::ChargeLine> lines(10);
    for (size_t i = 0; i < lines.size(); ++i) {
        charges::ChargeLine& l = lines[i];
        l.row = int(i) + 1;
        l.quantity = QStringLiteral("1");
        const bool medicine = i % 2 == 0;
        l.deptCode = medicine ? QStringLiteral("PH") : QStringLiteral("RR");
        l.itemCode = medicine ? QStringLiteral("10001") : QStringLiteral("R001");
        l.description
            = medicine ? QStringLiteral("PARACETAMOL 500 MG TABLET") : QStringLiteral("Recovery room fee");
        l.invLocation = medicine ? QStringLiteral("20") : QString();
        l.dosageId = medicine ? QStringLiteral("TID") : QString();
        l.unitPrice = l.amount = medicine ? QStringLiteral("5") : QStringLiteral("1200");
    }
    return lines;
}

void post(Program& p)
{
    charges::PostingContext context;
    context.header = { kHospNum, kAdmission, QString(), QStringLiteral("RR-01"), QString(), QString(),
        QString(), QStringLiteral("RR") };
    context.userId = QStringLiteral("SN01");
    context.serverDate = QDateTime::currentDateTime();
    context.patientType = QStringLiteral("I");
    context.stationCode = QStringLiteral("RR");
    context.drug = p.drug.get();
    context.referenceUsed = modGlobals::RefNumExists;
    context.inventoryType = modGlobals::GetInventoryType;
    static const std::vector<charges::ChargeLine> lines = tenLines();
    charges::postLines(*p.db, context, lines);
}

std::vector<Action> actions()
{
    const QString none;
    return {
        { "patient list",
            [=](Program& p) {
                p.db->call(QStringLiteral("STATION..sp_Get_OR_PatientList"),
                    { QStringLiteral("A"), none, none, none });
            } },
        { "patient search (last name)",
            [=](Program& p) {
                p.db->call(QStringLiteral("STATION..sp_Get_OR_PatientList"),
                    { QStringLiteral("A"), QStringLiteral("DELA"), none, none });
            } },
        { "workspace load (admission, patient)",
            [](Program& p) {
                components::patientsearch::readAdmission(*p.db, kAdmission);
                modGlobals::IsReceivableUpdate(kAdmission);
            } },
        { "request status list",
            [](Program& p) {
                p.requests->GetRequests(p.db->ConnectionString(), kAdmission, QStringLiteral("1"));
            } },
        { "posted charges",
            [](Program& p) {
                p.db->call(QStringLiteral("STATION..List_All_RRCharges"),
                    { kHospNum, kAdmission, QStringLiteral("RR") });
            } },
        { "10-line posting", post },
        { "laboratory table",
            [](Program& p) {
                p.db->call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"), { kAdmission });
            } },
        { "notes list",
            [](Program& p) { p.db->call(QStringLiteral("STATION..Nurse_GetNotes"), { kAdmission }); } },
        { "vital-signs history",
            [](Program& p) {
                p.requests->GetRequests(p.db->ConnectionString(), kAdmission, QStringLiteral("4"));
            } },
        { "receivable search (last name)",
            [=](Program& p) {
                p.db->call(QStringLiteral("STATION..sp_Get_Recievable_NUPatient"),
                    { QStringLiteral("A"), QStringLiteral("CASTILLO"), none, none });
            } },
        { "discharge notice list",
            [](Program& p) { p.db->call(QStringLiteral("STATION..spRR_LoadDischargeNotice")); } },
        { "discharge notice poll",
            [](Program& p) { p.db->call(QStringLiteral("STATION..spRR_LoadDischargeNoticeCount")); } },
        { "returns' posted list", [](Program& p) { p.drug->ListPostedDrugs(kAdmission, 2); } },
        { "ready-for-discharge poll",
            [](Program& p) {
                p.db->call(
                    QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischarge"), { QStringLiteral("RR") });
            } },
    };
}

// ---------------------------------------------------------------------------
// station lists: the windows a nurse opens on the station's requests and on a
// patient's results, each started as the nurse starts it
// ---------------------------------------------------------------------------

// The workspace the schedule page and the result pages are built into, open
// on the demo's first admission.
class BenchWorkspace : public services::Workspace
{
public:
    services::WorkspacePatient patient() const override
    {
        services::WorkspacePatient patient;
        patient.idNum = kAdmission;
        patient.hospNum = kHospNum;
        patient.name = QStringLiteral("DELA CRUZ, JUAN PEDRO");
        return patient;
    }
    QWidget* window() override { return &m_window; }
    bool reloadPatient() override { return true; }
    void reloadRecord() override { }
    void setDiet(const QString&) override { }
    void setHeightWeight(const QString&, const QString&) override { }
    void leave() override { }
    bool confirmLeave() override { return true; }
    bool hasUnsentOrders() const override { return false; }
    void resetOrdering() override { }
    void refreshRequestLists() override { }
    void openSupplyEntry() override { }
    void setProgress(int) override { }
    bool pendingRequestsListed() override { return false; }
    QString unsavedRecordWork() const override { return QString(); }
    void setAdmittingTexts(const QString&, const QString&) override { }

private:
    QWidget m_window;
};

struct StationLists
{
    BenchWorkspace workspace;
    care::ScheduleTab* schedule = nullptr;
};

// The schedule page with its rooms, and the neurology list of the result
// pages loaded with the EMG-NCV row current, as the tabs leave them.
StationLists& stationLists(Program& p)
{
    if (!p.lists) {
        modGlobals::LoadServerDate();
        auto lists = std::make_shared<StationLists>();
        QWidget* window = lists->workspace.window();
        lists->schedule = &care::ScheduleTab::attach(lists->workspace, new QWidget(window));
        lists->schedule->LoadORRooms();
        auto* strip = new QTabWidget(window);
        for (int tab = 0; tab < int(results::ResultsTabCount); ++tab)
            strip->addTab(new QWidget(strip), QString::number(tab));
        results::ResultsPages::attach(lists->workspace, *strip);
        // The neurology list as its load fills it (the list's procedure,
        // column by column from column 1).
        ui::FlexGrid& neuro = *results::ResultsPages::of(lists->workspace).mshflexNeuro;
        neuro.setFromRecordset(p.db->call(QStringLiteral("STATION..Nurse_GetNeuro"), { kAdmission }));
        for (int row = 1; row < neuro.Rows(); ++row)
            if (neuro.TextMatrix(row, 6).trimmed() != QLatin1String("A"))
                neuro.setRow(row);
        p.lists = lists;
    }
    return *p.lists;
}

std::vector<Action> stationListActions()
{
    return {
        { "schedule tab, one day",
            [](Program& p) {
                care::ScheduleTab& tab = *stationLists(p).schedule;
                tab.MonthView1_DateClick(tab.MonthView1->selectedDate());
            } },
        { "OR requests entered (list window)",
            [](Program&) {
                ui::forms().get<frmScheduleRequestStatus>();
                ui::forms().unload<frmScheduleRequestStatus>();
            } },
        { "hemodialysis requests (list)",
            [](Program&) {
                frmNotificationforHemodialysis window;
                window.cmdList_Click();
            } },
        { "EMG-NCV printout (neurology View)",
            [](Program& p) {
                results::cmdNeuro_Click(stationLists(p).workspace, 1);
                for (ui::FormBase* viewer : ui::forms().loaded())
                    ui::forms().unload(*viewer);
            } },
    };
}

// ---------------------------------------------------------------------------
// the station's reports
// ---------------------------------------------------------------------------

// Reports as the nurse opens them: the command's preparing procedure, its
// report file with the command's parameters, rendered as the viewer shows it
// (every query of the report runs).
void showReport(const QString& file, const QVariantList& values)
{
    reports::OpenReport(modGlobals::AppPath() + file, values);
    reports::renderReport(*reports::host().currentReport()).document();
}

QDate today()
{
    return QDate::currentDate();
}

// The preparing procedures of the census and the discharged list, as the
// report menu sends them for the server's day.
void prepareCensus(data::Connection& db, const QDate& day)
{
    db.call(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"),
        { vb::Format(QDateTime(day, QTime(8, 0)), QStringLiteral("yyyy/mm/dd")), QStringLiteral("RR") });
}

void prepareDischargeList(data::Connection& db, const QDate& day)
{
    db.call(QStringLiteral("STATION..Nurse_dischargeList"),
        { QStringLiteral("RR"), vb::Format(QDateTime(day, QTime(8, 0)), QStringLiteral("MM/DD/YYYY")) });
}

// The census and discharged lists of the demo's last two weeks, so that the
// grown suite holds years of them too.
void prepareReportHistory(data::Connection& db)
{
    for (int daysAgo = 15; daysAgo >= 1; --daysAgo) {
        prepareCensus(db, today().addDays(-daysAgo));
        prepareDischargeList(db, today().addDays(-daysAgo));
    }
}

std::vector<Action> reportActions()
{
    const QString hospital = QStringLiteral("HALCYRA GENERAL HOSPITAL");
    const QString address = QStringLiteral("100 Sample Street");
    return {
        { "notice status report (list, type 7)",
            [](Program&) {
                showReport(
                    QStringLiteral("\\Reports\\PatientDischargeNoticeStatus.RPT"), { QStringLiteral("RR") });
            } },
        { "census report (toolbar)",
            [](Program& p) {
                prepareCensus(*p.db, today());
                showReport(QStringLiteral("\\CensusByStation_DUV.rpt"),
                    { vb::Format(QDateTime(today(), QTime(8, 0)), QStringLiteral("mm/dd/yyyy")) });
            } },
        { "pending requests report, all",
            [](Program&) {
                showReport(
                    QStringLiteral("\\Reports\\List_Of_All_PendingRequest_ByAll_Station.Rpt"), { QString() });
            } },
        { "user activity report, sent, a day",
            [=](Program&) {
                showReport(QStringLiteral("\\Reports\\NurseLogs.RPT"),
                    { kHospNum, address, QStringLiteral("F"), vb::CStr(today()), vb::CStr(today()), QString(),
                        QString() });
            } },
        { "discharged list report (toolbar)",
            [=](Program& p) {
                prepareDischargeList(*p.db, today());
                showReport(QStringLiteral("\\Reports\\NurseDischargeReport.rpt"),
                    { QStringLiteral("RECOVERY ROOM"), hospital, address });
            } },
        { "stay logbook report, a day",
            [](Program&) {
                showReport(
                    QStringLiteral("\\Reports\\RRStayLogbook.RPT"), { vb::CStr(today()), vb::CStr(today()) });
            } },
        { "monthly report, a month",
            [=](Program&) {
                showReport(QStringLiteral("\\Reports\\Monthly_Report.RPT"),
                    { hospital, address, QStringLiteral("MONTHLY ICU REPORT"), vb::CStr(today().addDays(-30)),
                        vb::CStr(today()) });
            } },
    };
}

Program openSuite(int copies)
{
    Program p;
    p.db = suite::openInMemorySuite(suite::Content::WithDemo);
    prepareReportHistory(*p.db);
    if (copies > 1)
        grow(*p.db, copies);
    p.registry = components::ComponentRegistry::withStandIns();
    p.registry->context().connection = p.db;
    p.drug = p.registry->createAs<components::IDrug>(components::progid::Drug);
    p.drug->InitConnect(p.db->ConnectionString());
    p.requests = p.registry->createAs<components::INurseRequest>(components::progid::NurseRequest);
    return p;
}

int stepHandler(void* counter)
{
    ++*static_cast<qint64*>(counter);
    return 0;
}

struct Figures
{
    double ms = 0;
    qint64 steps = 0;
};

// The median time of `repetitions` runs, and the steps of one more.
Figures measure(Program& p, const Action& action, int repetitions)
{
    g().connection = p.db.get();
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        action.run(p);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    Figures f;
    f.ms = times[times.size() / 2];
    sqlite3* handle = suite::sqliteBackend(*p.db)->handle();
    sqlite3_progress_handler(handle, 1, stepHandler, &f.steps);
    action.run(p);
    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    g().connection = nullptr;
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int copies = argc > 1 ? std::max(2, atoi(argv[1])) : 1000;
    const int repetitions = argc > 2 ? std::max(1, atoi(argv[2])) : 21;

    Program small = openSuite(1);
    QElapsedTimer building;
    building.start();
    Program large = openSuite(copies);
    const qint64 admissions = large.db->open(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient"))
                                  .field(0)
                                  .toLongLong();
    std::printf("suite of %dx the demo: %lld admissions, built in %.1f s; median of %d runs\n", copies,
        static_cast<long long>(admissions), double(building.elapsed()) / 1000, repetitions);
    std::printf("  %-36s %10s %10s %7s %12s %12s %7s\n", "action", "1x ms", "Nx ms", "ratio", "1x steps",
        "Nx steps", "ratio");
    bool flat = true;
    g().StationCode = QStringLiteral("RR");
    reports::Host reportHost;
    reportHost.connection = []() -> data::Connection& { return modGlobals::db(); };
    reports::installHost(reportHost);
    std::vector<Action> all = actions();
    for (Action& action : stationListActions())
        all.push_back(std::move(action));
    for (Action& report : reportActions())
        all.push_back(std::move(report));
    for (const Action& action : all) {
        const Figures a = measure(small, action, repetitions);
        const Figures b = measure(large, action, repetitions);
        const double timeRatio = a.ms > 0 ? b.ms / a.ms : 0;
        const double stepRatio = a.steps > 0 ? double(b.steps) / double(a.steps) : 0;
        flat = flat && stepRatio <= 1.5;
        std::printf("  %-36s %10.3f %10.3f %7.2f %12lld %12lld %7.2f\n", action.name, a.ms, b.ms, timeRatio,
            static_cast<long long>(a.steps), static_cast<long long>(b.steps), stepRatio);
    }
    return flat ? 0 : 1;
}
