/*
 * Scripts answers and checks shared by save tests: the queued replies to the save prompt and the
 * user-validation dialog, reads and comparisons of the charge-slip counter row, the data rows for
 * write-refusal cases, and the nothing-saved box.
 */
#include "support/SaveAnswers.h"

#include "platform/ui/MsgBox.h"
#include "services/frmTransaction_UserValidation.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/SuiteFixture.h"
#include "support/UiResponder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace testing {

void confirmSaveAndValidate(UiResponder& ui, const QString& user)
{
    // Both answers are queued before the save runs. The box is answered Yes, then the validation
    // modal is filled and its OK button clicked.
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
    // Reads the first row only.
    return fx.value(QStringLiteral("SELECT %1 FROM STATION..tbRRChargeSlip").arg(column)).toString();
}

void setChargeSlipFormats(ProgramBench& bench, const QString& mask, const QString& fifteen)
{
    bench.setNurseSetup(QStringLiteral("CSlipFormat"), mask);
    bench.setNurseSetup(QStringLiteral("FifteenCSlipFormat"), fifteen);
    bench.setNurseSetup(QStringLiteral("BirCSlipFormat"), QStringLiteral("000000"));
}

void compareChargeSlipCounters(
    SuiteFixture& fx, const QList<QPair<QString, int>>& before, const QString& moved)
{
    for (const auto& [column, value] : before) {
        // Example: before = {("A",5),("B",7)} with moved "B" expects A to stay 5 and B to become
        // 8.
        const int expected = value + (column == moved ? 1 : 0);
        const int now = chargeSlipCounter(fx, column).toInt();
        QVERIFY2(now == expected,
            qPrintable(QStringLiteral("%1 is %2, not %3").arg(column).arg(now).arg(expected)));
    }
}

void addRefusalRows()
{
    QTest::addColumn<int>("refusal");
    // The refusal is stored as an int in the int column; the test casts it back to Refusal.
    QTest::newRow("read-only") << int(SuiteFixture::Refusal::ReadOnly);
    QTest::newRow("full") << int(SuiteFixture::Refusal::Full);
}

namespace {
const QString kNothingSaved
    = QStringLiteral("\r\n\r\nNothing was saved.\r\n\r\nPlease notify your IT department.");
}

void expectNothingSaved(UiResponder& ui)
{
    ui.expectContaining(kNothingSaved).title(QStringLiteral("Notification"));
}

bool toldNothingSaved(const UiResponder& ui)
{
    const QStringList shown = ui.prompts();
    // The box must be longer than the suffix, so a box holding only "Nothing was saved." without a
    // preceding database error does not count.
    return !shown.isEmpty() && shown.last().endsWith(kNothingSaved)
        && shown.last().size() > kNothingSaved.size();
}

} // namespace testing
