// A request line whose checks did not all pass is not ordered: a database
// error during the checks empties the line, and a laboratory profile line
// left waiting after its members were taken out (no remarks answers yet) is
// not taken by Accept.
#include "OrderBench.h"

#include "components/CodeSearch.h"
#include "components/ProgIds.h"
#include "ordering/OrdersCart.h"
#include "ordering/frmRemarks.h"
#include "ordering/frmRequest.h"
#include "platform/data/Error.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ordering;
namespace gui = testing::gui;

namespace {

using C = frmRequest::EntryColumn;

// The laboratory request dialog over the workspace of a demo patient.
struct LabRequest
{
    LabRequest()
    {
        bench.open();
        g().CodeSearch = bench.registry->createAs<components::ICodeSearch>(components::progid::CodeSearch);
        g().CodeSearch->setConnection(bench.fx.db());
        dialog = &ui::forms().get<frmRequest>();
        dialog->txtDept->setText(QStringLiteral("LB"));
        dialog->setDepartment(QStringLiteral("LB"));
        QVERIFY(gui::showAndActivate(dialog));
    }

    void enter(const QString& text)
    {
        dialog->txtEntry->selectAll();
        gui::press(dialog->txtEntry, ui::vbKeyBack);
        gui::type(dialog->txtEntry, text);
        gui::press(dialog->txtEntry, ui::vbKeyReturn);
    }
    void accept()
    {
        gui::click(dialog->cmdOption[0]);
        QVERIFY(!ui::forms().isLoaded<frmRequest>());
    }
    OrdersCart cart() const { return OrdersCart(*bench.workspace().mshflexOrders); }
    QStringList cartCodes() const
    {
        QStringList codes;
        const OrdersCart c = cart();
        for (int i = 1; i <= c.OrderCount(); ++i)
            codes << c.Order(i).Code;
        return codes;
    }

    OrderBench bench;
    frmRequest* dialog = nullptr;
};

void remarksEnter(testing::UiResponder& r)
{
    r.onModal<frmRemarks>([](frmRemarks& d) { gui::click(d.Command1); });
}

} // namespace

class ReviewRequestTest : public QObject
{
    Q_OBJECT

private slots:
    // A check that fails with a database error: the error box, the line is
    // emptied (the profile links it loaded go too) and Accept orders nothing.
    void aFailedCheckDropsTheLine_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("code");
        QTest::newRow("pending") << "STATION..Nurse_CheckExamStatus"
                                 << "1002";
        QTest::newRow("processed today") << "STATION..Nurse_CheckExam_Posted"
                                         << "1002";
        QTest::newRow("profile list") << "STATION..sp_Nurse_Get_ProfileList"
                                      << "1004";
    }
    void aFailedCheckDropsTheLine()
    {
        QFETCH(QString, procedure);
        QFETCH(QString, code);
        LabRequest b;
        b.bench.fx.addProcedure(procedure, QStringLiteral("a?, b?, c?"),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("The server went away."));
            });
        testing::UiResponder r;
        r.expectContaining(QStringLiteral("The server went away.")).title(QStringLiteral("Notification"));
        b.enter(code);
        QVERIFY(r.verify());
        QVERIFY(!b.dialog->QualifiedRow(1));
        QCOMPARE(b.dialog->txtEntry->text(), QString());
        QVERIFY(b.dialog->mshflexProfileList->TextMatrix(1, 1).isEmpty());
        b.accept();
        QVERIFY(b.cart().IsEmpty());
    }

    // The profile line whose members left the dialog or the cart waits for
    // Enter again without its remarks; Accept does not take it as it stands,
    // and takes it once it is answered. Members taken out of the cart stay
    // out only when the profile is ordered: otherwise they come back with
    // the ticks of their lines, and the profile leaves no links behind.
    void aProfileLineWaitingForItsAnswersIsNotOrdered_data()
    {
        QTest::addColumn<bool>("memberInCart");
        QTest::addColumn<bool>("answerAgain");
        QTest::addColumn<bool>("deleteLine");
        QTest::addColumn<QStringList>("ordered");
        QTest::newRow("member on a line, left waiting") << false << false << false << QStringList();
        QTest::newRow("member in the cart, left waiting")
            << true << false << false << QStringList { QStringLiteral("1006") };
        QTest::newRow("member in the cart, answered")
            << true << true << false << QStringList { QStringLiteral("1004") };
        QTest::newRow("member in the cart, answered, line deleted")
            << true << true << true << QStringList { QStringLiteral("1006") };
    }
    void aProfileLineWaitingForItsAnswersIsNotOrdered()
    {
        QFETCH(bool, memberInCart);
        QFETCH(bool, answerAgain);
        QFETCH(bool, deleteLine);
        QFETCH(QStringList, ordered);
        LabRequest b;
        testing::UiResponder r;
        remarksEnter(r);
        ui::CheckList& lab = *b.bench.workspace().lstListLaboratory;
        if (memberInCart) {
            OrderBench::tick(lab, OrderBench::lineOf(lab, QStringLiteral("1006")));
            QCOMPARE(b.cartCodes(), QStringList { QStringLiteral("1006") });
            r.expect(QStringLiteral(
                "The Exam Potassium in the ORDER LIST is included in this Profile(Electrolytes)"));
        } else {
            b.enter(QStringLiteral("1006"));
            b.dialog->PutTextBox(C::ColCode, b.dialog->mshflexEntry->Rows() - 1);
            r.expect(QStringLiteral(
                "The Exam Potassium in the ORDER LIST is included in this Profile(Electrolytes)"));
        }
        b.enter(QStringLiteral("1004"));
        QCOMPARE(b.dialog->mshflexEntry->TextMatrix(1, C::ColCode), QStringLiteral("1004"));
        QVERIFY(b.dialog->mshflexEntry->TextMatrix(1, C::ColRemarks).isEmpty());
        if (memberInCart)
            QVERIFY(b.cart().IsEmpty());
        if (answerAgain) {
            remarksEnter(r);
            b.enter(QStringLiteral("1004"));
        }
        if (deleteLine)
            b.dialog->DeleteRow(1);
        QVERIFY(r.verify());
        b.accept();
        QCOMPARE(b.cartCodes(), ordered);
        const bool memberBack = ordered.contains(QStringLiteral("1006"));
        QCOMPARE(lab.Selected(OrderBench::lineOf(lab, QStringLiteral("1006"))), memberBack);
        const ui::FlexGrid& links = *b.bench.workspace().mshflexProfileList;
        const bool profileOrdered = ordered.contains(QStringLiteral("1004"));
        QCOMPARE(links.TextMatrix(1, 3).trimmed(), profileOrdered ? QStringLiteral("1004") : QString());
    }
};

RR_REGISTER_TEST(ReviewRequestTest);
#include "tst_review_request.moc"
