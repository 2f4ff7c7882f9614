// Message and input boxes are at least as wide as their titles need: a short
// text under a long title never leaves the title cut ("Confi…ation").
#include "platform/ui/TitleWidth.h"
#include "support/TestRegistry.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QTest>

// Each row shows a real message box and a real input dialog under one title and checks that both,
// once exposed, are at least the width titleWidth reports for it.
class TitleWidthTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxIsAsWideAsItsTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("short text") << "Confirmation"
                                    << "OK?";
        QTest::newRow("long title") << "Height and Weight Entry - Recovery Room"
                                    << "Saved.";
        QTest::newRow("empty text") << "Notification"
                                    << "";
    }
    void boxIsAsWideAsItsTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        // A positive width is required first, or the comparisons below would pass for any box.
        const int needed = ui::titleWidth(title);
        QVERIFY(needed > 0);

        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
        // Called before show(), on the box already given its title and text.
        ui::fitWidthToTitle(box);
        box.setWindowModality(Qt::NonModal); // measured, not answered
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY2(box.width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(box.width()).arg(needed)));

        // The input dialog is checked with the same title and with the row's text as its label.
        QInputDialog input;
        input.setWindowTitle(title);
        input.setLabelText(text);
        ui::fitWidthToTitle(input);
        input.setWindowModality(Qt::NonModal);
        input.show();
        QVERIFY(QTest::qWaitForWindowExposed(&input));
        QVERIFY(input.width() >= needed);
    }
};
RR_REGISTER_TEST(TitleWidthTest);

#include "tst_title_width.moc"
