// Work in progress on the clinical pages is kept: a profile edit survives a
// tab switch (and tells the workspace it is unsaved), a typed apostrophe in
// a note is kept and stored as a back-tick, and an unsaved note and typed
// vital signs are reported.
#include "ClinicalBench.h"

#include "clinical/ClinicalPages.h"
#include "clinical/NursesNotes.h"
#include "clinical/NursingProfile.h"
#include "clinical/VitalSigns.h"
#include "services/Workspace.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace gui = testing::gui;
using clinical::NursesNotesPage;
using clinical::NursingProfilePage;
using clinical::VitalSignsPage;

class OpenWorkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Edit, tick and type, go to another tab and back: the ticks and the
    // text are still there, Save still saves them; the workspace is told.
    void profileEditSurvivesATabSwitch()
    {
        ClinicalBench bench;
        NursingProfilePage* page = bench.openPage<NursingProfilePage>(frmFinal::TabPatientProfile);
        QVERIFY(page);
        frmFinal& w = *bench.openShown(frmFinal::TabPatientProfile);
        QVERIFY(clinical::unsavedWork(w).isEmpty());
        gui::click(page->cmdUpdate);
        const bool wasTicked = page->chkAllergy[5]->isChecked();
        page->chkAllergy[5]->setChecked(!wasTicked);
        page->txtSkin->setPlainText(QStringLiteral("Warm and dry"));
        QCOMPARE(clinical::unsavedWork(w), QStringLiteral("an edit of the patient profile"));

        w.tabSSTab1->setCurrentIndex(frmFinal::TabVitalSigns);
        w.tabSSTab1->setCurrentIndex(frmFinal::TabPatientProfile);
        QCOMPARE(page->chkAllergy[5]->isChecked(), !wasTicked);
        QCOMPARE(page->txtSkin->toPlainText(), QStringLiteral("Warm and dry"));
        QVERIFY(page->cmdSaveprofile->isEnabled());
        QVERIFY(!page->txtSkin->isReadOnly());

        {
            testing::UiResponder r;
            ClinicalBench::validate(r);
            r.expect(QStringLiteral("Patient Profile Successfully Updated!"));
            gui::click(page->cmdSaveprofile);
        }
        QCOMPARE(
            bench.fx
                .value(QStringLiteral("SELECT PEskin FROM STATION..tbNurseProfile WHERE IDNum = '24000101'"))
                .toString(),
            QStringLiteral("Warm and dry"));
        QVERIFY(clinical::unsavedWork(w).isEmpty());
        // Without an edit a tab switch shows what is stored again.
        page->txtSkin->setPlainText(QStringLiteral("scribble"));
        w.tabSSTab1->setCurrentIndex(frmFinal::TabVitalSigns);
        w.tabSSTab1->setCurrentIndex(frmFinal::TabPatientProfile);
        QCOMPARE(page->txtSkin->toPlainText(), QStringLiteral("Warm and dry"));
    }

    // Vital signs typed and not saved are the page's unsaved work, counted
    // by vital sign (the two pressure boxes are one); a save empties it.
    void typedVitalSignsAreUnsavedWork_data()
    {
        QTest::addColumn<QStringList>("typed"); // box name=text
        QTest::addColumn<QString>("work");
        QTest::newRow("nothing") << QStringList() << QString();
        QTest::newRow("blanks only") << QStringList { "txtTemperature=  " } << QString();
        QTest::newRow("systolic") << QStringList { "txtBloodPressure0=120" }
                                  << QStringLiteral("1 unsaved vital sign");
        QTest::newRow("diastolic only")
            << QStringList { "txtBloodPressure1=80" } << QStringLiteral("1 unsaved vital sign");
        QTest::newRow("both pressure boxes") << QStringList { "txtBloodPressure0=120",
            "txtBloodPressure1=80" } << QStringLiteral("1 unsaved vital sign");
        QTest::newRow("oxygen saturation")
            << QStringList { "txtO2Sat=97" } << QStringLiteral("1 unsaved vital sign");
        QTest::newRow("every box") << QStringList { "txtBloodPressure0=120", "txtBloodPressure1=80",
            "txtTemperature=37", "txtRespiratoryrate=18", "txtPulserate=80", "txtO2Sat=97" }
                                   << QStringLiteral("5 unsaved vital signs");
    }
    void typedVitalSignsAreUnsavedWork()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, work);
        ClinicalBench bench;
        VitalSignsPage* page = bench.openPage<VitalSignsPage>(frmFinal::TabVitalSigns);
        QVERIFY(page);
        for (const QString& entry : typed)
            page->findChild<QLineEdit*>(entry.section(u'=', 0, 0))->setText(entry.section(u'=', 1));
        QCOMPARE(page->unsavedWork(), work);
        frmFinal& w = *ui::forms().find<frmFinal>();
        QCOMPARE(clinical::unsavedWork(w), work);
        const QList<services::PageWork> pages = clinical::unsavedPages(w);
        QCOMPARE(pages.isEmpty(), work.isEmpty());
        if (!work.isEmpty())
            QCOMPARE(pages.first(), (services::PageWork { QStringLiteral("Vital Signs"), work }));
    }

    // Going to another tab and back keeps the vital signs typed (the history
    // is read again); "&Refresh" is the nurse's own choice to empty them.
    void typedVitalSignsSurviveATabSwitch()
    {
        ClinicalBench bench;
        VitalSignsPage* page = bench.openPage<VitalSignsPage>(frmFinal::TabVitalSigns);
        QVERIFY(page);
        frmFinal& w = *ui::forms().find<frmFinal>();
        page->txtTemperature->setText(QStringLiteral("38.5"));
        w.tabSSTab1->setCurrentIndex(frmFinal::TabNursesNotes);
        w.tabSSTab1->setCurrentIndex(frmFinal::TabVitalSigns);
        QCOMPARE(page->txtTemperature->text(), QStringLiteral("38.5"));
        gui::click(page->cmdVitalExit[1]);
        QCOMPARE(page->txtTemperature->text(), QString());
        QCOMPARE(page->unsavedWork(), QString());
    }

    // The three pages at once, in the order of the tabs.
    void everyPageWithWorkIsNamed()
    {
        ClinicalBench bench;
        frmFinal& w = *bench.openShown(frmFinal::TabPatientProfile);
        gui::click(clinical::profilePage(w)->cmdUpdate);
        clinical::notesPage(w)->txtNotesEntry->setPlainText(QStringLiteral("Asleep"));
        clinical::vitalSignsPage(w)->txtTemperature->setText(QStringLiteral("37.2"));
        const QList<services::PageWork> expected {
            { QStringLiteral("Vital Signs"), QStringLiteral("1 unsaved vital sign") },
            { QStringLiteral("Nurses Notes"), QStringLiteral("an unsaved nurses' note") },
            { QStringLiteral("Patient Profile"), QStringLiteral("an edit of the patient profile") },
        };
        QCOMPARE(clinical::unsavedPages(w), expected);
        QCOMPARE(clinical::unsavedWork(w),
            QStringLiteral(
                "1 unsaved vital sign, an unsaved nurses' note and an edit of the patient profile"));
    }

    // An apostrophe typed into the note box stays there (the workspace drops
    // it in its other boxes) and is stored as a back-tick.
    void apostropheInANote()
    {
        ClinicalBench bench;
        frmFinal* w = bench.openShown(frmFinal::TabNursesNotes);
        QVERIFY(w);
        NursesNotesPage* page = clinical::notesPage(*w);
        gui::focus(page->txtNotesEntry);
        gui::type(page->txtNotesEntry, QStringLiteral("can't sleep"));
        QCOMPARE(page->txtNotesEntry->toPlainText(), QStringLiteral("can't sleep"));
        QCOMPARE(clinical::unsavedWork(*w), QStringLiteral("an unsaved nurses' note"));
        {
            testing::UiResponder r;
            ClinicalBench::validate(r);
            gui::click(page->cmdSaveNotes[0]);
        }
        QCOMPARE(bench.fx
                     .value(QStringLiteral(
                         "SELECT Notes FROM STATION..tbNurseNotes ORDER BY TransNum DESC LIMIT 1"))
                     .toString(),
            QStringLiteral("can`t sleep"));
        QVERIFY(clinical::unsavedWork(*w).isEmpty());

        // Elsewhere in the workspace the apostrophe is still dropped.
        QLineEdit* complaints = clinical::profilePage(*w)->txtChiefComplaints;
        gui::focus(complaints);
        complaints->setReadOnly(false);
        complaints->clear();
        gui::type(complaints, QStringLiteral("can't"));
        QCOMPARE(complaints->text(), QStringLiteral("cant"));
    }
};

RR_REGISTER_TEST(OpenWorkTest);
#include "tst_open_work.moc"
