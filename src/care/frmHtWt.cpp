/*
 * Shows the height and weight of the workspace patient in two boxes and saves them. Save checks
 * each box through valueToSave, which takes the box's name, unit and range from the table in
 * measure, and it stops at the first box that fails. It then calls
 * STATION..sp_Nurse_Save_Patient_HTWT with the admission id and both values, updates the workspace
 * header and writes the saved values back into the boxes. Exit closes without saving.
 */
#include "care/frmHtWt.h"

#include "care/CareCommon.h"
#include "platform/data/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// Room the title bar keeps for its icon and its buttons.
constexpr int TitleBarButtons = 140;

} // namespace

frmHtWt::frmHtWt()
{
    setCaption(QStringLiteral("Height and Weight Entry"));
    auto* grid = new QGridLayout;
    const QString captions[] = { QStringLiteral("Height"), QStringLiteral("Weight") };
    const QString units[] = { QStringLiteral("cm."), QStringLiteral("kg.") };
    for (int i = 0; i < 2; ++i) {
        txtHeight[i] = new QLineEdit(this);
        txtHeight[i]->setObjectName(QStringLiteral("txtHeight_%1").arg(i));
        txtHeight[i]->setMaxLength(6);
        txtHeight[i]->setFixedWidth(90);
        care::keepMeasureKeys(txtHeight[i]);
        grid->addWidget(new QLabel(captions[i], this), i, 0);
        grid->addWidget(txtHeight[i], i, 1);
        grid->addWidget(new QLabel(units[i], this), i, 2);
    }
    const QString buttons[] = { QStringLiteral("Save"), QStringLiteral("Exit") };
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(buttons[i], this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        row->addWidget(cmdOption[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(row);
    setCancelButton(cmdOption[1]);
    // Wide enough for the whole caption in the title bar, beside its buttons.
    setMinimumWidth(
        QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(Caption()) * 3 / 2
        + TitleBarButtons);
}

void frmHtWt::Form_Load()
{
    ui::guard([this] {
        const services::WorkspacePatient patient = care::workspace().patient();
        // The boxes start with the header's values, which are also what a blank box falls back to
        // on save.
        txtHeight[0]->setText(patient.height);
        txtHeight[1]->setText(patient.weight);
    });
}

void frmHtWt::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

const frmHtWt::Measure& frmHtWt::measure(int Index)
{
    // Only indexes 0 and 1 have entries in this table.
    static const Measure measures[] = { { QStringLiteral("Height"), QStringLiteral("cm"), 20, 250 },
        { QStringLiteral("Weight"), QStringLiteral("kg"), 0.3, 400 } };
    return measures[Index];
}

std::optional<QString> frmHtWt::valueToSave(int Index, const QString& stored) const
{
    const QString typed = txtHeight[Index]->text().trimmed();
    // A blank box returns the stored header value, so clearing a box keeps the saved figure
    // instead of erasing it.
    if (typed.isEmpty())
        return stored;
    // The pattern takes digits with at most one point, or a point followed by digits. "72", "72.",
    // "72.5" and ".5" match, while "-3", "1e2" and "7.2.1" do not.
    static const QRegularExpression number(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    const Measure& m = measure(Index);
    // Both the pattern and the range must pass. For example, a weight of "0.2" matches the pattern
    // but is below 0.3, so the message reads "Please enter the weight as a number from 0.3 to 400
    // kg."
    const double value = typed.toDouble();
    if (number.match(typed).hasMatch() && value >= m.low && value <= m.high)
        return typed;
    ui::MsgBox(QStringLiteral("Please enter the %1 as a number from %2 to %3 %4.")
                   .arg(m.name.toLower())
                   .arg(m.low)
                   .arg(m.high)
                   .arg(m.unit),
        ui::vbInformation, QStringLiteral("Notification"));
    // The focus and the selection let the user retype the failing box at once.
    txtHeight[Index]->setFocus();
    txtHeight[Index]->selectAll();
    return std::nullopt;
}

void frmHtWt::cmdOption_Click(int Index)
{
    if (Index == 1) {
        Unload();
        return;
    }
    services::Workspace& w = care::workspace();
    const services::WorkspacePatient patient = w.patient();
    // Height is checked before weight, and a failure in either stops before anything is written.
    // With two bad boxes, only the height message is shown.
    const std::optional<QString> height = valueToSave(0, patient.height);
    if (!height)
        return;
    const std::optional<QString> weight = valueToSave(1, patient.weight);
    if (!weight)
        return;
    // A blank box sends the header's existing value, so the procedure gets both figures on every
    // save.
    modGlobals::db().call(
        QStringLiteral("STATION..sp_Nurse_Save_Patient_HTWT"), { patient.idNum, *height, *weight });
    ui::MsgBox(QStringLiteral("Data Successfully Saved! "), ui::vbOKOnly, QString());
    // The header and the boxes take the trimmed values, and the window stays open for further
    // edits.
    w.setHeightWeight(*height, *weight);
    txtHeight[0]->setText(*height);
    txtHeight[1]->setText(*weight);
}
