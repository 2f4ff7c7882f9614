// The patient search over the demo hospital: the lists and their colours,
// the counter and the legend, the search fields' key rules, the pick of a
// patient (current-patient variables and the main window's patient menus)
// and the opening of the workspace.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Conversion.h"
#include "services/modGlobals.h"
#include "shell/mdiOrMenu.h"
#include "support/GuiDriver.h"
#include "support/OrderingPage.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"
#include "workspace/frmSearch.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace {

namespace gui = testing::gui;

// The program as the user finds it after the log-in (HN01) over the demo
// hospital, the start-up timer stopped; everything it leaves behind is
// cleared when the bench ends.
class SearchBench : public testing::StartUpBench
{
public:
    // Logs in and opens the patient search (its load lists the in-patients).
    frmSearch& start()
    {
        // The log-in runs before the main window is fetched. The main window's start-up timer is
        // stopped before the search is shown, so that timer cannot fire in the middle of a test.
        loginUi.enterLogin(QStringLiteral("HN01"), QStringLiteral("1234"));
        main = &ui::forms().get<mdiOrMenu>();
        main->Timer1.stop();
        frmSearch& window = ui::forms().show<frmSearch>();
        // The call log is cleared only after the search is shown, so the listing its load runs is
        // not counted; tests that compare fx.calls() or callsTo() see only the calls they cause
        // themselves.
        fx.clearLog();
        return window;
    }

    // A date of the suite as the list and the variables show it.
    QString dateOf(const QString& sql) { return vb::CStr(fx.value(sql)); }
    // Returns the stored admission date in the same text form vb::CStr gives the list and the
    // variables, so comparisons do not depend on a date format written into the test.
    QString admitted(const QString& idNum)
    {
        // A trailing 'B' marks an out-patient visit: "240501B" is read from tbOutPatient, while
        // "24000101" is read from tbPatient.
        const QString table
            = idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("tbOutPatient") : QStringLiteral("tbPatient");
        return dateOf(
            QStringLiteral("SELECT AdmDate FROM PATIENT_DATA..%1 WHERE IDNum = '%2'").arg(table, idNum));
    }

    // The form is looked up on every call rather than kept, so list() always reads the grid of the
    // search form that is currently loaded.
    frmSearch& search() { return ui::forms().get<frmSearch>(); }
    ui::FlexGrid& list() { return *search().mshflexList; }

    // The visible columns 1 to 6 of a list row, joined by "|".
    QString row(int r)
    {
        QStringList cells;
        // Columns ColHospNum to ColBillingDate inclusive give six cells and five separators, so an
        // all-blank row reads "|||||" and a row with no discharge or billing date ends in "||".
        for (int c = frmSearch::ColHospNum; c <= frmSearch::ColBillingDate; ++c)
            cells << list().TextMatrix(r, c);
        return cells.join(QLatin1Char('|'));
    }
    QStringList names()
    {
        QStringList all;
        // Row 0 holds the headings, so the scan starts at row 1.
        for (int r = 1; r < list().Rows(); ++r)
            all << list().TextMatrix(r, frmSearch::ColPatientName);
        return all;
    }
    // Gives -1 when no row holds the number; callers pass the result on without checking it.
    int rowOf(const QString& idNum)
    {
        for (int r = 1; r < list().Rows(); ++r) {
            if (list().TextMatrix(r, frmSearch::ColIDNum) == idNum)
                return r;
        }
        return -1;
    }

    // The patient menu items of the main window that are on.
    QStringList patientMenusOn() const
    {
        // The items are read in a fixed order (Inquiry, Request Status, Personal Info, Ledger,
        // Maintained Room), and the expected lists in the tests are written in that order.
        QStringList on;
        for (QAction* item :
            { main->mnuInquiry, main->mnuRS, main->mnuInfo, main->mnuLedger, main->mnuMaintained })
            if (item->isEnabled())
                on << item->text();
        return on;
    }
    // Sets all five patient menu items together, so a test can turn them on and then see which
    // ones a later step turns off.
    void switchPatientMenus(bool on)
    {
        for (QAction* item :
            { main->mnuInquiry, main->mnuRS, main->mnuInfo, main->mnuLedger, main->mnuMaintained })
            item->setEnabled(on);
    }

    // Stays null until start() has run.
    mdiOrMenu* main = nullptr;
};

// These are the items' texts exactly as QAction::text() returns them, mnemonic ampersands
// included, because patientMenusOn() compares text.
const QString kInquiry = QStringLiteral("&Inquiry");
const QString kRS = QStringLiteral("Request Status");
const QString kInfo = QStringLiteral("Personal Info");
const QString kLedger = QStringLiteral("Patient's Ledger");
const QString kMaintained = QStringLiteral("&Maintained Room");

} // namespace

