#include "shell/ShiftWalk.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "shell/mdiOrMenu.h"
#include "support/GuiDriver.h"
#include "support/UiResponder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

namespace gui = testing::gui;

namespace {

QStyleOptionFrame frameOption(QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth
        = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return option;
}

// Inside an item view (its editor, its scroll bars' buttons): the view's own business.
bool insideAView(QWidget* control, QWidget* window)
{
    for (QWidget* p = control->parentWidget(); p != nullptr && p != window; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p) != nullptr)
            return true;
    return false;
}

QString describe(QWidget* control)
{
    if (!control->objectName().isEmpty())
        return control->objectName();
    if (auto* label = qobject_cast<QLabel*>(control))
        return QLatin1Char('"') + label->text() + QLatin1Char('"');
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return QLatin1Char('"') + button->text() + QLatin1Char('"');
    return QString::fromLatin1(control->metaObject()->className());
}

// The width a title bar gives a window's title: the bar across the window's
// frame less the icon and the buttons the window has, as the style lays them
// out.
int titleRoom(const QWidget& window)
{
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    option.text = window.windowTitle();
    option.titleBarFlags = window.windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    option.titleBarState = Qt::WindowActive;
    option.state |= QStyle::State_Active;
    const QStyle* style = window.style();
    const int height = style->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window);
    option.rect = QRect(0, 0, window.frameGeometry().width(), height);
    return style->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, &window).width();
}

// The title of a window, as a title bar writes it (in bold), wider than the
// room its bar gives it: "needs n px, has w px"; empty when it fits.
QString cutTitle(const QWidget& window)
{
    if (window.windowTitle().isEmpty())
        return {};
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int needs = QFontMetrics(font).horizontalAdvance(window.windowTitle());
    const int has = titleRoom(window);
    if (needs <= has)
        return {};
    return QStringLiteral("title \"%1\" needs %2 px, has %3 px")
        .arg(window.windowTitle())
        .arg(needs)
        .arg(has);
}

// The shown columns run past the grid's right edge by less than a quarter of
// its width: the last column is cut where a little room would show it (wide
// grids of many columns scroll sideways by design).
bool cutBySliver(const ui::FlexGrid& grid)
{
    const int total = gui::columnsWidth(grid);
    const int shown = grid.viewport()->width();
    return total > shown && total - shown < shown / 4;
}

// The shown columns' headings and widths, "Code 58/Name 240/...", to tell
// which column takes the room.
QString columnWidths(const ui::FlexGrid& grid)
{
    QStringList widths;
    for (int c = 0; c < grid.Cols(); ++c)
        if (!grid.isColumnHidden(c))
            widths << QStringLiteral("%1 %2").arg(grid.TextMatrix(0, c).trimmed()).arg(grid.columnWidth(c));
    return widths.join(u'/');
}

// A text pane whose text runs past its right edge (it scrolls sideways).
// The clinical summary keeps the fonts of its runs and scrolls on purpose.
bool textWiderThanPane(QAbstractScrollArea* pane)
{
    if (qobject_cast<QTextEdit*>(pane) == nullptr && qobject_cast<QPlainTextEdit*>(pane) == nullptr)
        return false;
    if (pane->objectName() == QLatin1String("rtbClinical"))
        return false;
    return pane->horizontalScrollBar()->maximum() > 0;
}

} // namespace

ShiftWalk::ShiftWalk(mdiOrMenu& main)
    : m_main(main)
    , m_shots(qEnvironmentVariable("RR_SCREENSHOTS"))
{
    if (!m_shots.isEmpty())
        QDir().mkpath(m_shots);
}

