// TEMPORARY: a stand-in for the patient search window frmSearch until the
// patient search itself is built. It has the caption, the patient type
// options and the empty patient list grid of the real window, so that the
// start-up ends where it will end and the windows that read the list
// (frmInfo) have the members they read. Replace this file with the real
// window.
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QLabel;
class QRadioButton;

namespace ui {
class FlexGrid;
}

class frmSearch : public ui::Form
{
    Q_OBJECT
public:
    frmSearch();

    std::array<QRadioButton*, 2> optPatientType {}; // 0 "In Patient", 1 "Out Patient"
    ui::FlexGrid* mshflexList = nullptr;
    QLabel* lblNotice = nullptr;

    QSize sizeHint() const override { return { 900, 420 }; }

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};
