// The code search: the doctor search (kind 1) by its rule (an exact code
// without a window, a list of matches, or nothing), the departments' exam
// catalogues, and the pick-list window.
#include "CodeSearchBench.h"

#include "components/CodeSearch.h"
#include "components/ComponentDialogs.h"
#include "components/ComponentRegistry.h"
#include "components/ProgIds.h"
#include "support/ComponentUiScript.h"
#include "support/GuiDriver.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace components;

namespace {

// The doctor search: the demo hospital's name, and an inactive doctor besides
// the demo's active ones.
struct DoctorSearchBench : CodeSearchBench
{
    // The base constructor has already handed the fixture's connection to the search, so the
    // company name and the extra doctor row below are set on a search that can query the demo
    // data.
    DoctorSearchBench()
    {
        // This name comes back as the heading of every doctor pick list, as listOfMatches checks.
        search->setCompanyName(QStringLiteral("DEMO GENERAL HOSPITAL"));
        // D900 has status I. The exact-code and list searches must therefore skip it, even though
        // its last name also holds the text vill used in listOfMatches.
        fx.insert(QStringLiteral("BUILD_FILE..tbCoDoctor"),
            { { "DoctorID", "D900" }, { "Lastname", "VILLAR" }, { "FirstName", "ROSA" }, { "Status", "I" } });
    }
};

} // namespace