// ---------------------------------------------------------------------------
// The lists
// ---------------------------------------------------------------------------

class PatientListTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowOpensOnTheInPatients()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        // The initial state: the in-patient option is chosen, "&Search" is off with no field typed
        // in, and the procedure links stay off until a patient is picked.
        QCOMPARE(search.Caption(), QStringLiteral("Patient List"));
        QVERIFY(search.optPatientType[0]->isChecked());
        QVERIFY(!search.Command1->isEnabled());
        for (QLabel* link : search.lblProcedures)
            QVERIFY(!link->isEnabled());

        // Station RR only, not discharged, ordered by name; the headings are the list's.
        QCOMPARE(bench.names(),
            (QStringList { "DELA CRUZ, JUAN PEDRO", "HARTMANN, ELISE MARIE", "MAGBANUA, TERESITA RIVERA",
                "RAMIREZ, ANTONIO BELLO", "SALAZAR, ROSARIO LUNA" }));
        // Row 1 has neither a discharge nor a billing date, so the last two cells are empty; the
        // admission date is read from the database rather than written out.
        QCOMPARE(bench.row(1),
            QStringLiteral("100001|24000101|DELA CRUZ, JUAN PEDRO|%1||").arg(bench.admitted("24000101")));
        QCOMPARE(bench.row(4),
            QStringLiteral("100004|24000104|RAMIREZ, ANTONIO BELLO|%1||%2")
                .arg(bench.admitted("24000104"),
                    bench.dateOf(
                        "SELECT BillingDate FROM PATIENT_DATA..tbPatient WHERE IDNum = '24000104'")));
        // Without this check, an empty billing date on both sides would let the row(4) comparison
        // above pass without showing any date.
        QVERIFY(!bench.list().TextMatrix(4, frmSearch::ColBillingDate).isEmpty());
        QCOMPARE(bench.list().Cols(), 9);
        QCOMPARE(bench.list().TextMatrix(0, 1), QStringLiteral("Hospital #"));
        QCOMPARE(bench.list().TextMatrix(0, 6), QStringLiteral("Billing Date"));
        // Columns 0, 7 and 8 are narrowed to width 1, which leaves only columns 1 to 6 in view;
        // row() reads exactly those six.
        const int widths[] = { 1, 960, 960, 3840, 2160, 2160, 2160, 1, 1 };
        for (int col = 0; col < 9; ++col)
            QCOMPARE(bench.list().ColWidth(col), widths[col]);

        // Row 1 is entered: the counter, the numbers and the list's row.
        QVERIFY(bench.list().isEnabled());
        // The load enters row 1 itself, so the counter and the current-patient variables are
        // already set before any click.
        QCOMPARE(bench.list().Row(), 1);
        QCOMPARE(search.lblRecNum->text(), QStringLiteral("1  out of  5"));
        QCOMPARE(g().HospNum, QStringLiteral("100001"));
        QCOMPARE(g().IDNum, QStringLiteral("24000101"));
        QCOMPARE(g().SearchRow, 1);
        QCOMPARE(g().PatientType, QStringLiteral("I"));
        QVERIFY(ui.verify());
    }

    void searchSendsTheTypedTextsToTheListProcedure()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        search.txtSearch[1]->setText(QStringLiteral(" 10000"));
        gui::click(search.Command2);
        // The procedure gets four values in the order kind, last name, hospital number and
        // admission number, which matches the parameter note used in
        // aBlankListedRowDisablesTheList.
        const auto calls = bench.fx.callsTo(QStringLiteral("STATION..sp_Get_OR_PatientList"));
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls.front().values, (QVariantList { "A", "", " 10000", "" }));
        // Exactly one call since start() cleared the log: the search makes no other database call.
        QCOMPARE(bench.fx.calls(), QStringList { "STATION..sp_Get_OR_PatientList" });
        // Untrimmed: the blank matches no hospital number.
        QCOMPARE(bench.list().Rows(), 2);
        QVERIFY(ui.verify());
    }

    void searchNarrowsTheList_data()
    {
        QTest::addColumn<bool>("outPatients");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ids");
        // Only one listed name starts with "RA" once upper-cased, so the lower-case prefix still
        // finds it.
        QTest::newRow("last name prefix, any case") << false << 0 << "ra" << QStringList { "24000104" };
        // The ids are expected in the list's name order rather than numeric order, which is why
        // 24000105 comes before 24000104 and 24000103.
        QTest::newRow("hospital number prefix")
            << false << 1 << "10000"
            << QStringList { "24000101", "24000102", "24000105", "24000104", "24000103" };
        QTest::newRow("admission number") << false << 2 << "24000102" << QStringList { "24000102" };
        // The number is never listed, so the expected list is empty; windowOpensOnTheInPatients
        // states that only station RR is listed.
        QTest::newRow("a ward patient is not listed") << false << 2 << "24000090" << QStringList {};
        QTest::newRow("out-patients") << true << 0 << "" << QStringList { "240501B", "240502B" };
        QTest::newRow("visit by number") << true << 2 << "240502" << QStringList { "240502B" };
    }
    void searchNarrowsTheList()
    {
        QFETCH(bool, outPatients);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QStringList, ids);
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        // rowOf-style lookups are not used here; the listed admission numbers are collected from
        // column 2 after the search runs.
        if (outPatients)
            search.optPatientType[1]->setChecked(true);
        search.txtSearch[field]->setText(text);
        gui::click(search.Command2);
        QStringList listed;
        for (int r = 1; r < bench.list().Rows(); ++r) {
            // Empty cells are skipped so that the blank row of an empty result counts as no
            // patient and compares equal to an empty list.
            if (!bench.list().TextMatrix(r, 2).isEmpty())
                listed << bench.list().TextMatrix(r, 2);
        }
        QCOMPARE(listed, ids);
        // PatientType follows the chosen option: "O" for out-patients and "I" otherwise.
        QCOMPARE(g().PatientType, outPatients ? QStringLiteral("O") : QStringLiteral("I"));
        QVERIFY(ui.verify());
    }

    void anEmptyResultLeavesOneBlankRow()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        gui::click(search.Command2);
        // Row 5 is entered by hand so a patient is current and its cash-basis note is showing
        // before the empty search; the checks after it show what the empty result clears.
        bench.list().setRow(5);
        search.mshflexList_EnterCell(); // the cash-basis row shows its note
        QVERIFY(!search.lblLegend[1]->isHidden());

        search.txtSearch[0]->setText(QStringLiteral("NOBODY"));
        gui::click(search.Command1);
        QCOMPARE(bench.list().Rows(), 2);
        // The single row is blank but stays enabled, unlike the blank row returned by the
        // procedure in aBlankListedRowDisablesTheList.
        QCOMPARE(bench.row(1), QStringLiteral("|||||"));
        QVERIFY(bench.list().isEnabled());
        // With no patient the counter is emptied, the current hospital and admission numbers are
        // cleared, and SearchRow stays at 1.
        QVERIFY(search.lblRecNum->text().isEmpty());
        QVERIFY(!search.HasPatients());
        QVERIFY(g().HospNum.isEmpty());
        QVERIFY(g().IDNum.isEmpty());
        QCOMPARE(g().SearchRow, 1);
        QVERIFY(ui.verify());
    }

    void aSinglePatientCountsOneOfOne()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        search.txtSearch[2]->setText(QStringLiteral("24000105"));
        gui::click(search.Command1);
        // The counter keeps two spaces on each side of "out of", the same as in the five-row case.
        QCOMPARE(search.lblRecNum->text(), QStringLiteral("1  out of  1"));
        QCOMPARE(g().IDNum, QStringLiteral("24000105"));
        QVERIFY(ui.verify());
    }

    void aBlankListedRowDisablesTheList()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        // The list procedure is replaced by one that returns a single row with every column blank
        // or NULL, so the search has exactly one empty row to fill.
        bench.fx.addSqlProcedure(QStringLiteral("STATION..sp_Get_OR_PatientList"),
            QStringLiteral(
                "-- params: kind, lastname, hospnum, idnum\n"
                "SELECT '' AS \"Hospital #\", '' AS \"ADM. Num.\", '' AS \"Patient Name\", "
                "NULL AS \"Admission Date\", NULL AS \"Discharged Date\", NULL AS \"Billing Date\", "
                "0 AS CashBasis, '' AS CashBasisNote;"));
        gui::click(search.Command2);
        QCOMPARE(bench.list().Rows(), 2);
        // A blank row that the procedure itself returned disables the list and leaves the counter
        // empty.
        QVERIFY(!bench.list().isEnabled());
        QVERIFY(search.lblRecNum->text().isEmpty());
        QVERIFY(ui.verify());
    }

    void rowsAreColouredByAccount()
    {
        SearchBench bench;
        // RAMIREZ is billed and also marked cash basis: billed wins.
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyRR = 0 WHERE IDNum = '24000104'"));
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        ui::FlexGrid& list = bench.list();
        // oleColor converts the stored colour numbers into the QColor the grid reports, so the
        // expected colours use the same conversion.
        const QColor white = ui::oleColor(0xFFFFFF);
        const QColor lightBlue(197, 226, 254);
        const QColor text = ui::oleColor(0x80000008);
        const QColor blue(0, 0, 255);
        const QColor red(255, 0, 0);
        struct Expected
        {
            int row;
            QColor back;
            QColor fore;
            QString flag;
        };
        // Backgrounds alternate white and light blue by row. The text colour is the default except
        // blue on the billed row 4 and red on the cash-basis row 5, and only row 5 has the flag
        // "1".
        const Expected rows[] = { { 1, white, text, "0" }, { 2, lightBlue, text, "0" },
            { 3, white, text, "0" }, { 4, lightBlue, blue, "0" }, { 5, white, red, "1" } };
        for (const Expected& e : rows) {
            // Every column from 1 to 8 is checked, the narrowed columns 7 and 8 included, so the
            // whole row carries its colours.
            for (int col = 1; col <= 8; ++col) {
                QCOMPARE(list.cellBackColor(e.row, col), e.back);
                QCOMPARE(list.cellForeColor(e.row, col), e.fore);
            }
            QCOMPARE(list.TextMatrix(e.row, frmSearch::ColCashBasis), e.flag);
        }

        // Entering the billed row: no note; the selected text stays blue.
        list.setRow(4);
        // The enter-cell handler is called directly after setRow, because moving the row in code
        // does not raise it here.
        search.mshflexList_EnterCell();
        QVERIFY(search.lblLegend[1]->isHidden());
        QVERIFY(search.lblLegend[1]->text().isEmpty());
        QCOMPARE(list.ForeColorSel(), blue);
        QCOMPARE(search.lblRecNum->text(), QStringLiteral("4  out of  5"));
        // The cash-basis row: red, and its note without the last separator.
        list.setRow(5);
        search.mshflexList_EnterCell();
        QVERIFY(!search.lblLegend[1]->isHidden());
        // The note is shown without its last separator, so a stored list of parts reads "RECOVERY
        // ROOM,LABORATORY".
        QCOMPARE(search.lblLegend[1]->text(), QStringLiteral("RECOVERY ROOM,LABORATORY"));
        QCOMPARE(list.ForeColorSel(), red);
        QCOMPARE(g().SelectedRow, 5);
        QCOMPARE(g().SearchRow, 5);
        QCOMPARE(g().IDNum, QStringLiteral("24000103"));
        // Entering the row also moves the current column back to 1.
        QCOMPARE(list.Col(), 1);
        QVERIFY(ui.verify());
    }

    void theMainProgressBarFollowsTheFill()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        QProgressBar* bar = bench.main->ProgressBar1;
        // The spy records each value the bar takes, and the lambda records whether the bar was
        // visible at any of those moments.
        QSignalSpy values(bar, &QProgressBar::valueChanged);
        bool shownWhileFilling = false;
        connect(bar, &QProgressBar::valueChanged, this, [&] { shownWhileFilling |= !bar->isHidden(); });
        gui::click(search.Command2);
        QVERIFY(shownWhileFilling);
        // The maximum equals the five listed patients and the last value reaches it; the bar is
        // hidden again once the fill is done.
        QCOMPARE(bar->maximum(), 5);
        QCOMPARE(values.last().first().toInt(), 5);
        QVERIFY(bar->isHidden());
        QVERIFY(ui.verify());
    }

    void typeSwitchListsTheOtherKind()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        // The main window is activated so that focus can land on the search fields; the focus
        // check at the end depends on this.
        gui::showAndActivate(bench.main);
        // The link is turned on by hand so that the check at the end can show the switch turns it
        // off again.
        search.lblProcedures[0]->setEnabled(true);
        search.txtSearch[0]->setText(QStringLiteral("LIM"));
        // A real mouse click is used rather than setChecked, so that the option's click handling
        // runs and the other kind is listed.
        QTest::mouseClick(search.optPatientType[1], Qt::LeftButton);
        // The search ran with the field as it stood, then the focus went to the last-name field.
        QCOMPARE(bench.names(), QStringList { "LIMJOCO, ANGELA FE" });
        QCOMPARE(g().PatientType, QStringLiteral("O"));
        QCOMPARE(g().IDNum, QStringLiteral("240501B"));
        QCOMPARE(search.lblLegend[1]->text(), QStringLiteral("ALL DEPARTMENTS"));
        // The single out-patient row is shown in red, the colour of a cash-basis row.
        QCOMPARE(bench.list().cellForeColor(1, 1), QColor(255, 0, 0));
        QVERIFY(!search.lblProcedures[0]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), search.txtSearch[0]);
        QVERIFY(ui.verify());
    }
};
RR_REGISTER_TEST(PatientListTest);

