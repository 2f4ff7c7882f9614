/*
 * The model behind FlexGrid keeps every cell's text in one flat vector indexed through cell(), and
 * keeps back colours, fore colours and pictures in layers that stay empty until some cell gets a
 * non-default value. When the header row count is 1, grid row 0 is served as the horizontal
 * header, so view rows are grid rows minus m_headerRows. Shape changes go through reshape together
 * with Qt's begin/end insert, remove and reset calls. Cell changes go through changed(), which
 * collapses into one full refresh while holdUpdates holds. Alignment, fixed cells and the
 * blank-row rule are all judged per cell when data() and flags() are asked.
 */
#include "platform/ui/FlexGridModel.h"

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"

#include <QBrush>
#include <algorithm>

namespace ui {

namespace {

// Maps the FlexAlignment values 0 to 8, which come in groups of three by horizontal position with
// flex % 3 giving the vertical position. For example, flexAlignCenterBottom 5 is at most 5, so it
// is HCenter, and 5 % 3 = 2 makes it Bottom. flexAlignGeneral never reaches this function.
Qt::Alignment qtAlignment(int flex)
{
    Qt::Alignment horizontal = flex <= flexAlignLeftBottom ? Qt::AlignLeft
        : flex <= flexAlignCenterBottom                    ? Qt::AlignHCenter
                                                           : Qt::AlignRight;
    const int vertical = flex % 3;
    return horizontal | (vertical == 0 ? Qt::AlignTop : vertical == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
}

// An invalid colour yields an empty QVariant, so the view falls back to its own default colour.
QVariant brushOf(const QColor& color)
{
    return color.isValid() ? QVariant(QBrush(color)) : QVariant();
}

} // namespace

FlexGridModel::FlexGridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// ---------------------------------------------------------------------------
// shape
// ---------------------------------------------------------------------------

template <typename T> void FlexGridModel::reshapeLayer(Layer<T>& layer, int rows, int cols) const
{
    // An empty layer means no cell ever held a value, and it stays empty whatever the shape.
    if (layer.cells.empty())
        return;
    // With the width unchanged, every kept cell keeps its index, so resizing only drops or appends
    // whole rows at the end.
    if (cols == m_cols) {
        layer.cells.resize(std::size_t(rows) * cols);
        return;
    }
    // A width change moves every index, so the overlapping rectangle is copied into a fresh
    // layout. For example, going from 2x3 to 2x2 moves cell (1,0) from index 3 to index 2, while
    // column 2 is dropped.
    std::vector<T> reshaped(std::size_t(rows) * cols);
    const int keepRows = std::min(rows, m_rows);
    const int keepCols = std::min(cols, m_cols);
    for (int r = 0; r < keepRows; ++r) {
        for (int c = 0; c < keepCols; ++c)
            reshaped[std::size_t(r) * cols + c] = std::move(layer.cells[cell(r, c)]);
    }
    layer.cells = std::move(reshaped);
}

void FlexGridModel::reshape(int rows, int cols)
{
    if (cols == m_cols) {
        m_text.resize(std::size_t(rows) * cols);
    } else {
        Layer<QString> texts { std::move(m_text) };
        // The texts are sized to the old shape so that reshapeLayer does not take them for an
        // unused layer; the resize after it covers a grid that had no cells.
        texts.cells.resize(std::size_t(m_rows) * m_cols);
        reshapeLayer(texts, rows, cols);
        m_text = std::move(texts.cells);
        m_text.resize(std::size_t(rows) * cols);
    }
    reshapeLayer(m_back, rows, cols);
    reshapeLayer(m_fore, rows, cols);
    reshapeLayer(m_picture, rows, cols);
    // New columns start as flexAlignGeneral.
    m_alignment.resize(cols, flexAlignGeneral);
    // The shape is stored last because reshapeLayer reads the old layout through cell() and
    // m_cols.
    m_rows = rows;
    m_cols = cols;
}

void FlexGridModel::setRows(int rows)
{
    // The grid never has fewer rows than the header needs.
    rows = std::max(rows, m_headerRows);
    if (rows == m_rows)
        return;
    // first is the current number of view rows. For example, with a header and m_rows 3 growing to
    // 5, the view rows 2 to 3 are inserted.
    const int first = m_rows - m_headerRows;
    if (rows > m_rows) {
        beginInsertRows(QModelIndex(), first, rows - m_headerRows - 1);
        reshape(rows, m_cols);
        endInsertRows();
    } else {
        // For example, with a header and m_rows 5 shrinking to 3, the view rows 2 to 3 are
        // removed.
        beginRemoveRows(QModelIndex(), rows - m_headerRows, first - 1);
        reshape(rows, m_cols);
        endRemoveRows();
    }
}

void FlexGridModel::setCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols == m_cols)
        return;
    if (cols > m_cols) {
        beginInsertColumns(QModelIndex(), m_cols, cols - 1);
        reshape(m_rows, cols);
        endInsertColumns();
    } else {
        beginRemoveColumns(QModelIndex(), cols, m_cols - 1);
        reshape(m_rows, cols);
        endRemoveColumns();
    }
}

