// Work in progress on the clinical pages is kept: a profile edit survives a
// tab switch (and tells the workspace it is unsaved), a typed apostrophe in
// a note is kept and stored as a back-tick, and an unsaved note is reported.
#include "ClinicalBench.h"

#include "clinical/ClinicalPages.h"
#include "clinical/NursesNotes.h"
#include "clinical/NursingProfile.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace gui = testing::gui;
using clinical::NursesNotesPage;
using clinical::NursingProfilePage;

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
