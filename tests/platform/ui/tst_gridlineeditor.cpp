// The grid line editor: the walk through the editable columns, locks, the
// column rules (look-up, validation, filters), new numbered rows, the keys a
// window gives, and the editor's place over the cell.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Keys.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

namespace gui = testing::gui;

namespace {

enum Col
{
    NUM = 0,
    CODE = 1,
    DESC = 2,
    QTY = 3,
    AMOUNT = 4,
    SECTION = 5,
    STAT = 6,
    REMARKS = 7,
    HIDDEN = 8
};

struct Exam
{
    QString name;
    QString rate;
};

} // namespace

// An exam entry window configured the way the request windows configure the
// engine: CODE looked up in a catalogue, DESCRIPTION, AMOUNT and SECTION
// locked, QTY digits only, STAT "Y" or "N", the later columns closed until the
// row has an exam, a row complete once CODE to AMOUNT hold text.
class EntryDialog : public ui::Dialog
{
    Q_OBJECT
public:
    EntryDialog()
    {
        grid = new ui::FlexGrid(this);
        grid->setFixedSize(640, 150);
        lblMessage = new QLabel(this);
        cmdAccept = new QPushButton(QStringLiteral("&Accept"), this);
        cmdAccept->setDefault(true);
        connect(cmdAccept, &QPushButton::clicked, this, [this] { ++acceptClicks; });
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(grid);
        layout->addWidget(lblMessage);
        layout->addWidget(cmdAccept);

        grid->setCols(9);
        grid->setRows(2);
        grid->setFormatString(
            QStringLiteral(" |<CODE|<DESCRIPTION          |<QTY|<AMOUNT|<SECTION|STAT|<REMARKS"));
        grid->setColWidth(NUM, 1);
        grid->setColWidth(REMARKS, 2000);
        grid->setColWidth(HIDDEN, 0);
        grid->setTextMatrix(1, NUM, QStringLiteral("1"));

        txtEntry = new QLineEdit(this);
        entry = new ui::GridLineEditor(grid, txtEntry);
        configure();
    }

    void configure()
    {
        entry->setColumnRange(CODE, REMARKS);
        entry->setAppendOnLeaveBelow(REMARKS);
        entry->setColumnLocked(DESC, true);
        entry->setColumnLocked(AMOUNT, true);
        entry->setColumnLocked(SECTION, true);
        entry->setLockedCheck([this](int, int col) { return lockedCols.contains(col); });
        entry->setCanEdit(
            [this](int row, int col) { return col <= CODE || !grid->TextMatrix(row, DESC).isEmpty(); });
        entry->setRowComplete([this](int row) {
            for (int c = CODE; c <= AMOUNT; ++c) {
                if (grid->TextMatrix(row, c).isEmpty())
                    return false;
            }
            return true;
        });
        entry->setOnPlaced([this](int, int col) {
            lblMessage->setText(col == CODE ? QStringLiteral("Type the code.") : QString());
        });

        ui::ColumnRule& code = entry->column(CODE);
        code.maxLength = 10;
        code.upperCase = true;
        code.lookup = [this](ui::CellEntry& e) {
            const QString wanted = e.text.trimmed();
            if (!catalogue.contains(wanted))
                return false; // the pick list was closed without a choice
            grid->setTextMatrix(e.row, DESC, catalogue[wanted].name);
            grid->setTextMatrix(e.row, QTY, QStringLiteral("1"));
            grid->setTextMatrix(e.row, AMOUNT, catalogue[wanted].rate);
            grid->setTextMatrix(e.row, STAT, QStringLiteral("N"));
            e.text = wanted;
            return true;
        };
        code.validate = [this](ui::CellEntry& e) {
            for (int r = entry->firstRow(); r <= entry->lastRow(); ++r) {
                if (r != e.row && grid->TextMatrix(r, CODE) == e.text) {
                    messages.append(QStringLiteral("Can't Request the Same Examination!"));
                    entry->clearRow(e.row, NUM, HIDDEN);
                    e.text.clear();
                    return ui::EnterResult::Stay;
                }
            }
            return ui::EnterResult::Store;
        };

        ui::ColumnRule& qty = entry->column(QTY);
        qty.maxLength = 2;
        qty.numeric = true;
        qty.validate = [this](ui::CellEntry& e) {
            const int n = e.text.toInt();
            if (n <= 0 || n > 5) {
                messages.append(QStringLiteral("Quantity should be > 0 and <=  5!"));
                e.text = grid->TextMatrix(e.row, QTY);
                return ui::EnterResult::Stay;
            }
            return ui::EnterResult::Store;
        };

        ui::ColumnRule& stat = entry->column(STAT);
        stat.maxLength = 1;
        stat.upperCase = true;
        stat.validate = [this](ui::CellEntry& e) {
            if (e.text == QLatin1String("Y") || e.text == QLatin1String("N"))
                return ui::EnterResult::Store;
            messages.append(QStringLiteral("Please enter Y (STAT) or N (Routine)."));
            return ui::EnterResult::MoveOn;
        };

        ui::ColumnRule& remarks = entry->column(REMARKS);
        remarks.maxLength = 100;
        remarks.upperCase = true;

        // Left and Right load the cell's stored text again.
        entry->setKeyAction(ui::vbKeyLeft, [this](int&, int) { entry->cancel(); });
        entry->setKeyAction(ui::vbKeyRight, [this](int&, int) { entry->cancel(); });
    }