// ---------------------------------------------------------------------------
// The search fields
// ---------------------------------------------------------------------------

class SearchFieldsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyRules_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Field 0 is upper-cased and drops digits and apostrophes, but keeps accented letters (the
        // next rows).
        QTest::newRow("last name: upper case, no digits") << 0 << "dela1 cruz2"
                                                          << "DELA CRUZ";
        QTest::newRow("last name: no apostrophe") << 0 << "o'neil"
                                                  << "ONEIL";
        QTest::newRow("last name: accented letters") << 0 << "peña"
                                                     << "PEÑA";
        // Fields 1 and 2 keep letters, digits and case as typed and drop only the apostrophe.
        QTest::newRow("hospital number: as typed") << 1 << "10a0'1"
                                                   << "10a01";
        QTest::newRow("admission number: as typed") << 2 << "2400b'"
                                                    << "2400b";
    }
    void keyRules()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        // The field is focused before typing because entering a search field has effects of its
        // own (see oneCriterionAtATime).
        gui::focus(search.txtSearch[field]);
        gui::type(search.txtSearch[field], typed);
        QCOMPARE(search.txtSearch[field]->text(), shown);
        QVERIFY(ui.verify());
    }

    void oneCriterionAtATime()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        gui::focus(search.txtSearch[0]);
        gui::type(search.txtSearch[0], QStringLiteral("dela"));
        QVERIFY(search.Command1->isEnabled());
        // setText bypasses the key rules, so "2400" sits in the admission field without any
        // typing.
        search.txtSearch[2]->setText(QStringLiteral("2400"));

        // Entering the hospital-number field empties the two others; the
        // emptied field counts as typed in, so "&Search" goes off.
        gui::focus(search.txtSearch[1]);
        QVERIFY(search.txtSearch[0]->text().isEmpty());
        QVERIFY(search.txtSearch[2]->text().isEmpty());
        QVERIFY(!search.Command1->isEnabled());
        gui::type(search.txtSearch[1], QStringLiteral("100002"));
        QVERIFY(search.Command1->isEnabled());
        // Six backspaces erase all six typed digits; "&Search" turns off again once the field is
        // empty.
        gui::type(search.txtSearch[1], QStringLiteral("\b\b\b\b\b\b"));
        QVERIFY(!search.Command1->isEnabled());
        QVERIFY(ui.verify());
    }

    void enterInAFieldSearches()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        gui::focus(search.txtSearch[0]);
        gui::type(search.txtSearch[0], QStringLiteral("ha"));
        // The button is switched off first to show that Enter in a field searches whether or not
        // the button is on.
        search.Command1->setEnabled(false); // Enter searches whatever the button says
        gui::press(search.txtSearch[0], ui::vbKeyReturn);
        QCOMPARE(bench.names(), QStringList { "HARTMANN, ELISE MARIE" });
        // The last name reaches the procedure upper-cased, "HA", because the key rules changed it
        // as it was typed.
        QCOMPARE(bench.fx.callsTo(QStringLiteral("STATION..sp_Get_OR_PatientList")).front().values,
            (QVariantList { "A", "HA", "", "" }));
        QVERIFY(ui.verify());
    }

    void anApostropheIsDroppedAnywhere()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        // Form_KeyPress takes the key by reference: an apostrophe is set to 0 so it is dropped,
        // and any other key is left as it was.
        int key = '\'';
        search.Form_KeyPress(key);
        QCOMPARE(key, 0);
        key = 'a';
        search.Form_KeyPress(key);
        QCOMPARE(key, int('a'));
        QVERIFY(ui.verify());
    }
};
RR_REGISTER_TEST(SearchFieldsTest);

