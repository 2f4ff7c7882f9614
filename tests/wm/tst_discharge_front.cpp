// A patient discharged from the toolbar's discharge panel while the nurse
// works in another patient's workspace, on a real X server with a real window
// manager (scripts/wm-test.sh): the patient list is read again behind the
// workspace, and when the panel closes the workspace is still the window in
// front with the keyboard in the box the nurse was typing in. The offscreen
// platform has no window activation to tell this.
#include "discharge/DischargeRules.h"
#include "discharge/frmDischargeComm.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "services/frmTransaction_UserValidation.h"
#include "shell/MdiClient.h"
#include "shell/mdiOrMenu.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"
#include "workspace/frmSearch.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;

namespace {

const QString kReady = QStringLiteral("24000104"); // notice processed by billing

int rowOf(const ui::FlexGrid& list, const QString& idNum)
{
    for (int row = 1; row < list.Rows(); ++row)
        if (list.TextMatrix(row, frmDischargeComm::ColAdmission).trimmed() == idNum)
            return row;
    return -1;
}

} // namespace

class DischargeFrontTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with a window manager (scripts/wm-test.sh)");
    }

    void workspaceStaysInFrontOfTheListReadAgain()
    {
        testing::StartUpBench bench;
        bench.loginUi.enterLogin(QStringLiteral("HN01"), QStringLiteral("1234"));
        mdiOrMenu& main = ui::forms().get<mdiOrMenu>();
        main.Timer1.stop();
        main.showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        testing::settle();

        frmSearch& search = ui::forms().get<frmSearch>();
        QVERIFY(search.RowOf(kReady) > 0);
        frmFinal& workspace = bench.openWorkspace(QStringLiteral("100002"), QStringLiteral("24000102"));
        testing::settle();
        QMdiSubWindow* front = workspace.mdiSubWindow();
        QVERIFY(front);
        QTRY_COMPARE(main.mdiArea->currentSubWindow(), front);
        workspace.txtPatient->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), workspace.txtPatient);

        main.tmrChkDischarge_Timer();
        QVERIFY(main.cmdDischarge->isVisible());
        testing::UiResponder ui;
        ui.onModal<frmDischargeComm>([](frmDischargeComm& panel) {
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            const int row = rowOf(*panel.mshFlexDcrList, kReady);
            QVERIFY(row > 0);
            panel.mshFlexDcrList->setRow(row);
            panel.mshFlexDcrList_DblClick();
            panel.outcome->optResults[discharge::DischargeOutcome::Recovered]->click();
            panel.outcome->optDisposition[discharge::DischargeOutcome::Discharged]->click();
            gui::click(panel.lblExit[1]);
            gui::click(panel.lblExit[0]);
        });
        ui.expect(
            QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"), ui::vbYes);
        ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) {
            d.txtUserID->setText(QStringLiteral("HN01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            gui::click(d.cmdOK);
        });
        ui.expect(QStringLiteral("Patient Successfully Discharged !"));
        // A real click: the button must not keep the focus it would hand on
        // to the list when it hides.
        QTest::mouseClick(main.cmdDischarge, Qt::LeftButton);
        QVERIFY(ui.verify());

        QCOMPARE(search.RowOf(kReady), 0);
        QTRY_VERIFY(QApplication::activeWindow() == &main);
        QTest::qWait(300);
        testing::settle();
        QCOMPARE(main.mdiArea->currentSubWindow(), front);
        QCOMPARE(QApplication::focusWidget(), workspace.txtPatient);
    }
};
RR_REGISTER_TEST(DischargeFrontTest);

#include "tst_discharge_front.moc"
