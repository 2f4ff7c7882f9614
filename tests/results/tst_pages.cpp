// The result pages on the workspace's results strip: each page's list on
// its own tab, built once per workspace, and the Exit button of every page
// leaving the workspace with its question.
#include "ResultsBench.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "results/Results.h"
#include "results/ResultsPages.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using results::ResultsPages;

namespace {

// The Exit button of page `tab` (the rehabilitation page has none).
QPushButton* exitButton(ResultsPages& p, int tab)
{
    // Maps a page index to that page's Exit button. The position in each button array differs by
    // page: the second for x-ray, ultrasound, CT, nuclear and pulmonary, the first for laboratory
    // and heart station, and the third for neurology. If a page's buttons are rearranged, this
    // table must change with them.
    switch (tab) {
    case results::ResultsXray:
        return p.cmdResultX[1];
    case results::ResultsUltrasound:
        return p.cmdResultU[1];
    case results::ResultsCT:
        return p.cmdCtexit[1];
    case results::ResultsLaboratory:
        return p.cmdExitResultL[0];
    case results::ResultsHeart:
        return p.cmdExitResultE[0];
    case results::ResultsNuclear:
        return p.cmdNuclear[1];
    case results::ResultsPulmonary:
        return p.cmdPulmo[1];
    case results::ResultsNeurology:
        return p.cmdNeuro[2];
    // Any other tab yields nullptr. The exit data table lists no such tab, so the test never
    // clicks a null button.
    default:
        return nullptr;
    }
}

} // namespace

class TestResultPages : public QObject
{
    Q_OBJECT

private slots:
    // Every list on its tab under its name, empty until its first load; a
    // second attach keeps the pages the workspace has.
    void listsOnTheirTabs()
    {
        ResultsBench bench;
        frmFinal& w = bench.open();
        ResultsPages& p = bench.pages();
        // The names follow the tab order, so the grid at position tab in mshflexResults must sit
        // on tab number tab of tabSSTab2.
        const QStringList names = { "mshflexXray", "mshflexUltra", "mshflexCT", "mshflexLab", "mshflexHeart",
            "mshflexPT", "mshflexNuclear", "mshflexPulmo", "mshflexNeuro" };
        // Equal counts mean one tab per list, with no tab left without its grid.
        QCOMPARE(w.tabSSTab2->count(), int(p.mshflexResults.size()));
        for (int tab = 0; tab < int(names.size()); ++tab) {
            ui::FlexGrid* list = p.mshflexResults[size_t(tab)];
            QCOMPARE(list->objectName(), names.at(tab));
            QVERIFY2(w.tabSSTab2->widget(tab)->isAncestorOf(list), qPrintable(names.at(tab)));
            // Before the first load each list holds only its title row and one empty row, the same
            // two rows an empty load leaves.
            QCOMPARE(list->Rows(), 2);
            QCOMPARE(ResultsBench::titles(*list).first(), QStringLiteral("Date Requested"));
        }

        // Attaching again must reuse what the workspace already has. of(w) returns the same pages,
        // and only one ResultsPages and one mshflexLab exist under it, so no duplicate grids
        // appear.
        ResultsPages::attach(w, *w.tabSSTab2);
        QCOMPARE(&ResultsPages::of(w), &p);
        QCOMPARE(w.findChildren<ResultsPages*>().size(), 1);
        QCOMPARE(w.findChildren<ui::FlexGrid*>(QStringLiteral("mshflexLab")).size(), 1);
    }

    void exitLeavesTheWorkspace_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("answer");
        QTest::newRow("x-ray") << int(results::ResultsXray) << int(ui::vbYes);
        QTest::newRow("ultrasound") << int(results::ResultsUltrasound) << int(ui::vbYes);
        QTest::newRow("CT") << int(results::ResultsCT) << int(ui::vbYes);
        QTest::newRow("laboratory") << int(results::ResultsLaboratory) << int(ui::vbYes);
        QTest::newRow("heart station") << int(results::ResultsHeart) << int(ui::vbYes);
        QTest::newRow("nuclear") << int(results::ResultsNuclear) << int(ui::vbYes);
        QTest::newRow("pulmonary") << int(results::ResultsPulmonary) << int(ui::vbYes);
        QTest::newRow("neurology") << int(results::ResultsNeurology) << int(ui::vbYes);
        // Neurology is listed twice so that both answers are covered: Yes unloads the workspace,
        // No keeps it.
        QTest::newRow("neurology, stays") << int(results::ResultsNeurology) << int(ui::vbNo);
    }
    void exitLeavesTheWorkspace()
    {
        QFETCH(int, tab);
        QFETCH(int, answer);
        ResultsBench bench;
        frmFinal& w = bench.open();
        ResultsBench::showPage(w, tab);
        QPushButton* exit = exitButton(bench.pages(), tab);
        // The responder answers the expected question with answer and checks its title. verify()
        // then fails if the question was never asked.
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Do you want to close the current window?"), answer)
            .title(QStringLiteral("Confirmation"));
        testing::gui::click(exit);
        QVERIFY(ui.verify());
        // The workspace stays loaded exactly when the answer is not Yes; for example, vbNo keeps
        // frmFinal loaded.
        QCOMPARE(ui::forms().isLoaded<frmFinal>(), answer != ui::vbYes);
    }
};

RR_REGISTER_TEST(TestResultPages);
#include "tst_pages.moc"