// ---------------------------------------------------------------------------
// Picking a patient
// ---------------------------------------------------------------------------

class PatientPickTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void anInPatientPickSetsTheCurrentPatient_data()
    {
        QTest::addColumn<QString>("idNum");
        // Twelve values per row, in the order given in the comment below; index 8, the admission
        // date, is filled in by the test.
        QTest::addColumn<QStringList>("expected"); // HospNum .. CompanyName, see below
        QTest::addColumn<bool>("keepsARoom");
        // HospNum, IDNum, PatientType, PatientName, PatientAddress, RoomClassID, RoomID, RoomRate,
        // AdmissionDate, DischargeDate, AccountNumber, CompanyName
        QTest::newRow("self-paying, keeps a ward room")
            << "24000101"
            << QStringList { "100001", "24000101", "I", "DELA CRUZ, JUAN PEDRO", "12 Sample Road, Demo City",
                   "B", "RR-01", "1200", "", "", "100001", "PERSONAL" }
            << true;
        QTest::newRow("company account")
            << "24000102"
            << QStringList { "100002", "24000102", "I", "HARTMANN, ELISE MARIE", "45 Harbor View, Demo City",
                   "C", "RR-02", "1500", "", "", "H001", "DEMO HEALTH PLAN" }
            << false;
    }
    void anInPatientPickSetsTheCurrentPatient()
    {
        QFETCH(QString, idNum);
        QFETCH(QStringList, expected);
        QFETCH(bool, keepsARoom);
        SearchBench bench;
        // The blank admission date in each data row is replaced here with the database value, read
        // before start() runs.
        expected[8] = bench.admitted(idNum); // the admission date in the general date form
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        const int row = bench.rowOf(idNum);
        // A single click on a row, here in the name column, is enough to make that patient
        // current.
        gui::clickCell(search.mshflexList, row, 3);

        const GlobalState& s = g();
        QCOMPARE(
            (QStringList { s.HospNum, s.IDNum, s.PatientType, s.PatientName, s.PatientAddress, s.RoomClassID,
                s.RoomID, s.RoomRate, s.AdmissionDate, s.DischargeDate, s.AccountNumber, s.CompanyName }),
            expected);
        // SelectedRow and SearchRow both take the row that was clicked.
        QCOMPARE(s.SelectedRow, row);
        QCOMPARE(s.SearchRow, row);
        for (QLabel* link : search.lblProcedures)
            QVERIFY(link->isEnabled());
        QStringList menus { kInquiry, kRS, kInfo, kLedger };
        // The Maintained Room item is on only for the patient who keeps a room.
        if (keepsARoom)
            menus << kMaintained;
        QCOMPARE(bench.patientMenusOn(), menus);
        QVERIFY(ui.verify());
    }

    void anOutPatientPick()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        // rowOf can find the visit only if the list now holds out-patients after the option is
        // chosen.
        search.optPatientType[1]->setChecked(true);
        const int row = bench.rowOf(QStringLiteral("240501B"));
        gui::clickCell(search.mshflexList, row, 1);
        const GlobalState& s = g();
        QCOMPARE((QStringList { s.PatientType, s.PatientName, s.RoomClassID, s.RoomID, s.RoomRate,
                     s.AdmissionDate, s.DischargeDate, s.AccountNumber, s.CompanyName }),
            (QStringList { "O", "LIMJOCO, ANGELA FE", "A", "OPD", "", bench.admitted("240501B"), "", "100009",
                "PERSONAL" }));
        // An out-patient pick turns on the same menus as an in-patient pick, except Maintained
        // Room.
        QCOMPARE(bench.patientMenusOn(), (QStringList { kInquiry, kRS, kInfo, kLedger }));
        QVERIFY(ui.verify());
    }

    // A pick the component cannot validate leaves no previous patient behind.
    void aFailedPickClearsTheCurrentPatient()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        // A successful pick comes first, so that there is a previous patient and all five menus
        // are on for the failed pick to clear.
        gui::clickCell(search.mshflexList, bench.rowOf(QStringLiteral("24000101")), 1);
        QCOMPARE(g().PatientName, QStringLiteral("DELA CRUZ, JUAN PEDRO"));
        QCOMPARE(bench.patientMenusOn().size(), 5);

        // The admission vanished after the list was read.
        bench.fx.exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient WHERE IDNum = '24000102'"));
        ui.expect(QStringLiteral("No records found."))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbInformation);
        const int row = bench.rowOf(QStringLiteral("24000102"));
        gui::clickCell(search.mshflexList, row, 1);
        QVERIFY(ui.verify());

        const GlobalState& s = g();
        // Every current-patient value except PatientType must be empty; QVERIFY2 prints any value
        // that was left behind.
        for (const QString& value : { s.HospNum, s.IDNum, s.PatientName, s.PatientAddress, s.RoomClassID,
                 s.RoomID, s.RoomRate, s.AdmissionDate, s.DischargeDate, s.AccountNumber, s.CompanyName })
            QVERIFY2(value.isEmpty(), qPrintable(value));
        // The row numbers still move to the failed row even though the patient was cleared.
        QCOMPARE(s.SelectedRow, row);
        QCOMPARE(s.SearchRow, row);
        QVERIFY(bench.patientMenusOn().isEmpty());
        for (QLabel* link : search.lblProcedures)
            QVERIFY(link->isEnabled()); // the workspace validates again when opened
    }

    void searchAndCloseSwitchThePatientMenusOff()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        bench.switchPatientMenus(true);
        // A search turns off Inquiry and Request Status but leaves the other three items as they
        // were.
        gui::click(search.Command2);
        QCOMPARE(bench.patientMenusOn(), (QStringList { kInfo, kLedger, kMaintained }));

        bench.switchPatientMenus(true);
        // Closing the search must succeed and turns all five patient menu items off.
        QVERIFY(ui::forms().unload<frmSearch>());
        QVERIFY(bench.patientMenusOn().isEmpty());
        QVERIFY(ui.verify());
    }

    void rightClickPopsTheInquiryMenu()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        gui::showAndActivate(bench.main);
        QMenu* inquiry = bench.main->mnuInquiry->menu();
        // A right-click on a listed row pops the main window's Inquiry menu.
        gui::rightClickCell(search.mshflexList, 2, 3);
        // QTRY_VERIFY polls until the popup shows or the timeout passes.
        QTRY_VERIFY(inquiry->isVisible());
        // The popup is hidden so that it is not still open when the test ends.
        inquiry->hide();
        QVERIFY(ui.verify());
    }
};
RR_REGISTER_TEST(PatientPickTest);

