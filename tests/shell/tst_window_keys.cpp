// Enter and Esc in the program's own windows, with the main window at
// 1366x768 and the workspace open on the cash-basis demo patient: Enter on a
// focused button presses that button and no other, in forms and dialogs
// alike, while a box that takes Enter for itself keeps it; Esc closes a
// dialog through its Cancel, Close or Exit button, while a window with an Esc
// rule of its own keeps that rule.
#include "assessments/frmCashAssessment.h"
#include "care/frmHtWt.h"
#include "care/frmRRStay.h"
#include "clinical/VitalSigns.h"
#include "ordering/frmRemarks.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "services/frmReport.h"
#include "services/frmUser.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <vector>

namespace gui = testing::gui;

namespace {

// The main window as tall as maximised on a 1366x768 screen under openbox.
constexpr QSize kScreen(1366, 768 - 20 + 64);

// The program with the workspace open on 24000103, whose Recovery Room
// charges are on a cash basis.
class KeysBench
{
public:
    KeysBench()
    {
        bench.setNurseSetup(QStringLiteral("CheckPNF"), QStringLiteral("0"));
        bench.showMainWindow(kScreen);
        g().IDNum = QStringLiteral("24000103");
        g().HospNum = QStringLiteral("100003");
        workspace = &bench.openWorkspace(QStringLiteral("100003"), QStringLiteral("24000103"));
    }

    // Opens the window a row names as the nurse meets it (shown, active);
    // `target` is the control the row works in.
    QWidget* open(const QString& window, const QString& control, QWidget*& target)
    {
        if (window == QLatin1String("remarks")) {
            frmRemarks::setDeptID(QStringLiteral("XR"));
            auto& w = ui::forms().get<frmRemarks>();
            target = control == QLatin1String("button") ? static_cast<QWidget*>(w.Command1) : w.txtRemarks;
            return shown(w);
        }
        if (window == QLatin1String("income dates")) {
            auto& w = ui::forms().get<frmReport>();
            w.setCaption(QStringLiteral("Enter Report Date for Income Report"));
            target = control == QLatin1String("button") ? static_cast<QWidget*>(w.cmdOption[0]) : w.dtpFrom;
            return shown(w);
        }
        if (window == QLatin1String("height and weight")) {
            auto& w = ui::forms().get<frmHtWt>();
            target
                = control == QLatin1String("button") ? static_cast<QWidget*>(w.cmdOption[0]) : w.txtHeight[0];
            return shown(w);
        }
        if (window == QLatin1String("cash assessment")) {
            gui::click(workspace->cmdNextPatient[frmFinal::ActCashAssessment]);
            auto& w = ui::forms().get<frmCashAssessment>();
            // Reprint, in the list of assessments entered (usable once one is chosen).
            w.cmdOption[0]->setEnabled(true);
            target = control == QLatin1String("button") ? static_cast<QWidget*>(w.cmdOption[0])
                : control == QLatin1String("exit")      ? static_cast<QWidget*>(w.Command1[2])
                                                        : static_cast<QWidget*>(w.Command1[3]);
            return shown(w);
        }
        if (window == QLatin1String("vital signs")) {
            workspace->tabSSTab1->setCurrentIndex(frmFinal::TabVitalSigns);
            auto* page = workspace->findChild<clinical::VitalSignsPage*>();
            page->txtBloodPressure[0]->setText(QStringLiteral("120"));
            target = control == QLatin1String("button") ? static_cast<QWidget*>(page->cmdSaveVitalSign)
                                                        : page->txtBloodPressure[0];
            return shown(*workspace);
        }
        if (window == QLatin1String("nurse users")) {
            auto& w = ui::forms().get<frmUser>();
            target = w.txtEmployeeID;
            return shown(w);
        }
        if (window == QLatin1String("recovery room stay")) {
            frmRRStay::setIDNum(QStringLiteral("24000103"));
            auto& w = ui::forms().get<frmRRStay>();
            target = w.dtpEntryDate;
            return shown(w);
        }
        return nullptr;
    }

