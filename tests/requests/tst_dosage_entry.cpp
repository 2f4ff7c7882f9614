// The medicine request window with a free-text dosage: its shifted columns,
// and the save that writes the dosage as written into the Frequency field of
// the request and of its log-book row (an apostrophe kept as a back-tick).
// The entry with route takes the route the same way and does not send it.
// A refused STAT value stays in the editor of the entry with route only.
// The request menu chooses the window by NurseShowDosage and NurseShowRoute.
#include "RequestBench.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "requests/frmPHEntrywithDosage.h"
#include "requests/frmPHEntrywithRouting.h"
#include "requests/frmPharmacyRequest.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace requests;
namespace gui = testing::gui;
using Cell = QPair<int, int>;
using W = frmPHEntrywithDosage;

// Each slot builds its own RequestBench, so every case starts from the constructor's settings and
// the admission it opens.
class DosageEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void dosageIsWrittenAsFrequency()
    {
        RequestBench bench;
        W& w = bench.open<W>();
        QCOMPARE(w.windowTitle(), QStringLiteral("Pharmacy Request Entry DOsage"));
        // Row 0 is the header. The shared colDosage index lands on a "Freq " heading here, because
        // this window shifts its columns.
        QCOMPARE(w.mshflexEntry->TextMatrix(0, colDosage), QStringLiteral("Freq "));
        testing::UiResponder ui;
        bench.enter(QStringLiteral("10001"));
        bench.enter(QStringLiteral("TID"));
        // TID gives quantity 3, and 3 at paracetamol's unit price of 5 gives the amount 15.
        QCOMPARE(bench.cell(1, W::colQuantity), QStringLiteral("3"));
        QCOMPARE(bench.cell(1, W::colAmount), QStringLiteral("15"));
        // Unlike the plain window, the editor stops in the free-text dosage cell before Quantity.
        QCOMPARE(bench.editorAt(), Cell(1, W::colFreeDosage));
        // Pasted text keeps its apostrophe (a typed one is dropped).
        w.txtEntry->setText(QStringLiteral("1 TAB'S AFTER MEALS"));
        gui::press(w.txtEntry, ui::vbKeyReturn);
        QCOMPARE(bench.editorAt(), Cell(1, W::colQuantity));
        bench.enter(QStringLiteral("4"));
        // 4 × 5 = 20: typing a new quantity reprices the line.
        QCOMPARE(bench.cell(1, W::colAmount), QStringLiteral("20"));
        bench.enter(QStringLiteral("FOR FEVER"));
        QCOMPARE(bench.editorAt(), Cell(1, W::colStat));
        bench.enter(QStringLiteral("N"));
        QCOMPARE(bench.editorAt(), Cell(2, colCode));
        // A line without the free-text dosage is complete too.
        bench.enter(QStringLiteral("10004"));
        bench.enter(QStringLiteral("BID"));
        // An empty free-text dosage is accepted; that line is saved with Frequency ''.
        bench.enter(QString());
        bench.enter(QStringLiteral("2"));

        // The dialog answers are registered before the click, because the save opens them modal.
        RequestBench::doctorAndUser(ui);
        gui::click(w.cmdMedOption[0]);
        QVERIFY(ui.verify());
        QVERIFY(!ui::forms().isLoaded<W>());
        // The request table and the log book must each hold exactly one row per line, with the
        // same values.
        for (const char* table : { "STATION..tbNurseCommunicationFile", "STATION..tbNurseLogBook" }) {
            QCOMPARE(bench.count(QLatin1String(table),
                         QStringLiteral(
                             "IDNum = '24000101' AND ItemID = '10001' AND Dosage = 'TID' AND Quantity = 4 "
                             "AND Amount = 20 AND Remarks = 'FOR FEVER' AND Frequency = '1 TAB`S AFTER "
                             "MEALS'")),
                1);
            QCOMPARE(bench.count(QLatin1String(table),
                         QStringLiteral(
                             "IDNum = '24000101' AND ItemID = '10004' AND Quantity = 2 AND Frequency = ''")),
                1);
        }
    }

    // The route is entered like the dosage but not sent.
    void routeIsNotSent()
    {
        RequestBench bench;
        // A fresh window opens with its own prompt.
        QCOMPARE(ui::forms().get<frmPHEntrywithRouting>().lblMessage->text(),
            QStringLiteral("Type Item Code or first four(4) letters of Item Name then press <Enter>."));
        frmPHEntrywithRouting& w = bench.open<frmPHEntrywithRouting>();
        QCOMPARE(w.windowTitle(), QStringLiteral("Pharmacy Request Entry"));
        QCOMPARE(w.mshflexEntry->TextMatrix(0, frmPHEntrywithRouting::colRoute), QStringLiteral("Route "));
        testing::UiResponder ui;
        bench.enter(QStringLiteral("10002"));
        bench.enter(QStringLiteral("OD"));
        // The third Enter fills the Route cell, which this window adds after Dosage.
        bench.enter(QStringLiteral("IV"));
        QCOMPARE(bench.cell(1, frmPHEntrywithRouting::colRoute), QStringLiteral("IV"));
        // Quantity follows at W::colQuantity, so this window and the dosage window share that
        // index.
        QCOMPARE(bench.editorAt(), Cell(1, W::colQuantity));
        bench.enter(QStringLiteral("2"));
        // 2 at ketorolac's in-patient price of 85 gives 170.
        QCOMPARE(bench.cell(1, W::colAmount), QStringLiteral("170"));
        RequestBench::doctorAndUser(ui);
        gui::click(w.cmdMedOption[0]);
        QVERIFY(ui.verify());
        // The entered route does not reach the Frequency field, which stays NULL rather than the
        // '' that a blank free dosage gives.
        QCOMPARE(bench.count(QStringLiteral("STATION..tbNurseCommunicationFile"),
                     QStringLiteral(
                         "IDNum = '24000101' AND ItemID = '10002' AND RecordStatus = '' AND Quantity = 2 "
                         "AND Dosage = 'OD' AND Frequency IS NULL")),
            1);
    }

    // A refused STAT value: the message, the cell back to "N". The entry with
    // route keeps the typed text in the editor; the other medicine windows
    // show the cell's default there.
    void refusedStatValue_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("editorAfter");
        QTest::newRow("with route") << "frmPHEntrywithRouting"
                                    << "X";
        QTest::newRow("with dosage") << "frmPHEntrywithDosage"
                                     << "N";
        QTest::newRow("plain") << "frmPHEntry"
                               << "N";
    }
    void refusedStatValue()
    {
        QFETCH(QString, window);
        QFETCH(QString, editorAfter);
        RequestBench bench;
        frmPHEntry* w = nullptr;
        // The routing window is checked at W::colStat too; only the plain window uses
        // frmPHEntry::colStat.
        int statColumn = W::colStat;
        if (window == QLatin1String("frmPHEntrywithRouting")) {
            w = &bench.open<frmPHEntrywithRouting>();
        } else if (window == QLatin1String("frmPHEntrywithDosage")) {
            w = &bench.open<W>();
        } else {
            w = &bench.open<frmPHEntry>();
            statColumn = frmPHEntry::colStat;
        }
        testing::UiResponder ui;
        bench.enter(QStringLiteral("10001"));
        bench.enter(QStringLiteral("TID"));
        // The shifted windows have one more cell before Quantity (route or free dosage), and "PO"
        // fills it; the plain window has no such cell.
        if (statColumn == W::colStat)
            bench.enter(QStringLiteral("PO"));
        bench.enter(QStringLiteral("4"));
        bench.enter(QStringLiteral("AFTER MEALS"));
        QCOMPARE(bench.editorAt(), Cell(1, statColumn));
        // The expectation is set before the Enter that raises the message.
        ui.expect(QStringLiteral("Invalid entry! Please enter <Y> STAT and <N> Non STAT."))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbInformation);
        bench.enter(QStringLiteral("X"));
        QVERIFY(ui.verify());
        QCOMPARE(bench.cell(1, statColumn), QStringLiteral("N"));
        QCOMPARE(bench.editorAt(), Cell(1, statColumn));
        // This is where the windows differ: the routing window leaves the refused "X" in the
        // editor.
        QCOMPARE(w->txtEntry->text(), editorAfter);
        bench.enter(QStringLiteral("Y"));
        QCOMPARE(bench.cell(1, statColumn), QStringLiteral("Y"));
        QCOMPARE(bench.editorAt(), Cell(2, colCode));
    }

    void menuChoosesTheWindowBySettings_data()
    {
        QTest::addColumn<QString>("dosage");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("window");
        QTest::newRow("dosage") << "1"
                                << "0"
                                << "frmPHEntrywithDosage";
        // With both settings on, the dosage window is the one that opens.
        QTest::newRow("dosage and route") << "1"
                                          << "1"
                                          << "frmPHEntrywithDosage";
        QTest::newRow("route") << "0"
                               << "1"
                               << "frmPHEntrywithRouting";
        QTest::newRow("neither") << "0"
                                 << "0"
                                 << "frmPHEntry";
    }
    void menuChoosesTheWindowBySettings()
    {
        QFETCH(QString, dosage);
        QFETCH(QString, route);
        QFETCH(QString, window);
        RequestBench bench;
        bench.setNurseSetup(QStringLiteral("NurseShowDosage"), dosage);
        bench.setNurseSetup(QStringLiteral("NurseShowRoute"), route);
        frmPharmacyRequest& menu = ui::forms().get<frmPharmacyRequest>();
        menu.setSetRevenue(QStringLiteral("PH"));
        gui::showAndActivate(&menu);
        testing::UiResponder ui;
        QString opened;
        // The handler records which window came up and unloads it, so the modal call returns and
        // the click finishes.
        auto close = [&opened](frmPHEntry& w) {
            opened = w.objectName();
            w.Unload();
        };
        // Each handler takes the window as frmPHEntry&, so the objectName comparison is what tells
        // the three types apart.
        if (window == QLatin1String("frmPHEntry"))
            ui.onModal<frmPHEntry>(close);
        else if (window == QLatin1String("frmPHEntrywithRouting"))
            ui.onModal<frmPHEntrywithRouting>(close);
        else
            ui.onModal<W>(close);
        // The second request button opens whichever medicine entry window the two settings choose.
        gui::click(menu.cmdRequest[1]);
        QVERIFY(ui.verify());
        QCOMPARE(opened, window);
    }
};

// Registers the class with the suite's test registry.
RR_REGISTER_TEST(DosageEntryTest);
#include "tst_dosage_entry.moc"
