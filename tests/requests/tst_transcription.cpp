// The transcription of medicine orders: the lines of one save under one
// assessment number from the billing counter, the save without a complete
// line and a failing save; the status list and the revoke.
#include "RequestBench.h"

#include "platform/ui/FlexGrid.h"
#include "requests/frmTranscription.h"
#include "requests/frmTranscriptionStatus.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;
using T = frmTranscription;

namespace {

// The window is taken from the form registry and shown, and the entry editor is put on the code
// cell of row 1. Without that placement, the type() calls below would have no cell to fill.
T& openTranscription()
{
    T& w = ui::forms().get<T>();
    gui::showAndActivate(&w);
    w.PutTextBox(T::colCode, 1);
    return w;
}

// Selecting all the text and pressing Back empties the editor, so the new text replaces any
// earlier text instead of being appended. Return commits the text and moves to the next cell.
void type(T& w, const QString& text)
{
    w.txtEntry->selectAll();
    gui::press(w.txtEntry, ui::vbKeyBack);
    gui::type(w.txtEntry, text);
    gui::press(w.txtEntry, ui::vbKeyReturn);
}

// Fills one line in column order. The final empty entry commits blank remarks, which finishes the
// line and moves on to the next row.
void line(T& w, const QString& code, const QString& dosage, const QString& quantity)
{
    type(w, code);
    type(w, dosage);
    type(w, quantity);
    type(w, QString());
}

// Reads the billing assessment counter. Its value is the number the next save will use: it is 7001
// before any save, and the first save is stored as AS7001.
QString counter(RequestBench& bench)
{
    return bench.value(QStringLiteral("SELECT AssessmentNum FROM BILLING..tbAssessmentNum"));
}

} // namespace