// ---------------------------------------------------------------------------
// Opening the workspace
// ---------------------------------------------------------------------------

class OpenWorkspaceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void doubleClickOpensSendRequests()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        gui::showAndActivate(bench.main);
        const int row = bench.rowOf(QStringLiteral("24000102"));
        // A double-click in the name column picks the patient and opens the workspace in one step.
        gui::doubleClickCell(search.mshflexList, row, 3);
        frmFinal* workspace = ui::forms().find<frmFinal>();
        QVERIFY(workspace);
        QCOMPARE(workspace->txtPno->text(), QStringLiteral("100002"));
        QCOMPARE(workspace->txtId->text(), QStringLiteral("24000102"));
        QCOMPARE(workspace->tabSSTab1->currentIndex(), int(frmFinal::TabSendRequests));
        QVERIFY(workspace->isVisible());
        QCOMPARE(g().IDNum, QStringLiteral("24000102"));
        // Opening the workspace sets every one of the ten reload flags.
        for (bool flag : { g().ReloadXray, g().ReloadUltrasound, g().ReloadCT, g().ReloadLab, g().ReloadHeart,
                 g().ReloadRehabilitation, g().ReloadNuclear, g().ReloadPulmonary, g().ReloadNeurology,
                 g().ReloadConfinements })
            QVERIFY(flag);
        QVERIFY(ui.verify());
    }

    void enterInTheListPicksAndOpens()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        gui::focus(search.mshflexList);
        // Down moves from row 1, which the load entered, to row 2; Enter then picks that row and
        // opens it.
        gui::press(search.mshflexList, ui::vbKeyDown);
        gui::press(search.mshflexList, ui::vbKeyReturn);
        QCOMPARE(g().PatientName, QStringLiteral("HARTMANN, ELISE MARIE"));
        frmFinal* workspace = ui::forms().find<frmFinal>();
        QVERIFY(workspace);
        QCOMPARE(workspace->txtId->text(), QStringLiteral("24000102"));
        QVERIFY(ui.verify());
    }

    void linksOpenTheirTab_data()
    {
        QTest::addColumn<int>("link");
        QTest::addColumn<int>("tab");
        QTest::newRow("Send Requests / Post charges") << 0 << int(frmFinal::TabSendRequests);
        QTest::newRow("View Clinical Results") << 1 << int(frmFinal::TabViewResults);
        QTest::newRow("Clinical Summary") << 2 << int(frmFinal::TabClinicalSummary);
    }
    void linksOpenTheirTab()
    {
        QFETCH(int, link);
        QFETCH(int, tab);
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        gui::showAndActivate(bench.main);
        // Before any pick the links are off, so this click opens nothing.
        QTest::mouseClick(search.lblProcedures[link], Qt::LeftButton); // disabled: nothing
        QVERIFY(!ui::forms().isLoaded<frmFinal>());

        gui::clickCell(search.mshflexList, bench.rowOf(QStringLiteral("24000105")), 2);
        // Hovering underlines only the link under the mouse, as the loop checks for all three
        // links.
        QTest::mouseMove(search.lblProcedures[link]);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(search.lblProcedures[i]->font().underline(), i == link);
        QTest::mouseClick(search.lblProcedures[link], Qt::LeftButton);
        frmFinal* workspace = ui::forms().find<frmFinal>();
        QVERIFY(workspace);
        QCOMPARE(workspace->txtId->text(), QStringLiteral("24000105"));
        QCOMPARE(workspace->txtPno->text(), QStringLiteral("100005"));
        // Each link opens the workspace on its own tab, mapped by the data rows above.
        QCOMPARE(workspace->tabSSTab1->currentIndex(), tab);
        QVERIFY(ui.verify());
    }

    void leavingTheWorkspaceReturnsToTheList()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        gui::showAndActivate(bench.main);
        gui::doubleClickCell(search.mshflexList, 1, 3);
        frmFinal* workspace = ui::forms().find<frmFinal>();
        QVERIFY(workspace);
        // The workspace's timer handler is called directly to fill in the patient text; the text
        // is trimmed before it is compared.
        workspace->Timer1_Timer();
        QCOMPARE(workspace->txtPatient->text().trimmed(), QStringLiteral("DELA CRUZ, JUAN PEDRO"));

        // The closing prompt is answered Yes, so cmdExit_Click unloads the workspace.
        ui.expect(QStringLiteral("Do you want to close the current window?"), ui::vbYes);
        workspace->cmdExit_Click();
        QVERIFY(!ui::forms().isLoaded<frmFinal>());
        // Once the workspace is closed the links turn off, while the current patient and the list,
        // a heading row plus five patients, stay.
        for (QLabel* link : search.lblProcedures)
            QVERIFY(!link->isEnabled());
        // The list and the current patient stay.
        QCOMPARE(g().IDNum, QStringLiteral("24000101"));
        QCOMPARE(bench.list().Rows(), 6);
        QVERIFY(ui.verify());
    }

    // The patient search opens no workspace for a pick that failed: Enter on a
    // patient the component cannot validate, and a double-click on the blank
    // row of an empty result, leave the workspace as it was (no unsent-orders
    // prompt, no other patient).

    // Enter on a patient whose admission cannot be validated: the message,
    // and no workspace.
    void enterOnAFailedPickOpensNothing()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        gui::showAndActivate(bench.main);
        const int row = bench.rowOf(QStringLiteral("24000102"));
        gui::clickCell(search.mshflexList, row, 1);
        // The admission disappears after it was picked, so the Enter that follows has to validate
        // it again and fails.
        bench.fx.exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient WHERE IDNum = '24000102'"));
        ui.expect(QStringLiteral("No records found.")).title(QStringLiteral("Notification"));
        gui::focus(search.mshflexList);
        gui::press(search.mshflexList, ui::vbKeyReturn);
        QVERIFY(ui.verify());
        // No workspace is loaded after the failed Enter.
        QVERIFY(!ui::forms().isLoaded<frmFinal>());
    }

    // The blank row of an empty result, with a workspace open holding unsent
    // orders: no prompt, and the workspace keeps its patient.
    void doubleClickOnTheBlankRowOpensNothing()
    {
        SearchBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        gui::showAndActivate(bench.main);
        gui::doubleClickCell(search.mshflexList, bench.rowOf(QStringLiteral("24000101")), 3);
        frmFinal* workspace = ui::forms().find<frmFinal>();
        QVERIFY(workspace);
        // orderingPage gives access to the workspace's orders grid; one filled cell is enough to
        // count as an unsent order.
        testing::orderingPage(*workspace).mshflexOrders->setTextMatrix(1, 1, QStringLiteral("LB"));

        search.txtSearch[2]->setText(QStringLiteral("99999999"));
        gui::click(search.Command2);
        // The number matches no patient, so the list holds only the heading and one blank row.
        QCOMPARE(search.mshflexList->Rows(), 2);
        ui.expect(QStringLiteral("No records found."));
        // Double-clicking the blank row brings up only the no-records message.
        gui::doubleClickCell(search.mshflexList, 1, 3);
        QVERIFY(ui.verify());
        // After the message the same workspace is still open, with the same patient and its unsent
        // order.
        QCOMPARE(ui::forms().find<frmFinal>(), workspace);
        QCOMPARE(workspace->txtId->text(), QStringLiteral("24000101"));
        QVERIFY(workspace->HasUnsentOrders());
    }
};
RR_REGISTER_TEST(OpenWorkspaceTest);

#include "tst_search.moc"
