// "List of Requested Laboratory Exams": the laboratory exams requested for
// one admission from this station, and the reprint of the laboratory request
// form of a chosen exam's print group (the exams sent together with it). The
// reprint asks the user to validate again, saves the group's form lines for
// that user again and shows the form titled "REPRINT LABORATORY REQUEST
// FORM" in the report viewer.
//
// No menu or window of the program opens it. A caller sets its two
// properties first (they do not load the window), then shows it modal, which
// loads it and fills the list:
//
//     frmReprintLabForm::setPxName(name);
//     frmReprintLabForm::setSetIDNum(idNum);
//     ui::forms().showModal<frmReprintLabForm>();
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QPushButton;

namespace ui {
class FlexGrid;
}

class frmReprintLabForm : public ui::Dialog
{
    Q_OBJECT

public:
    // The list's columns.
    enum Column : int
    {
        ColCode = 1,
        ColDescription = 2,
        ColRequestDate = 3,
        ColRequestedBy = 4,
        ColSection = 5,
        ColType = 6,
        ColSpecimen = 7,
        ColRequestNum = 8, // hidden
        ColPrintGroup = 9, // hidden
        ColChargeSlip = 10, // hidden
        ColRemarks = 11,
    };

    frmReprintLabForm();

    // ---- properties: set them before the window loads ----
    // The patient's name, shown in the caption.
    static void setPxName(const QString& name);
    // The admission whose laboratory requests are listed.
    static void setSetIDNum(const QString& idNum);

    ui::FlexGrid* mshflexLabList = nullptr;
    std::array<QPushButton*, 2> cmdOption {}; // 0 "&Reprint", 1 "&Close"

    void Form_Load() override;
    // 0 reprints, 1 closes the window.
    void cmdOption_Click(int Index);
    void mshflexLabList_Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void layOutList();
    void loadList();
    void reprint();
    // The group's form lines, saved again for the validated user; prints
    // them with the chosen row's charge slip. Nothing without rows.
    void saveGroup(const QString& printGroup, const QString& chargeSlip);
    void print(const QString& type, const QString& section, const QString& chargeSlip);
};
