// The small shared pickers: requesting doctor, nurse user, credit-memo
// remarks and the unsent-requests prompt.
#include "UserAccessBench.h"

#include "platform/ui/FlexGrid.h"
#include "services/frmCMRemarks.h"
#include "services/frmMessage.h"
#include "services/frmRequestingDoctor.h"
#include "services/frmUser.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace gui = testing::gui;

namespace {

// NotExist is what the code check shows, and DoesNotExist what the search button shows
// (unknownCode expects both, in that order). The other two are the prompts for a missing doctor
// and for a typed name.
const QString NotExist = QStringLiteral("Doctor code not exist!");
const QString DoesNotExist = QStringLiteral("Doctor code does not exist!");
const QString ProvideDoctor = QStringLiteral("Please provide requesting doctor.");
const QString EnterName = QStringLiteral("Please Enter the Name of the requesting Doctor!");

// The code box is element 1 of the control array and the name box element 0.
QLineEdit* codeBox(frmRequestingDoctor& d)
{
    return d.txtRequestingDoctor[1];
}
QLineEdit* nameBox(frmRequestingDoctor& d)
{
    return d.txtRequestingDoctor[0];
}

// Types a code into the code box and presses Enter there.
void enterCode(frmRequestingDoctor& d, const QString& code)
{
    // The box is cleared first so the typed code replaces the earlier one instead of adding to it.
    gui::focus(codeBox(d));
    codeBox(d)->clear();
    gui::type(codeBox(d), code);
    gui::press(codeBox(d), ui::vbKeyReturn);
}

// Returns the first row whose column 1 equals code, skipping row 0, or -1 if none matches.
int gridRowOf(const ui::FlexGrid* grid, const QString& code)
{
    for (int r = 1; r < grid->Rows(); ++r) {
        if (grid->TextMatrix(r, 1) == code)
            return r;
    }
    return -1;
}

} // namespace

