// The grid every list and entry grid of the program is written against: a
// table of texts addressed by (row, column) counted from the top-left corner,
// fixed rows and columns included.
//
// - Rows() and Cols() count every row and column, the fixed ones included.
// - Fixed row 0 is the heading: it is drawn as the grid's header and does not
//   scroll away; TextMatrix(0, c) reads and writes the heading of column c.
//   Further fixed rows (FixedRows > 1) and the fixed columns are cells drawn
//   in the header's colours that cannot be selected.
// - ColWidth is in twips (1/1440 inch; 15 twips make a pixel at 96 dpi). A
//   width under one pixel (0, or the customary 1 twip) hides the column;
//   ColWidth still returns the width set.
// - One rule sizes every shown column: the width set (or the default), widened
//   to fit its heading and its widest value (judged among the longest texts of
//   the column). Widths follow the texts after each fill, when Redraw comes
//   back on, and otherwise at the next turn of the event loop; a horizontal
//   scroll bar appears when the columns exceed the grid.
// - Row/Col is the current cell. Setting it in code moves the highlight but
//   raises no event; the events come from the user: a click or a key that
//   moves to another cell raises LeaveCell (Row/Col still the old cell), then
//   EnterCell and RowColChange; a click raises Click after those, a double
//   click DblClick. Windows that want their EnterCell steps after a fill call
//   them themselves.
// - The grid is read-only for the user: entry grids put an editor over the
//   current cell (cellRect) and write the cell with setTextMatrix.
// - RemoveItem on the only non-fixed row keeps the row and empties its
//   non-fixed cells (texts and colours), so a grid always keeps one data row.
//   That lone row with no text in its non-fixed cells is the blank row: the
//   grid is then IsBlank() (DataRows() 0) and the row shows no selection.
// - The cells live in a model of the grid's own (FlexGridModel): texts and
//   colours in flat vectors, no object per cell.
#pragma once

#include "platform/ui/Twips.h"

#include <QColor>
#include <QIcon>
#include <QTableView>
#include <vector>

namespace data {
class Recordset;
}

namespace ui {

class FlexGridModel;

enum FlexAlignment : int
{
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9, // numbers right, other texts left
};

enum FlexSelectionMode
{
    flexSelectionFree = 0,
    flexSelectionByRow = 1,
    flexSelectionByColumn = 2
};

// The Button argument of mouse events.
enum MouseButtons : int
{
    vbLeftButton = 1,
    vbRightButton = 2,
    vbMiddleButton = 4
};

// A colour given as the window system's colour value: &H00BBGGRR (lowest byte
// red), or a system colour &H800000nn (window text &H80000008, window
// background &H80000005, button face &H8000000F, ...) read from the palette.
QColor oleColor(quint32 value);

class FlexGrid : public QTableView
{
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // ---- size (fixed rows and columns included) ----
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    // ---- the current cell ----
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString& text) { setTextMatrix(m_row, m_col, text); }

    // ---- cells ----
    // Out of range: TextMatrix gives "" and setTextMatrix does nothing (both warn).
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // ---- columns ----
    int ColWidth(int col) const; // twips
    void setColWidth(int col, int twips); // under one pixel hides the column
    int ColAlignment(int col) const; // FlexAlignment
    void setColAlignment(int col, int alignment);
    // Column layout in one text: titles separated by "|", each optionally led
    // by "<" (left), ">" (right) or "^" (centre). Writes the titles into row 0,
    // sets those alignments and makes each column as wide as its title (blanks
    // included); raises Cols to the number of titles, never lowers it.
    void setFormatString(const QString& format);
    QString FormatString() const { return m_formatString; }

    // ---- colours ----
    QColor CellBackColor() const { return cellBackColor(m_row, m_col); }
    void setCellBackColor(const QColor& color) { setCellBackColor(m_row, m_col, color); }
    QColor CellForeColor() const { return cellForeColor(m_row, m_col); }
    void setCellForeColor(const QColor& color) { setCellForeColor(m_row, m_col, color); }
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& color); // invalid QColor: the default again
    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    QColor BackColor() const; // non-fixed cells without a colour of their own (not the area past them)
    void setBackColor(const QColor& color);
    QColor BackColorSel() const; // the highlighted cells
    void setBackColorSel(const QColor& color);
    QColor ForeColorSel() const;
    void setForeColorSel(const QColor& color);

    // ---- pictures ----
    QIcon cellPicture(int row, int col) const;
    void setCellPicture(int row, int col, const QIcon& picture); // null: none

    // ---- rows ----
    // The non-fixed rows that hold data: 0 for the blank row alone.
    int DataRows() const;
    bool IsBlank() const { return DataRows() == 0; }
    // A new row from a tab-separated text (cell 0 first); appended at the end
    // or inserted at row `index`.
    void AddItem(const QString& text);
    void AddItem(const QString& text, int index);
    void RemoveItem(int index);
    // Empties every cell (headings and fixed cells included) and drops the
    // cell colours; Rows, Cols, widths and alignments stay.
    void Clear();
    // Shows a recordset whole: Cols = FixedCols + its fields, Rows = FixedRows +
    // its records, the field names as headings (row 0) right of the fixed
    // columns, each value as text (vb::CStr: NULL empty, dates M/D/YYYY ...).
    void setFromRecordset(const data::Recordset& recordset);

    // ---- view ----
    int TopRow() const; // first non-fixed row in view
    void setTopRow(int row);
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool on);
    FlexSelectionMode SelectionMode() const { return m_selectionMode; }
    using QTableView::setSelectionMode;
    void setSelectionMode(FlexSelectionMode mode);
    // The cell under the mouse at the last mouse event (-1 outside the cells).
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }
    // Where a cell is, in this widget's coordinates (for an editor over it).
    QRect cellRect(int row, int col) const;

signals:
    void Click();
    void DblClick();
    void LeaveCell();
    void EnterCell();
    void RowColChange();
    // Button: vbLeftButton / vbRightButton / vbMiddleButton; Shift as KeyDown;
    // pos in this widget's coordinates.
    void MouseDown(int Button, int Shift, QPoint pos);
    void MouseMove(int Button, int Shift, QPoint pos);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    bool hasHeaderRow() const { return m_fixedRows >= 1; }
    int tableRow(int row) const { return hasHeaderRow() ? row - 1 : row; }
    bool validCell(int row, int col) const;
    bool isFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }
    void applyColumnWidth(int col);
    void applyColumnWidths();
    void columnsChanged(int col = -1); // -1: every column
    void fitColumns();
    int contentWidth(int col) const;
    void syncCurrentCell();
    void clampCurrentCell();
    void onCurrentCellChanged(const QModelIndex& current);
    void trackMouse(const QPoint& viewportPos);

    FlexGridModel* m_model;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    std::vector<int> m_colWidth; // twips; -1 = the default width
    std::vector<int> m_fitWidth; // pixels the column's texts need
    std::vector<char> m_fitStale; // texts changed since the column was fitted
    bool m_fitQueued = false;
    QString m_formatString;
    bool m_redraw = true;
    FlexSelectionMode m_selectionMode = flexSelectionFree;
    int m_quiet = 0; // > 0 while code changes the current cell or the rows
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    QColor m_backColor; // invalid: the palette's base colour
};

} // namespace ui
