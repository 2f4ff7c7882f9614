// The patient information box: the patient list's row at SearchRow.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "shell/ShellBench.h"
#include "shell/ShellHooks.h"
#include "shell/ShellVariables.h"
#include "shell/frmInfo.h"
#include "shell/mdiOrMenu.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmSearch.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

class PatientInfoTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the list's admission text and the text the box must show: "5/13/2024 2:30:00
    // PM" becomes "05/13/2024 02:30:00 PM", with month, day and hour padded to two digits.
    void showsTheListRow_data()
    {
        QTest::addColumn<bool>("inPatients");
        QTest::addColumn<QString>("admissionDate");
        QTest::addColumn<QString>("shownDate");
        QTest::addColumn<QString>("room");
        QTest::newRow("in-patient") << true << "5/13/2024 8:05:00 AM"
                                    << "05/13/2024 08:05:00 AM"
                                    << "RR-01";
        // The room hook below still answers RR-01 here, so ER/OPD shows that an out-patient's room
        // is not taken from it.
        QTest::newRow("out-patient: always ER/OPD") << false << "5/13/2024 2:30:00 PM"
                                                    << "05/13/2024 02:30:00 PM"
                                                    << "ER/OPD";
        // A bare date is shown with midnight added, as 12:00:00 AM.
        QTest::newRow("a date without a time gets one") << true << "5/13/2024"
                                                        << "05/13/2024 12:00:00 AM"
                                                        << "RR-01";
    }
    void showsTheListRow()
    {
        QFETCH(bool, inPatients);
        QFETCH(QString, admissionDate);
        QFETCH(QString, shownDate);
        QFETCH(QString, room);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = bench.start();
        QVERIFY(main);
        main->Timer1.stop();

        frmSearch& search = ui::forms().get<frmSearch>();
        search.optPatientType[inPatients ? 0 : 1]->setChecked(true);
        ui::FlexGrid* list = search.mshflexList;
        // Three rows are made so the patient can sit in row 2 and row 1 stays blank; a box that
        // read the first data row instead of SearchRow would show empty labels.
        list->setRows(3);
        list->setTextMatrix(2, 1, QStringLiteral("000456"));
        list->setTextMatrix(2, 2, QStringLiteral("2024000123"));
        list->setTextMatrix(2, 3, QStringLiteral("SANTOS, MARIA LOPEZ"));
        list->setTextMatrix(2, 4, admissionDate);
        g().SearchRow = 2;
        // Stands in for the admission's room lookup, so the in-patient rows expect RR-01.
        shell::hooks().AdmissionRoom = [] { return QStringLiteral("RR-01"); };

        // The box is modal, so its labels are checked inside the handler; closing it ends the
        // modal run and lets trigger return.
        ui.onModal<frmInfo>([&](frmInfo& box) {
            QCOMPARE(box.Caption(), QStringLiteral("Patient Information"));
            QCOMPARE(box.lblPatient->text(), QStringLiteral("SANTOS, MARIA LOPEZ"));
            QCOMPARE(box.lblInfo[0]->text(), QStringLiteral("000456"));
            QCOMPARE(box.lblInfo[1]->text(), QStringLiteral("2024000123"));
            QCOMPARE(box.lblInfo[2]->text(), shownDate);
            QCOMPARE(box.lblInfo[3]->text(), room);
            QCOMPARE(box.lblHopital[2]->text(), QStringLiteral("Admission Date "));
            box.close();
        });
        main->mnuInfo->setEnabled(true); // as after a pick in the list
        main->mnuInfo->trigger();
        QVERIFY(ui.verify());
        // The box is unloaded once closed, not just hidden.
        QVERIFY(!ui::forms().isLoaded<frmInfo>());
    }
};
RR_REGISTER_TEST(PatientInfoTest);

#include "tst_info.moc"
