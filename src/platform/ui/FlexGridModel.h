// The cells of a ui::FlexGrid: texts, colours and pictures of every row and
// column (fixed ones included) in flat row-major vectors, shown to the grid's
// table view as a table model.
//
// - Grid row 0 is the view's header when the grid has a heading row
//   (headerRows() == 1): the view's row r is the grid's row r + 1.
// - Colours and pictures take no room until a cell gets one.
// - Alignment is worked out when the view asks: the column's FlexAlignment;
//   flexAlignGeneral puts numbers right and other texts left.
// - Cells of fixed rows and columns are not selectable (FixedRole true); the
//   cells of the grid's one blank row are drawn without the selection colour
//   (PlainRole true).
// - While updates are held (holdUpdates), cell changes raise no per-cell
//   signal; releasing them raises one dataChanged over the whole table.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <vector>

namespace ui {

class FlexGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int FixedRole = Qt::UserRole + 0x4647;
    static constexpr int PlainRole = Qt::UserRole + 0x4648;

    explicit FlexGridModel(QObject* parent = nullptr);

    // ---- shape, in grid rows and columns ----
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    void setRows(int rows);
    void setCols(int cols);
    int headerRows() const { return m_headerRows; }
    void setHeaderRows(int rows); // 0 or 1
    void setFixed(int rows, int cols);
    bool isFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }
    void insertRow(int row); // an empty row before `row` (rows(): at the end)
    void removeRow(int row);
    // Every row and column at once (row-major texts of rows x cols cells);
    // colours and pictures dropped.
    void fill(int rows, int cols, std::vector<QString> texts);

    // ---- cells (no range checks: the grid checks) ----
    const QString& text(int row, int col) const { return m_text[cell(row, col)]; }
    void setText(int row, int col, const QString& text);
    QColor backColor(int row, int col) const; // invalid: none of its own
    void setBackColor(int row, int col, const QColor& color);
    QColor foreColor(int row, int col) const;
    void setForeColor(int row, int col, const QColor& color);
    QIcon picture(int row, int col) const;
    bool hasPictures() const { return !m_picture.cells.empty(); }
    void setPicture(int row, int col, const QIcon& picture);
    // Empties the texts (from row `fromRow` on, fixed columns from `fromCol`)
    // and drops their colours and pictures.
    void clearCells(int fromRow, int fromCol);
    void clearAll();

    int alignment(int col) const { return m_alignment[col]; }
    void setAlignment(int col, int flexAlignment);
    Qt::Alignment cellAlignment(int row, int col) const;

    // The rows below the fixed ones that hold data: a lone row whose
    // non-fixed cells are all empty is the blank row and counts as none.
    int dataRows() const;

    void holdUpdates(bool hold);

    // ---- QAbstractTableModel ----
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    template <typename T> struct Layer
    {
        std::vector<T> cells; // empty until a cell gets a value
    };
    std::size_t cell(int row, int col) const { return std::size_t(row) * m_cols + col; }
    void reshape(int rows, int cols);
    template <typename T> void reshapeLayer(Layer<T>& layer, int rows, int cols) const;
    template <typename T> void setLayer(Layer<T>& layer, int row, int col, const T& value);
    template <typename T> T layerValue(const Layer<T>& layer, int row, int col) const;
    template <typename Change> void forEachLayer(Change change);
    void changed(int row, int col);
    QVariant cellData(int row, int col, int role) const;

    int m_rows = 1; // the heading row
    int m_cols = 0;
    int m_headerRows = 1;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    std::vector<QString> m_text;
    Layer<QColor> m_back;
    Layer<QColor> m_fore;
    Layer<QIcon> m_picture;
    std::vector<int> m_alignment; // FlexAlignment per column
    int m_held = 0;
    bool m_changedWhileHeld = false;
};

} // namespace ui
