// The return entry window over the demo hospital's 24000104 (paracetamol 10001
// issued under C0999R, 10 issued and 4 returned under CM000001; syringes 20002
// under C0999R, 5 issued, 2 returned under CM000001 and 1 adjusted under
// AJ000001): choosing an issued item, the returned quantity against what is
// left of the issue, the posting under the next unused credit memo number with
// its slip, a posting that fails half-way, Esc, and the posted items list with
// its find, prints and reprints.
#include "components/ComponentDialogs.h"
#include "components/ComponentUi.h"
#include "components/Drug.h"
#include "components/IssuedMedicines.h"
#include "components/PatientRecord.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportView.h"
#include "platform/reports/frmReportMedicationsheet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Keys.h"
#include "returns/frmListPosted.h"
#include "returns/frmReturn.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;

namespace {

// The refusal for a quantity above what is left of the issue. The data rows expect it both for 7,
// one past the 6 left, and for 99999.
const QString kTooMany = QStringLiteral("Quantity returned is greater than quantity issued.");

// A program bench with the drug, issued-medicines and patient components created and connected to
// the fixture's database, and patient 100004 / 24000104 opened with the admission's billing
// reopened.
class ReturnBench : public testing::ProgramBench
{
public:
    ReturnBench()
    {
        GlobalState& v = g();
        v.DrugLookup = registry->createAs<components::IDrug>(components::progid::Drug);
        v.IssuedMedicines
            = registry->createAs<components::IIssuedMedicines>(components::progid::IssuedMedicines);
        v.PatientRecord = registry->createAs<components::IPatientRecord>(components::progid::Patient);
        v.DrugLookup->InitConnect(fx.db().ConnectionString());
        v.IssuedMedicines->InitConnection(fx.db().ConnectionString());
        v.PatientRecord->InitConnect(fx.db().ConnectionString());
        // The demo admission's account is billed already; here it is still open.
        fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL WHERE IDNum = '24000104'"));
        // Opened after the billing date is cleared, so the patient is loaded with an open account.
        openPatient(QStringLiteral("100004"), QStringLiteral("24000104"), 0);
    }

    // Loads the return window in medicines or supplies mode for 24000104, runs Form_Load and shows
    // it. It also records the window, so enter and cell must only be called after open.
    frmReturn& open(bool supplies = false)
    {
        frmReturn& w = ui::forms().get<frmReturn>();
        w.setIsCSRMode(supplies);
        w.setPatientID(QStringLiteral("24000104"));
        w.Form_Load();
        gui::showAndActivate(&w);
        m_window = &w;
        return w;
    }

    // Types `text` into the editor over (row, col) and presses Enter.
    void enter(int row, int col, const QString& text)
    {
        // editCell puts txtEntry over the cell. Only the Enter press stores the text in the grid;
        // text set without it stays in the editor, as postWaitsForABadQuantityNotEntered relies
        // on.
        m_window->entry->editCell(row, col);
        QLineEdit* editor = m_window->txtEntry;
        editor->setText(text);
        gui::press(editor, ui::vbKeyReturn);
    }

    // The posted items list loaded for `idNum` as its opener hands it over.
    frmListPosted& openList(bool supplies, const QString& idNum)
    {
        // Form_Load is called by hand after the mode and IDNum are set, because the loaded list
        // depends on both.
        frmListPosted& list = ui::forms().get<frmListPosted>();
        list.setIsCSRMode(supplies);
        list.setIDNum(idNum);
        list.Form_Load();
        gui::showAndActivate(&list);
        return list;
    }

    // Reads the grid of the window last opened with open.
    QString cell(int row, int col) const { return m_window->flexMSEntry->TextMatrix(row, col); }
    // The first field of the query's result, as an int; the tests use it for COUNT(*) queries.
    int count(const QString& sql) { return fx.value(sql).toInt(); }

    // The validation answered in cancel mode with a reason.
    static void validate(testing::UiResponder& ui)
    {
        // Remarks of NOT USED is what the posting test later finds in the stock card's Remarks
        // column.
        ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) {
            d.txtUserID->setText(QStringLiteral("SN01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            d.txtRemarks->setPlainText(QStringLiteral("NOT USED"));
            gui::click(d.cmdOK);
        });
    }

private:
    // Stays null until open is called.
    frmReturn* m_window = nullptr;
};

// What a report viewer showed, read when it opens.
struct ShownReport
{
    // The viewer's window title.
    QString caption;
    // The name of the report object, or empty when none is set.
    QString file;
    // Each parameter's current value, in parameter order. The tests read index 7 as the credit
    // memo or adjustment number.
    QVariantList values;
    // The text the viewer renders, searched for amounts and item names.
    QString text;
};

// Registers a handler for the next report viewer. When a report object is set, the handler copies
// its name and each parameter's current value; with none set, file and values stay empty. It then
// unloads the viewer so the print call returns.
void catchReport(testing::UiResponder& ui, ShownReport& shown)
{
    ui.onModal<frmReportMedicationsheet>([&shown](frmReportMedicationsheet& viewer) {
        shown.caption = viewer.windowTitle();
        shown.file = g().ReportObject ? g().ReportObject->name() : QString();
        for (int i = 0; g().ReportObject && i < g().ReportObject->parameterCount(); ++i)
            shown.values.append(g().ReportObject->currentValue(i));
        shown.text = viewer.CRViewer1->plainText();
        viewer.Unload();
    });
}

// Scans from row 1 because row 0 is the heading, and returns the first row whose column 5 matches
// kind exactly, case included ("Returned", "ISSUED", "ADJUSTED"). Returns -1 when no row matches.
int rowOfKind(const ui::FlexGrid* grid, const QString& kind)
{
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 5) == kind)
            return r;
    return -1;
}

// Line 1 filled with the paracetamol of C0999R from the issued list.
void chooseParacetamol(ReturnBench& bench)
{
    // The pick is queued before Enter on an empty code. Enter then opens the issued list, which
    // answers with charge slip C0999R.
    bench.componentUi.answerPick(QStringLiteral("C0999R"));
    bench.enter(1, frmReturn::colCode, QString());
}

} // namespace

