/*
 * Implements a classic-style grid on a QTableView over a FlexGridModel, addressed in grid rows.
 * When there is a fixed row, grid row 0 becomes the horizontal header, so view rows are one less
 * than grid rows, and onCurrentCellChanged adds the 1 back. The grid keeps its own current cell in
 * m_row and m_col and pushes it into the view through syncCurrentCell. m_quiet counts changes made
 * by code, so that LeaveCell, EnterCell and RowColChange fire only for user moves. Column widths
 * combine a width set in twips (m_colWidth, -1 for the default) with a width fitted to the texts
 * (m_fitWidth). Stale columns (m_fitStale) are refitted in a queued fitColumns, or when Redraw
 * comes back on. Viewport mouse events are turned into the MouseDown and MouseMove signals.
 */
#include "platform/ui/FlexGrid.h"

#include "platform/data/Recordset.h"
#include "platform/ui/FlexGridModel.h"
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

// Horizontal room around a title when a format string sizes its column.
constexpr int kTitlePadding = 6;
// How many of a column's longest texts are measured when it is fitted.
constexpr int kFitSamples = 64;

// Fixed cells are drawn in the header's colours; they and the blank row show
// no selection.
class FlexDelegate : public QStyledItemDelegate
{
public:
    explicit FlexDelegate(FlexGrid* grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {
    }

protected:
    // Runs for each painted cell. Normal cells without their own colour get the grid's back
    // colour. Cells the model marks plain lose their selection and focus look. Fixed cells also
    // take the button brush and button text unless they have their own colours.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The grid's back colour fills its cells only; the area past the last
        // row and column keeps the window's own colour.
        if (!index.data(FlexGridModel::FixedRole).toBool() && !index.data(Qt::BackgroundRole).isValid())
            option->backgroundBrush = m_grid->BackColor();
        if (!index.data(FlexGridModel::PlainRole).toBool())
            return;
        option->state &= ~QStyle::State_Selected;
        option->state &= ~QStyle::State_HasFocus;
        // A plain cell that is not fixed ends here, with only the selection and focus removed.
        if (!index.data(FlexGridModel::FixedRole).toBool())
            return;
        if (!index.data(Qt::BackgroundRole).isValid())
            option->backgroundBrush = option->palette.button();
        if (!index.data(Qt::ForegroundRole).isValid())
            option->palette.setBrush(QPalette::Text, option->palette.buttonText());
    }

private:
    FlexGrid* m_grid;
};

} // namespace

