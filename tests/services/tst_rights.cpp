// User rights: the check every guarded action calls, the rights editor and
// the access-code prompt in front of it.
#include "UserAccessBench.h"

#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "services/UserAccess.h"
#include "services/frmAccessCode.h"
#include "services/frmUserRights.h"
#include "services/modGlobals.h"
#include "services/modRights.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace gui = testing::gui;

namespace {

// NoRow and NullRights are markers for the rights column. rightsText turns NoRow into a missing
// row (bench.noRights) and NullRights into a NULL value (an empty QVariant); any other text is
// stored as it stands.
const QString NoRow = QStringLiteral("<no row>");
const QString NullRights = QStringLiteral("<null>");
// These are the full procedure names that bench.fx.callsTo filters its call log on. The call
// counts in the tests depend on these names matching exactly.
const QString SaveProcedure = QStringLiteral("STATION..spNurse_SaveUserRights");
const QString SearchProcedure = QStringLiteral("STATION..spNurse_SearchNurseUsers");

// The codes ticked in the editor, top to bottom.
QStringList tickedCodes(const frmUserRights& editor)
{
    // The loop runs over lstRights by index and keeps the code of each selected line, so the
    // result follows list order. The tests compare it against lists in catalogue order, such as
    // {"1", "3", "29"}.
    QStringList codes;
    for (int i = 0; i < editor.lstRights->ListCount(); ++i) {
        if (editor.lstRights->Selected(i))
            codes << frmUserRights::RightCodeOf(editor.lstRights->List(i));
    }
    return codes;
}

// Returns the index of the line whose code equals `code` exactly, or -1 when no line offers it.
// Tests pass the index straight to gui::tickLine.
int lineOf(const frmUserRights& editor, const QString& code)
{
    for (int i = 0; i < editor.lstRights->ListCount(); ++i) {
        if (frmUserRights::RightCodeOf(editor.lstRights->List(i)) == code)
            return i;
    }
    return -1;
}

// The search starts at row 1 because row 0 of grdUsers is the header row (" Employee Code " and
// the others). Column 1 holds the employee code. Returns -1 when the code is not listed.
int gridRowOf(const ui::FlexGrid* grid, const QString& code)
{
    for (int r = 1; r < grid->Rows(); ++r) {
        if (grid->TextMatrix(r, 1) == code)
            return r;
    }
    return -1;
}

// Searches with `text` (Enter in the search box) and chooses `code` with a
// double-click.
void choose(frmUserRights& editor, const QString& text, const QString& code)
{
    // gridRowOf reads the grid right after the Enter key is pressed, so the grid must already hold
    // the search results when the press returns.
    editor.txtEmployeeID->setText(text);
    gui::press(editor.txtEmployeeID, ui::vbKeyReturn);
    const int row = gridRowOf(editor.grdUsers, code);
    // When the row is missing, QVERIFY2 records the failure and returns only from choose. The
    // calling test keeps running.
    QVERIFY2(row > 0, qPrintable("no grid row for " + code));
    // Double-clicking column 1 of the found row chooses that user: the code and name are copied
    // into the boxes and the user's stored rights are ticked.
    gui::doubleClickCell(editor.grdUsers, row, 1);
}

} // namespace

