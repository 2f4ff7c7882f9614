// The exam inquiry window: one imaging department's examinations of the
// current patient (by hospital number, over every admission and visit) and
// the interpretation of the row clicked. Modal; the opener sets
// InquiryDepartment ("XR", "US" or "CT") and HospNum before the window
// loads, then its caption. "&Exit" unloads it, so every opening loads anew.
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QPlainTextEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

class frmXray : public ui::Dialog
{
    Q_OBJECT

public:
    frmXray();

    // Opens the window modal for `department` under `caption`.
    static void Open(const QString& department, const QString& caption);

    ui::FlexGrid* mshflexXray = nullptr; // in "List of Examinations with Results"
    QPlainTextEdit* txtXrayInterp = nullptr; // in "INTERPRETATIONS"
    std::array<QPushButton*, 2> cmdOption {}; // 0 "&Print", 1 "&Exit"

    void Form_Load() override;
    void mshflexXray_Click();
    void cmdOption_Click(int Index);
};