    // F3 anywhere: the first row is emptied, another one removed; the editor
    // goes to the CODE cell of the last row.
    void Form_KeyDown(int& KeyCode, int /*Shift*/) override
    {
        formKeys.append(KeyCode);
        if (KeyCode == swallowKey) {
            KeyCode = 0;
            return;
        }
        if (KeyCode == ui::vbKeyF3) {
            const int row = grid->Row();
            if (row == entry->firstRow())
                entry->clearRow(row, CODE, SECTION + 1);
            else
                entry->removeRow(row);
            entry->editCell(entry->lastRow(), CODE);
        }
    }

    void Form_KeyPress(int& KeyAscii) override
    {
        if (KeyAscii == '\'')
            KeyAscii = 0;
    }

    // Fills a row as a look-up would, without going through the editor.
    void fillRow(int row, const QString& code)
    {
        while (grid->Rows() <= row)
            grid->setRows(grid->Rows() + 1);
        grid->setTextMatrix(row, NUM, QString::number(row));
        grid->setTextMatrix(row, CODE, code);
        grid->setTextMatrix(row, DESC, catalogue[code].name);
        grid->setTextMatrix(row, QTY, QStringLiteral("1"));
        grid->setTextMatrix(row, AMOUNT, catalogue[code].rate);
        grid->setTextMatrix(row, STAT, QStringLiteral("N"));
    }

    ui::FlexGrid* grid;
    QLabel* lblMessage;
    QPushButton* cmdAccept;
    QLineEdit* txtEntry;
    ui::GridLineEditor* entry;
    QMap<QString, Exam> catalogue { { QStringLiteral("CBC"),
                                        { QStringLiteral("COMPLETE BLOOD COUNT"), "350" } },
        { QStringLiteral("FBS"), { QStringLiteral("FASTING BLOOD SUGAR"), "200" } },
        { QStringLiteral("UA"), { QStringLiteral("URINALYSIS"), "150" } } };
    QSet<int> lockedCols;
    QStringList messages;
    QList<int> formKeys;
    int swallowKey = -1;
    int acceptClicks = 0;
};

class GridLineEditorTest : public QObject
{
    Q_OBJECT

    EntryDialog* dlg = nullptr;
    ui::GridLineEditor* ed = nullptr;
    QLineEdit* box = nullptr;

    // The editor stands over (row, col), visible, with the focus.
    void verifyEditorAt(int row, int col)
    {
        QVERIFY2(ed->isEditing(), "the editor is not shown");
        QCOMPARE(ed->currentRow(), row);
        QCOMPARE(ed->currentCol(), col);
        QVERIFY(box->isVisible());
        QVERIFY(box->hasFocus());
        QCOMPARE(box->geometry(), cellOnHost(row, col));
    }

