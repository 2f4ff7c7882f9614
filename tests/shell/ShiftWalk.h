// A walk through the running program's windows as a nurse meets them. Each
// window is looked at (grids show their rows and their columns fit inside
// the grid, read-only boxes show their whole value, texts fit their panes,
// tab pages have captions, titles fit their title bars, nothing is cut off or
// overlaps) and what looks wrong is recorded; each modal window a step opens
// is also tabbed through, explored when a handler names its class, and
// closed; message boxes get their default answer, and each one a step showed
// is shown again as the real box to look at its title. With the environment
// variable RR_SCREENSHOTS naming a folder, each window is saved there as a
// PNG.
#pragma once

#include "support/UiResponder.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QWidget;
class mdiOrMenu;

class ShiftWalk
{
public:
    explicit ShiftWalk(mdiOrMenu& main);

    // Lets posted events and layouts settle.
    static void settle();

    // Saves `window` (an MDI child: the whole main window) and records what
    // looks wrong in it.
    void look(QWidget* window, const QString& name);

    // Runs `step`; each modal window it opens is looked at, explored by
    // `explore` when that names its class, and closed; each other window it
    // leaves open is looked at and unloaded unless `keep` holds it.
    // True when a window or a box came.
    bool step(const QString& name, const std::function<void()>& action, const QSet<QWidget*>& keep = {});

    std::map<QString, std::function<void(QWidget&)>> explore;
    // Boxes whose prompt holds the text get this answer instead of their
    // default one.
    std::map<QString, int> answers;
    QStringList problems;
    QStringList boxes;
    QStringList notes;

private:
    // Shows each box again as the real message box, looks at its title and
    // answers it with its default button.
    void lookAtBoxes(const QList<testing::ShownBox>& shown, const QString& name);
    // Tab moves the focus on through the window's controls.
    void tabThrough(QWidget* window, const QString& name);
    void modal(QWidget& w, const QString& name);

    mdiOrMenu& m_main;
    QString m_shots;
    int m_count = 0;
    QSet<QString> m_boxesLooked; // title and buttons of the boxes looked at
};