// Each slot builds its own UserAccessBench, which sets the logged-in user and the database rows
// for that test alone. Forms are reached through ui::forms().get, and message boxes are checked
// through testing::UiResponder.
class RightsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- HasRight ----

    void rightsText_data()
    {
        QTest::addColumn<QString>("rights"); // NoRow: no row; NullRights: NULL
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("granted");

        // Across these rows the stored text is split on '|'. Each piece is trimmed and compared
        // whole and case-sensitively, and the piece before the first bar is ignored. So "1|2"
        // grants 2 but not 1, and "1" with no bar grants nothing.
        const QString usual = QStringLiteral("|1|2|13");
        QTest::newRow("first code") << usual << "1" << true;
        QTest::newRow("middle code") << usual << "2" << true;
        QTest::newRow("last code") << usual << "13" << true;
        QTest::newRow("code not held") << usual << "3" << false;
        // The requested code is trimmed as well: " 13 " matches the stored piece "13".
        QTest::newRow("code padded with blanks") << usual << " 13 " << true;
        QTest::newRow("piece before the first bar never counts") << QString("1|2") << "1" << false;
        QTest::newRow("piece after the first bar") << QString("1|2") << "2" << true;
        QTest::newRow("blanks round a piece") << QString("| 1 |2") << "1" << true;
        // "|11" does not grant "1", so a piece that only begins with the code is no match.
        QTest::newRow("a code is matched whole") << QString("|11") << "1" << false;
        QTest::newRow("case-sensitive") << QString("|a") << "A" << false;
        // With a lone bar, empty text or no bar at all, no piece after a bar equals "1", so
        // nothing is granted.
        QTest::newRow("single bar") << QString("|") << "1" << false;
        QTest::newRow("empty text") << QString("") << "1" << false;
        QTest::newRow("one character") << QString("1") << "1" << false;
        // A NULL value and a missing row both behave like empty text: the right is never granted.
        QTest::newRow("NULL rights") << NullRights << "1" << false;
        QTest::newRow("no row") << NoRow << "1" << false;
    }
    void rightsText()
    {
        QFETCH(QString, rights);
        QFETCH(QString, code);
        QFETCH(bool, granted);
        // The bench is logged in as SN01, so the second check, which uses an empty user ID, reads
        // the same row as the first.
        UserAccessBench bench(QStringLiteral("SN01"));
        if (rights == NoRow)
            bench.noRights(QStringLiteral("SN01"));
        else
            bench.setRights(QStringLiteral("SN01"), rights == NullRights ? QVariant() : QVariant(rights));

        QCOMPARE(modRights::HasRight(code, QStringLiteral("SN01")), granted);
        // An empty user is the logged-in one.
        QCOMPARE(modRights::HasRight(code, QString()), granted);
    }

    // Whose rights are read: the user given, the logged-in user for an empty
    // ID, and for right "20" always the ID as given.
    void whoseRights_data()
    {
        // lookedUp is the single value bound to the one statement that HasRight runs, so it shows
        // whose row was read.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("lookedUp");
        QTest::addColumn<bool>("granted");
        // The desk is logged in as HN01, who holds every right; SN01 lacks 4, 20, 29.
        QTest::newRow("4, empty user: the logged-in user") << "4"
                                                           << ""
                                                           << "HN01" << true;
        // A blank ID of three spaces is treated like an empty one and falls back to the logged-in
        // HN01.
        QTest::newRow("4, blank user: the logged-in user") << "4"
                                                           << "   "
                                                           << "HN01" << true;
        QTest::newRow("4, another user") << "4"
                                         << "SN01"
                                         << "SN01" << false;
        // " SN01 " is trimmed before lookup, so SN01's row is read and right 4 is refused.
        QTest::newRow("4, another user typed with blanks") << "4"
                                                           << " SN01 "
                                                           << "SN01" << false;
        // Right 20 keeps the ID as given. An empty ID is bound as "" and finds no rights, even
        // though the logged-in HN01 holds 20.
        QTest::newRow("20, empty user: looked up as empty") << "20"
                                                            << ""
                                                            << "" << false;
        QTest::newRow("20, the validated user") << "20"
                                                << "HN01"
                                                << "HN01" << true;
        QTest::newRow("20, a validated user without it") << "20"
                                                         << "SN01"
                                                         << "SN01" << false;
        // Right 29 follows the usual rule, unlike 20: an empty ID becomes the logged-in user.
        QTest::newRow("29, empty user: the logged-in user") << "29"
                                                            << ""
                                                            << "HN01" << true;
    }
    void whoseRights()
    {
        QFETCH(QString, code);
        QFETCH(QString, userId);
        QFETCH(QString, lookedUp);
        QFETCH(bool, granted);
        UserAccessBench bench(QStringLiteral("HN01"));

        // The check goes through modGlobals::HasRight. The database work it causes is read back
        // from bench.fx.
        QCOMPARE(modGlobals::HasRight(code, userId), granted);
        const QStringList statements = bench.fx.statements();
        // Exactly one statement per check. Any extra query, for example one to resolve the
        // logged-in user, would make this count 2.
        QCOMPARE(statements.size(), 1);
        // log().back().values is the parameter list bound to the last statement. It must hold the
        // looked-up ID and nothing else.
        QCOMPARE(bench.fx.log().back().values, QVariantList { lookedUp });
    }

    // Nothing is cached: a change counts from the next check on.
    void everyCheckReadsTheDatabase()
    {
        UserAccessBench bench(QStringLiteral("SN01"));
        // SN01 lacks right 4 at first. The row is then changed under the same bench, and the next
        // check sees the change without any reset.
        QVERIFY(!modRights::HasRight(QStringLiteral("4"), QString()));
        bench.setRights(QStringLiteral("SN01"), QStringLiteral("|4"));
        QVERIFY(modRights::HasRight(QStringLiteral("4"), QString()));
        // Two checks give two statements, so neither check was answered from a stored result.
        QCOMPARE(bench.fx.statements().size(), 2);
    }

    // ---- the rights editor ----

    void editorOpensWithTheCatalogueAndNothingToSave()
    {
        UserAccessBench bench;
        frmUserRights& editor = ui::forms().get<frmUserRights>();

        QCOMPARE(editor.Label1->text(), QStringLiteral("Add/ Edit User Rights "));
        QCOMPARE(editor.Frame1->title(), QStringLiteral("1. Search User"));
        QCOMPARE(editor.Frame2->title(), QStringLiteral("2. Select User Rights"));
        QCOMPARE(editor.chkSelectAll->text(), QStringLiteral("Select &All"));
        QCOMPARE(editor.lstRights->ListCount(), 19);
        QCOMPARE(editor.lstRights->List(0),
            QStringLiteral("Request exams, medicines and supplies") + QString(120, ' ')
                + QStringLiteral("1"));
        QCOMPARE(frmUserRights::RightCodeOf(editor.lstRights->List(18)), QStringLiteral("29"));
        // Until a user is chosen, the rights frame and Save are disabled and the user grid is
        // hidden, so there is no user to save rights for.
        QVERIFY(!editor.Frame2->isEnabled());
        QVERIFY(!editor.cmdSave->isEnabled());
        QVERIFY(!editor.fmeUsers->isVisibleTo(&editor));
        QVERIFY(tickedCodes(editor).isEmpty());
    }

    void searchSendsTheTextAsTyped()
    {
        UserAccessBench bench;
        // The station code has a trailing blank. The search trims it to "RR" but sends the
        // employee text "s " unchanged, trailing blank included.
        g().StationCode = QStringLiteral("RR ");
        frmUserRights& editor = ui::forms().get<frmUserRights>();
        editor.show();
        editor.txtEmployeeID->setText(QStringLiteral("s "));
        gui::press(editor.txtEmployeeID, ui::vbKeyReturn);

        const auto calls = bench.fx.callsTo(SearchProcedure);
        QCOMPARE(calls.size(), size_t(1));
        // The search procedure receives the station first, then the typed text.
        QCOMPARE(calls[0].values, (QVariantList { QStringLiteral("RR"), QStringLiteral("s ") }));
        // SN01 and SV01 (of every station) start with "S"; LB01 is no Recovery Room user.
        QVERIFY(editor.fmeUsers->isVisible());
        QVERIFY(editor.grdUsers->isEnabled());
        // Rows() counts the header row, so 3 means two users were found.
        QCOMPARE(editor.grdUsers->Rows(), 3);
        QCOMPARE(editor.grdUsers->TextMatrix(0, 1), QStringLiteral(" Employee Code "));
        QCOMPARE(editor.grdUsers->TextMatrix(0, 2), QStringLiteral(" Employee Name "));
        QCOMPARE(editor.grdUsers->TextMatrix(0, 3), QStringLiteral(" Position "));
        QCOMPARE(editor.grdUsers->ColWidth(2), 3000);
        QCOMPARE(editor.grdUsers->TextMatrix(1, 1), QStringLiteral("SN01"));
        QCOMPARE(editor.grdUsers->TextMatrix(1, 2), QStringLiteral("AQUINO, SARAH NIEVES"));
        QCOMPARE(editor.grdUsers->TextMatrix(1, 3), QStringLiteral("STAFF NURSE"));
        QCOMPARE(editor.grdUsers->TextMatrix(2, 1), QStringLiteral("SV01"));
    }

    void searchFindingNobodyShowsAnEmptyDisabledGrid()
    {
        UserAccessBench bench;
        // No expectation is set, so verify() fails if any message box appears: an empty search
        // stays silent.
        testing::UiResponder responder; // no message
        frmUserRights& editor = ui::forms().get<frmUserRights>();
        editor.show();
        editor.txtEmployeeID->setText(QStringLiteral("ZZZ"));
        gui::click(editor.cmdSearch);

        QVERIFY(editor.fmeUsers->isVisible());
        // The user list is shown but disabled, so there is nothing in it to pick.
        QVERIFY(!editor.fmeUsers->isEnabled());
        QVERIFY(!editor.grdUsers->isEnabled());
        QCOMPARE(editor.grdUsers->TextMatrix(1, 1), QString());
        // Down does not reach an empty grid.
        gui::focus(editor.txtEmployeeID);
        gui::press(editor.txtEmployeeID, ui::vbKeyDown);
        // Focus stays in the search box because the grid has no user to move to.
        QVERIFY(editor.txtEmployeeID->hasFocus());
        QVERIFY(responder.verify());
    }

    void choosingAUserTicksExactlyTheirRights()
    {
        UserAccessBench bench;
        // CL01's stored text mixes a padded piece (" 1 ") with a code that no catalogue line
        // offers (77).
        bench.setRights(QStringLiteral("CL01"), QStringLiteral("| 1 |3|77|29"));
        frmUserRights& editor = ui::forms().get<frmUserRights>();
        editor.show();
        editor.txtEmployeeID->setText(QStringLiteral("C"));
        gui::press(editor.txtEmployeeID, ui::vbKeyReturn);
        // Down moves to the grid, Enter there chooses the current row.
        gui::focus(editor.txtEmployeeID);
        gui::press(editor.txtEmployeeID, ui::vbKeyDown);
        // Down moves focus into the grid here because the search found users, unlike in the empty
        // search above.
        QVERIFY(editor.grdUsers->hasFocus());
        gui::press(editor.grdUsers, ui::vbKeyReturn);

        QCOMPARE(editor.txtEmployeeID->text(), QStringLiteral("CL01"));
        QCOMPARE(editor.txtEmployee->text(), QStringLiteral("BAUTISTA, CARLO LEON"));
        // " 1 " counts as 1; 77 is in no catalogue line.
        QCOMPARE(tickedCodes(editor), (QStringList { "1", "3", "29" }));
        // Choosing a user hides the grid and opens the rights list and Save for editing.
        QVERIFY(!editor.fmeUsers->isVisible());
        QVERIFY(editor.Frame2->isEnabled());
        QVERIFY(editor.cmdSave->isEnabled());
    }

    // The second user chosen never inherits the first user's ticks, nor a
    // "Select All".
    void secondUserStartsFromNoTicks_data()
    {
        // selectAll decides whether Select All is clicked while the first user is shown, before
        // the switch to the second user.
        QTest::addColumn<bool>("selectAll");
        QTest::newRow("ticks of the first user") << false;
        QTest::newRow("Select All ticked for the first user") << true;
    }
    void secondUserStartsFromNoTicks()
    {
        QFETCH(bool, selectAll);
        UserAccessBench bench;
        testing::UiResponder responder;
        responder.expect(QStringLiteral("User rights updated."))
            .title("Notification")
            .buttons(ui::vbInformation);
        frmUserRights& editor = ui::forms().get<frmUserRights>();
        editor.show();
        // HN01 holds every right, so all 19 lines start out ticked.
        choose(editor, QStringLiteral("HN"), QStringLiteral("HN01"));
        QCOMPARE(tickedCodes(editor).size(), 19);
        if (selectAll)
            gui::click(editor.chkSelectAll);

        choose(editor, QStringLiteral("CL"), QStringLiteral("CL01"));
        // Choosing CL01 clears Select All and leaves only CL01's stored codes ticked, not a union
        // with HN01's.
        QVERIFY(!editor.chkSelectAll->isChecked());
        QCOMPARE(tickedCodes(editor), (QStringList { "1", "3", "9", "13", "17", "18", "19", "21" }));

        gui::click(editor.cmdSave);
        // The saved text is a bar before each ticked code: "|1|3|9|13|17|18|19|21".
        QCOMPARE(bench.rightsOf(QStringLiteral("CL01")).toString(), QStringLiteral("|1|3|9|13|17|18|19|21"));
        QVERIFY(responder.verify());
    }

    void saveStoresTheTickedCodesInCatalogueOrder()
    {
        // The logged-in SV01 becomes the third save parameter and the row's UpdatedBy.
        UserAccessBench bench(QStringLiteral("SV01"));
        // The stored order 22, 1 is not catalogue order, and 77 is offered by no line.
        bench.setRights(QStringLiteral("SN01"), QStringLiteral("|22|1|77"));
        testing::UiResponder responder;
        responder.expect(QStringLiteral("User rights updated."))
            .title("Notification")
            .buttons(ui::vbInformation);
        // ShowUserRights opens the editor modally, so the steps run inside onModal. After a
        // successful save the editor is unloaded, which is checked below.
        responder.onModal<frmUserRights>([](frmUserRights& editor) {
            choose(editor, QStringLiteral("SN"), QStringLiteral("SN01"));
            // 29 is ticked before 4, yet the saved text lists 4 first: order comes from the
            // catalogue, not from the clicks.
            gui::tickLine(editor.lstRights, lineOf(editor, QStringLiteral("29")));
            gui::tickLine(editor.lstRights, lineOf(editor, QStringLiteral("4")));
            gui::click(editor.cmdSave);
        });
        userAccess::ShowUserRights();

        QVERIFY(responder.verify());
        const auto calls = bench.fx.callsTo(SaveProcedure);
        QCOMPARE(calls.size(), size_t(1));
        // The stored 77 is dropped: no catalogue line offers it.
        QCOMPARE(calls[0].values,
            (QVariantList { QStringLiteral("SN01"), QStringLiteral("|1|4|22|29"), QStringLiteral("SV01") }));
        QCOMPARE(bench.rightsOf(QStringLiteral("SN01")).toString(), QStringLiteral("|1|4|22|29"));
        // A direct query confirms that the stored row names SV01 as its updater.
        QCOMPARE(bench.fx
                     .value(QStringLiteral("SELECT UpdatedBy FROM STATION.tbNurseUserRights WHERE "
                                           "EmployeeID = 'SN01'"))
                     .toString(),
            QStringLiteral("SV01"));
        QVERIFY(!ui::forms().isLoaded<frmUserRights>());
        // From the next check on.
        QVERIFY(modRights::HasRight(QStringLiteral("29"), QStringLiteral("SN01")));
    }

    void selectAllAndNothingTicked()
    {
        UserAccessBench bench;
        // SN01 has no rights row, so choosing SN01 ticks nothing.
        bench.noRights(QStringLiteral("SN01"));
        testing::UiResponder responder;
        responder.expect(QStringLiteral("User rights updated."));
        frmUserRights& editor = ui::forms().get<frmUserRights>();
        editor.show();
        choose(editor, QStringLiteral("SN01"), QStringLiteral("SN01"));
        QVERIFY(tickedCodes(editor).isEmpty());
        gui::click(editor.chkSelectAll);
        QCOMPARE(tickedCodes(editor).size(), 19);
        // A second click on Select All unticks all 19 lines again.
        gui::click(editor.chkSelectAll);
        QVERIFY(tickedCodes(editor).isEmpty());
        gui::click(editor.cmdSave);

        // With nothing ticked, the rights parameter is an empty string rather than NULL, and the
        // stored value reads back empty.
        QCOMPARE(bench.fx.callsTo(SaveProcedure).at(0).values.at(1), QVariant(QString()));
        QCOMPARE(bench.rightsOf(QStringLiteral("SN01")).toString(), QString());
        QVERIFY(responder.verify());
    }

    void failedSaveKeepsTheEditorOpen()
    {
        UserAccessBench bench;
        // The save procedure is replaced with one that throws data::Error. Its message is shown
        // followed by two line breaks and "Please notify your IT department."
        bench.fx.addProcedure(SaveProcedure, QStringLiteral("employee, rights, user"),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("The server is busy."));
            });
        testing::UiResponder responder;
        responder.expect(QStringLiteral("The server is busy.\r\n\r\nPlease notify your IT department."));
        frmUserRights& editor = ui::forms().get<frmUserRights>();
        editor.show();
        choose(editor, QStringLiteral("SN"), QStringLiteral("SN01"));
        gui::click(editor.cmdSave);

        QVERIFY(responder.verify());
        // After the failure the editor stays loaded and SN01's 10 ticks are kept, so the save can
        // be tried again.
        QVERIFY(ui::forms().isLoaded<frmUserRights>());
        QCOMPARE(tickedCodes(editor).size(), 10);
    }

    // When the chosen user's rights cannot be read, the list does not show
    // them: saving it would overwrite the stored rights with whatever is
    // ticked, so Save stays out of reach (also after an earlier user).
    void failedRightsLoadLeavesNothingToSave()
    {
        UserAccessBench bench;
        testing::UiResponder responder;
        // The message comes from the failed read after the table is dropped, so only its fixed
        // ending is matched.
        responder.expectContaining(QStringLiteral("Please notify your IT department."));
        frmUserRights& editor = ui::forms().get<frmUserRights>();
        editor.show();
        choose(editor, QStringLiteral("HN"), QStringLiteral("HN01"));
        QVERIFY(editor.cmdSave->isEnabled());
        editor.txtEmployeeID->setText(QStringLiteral("CL"));
        gui::press(editor.txtEmployeeID, ui::vbKeyReturn);

        // The table is dropped after the search, so CL01 is still in the grid but reading CL01's
        // rights fails.
        bench.fx.exec(QStringLiteral("DROP TABLE STATION.tbNurseUserRights"));
        gui::doubleClickCell(editor.grdUsers, gridRowOf(editor.grdUsers, QStringLiteral("CL01")), 1);

        QVERIFY(responder.verify());
        // Save and the rights frame were enabled for HN01 a moment earlier; the failed load must
        // disable them again.
        QVERIFY(!editor.cmdSave->isEnabled());
        QVERIFY(!editor.Frame2->isEnabled());
        QVERIFY(bench.fx.callsTo(SaveProcedure).empty());
    }

    void closeStoresNothingAndApostrophesAreSwallowed()
    {
        UserAccessBench bench;
        frmUserRights& editor = ui::forms().get<frmUserRights>();
        editor.show();
        // gui::type sends the text key by key, and the apostrophe key is dropped, so "O'B" ends up
        // as "OB".
        gui::type(editor.txtEmployeeID, QStringLiteral("O'B"));
        QCOMPARE(editor.txtEmployeeID->text(), QStringLiteral("OB"));
        gui::click(editor.cmdClose);
        // Close unloads the editor without calling the save procedure.
        QVERIFY(!ui::forms().isLoaded<frmUserRights>());
        QVERIFY(bench.fx.callsTo(SaveProcedure).empty());
    }

    // ---- the access-code prompt ----

    void accessCodePrompt_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: NULL
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the password") << QVariant("demo") << "demo" << true;
        // The typed entry is trimmed but the stored password is not. The comparison is
        // case-sensitive, so "DEMO" fails, and stored "demo " never equals the trimmed "demo".
        QTest::newRow("typed with blanks") << QVariant("demo") << "  demo " << true;
        QTest::newRow("another case") << QVariant("demo") << "DEMO" << false;
        QTest::newRow("stored with a trailing blank") << QVariant("demo ") << "demo " << false;
        // When no password is stored (NULL), an empty entry does not open the editor either.
        QTest::newRow("no password stored") << QVariant() << "" << false;
    }
    void accessCodePrompt()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        UserAccessBench bench;
        // The UPDATE has no WHERE clause, so every tbHospitalInfo row gets the stored value, NULL
        // included.
        bench.fx.exec(QStringLiteral("UPDATE PATIENT_DATA.tbHospitalInfo SET OPDPAssword = ?"), { stored });
        testing::UiResponder responder;
        if (opens) {
            // On success the prompt opens the editor modally, and the callback closes it so that
            // show() can return.
            responder.onModal<frmUserRights>([](frmUserRights& editor) { gui::click(editor.cmdClose); });
        } else {
            // A wrong entry shows a critical box titled with the application name.
            responder.expect(QStringLiteral("Invalid Password"))
                .title(QCoreApplication::applicationName())
                .buttons(ui::vbCritical);
        }
        frmAccessCode& prompt = ui::forms().get<frmAccessCode>();
        prompt.show();
        QCOMPARE(prompt.lblHeading[0]->text(), QStringLiteral("Access Code Entry"));
        QCOMPARE(prompt.lblHeading[1]->text(), QStringLiteral("Please sign in to access the system"));
        prompt.txtAccessCode->setText(typed);
        gui::press(prompt.txtAccessCode, ui::vbKeyReturn);

        QVERIFY(responder.verify());
        // Closed with the editor; left open with an empty box after a wrong entry.
        QCOMPARE(ui::forms().isLoaded<frmAccessCode>(), !opens);
        if (!opens)
            QCOMPARE(prompt.txtAccessCode->text(), QString());
    }

    void accessCodePromptEscCloses()
    {
        UserAccessBench bench;
        frmAccessCode& prompt = ui::forms().get<frmAccessCode>();
        prompt.show();
        // Escape in the code box unloads the prompt without any message.
        gui::press(prompt.txtAccessCode, ui::vbKeyEscape);
        QVERIFY(!ui::forms().isLoaded<frmAccessCode>());
    }
};

// The class is registered with the test registry. The generated moc file is included because the
// Q_OBJECT class is defined in this .cpp file.
RR_REGISTER_TEST(RightsTest);
#include "tst_rights.moc"