    testing::StartUpBench bench;
    frmFinal* workspace = nullptr;

private:
    static QWidget* shown(ui::FormBase& form)
    {
        form.Show();
        gui::showAndActivate(form.widget());
        return form.widget();
    }
};

// Every button of `window` with its handlers taken off, counting its clicks.
struct ButtonSpies
{
    explicit ButtonSpies(QWidget* window)
    {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            spies.push_back({ button, std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked) });
        }
    }
    // The buttons clicked, by caption.
    QStringList clicked() const
    {
        QStringList list;
        for (const auto& [button, spy] : spies) {
            for (int i = 0; i < spy->count(); ++i)
                list.append(button->text());
        }
        return list;
    }
    std::vector<std::pair<QAbstractButton*, std::unique_ptr<QSignalSpy>>> spies;
};

} // namespace

class WindowKeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Enter on the focused button presses it, once, and nothing else; the
    // workspace cancels every key-down but its function keys and still has
    // its buttons pressed by Enter. Enter in a box with a rule of its own
    // (the vital signs move on) presses nothing.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("pressed");
        QTest::newRow("Remarks Entry, Enter") << "remarks"
                                              << "button" << QStringList { "Enter" };
        QTest::newRow("income report dates, View") << "income dates"
                                                   << "button" << QStringList { "&View" };
        QTest::newRow("cash assessment list, Reprint") << "cash assessment"
                                                       << "button" << QStringList { "Reprint" };
        QTest::newRow("cash assessment, Refresh") << "cash assessment"
                                                  << "refresh" << QStringList { "&Refresh" };
        QTest::newRow("cash assessment, Exit") << "cash assessment"
                                               << "exit" << QStringList { "E&xit" };
        QTest::newRow("height and weight, Save") << "height and weight"
                                                 << "button" << QStringList { "Save" };
        QTest::newRow("workspace vital signs, Save") << "vital signs"
                                                     << "button" << QStringList { "&Save" };
        QTest::newRow("vital signs box moves on") << "vital signs"
                                                  << "box" << QStringList {};
        QTest::newRow("remarks box") << "remarks"
                                     << "box" << QStringList {};
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QStringList, pressed);
        KeysBench bench;
        testing::UiResponder ui;
        QWidget* target = nullptr;
        QWidget* w = bench.open(window, control, target);
        QVERIFY(w && target);
        ButtonSpies spies(w);
        gui::focus(target);
        QCOMPARE(QApplication::focusWidget(), target);
        gui::press(target, ui::vbKeyReturn);
        QCOMPARE(spies.clicked(), pressed);
        QVERIFY(ui.verify());
    }

    // Esc closes a dialog through its Cancel, Close or Exit button, from a
    // box as from anywhere (the height box drops every other character); the
    // remarks dialog cancels by its own rule, and the stay window, which
    // swallows Esc, stays.
    void escapeClosesTheDialog_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("closes");
        QTest::newRow("height and weight, in the height box") << "height and weight"
                                                              << "box" << true;
        QTest::newRow("height and weight, on Save") << "height and weight"
                                                    << "button" << true;
        QTest::newRow("income report dates, in the date") << "income dates"
                                                          << "box" << true;
        QTest::newRow("nurse users, in the search box") << "nurse users"
                                                        << "box" << true;
        QTest::newRow("Remarks Entry, its own cancel") << "remarks"
                                                       << "box" << true;
        QTest::newRow("recovery room stay swallows Esc") << "recovery room stay"
                                                         << "box" << false;
    }
    void escapeClosesTheDialog()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, closes);
        KeysBench bench;
        testing::UiResponder ui;
        QWidget* target = nullptr;
        QWidget* w = bench.open(window, control, target);
        QVERIFY(w && target);
        g().RemarksCancelled = false;
        gui::focus(target);
        gui::press(target, ui::vbKeyEscape);
        QCOMPARE(!w->isVisible(), closes);
        if (window == QLatin1String("remarks"))
            QVERIFY(g().RemarksCancelled);
        QVERIFY(ui.verify());
    }
};
RR_REGISTER_TEST(WindowKeysTest);

#include "tst_window_keys.moc"
