// A nurse's shift in the running program, on a 1366x768 screen with the main
// window maximised: log in, search a patient, open the workspace, look at
// each of its pages, use every command of its action bar, the request menu
// with its entry, returns and reprint windows, and the main window's inquiry,
// receivable and report commands, each window checked by the walk.
#include "clinical/ClinicalSummary.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "requests/frmPharmacyRequest.h"
#include "services/frmReport.h"
#include "services/frmRequestingDoctor.h"
#include "services/frmTransaction_UserValidation.h"
#include "shell/ShiftWalk.h"
#include "shell/mdiOrMenu.h"
#include "submission/RequestStatusPage.h"
#include "support/GuiDriver.h"
#include "support/OrderingPage.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"
#include "workspace/frmSearch.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>

namespace gui = testing::gui;

namespace {

// What a desktop keeps of the screen from a maximised window.
constexpr int kDesktopHeight = 64;

void settle()
{
    ShiftWalk::settle();
}

} // namespace

class ShiftWalkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walkTheShift()
    {
        testing::StartUpBench bench;
        bench.setNurseSetup(QStringLiteral("CheckPNF"), QStringLiteral("0"));
        testing::UiResponder outer;
        bench.loginUi.enterLogin(QStringLiteral("HN01"), QStringLiteral("1234"));
        mdiOrMenu& main = ui::forms().get<mdiOrMenu>();
        main.Timer1.stop();
        // The main window opens maximised on the test platform's own screen;
        // here it takes the size it has maximised on a 1366x768 one.
        main.setWindowState(Qt::WindowNoState);
        main.resize(QSize(1366, 768 - kDesktopHeight));
        main.show();
        settle();

        ShiftWalk walk(main);
        walk.look(&main, QStringLiteral("main-window"));
        // The patient list, and the first patient opened from it by a double
        // click, as a nurse does.
        main.mnuOpen_Click();
        QVERIFY(ui::forms().isLoaded<frmSearch>());
        frmSearch& search = ui::forms().get<frmSearch>();
        QVERIFY(search.mshflexList->Rows() > 2);
        walk.look(&search, QStringLiteral("patient-search"));
        gui::clickCell(search.mshflexList, 1, 2);
        gui::doubleClickCell(search.mshflexList, 1, 2);
        QVERIFY(ui::forms().isLoaded<frmFinal>());
        frmFinal& w = ui::forms().get<frmFinal>();
        QTRY_VERIFY(!w.txtPatient->text().trimmed().isEmpty());
        settle();
        const QSet<QWidget*> keep { &w, &search };
        for (int tab = 0; tab < w.tabSSTab1->count(); ++tab) {
            w.tabSSTab1->setCurrentIndex(tab);
            walk.look(&w, QStringLiteral("workspace-tab%1").arg(tab));
        }
        w.tabSSTab1->setCurrentIndex(frmFinal::TabViewResults);
        for (int sub = 0; sub < w.tabSSTab2->count(); ++sub) {
            w.tabSSTab2->setCurrentIndex(sub);
            walk.look(&w, QStringLiteral("results-tab%1").arg(sub));
        }

        // A user validates each transaction that asks for one.
        walk.explore[QStringLiteral("frmTransaction_UserValidation")] = [](QWidget& window) {
            auto& d = static_cast<frmTransaction_UserValidation&>(window);
            d.txtUserID->setText(QStringLiteral("HN01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            gui::click(d.cmdOK);
        };
        // The requesting doctor the dialog offers is taken.
        walk.explore[QStringLiteral("frmRequestingDoctor")]
            = [](QWidget& window) { gui::click(static_cast<frmRequestingDoctor&>(window).cmdOption); };
        // Every button of every page that opens something.
        const QStringList quiet = { QStringLiteral("Refresh"), QStringLiteral("&Refresh"),
            QStringLiteral("Exit"), QStringLiteral("&Exit"), QStringLiteral("&Save"), QStringLiteral("Save"),
            QStringLiteral("&Delete"), QStringLiteral("Delete Selection"), QStringLiteral("&Edit") };
        // The schedule's look-up buttons open the suite's pick list, which the
        // bench stands in for.
        const QStringList lookUps
            = { QStringLiteral("cmdProcedure"), QStringLiteral("Command1"), QStringLiteral("Command2") };
        const auto sweep = [&](QWidget* page, const QString& prefix) {
            for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
                if (!button->isVisible() || !button->isEnabled() || button->isCheckable()
                    || qobject_cast<QAbstractItemView*>(button->parentWidget()) != nullptr
                    || button->objectName().startsWith(QLatin1String("qt_")) || quiet.contains(button->text())
                    || lookUps.contains(button->objectName()))
                    continue;
                const QString name = prefix + QLatin1Char('-')
                    + (button->objectName().isEmpty() ? button->text() : button->objectName());
                if (!walk.step(
                        name, [button] { gui::click(button); }, keep))
                    walk.look(&w, name); // acts on the page itself
            }
        };
        for (int tab = 0; tab < w.tabSSTab1->count(); ++tab) {
            w.tabSSTab1->setCurrentIndex(tab);
            settle();
            QWidget* page = w.tabSSTab1->currentWidget();
            const QList<QTabWidget*> inner = page->findChildren<QTabWidget*>();
            sweep(page, QStringLiteral("tab%1").arg(tab));
            // Pages with tabs of their own: each of those looked at and swept.
            for (QTabWidget* tabs : inner) {
                for (int sub = 0; sub < tabs->count(); ++sub) {
                    if (!tabs->isTabVisible(sub) || !tabs->isTabEnabled(sub))
                        continue;
                    tabs->setCurrentIndex(sub);
                    walk.look(&w, QStringLiteral("tab%1-%2").arg(tab).arg(sub));
                    if (sub > 0)
                        sweep(tabs->currentWidget(), QStringLiteral("tab%1-%2").arg(tab).arg(sub));
                }
                tabs->setCurrentIndex(0);
            }
        }

        // From the first control of each page Tab reaches "Back to Patient
        // list": no box on the way keeps the nurse in it.
        for (int tab = 0; tab < w.tabSSTab1->count(); ++tab) {
            w.tabSSTab1->setCurrentIndex(tab);
            settle();
            QWidget* first = nullptr;
            for (QWidget* control : w.tabSSTab1->currentWidget()->findChildren<QWidget*>())
                if (first == nullptr && control->isVisible() && control->isEnabled()
                    && (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
                    first = control;
            QVERIFY(first);
            gui::focus(first);
            QStringList passed;
            for (int i = 0; i < 80 && QApplication::focusWidget() != w.cmdExit; ++i) {
                QWidget* now = QApplication::focusWidget();
                QVERIFY2(now, qPrintable(passed.join(u' ')));
                if (passed.isEmpty() || passed.last() != now->objectName())
                    passed << now->objectName();
                QTest::keyClick(now, Qt::Key_Tab);
            }
            QVERIFY2(QApplication::focusWidget() == w.cmdExit,
                qPrintable(QStringLiteral("page %1: %2").arg(tab).arg(passed.join(u' '))));
        }

        // The clinical summary opens at its heading, not at its last line.
        w.tabSSTab1->setCurrentIndex(frmFinal::TabClinicalSummary);
        auto* summary = w.findChild<clinical::ClinicalSummaryPage*>();
        QVERIFY(summary);
        QTextEdit* text = summary->rtbClinical;
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        gui::click(summary->cmdClinical[0]);
        settle();
        QVERIFY(text->verticalScrollBar()->maximum() > 0);
        QCOMPARE(text->verticalScrollBar()->value(), 0);
        walk.look(&w, QStringLiteral("clinical-summary-viewed"));

        w.tabSSTab1->setCurrentIndex(frmFinal::TabSendRequests);
        settle();

        // Exams in the cart, then sent.
        w.tabSSTab1->setCurrentIndex(frmFinal::TabSendRequests);
        walk.step(
            QStringLiteral("order-exams"),
            [&] {
                const ordering::SendRequestsPage& page = testing::orderingPage(w);
                for (ui::CheckList* list : { page.lstListLaboratory, page.lstListXray })
                    if (list->count() > 0)
                        gui::tickLine(list, 0);
                walk.look(&w, QStringLiteral("cart"));
                gui::click(page.cmdSave);
            },
            keep);

        // The request menu's windows.
        walk.explore[QStringLiteral("frmPharmacyRequest")] = [&walk](QWidget& window) {
            auto& menu = static_cast<frmPharmacyRequest&>(window);
            for (int i : { 1, 3, 4 })
                if (menu.cmdRequest[i]->isVisible() && menu.cmdRequest[i]->isEnabled())
                    menu.cmdRequest_Click(i);
        };
        // The action bar, each enabled button clicked as a nurse does.
        for (int action = 0; action < int(w.cmdNextPatient.size()); ++action) {
            QPushButton* button = w.cmdNextPatient[action];
            if (action == frmFinal::ActDischargeTransfer || action == frmFinal::ActSendClearance
                || button == nullptr || !button->isVisible() || !button->isEnabled())
                continue;
            walk.step(
                QStringLiteral("action%1").arg(action), [button] { gui::click(button); }, keep);
        }

        // The date prompts of the reports take their offered range.
        walk.explore[QStringLiteral("frmReport")]
            = [](QWidget& window) { gui::click(static_cast<frmReport&>(window).cmdOption[0]); };
        // The main window's commands.
        for (QAction* item : { main.mnuStayEntry, main.mnuInfo, main.mnuRS, main.mnuRecvbles,
                 main.mnuDetailed, main.mnuSummary, main.mnuLedger, main.mnuStayLogbook }) {
            if (item->isEnabled())
                walk.step(
                    item->objectName(), [item] { item->trigger(); }, keep);
        }
        bench.loginUi.answerAccessCode(QStringLiteral("1234"));
        for (QAction* item : { main.mnuChargeSlip, main.mnuUser })
            walk.step(
                item->objectName(), [item] { item->trigger(); }, keep);
        walk.step(
            QStringLiteral("toolbar-build"), [&main] { main.Toolbar1_ButtonClick(QStringLiteral("Build")); },
            keep);
        for (const QString& key : { QStringLiteral("Audit"), QStringLiteral("Month"), QStringLiteral("Diet"),
                 QStringLiteral("Census"), QStringLiteral("Discharge") })
            walk.step(
                QStringLiteral("report-") + key, [&main, key] { main.Toolbar1_ButtonMenuClick(key); }, keep);

        // Back to the patient list, and the cash-basis patient's assessments.
        // The nurse answers Yes to leave (No is the question's default).
        walk.answers[QStringLiteral("Do you want to close the current window?")] = ui::vbYes;
        walk.step(QStringLiteral("back-to-list"), [&w] { gui::click(w.cmdExit); }, { &search });
        QVERIFY(!ui::forms().isLoaded<frmFinal>());
        int cashRow = 0;
        for (int row = 1; row < search.mshflexList->Rows(); ++row)
            if (search.mshflexList->TextMatrix(row, frmSearch::ColIDNum) == QLatin1String("24000103"))
                cashRow = row;
        QVERIFY(cashRow > 0);
        gui::clickCell(search.mshflexList, cashRow, 2);
        gui::doubleClickCell(search.mshflexList, cashRow, 2);
        QVERIFY(ui::forms().isLoaded<frmFinal>());
        frmFinal& cash = ui::forms().get<frmFinal>();
        QTRY_COMPARE(cash.txtId->text().trimmed(), QStringLiteral("24000103"));
        settle();
        walk.look(&cash, QStringLiteral("cash-patient"));
        // Her assessments in the workspace's list, each column whole.
        cash.tabSSTab1->setCurrentIndex(frmFinal::TabNursesActivity);
        settle();
        QVERIFY(submission::RequestStatusPage::of(cash)->mshflexList->DataRows() > 0);
        walk.look(&cash, QStringLiteral("cash-patient-assessments"));
        cash.tabSSTab1->setCurrentIndex(frmFinal::TabSendRequests);
        for (int action : { frmFinal::ActCashAssessment, frmFinal::ActClinicalAssessment }) {
            QPushButton* button = cash.cmdNextPatient[action];
            QVERIFY2(button->isEnabled(), qPrintable(button->text()));
            walk.step(QStringLiteral("cash-action%1").arg(action), [button] { gui::click(button); },
                { &cash, &search });
        }

        qInfo().noquote() << "Boxes:\n  " + walk.boxes.join(QStringLiteral("\n  "));
        qInfo().noquote() << "Notes:\n  " + walk.notes.join(QStringLiteral("\n  "));
        // Every fault the walk found, one to a line (each printed whole: the
        // failure message is cut short).
        for (const QString& problem : std::as_const(walk.problems))
            qWarning().noquote() << problem;
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join(u'\n')));
        outer.takeFailures();
    }
};

RR_REGISTER_TEST(ShiftWalkTest);
#include "tst_shift_walk.moc"