    QRect cellOnHost(int row, int col) const
    {
        const QRect cell = dlg->grid->cellRect(row, col).intersected(dlg->grid->viewport()->geometry());
        return cell.translated(dlg->grid->mapTo(box->parentWidget(), QPoint(0, 0)));
    }

    // Makes (row, col) current without leaving the cell the grid was on.
    void place(int row, int col)
    {
        dlg->grid->setRow(row);
        dlg->grid->setCol(col);
        ed->editCell(row, col);
    }

    void typeAndEnter(const QString& text)
    {
        gui::type(box, text);
        gui::press(box, ui::vbKeyReturn);
    }

private Q_SLOTS:
    void init()
    {
        ui::forms().destroyAll();
        dlg = &ui::forms().get<EntryDialog>();
        ed = dlg->entry;
        box = dlg->txtEntry;
        QVERIFY(gui::showAndActivate(dlg));
        ed->editCell(1, CODE);
    }

    void cleanup()
    {
        ui::forms().destroyAll();
        dlg = nullptr;
    }

    void enterWalksTheEditableColumnsAndStartsANewNumberedRow()
    {
        verifyEditorAt(1, CODE);
        QCOMPARE(dlg->lblMessage->text(), QStringLiteral("Type the code."));

        typeAndEnter(QStringLiteral("cbc"));
        // The look-up filled the row; DESCRIPTION is locked, so QTY is next.
        QCOMPARE(dlg->grid->TextMatrix(1, CODE), QStringLiteral("CBC"));
        QCOMPARE(dlg->grid->TextMatrix(1, DESC), QStringLiteral("COMPLETE BLOOD COUNT"));
        QCOMPARE(dlg->grid->TextMatrix(1, AMOUNT), QStringLiteral("350"));
        verifyEditorAt(1, QTY);
        QCOMPARE(box->text(), QStringLiteral("1"));
        QCOMPARE(box->selectedText(), QStringLiteral("1"));
        QCOMPARE(dlg->grid->Rows(), 3); // the row became complete: a new row waits
        QCOMPARE(dlg->grid->TextMatrix(2, NUM), QStringLiteral("2"));

        typeAndEnter(QStringLiteral("3"));
        QCOMPARE(dlg->grid->TextMatrix(1, QTY), QStringLiteral("3"));
        verifyEditorAt(1, STAT); // AMOUNT and SECTION skipped

        typeAndEnter(QStringLiteral("y"));
        QCOMPARE(dlg->grid->TextMatrix(1, STAT), QStringLiteral("Y"));
        verifyEditorAt(1, REMARKS);

        typeAndEnter(QStringLiteral("fasting"));
        QCOMPARE(dlg->grid->TextMatrix(1, REMARKS), QStringLiteral("FASTING"));
        QCOMPARE(dlg->grid->Rows(), 3); // the last row is not complete: no other row
        verifyEditorAt(2, CODE);
        QCOMPARE(box->text(), QString());
        QVERIFY(dlg->messages.isEmpty());
        QCOMPARE(dlg->acceptClicks, 0); // Enter never reached the default button
    }

    void movesSkipLockedColumns_data()
    {
        QTest::addColumn<QList<int>>("locked");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");

        QTest::newRow("Enter CODE, QTY open")
            << QList<int> {} << int(CODE) << int(ui::vbKeyReturn) << int(QTY);
        QTest::newRow("Enter CODE, QTY locked")
            << QList<int> { QTY } << int(CODE) << int(ui::vbKeyReturn) << int(STAT);
        QTest::newRow("Enter CODE, QTY and STAT locked")
            << QList<int> { QTY, STAT } << int(CODE) << int(ui::vbKeyReturn) << int(REMARKS);
        QTest::newRow("End QTY") << QList<int> {} << int(QTY) << int(ui::vbKeyEnd) << int(STAT);
        QTest::newRow("End REMARKS stays")
            << QList<int> {} << int(REMARKS) << int(ui::vbKeyEnd) << int(REMARKS);
        QTest::newRow("Home REMARKS") << QList<int> {} << int(REMARKS) << int(ui::vbKeyHome) << int(STAT);
        QTest::newRow("Home REMARKS, STAT locked")
            << QList<int> { STAT } << int(REMARKS) << int(ui::vbKeyHome) << int(QTY);
        QTest::newRow("Home QTY") << QList<int> {} << int(QTY) << int(ui::vbKeyHome) << int(CODE);
        QTest::newRow("Home CODE stays") << QList<int> {} << int(CODE) << int(ui::vbKeyHome) << int(CODE);
    }