// Every slot drives frmTranscription through the keyboard helpers above, and checks the saved rows
// and the counter through the bench.
class TranscriptionTest : public QObject
{
    Q_OBJECT

private slots:
    // The window opens with the item prompt ending in four dots; typing in a
    // cell puts that column's own prompt, ending in one.
    void promptsByColumn_data()
    {
        QTest::addColumn<QStringList>("entered"); // cells entered before the typing
        QTest::addColumn<QString>("prompt");
        // With no cells entered, typing in the code cell replaces the opening prompt with the
        // one-dot form.
        QTest::newRow("item code") << QStringList {}
                                   << "Type Item Code or first 4 letters of Item Name then Press <Enter>.";
        QTest::newRow("dosage") << QStringList { QStringLiteral("10001") }
                                << "Type Dosage Code or first letters of Dosage Name then Press <Enter>.";
        QTest::newRow("quantity") << QStringList { QStringLiteral("10001"), QStringLiteral("TID") }
                                  << "Type Quantity to request then Press <Enter>.";
        QTest::newRow("remarks") << QStringList { QStringLiteral("10001"), QStringLiteral("TID"),
            QStringLiteral("4") } << "Type Addition Remarks and then Press <Enter>.";
    }
    // The cells in `entered` are committed with Return. A single "1" is then typed without Return,
    // so the editor stays in the next column and shows that column's prompt.
    void promptsByColumn()
    {
        QFETCH(QStringList, entered);
        QFETCH(QString, prompt);
        RequestBench bench;
        T& w = openTranscription();
        QCOMPARE(w.lblMessage->text(),
            QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>...."));
        testing::UiResponder ui;
        for (const QString& text : entered)
            type(w, text);
        gui::type(w.txtEntry, QStringLiteral("1"));
        QCOMPARE(w.lblMessage->text(), prompt);
        QVERIFY(ui.verify());
    }

    // Two saves run on one bench, each in a freshly opened window, and each saves two lines. Both
    // lines of a save share one number (AS7001, then AS7002), so the counter moves from 7001 to
    // 7003 and never by the number of lines.
    void oneSaveTakesOneNumber()
    {
        RequestBench bench;
        for (const QString& expected : { QStringLiteral("AS7001"), QStringLiteral("AS7002") }) {
            T& w = openTranscription();
            QCOMPARE(w.txtId->text(), QStringLiteral("24000101"));
            testing::UiResponder ui;
            line(w, QStringLiteral("10001"), QStringLiteral("TID"), QStringLiteral("4"));
            // Quantity 4 of item 10001 gives amount 20, that is 5 for one unit.
            QCOMPARE(w.cell(1, T::colAmount), QStringLiteral("20"));
            line(w, QStringLiteral("10004"), QStringLiteral("OD"), QStringLiteral("1"));
            ui.expect(QStringLiteral("Transcription successfully saved!"))
                .title(QStringLiteral("Notification"));
            gui::click(w.cmdMedOption[0]);
            QVERIFY(ui.verify());
            QVERIFY(!ui::forms().isLoaded<T>());
            // Each save must write exactly two rows under its own number, with an empty Status and
            // the user HN01.
            QCOMPARE(bench.count(QStringLiteral("STATION..tbNurseTranscription"),
                         QStringLiteral(
                             "IDNum = '24000101' AND AssessNum = '%1' AND Status = '' AND UserID = 'HN01'")
                             .arg(expected)),
                2);
        }
        QCOMPARE(counter(bench), QStringLiteral("7003"));
    }

    // A line with only its code is incomplete. The save refuses, the window stays open, and the
    // counter is not advanced.
    void nothingCompleteIsNotSaved()
    {
        RequestBench bench;
        T& w = openTranscription();
        testing::UiResponder ui;
        type(w, QStringLiteral("10001")); // no dosage yet
        ui.expect(QStringLiteral("There is no complete order to save. Nothing was saved."));
        gui::click(w.cmdMedOption[0]);
        QVERIFY(ui.verify());
        QVERIFY(ui::forms().isLoaded<T>());
        QCOMPARE(counter(bench), QStringLiteral("7001"));
    }

    // Two complete lines are entered, then a trigger makes the insert of the second line fail.
    // Afterwards there are no rows for the patient and the counter is still 7001, so the first
    // line's row is not kept either. The grid still holds both lines for another try.
    void failingSaveWritesNothing()
    {
        RequestBench bench;
        T& w = openTranscription();
        testing::UiResponder ui;
        line(w, QStringLiteral("10001"), QStringLiteral("TID"), QStringLiteral("4"));
        line(w, QStringLiteral("10004"), QStringLiteral("OD"), QStringLiteral("1"));
        // The trigger aborts only rows with item 10004. The raised text "notes locked" is what the
        // error box must contain.
        bench.fx.exec(
            QStringLiteral("CREATE TRIGGER STATION.tstNotesLocked BEFORE INSERT ON tbNurseTranscription "
                           "WHEN NEW.ItemID = '10004' BEGIN SELECT RAISE(ABORT, 'notes locked'); END"));
        ui.expectContaining(QStringLiteral("notes locked"));
        gui::click(w.cmdMedOption[0]);
        QVERIFY(ui.verify());
        QVERIFY(ui::forms().isLoaded<T>());
        QCOMPARE(counter(bench), QStringLiteral("7001"));
        QCOMPARE(bench.count(
                     QStringLiteral("STATION..tbNurseTranscription"), QStringLiteral("IDNum = '24000101'")),
            0);
        QCOMPARE(w.cell(2, T::colCode), QStringLiteral("10004"));
    }

    // Patient 24000103 has one pending transcription, AS7000, so the grid has 2 rows: the heading
    // and one record. Column 5 holds the number and column 7 the status.
    void statusListAndRevoke()
    {
        RequestBench bench(QStringLiteral("24000103"), QStringLiteral("100003"));
        frmTranscriptionStatus& s = ui::forms().get<frmTranscriptionStatus>();
        gui::showAndActivate(&s);
        QCOMPARE(s.MSHFlexAssess->Rows(), 2);
        QCOMPARE(s.MSHFlexAssess->TextMatrix(1, 5), QStringLiteral("AS7000"));
        QCOMPARE(s.MSHFlexAssess->TextMatrix(1, 7), QStringLiteral("PENDING"));
        QVERIFY(s.cmdOption[0]->isEnabled());
        testing::UiResponder ui;
        // Answering Yes revokes the transcription and updates its status cell in place.
        // Double-clicking the revoked row is then refused with its own box.
        ui.expect(QStringLiteral("Are you sure to revoke this transcription?"), ui::vbYes);
        gui::click(s.cmdOption[0]);
        QCOMPARE(s.MSHFlexAssess->TextMatrix(1, 7), QStringLiteral("REVOKED"));
        ui.expect(QStringLiteral("Can't Revoke this Transcription! It is already been REVOKED."))
            .title(QStringLiteral("Notification"));
        gui::doubleClickCell(s.MSHFlexAssess, 1, 2);
        QVERIFY(ui.verify());
    }

    // With no transcriptions for the default patient, both the list and the revoke button are
    // disabled.
    void emptyStatusList()
    {
        RequestBench bench;
        frmTranscriptionStatus& s = ui::forms().get<frmTranscriptionStatus>();
        gui::showAndActivate(&s);
        QVERIFY(!s.MSHFlexAssess->isEnabled());
        QVERIFY(!s.cmdOption[0]->isEnabled());
    }
};

RR_REGISTER_TEST(TranscriptionTest);
#include "tst_transcription.moc"
