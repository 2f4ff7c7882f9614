// Closing a request window: the title bar's close box asks about entered
// lines as the Close button does (same question, same answers, No keeps the
// window and its lines), in each request window; a window closed with its
// patient, after the leaving question, asks nothing more.
#include "RequestBench.h"

#include "requests/frmCSREntry.h"
#include "requests/frmPHEntry.h"
#include "requests/frmPHEntrywithDosage.h"
#include "requests/frmPHEntrywithRouting.h"
#include "services/PatientWindows.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace requests;
namespace gui = testing::gui;

namespace {

const QString kQuestion = QStringLiteral("You will lose entered requests. Do you want to close the window?");

// How the window is asked to close.
enum Closer
{
    CloseBox, // the title bar's close box
    CloseButton, // "&Close"
    PatientLeft, // unloaded with its patient (the leaving question answered)
};

frmRequestEntry& openWindow(RequestBench& bench, const QString& window)
{
    if (window == QLatin1String("frmCSREntry"))
        return bench.open<frmCSREntry>();
    if (window == QLatin1String("frmPHEntrywithDosage"))
        return bench.open<frmPHEntrywithDosage>();
    if (window == QLatin1String("frmPHEntrywithRouting"))
        return bench.open<frmPHEntrywithRouting>();
    return bench.open<frmPHEntry>();
}

} // namespace

class RequestCloseTest : public QObject
{
    Q_OBJECT

private slots:
    void closingAsksAboutEnteredLines_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("closer");
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<bool>("closed");
        for (const char* window :
            { "frmPHEntry", "frmPHEntrywithDosage", "frmPHEntrywithRouting", "frmCSREntry" }) {
            const auto row = [window](const char* what) -> QTestData& {
                return QTest::addRow("%s, %s", window, what) << QString::fromLatin1(window);
            };
            row("close box, line, No") << int(CloseBox) << true << int(ui::vbNo) << false;
            row("close box, line, Yes") << int(CloseBox) << true << int(ui::vbYes) << true;
            row("close box, no line") << int(CloseBox) << false << 0 << true;
            row("Close, line, No") << int(CloseButton) << true << int(ui::vbNo) << false;
            row("patient left, line") << int(PatientLeft) << true << 0 << true;
        }
    }
    void closingAsksAboutEnteredLines()
    {
        QFETCH(QString, window);
        QFETCH(int, closer);
        QFETCH(bool, withLine);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        RequestBench bench;
        frmRequestEntry& w = openWindow(bench, window);
        // An unloaded window is destroyed once control is back in the event loop.
        const QPointer<frmRequestEntry> kept(&w);
        const bool supplies = window == QLatin1String("frmCSREntry");
        testing::UiResponder ui;
        if (withLine)
            bench.enter(supplies ? QStringLiteral("20002") : QStringLiteral("10001"));
        const QString description = bench.cell(1, colDescription);
        QCOMPARE(description.isEmpty(), !withLine);
        if (answer != 0)
            ui.expect(kQuestion, answer)
                .title(QStringLiteral("Confirmation"))
                .buttons(ui::vbExclamation | ui::vbYesNo | ui::vbDefaultButton2);

        switch (closer) {
        case CloseBox:
            w.close();
            break;
        case CloseButton:
            gui::click(w.cmdMedOption[1]);
            break;
        case PatientLeft:
            QVERIFY(services::closePatientWindows(bench.workspace().txtId->text()));
            break;
        }
        QVERIFY(ui.verify());
        QCOMPARE(kept.isNull() || !kept->isLoaded(), closed);
        if (!closed) {
            QVERIFY(kept->isVisible());
            QCOMPARE(bench.cell(1, colDescription), description);
        }
    }
};

RR_REGISTER_TEST(RequestCloseTest);
#include "tst_request_close.moc"
