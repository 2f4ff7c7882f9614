// A bench for the save, the slip and the revoke of charge lines: the logged-in
// program over the demo hospital with a charge entry grid of its own (the 19
// columns of the charge entry window) and a patient header of demo admission
// 24000101, so that the posting runs without the window.
#pragma once

#include "charges/ChargePosting.h"
#include "support/ProgramBench.h"
#include "support/UiResponder.h"

#include <QPushButton>
#include <memory>

namespace ui {
class FlexGrid;
}

class PostingBench : public testing::ProgramBench
{
public:
    PostingBench();
    ~PostingBench();

    // A grid line: department, item, description, quantity, unit price,
    // amount, inventory location, and further columns by number.
    struct Line
    {
        QString dept, item, description, quantity, price, amount, location;
        std::vector<std::pair<int, QString>> more;
    };
    // The grid holds `lines` and one empty line after them.
    void setLines(const std::vector<Line>& lines);
    ui::FlexGrid& grid() { return *m_grid; }

    // The save window over the bench's grid; counts its resets and reloads.
    charges::ChargeSaveWindow& window() { return m_window; }
    int resets = 0;
    int reloads = 0;

    // The confirmation answered Yes and the validation by `user`.
    static void confirmAndValidate(testing::UiResponder& ui, const QString& user = QStringLiteral("SN01"));

    QString counter(const QString& column = QStringLiteral("Chargeslip"));

private:
    std::unique_ptr<ui::FlexGrid> m_grid;
    std::unique_ptr<QPushButton> m_save;
    charges::ChargeSaveWindow m_window;
};
