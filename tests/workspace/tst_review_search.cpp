// The patient search opens no workspace for a pick that failed: Enter on a
// patient the component cannot validate, and a double-click on the blank
// row of an empty result, leave the workspace as it was (no unsent-orders
// prompt, no other patient).
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "services/modGlobals.h"
#include "shell/mdiOrMenu.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"
#include "workspace/frmSearch.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

namespace gui = testing::gui;

// The program after the log-in (HN01) with the patient search open.
struct PickBench : testing::StartUpBench
{
    frmSearch& start()
    {
        loginUi.enterLogin(QStringLiteral("HN01"), QStringLiteral("1234"));
        main = &ui::forms().get<mdiOrMenu>();
        main->Timer1.stop();
        frmSearch& window = ui::forms().show<frmSearch>();
        gui::showAndActivate(main);
        return window;
    }
    int rowOf(const QString& idNum)
    {
        const ui::FlexGrid& list = *ui::forms().get<frmSearch>().mshflexList;
        for (int r = 1; r < list.Rows(); ++r) {
            if (list.TextMatrix(r, frmSearch::ColIDNum) == idNum)
                return r;
        }
        return -1;
    }

    mdiOrMenu* main = nullptr;
};

} // namespace

class ReviewSearchTest : public QObject
{
    Q_OBJECT

private slots:
    // Enter on a patient whose admission cannot be validated: the message,
    // and no workspace.
    void enterOnAFailedPickOpensNothing()
    {
        PickBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        const int row = bench.rowOf(QStringLiteral("24000102"));
        gui::clickCell(search.mshflexList, row, 1);
        bench.fx.exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient WHERE IDNum = '24000102'"));
        ui.expect(QStringLiteral("No records found.")).title(QStringLiteral("Notification"));
        gui::focus(search.mshflexList);
        gui::press(search.mshflexList, ui::vbKeyReturn);
        QVERIFY(ui.verify());
        QVERIFY(!ui::forms().isLoaded<frmFinal>());
    }

    // The blank row of an empty result, with a workspace open holding unsent
    // orders: no prompt, and the workspace keeps its patient.
    void doubleClickOnTheBlankRowOpensNothing()
    {
        PickBench bench;
        testing::UiResponder ui;
        frmSearch& search = bench.start();
        gui::doubleClickCell(search.mshflexList, bench.rowOf(QStringLiteral("24000101")), 3);
        frmFinal* workspace = ui::forms().find<frmFinal>();
        QVERIFY(workspace);
        workspace->mshflexOrders->setTextMatrix(1, 1, QStringLiteral("LB"));

        search.txtSearch[2]->setText(QStringLiteral("99999999"));
        gui::click(search.Command2);
        QCOMPARE(search.mshflexList->Rows(), 2);
        ui.expect(QStringLiteral("No records found."));
        gui::doubleClickCell(search.mshflexList, 1, 3);
        QVERIFY(ui.verify());
        QCOMPARE(ui::forms().find<frmFinal>(), workspace);
        QCOMPARE(workspace->txtId->text(), QStringLiteral("24000101"));
        QVERIFY(workspace->HasUnsentOrders());
    }
};

RR_REGISTER_TEST(ReviewSearchTest);
#include "tst_review_search.moc"
