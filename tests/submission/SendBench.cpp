/*
 * Implements the send bench. The constructor replaces the workspace's request-status reload hook
 * with a counter. open() places the workspace on the Send Requests tab and resets that counter.
 * The cart helpers reach the orders grid through the ordering page of that workspace. The static
 * helpers either build CartOrder values with the picks' defaults or queue answers on a UiResponder
 * for the validation and requesting-doctor dialogs, so they must be queued before the action that
 * raises those dialogs. open() must run before add, cartCount or pick, because those dereference
 * the stored workspace pointer.
 */
#include "SendBench.h"

#include "ordering/ExamCatalogue.h"
#include "ordering/frmRemarks.h"
#include "platform/ui/CheckList.h"
#include "services/frmRequestingDoctor.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/OrderingPage.h"
#include "support/UiResponder.h"
#include "workspace/WorkspaceHooks.h"
#include "workspace/frmFinal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;

SendBench::SendBench(const QString& userId)
    : ProgramBench(userId)
{
    // The hook captures this bench. While it is installed, each reload of the status lists
    // increments this bench's statusReloads.
    workspace::hooks().LoadRequestStatus = [this](frmFinal&) { ++statusReloads; };
}

SendBench::~SendBench()
{
    // The recorder above counts into this bench.
    tearDown();
}

frmFinal& SendBench::open(const QString& hospNum, const QString& idNum)
{
    m_workspace = &openPatient(hospNum, idNum, frmFinal::TabSendRequests);
    // Reset after openPatient so that reloads caused by the patient load are not counted. Only
    // reloads caused by the test's own actions remain.
    statusReloads = 0;
    return *m_workspace;
}

ordering::CartOrder SendBench::order(
    const QString& dept, const QString& code, const QString& description, const QString& amount)
{
    ordering::CartOrder o;
    o.Dept = dept;
    o.Code = code;
    o.Description = description;
    // These are the defaults the picks write: quantity one, not stat, and every flag "0". Callers
    // overwrite the fields they need.
    o.Qty = QStringLiteral("1");
    o.Amount = amount;
    o.Stat = QStringLiteral("N");
    o.Specimen = QStringLiteral("0");
    o.Transplant = QStringLiteral("0");
    o.Dialysis = QStringLiteral("0");
    o.AmPickUp = QStringLiteral("0");
    o.Portable = QStringLiteral("0");
    return o;
}

ordering::CartOrder SendBench::labOrder(
    const QString& code, const QString& description, const QString& section, const QString& stat)
{
    // Lab orders reuse order() with department LB and amount " 275". They then set the section and
    // stat, and replace the specimen "0" with "01".
    ordering::CartOrder o = order(QStringLiteral("LB"), code, description, QStringLiteral(" 275"));
    o.Section = section;
    o.Stat = stat;
    o.Specimen = QStringLiteral("01");
    return o;
}

void SendBench::add(const ordering::CartOrder& order)
{
    // A new OrdersCart is built over the workspace's orders grid on each call, so add and
    // cartCount both work on that same grid.
    ordering::OrdersCart(*testing::orderingPage(*m_workspace).mshflexOrders).Add(order);
}

int SendBench::cartCount() const
{
    return ordering::OrdersCart(*testing::orderingPage(*m_workspace).mshflexOrders).OrderCount();
}

void SendBench::pick(ui::CheckList& list, const QString& code)
{
    // Every line is scanned and the last matching one is kept, so with duplicate codes the later
    // line is picked. The index stays -1 when no line matches.
    int index = -1;
    for (int i = 0; i < list.ListCount(); ++i) {
        if (ordering::LineCode(list.List(i)) == code)
            index = i;
    }
    // On failure QVERIFY2 returns from pick only, so no selection is attempted for a missing exam.
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no line of exam ") + code));
    testing::UiResponder r;
    // The remarks answer is queued before the line is ticked, because selecting the line raises
    // that dialog modally. Command1_Click accepts it, so the order reaches the cart.
    r.onModal<frmRemarks>([](frmRemarks& d) { d.Command1_Click(); });
    list.setListIndex(index);
    list.setSelected(index, true);
    QVERIFY(r.verify());
    QVERIFY(list.Selected(index));
}

void SendBench::validate(testing::UiResponder& r, const QString& userId)
{
    // Only queues the answer, which runs when the validation dialog next opens modally. It types
    // the user and Return to move on, then the demo access code and Return.
    r.onModal<frmTransaction_UserValidation>([userId](frmTransaction_UserValidation& d) {
        gui::focus(d.txtUserID);
        gui::type(d.txtUserID, userId);
        gui::press(d.txtUserID, ui::vbKeyReturn);
        gui::type(d.txtAccessCode, QStringLiteral("1234"));
        gui::press(d.txtAccessCode, ui::vbKeyReturn);
    });
}

void SendBench::cancelValidation(testing::UiResponder& r)
{
    // Leaves through the window's close box rather than a button.
    r.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) { gui::closeBox(&d); });
}

void SendBench::pickDoctor(testing::UiResponder& r, const QString& doctorCode)
{
    r.onModal<frmRequestingDoctor>([doctorCode](frmRequestingDoctor& d) {
        // An empty code leaves the proposed doctor as it is. Otherwise the second code box is
        // cleared and retyped before Return.
        if (!doctorCode.isEmpty()) {
            QLineEdit* code = d.txtRequestingDoctor[1];
            gui::focus(code);
            code->clear();
            gui::type(code, doctorCode);
            gui::press(code, ui::vbKeyReturn);
        }
        gui::click(d.cmdOption);
    });
}

void SendBench::useRealStatusLists()
{
    // Resetting all hooks also removes the counter installed by the constructor, which is why
    // statusReloads stays 0 afterwards.
    workspace::resetHooks();
}

int SendBench::requests(const QString& idNum)
{
    // Counts every communication-file row of the admission, whatever its status, so a test can
    // compare the count before and after a send.
    return fx.count(
        QStringLiteral("STATION..tbNurseCommunicationFile"), QStringLiteral("IDNum = ?"), { idNum });
}

void SendBench::validated(const QString& user)
{
    // Writes the globals a send reads, so the validation and doctor dialogs are skipped. The
    // doctor is the demo attending D003.
    GlobalState& v = g();
    v.TransactionUserID = user;
    v.RequestingDoctorCode = QStringLiteral("D003");
    v.RequestingDoctorName = QStringLiteral("VILLANUEVA, ERNESTO");
}

submission::PatientHeader SendBench::demoAdmission()
{
    submission::PatientHeader header;
    header.HospNum = QStringLiteral("100001");
    header.IDNum = QStringLiteral("24000101");
    return header;
}