    void movesSkipLockedColumns()
    {
        QFETCH(QList<int>, locked);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        dlg->fillRow(1, QStringLiteral("CBC"));
        dlg->fillRow(2, QStringLiteral("FBS")); // the look-up of CBC must not refuse it
        dlg->lockedCols = QSet<int>(locked.begin(), locked.end());
        ed->editCell(1, from);
        verifyEditorAt(1, from);
        if (key == ui::vbKeyReturn)
            gui::type(box, QStringLiteral("CBC"));
        gui::press(box, key);
        verifyEditorAt(1, to);
        QVERIFY(dlg->messages.isEmpty());
    }

    void clickShowsTheEditorOnlyOverEditableCells()
    {
        // A locked column, and a later column of a row without an exam.
        gui::clickCell(dlg->grid, 1, DESC);
        QVERIFY(!ed->isEditing());
        QVERIFY(!box->isVisible());
        QVERIFY(dlg->grid->hasFocus());
        gui::clickCell(dlg->grid, 1, REMARKS);
        QVERIFY(!ed->isEditing());
        // Typing into the grid over a closed cell does nothing.
        gui::type(dlg->grid, QStringLiteral("x"));
        QVERIFY(!ed->isEditing());

        dlg->fillRow(1, QStringLiteral("CBC"));
        gui::clickCell(dlg->grid, 1, REMARKS);
        verifyEditorAt(1, REMARKS);
        gui::clickCell(dlg->grid, 1, DESC); // locked: leaving REMARKS hides the editor
        QVERIFY(!box->isVisible());
        gui::clickCell(dlg->grid, 1, STAT);
        verifyEditorAt(1, STAT);
        QCOMPARE(box->text(), QStringLiteral("N"));
    }

    void enterOrTypingInTheGridOpensTheCell()
    {
        dlg->fillRow(1, QStringLiteral("CBC"));
        ed->editCell(1, QTY);
        ed->hideEditor();
        QVERIFY(dlg->grid->hasFocus());
        gui::press(dlg->grid, ui::vbKeyReturn);
        verifyEditorAt(1, QTY);
        QCOMPARE(box->text(), QStringLiteral("1"));
        QCOMPARE(dlg->acceptClicks, 0);

        ed->hideEditor();
        gui::type(dlg->grid, QStringLiteral("x4")); // the column's filter holds for the first key too
        verifyEditorAt(1, QTY);
        QCOMPARE(box->text(), QStringLiteral("4"));
        QCOMPARE(dlg->grid->TextMatrix(1, QTY), QStringLiteral("1")); // not stored before Enter
    }

    void refusedEntryStays()
    {
        // A quantity out of range: the stored quantity comes back, nothing moves.
        dlg->fillRow(1, QStringLiteral("CBC"));
        ed->editCell(1, QTY);
        typeAndEnter(QStringLiteral("9"));
        QCOMPARE(dlg->messages, QStringList { "Quantity should be > 0 and <=  5!" });
        verifyEditorAt(1, QTY);
        QCOMPARE(box->text(), QStringLiteral("1"));
        QCOMPARE(dlg->grid->TextMatrix(1, QTY), QStringLiteral("1"));

        // The same exam twice: the window empties the row, the editor waits on CODE.
        dlg->fillRow(2, QStringLiteral("FBS"));
        ed->editCell(2, CODE);
        typeAndEnter(QStringLiteral("cbc"));
        QCOMPARE(dlg->messages.last(), QStringLiteral("Can't Request the Same Examination!"));
        verifyEditorAt(2, CODE);
        QCOMPARE(box->text(), QString());
        for (int c = NUM; c <= HIDDEN; ++c)
            QCOMPARE(dlg->grid->TextMatrix(2, c), QString());
        QCOMPARE(dlg->grid->TextMatrix(1, CODE), QStringLiteral("CBC"));
    }

