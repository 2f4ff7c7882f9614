/*
 * Shows one imaging department's examinations in a grid, and the interpretation of the clicked row
 * as plain text. The constructor builds the widgets and wires them through ui::connectGuarded.
 * Open puts the department into the global state before showing the window, and Form_Load picks
 * the procedure from that department and binds its recordset. A click copies column 8 of the
 * current row into the interpretation box and enables Print.
 */
#include "results/frmXray.h"

#include "components/RtfText.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "results/ResultGrid.h"
#include "services/modGlobals.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmXray::frmXray()
{
    setCaption(QStringLiteral("Examination Inquiry"));
    mshflexXray = new ui::FlexGrid(this);
    mshflexXray->setObjectName(QStringLiteral("mshflexXray"));
    mshflexXray->setSelectionMode(ui::flexSelectionByRow);
    txtXrayInterp = new QPlainTextEdit(this);
    txtXrayInterp->setObjectName(QStringLiteral("txtXrayInterp"));
    txtXrayInterp->setReadOnly(true);
    const QString captions[] = { QStringLiteral("&Print"), QStringLiteral("&Exit") };
    for (int i = 0; i < 2; ++i) {
        cmdOption[size_t(i)] = new QPushButton(captions[i], this);
        cmdOption[size_t(i)]->setObjectName(QStringLiteral("cmdOption%1").arg(i));
        // Auto-default is off, so the Enter key in the dialog does not press Print or Exit.
        cmdOption[size_t(i)]->setAutoDefault(false);
        ui::connectGuarded(
            cmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }
    ui::connectGuarded(mshflexXray, &ui::FlexGrid::Click, this, [this] { mshflexXray_Click(); });
    setCancelButton(cmdOption[1]);

    auto* list = new QGroupBox(QStringLiteral("List of Examinations with Results"), this);
    (new QVBoxLayout(list))->addWidget(mshflexXray);
    auto* interpretation = new QGroupBox(QStringLiteral("INTERPRETATIONS"), this);
    (new QVBoxLayout(interpretation))->addWidget(txtXrayInterp);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdOption[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list, 3);
    layout->addWidget(interpretation, 2);
    layout->addLayout(buttons);
    resize(980, 560);
}

void frmXray::Open(const QString& department, const QString& caption)
{
    // The department is stored before the window is fetched and shown, because Form_Load reads it
    // to choose the procedure.
    g().InquiryDepartment = department;
    frmXray& window = ui::forms().get<frmXray>();
    window.setCaption(caption);
    window.ShowModal();
}

void frmXray::Form_Load()
{
    // Print stays disabled after each load until a row is clicked.
    cmdOption[0]->setEnabled(false);
    results::resetList(*mshflexXray, 9, QString(), { 1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500 });
    const GlobalState& v = g();
    // Only "XR", "US" and "CT" map to a procedure. Any other department leaves the list as
    // resetList left it, with its nine columns and no rows of data.
    const char* procedure = v.InquiryDepartment == QLatin1String("XR") ? "Nurse_GetXray"
        : v.InquiryDepartment == QLatin1String("US")                   ? "Nurse_GetUltra"
        : v.InquiryDepartment == QLatin1String("CT")                   ? "Nurse_GetCT"
                                                                       : nullptr;
    if (procedure == nullptr)
        return;
    ui::guard([&] {
        mshflexXray->setFromRecordset(
            results::loginConnection().call(QString::fromLatin1(procedure), { v.HospNum }));
        // The widths of the loader hold for the bound columns too.
        mshflexXray->setColWidth(0, 1);
        // After binding, column 0 is 1 twip wide and each column c from 1 to 8 becomes that width
        // plus the c-th amount; column 2, for example, gets 1 + 3000 = 3001. Columns beyond the
        // recordset's count are skipped.
        const int amounts[] = { 1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500 };
        for (int col = 1; col <= 8 && col < mshflexXray->Cols(); ++col)
            mshflexXray->setColWidth(col, mshflexXray->ColWidth(0) + amounts[col - 1]);
    });
}

void frmXray::mshflexXray_Click()
{
    // With only the title row there is no data row to read.
    if (mshflexXray->Rows() <= 1)
        return;
    // Column 8 of the current row holds the interpretation, which the rtf helper turns into plain
    // text for the read-only box.
    txtXrayInterp->setPlainText(components::rtf::toPlainText(mshflexXray->TextMatrix(mshflexXray->Row(), 8)));
    cmdOption[0]->setEnabled(true);
}

// Index follows cmdOption: 1 is Exit, which unloads the window.
void frmXray::cmdOption_Click(int Index)
{
    if (Index == 1)
        Unload();
}