// Every test builds its own bench or fixture, so no search state, pick answers or inserted rows
// carry over between tests or data rows.
class CodeSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both rows name the same stored doctor. The second shows that the search trims the blanks and
    // ignores case before comparing with the stored code.
    void exactCodeNeedsNoWindow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("as stored") << "D003";
        QTest::newRow("lower case with blanks") << "  d003 ";
    }
    void exactCodeNeedsNoWindow()
    {
        QFETCH(QString, text);
        DoctorSearchBench bench;
        // A True result with no pick request recorded is how the test tells that the exact match
        // was taken directly.
        QVERIFY(bench.search->SearchListing(text, DoctorSearch));
        QVERIFY(bench.ui.picks.empty());
        // The record reports the stored form D003, even for the row that typed d003.
        const Doctor& doctor = bench.search->DoctorRecord();
        QCOMPARE(doctor.ResultCode, QStringLiteral("D003"));
        QCOMPARE(doctor.Lastname, QStringLiteral("VILLANUEVA"));
        QCOMPARE(doctor.FirstName, QStringLiteral("ERNESTO"));
    }

    // Active doctors whose code begins with the text or whose name holds it.
    void listOfMatches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("offered");
        // The empty text matches every active doctor, sorted by last name rather than by code,
        // which is why D003 comes last here and in the D00 row.
        QTest::newRow("everyone for an empty text")
            << "" << QStringList { "D001", "D002", "D004", "D005", "D003" }; // by last name
        // Only D003 is offered: the inactive D900 row added by the bench also holds vill in its
        // last name but is left out.
        QTest::newRow("part of a last name") << "vill" << QStringList { "D003" };
        QTest::newRow("part of a first name") << "clar" << QStringList { "D002" };
        QTest::newRow("start of a code") << "D00" << QStringList { "D001", "D002", "D004", "D005", "D003" };
    }
    void listOfMatches()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, offered);
        DoctorSearchBench bench;
        // The script answers the single window with the last code offered. For lists of several
        // rows, the chosen record is then not simply the first row.
        bench.ui.answerPick(offered.last());
        QVERIFY(bench.search->SearchListing(text, DoctorSearch));

        // Exactly one window opens even when only one doctor matches. A single partial match is
        // still shown for choosing, not taken directly.
        QCOMPARE(bench.ui.picks.size(), size_t(1));
        const PickRequest& shown = bench.ui.picks[0];
        QCOMPARE(shown.caption, QStringLiteral("Doctors"));
        QCOMPARE(shown.heading, QStringLiteral("DEMO GENERAL HOSPITAL"));
        // The window's filter box starts with the typed text, trimmed.
        QCOMPARE(shown.filter, text.trimmed());
        QCOMPARE(codesOf(shown), offered);
        QCOMPARE(bench.search->DoctorRecord().ResultCode, offered.last());
    }

    void nothingFoundOrNothingChosen()
    {
        DoctorSearchBench bench;
        // D001 is loaded first so the final check can show that a failed or cancelled search
        // leaves the record unchanged.
        QVERIFY(bench.search->SearchListing(QStringLiteral("D001"), DoctorSearch));

        // No match (an inactive doctor does not count): False without a window.
        QVERIFY(!bench.search->SearchListing(QStringLiteral("D900"), DoctorSearch));
        // ZZZ matches no code start and no name, so this is the plain no-match case.
        QVERIFY(!bench.search->SearchListing(QStringLiteral("ZZZ"), DoctorSearch));
        QVERIFY(bench.ui.picks.empty());
        // The list closed without a choice.
        bench.ui.answerPick(std::nullopt);
        // An empty text matches every active doctor, so a window opens. The queued nullopt closes
        // it without a choice, and the call returns False.
        QVERIFY(!bench.search->SearchListing(QString(), DoctorSearch));
        QCOMPARE(bench.ui.picks.size(), size_t(1));
        // The record keeps the last doctor found.
        QCOMPARE(bench.search->DoctorRecord().ResultCode, QStringLiteral("D001"));
    }

    // This test is built without the bench, so neither setConnection nor the registry context's
    // connection is ever set.
    void beforeTheHandOverNothingIsFound()
    {
        testing::SuiteFixture fx { suite::Content::WithDemo };
        auto registry = ComponentRegistry::withStandIns();
        auto search = registry->createAs<ICodeSearch>(progid::CodeSearch);
        QVERIFY(!search->SearchListing(QStringLiteral("D003"), DoctorSearch));
        // The fixture saw no statements at all, so the False comes from the search having no
        // connection, not from a query that found nothing.
        QCOMPARE(fx.db().statementCount(), 0);
    }

    void unknownKindIsAnError()
    {
        DoctorSearchBench bench;
        // 99 is a kind number not covered by any of the tested kinds. For it the search throws
        // data::Error rather than returning False.
        QVERIFY_THROWS_EXCEPTION(data::Error, bench.search->SearchListing(QStringLiteral("X"), 99));
    }

    // A department's exam catalogue is its section of the other revenue
    // master, whatever section kind 21 was last limited to.
    void sectionExamCatalogues_data()
    {
        // Each row gives a department kind, its window caption, its active codes in name order,
        // and the class A and H rates of the last code offered.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("offered"); // by name
        QTest::addColumn<double>("rateA");
        QTest::addColumn<double>("rateH");
        QTest::newRow("CT") << int(CTExamSearch) << "CT Exams" << QStringList { "4001" } << 4500.0 << 6000.0;
        // The heart station codes are out of numeric order because the list is sorted by exam
        // name.
        QTest::newRow("heart station") << int(HSExamSearch) << "Heart Station Exams"
                                       << QStringList { "5302", "5303", "5301" } << 300.0 << 500.0;
        QTest::newRow("nuclear") << int(NuclearExamSearch) << "Nuclear Exams" << QStringList { "5401" }
                                 << 3000.0 << 4200.0;
        QTest::newRow("physical therapy")
            << int(PTExamSearch) << "Physical Therapy Exams" << QStringList { "5001" } << 350.0 << 550.0;
        QTest::newRow("pulmonary") << int(RTSExamSearch) << "Pulmonary Exams"
                                   << QStringList { "5101", "5102" } << 150.0 << 230.0;
    }
    void sectionExamCatalogues()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QStringList, offered);
        QFETCH(double, rateA);
        QFETCH(double, rateH);
        DoctorSearchBench bench;
        // This row is a CT exam but inactive. It must appear neither in the CT list nor as an
        // exact-code match.
        bench.fx.insert(QStringLiteral("BUILD_FILE..TBCOOTHERREVENUE"),
            { { "OTHERREVENUEID", "4999" }, { "OTHERREVENUE", "Withdrawn exam" }, { "SectionID", "CT" },
                { "RateA", 1 }, { "Status", "I" } });
        // LB is none of the tested sections. A department kind that applied the kind-21 limit
        // would find nothing here.
        bench.search->setOtherSectionID(QStringLiteral("LB"));
        // Returns the record accessor that matches the row's kind. The default branch covers
        // RTSExamSearch, the only kind left.
        auto record = [&]() -> const SectionExamItem& {
            switch (kind) {
            case CTExamSearch:
                return bench.search->CTExamRecord();
            case HSExamSearch:
                return bench.search->HSExamRecord();
            case NuclearExamSearch:
                return bench.search->NuclearExamRecord();
            case PTExamSearch:
                return bench.search->PTExamRecord();
            default:
                return bench.search->RTSExamRecord();
            }
        };

        // The whole catalogue, active rows only, with the class A rate.
        bench.ui.answerPick(offered.last());
        // An empty text offers the whole active catalogue. For CT this is 4001 alone, because 4999
        // is inactive.
        QVERIFY(bench.search->SearchListing(QString(), kind));
        QCOMPARE(bench.ui.picks.size(), size_t(1));
        QCOMPARE(bench.ui.picks[0].caption, caption);
        QCOMPARE(codesOf(bench.ui.picks[0]), offered);
        QCOMPARE(record().ResultCode, offered.last());
        QCOMPARE(record().RateA, rateA);
        QCOMPARE(record().RateH, rateH);

        // An exact code loads its row without a window.
        QVERIFY(bench.search->SearchListing(QStringLiteral(" %1 ").arg(offered.first()), kind));
        QCOMPARE(bench.ui.picks.size(), size_t(1));
        QCOMPARE(record().ResultCode, offered.first());
        // A non-empty Exam name shows that the whole row was loaded, not only the code.
        QVERIFY(!record().Exam.isEmpty());
        // Another section's exam, a laboratory exam and a withdrawn exam are not in it.
        const QString other = kind == CTExamSearch ? QStringLiteral("5301") : QStringLiteral("4001");
        for (const QString& code : { other, QStringLiteral("1001"), QStringLiteral("4999") })
            QVERIFY2(!bench.search->SearchListing(code, kind), qPrintable(code));
        // None of the three misses opened a window or replaced the record loaded above.
        QCOMPARE(bench.ui.picks.size(), size_t(1));
        QCOMPARE(record().ResultCode, offered.first());
    }

    // ---- the pick-list window ----

    void pickListFiltersAndChooses()
    {
        // The request is built by hand, so the dialog is exercised without any database or search.
        PickRequest request;
        request.caption = QStringLiteral("Doctors");
        request.heading = QStringLiteral("DEMO GENERAL HOSPITAL");
        request.columns = { QStringLiteral("Code"), QStringLiteral("Doctor") };
        request.rows = { { "D001", "ALVARO, BENEDICT" }, { "D002", "MENDOZA, CLARISSA" },
            { "D003", "VILLANUEVA, ERNESTO" } };
        // The starting filter men matches only the D002 row's name. Row 0 is hidden, and the one
        // row left is the chosen one.
        request.filter = QStringLiteral("men");
        PickListDialog dialog(request, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Doctors"));
        QVERIFY(dialog.grdRows->isRowHidden(0));
        QVERIFY(!dialog.grdRows->isRowHidden(1));
        QCOMPARE(dialog.chosenRow(), 1);

        // Each setText refilters at once, without key events.
        dialog.txtFilter->setText(QString());
        QVERIFY(!dialog.grdRows->isRowHidden(0));
        dialog.txtFilter->setText(QStringLiteral("ernesto"));
        QCOMPARE(dialog.chosenRow(), 2);
        dialog.txtFilter->setText(QStringLiteral("nobody"));
        // chosenRow gives -1 when the filter hides every row.
        QCOMPARE(dialog.chosenRow(), -1);
        // OK without a row shown keeps the list open.
        dialog.show();
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
        QVERIFY(dialog.isVisible());
        // The filter also matches the code column, leaving only row 0 for OK to accept.
        dialog.txtFilter->setText(QStringLiteral("D001"));
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenRow(), 0);
    }
};

// Registers the class with the suite's test runner so it runs with the other component tests.
RR_REGISTER_TEST(CodeSearchTest);
#include "tst_codesearch.moc"
