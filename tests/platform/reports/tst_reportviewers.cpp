// ShowReport, the two viewer windows and printing.
#include "PdfText.h"
#include "ReportTestKit.h"

#include "platform/data/Error.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/reports/frmReportMedicationsheet.h"
#include "platform/reports/frmReportViewer.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QFileDialog>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace reports;
using testing::loadedWindows;
using testing::ReportKit;

namespace {

// Closed windows are destroyed by deferred delete; this runs the pending deletes now, so a closed
// viewer is gone before the next check counts windows.
void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

qint64 fileSize(const QString& path)
{
    // QFileInfo gives 0 for a file that does not exist, so a missing file fails the size check.
    return QFileInfo(path).size();
}

bool isPdf(const QString& path)
{
    QFile f(path);
    // True only when the file opens and its first five bytes are the %PDF- header; an empty or
    // shorter file gives false.
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

} // namespace

// ShowReport's arguments, as these tests use them: whether the group tree shows, the caption,
// whether to print directly with no window, and whether to use the modal medication sheet instead
// of the modeless viewer. Each test opens the charges report, whose first value, RR or OR, decides
// which charges show.
class ReportViewersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void viewerShowsTheReportModelessUnderTheCaption()
    {
        ReportKit kit;
        OpenReport(kit.charges(), { "RR", "Charges" });
        ShowReport(false, QStringLiteral("Income Report (Detailed)"), false, false);

        const QList<frmReportViewer*> viewers = loadedWindows<frmReportViewer>();
        QCOMPARE(viewers.size(), 1);
        frmReportViewer* viewer = viewers.first();
        QVERIFY(viewer->isVisible());
        QVERIFY(!viewer->isModal());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Income Report (Detailed)"));
        // The viewer opens at 125 percent; the medication sheet, per printButton's rows, at 100.
        QCOMPARE(viewer->CRViewer1->zoom(), 125);
        QVERIFY(viewer->CRViewer1->plainText().contains(QLatin1String("1,500.50")));
        QVERIFY(viewer->CRViewer1->pageCount() >= 1);
        QVERIFY(!viewer->DirectPrint);
        // The viewer control fills the window.
        viewer->resize(700, 500);
        // After a resize the control still fills the window's rect, so it follows the window
        // rather than keeping its first size.
        QCOMPARE(viewer->CRViewer1->geometry(), viewer->rect());
    }

    void twoViewersEachKeepTheirReport()
    {
        ReportKit kit;
        // RR shows Oxygen and OR shows Gauze but not Oxygen, which tells the two viewers apart.
        OpenReport(kit.charges(), { "RR", "First" });
        ShowReport(false, QStringLiteral("First"), false, false);
        OpenReport(kit.charges(), { "OR", "Second" });
        ShowReport(false, QStringLiteral("Second"), false, false);

        QList<frmReportViewer*> viewers = loadedWindows<frmReportViewer>();
        QCOMPARE(viewers.size(), 2);
        // The list runs in opening order: the RR viewer first, then OR.
        QVERIFY(viewers.at(0)->CRViewer1->plainText().contains(QLatin1String("Oxygen")));
        QVERIFY(viewers.at(1)->CRViewer1->plainText().contains(QLatin1String("Gauze")));
        QVERIFY(!viewers.at(1)->CRViewer1->plainText().contains(QLatin1String("Oxygen")));

        // Closing the first releases the current report; the second goes on showing its own.
        testing::gui::closeBox(viewers.at(0));
        deleteClosedWindows();
        // Closing the first viewer clears g().ReportObject even though the second report was
        // opened last; the second viewer still holds its own through reportSource.
        QVERIFY(!g().ReportObject);
        viewers = loadedWindows<frmReportViewer>();
        QCOMPARE(viewers.size(), 1);
        QCOMPARE(viewers.first()->windowTitle(), QStringLiteral("Second"));
        QVERIFY(viewers.first()->isVisible());
        QVERIFY(viewers.first()->CRViewer1->plainText().contains(QLatin1String("Gauze")));
        QVERIFY(viewers.first()->CRViewer1->reportSource());
    }

