// The discharge road in the running program, on a 1366x768 screen with the
// main window maximised: a patient's discharge order sent to billing,
// the discharge and room transfer dialog, the discharge notices with the
// clearing window, the kept-room dialogs and the discharge panel, where a
// patient ready for discharge is discharged and leaves the list. Every
// window is checked by the walk as it comes.
#include "discharge/DischargeRules.h"
#include "discharge/frmCancelMaintainedRoom.h"
#include "discharge/frmClearPatient.h"
#include "discharge/frmDischargeComm.h"
#include "discharge/frmDischargeMenu.h"
#include "discharge/frmDischargeNotice.h"
#include "discharge/frmHBPS.h"
#include "discharge/frmMaintainedRoom.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "services/frmTransaction_UserValidation.h"
#include "shell/ShiftWalk.h"
#include "shell/mdiOrMenu.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"
#include "workspace/frmSearch.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace gui = testing::gui;

namespace {

const QString kOrdered = QStringLiteral("24000102"); // no request pending
const QString kKeptRoom = QStringLiteral("24000101"); // keeps a ward room
const QString kReady = QStringLiteral("24000104"); // notice processed by billing

int searchRow(frmSearch& search, const QString& idNum)
{
    for (int row = 1; row < search.mshflexList->Rows(); ++row)
        if (search.mshflexList->TextMatrix(row, frmSearch::ColIDNum).trimmed() == idNum)
            return row;
    return -1;
}

// Opens the workspace of a listed patient by a double click, as a nurse does.
bool openFromList(frmSearch& search, const QString& idNum)
{
    const int row = searchRow(search, idNum);
    if (row < 0)
        return false;
    gui::clickCell(search.mshflexList, row, 2);
    gui::doubleClickCell(search.mshflexList, row, 2);
    return ui::forms().isLoaded<frmFinal>();
}

int panelRow(const ui::FlexGrid& list, const QString& idNum)
{
    for (int row = 1; row < list.Rows(); ++row)
        if (list.TextMatrix(row, frmDischargeComm::ColAdmission).trimmed() == idNum)
            return row;
    return -1;
}

// A click on an option button's round mark, where a nurse clicks it (the
// button itself runs across its frame, and a click beside its text is no
// choice).
void choose(QRadioButton* option)
{
    QTest::mouseClick(
        option, Qt::LeftButton, Qt::NoModifier, QPoint(option->height() / 2, option->height() / 2));
}

} // namespace

class DischargeWalkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walkTheDischargeRoad()
    {
        testing::StartUpBench bench;
        testing::UiResponder outer;
        mdiOrMenu& main = bench.showMainWindow();
        ShiftWalk walk(main);
        // The ready-for-discharge poll shows the blinking button.
        main.tmrChkDischarge_Timer();
        QVERIFY(main.cmdDischarge->isVisible());
        QVERIFY(main.tmrDischarge.isActive());
        walk.look(&main, QStringLiteral("main-window"));

        // A user validates each transaction that asks for one.
        walk.explore[QStringLiteral("frmTransaction_UserValidation")] = [](QWidget& window) {
            auto& d = static_cast<frmTransaction_UserValidation&>(window);
            d.txtUserID->setText(QStringLiteral("HN01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            gui::click(d.cmdOK);
        };

        // A patient whose requests are all done, opened from the patient list.
        main.mnuOpen_Click();
        QVERIFY(ui::forms().isLoaded<frmSearch>());
        frmSearch& search = ui::forms().get<frmSearch>();
        QVERIFY(openFromList(search, kOrdered));
        frmFinal& w = ui::forms().get<frmFinal>();
        QTRY_COMPARE(w.txtId->text().trimmed(), kOrdered);
        ShiftWalk::settle();
        const QSet<QWidget*> keep { &w, &search };

        // Send Clearance: the discharge order, sent to billing as the final
        // notice (the window offers no preliminary save).
        bool orderSent = false;
        walk.explore[QStringLiteral("frmHBPS")] = [&](QWidget& window) {
            auto& order = static_cast<frmHBPS&>(window);
            orderSent = !order.Command1[0]->isVisible() && order.Command1[1]->isEnabled();
            order.txtMedDiagnosis->setPlainText(QStringLiteral("S/P APPENDECTOMY"));
            gui::click(order.Command1[1]);
        };
        walk.step(
            QStringLiteral("send-clearance"),
            [&w] { gui::click(w.cmdNextPatient[frmFinal::ActSendClearance]); }, keep);
        QVERIFY(orderSent);
        QCOMPARE(bench.fx
                     .value(QStringLiteral("SELECT RECORDSTATUS FROM STATION.TBNURSEDISCHARGENOTICE "
                                           "WHERE IDNUM = ?"),
                         { kOrdered })
                     .toString(),
            QStringLiteral("F"));

        // Discharge Patient / Room Transfer: each open page looked at, then
        // the page's Cancel closes the dialog.
        QString menuAdmDate;
        bool menuCancelled = false;
        walk.explore[QStringLiteral("frmDischargeMenu")] = [&](QWidget& window) {
            auto& menu = static_cast<frmDischargeMenu&>(window);
            menuAdmDate = menu.txtADMDate->text();
            for (int tab = 0; tab < menu.SSTab1->count(); ++tab) {
                if (!menu.SSTab1->isTabEnabled(tab))
                    continue;
                menu.SSTab1->setCurrentIndex(tab);
                walk.look(&menu, QStringLiteral("discharge-menu-tab%1").arg(tab));
            }
            gui::click(menu.SSTab1->currentIndex() == frmDischargeMenu::TabTransfer ? menu.cmdTransfer[1]
                                                                                    : menu.cmdOptions[1]);
            menuCancelled = !menu.isVisible();
        };
        walk.step(
            QStringLiteral("discharge-transfer"),
            [&w] { gui::click(w.cmdNextPatient[frmFinal::ActDischargeTransfer]); }, keep);
        QVERIFY(menuCancelled);

        // The nurse answers Yes to leave (No is the question's default).
        walk.answers[QStringLiteral("Do you want to close the current window?")] = ui::vbYes;
        walk.step(QStringLiteral("back-to-list"), [&w] { gui::click(w.cmdExit); }, { &search });
        QVERIFY(!ui::forms().isLoaded<frmFinal>());

        // The discharge notices: the first one selected, its clearing window
        // looked at and left with Ignore.
        bool cleared = false;
        walk.explore[QStringLiteral("frmDischargeNotice")] = [](QWidget& window) {
            auto& notices = static_cast<frmDischargeNotice&>(window);
            if (notices.lvwRequest->topLevelItemCount() == 0)
                return;
            notices.lvwRequest->setCurrentItem(notices.lvwRequest->topLevelItem(0));
            gui::click(notices.cmdSelect);
        };
        walk.explore[QStringLiteral("frmClearPatient")] = [&cleared](QWidget& window) {
            gui::click(static_cast<frmClearPatient&>(window).cmdIgnore);
            cleared = !window.isVisible();
        };
        walk.step(
            QStringLiteral("notices"), [&main] { main.mnuListDischargeNotice->trigger(); }, { &search });
        QVERIFY(cleared);

        // The kept-room dialogs of the patient clicked in the list, each left
        // with Exit.
        const int keptRow = searchRow(search, kKeptRoom);
        QVERIFY(keptRow > 0);
        gui::clickCell(search.mshflexList, keptRow, 2);
        QVERIFY(main.mnuMaintained->isEnabled());
        int exited = 0;
        walk.explore[QStringLiteral("frmMaintainedRoom")] = [&exited](QWidget& window) {
            gui::click(static_cast<frmMaintainedRoom&>(window).cmdOption[1]);
            exited += window.isVisible() ? 0 : 1;
        };
        walk.explore[QStringLiteral("frmCancelMaintainedRoom")] = [&exited](QWidget& window) {
            gui::click(static_cast<frmCancelMaintainedRoom&>(window).cmdOption[1]);
            exited += window.isVisible() ? 0 : 1;
        };
        for (QAction* item : { main.mnuChange, main.mnuCancel })
            walk.step(item->objectName(), [item] { item->trigger(); }, { &search });
        QCOMPARE(exited, 2);

        // F8 on the workspace of the patient ready for discharge: the
        // discharge and room transfer dialog, handed the admission's date.
        QVERIFY(openFromList(search, kReady));
        frmFinal& ready = ui::forms().get<frmFinal>();
        QTRY_COMPARE(ready.txtId->text().trimmed(), kReady);
        ShiftWalk::settle();
        menuCancelled = false;
        walk.step(
            QStringLiteral("F8"), [&ready] { QTest::keyClick(&ready, Qt::Key_F8); }, { &ready, &search });
        QVERIFY(menuCancelled);
        QVERIFY(!menuAdmDate.isEmpty());
        walk.step(QStringLiteral("back-to-list"), [&ready] { gui::click(ready.cmdExit); }, { &search });
        QVERIFY(!ui::forms().isLoaded<frmFinal>());

        // The discharge panel: the ready patient picked, the discharge tab
        // looked at, result and disposition chosen and the discharge saved.
        int listedAfter = -2;
        walk.answers[QStringLiteral("about to be discharged")] = ui::vbYes;
        walk.explore[QStringLiteral("frmDischargeComm")] = [&](QWidget& window) {
            auto& panel = static_cast<frmDischargeComm&>(window);
            const int row = panelRow(*panel.mshFlexDcrList, kReady);
            if (row < 0)
                return;
            gui::clickCell(panel.mshFlexDcrList, row, frmDischargeComm::ColPatient);
            gui::doubleClickCell(panel.mshFlexDcrList, row, frmDischargeComm::ColPatient);
            if (panel.tabDcr->currentIndex() != 1)
                return;
            walk.look(&panel, QStringLiteral("discharge-tab"));
            choose(panel.outcome->optResults[discharge::DischargeOutcome::Improved]);
            choose(panel.outcome->optDisposition[discharge::DischargeOutcome::Discharged]);
            walk.look(&panel, QStringLiteral("discharge-chosen"));
            gui::click(panel.lblExit[1]);
            ShiftWalk::settle();
            walk.look(&panel, QStringLiteral("discharge-saved"));
            listedAfter = panelRow(*panel.mshFlexDcrList, kReady);
        };
        QVERIFY(main.cmdDischarge->isEnabled());
        walk.step(
            QStringLiteral("discharge-button"), [&main] { gui::click(main.cmdDischarge); }, { &search });
        qInfo().noquote() << "Boxes:\n  " + walk.boxes.join(QStringLiteral("\n  "));
        qInfo().noquote() << "Notes:\n  " + walk.notes.join(QStringLiteral("\n  "));
        QCOMPARE(listedAfter, -1);
        QVERIFY(
            !bench.fx
                 .value(QStringLiteral("SELECT DischargeDate FROM PATIENT_DATA.tbPatient WHERE IDNum = ?"),
                     { kReady })
                 .isNull());
        QVERIFY2(walk.boxes.join(u'\n').contains(QLatin1String("Patient Successfully Discharged !")),
            qPrintable(walk.boxes.join(u'\n')));

        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join(u'\n')));
        outer.takeFailures();
    }
};

RR_REGISTER_TEST(DischargeWalkTest);
#include "tst_discharge_walk.moc"
