/*
 * Builds the patient list window: a choice of in-patient or out-patient, a notice line and a
 * nine-column grid with no rows. Form_Load selects In Patient and resets the shared SearchRow;
 * Form_Unload switches off the main window's patient-dependent menu items. The radio buttons,
 * notice and grid are children of the window, so Qt deletes them with it.
 */
#include "shell/PlaceholderSearch.h"

#include "platform/ui/FlexGrid.h"
#include "shell/ShellVariables.h"
#include "shell/mdiOrMenu.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

frmSearch::frmSearch()
{
    setMdiChild(true);
    setCaption(QStringLiteral("Patient List"));

    auto* types = new QGroupBox(QStringLiteral("Search Type"), this);
    optPatientType[0] = new QRadioButton(QStringLiteral("In Patient"), types);
    optPatientType[1] = new QRadioButton(QStringLiteral("Out Patient"), types);
    auto* typeRow = new QHBoxLayout(types);
    typeRow->addWidget(optPatientType[0]);
    typeRow->addWidget(optPatientType[1]);
    typeRow->addStretch();

    lblNotice = new QLabel(QStringLiteral("The patient search is not part of this build yet."), this);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));

    mshflexList = new ui::FlexGrid(this);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setCols(9);
    // Seven column titles are given for nine columns, so columns 7 and 8 have no heading.
    mshflexList->setFormatString(
        QStringLiteral("  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     "
                       "|<Discharged Date    |<Billing Date       "));
    // Columns 0, 7 and 8 get width 1, against 960 to 3840 for the titled columns.
    const int widths[] = { 1, 960, 960, 3840, 2160, 2160, 2160, 1, 1 };
    for (int col = 0; col < 9; ++col)
        mshflexList->setColWidth(col, widths[col]);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(types);
    layout->addWidget(lblNotice);
    layout->addWidget(mshflexList, 1);
}

void frmSearch::Form_Load()
{
    // Every load starts with In Patient selected, whatever was chosen before.
    optPatientType[0]->setChecked(true);
    // Resetting the shared row to 0 stops an earlier row selection from carrying over to this
    // list.
    shell::vars().SearchRow = 0;
}

void frmSearch::Form_Unload(int& /*Cancel*/)
{
    // Without a patient list the items that need a patient switch off.
    if (auto* main = ui::forms().find<mdiOrMenu>()) {
        // Runs only while the main window exists; each of these five menu items is disabled.
        for (QAction* item :
            { main->mnuInquiry, main->mnuRS, main->mnuMaintained, main->mnuInfo, main->mnuLedger })
            item->setEnabled(false);
    }
}