    void printButton_data()
    {
        // The medication sheet keeps print usable even when ViewerPrintEnabled is false; only the
        // plain viewer follows the flag.
        QTest::addColumn<bool>("medicationSheet");
        QTest::addColumn<bool>("viewerPrintEnabled");
        QTest::addColumn<bool>("printUsable");
        QTest::addColumn<int>("zoom");

        QTest::newRow("viewer, printing allowed") << false << true << true << 125;
        QTest::newRow("viewer, printing not allowed") << false << false << false << 125;
        QTest::newRow("medication sheet, printing allowed") << true << true << true << 100;
        QTest::newRow("medication sheet, printing not allowed") << true << false << true << 100;
    }

    void printButton()
    {
        QFETCH(bool, medicationSheet);
        QFETCH(bool, viewerPrintEnabled);
        QFETCH(bool, printUsable);
        QFETCH(int, zoom);
        ReportKit kit;
        // Set before ShowReport, when the window takes it up; exportFollowsThePrintButton shows
        // two viewers taking different values.
        g().ViewerPrintEnabled = viewerPrintEnabled;
        OpenReport(kit.charges(), { "RR" });

        // Set by check, so a handler that never ran fails the last QVERIFY instead of passing
        // silently.
        bool seen = false;
        // Takes the common base so the same checks apply to either window kind.
        auto check = [&](ReportViewerWindow& w) {
            seen = true;
            QCOMPARE(w.CRViewer1->printButton()->isEnabled(), printUsable);
            QCOMPARE(w.CRViewer1->zoom(), zoom);
            QCOMPARE(w.windowTitle(), QStringLiteral("Medication Sheet"));
            // A click on a disabled button prints nothing.
            testing::gui::click(w.CRViewer1->printButton());
            // With no printer, a usable print writes one PDF into the kit's folder; a disabled
            // button writes none.
            QCOMPARE(kit.writtenPdfs().size(), printUsable ? 1 : 0);
        };
        if (medicationSheet) {
            // ShowReport does not return while the sheet is modal, so the checks run from the
            // responder's handler, which closes the sheet to let the call return.
            testing::UiResponder responder;
            responder.onModal<frmReportMedicationsheet>([&](frmReportMedicationsheet& w) {
                // Either form passes: a modal dialog or a window-modal one.
                QVERIFY(w.isModal() || w.windowModality() != Qt::NonModal);
                check(w);
                testing::gui::closeBox(&w);
            });
            ShowReport(false, QStringLiteral("Medication Sheet"), false, true);
            // Fails if the handler was never reached.
            QVERIFY(responder.verify());
            // The caller waited until the sheet was closed, which released the report.
            QVERIFY(!g().ReportObject);
        } else {
            ShowReport(false, QStringLiteral("Medication Sheet"), false, false);
            // The modeless viewer is open when ShowReport returns, so it is checked directly.
            check(*loadedWindows<frmReportViewer>().first());
        }
        QVERIFY(seen);
    }

    void escapeClosesTheViewer_data()
    {
        QTest::addColumn<bool>("medicationSheet");
        QTest::newRow("viewer") << false;
        QTest::newRow("medication sheet") << true;
    }