    void lookupFillsTheRowOrChangesNothing()
    {
        typeAndEnter(QStringLiteral("xyz"));
        // Nothing chosen: no cell written, the editor keeps what was typed.
        verifyEditorAt(1, CODE);
        QCOMPARE(box->text(), QStringLiteral("XYZ"));
        for (int c = CODE; c <= HIDDEN; ++c)
            QCOMPARE(dlg->grid->TextMatrix(1, c), QString());

        // A look-up on a key of the window's choice fills the row in place.
        ed->setKeyAction(ui::vbKeyF2, [this](int& KeyCode, int) {
            ed->lookup();
            KeyCode = 0;
        });
        box->clear();
        gui::type(box, QStringLiteral(" ua"));
        gui::press(box, ui::vbKeyF2);
        verifyEditorAt(1, CODE);
        QCOMPARE(box->text(), QStringLiteral("UA"));
        QCOMPARE(dlg->grid->TextMatrix(1, DESC), QStringLiteral("URINALYSIS"));
        QCOMPARE(dlg->grid->TextMatrix(1, AMOUNT), QStringLiteral("150"));
    }

    void rowIsAppendedOnlyAfterTheLastRowIsComplete()
    {
        // Row 1 complete, the last row (2) not: completing row 1 again adds nothing.
        dlg->fillRow(1, QStringLiteral("CBC"));
        dlg->grid->setRows(3);
        dlg->grid->setTextMatrix(2, NUM, QStringLiteral("2"));
        ed->editCell(1, REMARKS);
        typeAndEnter(QStringLiteral("again"));
        QCOMPARE(dlg->grid->Rows(), 3);
        verifyEditorAt(2, CODE);

        // Completing the last row: Enter on REMARKS appends row 3 and goes there.
        typeAndEnter(QStringLiteral("fbs"));
        QCOMPARE(dlg->grid->Rows(), 4); // complete after the look-up: appended on the way to QTY
        QCOMPARE(dlg->grid->TextMatrix(3, NUM), QStringLiteral("3"));
        verifyEditorAt(2, QTY);
        gui::press(box, ui::vbKeyEnd);
        gui::press(box, ui::vbKeyEnd);
        verifyEditorAt(2, REMARKS);
        gui::press(box, ui::vbKeyReturn);
        QCOMPARE(dlg->grid->Rows(), 4);
        verifyEditorAt(3, CODE);
    }

    void leavingACompleteLastRowAppendsOne()
    {
        // Numbered by the window's own counter.
        int counter = 1;
        ed->setRowNumberText([&counter](int) { return QStringLiteral(" %1").arg(++counter); });
        dlg->fillRow(1, QStringLiteral("CBC"));
        // Leaving REMARKS appends nothing (the window's rule), leaving STAT does.
        place(1, REMARKS);
        gui::clickCell(dlg->grid, 1, CODE);
        QCOMPARE(dlg->grid->Rows(), 2);
        place(1, STAT);
        gui::clickCell(dlg->grid, 1, CODE);
        QCOMPARE(dlg->grid->Rows(), 3);
        QCOMPARE(dlg->grid->TextMatrix(2, NUM), QStringLiteral(" 2"));
        verifyEditorAt(1, CODE);
        // The grid's own current cell followed the click, new row or not.
        QCOMPARE(dlg->grid->currentIndex().row(), 0);
        QCOMPARE(dlg->grid->currentIndex().column(), int(CODE));
        // Leaving an incomplete row appends nothing.
        gui::clickCell(dlg->grid, 2, CODE);
        gui::clickCell(dlg->grid, 1, CODE);
        QCOMPARE(dlg->grid->Rows(), 3);
    }

