// A report preview opens at the top of its first page, its heading in sight,
// whatever zoom it fits the page's width to: with the group tree beside the
// pages (a narrower view, a smaller zoom) or without it. Under a window
// manager (this folder's tests run under Xvfb and openbox) the preview is
// placed and resized after it shows and fitted again then; the offscreen
// platform does not do that.
#include "platform/reports/ReportView.h"
#include "platform/reports/frmReportViewer.h"
#include "services/modGlobals.h"
#include "shell/mdiOrMenu.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"

#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace {

// The main window as tall as maximised on a 1366x768 screen under openbox.
constexpr QSize kScreen(1366, 768 - 20 + 64);

QGraphicsView* pageView(frmReportViewer& preview)
{
    return preview.CRViewer1->pages()->findChild<QGraphicsView*>();
}

// The top of the first page, in the view's pixels (0 or more: in sight).
int firstPageTop(QGraphicsView& view)
{
    qreal top = view.sceneRect().bottom();
    for (const QGraphicsItem* item : view.scene()->items())
        top = std::min(top, item->sceneBoundingRect().top());
    return view.mapFromScene(QPointF(view.sceneRect().center().x(), top)).y();
}

} // namespace

class PreviewTopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensAtTheTopOfTheFirstPage_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("groupTree");
        QTest::newRow("Request Status") << "request status" << true;
        QTest::newRow("Census Report by Station") << "census" << false;
        QTest::newRow("Diet List") << "diet" << false;
    }
    void opensAtTheTopOfTheFirstPage()
    {
        QFETCH(QString, report);
        QFETCH(bool, groupTree);
        testing::StartUpBench bench;
        testing::UiResponder ui;
        mdiOrMenu& main = bench.showMainWindow(kScreen);
        g().IDNum = QStringLiteral("24000101");
        if (report == QLatin1String("request status"))
            main.mnuRS_Click();
        else if (report == QLatin1String("census"))
            main.mnuCensus_Click();
        else
            main.mnuDiet_Click();
        frmReportViewer* preview = testing::lastReportViewer();
        QVERIFY(preview);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCOMPARE(preview->CRViewer1->displayGroupTree(), groupTree);
        QGraphicsView* view = pageView(*preview);
        QVERIFY(view);
        // Fitted to the page's width, at the top of the first page.
        QTRY_COMPARE(view->horizontalScrollBar()->maximum(), 0);
        testing::settle();
        QVERIFY(preview->CRViewer1->zoom() <= 125);
        QCOMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->minimum());
        // (The page's shadow may stand a pixel above it.)
        QVERIFY2(firstPageTop(*view) >= -2, qPrintable(QString::number(firstPageTop(*view))));
        testing::shoot(preview, QStringLiteral("preview-top-") + report);
        QVERIFY(ui.verify());
    }
};
RR_REGISTER_TEST(PreviewTopTest);

#include "tst_preview_top.moc"