    // Esc on the pages or on a toolbar button closes the window like its
    // close box: the window unloads and the report it showed is released.
    void escapeClosesTheViewer()
    {
        QFETCH(bool, medicationSheet);
        ReportKit kit;
        OpenReport(kit.charges(), { "RR" });

        if (medicationSheet) {
            testing::UiResponder responder;
            bool stillOpen = true;
            responder.onModal<frmReportMedicationsheet>([&](frmReportMedicationsheet& w) {
                // Esc is sent to the pages widget, a child, not to the window itself.
                testing::gui::pressKey(w.CRViewer1->pages(), Qt::Key_Escape);
                stillOpen = w.isLoaded();
                // If Esc left the sheet open, the close box ends the modal wait so the test fails
                // on stillOpen instead of hanging.
                if (stillOpen)
                    testing::gui::closeBox(&w);
            });
            ShowReport(false, QStringLiteral("Medication Sheet"), false, true);
            QVERIFY(responder.verify());
            QVERIFY(!stillOpen);
        } else {
            ShowReport(false, QStringLiteral("Income Report"), false, false);
            frmReportViewer* viewer = loadedWindows<frmReportViewer>().first();
            // Another key leaves it open.
            testing::gui::pressKey(viewer->CRViewer1->pages(), Qt::Key_Return);
            QCOMPARE(loadedWindows<frmReportViewer>().size(), 1);
            // Esc on a toolbar button closes it too; the window leaves the list only once the
            // deferred delete runs.
            testing::gui::pressKey(viewer->CRViewer1->printButton(), Qt::Key_Escape);
            deleteClosedWindows();
            QVERIFY(loadedWindows<frmReportViewer>().isEmpty());
        }
        // Either way the report is released once the window is gone.
        QVERIFY(!g().ReportObject);
    }

    void printingWithoutAPrinterWritesAPdf()
    {
        ReportKit kit;
        OpenReport(kit.charges(), { "RR" });
        ShowReport(false, QStringLiteral("Charges"), false, false);
        frmReportViewer* viewer = loadedWindows<frmReportViewer>().first();

        testing::gui::click(viewer->CRViewer1->printButton());

        const QStringList pdfs = kit.writtenPdfs();
        QCOMPARE(pdfs.size(), 1);
        // The printed file's name starts with the caption and a space.
        QVERIFY(pdfs.first().startsWith(QLatin1String("Charges ")));
        const QString path = QDir(kit.pdfs.path()).filePath(pdfs.first());
        QVERIFY(isPdf(path));
        // The size floor rejects a near-empty PDF.
        QVERIFY(fileSize(path) > 1000);
        // The printed pages say what the viewer shows.
        const QString printed = testing::withoutBlanks(testing::pdfText(path));
        // Parameters print in brackets: with only RR given the other two slots are empty, "[RR] []
        // []", which squeezes to [RR][][].
        for (const char* shown : { "ST. HALCYON MEDICAL CENTER", "STATION CHARGES", "[RR] [] []", "Oxygen",
                 "1,500.50", "Subtotal RR", "GRAND TOTAL", "1,840.75" })
            QVERIFY2(printed.contains(testing::withoutBlanks(QString::fromUtf8(shown))), shown);
        // Gauze is an OR charge and must stay out of an RR report.
        QVERIFY(!printed.contains(QLatin1String("Gauze")));
        // The user is told where the report went.
        QVERIFY(viewer->CRViewer1->statusLine()->isVisible());
        // The path is shown with native separators, e.g. backslashes on Windows.
        QVERIFY(viewer->CRViewer1->statusLine()->text().contains(QDir::toNativeSeparators(path)));
    }

    void directPrintOpensNoWindowAndReleasesTheReport()
    {
        ReportKit kit;
        OpenReport(kit.charges(), { "OR", "Direct" });
        // Direct print with the medication-sheet flag also set still opens neither window and
        // prints at once.
        ShowReport(true, QStringLiteral("ignored"), true, true);

        QVERIFY(loadedWindows<frmReportViewer>().isEmpty());
        QVERIFY(loadedWindows<frmReportMedicationsheet>().isEmpty());
        QVERIFY(!g().ReportObject);
        const QStringList pdfs = kit.writtenPdfs();
        QCOMPARE(pdfs.size(), 1);
        const QString path = QDir(kit.pdfs.path()).filePath(pdfs.first());
        QVERIFY(isPdf(path));
        const QString printed = testing::withoutBlanks(testing::pdfText(path));
        // Two values fill two slots and the third stays empty.
        QVERIFY2(printed.contains(QLatin1String("[OR][Direct][]")), qPrintable(printed));
        QVERIFY(printed.contains(QLatin1String("Gauze")));
        QVERIFY(!printed.contains(QLatin1String("Oxygen")));
    }