void FlexGridModel::setHeaderRows(int rows)
{
    // The model holds at most one header row; further fixed rows stay ordinary view rows, which
    // data() and flags() mark through isFixed.
    rows = std::clamp(rows, 0, 1);
    if (rows == m_headerRows)
        return;
    // A reset is used because adding or dropping the header shifts every view row by one.
    beginResetModel();
    m_headerRows = rows;
    if (m_rows < rows)
        reshape(rows, m_cols);
    endResetModel();
}

void FlexGridModel::setFixed(int rows, int cols)
{
    if (rows == m_fixedRows && cols == m_fixedCols)
        return;
    m_fixedRows = rows;
    m_fixedCols = cols;
    // Fixed rows and columns change FixedRole, PlainRole and flags for any cell, so every cell is
    // repainted now, or the change is noted for later when no refresh can be sent now.
    if (m_held == 0 && rowCount() > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_cols - 1));
    else
        m_changedWhileHeld = true;
}

// Unused, empty layers are skipped so that they stay unallocated.
template <typename T> static void insertLayerRow(std::vector<T>& cells, std::size_t at, int cols)
{
    if (!cells.empty())
        cells.insert(cells.begin() + std::ptrdiff_t(at), std::size_t(cols), T());
}

template <typename T> static void eraseLayerRow(std::vector<T>& cells, std::size_t at, int cols)
{
    if (!cells.empty())
        cells.erase(cells.begin() + std::ptrdiff_t(at), cells.begin() + std::ptrdiff_t(at + cols));
}

// The generic lambda receives the text vector and then each layer's cell vector in turn.
template <typename Change> void FlexGridModel::forEachLayer(Change change)
{
    change(m_text);
    change(m_back.cells);
    change(m_fore.cells);
    change(m_picture.cells);
}

void FlexGridModel::insertRow(int row)
{
    // row counts grid rows, and the view row leaves the header out.
    const int viewRow = row - m_headerRows;
    beginInsertRows(QModelIndex(), viewRow, viewRow);
    // Inserting m_cols cells at the start of the row shifts every later row down by exactly one.
    const std::size_t at = cell(row, 0);
    forEachLayer([this, at](auto& cells) { insertLayerRow(cells, at, m_cols); });
    ++m_rows;
    endInsertRows();
}

void FlexGridModel::removeRow(int row)
{
    const int viewRow = row - m_headerRows;
    beginRemoveRows(QModelIndex(), viewRow, viewRow);
    const std::size_t at = cell(row, 0);
    forEachLayer([this, at](auto& cells) { eraseLayerRow(cells, at, m_cols); });
    --m_rows;
    endRemoveRows();
}