class ReturnsTest : public QObject
{
    Q_OBJECT

private slots:
    // A window left loaded with one patient's return lines is never filled
    // for another patient: No keeps it as it was and opens nothing, Yes
    // drops the lines (without the window's own question) and opens it
    // afresh for the other patient.
    void openedForAnotherPatientWithLinesTyped_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No keeps the lines") << int(ui::vbNo);
        QTest::newRow("Yes opens it afresh") << int(ui::vbYes);
    }
    // Fetches the answer, types one returned line for 24000104, and asks ShowFor to open the
    // medicines window for 24000101.
    void openedForAnotherPatientWithLinesTyped()
    {
        QFETCH(int, answer);
        ReturnBench bench;
        frmReturn& w = bench.open();
        chooseParacetamol(bench);
        bench.enter(1, frmReturn::colReturned, QStringLiteral("2"));
        QCOMPARE(w.unsavedWork(), QStringLiteral("1 unsaved return line"));

        testing::UiResponder ui;
        // The default button is the second one, No, so the question leans toward keeping the typed
        // line.
        ui.expect(QStringLiteral(
                      "These windows hold unsaved work:\n\n- Post Returned Medicines: 1 unsaved return "
                      "line\n\nThe work is of RAMIREZ, ANTONIO BELLO (24000104). Open Post Returned "
                      "Medicines for 24000101 and lose it?"),
              answer)
            .buttons(ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2);
        // Stays at this text when no return window opens modally.
        QString openedFor = QStringLiteral("(not opened)");
        QString firstCode;
        // Only Yes registers a handler for the fresh window. On No, any window that opened would
        // be unexpected and would fail verify.
        if (answer == ui::vbYes) {
            ui.onModal<frmReturn>([&](frmReturn& fresh) {
                openedFor = fresh.PatientID();
                firstCode = fresh.flexMSEntry->TextMatrix(1, frmReturn::colCode);
                fresh.Unload();
            });
        }
        // Asks to open the medicines window for another patient while the loaded one still holds
        // its line.
        frmReturn::ShowFor(false, QStringLiteral("24000101"));
        QVERIFY(ui.verify());

        if (answer == ui::vbYes) {
            QCOMPARE(openedFor, QStringLiteral("24000101"));
            QCOMPARE(firstCode, QString());
        } else {
            // On No, the same window is still loaded, with the same patient and line.
            QCOMPARE(ui::forms().find<frmReturn>(), &w);
            QCOMPARE(w.PatientID(), QStringLiteral("24000104"));
            QCOMPARE(w.unsavedWork(), QStringLiteral("1 unsaved return line"));
        }
    }

    void chooseFillsTheLineWithWhatIsLeftOfTheIssue()
    {
        ReturnBench bench;
        frmReturn& w = bench.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Post Returned Medicines"));
        // CM000001 is taken by the demo's earlier return: the window shows the
        // number its posting takes.
        QCOMPARE(w.lblPatInfo[5]->text(), QStringLiteral(" CM000002"));
        chooseParacetamol(bench);
        // Choosing opens the list of issued medicines; its caption differs in supplies mode.
        QCOMPARE(bench.componentUi.picks.back().caption, QStringLiteral("List of Issued Medicines"));
        QCOMPARE(bench.cell(1, frmReturn::colChargeSlip), QStringLiteral("C0999R"));
        QCOMPARE(bench.cell(1, frmReturn::colCode), QStringLiteral("10001"));
        QCOMPARE(bench.cell(1, frmReturn::colIssued), QStringLiteral("6")); // 10 issued, 4 returned
        // The unit price is shown as "5.", not "5.00". Returned quantities times 5 give the
        // amounts in the data rows: 6 gives 30.00 and 1 gives 5.00.
        QCOMPARE(bench.cell(1, frmReturn::colUnitAmount), QStringLiteral("5."));
        QCOMPARE(bench.cell(1, frmReturn::colAmount), QStringLiteral("0.00"));
        // After choosing, the editor moves on to the Returned column.
        QCOMPARE(w.entry->currentCol(), int(frmReturn::colReturned));
        // Post stays disabled until a returned quantity is entered.
        QVERIFY(!w.cmdPrintSave->isEnabled());

        // The same item again on line 2 names line 1; line 2 stays empty.
        testing::UiResponder ui;
        // The message holds two blanks before the line number.
        ui.expect(QStringLiteral("Drug code is already in line  1."));
        bench.componentUi.answerPick(QStringLiteral("C0999R"));
        bench.enter(2, frmReturn::colCode, QString());
        QVERIFY(ui.verify());
        QVERIFY(w.IsBlankRow(2));
        // The line's own item looked up again changes nothing and shows no list.
        const auto picks = bench.componentUi.picks.size();
        bench.enter(1, frmReturn::colCode, QStringLiteral("10001"));
        QCOMPARE(bench.componentUi.picks.size(), picks);
        QCOMPARE(bench.cell(1, frmReturn::colIssued), QStringLiteral("6"));
    }

    // A returned quantity is a whole number from 1 to what is left of the
    // issue; anything else is refused with a message and stores nothing.
    void returnedQuantityIsAWholeNumberWithinTheIssue_data()
    {
        // The text typed key by key into the Returned editor.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        // The line amount expected when accepted, at 5 each.
        QTest::addColumn<QString>("amount");
        const QString whole
            = QStringLiteral("Please enter the quantity returned as a whole number of items (1, 2, 3 ...).");
        QTest::newRow("all that is left") << "6"
                                          << ""
                                          << "30.00";
        QTest::newRow("one") << "1"
                             << ""
                             << "5.00";
        QTest::newRow("one more") << "7" << kTooMany << "";
        // 99999 is refused as too many, not as a bad number, even though it is above the 16-bit
        // signed maximum of 32767.
        QTest::newRow("above 32767") << "99999" << kTooMany << "";
        QTest::newRow("two points") << "1.5.5" << whole << "";
        QTest::newRow("a fraction") << "0.1" << whole << "";
        QTest::newRow("a half") << "1.5" << whole << "";
        QTest::newRow("negative") << "-1" << whole << "";
        QTest::newRow("letters") << "abc" << whole << "";
        QTest::newRow("a blank inside") << "1 2" << whole << "";
        // Zero has its own message instead of the whole-number one.
        QTest::newRow("zero") << "0"
                              << "Please enter a quantity returned of at least 1."
                              << "";
    }
    // Types each row's text key by key into the Returned editor, presses Enter, and checks the
    // refusal, the stored cell, the amount and the Post button.
    void returnedQuantityIsAWholeNumberWithinTheIssue()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, amount);
        ReturnBench bench;
        frmReturn& w = bench.open();
        chooseParacetamol(bench);
        const bool accepted = refusal.isEmpty();
        testing::UiResponder ui;
        // The message is expected only for refused rows; any prompt on an accepted row fails
        // verify.
        if (!accepted)
            ui.expect(refusal);
        // Typed key by key: every key reaches the box.
        w.entry->editCell(1, frmReturn::colReturned);
        QTest::keyClicks(w.txtEntry, typed);
        QCOMPARE(w.txtEntry->text(), typed);
        gui::press(w.txtEntry, ui::vbKeyReturn);
        QVERIFY(ui.verify());
        // A refused quantity leaves the cell empty and the amount at 0.00. Post stays disabled and
        // unsavedWork is empty.
        QCOMPARE(bench.cell(1, frmReturn::colReturned), accepted ? typed : QString());
        QCOMPARE(bench.cell(1, frmReturn::colAmount), accepted ? amount : QStringLiteral("0.00"));
        QCOMPARE(w.cmdPrintSave->isEnabled(), accepted);
        QCOMPARE(w.unsavedWork(), accepted ? QStringLiteral("1 unsaved return line") : QString());
    }

    // A bad quantity left in the box without Enter: Post refuses it first and
    // waits; nothing is asked and nothing is posted.
    void postWaitsForABadQuantityNotEntered()
    {
        ReturnBench bench;
        frmReturn& w = bench.open();
        chooseParacetamol(bench);
        // A valid 2 is stored first, so the grid has something to post.
        bench.enter(1, frmReturn::colReturned, QStringLiteral("2"));
        w.entry->editCell(1, frmReturn::colReturned);
        // Bad text is set without Enter, so the grid still holds 2.
        w.txtEntry->setText(QStringLiteral("1.5.5"));
        testing::UiResponder ui;
        ui.expectContaining(QStringLiteral("whole number"));
        // The click must stop at the quantity check. No validation handler is registered, so a
        // validation prompt would fail verify.
        gui::click(w.cmdPrintSave);
        QVERIFY(ui.verify());
        // Nothing was written under the number the window shows.
        QCOMPARE(
            bench.count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = 'CM000002'"),
            0);
        // The stored quantity is untouched, because the bad text never reached the grid.
        QCOMPARE(bench.cell(1, frmReturn::colReturned), QStringLiteral("2"));
    }

    // A code typed into the Code column keeps every key.
    void aTypedCodeKeepsEveryKey()
    {
        ReturnBench bench;
        frmReturn& w = bench.open();
        w.entry->editCell(1, frmReturn::colCode);
        // Each key is checked to reach the editor, not only the first one.
        QTest::keyClicks(w.txtEntry, QStringLiteral("10002"));
        QCOMPARE(w.txtEntry->text(), QStringLiteral("10002"));
    }

    void spinnerChangesOnlyTheEditor_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("shown");
        // Each row pins what one click on the spinner shows for the given starting text.
        QTest::newRow("up on 2.5") << "2.5" << true << "3";
        QTest::newRow("up on 3.5") << "3.5" << true << "5";
        QTest::newRow("down on 2.5") << "2.5" << false << "1.5";
        QTest::newRow("down on 1.1") << "1.1" << false << "0.1";
        // 0.4 down stays 0.4.
        QTest::newRow("down on 0.4") << "0.4" << false << "0.4";
        // 40000 is above the 16-bit signed maximum of 32767, yet the spinner still steps it to
        // 40001.
        QTest::newRow("up past 16 bits") << "40000" << true << "40001";
    }
    void spinnerChangesOnlyTheEditor()
    {
        QFETCH(QString, start);
        QFETCH(bool, up);
        QFETCH(QString, shown);
        ReturnBench bench;
        frmReturn& w = bench.open();
        chooseParacetamol(bench);
        // The spinner is visible once a line is chosen and the editor sits on Returned.
        QVERIFY(w.UpDown->isVisible());
        w.txtEntry->setText(start);
        gui::click(up ? w.UpDownUp : w.UpDownDown);
        QCOMPARE(w.txtEntry->text(), shown);
        // The spinner changes only the editor's text and stores nothing in the grid.
        QCOMPARE(bench.cell(1, frmReturn::colReturned), QString());
    }

    void postWritesEveryLineUnderTheNextUnusedCreditMemo()
    {
        ReturnBench bench;
        frmReturn& w = bench.open();
        chooseParacetamol(bench);
        bench.enter(1, frmReturn::colReturned, QStringLiteral("2"));
        testing::UiResponder ui;
        // Validation opens during the post, so its handler is registered before the click.
        ReturnBench::validate(ui);
        QString slipTitle;
        ui.onModal<frmReportMedicationsheet>([&](frmReportMedicationsheet& viewer) {
            slipTitle = viewer.windowTitle();
            viewer.Unload();
        });
        gui::click(w.cmdPrintSave);
        QVERIFY(ui.verify());
        // The slip shown straight after posting carries the same caption as a reprint.
        QCOMPARE(slipTitle, QStringLiteral("Reprint Credit Memo Slip"));
        // CM000001 is taken by the demo's earlier return.
        QCOMPARE(
            bench.count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = 'CM000002' "
                        "AND ItemId = '10001' AND RefNum = 'C0999R' AND Quantity = -2 AND Amount = -10 "
                        "AND RevenueID = 'PC' AND Remarks = 'NOT USED'"),
            1);
        // One billing adjustment row and one communication row for the same number.
        QCOMPARE(bench.count("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE Refnum = 'CM000002'"), 1);
        QCOMPARE(bench.count("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE "
                             "CreditMemoNum = 'CM000002' AND QtyReturned = 2"),
            1);
        // The window is ready for the next return.
        QCOMPARE(w.lblPatInfo[5]->text(), QStringLiteral(" CM000003"));
        QVERIFY(w.IsBlankRow(1));
        // 10 issued less 4 earlier and 2 now leaves 4 to return.
        QCOMPARE(g().DrugLookup->QuantityIssued(QStringLiteral("24000104"), QStringLiteral("10001")), 4.0);
    }

    // The return is posted but the print rows of its slip cannot be written
    // (the disk is full): no slip without its items. The nurse reads that the
    // return is posted and how to print its slip; that way prints it whole.
    void slipThatCannotBeWrittenIsNotShownAndCanBeReprinted()
    {
        ReturnBench bench;
        frmReturn& w = bench.open();
        chooseParacetamol(bench);
        bench.enter(1, frmReturn::colReturned, QStringLiteral("2"));
        // The trigger aborts every insert into tbInvCMPrint with the database's disk-full message.
        // The return's other writes are unaffected.
        bench.fx.exec(QStringLiteral("CREATE TRIGGER INVENTORY.tstPrintFull BEFORE INSERT ON tbInvCMPrint "
                                     "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
        testing::UiResponder ui;
        ReturnBench::validate(ui);
        // The notification is expected to name the number used and the way to reprint the slip.
        ui.expectContaining(
              QStringLiteral(
                  "\r\n\r\nThe return is posted under credit memo CM000002, "
                  "but its credit memo slip could not be printed. To print it, click List of Posted "
                  "Medicines, choose the Returned line of credit memo CM000002 and click Reprint "
                  "CM.\r\n\r\nPlease notify your IT department."))
            .title(QStringLiteral("Notification"));
        // No slip viewer is expected: one shown would fail the test.
        gui::click(w.cmdPrintSave);
        QVERIFY(ui.verify());
        // The last prompt begins with the database error raised by the trigger.
        QVERIFY(ui.prompts().last().startsWith(QStringLiteral("database or disk is full")));
        QCOMPARE(
            bench.count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = 'CM000002' "
                        "AND ItemId = '10001' AND Quantity = -2"),
            1);
        // No print rows exist for CM000002, so no partial slip could be shown.
        QCOMPARE(bench.count("SELECT COUNT(*) FROM INVENTORY..tbInvCMPrint WHERE RefNum = 'CM000002'"), 0);
        // The number still advances, because the return itself is posted.
        QCOMPARE(w.lblPatInfo[5]->text(), QStringLiteral(" CM000003"));
        QVERIFY(w.IsBlankRow(1));

        // Without the trigger, the reprint can write its print rows.
        bench.fx.exec(QStringLiteral("DROP TRIGGER INVENTORY.tstPrintFull"));
        frmListPosted& list = bench.openList(false, QStringLiteral("24000104"));
        // Finds the row whose reference in column 1, after trimming, is CM000002 and whose kind in
        // column 5 is Returned.
        int row = -1;
        for (int r = 1; r < list.flexMSHList->Rows() && row < 0; ++r)
            if (list.flexMSHList->TextMatrix(r, 1).trimmed() == QLatin1String("CM000002")
                && list.flexMSHList->TextMatrix(r, 5) == QLatin1String("Returned"))
                row = r;
        QVERIFY(row > 0);
        // The row is set and the click handler called directly, without a mouse click.
        list.flexMSHList->setRow(row);
        list.flexMSHList_Click();
        // The & mnemonic marker is removed before the text is compared.
        QCOMPARE(list.cmdPrint->text().remove(u'&'), QStringLiteral("Reprint CM"));
        ShownReport shown;
        catchReport(ui, shown);
        gui::click(list.cmdPrint);
        QVERIFY(ui.verify());
        // Index 7 of the viewer's values holds the credit memo number.
        QCOMPARE(shown.values.at(7).toString(), QStringLiteral("CM000002"));
        // The reprint shows the 2 tablets at 5 each, 10.00.
        QVERIFY2(shown.text.contains(QStringLiteral("10.00")), qPrintable(shown.text));
    }

    void aFailedPostWritesNothingAndPostAgainWritesOnce()
    {
        ReturnBench bench;
        frmReturn& w = bench.open();
        chooseParacetamol(bench);
        bench.enter(1, frmReturn::colReturned, QStringLiteral("3"));
        // Adjustment inserts abort, so the posting fails after it has started writing.
        bench.fx.exec(QStringLiteral("CREATE TRIGGER BILLING.noAdjust BEFORE INSERT ON tbBillAdjustInfo "
                                     "BEGIN SELECT RAISE(ABORT, 'adjustments locked'); END"));
        {
            testing::UiResponder ui;
            ReturnBench::validate(ui);
            // The failure is shown with the database's own message.
            ui.expectContaining(QStringLiteral("adjustments locked"));
            gui::click(w.cmdPrintSave);
            QVERIFY(ui.verify());
        }
        // Neither the stock card nor the communication file keeps anything under CM000002, so the
        // whole posting was undone.
        QCOMPARE(
            bench.count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = 'CM000002'"),
            0);
        QCOMPARE(
            bench.count(
                "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE CreditMemoNum = 'CM000002'"),
            0);
        // The line stays typed for the next try.
        QCOMPARE(bench.cell(1, frmReturn::colReturned), QStringLiteral("3"));
        bench.fx.exec(QStringLiteral("DROP TRIGGER BILLING.noAdjust"));
        {
            testing::UiResponder ui;
            ReturnBench::validate(ui);
            // On the second post the slip viewer is simply closed.
            ui.onModal<frmReportMedicationsheet>([](frmReportMedicationsheet& viewer) { viewer.Unload(); });
            gui::click(w.cmdPrintSave);
            QVERIFY(ui.verify());
        }
        // The retry writes a single stock card row, not one per try.
        QCOMPARE(
            bench.count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = 'CM000002'"),
            1);
        // 6 left less 3 returned leaves 3.
        QCOMPARE(g().DrugLookup->QuantityIssued(QStringLiteral("24000104"), QStringLiteral("10001")), 3.0);
    }

    void postedListTotalsAndReprint()
    {
        ReturnBench bench;
        frmReturn& w = bench.open();
        testing::UiResponder ui;
        bool reprinted = false;
        // The list opens modally from cmdPosted; the reprint's viewer is handled by the next
        // handler.
        ui.onModal<frmListPosted>([&](frmListPosted& list) {
            QCOMPARE(list.windowTitle(), QStringLiteral("List of Posted Medicines"));
            // Posted 50.00 less returned 20.00 gives a total of 30.00.
            QCOMPARE(list.lblTotalPosted->text(), QStringLiteral("50.00"));
            QCOMPARE(list.lblTotalReturn->text(), QStringLiteral("20.00"));
            QCOMPARE(list.lblTotal->text(), QStringLiteral("30.00"));
            int returned = -1;
            // Keeps the last row whose column 5 reads Returned.
            for (int r = 1; r < list.flexMSHList->Rows(); ++r)
                if (list.flexMSHList->TextMatrix(r, 5) == QLatin1String("Returned"))
                    returned = r;
            QVERIFY(returned > 0);
            // Clicking the returned row is what enables printing.
            gui::clickCell(list.flexMSHList, returned, 0);
            QVERIFY(list.cmdPrint->isEnabled());
            gui::click(list.cmdPrint);
            list.Unload();
        });
        ui.onModal<frmReportMedicationsheet>([&](frmReportMedicationsheet& viewer) {
            reprinted = true;
            viewer.Unload();
        });
        gui::click(w.cmdPosted);
        QVERIFY(ui.verify());
        QVERIFY(reprinted);
        // The reprint leaves one print row for CM000001, with UserID HN01 and the 4 tablets.
        QCOMPARE(bench.count("SELECT COUNT(*) FROM INVENTORY..tbInvCMPrint WHERE RefNum = 'CM000001' "
                             "AND UserID = 'HN01' AND Quantity = 4"),
            1);
    }

    // The mode names the window and the number it shows: a return takes the
    // next credit memo not yet used (CM000001 is the demo's), an adjustment
    // the next adjustment slip; an unknown
    // mode keeps the caption as it stood.
    void captionAndNumberFollowTheMode_data()
    {
        QTest::addColumn<bool>("supplies");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("number");
        QTest::newRow("return of medicines") << false << 1 << "Post Returned Medicines"
                                             << " CM000002";
        QTest::newRow("adjustment of supplies") << true << 2 << "Adjust Posted Supplies"
                                                << " AJ000002";
        // Mode 3 keeps the medicines caption even in supplies mode, yet shows the next adjustment
        // number.
        QTest::newRow("unknown mode") << true << 3 << "Post Returned Medicines"
                                      << " AJ000002";
    }
    // Builds the window without open, so the mode can be set before Form_Load.
    void captionAndNumberFollowTheMode()
    {
        QFETCH(bool, supplies);
        QFETCH(int, mode);
        QFETCH(QString, caption);
        QFETCH(QString, number);
        ReturnBench bench;
        frmReturn& w = ui::forms().get<frmReturn>();
        w.setIsCSRMode(supplies);
        w.setPatientID(QStringLiteral("24000104"));
        // Set before Form_Load, which sets the caption and the number.
        w.setReturnOrAdjustment(qint16(mode));
        w.Form_Load();
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.lblPatInfo[5]->text(), number);
        // The posted-list button follows supplies, whatever the mode.
        QCOMPARE(w.cmdPosted->text(),
            supplies ? QStringLiteral("List of Posted Supplies")
                     : QStringLiteral("List of Posted Medicines"));
    }

    // Esc in the editor, on its look-up button or on the grid asks whether to
    // leave; kept open, the window hands the focus to Close.
    void escAsksToLeaveThenFocusesClose_data()
    {
        QTest::addColumn<int>("where"); // 0 editor, 1 look-up button, 2 grid
        QTest::addColumn<bool>("leave");
        QTest::newRow("look-up button, stay") << 1 << false;
        QTest::newRow("look-up button, leave") << 1 << true;
        QTest::newRow("editor, stay") << 0 << false;
        QTest::newRow("grid, stay") << 2 << false;
    }
    void escAsksToLeaveThenFocusesClose()
    {
        QFETCH(int, where);
        QFETCH(bool, leave);
        ReturnBench bench;
        frmReturn& w = bench.open();
        // Opening the editor on the Code column makes the look-up button visible.
        w.entry->editCell(1, frmReturn::colCode);
        QVERIFY(w.cmdEntry->isVisible());
        // Picks the editor, the look-up button or the grid as the widget that receives Esc.
        QWidget* target = where == 0 ? static_cast<QWidget*>(w.txtEntry)
            : where == 1             ? static_cast<QWidget*>(w.cmdEntry)
                                     : static_cast<QWidget*>(w.flexMSEntry);
        gui::focus(target);
        // Focus is checked first, so Esc reaches the intended widget.
        QCOMPARE(QApplication::focusWidget(), target);
        testing::UiResponder ui;
        // No is the default button, the safer answer.
        ui.expect(QStringLiteral("Are you sure to leave this window?"), leave ? ui::vbYes : ui::vbNo)
            .buttons(ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2);
        gui::press(target, ui::vbKeyEscape);
        QVERIFY(ui.verify());
        // Only Yes unloads the window.
        QCOMPARE(ui::forms().isLoaded<frmReturn>(), !leave);
        if (!leave)
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.cmdClose));
    }

    // Esc in the list of issued medicines closes that list only: the return
    // window, which asks before it is left on Esc, asks nothing, stays open
    // and keeps its line empty.
    void escapeInTheIssuedListClosesOnlyTheList()
    {
        ReturnBench bench;
        // Uses the real Qt dialogs, so an actual PickListDialog opens instead of a queued pick.
        bench.registry->context().ui = &components::qtComponentUi();
        frmReturn& w = bench.open();
        testing::UiResponder ui;
        QString shown;
        // Esc is pressed on the list's grid after it takes focus.
        ui.onModal<components::PickListDialog>([&shown](components::PickListDialog& list) {
            shown = list.windowTitle();
            gui::focus(list.grdRows);
            gui::press(list.grdRows, ui::vbKeyEscape);
        });
        gui::focus(w.flexMSEntry);
        // The look-up button's handler opens the issued list directly.
        w.cmdEntry_Click();
        QCOMPARE(shown, QStringLiteral("List of Issued Medicines"));
        // verify passes only if no leave question was asked.
        QVERIFY(ui.verify());
        QVERIFY(ui::forms().isLoaded<frmReturn>());
        QVERIFY(w.isVisible());
        QVERIFY(bench.cell(1, frmReturn::colCode).trimmed().isEmpty());
    }

    // The supplies list of 24000104: an issue, a return and an adjustment,
    // each under its own reference, and the hidden find box holding the
    // patient.
    void postedListFindsThePatientWithItsAdjustment()
    {
        ReturnBench bench;
        // The ID is given with blanks on both sides. The find box shows it with the leading blank
        // and without the trailing one.
        frmListPosted& list = bench.openList(true, QStringLiteral(" 24000104 "));
        QCOMPARE(list.windowTitle(), QStringLiteral("List of Posted Supplies"));
        QCOMPARE(list.txtFind->text(), QStringLiteral(" 24000104"));
        // In this opening, the find box and find button are disabled as well as hidden.
        QVERIFY(!list.txtFind->isEnabled() && !list.cmdFind->isEnabled());
        for (QWidget* hidden : std::initializer_list<QWidget*> { list.txtFind, list.cmdFind, list.chkSenior,
                 list.cdmPrintPosted, list.cmdDrugProfile, list.lblDiscount })
            QVERIFY(!hidden->isVisible());
        QCOMPARE(list.lblPatInfo[1]->text(), QStringLiteral(" RAMIREZ, ANTONIO BELLO"));
        // 5 syringes at 8 each were posted, 40.00. The 2 returned come to 16.00 and the 1 adjusted
        // to 8.00, leaving 40 - 16 - 8 = 16.00.
        QCOMPARE(list.lblTotalPosted->text(), QStringLiteral("40.00"));
        QCOMPARE(list.lblTotalReturn->text(), QStringLiteral("16.00"));
        QCOMPARE(list.lblAdjusted->text(), QStringLiteral("8.00"));
        QCOMPARE(list.lblTotal->text(), QStringLiteral("16.00"));
        // The kinds differ in case: adjusted and issued rows read in capitals, returned rows do
        // not.
        const int adjusted = rowOfKind(list.flexMSHList, QStringLiteral("ADJUSTED"));
        const int returned = rowOfKind(list.flexMSHList, QStringLiteral("Returned"));
        QVERIFY(adjusted > 0 && returned > 0);
        QCOMPARE(list.flexMSHList->TextMatrix(adjusted, 1), QStringLiteral("AJ000001"));
        QCOMPARE(list.flexMSHList->TextMatrix(returned, 1), QStringLiteral("CM000001"));
        // The senior box is unchecked and disabled for this patient.
        QVERIFY(!list.chkSenior->isChecked());
        QVERIFY(!list.chkSenior->isEnabled());

        // Every shown column holds its heading and its widest value.
        const QFontMetrics metrics = list.flexMSHList->fontMetrics();
        // Columns 0 to 11, every row including the heading, must be at least as wide as their text
        // in the grid's font.
        for (int c = 0; c < 12; ++c)
            for (int r = 0; r < list.flexMSHList->Rows(); ++r)
                QVERIFY2(list.flexMSHList->cellRect(r, c).width()
                        >= metrics.horizontalAdvance(list.flexMSHList->TextMatrix(r, c)),
                    qPrintable(list.flexMSHList->TextMatrix(r, c)));

        // The row under the pointer shows its note; the current cell is marked.
        QWidget* viewport = list.flexMSHList->viewport();
        // The centre of the returned row's first cell, mapped into viewport coordinates, because
        // mouse events go to the viewport.
        const QPoint over
            = viewport->mapFrom(list.flexMSHList, list.flexMSHList->cellRect(returned, 0).center());
        // A move with no button pressed, meant only to raise the row's note.
        QMouseEvent move(QEvent::MouseMove, QPointF(over), QPointF(viewport->mapToGlobal(over)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QCOMPARE(list.flexMSHList->toolTip(), QStringLiteral("ITEM NOT USED"));
        // Marked cells use the palette's tooltip colour. Row 1 is marked before any click.
        const QColor marked = list.palette().color(QPalette::ToolTipBase);
        QCOMPARE(list.flexMSHList->cellBackColor(1, 0), marked);
        gui::clickCell(list.flexMSHList, returned, 0);
        QCOMPARE(list.flexMSHList->cellBackColor(returned, 0), marked);
        // Once the click moves the mark, row 1 goes back to the base colour, unless the returned
        // row is row 1 itself.
        if (returned != 1)
            QCOMPARE(list.flexMSHList->cellBackColor(1, 0), list.palette().color(QPalette::Base));
    }

    // A patient with nothing posted shows the empty layout and no totals; a
    // number that is no patient keeps the empty header.
    void postedListOfAPatientWithoutPostings_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("senior");
        // Empty means no prompt is expected.
        const QString nothing;
        QTest::newRow("senior, nothing posted") << "24000103" << nothing << " SALAZAR, ROSARIO LUNA" << true;
        // An unknown number is expected to prompt, and it leaves a single blank in the name.
        QTest::newRow("no such patient") << "99999999"
                                         << "Patient number not found."
                                         << " " << false;
    }
    void postedListOfAPatientWithoutPostings()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, message);
        QFETCH(QString, name);
        QFETCH(bool, senior);
        ReturnBench bench;
        testing::UiResponder ui;
        if (!message.isEmpty())
            ui.expect(message);
        // Opened while the expected prompt, if any, is registered.
        frmListPosted& list = bench.openList(false, idNum);
        QVERIFY(ui.verify());
        QCOMPARE(list.lblPatInfo[1]->text(), name);
        // The heading and one empty row.
        QCOMPARE(list.flexMSHList->Rows(), 2);
        // The heading text ends with a blank.
        QCOMPARE(list.flexMSHList->TextMatrix(0, 3), QStringLiteral("Drug Name "));
        QCOMPARE(list.lblTotalPosted->text(), QString());
        QCOMPARE(list.chkSenior->isChecked(), senior);
        // With no rows to reprint, Print stays disabled.
        QVERIFY(!list.cmdPrint->isEnabled());
    }

    // A click on a returned row enables the reprint; moving to another row
    // with the keys leaves it so, and pressing it there prints nothing.
    void reprintButtonFollowsTheClickedRow()
    {
        ReturnBench bench;
        frmListPosted& list = bench.openList(true, QStringLiteral("24000104"));
        const int returned = rowOfKind(list.flexMSHList, QStringLiteral("Returned"));
        const int issued = rowOfKind(list.flexMSHList, QStringLiteral("ISSUED"));
        // Clicking an issued row leaves Print disabled; clicking the returned row enables it.
        gui::clickCell(list.flexMSHList, issued, 0);
        QVERIFY(!list.cmdPrint->isEnabled());
        gui::clickCell(list.flexMSHList, returned, 0);
        QVERIFY(list.cmdPrint->isEnabled());
        // Down moves the current row to the issued row; the test relies on that row lying just
        // below the returned one.
        gui::pressKey(list.flexMSHList, Qt::Key_Down);
        QCOMPARE(list.flexMSHList->Row(), issued);
        QVERIFY(list.cmdPrint->isEnabled());
        // No handler is registered, so any viewer that opened would fail verify.
        testing::UiResponder ui; // no slip may open
        gui::click(list.cmdPrint);
        QVERIFY(ui.verify());
        // The button stays enabled after printing nothing.
        QVERIFY(list.cmdPrint->isEnabled());
    }

    void printListAndDrugProfile()
    {
        ReturnBench bench;
        frmListPosted& list = bench.openList(false, QStringLiteral("24000104"));
        {
            testing::UiResponder ui;
            ShownReport shown;
            catchReport(ui, shown);
            // The print handler is called directly; its viewer is caught by catchReport.
            list.cdmPrintPosted_Click();
            QVERIFY(ui.verify());
            QCOMPARE(shown.caption, QStringLiteral("List of Posted Medicines"));
            QCOMPARE(shown.file.toLower(), QStringLiteral("postedbyindividual.rpt"));
            // The values are the patient, posted 50.0, returned 20.0, two zeros, and the
            // hospital's name and address.
            QCOMPARE(shown.values,
                (QVariantList { QStringLiteral("24000104"), 50.0, 20.0, 0.0, 0.0, g().HospitalName,
                    g().HospitalAddress }));
            QVERIFY(shown.text.contains(QStringLiteral("PARACETAMOL 500 MG TABLET")));
            QVERIFY(shown.text.contains(QStringLiteral("CM000001")));
            // The supplies are listed in the same print.
            QVERIFY(shown.text.contains(QStringLiteral("SUPPLIES")));
        }
        {
            testing::UiResponder ui;
            ShownReport shown;
            catchReport(ui, shown);
            list.cmdDrugProfile_Click();
            QVERIFY(ui.verify());
            QCOMPARE(shown.caption, QStringLiteral("Drug Profile"));
            QCOMPARE(shown.file.toLower(), QStringLiteral("drugprofile.rpt"));
            // The drug profile takes the patient, name, two labels of the list, room RR-04 and
            // hospital number 100004.
            QCOMPARE(shown.values,
                (QVariantList { QStringLiteral("24000104"), QStringLiteral("RAMIREZ, ANTONIO BELLO"),
                    list.lblPatInfo[2]->text().trimmed(), QStringLiteral("24000104"), QStringLiteral("RR-04"),
                    QStringLiteral("100004"), list.lblPatInfo[3]->text().trimmed() }));
            QVERIFY(shown.text.contains(QStringLiteral("PARACETAMOL 500 MG TABLET")));
            // The profile lists the medicines but not the syringe.
            QVERIFY(!shown.text.contains(QStringLiteral("SYRINGE")));
        }
        // A print that fails shows the error and opens no viewer.
        bench.fx.exec(QStringLiteral("ALTER TABLE INVENTORY.tbInvStockcard RENAME TO tbInvStockcardAway"));
        testing::UiResponder ui;
        ui.expectContaining(QStringLiteral("tbInvStockcard"));
        list.cdmPrintPosted_Click();
        QVERIFY(ui.verify());
    }

    // The same reprint rebuilds the print rows and shows the adjustment slip
    // with ten values (no reason), or the credit memo slip with eleven.
    void reprintAdjustmentOrCreditMemoSlip_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("values");
        QTest::addColumn<QString>("line");
        // The adjustment slip is expected to carry ten values, one fewer than the credit memo
        // slip.
        QTest::newRow("adjustment") << "AJ000001" << int(frmListPosted::AdjustmentSlip)
                                    << "Reprint Adjustment Slip"
                                    << "adjustslip_2.rpt" << 10 << "SYRINGE 5 ML";
        QTest::newRow("credit memo") << "CM000001" << int(frmListPosted::CreditMemoSlip)
                                     << "Reprint Credit Memo Slip"
                                     << "cmslip.rpt" << 11 << "SYRINGE 5 ML";
    }
    void reprintAdjustmentOrCreditMemoSlip()
    {
        QFETCH(QString, number);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, file);
        QFETCH(int, values);
        QFETCH(QString, line);
        ReturnBench bench;
        frmListPosted& list = bench.openList(true, QStringLiteral("24000104"));
        testing::UiResponder ui;
        ShownReport shown;
        catchReport(ui, shown);
        // Called directly with the patient, the number and the slip kind.
        list.ReprintCreditMemo(QStringLiteral("24000104"), number, qint16(kind));
        QVERIFY(ui.verify());
        QCOMPARE(shown.caption, caption);
        QCOMPARE(shown.file.toLower(), file);
        QCOMPARE(shown.values.size(), values);
        QCOMPARE(shown.values.at(7).toString(), number);
        QVERIFY2(shown.text.contains(line), qPrintable(shown.text));
        // The rebuild leaves one print row for the syringe under the number, not one per reprint.
        QCOMPARE(
            bench.count(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvCMPrint WHERE RefNum = '%1' "
                                       "AND IDNum = '24000104' AND Description = 'SYRINGE 5 ML'")
                            .arg(number)),
            1);
    }

    // The slip is built from the inventory's returned items: the returned
    // amounts as positive amounts, the dispenser (who issued the item) and
    // the encoder (who took it back) each in their place.
    void creditMemoReprintValues()
    {
        ReturnBench bench;
        // Sets UserID on every stock card row of CM000001 to HN01, so the values read from the
        // stock card can be checked.
        bench.fx.exec(QStringLiteral("UPDATE INVENTORY..tbInvStockcard SET UserID = 'HN01' "
                                     "WHERE CreditMemoNum = 'CM000001'"));
        frmListPosted& list = bench.openList(false, QStringLiteral("24000104"));
        testing::UiResponder ui;
        ShownReport shown;
        catchReport(ui, shown);
        list.ReprintCreditMemo(
            QStringLiteral("24000104"), QStringLiteral("CM000001"), frmListPosted::CreditMemoSlip);
        QVERIFY(ui.verify());
        // Indexes 4 and 5 hold the two names the header comment describes.
        QCOMPARE(shown.values.size(), 11);
        QCOMPARE(shown.values.at(4).toString(), QStringLiteral("AQUINO, SARAH N."));
        QCOMPARE(shown.values.at(5).toString(), QStringLiteral("DELA PAZ, HELEN R."));
        QCOMPARE(shown.values.at(7).toString(), QStringLiteral("CM000001"));
        // The stock card's -4 and -20 appear in the print row as 4 and 20.
        QCOMPARE(
            bench.count("SELECT COUNT(*) FROM INVENTORY..tbInvCMPrint WHERE RefNum = 'CM000001' "
                        "AND IDNum = '24000104' AND ChargeSlip = 'C0999R' AND Quantity = 4 AND Amount = 20"),
            1);
        QVERIFY2(shown.text.contains(QStringLiteral("20.00")), qPrintable(shown.text));
        // No negative amount reaches the slip.
        QVERIFY2(!shown.text.contains(QStringLiteral("-20")), qPrintable(shown.text));
    }

    // The number shown is the number saved and printed; when another
    // workstation took it meanwhile, the posting takes the next, says so, and
    // the slip carries the number saved.
    void creditMemoShownSavedAndPrintedAreOne_data()
    {
        QTest::addColumn<bool>("takenMeanwhile");
        QTest::addColumn<QString>("used");
        QTest::newRow("free") << false << "CM000002";
        QTest::newRow("taken meanwhile") << true << "CM000003";
    }
    void creditMemoShownSavedAndPrintedAreOne()
    {
        QFETCH(bool, takenMeanwhile);
        QFETCH(QString, used);
        ReturnBench bench;
        frmReturn& w = bench.open();
        QCOMPARE(w.lblPatInfo[5]->text(), QStringLiteral(" CM000002"));
        chooseParacetamol(bench);
        bench.enter(1, frmReturn::colReturned, QStringLiteral("2"));
        // Another patient's stock card row claims CM000002 after the window already shows it, as
        // another workstation would.
        if (takenMeanwhile)
            bench.fx.exec(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (IDNum, ItemId, RefNum, "
                                         "CreditMemoNum, Quantity, Amount) "
                                         "VALUES ('24000102', '20003', 'C0997R', 'CM000002', -1, -3)"));
        testing::UiResponder ui;
        ReturnBench::validate(ui);
        if (takenMeanwhile)
            ui.expect(QStringLiteral("Credit memo CM000002 was taken by another workstation meanwhile. This "
                                     "return is posted under credit memo CM000003."));
        ShownReport shown;
        catchReport(ui, shown);
        gui::click(w.cmdPrintSave);
        QVERIFY(ui.verify());
        // The slip carries the number the return was saved under.
        QCOMPARE(shown.values.at(7).toString(), used);
        // Index 4 of this slip reads INITIAL.
        QCOMPARE(shown.values.at(4).toString(), QStringLiteral("INITIAL"));
        QCOMPARE(
            bench.count(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = "
                                       "'%1' AND IDNum = '24000104' AND Quantity = -2")
                            .arg(used)),
            1);
        // The print row takes the validating user SN01 and the positive 2 and 10.
        QCOMPARE(
            bench.count(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvCMPrint WHERE RefNum = '%1' "
                                       "AND UserID = 'SN01' AND Quantity = 2 AND Amount = 10")
                            .arg(used)),
            1);
        QVERIFY2(shown.text.contains(QStringLiteral("10.00")), qPrintable(shown.text));
        // The window then shows the number after the one used: CM000003, or CM000004 when CM000002
        // was taken.
        QCOMPARE(w.lblPatInfo[5]->text(),
            QLatin1Char(' ') + (takenMeanwhile ? QStringLiteral("CM000004") : QStringLiteral("CM000003")));
    }
};

RR_REGISTER_TEST(ReturnsTest);
#include "tst_returns.moc"