    void exportWritesThePdfTheUserNames()
    {
        ReportKit kit;
        OpenReport(kit.charges(), { "RR", "Exported" });
        ShowReport(false, QStringLiteral("Charges"), false, false);
        ReportView* view = loadedWindows<frmReportViewer>().first()->CRViewer1;
        // The target lies outside the PDF folder, so writtenPdfs stays empty when the export goes
        // where the user chose.
        const QString target = QDir(kit.files.path()).filePath(QStringLiteral("station charges.pdf"));

        testing::UiResponder responder;
        responder.onModal<QFileDialog>([&](QFileDialog& dialog) {
            // It proposes the report's name in the PDF folder.
            QCOMPARE(QFileInfo(dialog.selectedFiles().value(0)).fileName(), QStringLiteral("Charges.pdf"));
            // The user's choice replaces the proposed Charges.pdf, made from the caption.
            dialog.selectFile(target);
            static_cast<QDialog&>(dialog).accept(); // as the Save button does
        });
        testing::gui::click(view->exportButton());
        QVERIFY(responder.verify());

        QVERIFY(isPdf(target));
        const QString exported = testing::withoutBlanks(testing::pdfText(target));
        QVERIFY2(exported.contains(QLatin1String("[RR][Exported][]")), qPrintable(exported));
        QVERIFY(exported.contains(QLatin1String("1,840.75")));
        QVERIFY(view->statusLine()->text().contains(QDir::toNativeSeparators(target)));
        QVERIFY(kit.writtenPdfs().isEmpty()); // nothing printed

        // Cancelled: nothing is written.
        responder.onModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
        // exportReport returns the written path, or an empty string when the dialog is cancelled.
        QCOMPARE(view->exportReport(), QString());
        QVERIFY(responder.verify());
    }

    void exportFollowsThePrintButton()
    {
        ReportKit kit;
        g().ViewerPrintEnabled = false;
        OpenReport(kit.charges(), { "RR" });
        ShowReport(false, QStringLiteral("Results"), false, false);
        ReportView* view = loadedWindows<frmReportViewer>().first()->CRViewer1;
        // With printing not allowed, export is disabled as well.
        QVERIFY(!view->exportButton()->isEnabled());
        testing::gui::click(view->exportButton()); // no dialog opens

        g().ViewerPrintEnabled = true;
        OpenReport(kit.charges(), { "RR" });
        ShowReport(false, QStringLiteral("Results"), false, false);
        // The newest viewer is last in the list and takes up the flag as it now stands.
        QVERIFY(loadedWindows<frmReportViewer>().last()->CRViewer1->exportButton()->isEnabled());
    }

    void failedPrintOrExportIsShownAndTheViewerStays()
    {
        ReportKit kit;
        // A file where the PDF folder should be: nothing can be written there.
        const QString blocked = kit.write(QStringLiteral("not a folder"), "x");
        reports::setPdfFolder(QDir(blocked).filePath(QStringLiteral("pdfs")));
        OpenReport(kit.charges(), { "RR" });
        ShowReport(false, QStringLiteral("Charges"), false, false);
        frmReportViewer* viewer = loadedWindows<frmReportViewer>().first();

        testing::UiResponder responder;
        // Expectations are met in order: the print click raises the first message; the export
        // click opens the save dialog, whose chosen file also lies under the blocked path, then
        // raises the second.
        responder.expectContaining(QStringLiteral("Cannot create the folder")).buttons(ui::vbExclamation);
        responder.onModal<QFileDialog>([&](QFileDialog& dialog) {
            dialog.selectFile(QDir(blocked).filePath(QStringLiteral("out.pdf")));
            static_cast<QDialog&>(dialog).accept(); // as the Save button does
        });
        responder.expectContaining(QStringLiteral("Cannot create the folder")).buttons(ui::vbExclamation);
        testing::gui::click(viewer->CRViewer1->printButton());
        testing::gui::click(viewer->CRViewer1->exportButton());
        QVERIFY(responder.verify());
        // A failed print or export leaves the viewer open and the report still held.
        QVERIFY(viewer->isVisible());
        QVERIFY(g().ReportObject);
        // A folder of that name is not a written file either.
        QVERIFY_THROWS_EXCEPTION(reports::Error, viewer->CRViewer1->exportReportTo(kit.pdfs.path()));
    }

