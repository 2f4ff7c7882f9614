// The request form reprint: the patient's transactions of one department,
// the items of the one picked, and the duplicate form after validation.
#include "RequestBench.h"
#include "platform/data/DateText.h"

#include "platform/reports/frmReportMedicationsheet.h"
#include "platform/ui/FlexGrid.h"
#include "requests/frmRequestReprint.h"
#include "services/frmTransaction_UserValidation.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace gui = testing::gui;

namespace {

// RevenueID is assigned before the form is shown and activated, because the tests read the grids
// as soon as this returns.
frmRequestReprint& showReprint(const QString& revenue)
{
    frmRequestReprint& w = ui::forms().get<frmRequestReprint>();
    w.RevenueID = revenue;
    gui::showAndActivate(&w);
    return w;
}

} // namespace

class ReprintTest : public QObject
{
    Q_OBJECT

private slots:
    void transactionItemsAndDuplicate()
    {
        RequestBench bench;
        frmRequestReprint& w = showReprint(QStringLiteral("PH"));
        QCOMPARE(w.windowTitle(), QStringLiteral("REQUEST FORM REPRINTING"));
        // Row 0 is the header row, so two rows mean exactly one transaction for this patient and
        // department.
        QCOMPARE(w.mshPerTransaction->Rows(), 2); // the ketorolac request of yesterday
        QCOMPARE(w.mshPerTransaction->TextMatrix(0, 1), QStringLiteral("Date/Time Requested "));
        QCOMPARE(w.mshPerTransaction->TextMatrix(1, 3), QStringLiteral("1"));
        // The request time as "mm/dd/yyyy hh:mm:ss AM/PM", the nurse with the middle initial.
        const QDateTime requested
            = data::parseDateText(w.mshPerTransaction->TextMatrix(1, 4).section(u'|', 0, 0));
        // Column 4 holds '|'-separated text whose first field is the request time. It is checked
        // as valid first, so a parse failure shows up on its own and not as a mismatched string in
        // the next comparison.
        QVERIFY(requested.isValid());
        QCOMPARE(w.mshPerTransaction->TextMatrix(1, 1),
            requested.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")));
        // The pattern asks for upper-case surname words, a comma, given-name words and one initial
        // with a period. On failure the actual cell text is printed.
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z ]+, [A-Z ]+ [A-Z]\\.$"))
                     .match(w.mshPerTransaction->TextMatrix(1, 2))
                     .hasMatch(),
            qPrintable(w.mshPerTransaction->TextMatrix(1, 2)));
        // Picking the transaction row fills mshDetailed with that transaction's items.
        gui::clickCell(w.mshPerTransaction, 1, 1);
        QCOMPARE(w.mshDetailed->TextMatrix(1, 1), QStringLiteral("10002"));
        QCOMPARE(w.mshDetailed->TextMatrix(1, 3), QStringLiteral("PRN"));
        QCOMPARE(w.mshDetailed->TextMatrix(1, 4), QStringLiteral("2"));
        // Column 3 of the item grid is visible in PH mode. In the CS case below it has zero width.
        QVERIFY(w.mshDetailed->ColWidth(3) > 0);

        // Both handlers are registered before Print is clicked, since the validation dialog and
        // then the report viewer open modally inside that click.
        testing::UiResponder ui;
        ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) {
            d.txtUserID->setText(QStringLiteral("SN01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            gui::click(d.cmdOK);
        });
        QString caption;
        ui.onModal<frmReportMedicationsheet>([&caption](frmReportMedicationsheet& viewer) {
            caption = viewer.windowTitle();
            // Unloading the viewer ends its modal run so the Print click can return.
            viewer.Unload();
        });
        gui::click(w.cmdPrint);
        QVERIFY(ui.verify());
        QCOMPARE(caption, QStringLiteral("PHARMACY REQUEST FORM"));

        // A transaction without items (revoked since) empties the item list.
        bench.fx.exec(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'R' "
                                     "WHERE RequestNum = '100003'"));
        // After request 100003 is marked 'R', picking the row again reloads the items, and none
        // are left. The first item cell is therefore empty and no longer holds the earlier 10002.
        gui::clickCell(w.mshPerTransaction, 1, 2);
        QVERIFY(w.mshDetailed->TextMatrix(1, 1).isEmpty());
    }

    void nothingToReprint()
    {
        RequestBench bench(QStringLiteral("24000102"), QStringLiteral("100002"));
        frmRequestReprint& w = showReprint(QStringLiteral("CS"));
        // Here, in CS mode, column 3 of the item grid has zero width, unlike the PH case above.
        QCOMPARE(w.mshDetailed->ColWidth(3), 0);
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Please select request transaction to reprint."))
            .title(QStringLiteral("Notification"));
        // With no transaction picked, Print only shows the notification.
        gui::click(w.cmdPrint);
        QVERIFY(ui.verify());
    }
};

// Registers the test class with the suite's registry.
RR_REGISTER_TEST(ReprintTest);
#include "tst_reprint.moc"