    void navigationKeys()
    {
        dlg->fillRow(1, QStringLiteral("CBC"));
        dlg->fillRow(2, QStringLiteral("FBS"));
        place(1, REMARKS);

        gui::press(box, ui::vbKeyUp); // first row: stays
        verifyEditorAt(1, REMARKS);
        gui::type(box, QStringLiteral("typed"));
        gui::press(box, ui::vbKeyDown);
        verifyEditorAt(2, REMARKS);
        QCOMPARE(dlg->grid->TextMatrix(1, REMARKS), QString()); // a move stores nothing
        gui::press(box, ui::vbKeyDown); // last row: stays
        verifyEditorAt(2, REMARKS);
        gui::press(box, ui::vbKeyUp);
        verifyEditorAt(1, REMARKS);

        // Left and Right: the window's action loads the stored text again.
        ed->editCell(1, STAT);
        gui::type(box, QStringLiteral("Y"));
        QCOMPARE(box->text(), QStringLiteral("Y"));
        gui::press(box, ui::vbKeyLeft);
        verifyEditorAt(1, STAT);
        QCOMPARE(box->text(), QStringLiteral("N"));
        QCOMPARE(dlg->grid->TextMatrix(1, STAT), QStringLiteral("N"));

        // Home and End do not store either.
        gui::type(box, QStringLiteral("Y"));
        gui::press(box, ui::vbKeyHome);
        verifyEditorAt(1, QTY);
        QCOMPARE(dlg->grid->TextMatrix(1, STAT), QStringLiteral("N"));
    }

    void windowSeesKeysFirst()
    {
        dlg->fillRow(1, QStringLiteral("CBC"));
        dlg->fillRow(2, QStringLiteral("FBS"));
        dlg->fillRow(3, QStringLiteral("UA"));
        dlg->grid->AddItem(QStringLiteral("4")); // the empty row waiting for the next exam
        place(1, REMARKS);

        // A key the window swallows never reaches the engine.
        dlg->swallowKey = ui::vbKeyDown;
        gui::press(box, ui::vbKeyDown);
        QCOMPARE(dlg->formKeys.last(), int(ui::vbKeyDown));
        verifyEditorAt(1, REMARKS);
        dlg->swallowKey = -1;

        // The window's apostrophe rule holds inside the editor.
        gui::type(box, QStringLiteral("o'clock"));
        QCOMPARE(box->text(), QStringLiteral("OCLOCK"));

        // F3, the window's key: row 2 removed, the editor on the last row's CODE.
        ed->editCell(2, STAT);
        gui::press(box, ui::vbKeyF3);
        QCOMPARE(dlg->grid->Rows(), 4);
        QCOMPARE(dlg->grid->TextMatrix(2, CODE), QStringLiteral("UA"));
        QCOMPARE(dlg->grid->TextMatrix(2, NUM), QStringLiteral("3"));
        verifyEditorAt(3, CODE);
        QCOMPARE(box->text(), QString());
        // On the first row it only empties the row.
        ed->editCell(1, CODE);
        gui::press(box, ui::vbKeyF3);
        QCOMPARE(dlg->grid->Rows(), 4);
        QCOMPARE(dlg->grid->TextMatrix(1, CODE), QString());
        QCOMPARE(dlg->grid->TextMatrix(1, NUM), QStringLiteral("1"));
        verifyEditorAt(3, CODE);
    }

    void typedCharactersFollowTheColumnRules_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("integerOnly");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");

