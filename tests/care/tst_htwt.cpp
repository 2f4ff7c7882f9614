// Height and weight: the boxes take digits, "." and "/" up to six
// characters; a save writes the texts as typed and copies them to the header.
#include "CareBench.h"

#include "care/frmHtWt.h"
#include "platform/ui/Form.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/WorkspaceHooks.h"
#include "workspace/frmFinal.h"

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
