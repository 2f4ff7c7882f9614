// The package picker: lists the packages, shows the items of the package
// clicked, lets the user leave items out (a click toggles an item between
// "1" taken and "2" left out) and copies the items taken into the caller's
// charge entry grid as package lines tagged with the package code. The items
// left out go into the caller's package working grid, so that the save
// records them as not charged.
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace ui {
class FlexGrid;
}

class frmListPackage : public ui::Dialog
{
    Q_OBJECT

public:
    // Columns of the item grid (the package working grid has the same layout).
    enum ItemColumn : int
    {
        itMark = 1,
        itCode = 2,
        itRevenue = 3,
        itDescription = 4,
        itQty = 5,
        itAmount = 6,
        itLocation = 7,
        itState = 8,
        itDosage = 10,
        ItemColumnCount = 11
    };

    frmListPackage();

    // Shows the picker modal over the caller's grids.
    static void ShowFor(ui::FlexGrid& sourceGrid, ui::FlexGrid& packageGrid);

    ui::FlexGrid* SourceGrid = nullptr;
    ui::FlexGrid* PackageGrid = nullptr;

    // ---- controls ----
    ui::FlexGrid* mshflexPackage = nullptr;
    ui::FlexGrid* mshflexPackageItems = nullptr;
    std::array<QLabel*, 3> lblInfo {}; // 0 "LIST OF PACKAGES", 1 description, 2 gross
    std::array<QPushButton*, 2> cmdOption {}; // 0 "Close", 1 "Accept "
    QToolButton* imgLegend = nullptr;

    void Form_Load() override;
    void LoadPackages();
    void mshflexPackage_Click();
    void LoadPackageItems(const QString& packageCode);
    void mshflexPackageItems_Click();
    // Accept: true when the items were copied and the picker closed.
    bool Accept();

private:
    void layOutItemGrid();
    void showState(int row);
    bool shortOfStock(int row) const;
    bool refused(bool condition, const QString& message, int icon);
    void copyItem(int itemRow, int targetRow);
    void keepUnusedItems();
    QString item(int row, int col) const;

    int m_packageRow = 0;
};
