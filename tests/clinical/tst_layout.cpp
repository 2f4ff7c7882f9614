// The documentation pages with the main window maximised on a 1366x768
// screen: the lists show several rows, grid columns fit their headings and
// values within the grid's width (no sideways scrolling), and every button
// is shown. With the environment variable
// RR_SCREENSHOTS naming a folder, each page is saved there as a PNG.
#include "clinical/ClinicalSummary.h"
#include "clinical/NursesNotes.h"
#include "clinical/NursingProfile.h"
#include "clinical/VitalSigns.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "shell/mdiOrMenu.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>

namespace gui = testing::gui;

namespace {

// Counts the whole rows that fit in the grid's viewport, because integer division drops a partly
// shown row. For example, a 200 px viewport with 30 px rows gives 6. A zero row height gives 0
// instead of dividing by zero.
int visibleRows(const ui::FlexGrid* grid)
{
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    return rowHeight > 0 ? grid->viewport()->height() / rowHeight : 0;
}

} // namespace

class ClinicalLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesAt1366x768()
    {
        testing::StartUpBench bench;
        testing::UiResponder ui;
        mdiOrMenu& main = bench.showMainWindow();
        frmFinal& w = bench.openWorkspace(QStringLiteral("100001"), QStringLiteral("24000101"));

        // Before checking, the layouts are settled, so each control's visibility and width are
        // final. The name labels any failure and names the screenshot, for example
        // "clinical-vitalsigns".
        const auto look = [&](const QString& name, const QList<QWidget*>& shown) {
            testing::settle();
            for (QWidget* control : shown)
                QVERIFY2(control->isVisible() && control->width() > 0, qPrintable(name));
            testing::shoot(&main, QStringLiteral("clinical-") + name);
        };
        // A grid fits when no column's heading or values are cut, no column lies past the visible
        // width, and at least `rows` rows show. Each message lists the offending columns or names
        // the grid.
        const auto fits = [](ui::FlexGrid* grid, int rows) {
            QVERIFY2(gui::cutColumns(*grid).isEmpty(), qPrintable(gui::cutColumns(*grid).join(u'\n')));
            QVERIFY2(gui::columnsPastView(*grid).isEmpty(), qPrintable(gui::columnsPastView(*grid)));
            QVERIFY2(visibleRows(grid) >= rows, qPrintable(grid->objectName()));
        };

        w.tabSSTab1->setCurrentIndex(frmFinal::TabVitalSigns);
        auto* vital = w.findChild<clinical::VitalSignsPage*>();
        look(QStringLiteral("vitalsigns"),
            { vital->cmdSaveVitalSign, vital->cmdPrintVitalSigns, vital->cmdVitalExit[0], vital->txtO2Sat });
        fits(vital->history, 6);

        w.tabSSTab1->setCurrentIndex(frmFinal::TabNursesNotes);
        auto* notes = w.findChild<clinical::NursesNotesPage*>();
        look(QStringLiteral("notes-entry"),
            { notes->cmdSaveNotes[0], notes->cmdDeleteNote, notes->cmdNotesExit });
        // Switches the notes notebook to its second page and chooses the note on row 2. The save
        // and print buttons checked next are enabled only while a note is chosen.
        notes->notebook->setCurrentIndex(1);
        gui::clickCell(notes->mshflexPrevNotes, 2, 1);
        look(QStringLiteral("notes-past"),
            { notes->cmdSaveNotes[1], notes->cmdSaveNotes[2], notes->cmdNotesPrint });
        fits(notes->mshflexPrevNotes, 6);

        w.tabSSTab1->setCurrentIndex(frmFinal::TabPatientProfile);
        auto* profile = w.findChild<clinical::NursingProfilePage*>();
        look(QStringLiteral("profile-admitting"),
            { profile->chkPH[17], profile->chkAllergy[11], profile->chkPSH[2], profile->txtFMOthers,
                profile->cmdSaveprofile, profile->cmdViewSummary });
        // Shows the second page of the profile's own tab widget, which holds the examination
        // boxes.
        profile->tabPatientProfile->setCurrentIndex(1);
        look(QStringLiteral("profile-examination"), { profile->txtNeurological, profile->txtOtherPE });

        w.tabSSTab1->setCurrentIndex(frmFinal::TabClinicalSummary);
        auto* summary = w.findChild<clinical::ClinicalSummaryPage*>();
        // The summary's buttons and grid are looked at only after cmdClinical[0] is clicked, and
        // the grid must then show at least four rows.
        gui::click(summary->cmdClinical[0]);
        look(QStringLiteral("summary"), { summary->cmdClinicalOption[1], summary->cmdClinical[1] });
        fits(summary->mshflexClin, 4);
        // The summary keeps its fonts (tst_summary): a line wider than the pane scrolls sideways.
        QVERIFY(!summary->rtbClinical->toPlainText().isEmpty());
    }
};

// Registers the test class so the test runner picks it up.
RR_REGISTER_TEST(ClinicalLayoutTest);
#include "tst_layout.moc"
