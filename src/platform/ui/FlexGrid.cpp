#include "platform/ui/FlexGrid.h"

#include "platform/data/Recordset.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Conversion.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace ui {

namespace {

// Marks the items of fixed cells (other than the heading row, which is the
// header view): drawn in the header's colours, never selected.
constexpr int kFixedRole = Qt::UserRole + 0x4647;
// Horizontal room around a title when a format string sizes its column.
constexpr int kTitlePadding = 6;

class FlexDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(kFixedRole).toBool())
            return;
        option->state &= ~QStyle::State_Selected;
        option->state &= ~QStyle::State_HasFocus;
        if (!index.data(Qt::BackgroundRole).isValid())
            option->backgroundBrush = option->palette.button();
        if (!index.data(Qt::ForegroundRole).isValid())
            option->palette.setBrush(QPalette::Text, option->palette.buttonText());
    }
};

Qt::Alignment qtAlignment(int flex)
{
    Qt::Alignment horizontal = flex <= flexAlignLeftBottom ? Qt::AlignLeft
        : flex <= flexAlignCenterBottom                    ? Qt::AlignHCenter
                                                           : Qt::AlignRight;
    const int vertical = flex % 3;
    return horizontal | (vertical == 0 ? Qt::AlignTop : vertical == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
}

void resetColours(QTableWidgetItem* item)
{
    item->setData(Qt::BackgroundRole, QVariant());
    item->setData(Qt::ForegroundRole, QVariant());
}

} // namespace

