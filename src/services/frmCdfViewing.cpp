/*
 * Displays, read-only, the five amounts of the most recently computed CDF summary. The constructor
 * builds one right-aligned box per figure through a shared helper lambda. Form_Load copies the
 * figures from services::lastCdfFigures() through amountText, so the viewer shows the summary
 * computed last before it loaded. Both Close and the dialog's cancel button path unload it.
 */
#include "services/frmCdfViewing.h"

#include "platform/ui/Guard.h"
#include "services/CdfSummary.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

frmCdfViewing::frmCdfViewing()
{
    setCaption(QStringLiteral("CDF"));
    auto* page = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("CDF Details"), this);
    auto* form = new QFormLayout(frame);
    // Each call adds one labelled row to the form and returns the new read-only box, so the five
    // fields are built alike.
    auto box = [&](const char* label, const char* name) {
        auto* edit = new QLineEdit(frame);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        edit->setMinimumWidth(160);
        form->addRow(QLatin1String(label), edit);
        return edit;
    };
    txtHospBill = box("Hospital Bill :", "txtHospBill");
    txtTotalCDF = box("Total CDF :", "txtTotalCDF");
    txtPaidCDF = box("Utilized CDF :", "txtPaidCDF");
    txtCDFBalance = box("CDF Balance :", "txtCDFBalance");
    txtNetHospBill = box("Net Hosp. Bill After CDF :", "txtNetHospBill");
    page->addWidget(frame);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    page->addWidget(cmdClose, 0, Qt::AlignRight);
    setCancelButton(cmdClose);
    ui::connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

QString frmCdfViewing::amountText(double value)
{
    // The en-US locale fixes comma grouping and a dot decimal whatever the desktop's locale is.
    // The absolute value is formatted, and a negative sign is shown as parentheses instead.
    // Example: 98765.432 gives "98,765.43", and -98765.432 gives "(98,765.43)".
    const QString digits = QLocale(QLocale::English, QLocale::UnitedStates).toString(std::abs(value), 'f', 2);
    return value < 0 ? QStringLiteral("(") + digits + QStringLiteral(")") : digits;
}

void frmCdfViewing::Form_Load()
{
    const services::CdfFigures& f = services::lastCdfFigures();
    txtHospBill->setText(amountText(f.hospBill));
    txtTotalCDF->setText(amountText(f.totalCdf));
    txtPaidCDF->setText(amountText(f.paidCdf));
    txtCDFBalance->setText(amountText(f.cdfBalance));
    txtNetHospBill->setText(amountText(f.netHospBill));
}