        const QString usual = QStringLiteral("./");
        QTest::newRow("numeric keeps digits, point, slash") << int(QTY) << false << usual << "a1-"
                                                            << "1";
        QTest::newRow("numeric point") << int(QTY) << false << usual << ".5"
                                       << ".5";
        QTest::newRow("numeric slash, comma dropped") << int(QTY) << false << usual << ",/"
                                                      << "/";
        QTest::newRow("numeric length 2") << int(QTY) << false << usual << "1234"
                                          << "12";
        QTest::newRow("integer only") << int(QTY) << true << usual << "1./2"
                                      << "12";
        QTest::newRow("the window's own marks") << int(QTY) << false << "."
                                                << "/1.-"
                                                << "1.";
        QTest::newRow("backspace passes") << int(QTY) << false << usual << "12\b3"
                                          << "13";
        QTest::newRow("upper case") << int(CODE) << false << usual << "cbc 1"
                                    << "CBC 1";
        QTest::newRow("code length 10") << int(CODE) << false << usual << "abcdefghijkl"
                                        << "ABCDEFGHIJ";
        QTest::newRow("one letter") << int(STAT) << false << usual << "yn"
                                    << "Y";
    }

    void typedCharactersFollowTheColumnRules()
    {
        QFETCH(int, col);
        QFETCH(bool, integerOnly);
        QFETCH(QString, marks);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        dlg->fillRow(1, QStringLiteral("CBC"));
        ed->column(QTY).integerOnly = integerOnly;
        ed->column(QTY).numericMarks = marks;
        ed->editCell(1, col);
        box->clear();
        gui::type(box, typed);
        QCOMPARE(box->text(), shown);
    }

    void pastedTextIsFiltered()
    {
        dlg->fillRow(1, QStringLiteral("CBC"));
        ed->editCell(1, QTY);
        box->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("-4"));
        gui::press(box, ui::vbKeyA + ('V' - 'A'), ui::vbCtrlMask);
        QCOMPARE(box->text(), QStringLiteral("4"));
        ed->editCell(1, REMARKS);
        QGuiApplication::clipboard()->setText(QStringLiteral("with care"));
        gui::press(box, ui::vbKeyA + ('V' - 'A'), ui::vbCtrlMask);
        QCOMPARE(box->text(), QStringLiteral("WITH CARE"));
    }

    void storedTextLongerThanTheLimitIsKept()
    {
        dlg->fillRow(1, QStringLiteral("CBC"));
        dlg->grid->setTextMatrix(1, STAT, QStringLiteral("YES"));
        ed->editCell(1, STAT);
        QCOMPARE(box->text(), QStringLiteral("YES"));
        ed->editCell(1, REMARKS);
        ed->editCell(1, STAT);
        QCOMPARE(box->text(), QStringLiteral("YES"));
    }

    void editorFollowsItsCellAndLeavesWithIt()
    {
        // Rows beyond the grid's height: the new row is scrolled into view
        // and the editor stands over it.
        for (int r = 1; r <= 8; ++r)
            dlg->fillRow(r, r % 2 ? QStringLiteral("CBC") : QStringLiteral("FBS"));
        place(8, REMARKS);
        typeAndEnter(QStringLiteral("last"));
        QCOMPARE(dlg->grid->Rows(), 10);
        verifyEditorAt(9, CODE);
        QVERIFY(dlg->grid->verticalScrollBar()->value() > 0);
        QVERIFY(dlg->grid->viewport()->geometry().contains(dlg->grid->cellRect(9, CODE)));

        // A column resized under the editor: it keeps to the cell.
        ed->editCell(9, CODE);
        dlg->grid->setColWidth(NUM, 600);
        verifyEditorAt(9, CODE);

        // Scrolled out of sight: the editor goes.
        dlg->grid->verticalScrollBar()->setValue(0);
        QVERIFY(!ed->isEditing());
        QVERIFY(!box->isVisible());
    }

    void editorSitsExactlyOverTheCell()
    {
        dlg->fillRow(1, QStringLiteral("CBC"));
        ed->editCell(1, STAT);
        verifyEditorAt(1, STAT);
        const QImage shot = dlg->grab().toImage();
        if (!qEnvironmentVariableIsEmpty("GLE_GRAB"))
            shot.save(qEnvironmentVariable("GLE_GRAB"));
        // The editor's rectangle is the cell's rectangle, inside the grid's cells.
        const QRect onDialog(box->mapTo(dlg, QPoint(0, 0)), box->size());
        const QRect cell = dlg->grid->cellRect(1, STAT).translated(dlg->grid->mapTo(dlg, QPoint(0, 0)));
        QCOMPARE(onDialog, cell);
    }
};

RR_REGISTER_TEST(GridLineEditorTest);
#include "tst_gridlineeditor.moc"