    void groupTree_data()
    {
        QTest::addColumn<bool>("showGroupTree");
        QTest::newRow("shown") << true;
        QTest::newRow("not shown") << false;
    }

    void groupTree()
    {
        QFETCH(bool, showGroupTree);
        ReportKit kit;
        OpenReport(kit.charges(), { "RR" });
        ShowReport(showGroupTree, QString(), false, false);
        frmReportViewer* viewer = loadedWindows<frmReportViewer>().first();

        QTreeWidget* tree = viewer->CRViewer1->groupTree();
        // isVisibleTo the viewer tests the tree's own visibility, apart from whether the window is
        // on screen.
        QCOMPARE(tree->isVisibleTo(viewer), showGroupTree);
        // A hidden tree is also disabled, so it takes no clicks.
        QCOMPARE(tree->isEnabled(), showGroupTree);
        // One top-level item per department, PH before RR.
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Department PH"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Department RR"));
    }

    void groupTreeLeadsToTheGroupsPage()
    {
        ReportKit kit;
        // Enough rows for the second department to start on the second page.
        for (int i = 0; i < 45; ++i)
            kit.fx.insert(QStringLiteral("STATION..tbRptCharge"),
                { { "Station", "RR" }, { "Dept", "PH" },
                    { "Item", QStringLiteral("Item %1").arg(i, 3, 10, QLatin1Char('0')) }, { "Qty", 1 },
                    { "Amount", 1.0 } });
        // The 45 extra PH rows push the PH group past the first page, so RR begins on page 2.
        OpenReport(kit.charges(), { "RR" });
        ShowReport(true, QString(), false, false);
        ReportView* view = loadedWindows<frmReportViewer>().first()->CRViewer1;
        QVERIFY(view->pageCount() >= 2);

        QTreeWidget* tree = view->groupTree();
        // Emitting itemClicked stands in for a user's click; pages count from 1.
        Q_EMIT tree->itemClicked(tree->topLevelItem(1), 0);
        QCOMPARE(view->currentPage(), 2);
        Q_EMIT tree->itemClicked(tree->topLevelItem(0), 0);
        QCOMPARE(view->currentPage(), 1);
    }

    void reportThatCannotBeReadLeavesNoWindow()
    {
        ReportKit kit;
        const QString path = kit.write(QStringLiteral("Broken.rpt"), testing::kBrokenReport);
        // Opening the broken file succeeds; the failure comes when ShowReport reads it.
        OpenReport(path, {});
        const auto opened = g().ReportObject;

        // The data error passes through ShowReport to the caller.
        QVERIFY_THROWS_EXCEPTION(data::Error, ShowReport(false, QStringLiteral("Broken"), false, false));
        deleteClosedWindows();
        QVERIFY(loadedWindows<frmReportViewer>().isEmpty());
        // After the failure the opened report is kept, not released.
        QCOMPARE(g().ReportObject, opened);
    }

    void showWithoutAnOpenReportIsAnError()
    {
        ReportKit kit;
        // With no report open, both the direct-print path and the viewer path throw reports::Error
        // and leave no window.
        QVERIFY_THROWS_EXCEPTION(reports::Error, ShowReport(false, QString(), true, false));
        QVERIFY_THROWS_EXCEPTION(reports::Error, ShowReport(false, QString(), false, false));
        deleteClosedWindows();
        QVERIFY(loadedWindows<frmReportViewer>().isEmpty());
    }
};
RR_REGISTER_TEST(ReportViewersTest);

#include "tst_reportviewers.moc"