void ShiftWalk::settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void ShiftWalk::look(QWidget* window, const QString& name)
{
    settle();
    const QString label = QStringLiteral("%1-%2").arg(++m_count, 2, 10, QLatin1Char('0')).arg(name);
    if (!m_shots.isEmpty()) {
        QWidget* shown = window->window() == &m_main ? static_cast<QWidget*>(&m_main) : window;
        shown->grab().save(QDir(m_shots).filePath(label + QStringLiteral(".png")));
    }
    if (window->isWindow()) {
        const QString title = cutTitle(*window);
        if (!title.isEmpty())
            problems << QStringLiteral("%1: %2").arg(label, title);
    }
    // Columns fit their texts and, where they nearly fit the grid, the grid:
    // a last column cut by a sliver at the grid's right edge.
    for (ui::FlexGrid* grid : window->findChildren<ui::FlexGrid*>()) {
        if (!grid->isVisible())
            continue;
        const QStringList cut = gui::cutColumns(*grid);
        if (!cut.isEmpty())
            problems << QStringLiteral("%1: %2 %3").arg(label, grid->objectName(), cut.join(u'/'));
        if (cutBySliver(*grid))
            problems
                << QStringLiteral("%1: %2 (%3)").arg(label, gui::columnsPastView(*grid), columnWidths(*grid));
    }
    // Texts fit their panes: a line wider than its pane is cut off.
    for (QAbstractScrollArea* pane : window->findChildren<QAbstractScrollArea*>())
        if (pane->isVisible() && textWiderThanPane(pane))
            problems << QStringLiteral("%1: %2 holds text wider than its pane").arg(label, describe(pane));
    // Every tab page has its caption (where the tab strip shows).
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible() || !tabs->tabBar()->isVisible())
            continue;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i) && tabs->tabText(i).remove(u'&').trimmed().isEmpty()
                && tabs->tabIcon(i).isNull())
                problems << QStringLiteral("%1: %2 page %3 (%4) has no caption")
                                .arg(label, describe(tabs))
                                .arg(i)
                                .arg(describe(tabs->widget(i)));
    }
    // Controls stay inside the window and off each other; the line editor
    // over a grid, the note over an empty list and the specimen list that
    // drops over the remarks float on purpose.
    static const QStringList floating
        = { QStringLiteral("txtEntry"), QStringLiteral("txtMessage"), QStringLiteral("Picture1") };
    const auto floats = [window](QWidget* c) {
        for (QWidget* p = c; p != nullptr && p != window; p = p->parentWidget())
            if (floating.contains(p->objectName()))
                return true;
        return false;
    };
    QList<QWidget*> controls;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c)
            || qobject_cast<QLabel*>(c) || qobject_cast<QAbstractItemView*>(c);
        if (control && c->isVisible() && !c->size().isEmpty() && !insideAView(c, window) && !floats(c))
            controls << c;
    }
    const auto area = [window](QWidget* c) { return QRect(c->mapTo(window, QPoint()), c->size()); };
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (!window->rect().contains(area(controls[i])))
            problems << QStringLiteral("%1: %2 is cut off").arg(label, describe(controls[i]));
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (!controls[i]->isAncestorOf(controls[j]) && !controls[j]->isAncestorOf(controls[i])
                && area(controls[i]).intersects(area(controls[j])))
                problems << QStringLiteral("%1: %2 overlaps %3")
                                .arg(label, describe(controls[i]), describe(controls[j]));
    }
    // A list shows several rows.
    for (QAbstractItemView* list : window->findChildren<QAbstractItemView*>()) {
        if (!list->isVisible() || qobject_cast<QAbstractItemView*>(list->parentWidget()) != nullptr)
            continue;
        const auto* table = qobject_cast<QTableView*>(list);
        const int rowHeight
            = table != nullptr ? table->verticalHeader()->defaultSectionSize() : list->fontMetrics().height();
        const int rows = list->viewport()->height() / qMax(1, rowHeight);
        if (rows < 3)
            problems << QStringLiteral("%1: %2 shows %3 rows").arg(label, list->objectName()).arg(rows);
    }
    // A read-only box shows its whole value: the nurse cannot scroll it.
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!box->isVisible() || !box->isReadOnly() || box->text().isEmpty())
            continue;
        const QStyleOptionFrame option = frameOption(box);
        const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        const int needs = box->fontMetrics().horizontalAdvance(box->text()) + 4;
        if (needs > room.width())
            problems << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5 px")
                            .arg(label, box->objectName(), box->text())
                            .arg(needs)
                            .arg(room.width());
    }
}

