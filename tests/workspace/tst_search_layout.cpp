// The patient list on the screens the stations use, with the main window
// maximised: the window fills the main window's client area, every column
// shows its heading and its widest value inside the list (no sideways
// scrolling), and the width left over goes to the patient's name, not to a
// blank strip beside the last column. With the environment variable
// RR_SCREENSHOTS naming a folder, the list is saved there as a PNG.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "shell/mdiOrMenu.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmSearch.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

class SearchLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("lastName"); // given to patient 100001; empty: the demo's
        QTest::newRow("1366x768") << QSize(1366, 768) << QString();
        QTest::newRow("1366x768, long name") << QSize(1366, 768) << QStringLiteral("DELA CRUZ-VILLANUEVA");
        QTest::newRow("1280x1024") << QSize(1280, 1024) << QString();
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QString();
    }
    void listFitsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, lastName);
        testing::StartUpBench bench;
        if (!lastName.isEmpty())
            bench.fx.exec(QStringLiteral("UPDATE PATIENT_DATA.tbMaster SET Lastname = ? WHERE HospNum = ?"),
                { lastName, QStringLiteral("100001") });
        testing::UiResponder ui;
        mdiOrMenu& main = bench.showMainWindow(screen);
        main.mnuOpen_Click();
        frmSearch& search = ui::forms().get<frmSearch>();
        testing::settle();
        ui::FlexGrid& list = *search.mshflexList;
        QVERIFY(list.DataRows() > 1);
        testing::shoot(&main, QStringLiteral("patient-list-%1x%2").arg(screen.width()).arg(screen.height()));

        QMdiSubWindow* sub = search.mdiSubWindow();
        QVERIFY(sub);
        QCOMPARE(sub->geometry(), QRect(QPoint(0, 0), sub->mdiArea()->viewport()->size()));

        const QStringList cut = testing::gui::cutColumns(list);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        const QString past = testing::gui::columnsPastView(list);
        QVERIFY2(past.isEmpty(), qPrintable(past));
        // No blank strip: the name takes what the other columns leave.
        QVERIFY2(testing::gui::columnsWidth(list) >= list.viewport()->width() - 2,
            qPrintable(QStringLiteral("columns take %1 px of %2 px")
                           .arg(testing::gui::columnsWidth(list))
                           .arg(list.viewport()->width())));
        for (int c = frmSearch::ColHospNum; c <= frmSearch::ColBillingDate; ++c)
            if (c != frmSearch::ColPatientName)
                QVERIFY2(list.columnWidth(c) < list.columnWidth(frmSearch::ColPatientName),
                    qPrintable(list.TextMatrix(0, c)));
        if (!lastName.isEmpty())
            QVERIFY(search.RowOf(QStringLiteral("24000101")) > 0);
    }
};

RR_REGISTER_TEST(SearchLayoutTest);
#include "tst_search_layout.moc"
