#include "care/frmHtWt.h"

#include "care/CareCommon.h"
#include "platform/data/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "services/modGlobals.h"
#include "workspace/frmFinal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
}

void frmHtWt::Form_Load()
{
    ui::guard([this] {
        frmFinal& w = care::workspace();
        txtHeight[0]->setText(w.txtHt->text());
        txtHeight[1]->setText(w.txtWt->text());
    });
}

void frmHtWt::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

void frmHtWt::cmdOption_Click(int Index)
{
    if (Index == 1) {
        Unload();
        return;
    }
    frmFinal& w = care::workspace();
    modGlobals::db().call(QStringLiteral("STATION..sp_Nurse_Save_Patient_HTWT"),
        { w.txtId->text(), txtHeight[0]->text(), txtHeight[1]->text() });
    ui::MsgBox(QStringLiteral("Data Successfully Saved! "), ui::vbOKOnly, QString());
    w.txtHt->setText(txtHeight[0]->text());
    w.txtWt->setText(txtHeight[1]->text());
}
