#include "support/SaveAnswers.h"

#include "platform/ui/MsgBox.h"
#include "services/frmTransaction_UserValidation.h"
#include "support/GuiDriver.h"
#include "support/SuiteFixture.h"
#include "support/UiResponder.h"

#include <QLineEdit>
#include <QPushButton>

namespace testing {

void confirmSaveAndValidate(UiResponder& ui, const QString& user)
{
    ui.expectContaining(QStringLiteral("Do you want to proceed in saving this charge(s)?"), ui::vbYes)
        .title(QStringLiteral("Important Message"));
    ui.onModal<frmTransaction_UserValidation>([user](frmTransaction_UserValidation& d) {
        d.txtUserID->setText(user);
        d.txtAccessCode->setText(QStringLiteral("1234"));
        gui::click(d.cmdOK);
    });
}

QString chargeSlipCounter(SuiteFixture& fx, const QString& column)
{
    return fx.value(QStringLiteral("SELECT %1 FROM STATION..tbRRChargeSlip").arg(column)).toString();
}

} // namespace testing