// Replaces the whole grid in one reset. The texts are taken row by row; a short vector is padded
// with empty texts, and a long one is cut by the resize. Colours and pictures are all dropped.
void FlexGridModel::fill(int rows, int cols, std::vector<QString> texts)
{
    beginResetModel();
    m_rows = std::max(rows, m_headerRows);
    m_cols = cols;
    m_text = std::move(texts);
    m_text.resize(std::size_t(m_rows) * m_cols);
    m_back.cells.clear();
    m_fore.cells.clear();
    m_picture.cells.clear();
    m_alignment.resize(cols, flexAlignGeneral);
    endResetModel();
}

// ---------------------------------------------------------------------------
// cells
// ---------------------------------------------------------------------------

void FlexGridModel::changed(int row, int col)
{
    // While held, changes are only noted, and holdUpdates later sends one refresh for all of them.
    if (m_held > 0) {
        m_changedWhileHeld = true;
        return;
    }
    // Header cells are not view rows, so they are reported as header changes instead.
    if (row < m_headerRows) {
        emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    const QModelIndex at = index(row - m_headerRows, col);
    emit dataChanged(at, at);
}

template <typename T> void FlexGridModel::setLayer(Layer<T>& layer, int row, int col, const T& value)
{
    // Writing the default value to an unused layer leaves the layer unallocated.
    if (layer.cells.empty()) {
        if (value == T())
            return;
        layer.cells.resize(std::size_t(m_rows) * m_cols);
    }
    layer.cells[cell(row, col)] = value;
    changed(row, col);
}

template <typename T> T FlexGridModel::layerValue(const Layer<T>& layer, int row, int col) const
{
    return layer.cells.empty() ? T() : layer.cells[cell(row, col)];
}

void FlexGridModel::setText(int row, int col, const QString& text)
{
    m_text[cell(row, col)] = text;
    // The blank row gains or loses its data with its first text.
    if (m_held == 0 && m_rows - m_fixedRows == 1 && row == m_fixedRows)
        emit dataChanged(index(row - m_headerRows, 0), index(row - m_headerRows, m_cols - 1));
    changed(row, col);
}

QColor FlexGridModel::backColor(int row, int col) const
{
    return layerValue(m_back, row, col);
}

void FlexGridModel::setBackColor(int row, int col, const QColor& color)
{
    setLayer(m_back, row, col, color);
}

QColor FlexGridModel::foreColor(int row, int col) const
{
    return layerValue(m_fore, row, col);
}

void FlexGridModel::setForeColor(int row, int col, const QColor& color)
{
    setLayer(m_fore, row, col, color);
}

QIcon FlexGridModel::picture(int row, int col) const
{
    // Pictures test isNull instead of going through layerValue's comparison with a default.
    return m_picture.cells.empty() ? QIcon() : m_picture.cells[cell(row, col)];
}

void FlexGridModel::setPicture(int row, int col, const QIcon& picture)
{
    if (m_picture.cells.empty()) {
        if (picture.isNull())
            return;
        m_picture.cells.resize(std::size_t(m_rows) * m_cols);
    }
    m_picture.cells[cell(row, col)] = picture;
    changed(row, col);
}

// Empties every cell from (fromRow, fromCol) to the bottom-right corner. Colours and pictures are
// reset in place, so their layers stay allocated.
void FlexGridModel::clearCells(int fromRow, int fromCol)
{
    for (int r = std::max(fromRow, 0); r < m_rows; ++r) {
        for (int c = std::max(fromCol, 0); c < m_cols; ++c) {
            const std::size_t at = cell(r, c);
            m_text[at].clear();
            if (!m_back.cells.empty())
                m_back.cells[at] = QColor();
            if (!m_fore.cells.empty())
                m_fore.cells[at] = QColor();
            if (!m_picture.cells.empty())
                m_picture.cells[at] = QIcon();
        }
    }
    if (m_held > 0) {
        m_changedWhileHeld = true;
        return;
    }
    emit headerDataChanged(Qt::Horizontal, 0, std::max(m_cols - 1, 0));
    if (rowCount() > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_cols - 1));
}