// With the top bit set, the low byte names a system colour and maps onto the application palette;
// any low byte not listed gives the window colour. Other values hold red in the low byte, then
// green, then blue: 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF. The remaining high bits are
// ignored.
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
    : QTableView(parent)
    , m_model(new FlexGridModel(this))
{
    setModel(m_model);
    setItemDelegate(new FlexDelegate(this));
    // Cells are never edited in place; text changes only through setTextMatrix and the other
    // setters.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setTabKeyNavigation(false);
    // Rows scroll by whole rows, which lets setTopRow set the vertical scroll bar to a row index;
    // columns scroll by pixels.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QTableView::setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);

    // The row-number header stays hidden; row height follows the font plus 4 pixels.
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    // A minimum section size of 0 lets applyColumnWidth set any small width; the Fixed resize mode
    // leaves every width to the grid.
    header->setMinimumSectionSize(0);
    header->setDefaultSectionSize(64);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Tracking, so MouseMove arrives with no button held and trackMouse always knows the cell
    // under the mouse.
    viewport()->setMouseTracking(true);

    // User moves of the view's current cell pass through onCurrentCellChanged, which turns them
    // into the cell events.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& current) { onCurrentCellChanged(current); });
    connect(this, &QAbstractItemView::clicked, this, [this] { emit Click(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { emit DblClick(); });

    // The starting two-by-two shape is built quietly; the view is then pointed at the grid's
    // current cell.
    ++m_quiet;
    m_model->setRows(2);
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
    return m_model->rows();
}

void FlexGrid::setRows(int rows)
{
    // Asking for fewer rows than the fixed rows is clamped up with a warning: setRows(0) with
    // FixedRows 1 leaves one row.
    const int least = std::max(m_fixedRows, hasHeaderRow() ? 1 : 0);
    if (rows < least) {
        qWarning("FlexGrid::setRows(%d): fewer than the %d fixed rows", rows, least);
        rows = least;
    }
    ++m_quiet;
    // Shrinking may drop a column's widest text, so every column is marked for refitting; growing
    // only adds empty cells.
    const bool fewer = rows < Rows();
    m_model->setRows(rows);
    --m_quiet;
    if (fewer)
        columnsChanged();
    // The current cell is clamped into the new size before the view is pointed at it.
    clampCurrentCell();
    syncCurrentCell();
}

int FlexGrid::Cols() const
{
    return m_model->cols();
}

void FlexGrid::setCols(int cols)
{
    if (cols < m_fixedCols) {
        qWarning("FlexGrid::setCols(%d): fewer than the %d fixed columns", cols, m_fixedCols);
        cols = m_fixedCols;
    }
    ++m_quiet;
    const int before = Cols();
    m_model->setCols(cols);
    // The per-column vectors follow the column count; new columns start at the default width (-1),
    // with no fitted width and not stale.
    m_colWidth.resize(cols, -1);
    m_fitWidth.resize(cols, 0);
    m_fitStale.resize(cols, 0);
    // Only the new columns get a width applied; existing ones keep theirs.
    for (int c = before; c < cols; ++c)
        applyColumnWidth(c);
    --m_quiet;
    clampCurrentCell();
    syncCurrentCell();
}

void FlexGrid::setFixedRows(int rows)
{
    // A negative count becomes 0.
    rows = std::max(rows, 0);
    m_fixedRows = rows;
    // Grows the table so that every fixed row exists.
    if (Rows() < rows)
        m_model->setRows(rows);
    ++m_quiet;
    // Row 0 is the view's header exactly when there is a fixed row.
    if (m_model->headerRows() != (hasHeaderRow() ? 1 : 0)) {
        m_model->setHeaderRows(hasHeaderRow() ? 1 : 0);
        horizontalHeader()->setVisible(hasHeaderRow());
        applyColumnWidths();
    }
    m_model->setFixed(m_fixedRows, m_fixedCols);
    --m_quiet;
    clampCurrentCell();
    syncCurrentCell();
}

void FlexGrid::setFixedCols(int cols)
{
    // FixedCols can never exceed the current column count.
    m_fixedCols = std::clamp(cols, 0, Cols());
    m_model->setFixed(m_fixedRows, m_fixedCols);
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
    // Moves made by code go to the view quietly, so they raise no LeaveCell or EnterCell.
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
    // Keeps the current cell inside the grid; an empty grid gives row 0, column 0.
    m_row = std::clamp(m_row, 0, std::max(Rows() - 1, 0));
    m_col = std::clamp(m_col, 0, std::max(Cols() - 1, 0));
}

void FlexGrid::syncCurrentCell()
{
    ++m_quiet;
    // When the grid row has no table row (the header row) or lies past the model, the view's
    // current cell is left as it was.
    const int row = tableRow(m_row);
    if (row >= 0 && row < m_model->rowCount() && m_col < Cols())
        setCurrentIndex(m_model->index(row, m_col));
    --m_quiet;
}

void FlexGrid::onCurrentCellChanged(const QModelIndex& current)
{
    // Moves made by code, and a cleared current index, raise nothing.
    if (m_quiet > 0 || !current.isValid())
        return;
    // Maps the view row back to a grid row: with a header, view row 0 is grid row 1.
    const int row = current.row() + (hasHeaderRow() ? 1 : 0);
    const int col = current.column();
    // Re-selecting the same cell raises no events.
    if (row == m_row && col == m_col)
        return;
    // LeaveCell fires while Row and Col still name the old cell, so its handler reads the cell
    // being left.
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

QString FlexGrid::TextMatrix(int row, int col) const
{
    if (!validCell(row, col)) {
        qWarning(
            "FlexGrid::TextMatrix(%d, %d): no such cell (Rows = %d, Cols = %d)", row, col, Rows(), Cols());
        return QString();
    }
    return m_model->text(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (!validCell(row, col)) {
        qWarning(
            "FlexGrid::setTextMatrix(%d, %d): no such cell (Rows = %d, Cols = %d)", row, col, Rows(), Cols());
        return;
    }
    const bool wasBlank = IsBlank();
    m_model->setText(row, col, text);
    // Every text write marks its column for refitting.
    columnsChanged(col);
    // The blank row becomes selectable with its first text: select the
    // current cell again.
    if (wasBlank && !IsBlank())
        syncCurrentCell();
}

int FlexGrid::DataRows() const
{
    return m_model->dataRows();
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
    // A column with no set width reports its shown pixel width in twips; a set width is returned
    // as set, even when its texts widened the column.
    return m_colWidth[col] >= 0 ? m_colWidth[col] : pixelsToTwips(columnWidth(col), this);
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols()) {
        qWarning("FlexGrid::setColWidth(%d): no such column", col);
        return;
    }
    // Anything below -1 becomes -1, the default width.
    m_colWidth[col] = std::max(twips, -1);
    applyColumnWidth(col);
}

// The width set (or the default), widened to what the column's texts need;
// under one pixel set hides the column whatever it holds.
void FlexGrid::applyColumnWidth(int col)
{
    const int twips = m_colWidth[col];
    // Twips are converted to pixels for the grid; -1 takes the header's default section size.
    const int pixels = twips < 0 ? horizontalHeader()->defaultSectionSize() : twipsToPixels(twips, this);
    if (pixels <= 0) {
        setColumnHidden(col, true);
        return;
    }
    setColumnHidden(col, false);
    // The column shows at the larger of the set and fitted widths: if 1000 twips convert to 67
    // pixels and the texts need 120, it shows at 120.
    setColumnWidth(col, std::max(pixels, m_fitWidth[col]));
}

void FlexGrid::applyColumnWidths()
{
    for (int c = 0; c < Cols(); ++c)
        applyColumnWidth(c);
}

// Marks the texts of a column (or all) as changed: the widths follow at once
// after a fill or when Redraw comes back on, else at the next event loop turn.
void FlexGrid::columnsChanged(int col)
{
    // A negative col, as in the calls made without an argument, marks every column.
    if (col < 0)
        std::fill(m_fitStale.begin(), m_fitStale.end(), 1);
    else
        m_fitStale[col] = 1;
    // One queued fit covers any number of changes made before the event loop turns; with Redraw
    // off, the stale marks wait for setRedraw(true).
    if (m_fitQueued || !m_redraw)
        return;
    m_fitQueued = true;
    // A queued call, so a loop of setTextMatrix calls measures each column once.
    QMetaObject::invokeMethod(
        this, [this] { fitColumns(); }, Qt::QueuedConnection);
}

void FlexGrid::fitColumns()
{
    // Cleared first, so changes made after this point queue a new pass.
    m_fitQueued = false;
    for (int c = 0; c < Cols(); ++c) {
        if (!m_fitStale[c])
            continue;
        m_fitStale[c] = 0;
        // A fitted width only ever raises the shown width, because applyColumnWidth takes the
        // larger.
        m_fitWidth[c] = contentWidth(c);
        applyColumnWidth(c);
    }
}

// What column `col` needs to show its heading and its widest text: the
// heading's own size, and the widest of the longest texts (by characters)
// measured in the grid's font, with the cell's margins.
int FlexGrid::contentWidth(int col) const
{
    int width = 0;
    const int firstCell = hasHeaderRow() ? 1 : 0;
    // An empty heading contributes nothing, so a column of blank titles can stay narrow.
    if (hasHeaderRow() && !m_model->text(0, col).isEmpty())
        width = horizontalHeader()->sectionSizeHint(col);

    qsizetype longest = 0;
    bool pictures = false;
    for (int r = firstCell; r < Rows(); ++r) {
        longest = std::max(longest, m_model->text(r, col).size());
        pictures = pictures || (m_model->hasPictures() && !m_model->picture(r, col).isNull());
    }
    // An empty column with no pictures needs only its heading's width, or 0.
    if (longest == 0 && !pictures)
        return width;
    // Character counts only approximate widths in the grid's font, so texts within a quarter of
    // the longest length (at least 2 characters) are measured. Longest 20 gives shortest 15,
    // longest 6 gives 4, longest 1 gives 1.
    const qsizetype shortest = std::max<qsizetype>(1, longest - std::max<qsizetype>(2, longest / 4));
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    int measured = 0;
    // At most kFitSamples qualifying texts are measured, in row order; later qualifying rows are
    // not measured.
    for (int r = firstCell; r < Rows() && measured < kFitSamples; ++r) {
        const QString& text = m_model->text(r, col);
        if (text.size() < shortest)
            continue;
        widest = std::max(widest, metrics.horizontalAdvance(text));
        ++measured;
    }
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    widest += 2 * margin + 2;
    // A picture in any cell adds the icon width plus margins, or 16 pixels plus margins when no
    // icon size is set.
    if (pictures)
        widest += iconSize().isValid() ? iconSize().width() + 2 * margin : 16 + 2 * margin;
    return std::max(width, widest);
}

int FlexGrid::ColAlignment(int col) const
{
    // Out of range, the alignment reads as general, without a warning.
    if (col < 0 || col >= Cols())
        return flexAlignGeneral;
    return m_model->alignment(col);
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    // The alignment must lie between flexAlignLeftTop and flexAlignGeneral.
    if (col < 0 || col >= Cols() || alignment < flexAlignLeftTop || alignment > flexAlignGeneral) {
        qWarning("FlexGrid::setColAlignment(%d, %d): no such column or alignment", col, alignment);
        return;
    }
    m_model->setAlignment(col, alignment);
}

void FlexGrid::setFormatString(const QString& format)
{
    m_formatString = format;
    // Only the text before the first ';' is used. Its '|'-separated titles go into row 0, one per
    // column, and Cols grows when there are more titles than columns: "<Name|>Qty|^Done" gives
    // three titles aligned left, right and centre.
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
        // The title goes to row 0 whether or not row 0 is the header.
        setTextMatrix(0, c, title);
        // The width set is the title's own width plus padding, in twips; longer cell texts still
        // widen the column through fitting.
        setColWidth(c, pixelsToTwips(fontMetrics().horizontalAdvance(title) + kTitlePadding, this));
    }
}

// ---------------------------------------------------------------------------
// colours and pictures
// ---------------------------------------------------------------------------

QColor FlexGrid::cellBackColor(int row, int col) const
{
    if (!validCell(row, col))
        return QColor();
    const QColor own = m_model->backColor(row, col);
    if (own.isValid())
        return own;
    // Without a colour of its own, a fixed cell takes the button colour and any other cell the
    // grid's back colour.
    return isFixed(row, col) ? palette().color(QPalette::Button) : BackColor();
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color)
{
    if (!validCell(row, col)) {
        qWarning("FlexGrid::setCellBackColor(%d, %d): no such cell", row, col);
        return;
    }
    m_model->setBackColor(row, col, color);
}

QColor FlexGrid::cellForeColor(int row, int col) const
{
    if (!validCell(row, col))
        return QColor();
    const QColor own = m_model->foreColor(row, col);
    if (own.isValid())
        return own;
    return palette().color(isFixed(row, col) ? QPalette::ButtonText : QPalette::Text);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color)
{
    if (!validCell(row, col)) {
        qWarning("FlexGrid::setCellForeColor(%d, %d): no such cell", row, col);
        return;
    }
    m_model->setForeColor(row, col, color);
}

QIcon FlexGrid::cellPicture(int row, int col) const
{
    return validCell(row, col) ? m_model->picture(row, col) : QIcon();
}

void FlexGrid::setCellPicture(int row, int col, const QIcon& picture)
{
    if (!validCell(row, col)) {
        qWarning("FlexGrid::setCellPicture(%d, %d): no such cell", row, col);
        return;
    }
    m_model->setPicture(row, col, picture);
    // Pictures widen a column too, so the column is marked for refitting.
    columnsChanged(col);
}

QColor FlexGrid::BackColor() const
{
    // An unset back colour follows the palette's Base colour.
    return m_backColor.isValid() ? m_backColor : palette().color(QPalette::Base);
}

void FlexGrid::setBackColor(const QColor& color)
{
    m_backColor = color;
    viewport()->update();
}

QColor FlexGrid::BackColorSel() const
{
    return palette().color(QPalette::Highlight);
}

void FlexGrid::setBackColorSel(const QColor& color)
{
    // The selection colours live in the widget palette, so setting one copies the palette and sets
    // it back whole.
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
    // With a header, row 0 cannot receive an item; an index equal to Rows() appends.
    const int least = hasHeaderRow() ? 1 : 0;
    if (index < least || index > Rows()) {
        qWarning("FlexGrid::AddItem at row %d: no such position (Rows = %d)", index, Rows());
        return;
    }
    ++m_quiet;
    m_model->insertRow(index);
    // Tab-separated texts fill the row from column 0; fields past Cols are dropped and missing
    // ones stay empty, so "a\tb" in a three-column grid fills columns 0 and 1.
    const QStringList cells = text.split(QLatin1Char('\t'));
    const int count = std::min(static_cast<int>(cells.size()), Cols());
    for (int c = 0; c < count; ++c)
        setTextMatrix(index, c, cells.at(c));
    --m_quiet;
    syncCurrentCell();
}

void FlexGrid::RemoveItem(int index)
{
    // Fixed rows can never be removed.
    if (index < m_fixedRows || index >= Rows()) {
        qWarning("FlexGrid::RemoveItem(%d): not a non-fixed row (Rows = %d, FixedRows = %d)", index, Rows(),
            m_fixedRows);
        return;
    }
    columnsChanged();
    // The last row past the fixed ones is never removed: the model clears its cells instead, so
    // the grid keeps at least one such row.
    if (Rows() - m_fixedRows <= 1) {
        m_model->clearCells(index, m_fixedCols);
        return;
    }
    ++m_quiet;
    m_model->removeRow(index);
    --m_quiet;
    clampCurrentCell();
    syncCurrentCell();
}

void FlexGrid::Clear()
{
    ++m_quiet;
    m_model->clearAll();
    // Every column is marked stale, so widths shrink back once the texts are gone.
    columnsChanged();
    --m_quiet;
    syncCurrentCell();
}

void FlexGrid::setFromRecordset(const data::Recordset& recordset)
{
    // Builds one flat, row-major text buffer and hands it to the model in a single fill. With
    // FixedRows 1, FixedCols 1 and three fields over two records, cols is 4 and rows is 3; the
    // field names land at 1 to 3, record one at 5 to 7 and record two at 9 to 11. Cells in the
    // fixed columns stay empty.
    const int fields = recordset.fieldCount();
    const int cols = m_fixedCols + fields;
    const int rows = m_fixedRows + recordset.RecordCount();
    // The buffer holds at least one row, even for an empty set with no fixed rows.
    std::vector<QString> texts(std::size_t(std::max(rows, 1)) * cols);
    // Field names go into row 0 only when it is the header.
    if (hasHeaderRow()) {
        for (int f = 0; f < fields; ++f)
            texts[m_fixedCols + f] = recordset.fieldName(f);
    }
    std::size_t at = std::size_t(m_fixedRows) * cols;
    for (const QVariantList& values : recordset.rows()) {
        at += m_fixedCols;
        for (int f = 0; f < fields; ++f)
            texts[at++] = vb::CStr(values.value(f));
    }
    ++m_quiet;
    m_model->fill(rows, cols, std::move(texts));
    m_colWidth.resize(cols, -1);
    m_fitWidth.resize(cols, 0);
    // Every column is marked stale and fitted now, rather than at the next event loop turn.
    m_fitStale.assign(cols, 1);
    --m_quiet;
    fitColumns();
    applyColumnWidths();
    // The current cell moves to the first cell past the fixed ones, then is clamped for a set with
    // no records or fields.
    m_row = m_fixedRows;
    m_col = m_fixedCols;
    clampCurrentCell();
    syncCurrentCell();
}

// ---------------------------------------------------------------------------
// view
// ---------------------------------------------------------------------------

int FlexGrid::TopRow() const
{
    // rowAt(0) is the view row at the top of the viewport, or -1 when there is none; it is mapped
    // back to a grid row and never names a fixed row.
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
    // With per-row scrolling the scroll value is a view row, so grid row 5 with a header scrolls
    // to view row 4.
    verticalScrollBar()->setValue(tableRow(row));
}

void FlexGrid::setRedraw(bool on)
{
    // The model's hold is switched only on a real change, so repeated calls with the same value
    // change nothing.
    if (on != m_redraw)
        m_model->holdUpdates(!on);
    m_redraw = on;
    setUpdatesEnabled(on);
    if (!on)
        return;
    // Coming back on, any stale columns are fitted now, before the repaint.
    if (std::find(m_fitStale.begin(), m_fitStale.end(), 1) != m_fitStale.end())
        fitColumns();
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
    // The header row has no table cell: its rectangle comes from the header section, in the grid's
    // coordinates.
    if (row == 0 && hasHeaderRow()) {
        const QHeaderView* header = horizontalHeader();
        return QRect(header->x() + header->sectionViewportPosition(col), header->y(), columnWidth(col),
            header->height());
    }
    // Other cells use the view's rectangle, moved from viewport to grid coordinates.
    return visualRect(m_model->index(tableRow(row), col)).translated(viewport()->pos());
}

void FlexGrid::trackMouse(const QPoint& viewportPos)
{
    const int row = rowAt(viewportPos.y());
    // The row under the mouse as a grid row, or -1 outside the rows; the column is -1 outside the
    // columns.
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
        // Positions are passed in the grid's own coordinates, not the viewport's.
        const QPoint widgetPos = viewport()->mapTo(this, pos);
        if (event->type() == QEvent::MouseMove) {
            const Qt::MouseButtons held = mouse->buttons();
            // MouseMove reports every held button as one combined mask; MouseDown reports only the
            // button pressed.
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
            // Returning true also keeps right-button releases and double clicks from the view, so
            // no Click or DblClick follows them.
            return true;
        }
        // Left and middle presses raise MouseDown, then go on to the view, which moves the current
        // cell and may raise clicked.
        if (event->type() == QEvent::MouseButtonPress)
            emit MouseDown(
                mouse->button() == Qt::MiddleButton ? vbMiddleButton : vbLeftButton, shift, widgetPos);
        break;
    }
    default:
        break;
    }
    return QTableView::viewportEvent(event);
}

} // namespace ui
