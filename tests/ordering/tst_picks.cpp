// The workspace's picks: the laboratory list, the x-ray and ultrasound lists
// and the other-departments list, each through its account gate, the repeat
// and in-cart checks, the remarks dialog and the price, with the cart and the
// line's tick kept in step on every refusal.
#include "OrderBench.h"

#include "components/PatientSearch.h"
#include "ordering/ExamCatalogue.h"
#include "ordering/OrdersCart.h"
#include "ordering/SendRequestsPage.h"
#include "ordering/WorkspaceOrdering.h"
#include "ordering/frmPickList.h"
#include "ordering/frmRemarks.h"
#include "ordering/frmRequest.h"
#include "platform/data/Connection.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

using namespace ordering;
namespace gui = testing::gui;

namespace {

// ID number of the admission that bench.open() shows when called without arguments; the refusal
// set-ups and the repeat checks are stored under it.
const QString kPatient = QStringLiteral("24000101");

// Confirms the remarks dialog through Command1_Click with nothing changed, so no STAT option and
// no specimen are chosen; an x-ray pick made this way costs " 750" in
// onePickReadsTheAdmissionOnce.
void accept(testing::UiResponder& r)
{
    r.onModal<frmRemarks>([](frmRemarks& d) { d.Command1_Click(); });
}

// A department's pick-list window T ticks its first line and closes through
// `exit`.
template <class T> void pickFirstLine(testing::UiResponder& r, void (T::*exit)())
{
    // The member pointer is captured by value and called through `.*` on the window that onModal
    // passes in, so one helper covers all seven window classes and their own exit slots.
    r.onModal<T>([exit](T& d) {
        OrderBench::tick(*d.lstList, 0);
        (d.*exit)();
    });
}

// The request dialog closes through Exit after its caption and department
// were checked.
void expectRequestDialog(testing::UiResponder& r, const QString& caption, const QString& tag)
{
    // A failed QCOMPARE here returns from the lambda only, so cmdOption_Click(1) is skipped; the
    // failure is still recorded against the running test.
    r.onModal<frmRequest>([caption, tag](frmRequest& d) {
        QCOMPARE(d.Caption(), caption);
        QCOMPARE(d.txtDept->text(), tag);
        QCOMPARE(d.Department(), tag);
        d.cmdOption_Click(1);
    });
}

void escape(testing::UiResponder& r)
{
    // Cancel() is called directly, without going through a key press.
    r.onModal<frmRemarks>([](frmRemarks& d) { d.Cancel(); });
}

// A refusal's setting, by name.
void arrange(OrderBench& bench, const QString& setting, const QString& tag)
{
    // Each name maps to one bench set-up, and "closed and cleared" applies two of them, so a row
    // can show which message comes first. "cash X" passes everything after the five-character
    // prefix as the flag name: "cash OkeyLab" becomes setCashFlag(kPatient, "OkeyLab", false).
    // Names such as "pending", "processed" or "in cart" match no branch and set nothing; their
    // callers arrange those cases themselves.
    if (setting == QLatin1String("no right"))
        bench.setRights(QStringLiteral("|2|3"));
    else if (setting == QLatin1String("cleared"))
        bench.clearDepartment(kPatient, tag);
    else if (setting == QLatin1String("closed"))
        bench.closeAccount(kPatient);
    else if (setting == QLatin1String("final notice"))
        bench.addFinalNotice(kPatient);
    else if (setting == QLatin1String("closed and cleared")) {
        bench.closeAccount(kPatient);
        bench.clearDepartment(kPatient, tag);
    } else if (setting.startsWith(QLatin1String("cash ")))
        bench.setCashFlag(kPatient, setting.mid(5), false);
}

// ID number of a second admission, used as the patient the list validated last.
const QString kOther = QStringLiteral("24000102");

// What a click on another row of the patient list leaves behind.
void pickInPatientList(const QString& hospNum, const QString& idNum, const QString& type)
{
    // Overwrites the shared current-patient fields as a click on a list row would, then validates
    // that admission through the shared PatientSearch component; the workspace page itself is not
    // touched.
    GlobalState& v = g();
    v.HospNum = hospNum;
    v.IDNum = idNum;
    v.PatientType = type;
    QVERIFY(v.PatientSearch->ValidateAdmission(idNum));
}

} // namespace

class PicksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- the laboratory list ----

    void laboratoryPickAddsTheOrder()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        ui::CheckList& lab = *w.lstListLaboratory;
        // The line is found by exam code, not by position, and its text is kept to compare with
        // the order's String.
        const int index = OrderBench::lineOf(lab, QStringLiteral("1002"));
        const QString line = lab.List(index);
        {
            testing::UiResponder r;
            r.onModal<frmRemarks>([](frmRemarks& d) {
                QCOMPARE(frmRemarks::DeptID(), QStringLiteral("LB"));
                QCOMPARE(frmRemarks::ExamID(), QStringLiteral("1002"));
                d.Option1[1]->setChecked(true);
                d.txtRemarks->setPlainText(QStringLiteral("STAT PLEASE"));
                d.txtReason->setPlainText(QStringLiteral("FEVER"));
                d.Command1_Click();
            });
            OrderBench::tick(lab, index);
        }
        // The tick must still be set after the dialog was accepted.
        QVERIFY(lab.Selected(index));
        OrdersCart cart(*w.mshflexOrders);
        QCOMPARE(cart.OrderCount(), 1);
        CartOrder expected;
        expected.Dept = QStringLiteral("LB");
        expected.Code = QStringLiteral("1002");
        expected.Description = QStringLiteral("Urinalysis");
        expected.Qty = QStringLiteral("1");
        expected.Amount = QStringLiteral(" 130"); // rate B of room RR-01
        expected.Section = QStringLiteral("CM");
        expected.Stat = QStringLiteral("Y");
        expected.Remarks = QStringLiteral("STAT PLEASE");
        expected.List = QStringLiteral("lstListLaboratory");
        expected.String = line;
        expected.Index = QString::number(index);
        expected.Specimen = QStringLiteral("02");
        expected.Transplant = QStringLiteral("0");
        expected.Dialysis = QStringLiteral("0");
        expected.AmPickUp = QStringLiteral("0");
        expected.Reason = QStringLiteral("FEVER");
        // The whole order is compared field by field in one go: Section "CM" and Specimen "02"
        // come from the exam itself, since the dialog chose no specimen.
        QCOMPARE(cart.Order(1), expected);
        // The first price lookup must carry the department, rate letter B and the exam code, in
        // that order.
        QCOMPARE(bench.fx.callsTo(QStringLiteral("STATION..Nurse_GetExamAmount")).front().values,
            (QVariantList { "LB", "B", "1002" }));

        // Clearing the tick takes the order out again.
        OrderBench::tick(lab, index, false);
        QVERIFY(cart.IsEmpty());
    }

    // Each row names a set-up, the exam, the exact message and title, and the answer given; every
    // row ends in a refusal.
    void laboratoryRefusals_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("answer");
        QTest::newRow("no right") << "no right"
                                  << "1002"
                                  << "Sorry, you don't have access right to Request Laboratory Exams!"
                                  << "Notification" << int(ui::vbOK);
        QTest::newRow("cleared")
            << "cleared"
            << "1002"
            << "Patient is already cleared by (Laboratory Department). If you have requests to "
               "make, notify the Billing staff immediately for further instructions."
            << "Notification" << int(ui::vbOK);
        QTest::newRow("closed")
            << "closed"
            << "1002"
            << "The patient's account has already been closed . If you have charges to make, "
               "notify the Billing staff immediately for further instructions....."
            << "Message" << int(ui::vbOK);
        // With the account both closed and cleared, the laboratory list is expected to show the
        // clearance message, so its clearance check comes before the closed-account check.
        QTest::newRow("clearance before closed") << "closed and cleared"
                                                 << "1002"
                                                 << "Patient is already cleared by (Laboratory Department). "
                                                    "If you have requests to make, notify the "
                                                    "Billing staff immediately for further instructions."
                                                 << "Notification" << int(ui::vbOK);
        QTest::newRow("cash basis")
            << "cash OkeyLab"
            << "1002"
            << "The patient's account has been placed under cash basis for ( Laboratory "
               "Charges ) by the Billing Officer. Please advice the patient/watcher to see "
               "the Billing staff immediately for further instructions."
            << "Message" << int(ui::vbOK);
        // The two repeat-check rows use the title "Message " with a trailing space, unlike the
        // other rows.
        QTest::newRow("pending")
            << "pending"
            << "1002"
            << "The same exam had been requested at...05/14/2024 08:15:00 AM   and it is "
               "Pending..."
            << "Message " << int(ui::vbOK);
        QTest::newRow("processed today, not repeated")
            << "processed"
            << "1002"
            << "This Request has been PROCCESSED TODAY AT 05/14/2024 09:00:00 AM! Do you wish to REPEAT it ?"
            << "Message " << int(ui::vbNo);
        // The cart already holds this exam, added in the test body.
        QTest::newRow("already in the cart") << "in cart"
                                             << "1002"
                                             << "Examination is already in the Orders List!"
                                             << "Message" << int(ui::vbOK);
    }
    void laboratoryRefusals()
    {
        QFETCH(QString, setting);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, answer);
        OrderBench bench;
        arrange(bench, setting, QStringLiteral("LB"));
        // These two set-ups are records that must exist before the page opens; arrange leaves them
        // alone.
        if (setting == QLatin1String("processed"))
            bench.addProcessedRequest(kPatient, QStringLiteral("LB"), code);
        if (setting == QLatin1String("pending"))
            bench.addPendingRequest(kPatient, QStringLiteral("LB"), code);
        ordering::SendRequestsPage& w = bench.open();
        OrdersCart cart(*w.mshflexOrders);
        if (setting == QLatin1String("in cart")) {
            // A cart row with only department and code, like one from the request dialog, with no
            // list, line or index; the in-cart check must still match it by department and code.
            CartOrder fromDialog; // a row of the request dialog: no list
            fromDialog.Dept = QStringLiteral("LB");
            fromDialog.Code = code;
            cart.Add(fromDialog);
        }
        const int ordersBefore = cart.OrderCount();
        ui::CheckList& lab = *w.lstListLaboratory;
        const int index = OrderBench::lineOf(lab, code);
        {
            testing::UiResponder r;
            // The responder gives the row's answer to the box; for the processed row that is No.
            r.expect(message, answer).title(title);
            OrderBench::tick(lab, index);
        }
        // The line is looked up again by code; SelCount 0 shows that no other line was ticked
        // either, and the order count must not have changed.
        QVERIFY(!lab.Selected(OrderBench::lineOf(lab, code)));
        QCOMPARE(lab.SelCount(), 0);
        QCOMPARE(cart.OrderCount(), ordersBefore);
    }

    // Answering Yes to the repeat question leads on to the remarks dialog, and the order is added.
    void processedTodayRepeatedGoesOn()
    {
        OrderBench bench;
        bench.addProcessedRequest(kPatient, QStringLiteral("LB"), QStringLiteral("1002"));
        ordering::SendRequestsPage& w = bench.open();
        ui::CheckList& lab = *w.lstListLaboratory;
        {
            testing::UiResponder r;
            r.expectContaining(QStringLiteral("PROCCESSED TODAY"), ui::vbYes);
            accept(r);
            OrderBench::tick(lab, OrderBench::lineOf(lab, QStringLiteral("1002")));
        }
        // Find returns the 1-based grid row of the department and code pair, so 1 means the single
        // order.
        QCOMPARE(OrdersCart(*w.mshflexOrders).Find(QStringLiteral("LB"), QStringLiteral("1002")), 1);
    }

    void escapeInTheRemarksDialogCancelsThePick()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        ui::CheckList& lab = *w.lstListLaboratory;
        {
            testing::UiResponder r;
            escape(r);
            OrderBench::tick(lab, OrderBench::lineOf(lab, QStringLiteral("1002")));
        }
        QVERIFY(OrdersCart(*w.mshflexOrders).IsEmpty());
        QCOMPARE(lab.SelCount(), 0);
        // The cancel flag must read false again, and no price was looked up, so the cancel happens
        // before the price step.
        QVERIFY(!g().RemarksCancelled);
        QVERIFY(bench.fx.callsTo(QStringLiteral("STATION..Nurse_GetExamAmount")).empty());
    }

    void aSpecimenMustBeChosen()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        ui::CheckList& lab = *w.lstListLaboratory;
        {
            testing::UiResponder r;
            r.expect(QStringLiteral("Please select specimen!")).title(QStringLiteral("Notification"));
            r.onModal<frmRemarks>([](frmRemarks& d) {
                d.Command1_Click(); // blood culture has two specimens: none chosen yet
                // A refused confirm leaves the dialog open for the next choice.
                QVERIFY(d.isVisible());
                // Row 2 of the specimen grid is expected to carry specimen code "03".
                d.mshflexSpecimen->setRow(2);
                d.mshflexSpecimen_Click();
                d.Command1_Click();
            });
            OrderBench::tick(lab, OrderBench::lineOf(lab, QStringLiteral("1007")));
        }
        const OrdersCart cart(*w.mshflexOrders);
        QCOMPARE(cart.Order(1).Code, QStringLiteral("1007"));
        QCOMPARE(cart.Order(1).Specimen, QStringLiteral("03"));
    }

    // ---- prices ----

    void prices_data()
    {
        // The rows compare amounts exactly, leading space included: " 130" for the local patient,
        // "154" with the international rate and " 140" with that rate turned off.
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("international");
        QTest::addColumn<bool>("priced");
        QTest::addColumn<QString>("amount");
        QTest::newRow("local patient") << "100001"
                                       << "24000101"
                                       << "1" << true << " 130";
        QTest::newRow("international patient") << "100002"
                                               << "24000102"
                                               << "1" << true << "154";
        QTest::newRow("international rate off") << "100002"
                                                << "24000102"
                                                << "0" << true << " 140";
        QTest::newRow("no price") << "100001"
                                  << "24000101"
                                  << "1" << false << "";
        QTest::newRow("no price, international") << "100002"
                                                 << "24000102"
                                                 << "1" << false << "";
    }
    void prices()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, international);
        QFETCH(bool, priced);
        QFETCH(QString, amount);
        OrderBench bench;
        // The nurse setting takes "1" or "0" and decides whether the international patient gets
        // the international rate.
        bench.setNurseSetup(QStringLiteral("RRAllowInternationalRate"), international);
        // With RateB and RateC both null for exam 1002, neither patient has a price and the amount
        // must come out empty.
        if (!priced)
            bench.fx.exec(QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET RateB = NULL, RateC = NULL "
                                         "WHERE LabexamID = '1002'"));
        // Opens the workspace on the row's hospital number and admission instead of the default
        // patient.
        ordering::SendRequestsPage& w = bench.open(hospNum, idNum);
        ui::CheckList& lab = *w.lstListLaboratory;
        {
            testing::UiResponder r;
            accept(r);
            OrderBench::tick(lab, OrderBench::lineOf(lab, QStringLiteral("1002")));
        }
        QCOMPARE(OrdersCart(*w.mshflexOrders).Order(1).Amount, amount);
    }

    // ---- the x-ray and ultrasound lists ----

    void xrayPickCarriesThePortableFlag()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        ui::CheckList& xray = *w.lstListXray;
        const int index = OrderBench::lineOf(xray, QStringLiteral("2002"));
        {
            testing::UiResponder r;
            r.onModal<frmRemarks>([](frmRemarks& d) {
                QCOMPARE(frmRemarks::DeptID(), QStringLiteral("XR"));
                // The specimen button is disabled for x-ray, unlike laboratory.
                QVERIFY(!d.cmdSpecimen->isEnabled());
                d.chkPortable->setChecked(true);
                d.Command1_Click();
            });
            OrderBench::tick(xray, index);
        }
        const CartOrder order = OrdersCart(*w.mshflexOrders).Order(1);
        QCOMPARE(order.Dept, QStringLiteral("XR"));
        QCOMPARE(order.Code, QStringLiteral("2002"));
        QCOMPARE(order.Description, QStringLiteral("Skull ap/lateral"));
        QCOMPARE(order.Amount, QStringLiteral(" 750"));
        // An x-ray order has an empty Section, Stat "N" when no option is chosen, Specimen "0",
        // and Portable "1" from the checked box.
        QCOMPARE(order.Section, QString());
        QCOMPARE(order.Stat, QStringLiteral("N"));
        QCOMPARE(order.List, QStringLiteral("lstListXray"));
        QCOMPARE(order.Index, QString::number(index));
        QCOMPARE(order.Specimen, QStringLiteral("0"));
        QCOMPARE(order.Portable, QStringLiteral("1"));
    }

    void examListRefusals_data()
    {
        // The tag picks the list: "US" the ultrasound list, anything else the x-ray list.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("ultrasound, no right")
            << "no right"
            << "US"
            << "Sorry you don't have access right to Request Ultrasound Exams."
            << "Message";
        QTest::newRow("x-ray, no right") << "no right"
                                         << "XR"
                                         << "Sorry, you don't have access right to Request Xray Exams!"
                                         << "Notification";
        QTest::newRow("x-ray cleared")
            << "cleared"
            << "XR"
            << "Patient is already cleared by (Xray Department). If you have requests to "
               "make, notify the Billing staff immediately for further instructions."
            << "Message";
        QTest::newRow("ultrasound closed")
            << "closed"
            << "US"
            << "The patient's account has already been closed . If you have charges "
               "to make, notify the Billing staff immediately for further "
               "instructions....."
            << "Message";
        QTest::newRow("ultrasound cash basis")
            << "cash OkeyUltra"
            << "US"
            << "The patient's account has been placed under cash basis for ( Ultrasound Charges ) by the "
               "Billing "
               "Officer. Please advise the patient/watcher to see the Billing staff immediately for further "
               "instructions."
            << "Notification";
    }
    void examListRefusals()
    {
        QFETCH(QString, setting);
        QFETCH(QString, tag);
        QFETCH(QString, message);
        QFETCH(QString, title);
        OrderBench bench;
        arrange(bench, setting, tag);
        ordering::SendRequestsPage& w = bench.open();
        ui::CheckList& list = tag == QLatin1String("US") ? *w.lstListUltra : *w.lstListXray;
        {
            testing::UiResponder r;
            r.expect(message).title(title);
            OrderBench::tick(list, 0);
        }
        QCOMPARE(list.SelCount(), 0);
        QVERIFY(OrdersCart(*w.mshflexOrders).IsEmpty());
    }

    void ordersAreKnownByDepartmentAndCode()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        OrdersCart cart(*w.mshflexOrders);
        CartOrder laboratory; // a laboratory exam that happens to carry the x-ray code
        laboratory.Dept = QStringLiteral("LB");
        laboratory.Code = QStringLiteral("2001");
        cart.Add(laboratory);

        ui::CheckList& xray = *w.lstListXray;
        const int index = OrderBench::lineOf(xray, QStringLiteral("2001"));
        {
            testing::UiResponder r; // no "already in the Orders List"
            accept(r);
            OrderBench::tick(xray, index);
        }
        // The x-ray pick is a second order; unticking it removes only that one, so the laboratory
        // order stays as row 1.
        QCOMPARE(cart.OrderCount(), 2);
        OrderBench::tick(xray, index, false);
        QCOMPARE(cart.OrderCount(), 1);
        QCOMPARE(cart.Order(1).Dept, QStringLiteral("LB"));
    }

    // One pick sends what its steps read and no more: the admission and the
    // patient master are read once, at the refresh step after the rights,
    // whether the patient-search component still holds the workspace's
    // patient or the patient list has validated another one since.
    void onePickReadsTheAdmissionOnce_data()
    {
        QTest::addColumn<QString>("listPatient"); // the admission the list validated last; "" none
        QTest::newRow("workspace patient held") << "";
        QTest::newRow("another patient validated in the list") << "24000102";
    }
    void onePickReadsTheAdmissionOnce()
    {
        QFETCH(QString, listPatient);
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        // Validating another admission first changes what the search component holds, so the row
        // shows the read count does not depend on it.
        if (!listPatient.isEmpty())
            QVERIFY(g().PatientSearch->ValidateAdmission(listPatient));
        ui::CheckList& xray = *w.lstListXray;
        const int index = OrderBench::lineOf(xray, QStringLiteral("2002"));
        // The log is cleared after open(), so only the pick's own statements and calls are
        // counted.
        bench.fx.clearLog();
        {
            testing::UiResponder r;
            accept(r);
            OrderBench::tick(xray, index);
        }
        QCOMPARE(OrdersCart(*w.mshflexOrders).OrderCount(), 1);
        QCOMPARE(OrdersCart(*w.mshflexOrders).Order(1).Amount, QStringLiteral(" 750"));

        // Each statement by the first table it reads, each call by its name.
        QStringList sent;
        // Each statement is reduced to the first word after " FROM ", matched without regard to
        // case; mid(from + 6) skips the six characters of " FROM ". For example "SELECT * FROM
        // PATIENT_DATA..tbPatient WHERE ..." becomes "PATIENT_DATA..tbPatient". A statement
        // without FROM is kept whole, and calls are kept by name.
        for (const data::LogEntry& entry : bench.fx.log()) {
            if (entry.kind == data::LogEntry::Call) {
                sent << entry.text;
                continue;
            }
            const int from = entry.text.indexOf(QStringLiteral(" FROM "), 0, Qt::CaseInsensitive);
            sent << (from < 0 ? entry.text : entry.text.mid(from + 6).section(QLatin1Char(' '), 0, 0));
        }
        const QString admission = QStringLiteral("PATIENT_DATA..tbPatient");
        const QString master = QStringLiteral("PATIENT_DATA..tbMaster");
        // The admission table and the master table must each be read exactly once; on failure the
        // whole reduced list is printed.
        QVERIFY2(
            sent.count(admission) == 1 && sent.count(master) == 1, qPrintable(sent.join(QLatin1Char(','))));
        // The user-rights table must be read before the admission.
        QVERIFY2(sent.indexOf(QStringLiteral("STATION..tbNurseUserRights")) < sent.indexOf(admission),
            qPrintable(sent.join(QLatin1Char(','))));
        // The log's length must equal the database's statement count plus its call count, so
        // nothing was sent outside the log.
        QCOMPARE(bench.fx.db().statementCount() + bench.fx.db().callCount(), int(sent.size()));
    }

    void movingTheCurrentLineOrdersAndRemovesNothing()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        ui::CheckList& ultra = *w.lstListUltra;
        {
            testing::UiResponder r;
            accept(r);
            // The line is ticked by a click on its check box through the GUI driver instead of
            // OrderBench::tick.
            gui::tickLine(&ultra, 0); // the mouse on the check box
        }
        QVERIFY(ultra.Selected(0));
        QCOMPARE(OrdersCart(*w.mshflexOrders).OrderCount(), 1);
        // A responder with no handlers: any message box or dialog during the key presses is not
        // expected.
        testing::UiResponder quiet; // no box, no dialog
        // Moving the current line down and back up must neither add an order nor clear the tick.
        gui::press(&ultra, ui::vbKeyDown);
        gui::press(&ultra, ui::vbKeyUp);
        QCOMPARE(OrdersCart(*w.mshflexOrders).OrderCount(), 1);
        QVERIFY(ultra.Selected(0));
    }

    // ---- the More buttons ----

    void moreButtons_data()
    {
        // The icon column is compared together with vbOKOnly, so each row fixes both the icon and
        // the single OK button.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::newRow("no right, nothing else") << "no right closed"
                                                << "XR"
                                                << "Sorry, you don't have access right to Request Xray Exams!"
                                                << "Notification" << int(ui::vbInformation);
        // With the account closed and cleared, the More buttons expect the closed message, the
        // reverse of the laboratory list's order.
        QTest::newRow("closed before cleared")
            << "closed and cleared"
            << "LB"
            << "The patient's account has already been closed. \r\n\r\nIf you have transactions to make, "
               "please "
               "notify the Billing staff immediately for further instructions."
            << "Notification" << int(ui::vbExclamation);
        QTest::newRow("ultrasound cleared") << "cleared"
                                            << "US"
                                            << "Patient is already cleared by (Ultrasound Department). If "
                                               "you have requests to make, notify the "
                                               "Billing staff immediately for further instructions."
                                            << "Notification" << int(ui::vbInformation);
        // A final discharge order shows the critical icon.
        QTest::newRow("final notice") << "final notice"
                                      << "LB"
                                      << "Final discharge order was already sent for DELA CRUZ, JUAN "
                                         "PEDRO.\r\n\r\nYou have to revoke the "
                                         "discharge order to send additional requests."
                                      << "Notification" << int(ui::vbCritical);
        QTest::newRow("laboratory cash basis")
            << "cash OkeyLab"
            << "LB"
            << "The patient's account has been placed under cash basis for ( Laboratory Charges ) by the "
               "Billing "
               "Officer. Please advise the patient/watcher to see the Billing staff immediately for further "
               "instructions"
            << "Notification" << int(ui::vbExclamation);
        QTest::newRow("x-ray cash basis")
            << "cash OkeyXray"
            << "XR"
            << "The patient's account has been placed under cash basis for ( Xray Charges ) by the Billing "
               "Officer. Please advise the patient/watcher to see the Billing staff immediately for further "
               "instructions."
            << "Notification" << int(ui::vbExclamation);
    }
    void moreButtons()
    {
        QFETCH(QString, setting);
        QFETCH(QString, tag);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, icon);
        OrderBench bench;
        // Missing rights together with a closed account must still give the rights message, so the
        // rights check comes first; the other rows use arrange.
        if (setting == QLatin1String("no right closed")) {
            bench.setRights(QStringLiteral("|2"));
            bench.closeAccount(kPatient);
        } else {
            arrange(bench, setting, tag);
        }
        ordering::SendRequestsPage& w = bench.open();
        testing::UiResponder r; // no request dialog
        r.expect(message).title(title).buttons(icon | ui::vbOKOnly);
        // The tag chooses which More handler to call; anything other than "LB" or "US" goes to
        // x-ray.
        if (tag == QLatin1String("LB"))
            cmdLabMore_Click(w);
        else if (tag == QLatin1String("US"))
            cmdUltraMore_Click(w);
        else
            cmdXrayMore_Click(w);
    }

    void moreButtonsOpenTheRequestDialog()
    {
        OrderBench bench; // a final discharge order, but the setting is off
        bench.addFinalNotice(kPatient);
        // Turning NoRequestingAfterFinalNotice off lets the More buttons go on despite the final
        // discharge order.
        bench.fx.exec(
            QStringLiteral("UPDATE STATION..tbNursing_Settings SET NoRequestingAfterFinalNotice = 0"));
        ordering::SendRequestsPage& w = bench.open();
        testing::UiResponder r;
        // Two handlers are registered, in the order the two dialogs are expected: the laboratory
        // one through a real click on cmdLabMore, the ultrasound one through its click function.
        expectRequestDialog(r, QStringLiteral("Laboratory Request Entry"), QStringLiteral("LB"));
        expectRequestDialog(r, QStringLiteral("Ultrasound Request Entry"), QStringLiteral("US"));
        gui::click(w.cmdLabMore);
        cmdUltraMore_Click(w);
    }

    void anOutPatientPassesTheMoreButtonsCashCheck()
    {
        OrderBench bench; // the personal visit: every cash flag off
        // A visit number instead of an admission; with every cash flag off, the x-ray request
        // dialog opens.
        ordering::SendRequestsPage& w = bench.open(QStringLiteral("100009"), QStringLiteral("240501B"));
        testing::UiResponder r;
        expectRequestDialog(r, QStringLiteral("Xray Request Entry"), QStringLiteral("XR"));
        cmdXrayMore_Click(w);
    }

    void otherDepartmentsOpenTheRequestDialog_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("caption");
        // MI and WC have fixed captions, while MR and XY take their item name as caption; XY's "
        // OTHER SERVICE " is stored with spaces and expected trimmed.
        QTest::newRow("MRI") << "MI"
                             << "MRI Request Entry";
        QTest::newRow("centre for women") << "WC"
                                          << "Centre for Women Request Entry";
        QTest::newRow("MR takes its item name") << "MR"
                                                << "MAGNETIC RESONANCE";
        QTest::newRow("any other department") << "XY"
                                              << "OTHER SERVICE";
    }
    void otherDepartmentsOpenTheRequestDialog()
    {
        QFETCH(QString, tag);
        QFETCH(QString, caption);
        OrderBench bench;
        bench.addOtherDepartment(QStringLiteral("MR"), QStringLiteral("MAGNETIC RESONANCE"));
        bench.addOtherDepartment(QStringLiteral("XY"), QStringLiteral(" OTHER SERVICE "));
        ordering::SendRequestsPage& w = bench.open();
        ui::CheckList& others = *w.lstListOthers;
        {
            testing::UiResponder r;
            expectRequestDialog(r, caption, tag);
            OrderBench::tick(others, OrderBench::otherLineOf(others, tag));
        }
        // After the request dialog closes, the department line is no longer ticked.
        QCOMPARE(others.SelCount(), 0);
    }

    void otherDepartmentClearanceNames_data()
    {
        // MR is expected under a longer name than its item name "MAGNETIC RESONANCE", NE under
        // "Neurology", and the unknown XY under its item name.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        QTest::newRow("MR") << "MR"
                            << "MAGNETIC RESONANCE IMAGING";
        QTest::newRow("WC") << "WC"
                            << "CENTRE FOR WOMEN";
        QTest::newRow("NE") << "NE"
                            << "Neurology";
        QTest::newRow("unknown tag") << "XY"
                                     << "OTHER SERVICE";
    }
    void otherDepartmentClearanceNames()
    {
        QFETCH(QString, tag);
        QFETCH(QString, name);
        OrderBench bench;
        bench.addOtherDepartment(QStringLiteral("MR"), QStringLiteral("MAGNETIC RESONANCE"));
        bench.addOtherDepartment(QStringLiteral("XY"), QStringLiteral("OTHER SERVICE"));
        bench.clearDepartment(kPatient, tag);
        ordering::SendRequestsPage& w = bench.open();
        ui::CheckList& others = *w.lstListOthers;
        {
            testing::UiResponder r;
            // The expected message ends with five dots and has the title "Message".
            r.expect(QStringLiteral("Patient is already cleared by (") + name
                 + QStringLiteral(
                     " Department). If you have requests to make, notify the Billing staff immediately "
                     "for further instructions....."))
                .title(QStringLiteral("Message"));
            OrderBench::tick(others, OrderBench::otherLineOf(others, tag));
        }
        QCOMPARE(others.SelCount(), 0);
    }

    // ---- the other-departments list ----

    void departmentLineOpensItsPickList()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        ui::CheckList& others = *w.lstListOthers;
        const int index = OrderBench::otherLineOf(others, QStringLiteral("PT"));
        const QString line = others.List(index);
        {
            testing::UiResponder r;
            // The window's department box must show the line's text, and the line stays ticked
            // while the window is open.
            r.onModal<frmPTFile>([&](frmPTFile& d) {
                QCOMPARE(d.txtPtDept->text(), line);
                QVERIFY(w.lstListOthers->Selected(index)); // ticked while the window is open
                d.cmdPTExit_Click();
            });
            OrderBench::tick(others, index);
        }
        // After the window's exit, the line is unticked and its text is unchanged.
        QCOMPARE(others.SelCount(), 0);
        QCOMPARE(others.List(index), line);
    }

    void neurologyHasNoCashCheck()
    {
        OrderBench bench;
        // Seven cash flags are turned off, yet the neurology line must still open its window.
        for (const char* flag : { "OkeyLab", "OkeyPT", "OkeyCT", "OkeyHS", "OkeyNU", "OkeyAU", "OkeyRTS" })
            bench.setCashFlag(kPatient, QString::fromLatin1(flag), false);
        ordering::SendRequestsPage& w = bench.open();
        testing::UiResponder r;
        r.onModal<frmNeuRoExams>([](frmNeuRoExams& d) { d.cmdNEexit_Click(); });
        OrderBench::tick(*w.lstListOthers, OrderBench::otherLineOf(*w.lstListOthers, QStringLiteral("NE")));
        QCOMPARE(w.lstListOthers->SelCount(), 0);
    }

    void otherDepartmentRefusals_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // The titles differ by department and by check: "Message" for rights, clearance and
        // closed, "Notification" for the cash rows.
        QTest::newRow("no right") << "no right"
                                  << "PT"
                                  << "Sorry you don't have access right to Request Exams!"
                                  << "Message";
        QTest::newRow("CT cleared")
            << "cleared"
            << "CT"
            << "Patient is already cleared by (CT-Scan  Department). If you have requests "
               "to make, notify the Billing staff immediately for further instructions....."
            << "Message";
        QTest::newRow("closed")
            << "closed"
            << "HS"
            << "The patient's account has already been closed . If you have charges to make, "
               "notify the Billing staff immediately for further instructions."
            << "Message";
        QTest::newRow("physical therapy cash basis") << "cash OkeyPT"
                                                     << "PT"
                                                     << "The patient's account has been placed under cash "
                                                        "basis for ( Physical Therapy Charges ) by the "
                                                        "Billing Officer. Please advice the patient/watcher "
                                                        "to see the Billing staff immediately for further "
                                                        "instructions"
                                                     << "Notification";
        QTest::newRow("audiometry cash basis")
            << "cash OkeyAU"
            << "AU"
            << "The patient's account has been placed under cash basis for ( Audiometry Charges ) by the "
               "Credit & "
               "Collection Officer. Please refer to Credit & Collection Department for further instructions."
            << "Notification";
        QTest::newRow("pulmonary cash basis")
            << "cash OkeyRTS"
            << "PA"
            << "The patient's account has been placed under cash basis for ( Pulmonary Charges ) by the "
               "Billing "
               "Officer. Please advise the patient/watcher to see the Billing staff immediately for further "
               "instructions"
            << "Notification";
    }
    void otherDepartmentRefusals()
    {
        QFETCH(QString, setting);
        QFETCH(QString, tag);
        QFETCH(QString, message);
        QFETCH(QString, title);
        OrderBench bench;
        arrange(bench, setting, tag);
        ordering::SendRequestsPage& w = bench.open();
        ui::CheckList& others = *w.lstListOthers;
        const int index = OrderBench::otherLineOf(others, tag);
        const QString line = others.List(index);
        {
            testing::UiResponder r; // no pick-list window
            r.expect(message).title(title);
            OrderBench::tick(others, index);
        }
        QCOMPARE(others.SelCount(), 0);
        // A refusal must leave the line's text as it was.
        QCOMPARE(others.List(index), line);
    }

    void everyDepartmentFillsTheCart()
    {
        OrderBench bench;
        // Opens a patient of its own, whose account lets every department through.
        ordering::SendRequestsPage& w = bench.open(QStringLiteral("100005"), QStringLiteral("24000105"));
        const QStringList pickLists { "PT", "CT", "PA", "AU", "NU", "HS", "NE" };
        {
            testing::UiResponder r;
            // One remarks handler is queued for each expected dialog: three for laboratory, x-ray
            // and ultrasound plus one for each of the seven pick-list windows, ten in all.
            for (int i = 0; i < 3 + pickLists.size(); ++i)
                accept(r);
            pickFirstLine(r, &frmPTFile::cmdPTExit_Click);
            pickFirstLine(r, &frmCTfile::cmdCtexit_Click);
            pickFirstLine(r, &frmRTfile::cmdRTExit_Click);
            pickFirstLine(r, &frmAudio::cmdAUexit_Click);
            pickFirstLine(r, &frmNuclear::cmdNUexit_Click);
            pickFirstLine(r, &frmHeart::cmdHSexit_Click);
            pickFirstLine(r, &frmNeuRoExams::cmdNEexit_Click);

            OrderBench::tick(
                *w.lstListLaboratory, OrderBench::lineOf(*w.lstListLaboratory, QStringLiteral("1002")));
            OrderBench::tick(*w.lstListXray, 0);
            OrderBench::tick(*w.lstListUltra, 0);
            // The department lines are ticked in pickLists order, so the cart must list LB, XR, US
            // and then the seven tags in that same order.
            for (const QString& tag : pickLists)
                OrderBench::tick(*w.lstListOthers, OrderBench::otherLineOf(*w.lstListOthers, tag));
        }
        const OrdersCart cart(*w.mshflexOrders);
        QStringList departments;
        for (int row = 1; row <= cart.OrderCount(); ++row)
            departments << cart.Order(row).Dept;
        QCOMPARE(departments, QStringList({ "LB", "XR", "US" }) + pickLists);
        // Every department line is unticked again once its window has closed.
        QCOMPARE(w.lstListOthers->SelCount(), 0);
    }

    void clearingADepartmentTickDoesNothing()
    {
        OrderBench bench;
        bench.closeAccount(kPatient);
        ordering::SendRequestsPage& w = bench.open();
        ui::CheckList& others = *w.lstListOthers;
        others.blockSignals(true);
        others.setSelected(0, true);
        others.blockSignals(false);
        testing::UiResponder quiet;
        // Clearing that tick must show no closed-account message, and must leave nothing ticked.
        OrderBench::tick(others, 0, false);
        QCOMPARE(others.SelCount(), 0);
    }

    // The account gate judges the workspace's patient: the patient list may have
    // validated another admission (a click on its row) since the workspace was
    // opened, and then its component and current-patient variables speak of that
    // other patient.

    void theListRefusesForTheWorkspacePatient()
    {
        OrderBench bench;
        bench.closeAccount(kPatient);
        ordering::SendRequestsPage& w = bench.open();
        // The list has now validated kOther, while the workspace still shows the closed-account
        // patient.
        pickInPatientList(QStringLiteral("100002"), kOther, QStringLiteral("I"));
        {
            testing::UiResponder r; // no remarks dialog: the account is closed
            r.expect(QStringLiteral("The patient's account has already been closed . If you have charges "
                                    "to make, notify the Billing staff immediately for further "
                                    "instructions....."))
                .title(QStringLiteral("Message"));
            OrderBench::tick(*w.lstListXray, 0);
        }
        QCOMPARE(w.lstListXray->SelCount(), 0);
        QVERIFY(OrdersCart(*w.mshflexOrders).IsEmpty());
    }

    void anotherPatientsClosedAccountRefusesNothing()
    {
        OrderBench bench;
        // Only the other patient's account is closed; the workspace patient's is open, so the pick
        // must go through.
        bench.closeAccount(kOther);
        ordering::SendRequestsPage& w = bench.open();
        pickInPatientList(QStringLiteral("100002"), kOther, QStringLiteral("I"));
        {
            testing::UiResponder r;
            r.onModal<frmRemarks>([](frmRemarks& d) { d.Command1_Click(); });
            OrderBench::tick(*w.lstListXray, 0);
        }
        QCOMPARE(OrdersCart(*w.mshflexOrders).OrderCount(), 1);
    }

    // The price is the workspace patient's (rate letter B), not the one of
    // the patient the list validated last (rate letter C).
    void thePriceIsTheWorkspacePatients()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        pickInPatientList(QStringLiteral("100002"), kOther, QStringLiteral("I"));
        // The global room class now comes from the other patient's room, yet the price must still
        // be the workspace patient's " 130".
        g().RoomClassID = g().PatientSearch->Admission().Room().RoomClassID;
        ui::CheckList& lab = *w.lstListLaboratory;
        {
            testing::UiResponder r;
            r.onModal<frmRemarks>([](frmRemarks& d) { d.Command1_Click(); });
            OrderBench::tick(lab, OrderBench::lineOf(lab, QStringLiteral("1002")));
        }
        QCOMPARE(OrdersCart(*w.mshflexOrders).Order(1).Amount, QStringLiteral(" 130"));
    }

    // The More buttons' cash check is for in-patients: the workspace's
    // admission counts, not the kind of patient the list shows.
    void moreButtonsJudgeTheWorkspacePatientsKind()
    {
        OrderBench bench;
        // Only the workspace patient's x-ray cash flag is off.
        bench.setCashFlag(kPatient, QStringLiteral("OkeyXray"), false);
        ordering::SendRequestsPage& w = bench.open();
        g().PatientType = QStringLiteral("O"); // the list now shows visits
        testing::UiResponder r; // no request dialog
        r.expect(
             QStringLiteral("The patient's account has been placed under cash basis for ( Xray Charges ) "
                            "by the Billing Officer. Please advise the patient/watcher to see the Billing "
                            "staff immediately for further instructions."))
            .title(QStringLiteral("Notification"));
        // The cash refusal is expected even though PatientType now says "O".
        cmdXrayMore_Click(w);
    }
};

RR_REGISTER_TEST(PicksTest);
#include "tst_picks.moc"
