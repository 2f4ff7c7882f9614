// Height and weight: the boxes take digits, "." and "/" up to six
// characters; a save takes numbers a patient can have (a blank box keeps the
// stored value), writes them and copies them to the header.
#include "CareBench.h"

#include "care/frmHtWt.h"
#include "platform/ui/Form.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/WorkspaceHooks.h"
#include "workspace/frmFinal.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;

class HeightWeightTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits and point") << "172.5"
                                          << "172.5";
        QTest::newRow("slash") << "5/6"
                               << "5/6";
        QTest::newRow("letters and minus dropped") << "-1a7b0"
                                                   << "170";
        QTest::newRow("seventh character refused") << "1234567"
                                                   << "123456";
    }
    void typedKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        CareBench bench;
        bench.open();
        frmHtWt& d = ui::forms().get<frmHtWt>();
        d.txtHeight[0]->clear();
        gui::type(d.txtHeight[0], typed);
        QCOMPARE(d.txtHeight[0]->text(), kept);
    }

    // The boxes open with the header's values; each save writes the texts,
    // says so (no title of its own) and updates the header; the window stays.
    void saveWritesAndCopiesToTheHeader()
    {
        CareBench bench;
        frmFinal& w = bench.open();
        w.txtHt->setText(QStringLiteral("170"));
        w.txtWt->setText(QStringLiteral("68"));
        frmHtWt& d = ui::forms().get<frmHtWt>();
        QCOMPARE(d.txtHeight[0]->text(), QStringLiteral("170"));
        QCOMPARE(d.txtHeight[1]->text(), QStringLiteral("68"));
        d.txtHeight[1]->setText(QStringLiteral("66.5"));
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Data Successfully Saved! ")).buttons(ui::vbOKOnly);
        gui::click(d.cmdOption[0]);
        QVERIFY(ui.verify());
        QVERIFY(ui::forms().isLoaded<frmHtWt>());
        QCOMPARE(bench.fx
                     .value(QStringLiteral("SELECT Height || '|' || Weight FROM "
                                           "PATIENT_DATA..tbPatientHistory WHERE IDNum = '24000101'"))
                     .toString(),
            QStringLiteral("170|66.5"));
        QCOMPARE(w.txtWt->text(), QStringLiteral("66.5"));
        gui::click(d.cmdOption[1]);
        QVERIFY(!ui::forms().isLoaded<frmHtWt>());
    }

    // A value no patient has, or that is not a number, is refused with a
    // message naming the range: nothing is stored, the header stays and the
    // nurse is back in the box.
    void badValues_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        const QString height = QStringLiteral("Please enter the height as a number from 20 to 250 cm.");
        const QString weight = QStringLiteral("Please enter the weight as a number from 0.3 to 400 kg.");
        QTest::newRow("height 0") << 0 << "0" << height;
        QTest::newRow("height 1700") << 0 << "1700" << height;
        QTest::newRow("height 1.5.5") << 0 << "1.5.5" << height;
        QTest::newRow("height 5/6") << 0 << "5/6" << height;
        QTest::newRow("weight 6870.5") << 1 << "6870.5" << weight;
        QTest::newRow("weight 0") << 1 << "0" << weight;
        QTest::newRow("weight .") << 1 << "." << weight;
    }
    void badValues()
    {
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(QString, message);
        CareBench bench;
        frmFinal& w = bench.open();
        w.txtHt->setText(QStringLiteral("170"));
        w.txtWt->setText(QStringLiteral("68"));
        frmHtWt& d = ui::forms().get<frmHtWt>();
        d.txtHeight[size_t(index)]->setText(value);
        testing::UiResponder ui;
        ui.expect(message).title(QStringLiteral("Notification"));
        gui::click(d.cmdOption[0]);
        QVERIFY(ui.verify());
        QVERIFY(bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse_Save_Patient_HTWT")).empty());
        QCOMPARE(w.txtHt->text(), QStringLiteral("170"));
        QCOMPARE(w.txtWt->text(), QStringLiteral("68"));
        QCOMPARE(d.txtHeight[size_t(index)]->text(), value);
        QCOMPARE(d.focusWidget(), d.txtHeight[size_t(index)]);
    }

    // A blank box keeps the stored value; the bounds themselves pass.
    void blankKeepsTheStoredValue()
    {
        CareBench bench;
        frmFinal& w = bench.open();
        w.txtHt->setText(QStringLiteral("170"));
        w.txtWt->setText(QStringLiteral("68"));
        frmHtWt& d = ui::forms().get<frmHtWt>();
        d.txtHeight[0]->clear();
        d.txtHeight[1]->setText(QStringLiteral("0.3"));
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Data Successfully Saved! "));
        gui::click(d.cmdOption[0]);
        QVERIFY(ui.verify());
        const auto calls = bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse_Save_Patient_HTWT"));
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].values.at(1), QVariant("170"));
        QCOMPARE(calls[0].values.at(2), QVariant("0.3"));
        QCOMPARE(w.txtHt->text(), QStringLiteral("170"));
        QCOMPARE(d.txtHeight[0]->text(), QStringLiteral("170"));
    }

    // Ctrl+A selects the box's text, so typing replaces the old value.
    void selectAllThenType()
    {
        CareBench bench;
        frmFinal& w = bench.open();
        w.txtHt->setText(QStringLiteral("170"));
        frmHtWt& d = ui::forms().get<frmHtWt>();
        d.Show();
        gui::focus(d.txtHeight[0]);
        d.txtHeight[0]->setCursorPosition(3);
        QTest::keyClick(d.txtHeight[0], Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(d.txtHeight[0]->selectedText(), QStringLiteral("170"));
        gui::type(d.txtHeight[0], QStringLiteral("165"));
        QCOMPARE(d.txtHeight[0]->text(), QStringLiteral("165"));
    }

    // The caption is whole in the title bar.
    void captionFits()
    {
        CareBench bench;
        bench.open();
        frmHtWt& d = ui::forms().get<frmHtWt>();
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        QVERIFY(d.minimumWidth() > metrics.horizontalAdvance(d.Caption()) + 100);
    }

    // The workspace's action bar opens the window.
    void workspaceButtonOpensIt()
    {
        CareBench bench;
        bench.open();
        testing::UiResponder ui;
        bool shown = false;
        ui.onModal<frmHtWt>([&shown](frmHtWt& d) {
            shown = true;
            gui::click(d.cmdOption[1]);
        });
        workspace::hooks().ShowHeightWeight();
        QVERIFY(ui.verify());
        QVERIFY(shown);
    }
};

RR_REGISTER_TEST(HeightWeightTest);
#include "tst_htwt.moc"