QColor oleColor(quint32 value)
{
    if (value & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (value & 0xFF) {
        case 0x05: // window background
            return palette.color(QPalette::Base);
        case 0x08: // window text
            return palette.color(QPalette::Text);
        case 0x0D: // highlight
            return palette.color(QPalette::Highlight);
        case 0x0E: // highlighted text
            return palette.color(QPalette::HighlightedText);
        case 0x0F: // button face
            return palette.color(QPalette::Button);
        case 0x11: // grey text
            return palette.color(QPalette::Disabled, QPalette::Text);
        case 0x12: // button text
            return palette.color(QPalette::ButtonText);
        case 0x10: // button shadow
            return palette.color(QPalette::Mid);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

FlexGrid::FlexGrid(QWidget* parent)
    : QTableWidget(parent)
{
    setItemDelegate(new FlexDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setTabKeyNavigation(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QTableWidget::setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(0);
    header->setDefaultSectionSize(64);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    viewport()->setMouseTracking(true);

    connect(this, &QTableWidget::currentCellChanged, this,
        [this](int row, int col, int, int) { onCurrentCellChanged(row, col); });
    connect(this, &QTableWidget::cellClicked, this, [this] { emit Click(); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { emit DblClick(); });

    ++m_quiet;
    setRowCount(1);
    setCols(2);
    --m_quiet;
    syncCurrentCell();
}

FlexGrid::~FlexGrid() = default;

// ---------------------------------------------------------------------------
// size
// ---------------------------------------------------------------------------

int FlexGrid::Rows() const
{
    return rowCount() + (hasHeaderRow() ? 1 : 0);
}

void FlexGrid::setRows(int rows)
{
    const int least = std::max(m_fixedRows, hasHeaderRow() ? 1 : 0);
    if (rows < least) {
        qWarning("FlexGrid::setRows(%d): fewer than the %d fixed rows", rows, least);
        rows = least;
    }
    ++m_quiet;
    const int before = Rows();
    setRowCount(rows - (hasHeaderRow() ? 1 : 0));
    if (Rows() > before)
        styleFixedCells(before, 0);
    --m_quiet;
    clampCurrentCell();
    syncCurrentCell();
}

int FlexGrid::Cols() const
{
    return columnCount();
}

void FlexGrid::setCols(int cols)
{
    if (cols < m_fixedCols) {
        qWarning("FlexGrid::setCols(%d): fewer than the %d fixed columns", cols, m_fixedCols);
        cols = m_fixedCols;
    }
    ++m_quiet;
    const int before = columnCount();
    setColumnCount(cols);
    m_colWidth.resize(cols, -1);
    m_colAlignment.resize(cols, flexAlignGeneral);
    for (int c = before; c < cols; ++c) {
        applyColumnWidth(c);
        // Without an item of its own a header section shows its number.
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem);
    }
    if (cols > before)
        styleFixedCells(0, before);
    --m_quiet;
    clampCurrentCell();
    syncCurrentCell();
}

void FlexGrid::setFixedRows(int rows)
{
    rows = std::max(rows, 0);
    if ((rows >= 1) != hasHeaderRow()) {
        // Row 0 moves between the header and the table: carry the texts over.
        const int total = Rows();
        const int cols = Cols();
        std::vector<QStringList> texts(total);
        for (int r = 0; r < total; ++r) {
            for (int c = 0; c < cols; ++c)
                texts[r].append(TextMatrix(r, c));
        }
        ++m_quiet;
        clearContents();
        for (int c = 0; c < cols; ++c) {
            if (QTableWidgetItem* item = horizontalHeaderItem(c))
                item->setText(QString());
        }
        m_fixedRows = rows;
        setRowCount(total - (hasHeaderRow() ? 1 : 0));
        horizontalHeader()->setVisible(hasHeaderRow());
        for (int r = 0; r < total; ++r) {
            for (int c = 0; c < cols; ++c) {
                if (!texts[r][c].isEmpty())
                    setTextMatrix(r, c, texts[r][c]);
            }
        }
        --m_quiet;
    }
    m_fixedRows = rows;
    if (Rows() < rows)
        setRows(rows);
    styleFixedCells();
    clampCurrentCell();
    syncCurrentCell();
}

void FlexGrid::setFixedCols(int cols)
{
    m_fixedCols = std::clamp(cols, 0, Cols());
    styleFixedCells();
    clampCurrentCell();
    syncCurrentCell();
}

// ---------------------------------------------------------------------------
// current cell
// ---------------------------------------------------------------------------

void FlexGrid::setRow(int row)
{
    if (row < 0 || row >= Rows()) {
        qWarning("FlexGrid::setRow(%d): no such row (Rows = %d)", row, Rows());
        return;
    }
    m_row = row;
    syncCurrentCell();
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= Cols()) {
        qWarning("FlexGrid::setCol(%d): no such column (Cols = %d)", col, Cols());
        return;
    }
    m_col = col;
    syncCurrentCell();
}

void FlexGrid::clampCurrentCell()
{
    m_row = std::clamp(m_row, 0, std::max(Rows() - 1, 0));
    m_col = std::clamp(m_col, 0, std::max(Cols() - 1, 0));
}

void FlexGrid::syncCurrentCell()
{
    ++m_quiet;
    const int row = tableRow(m_row);
    if (row >= 0 && row < rowCount() && m_col < columnCount())
        setCurrentCell(row, m_col);
    --m_quiet;
}

void FlexGrid::onCurrentCellChanged(int row, int col)
{
    if (m_quiet > 0 || row < 0 || col < 0)
        return;
    row += hasHeaderRow() ? 1 : 0;
    if (row == m_row && col == m_col)
        return;
    emit LeaveCell();
    m_row = row;
    m_col = col;
    // A LeaveCell handler may have added rows, which puts the view's current
    // cell back on the old one: keep the view on the cell the grid now names.
    syncCurrentCell();
    emit EnterCell();
    emit RowColChange();
}

// ---------------------------------------------------------------------------
// cells
// ---------------------------------------------------------------------------

bool FlexGrid::validCell(int row, int col) const
{
    return row >= 0 && row < Rows() && col >= 0 && col < Cols();
}

QTableWidgetItem* FlexGrid::cellItem(int row, int col) const
{
    if (row == 0 && hasHeaderRow())
        return horizontalHeaderItem(col);
    return item(tableRow(row), col);
}

QTableWidgetItem* FlexGrid::ensureCellItem(int row, int col)
{
    if (QTableWidgetItem* existing = cellItem(row, col))
        return existing;
    auto* created = new QTableWidgetItem;
    styleItem(created, row, col);
    if (row == 0 && hasHeaderRow()) {
        created->setTextAlignment(alignmentFor(col, QString(), true));
        setHorizontalHeaderItem(col, created);
    } else {
        setItem(tableRow(row), col, created);
    }
    return created;
}

void FlexGrid::styleItem(QTableWidgetItem* item, int row, int col) const
{
    if (row == 0 && hasHeaderRow())
        return;
    if (isFixed(row, col)) {
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(kFixedRole, true);
    } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setData(kFixedRole, QVariant());
    }
}

// Every fixed cell gets an item (an empty cell would otherwise be selectable
// and white); cells that are no longer fixed lose the marks.
void FlexGrid::styleFixedCells(int fromRow, int fromCol)
{
    const int first = std::max(fromRow, hasHeaderRow() ? 1 : 0);
    for (int r = first; r < Rows(); ++r) {
        for (int c = fromCol; c < Cols(); ++c) {
            if (isFixed(r, c))
                styleItem(ensureCellItem(r, c), r, c);
            else if (QTableWidgetItem* existing = cellItem(r, c))
                styleItem(existing, r, c);
        }
    }
}

Qt::Alignment FlexGrid::alignmentFor(int col, const QString& text, bool heading) const
{
    const int flex
        = col >= 0 && col < static_cast<int>(m_colAlignment.size()) ? m_colAlignment[col] : flexAlignGeneral;
    if (flex == flexAlignGeneral) {
        const bool number = !heading && vb::IsNumeric(QVariant(text));
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    return qtAlignment(flex);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    if (!validCell(row, col)) {
        qWarning(
            "FlexGrid::TextMatrix(%d, %d): no such cell (Rows = %d, Cols = %d)", row, col, Rows(), Cols());
        return QString();
    }
    const QTableWidgetItem* item = cellItem(row, col);
    return item ? item->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (!validCell(row, col)) {
        qWarning(
            "FlexGrid::setTextMatrix(%d, %d): no such cell (Rows = %d, Cols = %d)", row, col, Rows(), Cols());
        return;
    }
    QTableWidgetItem* item = ensureCellItem(row, col);
    item->setText(text);
    item->setTextAlignment(alignmentFor(col, text, isFixed(row, col)));
}

// ---------------------------------------------------------------------------
// columns
// ---------------------------------------------------------------------------

int FlexGrid::ColWidth(int col) const
{
    if (col < 0 || col >= Cols()) {
        qWarning("FlexGrid::ColWidth(%d): no such column", col);
        return 0;
    }
    return m_colWidth[col] >= 0 ? m_colWidth[col] : pixelsToTwips(columnWidth(col), this);
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols()) {
        qWarning("FlexGrid::setColWidth(%d): no such column", col);
        return;
    }
    m_colWidth[col] = std::max(twips, -1);
    applyColumnWidth(col);
}

void FlexGrid::applyColumnWidth(int col)
{
    const int twips = m_colWidth[col];
    const int pixels = twips < 0 ? horizontalHeader()->defaultSectionSize() : twipsToPixels(twips, this);
    if (pixels <= 0) {
        setColumnHidden(col, true);
        return;
    }
    setColumnHidden(col, false);
    setColumnWidth(col, pixels);
}

int FlexGrid::ColAlignment(int col) const
{
    if (col < 0 || col >= Cols())
        return flexAlignGeneral;
    return m_colAlignment[col];
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    if (col < 0 || col >= Cols() || alignment < flexAlignLeftTop || alignment > flexAlignGeneral) {
        qWarning("FlexGrid::setColAlignment(%d, %d): no such column or alignment", col, alignment);
        return;
    }
    m_colAlignment[col] = alignment;
    for (int r = 0; r < Rows(); ++r) {
        if (QTableWidgetItem* item = cellItem(r, col))
            item->setTextAlignment(alignmentFor(col, item->text(), isFixed(r, col)));
    }
}

void FlexGrid::setFormatString(const QString& format)
{
    m_formatString = format;
    const QStringList titles = format.section(QLatin1Char(';'), 0, 0).split(QLatin1Char('|'));
    if (Cols() < titles.size())
        setCols(static_cast<int>(titles.size()));
    for (int c = 0; c < titles.size(); ++c) {
        QString title = titles.at(c);
        if (title.startsWith(QLatin1Char('<')) || title.startsWith(QLatin1Char('>'))
            || title.startsWith(QLatin1Char('^'))) {
            const QChar mark = title.at(0);
            title.remove(0, 1);
            setColAlignment(c,
                mark == QLatin1Char('<')       ? flexAlignLeftCenter
                    : mark == QLatin1Char('>') ? flexAlignRightCenter
                                               : flexAlignCenterCenter);
        }
        setTextMatrix(0, c, title);
        setColWidth(c, pixelsToTwips(fontMetrics().horizontalAdvance(title) + kTitlePadding, this));
    }
}

// ---------------------------------------------------------------------------
// colours
// ---------------------------------------------------------------------------

QColor FlexGrid::cellBackColor(int row, int col) const
{
    if (!validCell(row, col))
        return QColor();
    if (const QTableWidgetItem* item = cellItem(row, col)) {
        const QVariant brush = item->data(Qt::BackgroundRole);
        if (brush.isValid())
            return brush.value<QBrush>().color();
    }
    return isFixed(row, col) ? palette().color(QPalette::Button) : BackColor();
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color)
{
    if (!validCell(row, col)) {
        qWarning("FlexGrid::setCellBackColor(%d, %d): no such cell", row, col);
        return;
    }
    ensureCellItem(row, col)->setData(
        Qt::BackgroundRole, color.isValid() ? QVariant(QBrush(color)) : QVariant());
}

QColor FlexGrid::cellForeColor(int row, int col) const
{
    if (!validCell(row, col))
        return QColor();
    if (const QTableWidgetItem* item = cellItem(row, col)) {
        const QVariant brush = item->data(Qt::ForegroundRole);
        if (brush.isValid())
            return brush.value<QBrush>().color();
    }
    return palette().color(isFixed(row, col) ? QPalette::ButtonText : QPalette::Text);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color)
{
    if (!validCell(row, col)) {
        qWarning("FlexGrid::setCellForeColor(%d, %d): no such cell", row, col);
        return;
    }
    ensureCellItem(row, col)->setData(
        Qt::ForegroundRole, color.isValid() ? QVariant(QBrush(color)) : QVariant());
}

QColor FlexGrid::BackColor() const
{
    return palette().color(QPalette::Base);
}

void FlexGrid::setBackColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

QColor FlexGrid::BackColorSel() const
{
    return palette().color(QPalette::Highlight);
}

void FlexGrid::setBackColorSel(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Highlight, color);
    setPalette(p);
}

QColor FlexGrid::ForeColorSel() const
{
    return palette().color(QPalette::HighlightedText);
}

void FlexGrid::setForeColorSel(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::HighlightedText, color);
    setPalette(p);
}

// ---------------------------------------------------------------------------
// rows
// ---------------------------------------------------------------------------

void FlexGrid::AddItem(const QString& text)
{
    AddItem(text, Rows());
}

void FlexGrid::AddItem(const QString& text, int index)
{
    const int least = hasHeaderRow() ? 1 : 0;
    if (index < least || index > Rows()) {
        qWarning("FlexGrid::AddItem at row %d: no such position (Rows = %d)", index, Rows());
        return;
    }
    ++m_quiet;
    insertRow(tableRow(index));
    for (int c = 0; c < Cols(); ++c) {
        if (isFixed(index, c))
            styleItem(ensureCellItem(index, c), index, c);
    }
    const QStringList cells = text.split(QLatin1Char('\t'));
    const int count = std::min(static_cast<int>(cells.size()), Cols());
    for (int c = 0; c < count; ++c)
        setTextMatrix(index, c, cells.at(c));
    --m_quiet;
    syncCurrentCell();
}

void FlexGrid::RemoveItem(int index)
{
    if (index < m_fixedRows || index >= Rows()) {
        qWarning("FlexGrid::RemoveItem(%d): not a non-fixed row (Rows = %d, FixedRows = %d)", index, Rows(),
            m_fixedRows);
        return;
    }
    if (Rows() - m_fixedRows <= 1) {
        for (int c = m_fixedCols; c < Cols(); ++c) {
            if (QTableWidgetItem* item = cellItem(index, c)) {
                item->setText(QString());
                resetColours(item);
            }
        }
        return;
    }
    ++m_quiet;
    removeRow(tableRow(index));
    --m_quiet;
    clampCurrentCell();
    syncCurrentCell();
}

void FlexGrid::Clear()
{
    ++m_quiet;
    clearContents();
    for (int c = 0; c < Cols(); ++c) {
        if (QTableWidgetItem* item = horizontalHeaderItem(c)) {
            item->setText(QString());
            resetColours(item);
        }
    }
    styleFixedCells();
    --m_quiet;
    syncCurrentCell();
}

void FlexGrid::setFromRecordset(const data::Recordset& recordset)
{
    const bool redraw = m_redraw;
    setRedraw(false);
    ++m_quiet;
    clearContents();
    setCols(m_fixedCols + recordset.fieldCount());
    setRows(m_fixedRows + recordset.RecordCount());
    for (int c = 0; c < Cols(); ++c) {
        if (QTableWidgetItem* item = horizontalHeaderItem(c)) {
            item->setText(QString());
            resetColours(item);
        }
    }
    styleFixedCells();
    if (hasHeaderRow()) {
        for (int f = 0; f < recordset.fieldCount(); ++f)
            setTextMatrix(0, m_fixedCols + f, recordset.fieldName(f));
    }
    int row = m_fixedRows;
    for (const QVariantList& values : recordset.rows()) {
        for (int f = 0; f < recordset.fieldCount(); ++f)
            setTextMatrix(row, m_fixedCols + f, vb::CStr(values.value(f)));
        ++row;
    }
    --m_quiet;
    m_row = m_fixedRows;
    m_col = m_fixedCols;
    clampCurrentCell();
    syncCurrentCell();
    setRedraw(redraw);
}

// ---------------------------------------------------------------------------
// view
// ---------------------------------------------------------------------------

int FlexGrid::TopRow() const
{
    const int row = rowAt(0);
    if (row < 0)
        return m_fixedRows;
    return std::max(row + (hasHeaderRow() ? 1 : 0), m_fixedRows);
}

void FlexGrid::setTopRow(int row)
{
    if (row < m_fixedRows || row >= Rows()) {
        qWarning("FlexGrid::setTopRow(%d): not a non-fixed row", row);
        return;
    }
    verticalScrollBar()->setValue(tableRow(row));
}

void FlexGrid::setRedraw(bool on)
{
    m_redraw = on;
    setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

void FlexGrid::setSelectionMode(FlexSelectionMode mode)
{
    m_selectionMode = mode;
    setSelectionBehavior(mode == flexSelectionByRow ? QAbstractItemView::SelectRows
            : mode == flexSelectionByColumn         ? QAbstractItemView::SelectColumns
                                                    : QAbstractItemView::SelectItems);
    syncCurrentCell();
}

QRect FlexGrid::cellRect(int row, int col) const
{
    if (!validCell(row, col))
        return QRect();
    if (row == 0 && hasHeaderRow()) {
        const QHeaderView* header = horizontalHeader();
        return QRect(header->x() + header->sectionViewportPosition(col), header->y(), columnWidth(col),
            header->height());
    }
    return visualRect(model()->index(tableRow(row), col)).translated(viewport()->pos());
}

void FlexGrid::trackMouse(const QPoint& viewportPos)
{
    const int row = rowAt(viewportPos.y());
    m_mouseRow = row < 0 ? -1 : row + (hasHeaderRow() ? 1 : 0);
    m_mouseCol = columnAt(viewportPos.x());
}

bool FlexGrid::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pos = mouse->position().toPoint();
        trackMouse(pos);
        const int shift = shiftFromQt(mouse->modifiers());
        const QPoint widgetPos = viewport()->mapTo(this, pos);
        if (event->type() == QEvent::MouseMove) {
            const Qt::MouseButtons held = mouse->buttons();
            const int button = (held & Qt::LeftButton ? vbLeftButton : 0)
                | (held & Qt::RightButton ? vbRightButton : 0)
                | (held & Qt::MiddleButton ? vbMiddleButton : 0);
            emit MouseMove(button, shift, widgetPos);
            break;
        }
        // The right button raises MouseDown only: it does not move the
        // current cell (windows use it for a pop-up menu).
        if (mouse->button() == Qt::RightButton) {
            if (event->type() == QEvent::MouseButtonPress)
                emit MouseDown(vbRightButton, shift, widgetPos);
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress)
            emit MouseDown(
                mouse->button() == Qt::MiddleButton ? vbMiddleButton : vbLeftButton, shift, widgetPos);
        break;
    }
    default:
        break;
    }
    return QTableWidget::viewportEvent(event);
}

} // namespace ui
