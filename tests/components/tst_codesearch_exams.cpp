// The code search's exam kinds: laboratory (18), other revenue of a section
// (21), ultrasound (27) and x-ray (29): the record of an exact code with its
// rates, the pick list of the matches with the class A rate, the section
// limit of kind 21 and the active rows only.
#include "CodeSearchBench.h"

#include "components/CodeSearch.h"
#include "components/ComponentRegistry.h"
#include "components/ProgIds.h"
#include "support/ComponentUiScript.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace components;

class CodeSearchExamsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An exact code loads the kind's record without a window.
    void exactCodeFillsTheRecord()
    {
        CodeSearchBench b;
        QVERIFY(b.search->SearchListing(QStringLiteral(" 1008 "), LabExamSearch));
        const LabExamItem& lab = b.search->LabExamRecord();
        QCOMPARE(lab.ResultCode, QStringLiteral("1008"));
        QCOMPARE(lab.LabExam, QStringLiteral("Wound swab"));
        QCOMPARE(lab.LabSectionID, QStringLiteral("MIC"));
        QCOMPARE(lab.RateA, 350.0);
        QCOMPARE(lab.RateH, 550.0);

        QVERIFY(b.search->SearchListing(QStringLiteral("2002"), XrayExamSearch));
        QCOMPARE(b.search->XrayExamRecord().XrayExam, QStringLiteral("Skull AP/Lateral"));
        QCOMPARE(b.search->XrayExamRecord().RateC, 800.0);

        QVERIFY(b.search->SearchListing(QStringLiteral("3002"), UltrasoundSearch));
        QCOMPARE(b.search->UltrasoundRecord().UltraExam, QStringLiteral("Pelvic"));
        QCOMPARE(b.search->UltrasoundRecord().RateF, 1700.0);

        b.search->setOtherSectionID(QStringLiteral("MI"));
        QVERIFY(b.search->SearchListing(QStringLiteral("5601"), OtherRevenueSearch));
        QCOMPARE(b.search->OtherRevenueRecord().OtherRevenue, QStringLiteral("MRI brain"));
        QCOMPARE(b.search->OtherRevenueRecord().RateG, 10800.0);
        QVERIFY(b.ui.picks.empty());

        double rate = 0;
        QVERIFY(b.search->OtherRevenueRecord().Rate(QStringLiteral("H"), rate));
        QCOMPARE(rate, 11500.0);
        QVERIFY(!b.search->OtherRevenueRecord().Rate(QStringLiteral("I"), rate));
        QVERIFY(!b.search->OtherRevenueRecord().Rate(QString(), rate));
    }

    // Kind 21 offers the items of the section OtherSectionID only (all
    // sections when it is empty); the setting is kept between searches.
    void otherRevenueBySection_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("offered"); // empty: False without a window
        QTest::newRow("the section's whole list") << "PA"
                                                  << "" << QStringList { "5101", "5102" };
        QTest::newRow("by name within the section") << "HS"
                                                    << "echo" << QStringList { "5302" };
        QTest::newRow("another section's code") << "CT"
                                                << "5501" << QStringList {};
        QTest::newRow("every section") << ""
                                       << "brain" << QStringList { "4001", "5601" };
    }
    void otherRevenueBySection()
    {
        QFETCH(QString, section);
        QFETCH(QString, text);
        QFETCH(QStringList, offered);
        CodeSearchBench b;
        b.search->setOtherSectionID(section);
        if (!offered.isEmpty())
            b.ui.answerPick(offered.last());
        QCOMPARE(b.search->SearchListing(text, OtherRevenueSearch), !offered.isEmpty());
        QCOMPARE(b.search->OtherSectionID(), section);
        if (offered.isEmpty()) {
            QVERIFY(b.ui.picks.empty());
            return;
        }
        QCOMPARE(b.ui.picks.size(), size_t(1));
        QCOMPARE(codesOf(b.ui.picks[0]), offered);
        QCOMPARE(b.search->OtherRevenueRecord().ResultCode, offered.last());
    }

    // The pick list shows code, name and the class A rate; inactive exams are
    // not offered; a list closed without a choice keeps the last record.
    void pickListOfExams()
    {
        CodeSearchBench b;
        b.fx.exec(
            QStringLiteral("UPDATE BUILD_FILE..tbCoXrayExam SET Status = 'I' WHERE XrayexamID = '2003'"));
        b.ui.answerPick(QStringLiteral("2001"));
        QVERIFY(b.search->SearchListing(QString(), XrayExamSearch));
        const PickRequest& shown = b.ui.picks.at(0);
        QCOMPARE(shown.columns.size(), 3);
        QCOMPARE(codesOf(shown), (QStringList { "2001", "2002" }));
        QCOMPARE(shown.rows.at(0), (QStringList { "2001", "Chest PA", "400" }));
        QCOMPARE(b.search->XrayExamRecord().ResultCode, QStringLiteral("2001"));

        QVERIFY(!b.search->SearchListing(QStringLiteral("2003"), XrayExamSearch));
        b.ui.answerPick(std::nullopt);
        QVERIFY(!b.search->SearchListing(QStringLiteral("skull"), XrayExamSearch));
        QCOMPARE(b.search->XrayExamRecord().ResultCode, QStringLiteral("2001"));
    }
};

RR_REGISTER_TEST(CodeSearchExamsTest);
#include "tst_codesearch_exams.moc"
