#include "platform/ui/ColumnRoom.h"

#include "platform/ui/FlexGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace ui {
namespace {

void applyRest(FlexGrid& grid, int col, int leastTwips)
{
    // A column hidden by its window (width 0) stays hidden.
    if (col < 0 || col >= grid.Cols() || grid.isColumnHidden(col))
        return;
    // The room inside the frame, as if the vertical scroll bar showed: a
    // list that grows past its height keeps its columns whole.
    int rest = grid.width() - 2 * grid.frameWidth()
        - grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid.verticalScrollBar());
    if (grid.verticalHeader()->isVisible())
        rest -= grid.verticalHeader()->width();
    for (int c = 0; c < grid.Cols(); ++c)
        if (c != col && !grid.isColumnHidden(c))
            rest -= grid.columnWidth(c);
    grid.setColWidth(col, std::max(leastTwips, pixelsToTwips(rest, &grid)));
}

// Gives the column its room again whenever the grid or a column is resized.
class RestFollower : public QObject
{
public:
    explicit RestFollower(FlexGrid& grid)
        : QObject(&grid)
        , m_grid(grid)
    {
        setObjectName(QStringLiteral("ui::RestFollower"));
        grid.installEventFilter(this);
        // Any column set or widened to its texts (a load, the heading's font
        // once the grid is shown): the column gets its room again.
        connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
            if (!m_applying)
                apply();
        });
    }

    void follow(int col, int leastTwips)
    {
        m_col = col;
        m_least = leastTwips;
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_grid && event->type() == QEvent::Resize)
            apply();
        return false;
    }

private:
    void apply()
    {
        m_applying = true;
        applyRest(m_grid, m_col, m_least);
        m_applying = false;
    }

    FlexGrid& m_grid;
    int m_col = -1;
    int m_least = 0;
    bool m_applying = false;
};

} // namespace

void giveRestOfWidth(FlexGrid& grid, int col, int leastTwips)
{
    // One follower to a grid (a class without meta-object: found by name).
    QObject* found = grid.findChild<QObject*>(QStringLiteral("ui::RestFollower"), Qt::FindDirectChildrenOnly);
    auto* follower = found != nullptr ? static_cast<RestFollower*>(found) : new RestFollower(grid);
    follower->follow(col, leastTwips);
}

} // namespace ui
