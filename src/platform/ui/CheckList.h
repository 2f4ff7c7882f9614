// A list with a check box on each line, as the exam catalogues and pick lists
// use it: lines addressed by index from 0, the tick of line i is Selected(i),
// ListIndex the current line (-1 none), optionally kept sorted by text.
//
// Events:
// - ItemCheck(index) when a tick changes: by the user (mouse on the check box,
//   Space) and by code through setSelected (as the classic control does).
//   The tick has already changed when it is raised.
// - Click() when the user clicks a line (after its ItemCheck when the click
//   toggled the tick), toggles a tick with Space, or moves the current line
//   with the keyboard; and when code sets ListIndex to another line. A click
//   on a line, on its check box too, makes it the current line first, so a
//   Click handler reads the line clicked through ListIndex / Text.
// - Nothing is raised by AddItem, RemoveItem or Clear: unticking a line "by
//   remove and re-add" (RemoveItem(i), then AddItem(the same text) into the
//   sorted list) raises neither ItemCheck nor Click.
#pragma once

#include <QListWidget>

namespace ui {

class CheckList : public QListWidget
{
    Q_OBJECT
public:
    explicit CheckList(QWidget* parent = nullptr);

    // Sorted: AddItem(text) inserts by text (without regard to case, then by
    // case); AddItem(text, index) still puts the line where it is told.
    bool Sorted() const { return m_sorted; }
    void setSorted(bool on) { m_sorted = on; }
    // A fixed-width font, for lines read back by character position.
    void setFixedWidthFont(bool on);

    int ListCount() const { return count(); }
    QString List(int index) const;
    void setList(int index, const QString& text);
    bool Selected(int index) const;
    void setSelected(int index, bool ticked);
    int SelCount() const; // ticked lines
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index);
    QString Text() const; // the current line, "" when none
    int ItemData(int index) const;
    void setItemData(int index, int value);

    void AddItem(const QString& text);
    void AddItem(const QString& text, int index);
    int NewIndex() const { return m_newIndex; } // where the last AddItem put its line
    // Removing the current line leaves no current line (ListIndex -1).
    void RemoveItem(int index);
    void Clear();

signals:
    void ItemCheck(int index);
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool validIndex(int index) const { return index >= 0 && index < count(); }
    int sortedPosition(const QString& text) const;
    void onItemChanged(QListWidgetItem* item);

    bool m_sorted = false;
    int m_newIndex = -1;
    int m_quiet = 0; // > 0 while code changes the list
    int m_keyDepth = 0; // > 0 while a key is handled
    bool m_keyClick = false;
    QPersistentModelIndex m_pressed;
};

} // namespace ui
