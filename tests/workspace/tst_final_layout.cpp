// The workspace on the screens the stations use: with the main window
// maximised on a 1366x768 or a 1280x1024 screen, the "Send Requests" page
// shows six lines of each exam catalogue and five rows of the orders cart,
// and on every page nothing overlaps and nothing is cut off. With the
// environment variable RR_SCREENSHOTS naming a folder, each page is saved
// there as a PNG to look at. The header shows its boxes' whole values at
// 1366x768.
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "shell/mdiOrMenu.h"
#include "submission/RequestStatusPage.h"
#include "support/GuiDriver.h"
#include "support/OrderingPage.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// Rows of a list or grid shown whole.
int visibleRows(const QAbstractItemView* view)
{
    int rowHeight = 0;
    if (const auto* table = qobject_cast<const QTableView*>(view))
        rowHeight = table->verticalHeader()->defaultSectionSize();
    else
        rowHeight = view->sizeHintForRow(0);
    return rowHeight > 0 ? view->viewport()->height() / rowHeight : 0;
}

// A control's rectangle in the coordinates of `top`.
QRect rectIn(const QWidget* control, const QWidget* top)
{
    return QRect(control->mapTo(top, QPoint(0, 0)), control->size());
}

QString nameOf(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            name = button->text();
    }
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + name;
}

bool related(const QWidget* a, const QWidget* b)
{
    return a->isAncestorOf(b) || b->isAncestorOf(a);
}

// The controls a user works with on `page`, as shown: lists and grids,
// buttons and text boxes.
QList<QWidget*> shownControls(QWidget* page)
{
    QList<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || w->size().isEmpty())
            continue;
        if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractButton*>(w)
            || qobject_cast<QLineEdit*>(w)) {
            // Parts of a list or grid (its scroll bars, its corner button) are
            // the list's own.
            bool part = false;
            for (QWidget* p = w->parentWidget(); p != nullptr && p != page; p = p->parentWidget())
                part = part || qobject_cast<QAbstractItemView*>(p) != nullptr;
            if (!part)
                controls << w;
        }
    }
    return controls;
}

// Every control shown in `window` lies inside it and overlaps no other; a box
// laid over an empty list on purpose (`overlays`) is let be.
void verifyNothingOverlaps(QWidget* window, const QList<QWidget*>& overlays)
{
    const QList<QWidget*> controls = shownControls(window);
    const QRect inside = window->rect();
    for (int i = 0; i < controls.size(); ++i) {
        const QRect a = rectIn(controls[i], window);
        QVERIFY2(inside.contains(a),
            qPrintable(nameOf(controls[i]) + QStringLiteral(" is cut off by the window's edge")));
        for (int j = i + 1; j < controls.size(); ++j) {
            if (related(controls[i], controls[j]) || overlays.contains(controls[i])
                || overlays.contains(controls[j]))
                continue;
            QVERIFY2(!a.intersects(rectIn(controls[j], window)),
                qPrintable(nameOf(controls[i]) + QStringLiteral(" overlaps ") + nameOf(controls[j])));
        }
    }
}

} // namespace

class FinalLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesFitTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void pagesFitTheScreen()
    {
        QFETCH(QSize, screen);
        testing::StartUpBench bench;
        testing::UiResponder ui;
        mdiOrMenu& main = bench.showMainWindow(screen);
        frmFinal& w = bench.openWorkspace(QStringLiteral("100001"), QStringLiteral("24000101"));

        // The workspace fills the main window's client area and is not cut.
        QMdiSubWindow* sub = w.mdiSubWindow();
        QVERIFY(sub);
        QMdiArea* area = sub->mdiArea();
        QVERIFY(area->viewport()->rect().contains(sub->geometry()));
        QVERIFY(sub->width() >= area->viewport()->width() - 2);
        QVERIFY(sub->height() >= area->viewport()->height() - 2);

        // "Send Requests": six lines of each catalogue, five rows of the cart.
        QCOMPARE(w.tabSSTab1->currentIndex(), int(frmFinal::TabSendRequests));
        const ordering::SendRequestsPage& page = testing::orderingPage(w);
        for (ui::CheckList* list :
            { page.lstListLaboratory, page.lstListXray, page.lstListUltra, page.lstListOthers }) {
            QVERIFY2(list->count() > 0, qPrintable(list->objectName()));
            QVERIFY2(visibleRows(list) >= 6,
                qPrintable(list->objectName() + QStringLiteral(" shows %1 lines").arg(visibleRows(list))));
        }
        QVERIFY2(visibleRows(page.mshflexOrders) >= 5,
            qPrintable(QStringLiteral("the cart shows %1 rows").arg(visibleRows(page.mshflexOrders))));

        for (int tab = 0; tab < w.tabSSTab1->count(); ++tab) {
            if (!w.tabSSTab1->isTabVisible(tab))
                continue;
            w.tabSSTab1->setCurrentIndex(tab);
            testing::settle();
            QCOMPARE(w.tabSSTab1->currentIndex(), tab);
            verifyNothingOverlaps(&w, { submission::RequestStatusPage::of(w)->txtMessage });
            if (QTest::currentTestFailed())
                return;
            testing::shoot(&main,
                QStringLiteral("workspace-%1x%2-%3").arg(screen.width()).arg(screen.height()).arg(tab));
        }
    }

    // At 1366x768 every box of the header shows its whole value for a patient
    // with the longest diet name and a long admitting diagnosis, and for one
    // with short ones, for a visit, and for an attending doctor's name of 40
    // characters; a name too long for any header shows its start, and whole
    // in the box's tool tip.
    void headerShowsWholeValues_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("diet");
        // "last|first|middle" of the attending doctor; empty: the demo's
        QTest::addColumn<QString>("doctor");
        QTest::addColumn<bool>("doctorFits");
        QTest::newRow("soft diet") << QStringLiteral("100001") << QStringLiteral("24000101")
                                   << QStringLiteral("Soft") << QString() << true;
        QTest::newRow("nothing by mouth, cash basis")
            << QStringLiteral("100003") << QStringLiteral("24000103") << QStringLiteral("Nothing by mouth")
            << QString() << true;
        QTest::newRow("visit") << QStringLiteral("100009") << QStringLiteral("240501B") << QString()
                               << QString() << true;
        QTest::newRow("doctor's name of 40 characters")
            << QStringLiteral("100001") << QStringLiteral("24000101") << QStringLiteral("Soft")
            << QStringLiteral("DELA CRUZ-VILLANUEVA|MARIA LUISA|SANTOS") << true;
        QTest::newRow("doctor's name too long for the header")
            << QStringLiteral("100001") << QStringLiteral("24000101") << QStringLiteral("Soft")
            << QStringLiteral("DELA CRUZ-VILLANUEVA|MARIA ESPERANZA|CONCEPCION") << false;
    }
    void headerShowsWholeValues()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, diet);
        QFETCH(QString, doctor);
        QFETCH(bool, doctorFits);
        testing::StartUpBench bench;
        if (!doctor.isEmpty()) {
            const QStringList name = doctor.split(u'|');
            bench.fx.exec(QStringLiteral("UPDATE BUILD_FILE.tbCoDoctor SET Lastname = ?, FirstName = ?, "
                                         "MiddleName = ? WHERE DoctorID = (SELECT AttendingDoctor1 FROM "
                                         "PATIENT_DATA.tbPatient WHERE IDNum = ?)"),
                { name.at(0), name.at(1), name.at(2), idNum });
        }
        testing::UiResponder ui;
        mdiOrMenu& main = bench.showMainWindow();
        frmFinal& w = bench.openWorkspace(hospNum, idNum);
        testing::shoot(
            &main, QStringLiteral("workspace-header-") + QString::fromUtf8(QTest::currentDataTag()));
        QCOMPARE(w.txtAdiet->text().trimmed(), diet);
        if (!doctor.isEmpty())
            QVERIFY2(w.txtDoctor2->text().startsWith(doctor.section(u'|', 0, 0)),
                qPrintable(w.txtDoctor2->text()));
        for (QLineEdit* box : w.frame3->findChildren<QLineEdit*>()) {
            if (!box->isVisible())
                continue;
            if (box == w.txtDoctor2 && !doctorFits) {
                QCOMPARE(box->toolTip(), box->text().trimmed());
                QCOMPARE(box->cursorPosition(), 0);
                continue;
            }
            QVERIFY2(testing::gui::showsWholeText(*box),
                qPrintable(QStringLiteral("%1 shows %2 px of \"%3\" (%4 px)")
                               .arg(box->objectName())
                               .arg(testing::gui::textRoom(*box))
                               .arg(box->text())
                               .arg(box->fontMetrics().horizontalAdvance(box->text()))));
        }
    }
};

RR_REGISTER_TEST(FinalLayoutTest);
#include "tst_final_layout.moc"
