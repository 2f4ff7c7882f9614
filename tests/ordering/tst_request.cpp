// The exam request dialog and its line entry: the look-up of an exam by
// department with its rate, the refusals (duplicate, cart, pending, processed
// today, laboratory profiles), the remarks answers, the quantity lock and
// check, STAT and REMARKS, the rows through the grid line editor, Delete, F3,
// Accept into the orders cart and Exit.
#include "OrderBench.h"

#include "components/CodeSearch.h"
#include "components/ProgIds.h"
#include "ordering/OrdersCart.h"
#include "ordering/SendRequestsPage.h"
#include "ordering/frmRemarks.h"
#include "ordering/frmRequest.h"
#include "platform/data/Error.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace ordering;
namespace gui = testing::gui;

namespace {

const QString kPatient = QStringLiteral("24000101");
using C = frmRequest::EntryColumn;

// The workspace of a demo patient with the code search in place, and the
// request dialog of one department shown (modeless, to be driven by keys).
struct RequestBench
{
    explicit RequestBench(const QString& tag = QStringLiteral("LB"))
    {
        bench.open();
        g().CodeSearch = bench.registry->createAs<components::ICodeSearch>(components::progid::CodeSearch);
        g().CodeSearch->setConnection(bench.fx.db());
        show(tag);
    }

    void show(const QString& tag)
    {
        dialog = &ui::forms().get<frmRequest>();
        dialog->setCaption(QStringLiteral("Laboratory Request Entry"));
        dialog->txtDept->setText(tag);
        dialog->setDepartment(tag);
        QVERIFY(gui::showAndActivate(dialog));
    }

    // Types a text over the editor's and presses Enter.
    void enter(const QString& text)
    {
        dialog->txtEntry->selectAll();
        gui::press(dialog->txtEntry, ui::vbKeyBack);
        gui::type(dialog->txtEntry, text);
        gui::press(dialog->txtEntry, ui::vbKeyReturn);
    }
    void key(int code) { gui::press(dialog->txtEntry, code); }
    // The editor to the CODE of the grid's last line.
    void toLastLine() { dialog->PutTextBox(frmRequest::ColCode, rows()); }

    QString cell(int row, int col) const { return dialog->mshflexEntry->TextMatrix(row, col); }
    int rows() const { return dialog->mshflexEntry->Rows() - 1; }
    // Where the editor stands: (row, col), or (-1, -1) while it is hidden.
    QPair<int, int> editorAt() const
    {
        if (!dialog->txtEntry->isVisible())
            return { -1, -1 };
        return { dialog->mshflexEntry->Row(), dialog->mshflexEntry->Col() };
    }
    OrdersCart cart() const { return OrdersCart(*bench.page().mshflexOrders); }
    QStringList cartCodes() const
    {
        QStringList codes;
        const OrdersCart c = cart();
        for (int i = 1; i <= c.OrderCount(); ++i)
            codes << c.Order(i).Code;
        return codes;
    }
    // Accept: the dialog closes.
    void accept()
    {
        gui::click(dialog->cmdOption[0]);
        QVERIFY(!ui::forms().isLoaded<frmRequest>());
    }

    OrderBench bench;
    frmRequest* dialog = nullptr;
};

// The next remarks dialog is answered with Enter (and these steps first).
void remarksEnter(testing::UiResponder& r, std::function<void(frmRemarks&)> steps = {})
{
    r.onModal<frmRemarks>([steps](frmRemarks& d) {
        if (steps)
            steps(d);
        gui::click(d.Command1);
    });
}

CartOrder order(const QString& dept, const QString& code)
{
    CartOrder o;
    o.Dept = dept;
    o.Code = code;
    o.Description = QStringLiteral("X");
    o.Qty = QStringLiteral("1");
    return o;
}

} // namespace

class RequestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The dialog opens with one empty row and the editor over its CODE with
    // the CODE hint; QTY takes the editor only in LB, XR, CT, US, MI and MR.
    void opening_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("qtyOpen");
        QTest::newRow("laboratory") << "LB" << true;
        QTest::newRow("MRI") << "MI" << true;
        QTest::newRow("centre for women") << "WC" << false;
    }
    void opening()
    {
        QFETCH(QString, tag);
        QFETCH(bool, qtyOpen);
        RequestBench b(tag);
        frmRequest& d = *b.dialog;
        QCOMPARE(b.rows(), 1);
        QCOMPARE(d.mshflexEntry->Cols(), 14);
        QCOMPARE(d.mshflexEntry->TextMatrix(0, C::ColDescription).trimmed(), QStringLiteral("DESCRIPTION"));
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColCode)));
        QCOMPARE(d.lblMessage->text(),
            QStringLiteral(
                "Type the Examination Code or first few Letter(s) of the Examination name then press "
                "the <Enter> Key."));
        QCOMPARE(d.EntryRowCount, qint16(1));
        QCOMPARE(d.mshflexProfileList->Rows(), 2);
        QCOMPARE(!d.ExcemptCol(C::ColQty), qtyOpen);
        for (int col : { C::ColNumber, C::ColDescription, C::ColAmount, C::ColSection })
            QVERIFY(d.ExcemptCol(col));
        QVERIFY(!d.ExcemptCol(C::ColStat));
        QVERIFY(!d.ExcemptCol(C::ColRemarks));
        // Typed letters in capitals, no apostrophe, at most 10 characters.
        gui::type(d.txtEntry, QStringLiteral("cb'c1234567890"));
        QCOMPARE(d.txtEntry->text(), QStringLiteral("CBC1234567"));
    }

    // The look-up by department: name, rate of the patient's letter (B),
    // section for the laboratory, QTY "1", STAT "N", the remarks answers, and
    // the next cell: QTY when the exam may be ordered more than once.
    void codeLookUp_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("specimen");
        QTest::addColumn<int>("next");
        QTest::newRow("laboratory, once")
            << QStringLiteral("LB") << QStringLiteral("1002") << QStringLiteral("Urinalysis")
            << QStringLiteral("130") << QStringLiteral("CM") << QStringLiteral("02") << int(C::ColStat);
        QTest::newRow("laboratory, up to 3") << "LB"
                                             << "1008"
                                             << "Wound swab"
                                             << "375"
                                             << "MIC"
                                             << "03" << int(C::ColQty);
        QTest::newRow("x-ray, up to 2") << "XR"
                                        << "2002"
                                        << "Skull AP/Lateral"
                                        << "750"
                                        << ""
                                        << "0" << int(C::ColQty);
        QTest::newRow("ultrasound") << "US"
                                    << "3001"
                                    << "Whole abdomen"
                                    << "1900"
                                    << ""
                                    << "0" << int(C::ColStat);
        QTest::newRow("CT: QTY open") << "CT"
                                      << "4001"
                                      << "CT brain plain"
                                      << "4700"
                                      << ""
                                      << "0" << int(C::ColQty);
        QTest::newRow("centre for women") << "WC"
                                          << "5701"
                                          << "Mammography"
                                          << "1600"
                                          << ""
                                          << "0" << int(C::ColStat);
    }
    void codeLookUp()
    {
        QFETCH(QString, tag);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, amount);
        QFETCH(QString, section);
        QFETCH(QString, specimen);
        QFETCH(int, next);
        RequestBench b(tag);
        testing::UiResponder r;
        QString remarksDept;
        remarksEnter(r, [&](frmRemarks& d) {
            remarksDept = frmRemarks::DeptID();
            QCOMPARE(d.cmdSpecimen->isEnabled(), tag == QLatin1String("LB"));
            gui::type(d.txtRemarks, QStringLiteral("line one"));
            gui::press(d.txtRemarks, ui::vbKeyReturn);
            gui::type(d.txtRemarks, QStringLiteral("two"));
            gui::type(d.txtReason, QStringLiteral("why"));
        });
        b.enter(code.toLower());

        QCOMPARE(remarksDept, tag);
        QCOMPARE(b.cell(1, C::ColCode), code);
        QCOMPARE(b.cell(1, C::ColDescription), name);
        QCOMPARE(b.cell(1, C::ColAmount), amount);
        QCOMPARE(b.cell(1, C::ColSection), section);
        QCOMPARE(b.cell(1, C::ColQty), QStringLiteral("1"));
        QCOMPARE(b.cell(1, C::ColStat), QStringLiteral("N"));
        QCOMPARE(b.cell(1, C::ColRemarks), QStringLiteral("LINE ONE TWO"));
        QCOMPARE(b.cell(1, C::ColReason), QStringLiteral("WHY"));
        QCOMPARE(b.cell(1, C::ColTransplant), g().TransplantID);
        QCOMPARE(b.cell(1, C::ColAMPickUp), QStringLiteral("0"));
        QCOMPARE(b.cell(1, C::ColPortable), QStringLiteral("0"));
        QCOMPARE(b.cell(1, C::ColSpecimen), specimen);
        // A complete line: a new numbered line follows.
        QCOMPARE(b.rows(), 2);
        QCOMPARE(b.cell(2, C::ColNumber), QStringLiteral("2"));
        QCOMPARE(b.editorAt(), qMakePair(1, next));
    }

    // The rate letter: G and H name no rate of the laboratory, x-ray and
    // ultrasound (the amount stays empty, no surcharge, no new line); the
    // other departments read RateG and RateH. An international patient pays
    // 1.1 times the rate.
    void rateLetter_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("international");
        QTest::addColumn<QString>("amount");
        QTest::newRow("laboratory G") << "LB"
                                      << "1002"
                                      << "G" << false << "";
        QTest::newRow("laboratory G, international") << "LB"
                                                     << "1002"
                                                     << "G" << true << "";
        QTest::newRow("CT G") << "CT"
                              << "4001"
                              << "G" << false << "5700";
        QTest::newRow("x-ray B, international") << "XR"
                                                << "2001"
                                                << "B" << true << "484";
        QTest::newRow("lower-case letter") << "XR"
                                           << "2001"
                                           << "b" << false << "";
    }
    void rateLetter()
    {
        QFETCH(QString, tag);
        QFETCH(QString, code);
        QFETCH(QString, letter);
        QFETCH(bool, international);
        QFETCH(QString, amount);
        RequestBench b(tag);
        g().RoomClassID = letter;
        if (international)
            b.bench.fx.exec(
                QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET IsInternational = 'Y' WHERE HospNum = "
                               "'100001'"));
        testing::UiResponder r;
        remarksEnter(r);
        b.enter(code);
        QCOMPARE(b.cell(1, C::ColAmount), amount);
        QCOMPARE(b.rows(), amount.isEmpty() ? 1 : 2);
    }

    // The refusals empty the line and keep the editor on its CODE: the same
    // exam on another line (the last one too), the exam in the cart under
    // the dialog's department, a pending exam, an exam processed today that
    // is not to be repeated. The pick list closed without a choice changes
    // nothing.
    void refusals()
    {
        RequestBench b(QStringLiteral("LB"));
        // CBC (1001) is pending for the demo patient.
        b.cart().Add(order(QStringLiteral("LB"), QStringLiteral("1006")));
        b.cart().Add(order(QStringLiteral("XR"), QStringLiteral("1003")));
        b.bench.addProcessedRequest(kPatient, QStringLiteral("LB"), QStringLiteral("1007"));
        testing::UiResponder r;

        b.bench.componentUi.answerPick(std::nullopt);
        b.enter(QString());
        QCOMPARE(b.bench.componentUi.picks.size(), size_t(1));
        QCOMPARE(b.cell(1, C::ColCode), QString());
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColCode)));

        remarksEnter(r);
        b.enter(QStringLiteral("1002"));
        b.toLastLine();
        QCOMPARE(b.editorAt(), qMakePair(2, int(C::ColCode)));

        const auto refused = [&](const QString& code) {
            b.enter(code);
            QCOMPARE(b.editorAt(), qMakePair(2, int(C::ColCode)));
            QCOMPARE(b.dialog->txtEntry->text(), QString());
            QVERIFY(!b.dialog->QualifiedRow(2));
        };
        r.expect(QStringLiteral("Can't Request the Same Examination!"))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbExclamation);
        refused(QStringLiteral("1002"));
        r.expect(QStringLiteral("Examination is already in the Orders List!")).buttons(ui::vbExclamation);
        refused(QStringLiteral("1006"));
        r.expectContaining(QStringLiteral("and it is Pending")).title(QStringLiteral("Message "));
        refused(QStringLiteral("1001"));
        r.expectContaining(QStringLiteral("PROCCESSED TODAY"), ui::vbNo);
        refused(QStringLiteral("1007"));
        // The same code under another department in the cart is another exam.
        remarksEnter(r);
        b.enter(QStringLiteral("1003"));
        QCOMPARE(b.cell(2, C::ColDescription), QStringLiteral("FBS"));
        QVERIFY(r.verify());

        // A line already entered is the duplicate when the user goes back up
        // and enters it on the first line, even as the grid's last line.
        b.key(ui::vbKeyEnd); // STAT -> REMARKS
        b.key(ui::vbKeyReturn); // REMARKS -> row 3, CODE
        QCOMPARE(b.editorAt(), qMakePair(3, int(C::ColCode)));
        b.dialog->DeleteRow(3);
        QCOMPARE(b.rows(), 2);
        b.dialog->PutTextBox(C::ColCode, 1);
        r.expect(QStringLiteral("Can't Request the Same Examination!"));
        b.enter(QStringLiteral("1003"));
        QVERIFY(!b.dialog->QualifiedRow(1));
    }

    // Esc in the remarks dialog drops the line (nothing of it is ordered).
    void remarksEscapeDropsTheLine()
    {
        RequestBench b(QStringLiteral("XR"));
        testing::UiResponder r;
        r.onModal<frmRemarks>([](frmRemarks& d) { gui::press(d.Command1, ui::vbKeyEscape); });
        b.enter(QStringLiteral("2001"));
        QVERIFY(!b.dialog->QualifiedRow(1));
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColCode)));
        QVERIFY(!g().RemarksCancelled);
    }

    // Laboratory profiles: a profile whose member is on another line takes
    // that line out (the profile line waits for Enter again); a member in the
    // cart leaves the cart and comes back when the dialog is left without
    // Accept; a member of a profile entered is refused; overwriting the
    // profile line drops its links.
    void profileLines()
    {
        RequestBench b(QStringLiteral("LB"));
        testing::UiResponder r;
        remarksEnter(r);
        b.enter(QStringLiteral("1005")); // Sodium
        b.toLastLine();
        r.expect(
             QStringLiteral("The Exam Sodium in the ORDER LIST is included in this Profile(Electrolytes)"))
            .title(QStringLiteral("Message"))
            .buttons(ui::vbExclamation);
        b.enter(QStringLiteral("1004")); // Electrolytes
        QVERIFY(r.verify());
        QCOMPARE(b.cell(1, C::ColCode), QStringLiteral("1004"));
        QCOMPARE(b.cell(1, C::ColRemarks), QString());
        QCOMPARE(b.rows(), 1);
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColCode)));
        remarksEnter(r);
        b.enter(QStringLiteral("1004"));
        QCOMPARE(b.dialog->mshflexProfileList->Rows() - 1, 2); // loaded once, not twice
        QCOMPARE(b.rows(), 2);

        b.toLastLine();
        r.expect(QStringLiteral("This Exam Potassium is included in this Profile(Electrolytes)"))
            .title(QStringLiteral("Message"));
        b.enter(QStringLiteral("1006"));
        QVERIFY(!b.dialog->QualifiedRow(2));

        // Row 1 gets another exam: the profile's links go with it.
        b.dialog->PutTextBox(C::ColCode, 1);
        remarksEnter(r);
        b.enter(QStringLiteral("1003"));
        QVERIFY(b.dialog->mshflexProfileList->TextMatrix(1, 1).isEmpty());
        b.dialog->PutTextBox(C::ColCode, 2);
        remarksEnter(r);
        b.enter(QStringLiteral("1006"));
        QCOMPARE(b.cell(2, C::ColDescription), QStringLiteral("Potassium"));
        QVERIFY(r.verify());
    }

    void profileMemberInTheCartComesBackOnExit()
    {
        RequestBench b(QStringLiteral("LB"));
        ordering::SendRequestsPage& w = b.bench.page();
        ui::CheckList& lab = *w.lstListLaboratory;
        const int potassium = OrderBench::lineOf(lab, QStringLiteral("1006"));
        testing::UiResponder r;
        remarksEnter(r);
        OrderBench::tick(lab, potassium);
        QCOMPARE(b.cart().OrderCount(), 1);
        const CartOrder before = b.cart().Order(1);

        r.expect(
            QStringLiteral("The Exam Potassium in the ORDER LIST is included in this Profile(Electrolytes)"));
        b.enter(QStringLiteral("1004"));
        QVERIFY(b.cart().IsEmpty());
        QVERIFY(!lab.Selected(OrderBench::lineOf(lab, QStringLiteral("1006"))));

        gui::click(b.dialog->cmdOption[1]); // Exit
        QVERIFY(!ui::forms().isLoaded<frmRequest>());
        QCOMPARE(b.cart().OrderCount(), 1);
        QCOMPARE(b.cart().Order(1), before);
        QVERIFY(lab.Selected(OrderBench::lineOf(lab, QStringLiteral("1006"))));
        QVERIFY(r.verify());
    }

    // QTY: the exam's largest quantity bounds it; AMOUNT is the unit price
    // times the quantity, also when a quantity is confirmed again.
    void quantity()
    {
        RequestBench b(QStringLiteral("LB"));
        testing::UiResponder r;
        remarksEnter(r);
        b.enter(QStringLiteral("1008")); // Wound swab, up to 3, 375
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColQty)));
        r.expect(QStringLiteral("Quantity should be > 0 and <=  3!"))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbInformation);
        b.enter(QStringLiteral("4"));
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColQty)));
        QCOMPARE(b.dialog->txtEntry->text(), QStringLiteral("1"));
        r.expect(QStringLiteral("Quantity should be > 0 and <=  3!"));
        b.enter(QString());
        gui::type(b.dialog->txtEntry, QStringLiteral("a-"));
        QCOMPARE(b.dialog->txtEntry->text(), QStringLiteral("1")); // digits only

        b.enter(QStringLiteral("2"));
        QCOMPARE(b.cell(1, C::ColQty), QStringLiteral("2"));
        QCOMPARE(b.cell(1, C::ColAmount), QStringLiteral("750"));
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColStat)));
        b.key(ui::vbKeyHome);
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColQty)));
        b.enter(QStringLiteral("3"));
        QCOMPARE(b.cell(1, C::ColAmount), QStringLiteral("1125"));
        QVERIFY(r.verify());
    }

    // The QTY lock follows the exam looked up last, for every line: after an
    // exam that may be ordered more than once, the QTY of a line whose exam
    // may not takes the editor and says so.
    void quantityLockFollowsTheLastExam()
    {
        RequestBench b(QStringLiteral("XR"));
        testing::UiResponder r;
        remarksEnter(r);
        b.enter(QStringLiteral("2001")); // once only: QTY locked
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColStat)));
        b.toLastLine();
        remarksEnter(r);
        b.enter(QStringLiteral("2002")); // up to 2: QTY open
        QCOMPARE(b.editorAt(), qMakePair(2, int(C::ColQty)));
        b.key(ui::vbKeyUp);
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColQty)));
        r.expect(QStringLiteral("You can only enter one(1) as quantity for this procedure."))
            .buttons(ui::vbInformation);
        b.enter(QStringLiteral("2"));
        QCOMPARE(b.cell(1, C::ColQty), QStringLiteral("1"));
        QVERIFY(r.verify());
    }

    // STAT takes Y or N (any case); REMARKS goes to the next line's CODE; the
    // moves of the editor keep nothing that was typed without Enter.
    void statRemarksAndMoves()
    {
        RequestBench b(QStringLiteral("US"));
        testing::UiResponder r;
        remarksEnter(r);
        b.enter(QStringLiteral("3001"));
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColStat)));
        QCOMPARE(b.dialog->lblMessage->text(),
            QStringLiteral("Type [Y]-YES if the Examination is STAT and [N]-NO if it is ROUTINE."));
        b.enter(QStringLiteral("y"));
        QCOMPARE(b.cell(1, C::ColStat), QStringLiteral("Y"));
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColRemarks)));
        QCOMPARE(b.dialog->lblMessage->text(), QStringLiteral("Type additional Remarks."));
        b.key(ui::vbKeyHome);
        r.expect(QStringLiteral("Please enter Y (STAT) or N (Routine).")).buttons(ui::vbInformation);
        b.enter(QStringLiteral("X"));
        QCOMPARE(b.cell(1, C::ColStat), QStringLiteral("Y"));
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColRemarks)));

        gui::type(b.dialog->txtEntry, QStringLiteral("not kept"));
        b.key(ui::vbKeyLeft);
        QCOMPARE(b.dialog->txtEntry->text(), QString());
        b.key(ui::vbKeyEnd); // on REMARKS: stays
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColRemarks)));
        b.enter(QStringLiteral("fasting"));
        QCOMPARE(b.cell(1, C::ColRemarks), QStringLiteral("FASTING"));
        QCOMPARE(b.editorAt(), qMakePair(2, int(C::ColCode)));
        b.key(ui::vbKeyDown); // the last line: stays
        QCOMPARE(b.editorAt(), qMakePair(2, int(C::ColCode)));
        b.key(ui::vbKeyUp);
        b.key(ui::vbKeyHome); // on CODE: stays
        QCOMPARE(b.editorAt(), qMakePair(1, int(C::ColCode)));
        // QTY, STAT and REMARKS of a line without an exam take no editor.
        b.key(ui::vbKeyDown);
        b.key(ui::vbKeyEnd);
        QCOMPARE(b.editorAt(), qMakePair(-1, -1));
        QVERIFY(r.verify());
    }

    // Delete asks first and renumbers; F3 deletes at once (the first line is
    // emptied, another removed) and the editor goes to the last line's CODE.
    // Both take the line's profile links out.
    void deletingLines()
    {
        RequestBench b(QStringLiteral("LB"));
        testing::UiResponder r;
        r.expect(QStringLiteral("Row cannot be deleted because there are no entries yet."))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbInformation);
        gui::click(b.dialog->cmdOption[2]);
        QVERIFY(r.verify());

        for (const char* code : { "1004", "1003", "1002" }) {
            remarksEnter(r);
            b.enter(QString::fromLatin1(code));
            b.toLastLine();
        }
        QCOMPARE(b.rows(), 4);
        QCOMPARE(b.dialog->EntryRowCount, qint16(4));

        b.dialog->mshflexEntry->setRow(2);
        r.expect(QStringLiteral("Are you sure to delete the request?"), ui::vbNo)
            .title(QStringLiteral("Confirmation"))
            .buttons(ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
        gui::click(b.dialog->cmdOption[2]);
        QCOMPARE(b.rows(), 4);
        b.dialog->mshflexEntry->setRow(1);
        r.expect(QStringLiteral("Are you sure to delete the request?"), ui::vbYes);
        gui::click(b.dialog->cmdOption[2]);
        QCOMPARE(b.rows(), 3);
        QCOMPARE(b.cell(1, C::ColCode), QStringLiteral("1003"));
        QCOMPARE(b.cell(2, C::ColNumber), QStringLiteral("2"));
        QVERIFY(b.dialog->mshflexProfileList->TextMatrix(1, 1).isEmpty());
        QCOMPARE(b.dialog->EntryRowCount, qint16(3));

        b.dialog->PutTextBox(C::ColCode, 2);
        b.key(ui::vbKeyF3);
        QCOMPARE(b.rows(), 2);
        QCOMPARE(b.editorAt(), qMakePair(2, int(C::ColCode)));
        b.dialog->PutTextBox(C::ColCode, 1);
        b.key(ui::vbKeyF3);
        QCOMPARE(b.rows(), 2);
        QVERIFY(!b.dialog->QualifiedRow(1));
        QCOMPARE(b.editorAt(), qMakePair(2, int(C::ColCode)));
        QVERIFY(r.verify());
    }

    // Accept appends the entered lines to the cart under the dialog's
    // department and copies the profile links; Exit leaves the cart alone.
    void acceptAndExit()
    {
        RequestBench b(QStringLiteral("LB"));
        b.cart().Add(order(QStringLiteral("XR"), QStringLiteral("2001")));
        testing::UiResponder r;
        remarksEnter(r, [](frmRemarks& d) { gui::click(d.Option1[1]); });
        b.enter(QStringLiteral("1004"));
        b.key(ui::vbKeyEnd);
        b.enter(QStringLiteral("with meals"));
        remarksEnter(r);
        b.enter(QStringLiteral("1002"));
        QCOMPARE(b.rows(), 3);
        gui::click(b.dialog->cmdOption[0]);
        QVERIFY(!ui::forms().isLoaded<frmRequest>());

        OrdersCart cart = b.cart();
        QCOMPARE(cart.OrderCount(), 3);
        const CartOrder first = cart.Order(2);
        QCOMPARE(first.Dept, QStringLiteral("LB"));
        QCOMPARE(first.Code, QStringLiteral("1004"));
        QCOMPARE(first.Description, QStringLiteral("Electrolytes"));
        QCOMPARE(first.Qty, QStringLiteral("1"));
        QCOMPARE(first.Amount, QStringLiteral("650"));
        QCOMPARE(first.Section, QStringLiteral("CHE"));
        QCOMPARE(first.Stat, QStringLiteral("Y"));
        QCOMPARE(first.Remarks, QStringLiteral("WITH MEALS"));
        QCOMPARE(first.Specimen, QStringLiteral("01"));
        QVERIFY(first.List.isEmpty() && first.String.isEmpty() && first.Index.isEmpty());
        QCOMPARE(cart.Order(3).Code, QStringLiteral("1002"));
        const ui::FlexGrid& links = *b.bench.page().mshflexProfileList;
        QCOMPARE(links.TextMatrix(1, 1), QStringLiteral("1005"));
        QCOMPARE(links.TextMatrix(2, 3), QStringLiteral("1004"));

        b.show(QStringLiteral("LB"));
        QCOMPARE(b.rows(), 1);
        remarksEnter(r);
        b.enter(QStringLiteral("1003"));
        gui::click(b.dialog->cmdOption[1]);
        QCOMPARE(b.cart().OrderCount(), 3);
        QVERIFY(r.verify());
    }

    // The workspace's way in: caption, department box and property, modal.
    void showForOpensModal()
    {
        RequestBench b(QStringLiteral("LB"));
        b.dialog->Unload();
        testing::UiResponder r;
        QString caption;
        QString dept;
        r.onModal<frmRequest>([&](frmRequest& d) {
            caption = d.windowTitle();
            dept = d.Department();
            QCOMPARE(d.txtDept->text(), QStringLiteral("MI"));
            gui::click(d.cmdOption[1]);
        });
        frmRequest::ShowFor(QStringLiteral("MRI Request Entry"), QStringLiteral("MI"));
        QCOMPARE(caption, QStringLiteral("MRI Request Entry"));
        QCOMPARE(dept, QStringLiteral("MI"));
    }

    // A request line whose checks did not all pass is not ordered: a database
    // error during the checks empties the line, and a laboratory profile line
    // left waiting after its members were taken out (no remarks answers yet) is
    // not taken by Accept.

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
        RequestBench b;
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
        RequestBench b;
        testing::UiResponder r;
        remarksEnter(r);
        ui::CheckList& lab = *b.bench.page().lstListLaboratory;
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
        const ui::FlexGrid& links = *b.bench.page().mshflexProfileList;
        const bool profileOrdered = ordered.contains(QStringLiteral("1004"));
        QCOMPARE(links.TextMatrix(1, 3).trimmed(), profileOrdered ? QStringLiteral("1004") : QString());
    }
};

RR_REGISTER_TEST(RequestTest);
#include "tst_request.moc"