// Each test builds its own UserAccessBench, whose doctors (D001 ALVARO, D002 MENDOZA, D003
// VILLANUEVA and more) and users the expected names come from.
class PickersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- requesting doctor ----

    void attendingDoctorIsProposed()
    {
        // On opening, the attending doctor fills the code box, and its name fills the disabled
        // name box. The earlier RequestingDoctorCode is cleared and focus sits on OK. Clicking OK
        // stores code and name, unloads the dialog and never opens the pick list.
        UserAccessBench bench;
        g().AttendingDoctorCode = QStringLiteral("D003");
        g().RequestingDoctorCode = QStringLiteral("EARLIER");
        testing::UiResponder responder;
        responder.onModal<frmRequestingDoctor>([](frmRequestingDoctor& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Enter Requesting Doctor"));
            QCOMPARE(d.Label1->text(), QStringLiteral("Requesting Doctor :"));
            QCOMPARE(codeBox(d)->text(), QStringLiteral("D003"));
            QCOMPARE(nameBox(d)->text(), QStringLiteral("VILLANUEVA, ERNESTO"));
            QVERIFY(!nameBox(d)->isEnabled());
            QVERIFY(g().RequestingDoctorCode.isEmpty());
            QCOMPARE(d.focusWidget(), static_cast<QWidget*>(d.cmdOption));
            gui::click(d.cmdOption);
        });
        // showModal returns only after the handler's click or close has ended the dialog.
        ui::forms().showModal<frmRequestingDoctor>();

        QVERIFY(responder.verify());
        QCOMPARE(g().RequestingDoctorCode, QStringLiteral("D003"));
        QCOMPARE(g().RequestingDoctorName, QStringLiteral("VILLANUEVA, ERNESTO"));
        QVERIFY(bench.componentUi.picks.empty());
        QVERIFY(!ui::forms().isLoaded<frmRequestingDoctor>());
    }

    // Enter presses OK as the dialog opens; on the search button it presses
    // that button (the doctors' list opens and the dialog stays); in the code
    // box it checks the code.
    void enterPressesOk_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("closes");
        QTest::newRow("on OK, as the dialog opens") << "OK" << true;
        QTest::newRow("on the search button") << "search" << false;
        QTest::newRow("in the code box") << "code" << false;
    }
    // A pick answer is queued only for the search row, since only there does a list open.
    // Afterwards one list was shown or none, and the globals hold the doctor only when the dialog
    // closed.
    void enterPressesOk()
    {
        QFETCH(QString, where);
        QFETCH(bool, closes);
        UserAccessBench bench;
        g().AttendingDoctorCode = QStringLiteral("D003");
        if (where == QLatin1String("search"))
            bench.componentUi.answerPick(QStringLiteral("D003"));
        testing::UiResponder responder;
        responder.onModal<frmRequestingDoctor>([&](frmRequestingDoctor& d) {
            QWidget* target = d.cmdOption;
            if (where == QLatin1String("search"))
                target = d.cmdReqDoc;
            else if (where == QLatin1String("code"))
                target = codeBox(d);
            gui::focus(target);
            QTest::keyClick(target, Qt::Key_Return);
            QCOMPARE(d.isVisible(), !closes);
            // Rows where the dialog stays are closed by the window box so showModal can return.
            if (d.isVisible())
                gui::closeBox(&d);
        });
        ui::forms().showModal<frmRequestingDoctor>();

        QVERIFY(responder.verify());
        QCOMPARE(bench.componentUi.picks.size(), size_t(where == QLatin1String("search") ? 1 : 0));
        QCOMPARE(g().RequestingDoctorCode, closes ? QStringLiteral("D003") : QString());
        QCOMPARE(g().RequestingDoctorName, closes ? QStringLiteral("VILLANUEVA, ERNESTO") : QString());
    }

    // Last and first names trimmed, joined by ", "; the code as the master keeps it.
    void nameFormOfAMasterDoctor()
    {
        // The code " d777 " is trimmed and upper-cased to "D777". The name is " SANTOS " and " ANA
        // " trimmed and joined by ", "; the middle name is not used. get loads the dialog without
        // showing it, which is enough to fill both boxes.
        UserAccessBench bench;
        bench.fx.insert(QStringLiteral("BUILD_FILE..tbCoDoctor"),
            { { "DoctorID", "D777" }, { "Lastname", " SANTOS " }, { "FirstName", " ANA  " },
                { "MiddleName", "CRUZ" }, { "Status", "A" } });
        g().AttendingDoctorCode = QStringLiteral(" d777 ");
        frmRequestingDoctor& d = ui::forms().get<frmRequestingDoctor>();
        QCOMPARE(codeBox(d)->text(), QStringLiteral("D777"));
        QCOMPARE(nameBox(d)->text(), QStringLiteral("SANTOS, ANA"));
    }

    // With no attending doctor both boxes are empty. OK then shows ProvideDoctor and the dialog
    // stays. Closing by the window box clears the requesting code and name that were set before.
    void noAttendingDoctorAndLeavingWithoutOk()
    {
        UserAccessBench bench;
        g().RequestingDoctorCode = QStringLiteral("D001");
        g().RequestingDoctorName = QStringLiteral("ALVARO, BENEDICT");
        testing::UiResponder responder;
        responder.expect(ProvideDoctor).title(QStringLiteral("Notification")).buttons(ui::vbInformation);
        responder.onModal<frmRequestingDoctor>([](frmRequestingDoctor& d) {
            QCOMPARE(codeBox(d)->text(), QString());
            QCOMPARE(nameBox(d)->text(), QString());
            gui::click(d.cmdOption);
            QVERIFY(d.isVisible());
            gui::closeBox(&d);
        });
        ui::forms().showModal<frmRequestingDoctor>();

        QVERIFY(responder.verify());
        QCOMPARE(g().RequestingDoctorCode, QString());
        QCOMPARE(g().RequestingDoctorName, QString());
    }

    // Enter on the unknown code X99 shows NotExist and keeps focus in the code box. The search
    // button then shows DoesNotExist and opens no list.
    void unknownCode()
    {
        UserAccessBench bench;
        testing::UiResponder responder;
        responder.expect(NotExist).title(QStringLiteral("Notification")).buttons(ui::vbInformation);
        responder.expect(DoesNotExist).title(QStringLiteral("Notification")).buttons(ui::vbInformation);
        responder.onModal<frmRequestingDoctor>([](frmRequestingDoctor& d) {
            enterCode(d, QStringLiteral("X99"));
            QVERIFY(codeBox(d)->hasFocus());
            gui::click(d.cmdReqDoc);
            gui::closeBox(&d);
        });
        ui::forms().showModal<frmRequestingDoctor>();
        QVERIFY(responder.verify());
        QVERIFY(bench.componentUi.picks.empty());
    }

    // Leaving the code box checks it: an unknown code keeps the focus there
    // and the click that would have left it does nothing.
    void leavingTheCodeBoxChecksIt()
    {
        // Only one message is expected: the click on OK triggers the check as focus leaves, and it
        // cancels the move, so the dialog neither closes nor stores a code.
        UserAccessBench bench;
        testing::UiResponder responder;
        responder.expect(NotExist);
        responder.onModal<frmRequestingDoctor>([](frmRequestingDoctor& d) {
            gui::focus(codeBox(d));
            gui::type(codeBox(d), QStringLiteral("X99"));
            gui::click(d.cmdOption);
            QVERIFY(codeBox(d)->hasFocus());
            QVERIFY(d.isVisible());
            gui::closeBox(&d);
        });
        ui::forms().showModal<frmRequestingDoctor>();
        QVERIFY(responder.verify());
        QCOMPARE(g().RequestingDoctorCode, QString());
    }

    // Code "0" stands for a doctor outside the master list. The name box is enabled and focused,
    // and EnterName is shown with the exclamation icon. Typed text is upper-cased and apostrophes
    // dropped ("dr. o'hara" becomes "DR. OHARA"). Return moves focus on, and OK stores "0" with
    // the typed name.
    void doctorOutsideTheMaster()
    {
        UserAccessBench bench;
        testing::UiResponder responder;
        responder.expect(EnterName).title(QStringLiteral("Notification")).buttons(ui::vbExclamation);
        responder.onModal<frmRequestingDoctor>([](frmRequestingDoctor& d) {
            enterCode(d, QStringLiteral("0"));
            QVERIFY(nameBox(d)->isEnabled());
            QVERIFY(nameBox(d)->hasFocus());
            gui::type(nameBox(d), QStringLiteral("dr. o'hara"));
            QCOMPARE(nameBox(d)->text(), QStringLiteral("DR. OHARA"));
            gui::press(nameBox(d), ui::vbKeyReturn);
            QVERIFY(!nameBox(d)->hasFocus());
            gui::click(d.cmdOption);
        });
        ui::forms().showModal<frmRequestingDoctor>();

        QVERIFY(responder.verify());
        QCOMPARE(g().RequestingDoctorCode, QStringLiteral("0"));
        QCOMPARE(g().RequestingDoctorName, QStringLiteral("DR. OHARA"));
    }

    // A new code and Enter empties the name before the new search; typed
    // letters are upper case.
    void newCodeReplacesTheDoctor()
    {
        // Worked sequence: "d001" becomes "D001" with ALVARO's name. "D0'9" loses its apostrophe,
        // becomes "D09", is unknown, shows NotExist and empties the name. "D002" then brings
        // MENDOZA, which OK stores.
        UserAccessBench bench;
        g().AttendingDoctorCode = QStringLiteral("D003");
        testing::UiResponder responder;
        responder.expect(NotExist);
        responder.onModal<frmRequestingDoctor>([](frmRequestingDoctor& d) {
            enterCode(d, QStringLiteral("d001"));
            QCOMPARE(codeBox(d)->text(), QStringLiteral("D001"));
            QCOMPARE(nameBox(d)->text(), QStringLiteral("ALVARO, BENEDICT"));
            enterCode(d, QStringLiteral("D0'9"));
            QCOMPARE(codeBox(d)->text(), QStringLiteral("D09"));
            QCOMPARE(nameBox(d)->text(), QString());
            enterCode(d, QStringLiteral("D002"));
            gui::click(d.cmdOption);
        });
        ui::forms().showModal<frmRequestingDoctor>();

        QVERIFY(responder.verify());
        QCOMPARE(g().RequestingDoctorCode, QStringLiteral("D002"));
        QCOMPARE(g().RequestingDoctorName, QStringLiteral("MENDOZA, CLARISSA"));
    }

    // The search button opens the doctors' pick list: with the doctor the
    // boxes show, the whole list; with part of a code or name, the doctors
    // that match it. A full code not looked up yet is taken without a list.
    void searchButton_data()
    {
        // Worked rows: typing "VILL" lists the one matching doctor with "VILL" as filter. An empty
        // box lists all 5. With D003 shown and the box untouched, all 5 are offered with an empty
        // filter instead of just D003. A fresh "d001" is taken as "D001" with no list at all.
        QTest::addColumn<QString>("attending"); // the doctor shown when the dialog opens
        QTest::addColumn<QString>("typed"); // null: the code box is left as it is
        QTest::addColumn<QString>("pick"); // "" = the user closes the list
        QTest::addColumn<int>("listed"); // -1: no list
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::newRow("part of a name") << ""
                                        << "VILL"
                                        << "D003" << 1 << "VILL"
                                        << "VILLANUEVA, ERNESTO";
        QTest::newRow("empty box lists all") << ""
                                             << ""
                                             << "D005" << 5 << "" << QString();
        QTest::newRow("list closed") << ""
                                     << ""
                                     << "" << 5 << "" << QString();
        QTest::newRow("doctor shown: all doctors offered") << "D003" << QString() << "D002" << 5 << ""
                                                           << "MENDOZA, CLARISSA";
        QTest::newRow("doctor shown, list closed") << "D003" << QString() << "" << 5 << ""
                                                   << "VILLANUEVA, ERNESTO";
        QTest::newRow("typed code taken at once") << "D003"
                                                  << "d001"
                                                  << "D001" << -1 << ""
                                                  << "ALVARO, BENEDICT";
    }
    void searchButton()
    {
        QFETCH(QString, attending);
        QFETCH(QString, typed);
        QFETCH(QString, pick);
        QFETCH(int, listed);
        QFETCH(QString, filter);
        QFETCH(QString, name);
        UserAccessBench bench;
        g().AttendingDoctorCode = attending;
        // The answer is queued only when a list is expected; std::nullopt means the user closes
        // the list without a pick.
        if (listed >= 0)
            bench.componentUi.answerPick(pick.isEmpty() ? std::nullopt : std::optional<QString>(pick));
        testing::UiResponder responder;
        // Closing the list without a pick shows DoesNotExist, even while a doctor is still shown.
        if (pick.isEmpty())
            responder.expect(DoesNotExist);
        responder.onModal<frmRequestingDoctor>([&](frmRequestingDoctor& d) {
            // A null typed leaves the box as the dialog filled it. An empty but non-null "" clears
            // it, which is what makes the "lists all" rows search with nothing typed.
            if (!typed.isNull())
                codeBox(d)->setText(typed);
            gui::click(d.cmdReqDoc);
            if (!pick.isEmpty())
                QCOMPARE(codeBox(d)->text(), pick);
            // A null name skips the check, as in "empty box lists all".
            if (!name.isNull())
                QCOMPARE(nameBox(d)->text(), name);
            gui::closeBox(&d);
        });
        ui::forms().showModal<frmRequestingDoctor>();

        QVERIFY(responder.verify());
        QCOMPARE(bench.componentUi.picks.size(), size_t(listed < 0 ? 0 : 1));
        if (listed >= 0) {
            QCOMPARE(bench.componentUi.picks[0].rows.size(), listed);
            QCOMPARE(bench.componentUi.picks[0].filter, filter);
        }
    }

    // ---- nurse user picker ----

    void nurseUserPicked()
    {
        // The earlier pick is cleared on opening. Enter in the empty search box loads the grid
        // (Rows() gives 5). Down reaches the grid only once it holds users, and Enter there picks
        // nothing. A double-click on CL01's row picks it, stores code and name, and unloads the
        // dialog.
        UserAccessBench bench;
        g().PickedEmployeeCode = QStringLiteral("EARLIER");
        testing::UiResponder responder;
        responder.onModal<frmUser>([](frmUser& d) {
            QCOMPARE(d.Label1->text(), QStringLiteral("List Of Users"));
            QVERIFY(g().PickedEmployeeCode.isEmpty());
            gui::focus(d.txtEmployeeID);
            gui::press(d.txtEmployeeID, ui::vbKeyReturn);
            QCOMPARE(d.grdUsers->Rows(), 5);
            // Down leaves the search box for the grid once it holds users.
            gui::press(d.txtEmployeeID, ui::vbKeyDown);
            QVERIFY(d.grdUsers->hasFocus());
            // Enter on the grid picks nothing.
            gui::press(d.grdUsers, ui::vbKeyReturn);
            QVERIFY(d.isVisible());
            gui::doubleClickCell(d.grdUsers, gridRowOf(d.grdUsers, QStringLiteral("CL01")), 2);
        });
        ui::forms().showModal<frmUser>();

        QVERIFY(responder.verify());
        QCOMPARE(g().PickedEmployeeCode, QStringLiteral("CL01"));
        QCOMPARE(g().PickedEmployeeName, QStringLiteral("BAUTISTA, CARLO LEON"));
        QVERIFY(!ui::forms().isLoaded<frmUser>());
    }

    // " CL01" finds nobody and shows no message. The grid stays visible but disabled, Down keeps
    // focus in the search box, and Close clears both earlier globals.
    void nurseUserClosedWithoutPick()
    {
        UserAccessBench bench;
        g().PickedEmployeeCode = QStringLiteral("CL01");
        g().PickedEmployeeName = QStringLiteral("BAUTISTA, CARLO LEON");
        testing::UiResponder responder; // a search that finds nobody shows no message
        responder.onModal<frmUser>([](frmUser& d) {
            d.txtEmployeeID->setText(QStringLiteral(" CL01"));
            gui::click(d.cmdSearch);
            QVERIFY(!d.grdUsers->isEnabled());
            QVERIFY(d.grdUsers->isVisible());
            // With nobody found, Down stays in the search box.
            gui::focus(d.txtEmployeeID);
            gui::press(d.txtEmployeeID, ui::vbKeyDown);
            QVERIFY(d.txtEmployeeID->hasFocus());
            gui::click(d.cmdClose);
        });
        ui::forms().showModal<frmUser>();

        QVERIFY(responder.verify());
        QCOMPARE(g().PickedEmployeeCode, QString());
        QCOMPARE(g().PickedEmployeeName, QString());
        // Sent as typed, blanks included.
        QCOMPARE(bench.fx.callsTo(QStringLiteral("STATION..spNurse_SearchNurseUsers")).at(0).values.at(1),
            QVariant(" CL01"));
    }

    // ---- credit-memo remarks ----

    void remarkPickedByDoubleClickOrEnter_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("double-click") << false;
        QTest::newRow("Enter") << true;
    }
    // The grid shows 5 rows, with column 0 hidden by a width of 0. Row 3 is picked either by
    // clicking it and pressing Enter or by double-clicking. Either way SelectedRemarks is "ITEM
    // NOT USED", and the procedure was called once with 10 as its only parameter.
    void remarkPickedByDoubleClickOrEnter()
    {
        QFETCH(bool, enter);
        UserAccessBench bench;
        testing::UiResponder responder;
        responder.onModal<frmCMRemarks>([&](frmCMRemarks& d) {
            QCOMPARE(d.lblDoctor->text(), QStringLiteral("List of CM Remarks"));
            QCOMPARE(d.fraMessage->title(), QStringLiteral("Important Message"));
            QCOMPARE(d.mshFlexCMRemarks->Rows(), 5);
            QCOMPARE(d.mshFlexCMRemarks->ColWidth(0), 0);
            QCOMPARE(d.mshFlexCMRemarks->ColWidth(1), 800);
            QCOMPARE(d.mshFlexCMRemarks->ColWidth(2), 2500);
            if (enter) {
                gui::clickCell(d.mshFlexCMRemarks, 3, 2);
                gui::press(d.mshFlexCMRemarks, ui::vbKeyReturn);
            } else {
                gui::doubleClickCell(d.mshFlexCMRemarks, 3, 1);
            }
        });
        ui::forms().showModal<frmCMRemarks>();
        QVERIFY(responder.verify());
        QCOMPARE(ui::forms().get<frmCMRemarks>().SelectedRemarks, QStringLiteral("ITEM NOT USED"));
        QCOMPARE(bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse_Get_CMRemarks")).at(0).values,
            QVariantList { 10 });
    }

    // The picker keeps its last pick: leaving by "Exit" returns it again.
    void exitKeepsTheEarlierPick()
    {
        // The first showing picks row 2 ("DUPLICATE CHARGE"). The second leaves by imgLegend[0],
        // and SelectedRemarks still holds the first pick.
        UserAccessBench bench;
        testing::UiResponder responder;
        responder.onModal<frmCMRemarks>(
            [](frmCMRemarks& d) { gui::doubleClickCell(d.mshFlexCMRemarks, 2, 2); });
        ui::forms().showModal<frmCMRemarks>();
        responder.onModal<frmCMRemarks>([](frmCMRemarks& d) { gui::click(d.imgLegend[0]); });
        ui::forms().showModal<frmCMRemarks>();
        QVERIFY(responder.verify());
        QCOMPARE(ui::forms().get<frmCMRemarks>().SelectedRemarks, QStringLiteral("DUPLICATE CHARGE"));
    }

    // With the remarks table emptied, the grid keeps 2 rows and is disabled. Leaving by
    // imgLegend[0] keeps the value set before opening.
    void noRemarksDisableTheList()
    {
        UserAccessBench bench;
        bench.fx.exec(QStringLiteral("DELETE FROM STATION.tbNurseCMRemarks"));
        frmCMRemarks& picker = ui::forms().get<frmCMRemarks>();
        picker.SelectedRemarks = QStringLiteral("WRONG ENTRY");
        testing::UiResponder responder;
        responder.onModal<frmCMRemarks>([](frmCMRemarks& d) {
            QVERIFY(!d.mshFlexCMRemarks->isEnabled());
            QCOMPARE(d.mshFlexCMRemarks->Rows(), 2);
            gui::click(d.imgLegend[0]);
        });
        ui::forms().showModal<frmCMRemarks>();
        QVERIFY(responder.verify());
        QCOMPARE(picker.SelectedRemarks, QStringLiteral("WRONG ENTRY"));
    }

    // ---- unsent-requests prompt ----

    void unsentRequestsAnswer_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("answer");
        QTest::newRow("YES") << 0 << true;
        QTest::newRow("NO") << 1 << false;
    }
    // The answer starts as the opposite of the expected one, so a pass shows the button itself set
    // it. YES is cmdOption[0] and NO cmdOption[1]. The label is the three sentences joined by runs
    // of 22 and 34 blanks.
    void unsentRequestsAnswer()
    {
        QFETCH(int, button);
        QFETCH(bool, answer);
        UserAccessBench bench;
        g().SendRequestsAnswerYes = !answer;
        testing::UiResponder responder;
        responder.onModal<frmMessage>([&](frmMessage& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("IMPORTANT MESSAGE"));
            QCOMPARE(d.cmdOption[0]->text(), QStringLiteral("YES"));
            QCOMPARE(d.cmdOption[1]->text(), QStringLiteral("NO"));
            QCOMPARE(d.lblMessage->text(),
                QStringLiteral("  The request entered were not yet sent to the departments!")
                    + QString(22, ' ') + QStringLiteral("Press Yes Button to send the request now")
                    + QString(34, ' ') + QStringLiteral("Press No Button to cancel the request."));
            gui::click(d.cmdOption[button]);
        });
        ui::forms().showModal<frmMessage>();
        QVERIFY(responder.verify());
        QCOMPARE(g().SendRequestsAnswerYes, answer);
        QVERIFY(!ui::forms().isLoaded<frmMessage>());
    }

    // A notice has only "OK", which turns the answer off; the next prompt
    // shows the design again.
    void noticeThenPrompt()
    {
        // SetNotice hides YES, relabels NO as "OK" and shows the notice text; OK turns the answer
        // off. The next plain showModal shows YES and NO again, and closing it by the window box
        // leaves the answer off.
        UserAccessBench bench;
        g().SendRequestsAnswerYes = true;
        testing::UiResponder responder;
        responder.onModal<frmMessage>([](frmMessage& d) {
            QVERIFY(!d.cmdOption[0]->isVisible());
            QCOMPARE(d.cmdOption[1]->text(), QStringLiteral("OK"));
            QCOMPARE(d.lblMessage->text(), QStringLiteral("ITEM IS TAGGED AS HIGH ALERT!"));
            gui::click(d.cmdOption[1]);
        });
        ui::forms().get<frmMessage>().SetNotice(QStringLiteral("ITEM IS TAGGED AS HIGH ALERT!"));
        ui::forms().showModal<frmMessage>();
        QCOMPARE(g().SendRequestsAnswerYes, false);

        responder.onModal<frmMessage>([](frmMessage& d) {
            QVERIFY(d.cmdOption[0]->isVisible());
            QCOMPARE(d.cmdOption[1]->text(), QStringLiteral("NO"));
            gui::closeBox(&d);
        });
        ui::forms().showModal<frmMessage>();
        QVERIFY(responder.verify());
        QCOMPARE(g().SendRequestsAnswerYes, false);
    }
};

// Adds the suite to the registry that runs the tests.
RR_REGISTER_TEST(PickersTest);
#include "tst_pickers.moc"