bool ShiftWalk::step(const QString& name, const std::function<void()>& action, const QSet<QWidget*>& keep)
{
    const int looked = m_count;
    int shownBoxes = 0;
    QSet<ui::FormBase*> before;
    for (ui::FormBase* form : ui::forms().loaded())
        before.insert(form);
    {
        testing::UiResponder ui;
        ui.setAnyOrder(true);
        for (const auto& [part, answer] : answers)
            ui.expectContaining(part, answer);
        for (int i = 0; i < 16; ++i)
            ui.onModal<QWidget>([this, name](QWidget& w) { modal(w, name); });
        action();
        settle();
        for (ui::FormBase* form : ui::forms().loaded()) {
            auto* widget = dynamic_cast<QWidget*>(form);
            if (before.contains(form) || widget == nullptr || keep.contains(widget) || !widget->isVisible())
                continue;
            look(widget, name + QLatin1Char('-') + QString::fromLatin1(widget->metaObject()->className()));
            form->Unload();
            settle();
        }
        for (const testing::ShownBox& box : ui.boxes())
            boxes << name + QStringLiteral(": ") + box.prompt;
        shownBoxes = int(ui.boxes().size());
        const QList<testing::ShownBox> shown = ui.boxes();
        lookAtBoxes(shown, name);
        for (const QString& failure : ui.takeFailures())
            if (!failure.contains(QLatin1String("was not shown"))
                && !failure.startsWith(QLatin1String("Unexpected message box"))
                && !failure.startsWith(QLatin1String("Unexpected input box")))
                notes << name + QStringLiteral(": ") + failure;
    }
    return m_count > looked || shownBoxes > 0;
}

void ShiftWalk::lookAtBoxes(const QList<testing::ShownBox>& shown, const QString& name)
{
    for (const testing::ShownBox& box : shown) {
        const QString key = QStringLiteral("%1|%2|%3").arg(box.title).arg(box.buttons).arg(box.prompt);
        if (box.input || m_boxesLooked.contains(key))
            continue;
        m_boxesLooked.insert(key);
        testing::UiResponder real;
        real.onModal<QMessageBox>([this, &name](QMessageBox& shownBox) {
            look(&shownBox, name + QStringLiteral("-box"));
            QAbstractButton* answer = shownBox.defaultButton();
            if (answer == nullptr && !shownBox.buttons().isEmpty())
                answer = shownBox.buttons().constFirst();
            if (answer != nullptr)
                answer->click();
        });
        ui::BoxHandler* responder = ui::setBoxHandler(nullptr);
        ui::MsgBox(box.prompt, box.buttons, box.title);
        ui::setBoxHandler(responder);
        for (const QString& failure : real.takeFailures())
            notes << name + QStringLiteral(": ") + failure;
    }
}

void ShiftWalk::tabThrough(QWidget* window, const QString& name)
{
    QSet<QWidget*> focused;
    for (int i = 0; i < 30; ++i) {
        QWidget* now = QApplication::focusWidget();
        if (now == nullptr || !window->isAncestorOf(now) || !window->isVisible())
            return;
        focused.insert(now);
        QTest::keyClick(now, Qt::Key_Tab);
        settle();
    }
    int controls = 0;
    for (QWidget* c : window->findChildren<QWidget*>())
        if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            ++controls;
    if (focused.size() < 2 && controls > 1)
        problems << QStringLiteral("%1: Tab stays in %2").arg(name, (*focused.begin())->objectName());
}

void ShiftWalk::modal(QWidget& w, const QString& name)
{
    const QString className = QString::fromLatin1(w.metaObject()->className());
    look(&w, name + QLatin1Char('-') + className);
    tabThrough(&w, name + QLatin1Char('-') + className);
    if (auto found = explore.find(className); found != explore.end())
        found->second(w);
    if (!w.isVisible())
        return;
    if (auto* form = dynamic_cast<ui::FormBase*>(&w))
        form->Unload();
    if (w.isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(&w))
            dialog->reject();
        else
            w.hide();
    }
}
