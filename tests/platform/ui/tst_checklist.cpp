// The check-box list of the exam catalogues: sorting, ticks and their events.
#include "platform/ui/CheckList.h"
#include "platform/ui/Keys.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

namespace gui = testing::gui;

namespace {

// Reads every line's text from index 0 to ListCount() - 1 in display order, so one QCOMPARE checks
// both the texts and their order; an empty list gives an empty QStringList.
QStringList lines(const ui::CheckList& list)
{
    QStringList texts;
    for (int i = 0; i < list.ListCount(); ++i)
        texts.append(list.List(i));
    return texts;
}

} // namespace

// Each slot builds its own list on the stack, so no ticks, current line or connections carry over
// from one test to the next.
class CheckListTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The expected order keeps "CBC" and "cbc" next to each other, with "CBC" first even though it
    // was added after "cbc".
    void sortedInsertion()
    {
        ui::CheckList list;
        list.setSorted(true);
        for (const char* text : { "Urinalysis", "cbc", "Blood typing", "Fecalysis", "CBC", "Abo" })
            list.AddItem(QString::fromLatin1(text));
        QCOMPARE(
            lines(list), (QStringList { "Abo", "Blood typing", "CBC", "cbc", "Fecalysis", "Urinalysis" }));
        list.AddItem(QStringLiteral("Chest pa"));
        // "Chest pa" sorts after Abo 0, Blood typing 1, CBC 2 and cbc 3, so it lands at index 4.
        QCOMPARE(list.NewIndex(), 4);
        // A position given wins over the order.
        list.AddItem(QStringLiteral("Zinc"), 0);
        // "Zinc" would sort last, but it sits at index 0 because that position was asked for.
        QCOMPARE(list.List(0), QStringLiteral("Zinc"));
        QCOMPARE(list.NewIndex(), 0);
    }

    void untickByRemoveAndReAddRaisesNothing()
    {
        ui::CheckList list;
        list.setSorted(true);
        for (const char* text : { "Abo", "Cbc", "Fecalysis" })
            list.AddItem(QString::fromLatin1(text));
        list.setSelected(1, true);
        list.setListIndex(1);
        // The spies are made after the tick and the current line are set, so only the remove and
        // re-add are counted.
        QSignalSpy checks(&list, &ui::CheckList::ItemCheck);
        QSignalSpy clicks(&list, &ui::CheckList::Click);

        // The text is read first because after RemoveItem(1) index 1 refers to "Fecalysis".
        const QString line = list.List(1);
        list.RemoveItem(1);
        list.AddItem(line);
        QCOMPARE(lines(list), (QStringList { "Abo", "Cbc", "Fecalysis" }));
        // Sorting puts "Cbc" back between "Abo" and "Fecalysis".
        QCOMPARE(list.NewIndex(), 1);
        // The tick does not come back with the text, because the re-added line is a new, unticked
        // line.
        QVERIFY(!list.Selected(1));
        QCOMPARE(list.ListIndex(), -1); // the current line was removed
        QCOMPARE(checks.count(), 0);
        QCOMPARE(clicks.count(), 0);
    }

    void userTickRaisesItemCheckThenClick()
    {
        ui::CheckList list;
        list.resize(300, 200);
        for (const char* text : { "Abo", "Cbc", "Fecalysis" })
            list.AddItem(QString::fromLatin1(text));
        // Real input needs a shown, active window; QVERIFY fails the test if the list cannot be
        // shown.
        QVERIFY(gui::showAndActivate(&list));
        QStringList seen;
        // Each handler reads the tick state when the signal fires, which shows whether the change
        // is already applied.
        connect(&list, &ui::CheckList::ItemCheck, this, [&](int index) {
            seen << QStringLiteral("ItemCheck %1 ticked=%2").arg(index).arg(list.Selected(index));
        });
        connect(&list, &ui::CheckList::Click, this, [&] {
            seen << QStringLiteral("Click current=%1 ticked=%2")
                        .arg(list.ListIndex())
                        .arg(list.Selected(list.ListIndex()));
        });

        gui::tickLine(&list, 1);
        // A tick raises ItemCheck before Click, and the new state is already set when each one
        // fires.
        QCOMPARE(seen, (QStringList { "ItemCheck 1 ticked=1", "Click current=1 ticked=1" }));

        seen.clear();
        gui::press(&list, ui::vbKeySpace); // Space toggles the current line
        QCOMPARE(seen, (QStringList { "ItemCheck 1 ticked=0", "Click current=1 ticked=0" }));

        seen.clear();
        gui::press(&list, ui::vbKeyDown); // moving with the keyboard: a click, no tick
        QCOMPARE(seen, QStringList { "Click current=2 ticked=0" });

        seen.clear();
        gui::clickLine(&list, 0); // the text of a line: current, not ticked
        QCOMPARE(seen, QStringList { "Click current=0 ticked=0" });
    }

    // Changes made from code raise ItemCheck for a tick and Click for a new current line, but
    // neither raises the other.
    void codeRaisesAsTheClassicList()
    {
        ui::CheckList list;
        list.AddItem(QStringLiteral("Abo"));
        list.AddItem(QStringLiteral("Cbc"));
        QSignalSpy checks(&list, &ui::CheckList::ItemCheck);
        QSignalSpy clicks(&list, &ui::CheckList::Click);
        list.setSelected(1, true);
        list.setSelected(1, true); // no change, no event
        QCOMPARE(checks.count(), 1);
        // The signal's first argument is the index of the line that changed.
        QCOMPARE(checks.at(0).at(0).toInt(), 1);
        QCOMPARE(list.SelCount(), 1);
        QCOMPARE(clicks.count(), 0);
        list.setListIndex(0);
        QCOMPARE(clicks.count(), 1);
        // Text() gives the text of the current line.
        QCOMPARE(list.Text(), QStringLiteral("Abo"));
    }

    void itemDataFollowsTheLine()
    {
        ui::CheckList list;
        list.setSorted(true);
        list.AddItem(QStringLiteral("Mri"));
        // "Mri" is the first line, so NewIndex() is 0.
        list.setItemData(list.NewIndex(), 42);
        list.AddItem(QStringLiteral("Ct scan"));
        // "Ct scan" sorts before "Mri" and pushes it to index 1; the data 42 moves with it.
        QCOMPARE(list.ItemData(1), 42);
        list.Clear();
        QCOMPARE(list.ListCount(), 0);
        // Clear also drops the current line, so ListIndex() returns to -1.
        QCOMPARE(list.ListIndex(), -1);
    }

    void fixedWidthFont()
    {
        ui::CheckList list;
        list.setFixedWidthFont(true);
        // Measured rather than asked: some monospaced fonts do not declare it.
        const QFontMetrics metrics(list.font());
        // 'i' and 'W' differ most in a proportional font, so equal advances show that the font is
        // monospaced.
        QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
    }
};
RR_REGISTER_TEST(CheckListTest);

#include "tst_checklist.moc"