void FlexGridModel::clearAll()
{
    std::fill(m_text.begin(), m_text.end(), QString());
    m_back.cells.clear();
    m_fore.cells.clear();
    m_picture.cells.clear();
    // Passing m_rows and m_cols starts both loops past the end, so nothing is emptied and only the
    // signals are raised.
    clearCells(m_rows, m_cols); // nothing left to empty: raises the signals
}

void FlexGridModel::setAlignment(int col, int flexAlignment)
{
    m_alignment[col] = flexAlignment;
    if (m_held > 0) {
        m_changedWhileHeld = true;
        return;
    }
    emit headerDataChanged(Qt::Horizontal, col, col);
    if (rowCount() > 0)
        emit dataChanged(index(0, col), index(rowCount() - 1, col));
}

Qt::Alignment FlexGridModel::cellAlignment(int row, int col) const
{
    // flexAlignGeneral is decided per text: a non-fixed "12.5" is drawn right-aligned, while "abc"
    // and any fixed cell are drawn left-aligned, both centred vertically.
    const int flex = m_alignment[col];
    if (flex == flexAlignGeneral) {
        const bool number = !isFixed(row, col) && vb::IsNumeric(QVariant(text(row, col)));
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    return qtAlignment(flex);
}

int FlexGridModel::dataRows() const
{
    // Only a lone non-fixed row can be the blank row. For example, one such row whose cells right
    // of the fixed columns are all empty counts as 0, even if its fixed column holds text.
    const int rows = m_rows - m_fixedRows;
    if (rows != 1)
        return std::max(rows, 0);
    for (int c = m_fixedCols; c < m_cols; ++c) {
        if (!text(m_fixedRows, c).isEmpty())
            return 1;
    }
    return 0;
}

void FlexGridModel::holdUpdates(bool hold)
{
    // Holds nest as a count, and extra releases stop at 0. Only the last release sends a refresh,
    // and only if something changed while held.
    m_held = std::max(m_held + (hold ? 1 : -1), 0);
    if (m_held > 0 || !m_changedWhileHeld)
        return;
    m_changedWhileHeld = false;
    emit headerDataChanged(Qt::Horizontal, 0, std::max(m_cols - 1, 0));
    if (rowCount() > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_cols - 1));
}

// ---------------------------------------------------------------------------
// the table model
// ---------------------------------------------------------------------------

int FlexGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows - m_headerRows;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant FlexGridModel::cellData(int row, int col, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return text(row, col);
    case Qt::TextAlignmentRole:
        return int(cellAlignment(row, col));
    case Qt::BackgroundRole:
        return brushOf(backColor(row, col));
    case Qt::ForegroundRole:
        return brushOf(foreColor(row, col));
    case Qt::DecorationRole: {
        const QIcon icon = picture(row, col);
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    default:
        return QVariant();
    }
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes beyond the current shape, which a view may still hold during a change.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= m_cols)
        return QVariant();
    const int row = index.row() + m_headerRows;
    const int col = index.column();
    if (role == FixedRole)
        return isFixed(row, col);
    // Every cell is plain while the grid is blank, so the lone empty row is drawn without a
    // selection.
    if (role == PlainRole)
        return isFixed(row, col) || dataRows() == 0;
    return cellData(row, col, role);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Without a header row, and for vertical headers, an empty display text is returned.
    if (orientation != Qt::Horizontal || m_headerRows == 0 || section < 0 || section >= m_cols)
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    return cellData(0, section, role);
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The blank row is not selectable: it shows no selection until it gets
    // a text.
    if (isFixed(index.row() + m_headerRows, index.column()) || dataRows() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace ui
