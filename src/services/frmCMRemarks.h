// The credit-memo remarks picker: a modal list of the station's standard
// remark texts ("List of CM Remarks"); a double-click or Enter picks one into
// SelectedRemarks.
//
// The window object lives from its first use to the end of the program: it is
// hidden, not unloaded, when it closes, so SelectedRemarks keeps the remark
// picked last (also of an earlier showing) until the next pick. The list is
// read again at every showing.
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QGroupBox;
class QLabel;
class QToolButton;

namespace ui {
class FlexGrid;
}

class frmCMRemarks : public ui::Dialog
{
    Q_OBJECT

public:
    frmCMRemarks();

    // Public members: texts, each empty when the window object is created.
    QString CMRemarks; // kept, not used by the picker
    QString CMRemarksID; // kept, not used by the picker
    QString SelectedRemarks; // the remark picked last

    ui::FlexGrid* mshFlexCMRemarks = nullptr;
    enum RemarksColumn : int
    {
        ColRemarksCode = 1,
        ColRemarks = 2,
    };
    QLabel* lblDoctor = nullptr;
    QGroupBox* fraMessage = nullptr;
    QLabel* lblMessage = nullptr;
    std::array<QToolButton*, 1> imgLegend {}; // "Exit"

    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    void mshFlexCMRemarks_DblClick();
    void imgLegend_Click(int Index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadRemarks();
};
