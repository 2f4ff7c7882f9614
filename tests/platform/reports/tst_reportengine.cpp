// Opening report files, setting their parameters and rendering them.
#include "ReportTestKit.h"

#include "platform/data/Error.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportFiles.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/reports/ReportRenderer.h"
#include "support/TestRegistry.h"

#include <QDirIterator>
#include <QScopeGuard>

using namespace reports;
using testing::ReportKit;

namespace {

// Renders the current global report again on each call and returns its plain text.
QString rendered()
{
    return renderReport(*g().ReportObject).plainText();
}

} // namespace

class ReportEngineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The charges report has three parameters. Extra values are dropped, and a field left without
    // a value prints as empty brackets.
    void parametersByPosition_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("fieldsWithValue");

        QTest::newRow("five values for three fields") << QVariantList { "RR", "Charges", "first", "extra 4",
            "extra 5" } << "[RR] [Charges] [first]" << 3;
        QTest::newRow("two values for three fields")
            << QVariantList { "RR", "Charges" } << "[RR] [Charges] []" << 2;
        QTest::newRow("empty list") << QVariantList {} << "[] [] []" << 0;
        // Non-text values are shown as text: 12.5 as "12.5", and the date as month/day/year
        // without leading zeros.
        QTest::newRow("numbers and dates as text")
            << QVariantList { "RR", 12.5, QDate(2024, 5, 14) } << "[RR] [12.5] [5/14/2024]" << 3;
    }

    void parametersByPosition()
    {
        QFETCH(QVariantList, values);
        QFETCH(QString, line);
        QFETCH(int, fieldsWithValue);
        ReportKit kit;

        OpenReport(kit.charges(), values);

        Report& report = *g().ReportObject;
        // The parameter count comes from the report file, not from the number of values passed.
        QCOMPARE(report.parameterCount(), 3);
        int withValue = 0;
        for (int i = 0; i < report.parameterCount(); ++i)
            withValue += report.hasCurrentValue(i) ? 1 : 0;
        QCOMPARE(withValue, fieldsWithValue);
        QVERIFY2(rendered().contains(line), qPrintable(rendered()));
    }

    void fieldWithoutValueBindsNull()
    {
        ReportKit kit;
        OpenReport(kit.charges(), {});
        // Station has no value: the query matches no row and the table says so.
        const QString text = rendered();
        QVERIFY(text.contains(QLatin1String("No charges.")));
        QVERIFY(!text.contains(QLatin1String("Oxygen")));
    }

    void rendersHeaderRowsGroupsAndTotals()
    {
        ReportKit kit;
        OpenReport(kit.charges(), { "RR", "Charges", "note" });

        const RenderedReport out = renderReport(*g().ReportObject);
        // Blank lines are skipped, so the indices below count only lines with text.
        const QStringList lines = out.plainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Page header: the two hospital texts first and second, then the title.
        QCOMPARE(lines.value(0), QStringLiteral("ST. HALCYON MEDICAL CENTER"));
        QCOMPARE(lines.value(1), QStringLiteral("12 Harbor Road, Port Alden"));
        QCOMPARE(lines.value(2), QStringLiteral("STATION CHARGES"));

        // Groups in query order, each closed by its subtotal, then the grand total.
        const QString text = lines.join(QLatin1Char('|'));
        const QString expected = QStringLiteral("Department PH|Saline|3|90.25|Subtotal PH|3|90.25|"
                                                "Department RR|Monitor|1|250.00|Oxygen|2|1,500.50|"
                                                "Subtotal RR|3|1,750.50|GRAND TOTAL|6|1,840.75");
        QVERIFY2(text.contains(expected), qPrintable(text));
        QVERIFY(!text.contains(QLatin1String("Gauze"))); // another station's row

        QCOMPARE(out.groups.size(), size_t(2));
        QCOMPARE(out.groups.at(0).text, QStringLiteral("Department PH"));
        QCOMPARE(out.groups.at(1).text, QStringLiteral("Department RR"));
    }

    void subreportTakesItsOwnParametersButNoHospitalTexts()
    {
        ReportKit kit;
        OpenReport(kit.charges(), { "RR" });
        // The subreport is opened as "notes" and later read as "Notes". Its first parameter takes
        // "Nurse Ada", and the output shows no trace of the second value.
        OpenSubreport(QStringLiteral("notes"), { "Nurse Ada", "ignored" });

        QVERIFY(rendered().contains(QLatin1String("Noted by [Nurse Ada] for [].")));
        // The main report's text 0 holds the hospital name, while the subreport's text 0 stays
        // empty.
        QCOMPARE(g().ReportObject->text(0), g().HospitalName);
        QCOMPARE(g().ReportObject->subreport(QStringLiteral("Notes")).text(0), QString());
    }

    void unknownSubreportIsAnError()
    {
        ReportKit kit;
        OpenReport(kit.charges(), { "RR" });
        QVERIFY_THROWS_EXCEPTION(reports::Error, OpenSubreport(QStringLiteral("HospitalBill"), { "1" }));
    }

    void valueOfTheWrongTypeIsAnError()
    {
        ReportKit kit;
        const QString path = kit.write(QStringLiteral("Typed.rpt"), testing::kTypedReport);

        // The text "1234.5" is read as a number and shown as "1,234.50", and "05/14/2024" is read
        // as a date and shown as "May 14, 2024".
        OpenReport(path, { "1234.5", "05/14/2024" });
        QVERIFY(rendered().contains(QLatin1String("1,234.50 on May 14, 2024")));

        // Text that cannot be read as a number, or as a date, throws while the report is opening.
        QVERIFY_THROWS_EXCEPTION(reports::Error, OpenReport(path, { "abc" }));
        QVERIFY_THROWS_EXCEPTION(reports::Error, OpenReport(path, { 1, "not a date" }));
    }

    void lookupIgnoresCaseAndReadsBackslashes()
    {
        ReportKit kit;
        kit.charges();
        // The path is built with backslashes and an upper-case file name, so lookup has to ignore
        // case and read backslashes as separators; name() reports the file's own spelling.
        const QString asCalled
            = QDir::toNativeSeparators(kit.files.path()).replace(QLatin1Char('/'), QLatin1Char('\\'))
            + QStringLiteral("\\CHARGES.RPT");
        OpenReport(asCalled, { "RR" });
        QCOMPARE(g().ReportObject->name(), QStringLiteral("Charges.rpt"));
    }

    void lookupInTheProgramFolderAndItsReportsFolder()
    {
        ReportKit kit;
        // A file of the program folder's Reports folder, opened both as
        // "\Reports\name" and as a name at the folder root.
        const QString name = QStringLiteral("TstLookup_%1.rpt").arg(QCoreApplication::applicationPid());
        QDir appDir(modGlobals::AppPath());
        const bool hadReports = appDir.exists(QStringLiteral("Reports"));
        QVERIFY(appDir.mkpath(QStringLiteral("Reports")));
        const QString file = appDir.filePath(QStringLiteral("Reports/") + name);
        // Removes the file, and removes the Reports folder only when this test created it.
        const auto cleanup = qScopeGuard([&] {
            QFile::remove(file);
            if (!hadReports)
                appDir.rmdir(QStringLiteral("Reports"));
        });
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(testing::kChargesReport);
        f.close();

        OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\") + name.toUpper(), { "RR" });
        QCOMPARE(g().ReportObject->name(), name);
        // Drops the first report, so the second check cannot pass on the object left over from the
        // first.
        g().ReportObject.reset();
        OpenReport(modGlobals::AppPath() + QStringLiteral("\\") + name, { "RR" });
        QCOMPARE(g().ReportObject->name(), name);
    }

    void lookupFallsBackToCompiledInFiles()
    {
        // When no file exists on disk, lookup falls back to the compiled-in resources under
        // ":/Reports", again matching the name regardless of case.
        QCOMPARE(resolveReportFile(modGlobals::AppPath() + QStringLiteral("\\Reports\\readme.MD")),
            QStringLiteral(":/Reports/README.md"));
    }

    void missingFileIsAnErrorAndKeepsTheOpenReport()
    {
        ReportKit kit;
        OpenReport(kit.charges(), { "RR" });
        // Keeps a copy of the current report pointer, so the check after the failed open compares
        // against the same object.
        const auto before = g().ReportObject;

        QVERIFY_THROWS_EXCEPTION(reports::Error,
            OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\NoSuchReport.RPT"), {}));
        QCOMPARE(g().ReportObject, before);
    }

    void failingQueryGoesToTheCaller()
    {
        ReportKit kit;
        const QString path = kit.write(QStringLiteral("Broken.rpt"), testing::kBrokenReport);
        // The broken report still opens; its query fails only during rendering, and the
        // data::Error reaches the caller unchanged.
        OpenReport(path, {});
        QVERIFY_THROWS_EXCEPTION(data::Error, renderReport(*g().ReportObject));
    }

    void reportWithTablesNeedsTheConnection()
    {
        ReportKit kit;
        // With no connection, opening a report that has tables already throws, before any
        // rendering.
        g().connection = nullptr;
        QVERIFY_THROWS_EXCEPTION(data::Error, OpenReport(kit.charges(), { "RR" }));
    }

    void faultyReportFilesNameTheirFault_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("fault");

        QTest::newRow("not JSON") << QByteArray("{\"title\": ") << "cannot be read";
        QTest::newRow("unknown parameter in a template")
            << QByteArray(R"({"body": [{"type": "text", "text": "{?Nope}"}]})")
            << "unknown parameter {?Nope}";
        // "SELECT ? , ?" has two placeholders, but only one value is bound.
        QTest::newRow("placeholders and bound values differ") << QByteArray(
            R"({"parameters": ["A"], "queries": {"q": {"sql": "SELECT ? , ?", "bind": ["A"]}}})")
                                                              << "2 placeholders but binds 1";
        QTest::newRow("table of an unknown query")
            << QByteArray(R"({"body": [{"type": "table", "query": "q", "columns": [{"field": "X"}]}]})")
            << "unknown query q";
        QTest::newRow("total of no column") << QByteArray(
            R"({"queries": {"q": {"sql": "SELECT 1 AS X"}}, "body": [{"type": "table", "query": "q",
                 "columns": [{"field": "X"}], "totals": [{"field": "Y"}]}]})")
                                            << "total of Y";
        QTest::newRow("unclosed placeholder")
            << QByteArray("{\"title\": \"{?A\", \"parameters\": [\"A\"]}") << "Unclosed placeholder";
    }

    void faultyReportFilesNameTheirFault()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, fault);
        try {
            parseDefinition(json, QStringLiteral("Faulty.rpt"));
            QFAIL("no error");
        } catch (const reports::Error& e) {
            QVERIFY2(e.description().contains(QLatin1String("Faulty.rpt")), qPrintable(e.description()));
            QVERIFY2(e.description().contains(fault), qPrintable(e.description()));
        }
    }

    // Every report file the program carries reads without a fault.
    void everyReportFileOfTheProgramReads()
    {
        // Walks every compiled-in file under ":/Reports", subfolders included, and skips Markdown
        // files such as the README.
        QDirIterator it(QStringLiteral(":/Reports"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (file.endsWith(QLatin1String(".md"), Qt::CaseInsensitive))
                continue;
            try {
                // Any reports::Error fails the test with its description, which names the file
                // that was read.
                loadReportFile(file);
            } catch (const reports::Error& e) {
                QFAIL(qPrintable(e.description()));
            }
        }
    }
};
RR_REGISTER_TEST(ReportEngineTest);

#include "tst_reportengine.moc"
