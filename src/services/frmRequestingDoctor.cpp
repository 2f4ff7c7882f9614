/*
 * Asks for the requesting doctor as a code plus a name, and returns both through global texts. Any
 * code other than "0" is looked up through the shared code search, which fills both boxes. The
 * code "0" unlocks the name box for a doctor typed by hand. The check runs on Enter in the code
 * box, at load for the proposed attending doctor, and whenever focus leaves the two boxes for
 * another control in this dialog. A failed check stores that control in m_refusedTarget, so its
 * click is dropped. OK writes both texts and unloads.
 */
#include "services/frmRequestingDoctor.h"

#include "components/CodeSearch.h"
#include "platform/data/Error.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Strings.h"
#include "services/modGlobals.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

components::ICodeSearch& codeSearch()
{
    // A missing code search is raised as an error. Callers here report it through ReportError or,
    // during the load, pass it on.
    const auto& search = g().CodeSearch;
    if (!search)
        throw data::Error(QStringLiteral("The code search is not available."));
    return *search;
}

// "Last, First", each part trimmed.
QString nameForm(const components::Doctor& doctor)
{
    // Example: Lastname " X " with FirstName "Y " gives "X, Y".
    return vb::Trim(doctor.Lastname) + QStringLiteral(", ") + vb::Trim(doctor.FirstName);
}

void inform(const QString& text, int icon = ui::vbInformation)
{
    ui::MsgBox(text, icon, QStringLiteral("Notification"));
}

} // namespace

frmRequestingDoctor::frmRequestingDoctor()
{
    setCaption(QStringLiteral("Enter Requesting Doctor"));

    Label1 = new QLabel(QStringLiteral("Requesting Doctor :"), this);
    txtRequestingDoctor[1] = new QLineEdit(this);
    txtRequestingDoctor[1]->setObjectName(QStringLiteral("txtRequestingDoctor_1"));
    txtRequestingDoctor[1]->setFixedWidth(80);
    txtRequestingDoctor[0] = new QLineEdit(this);
    txtRequestingDoctor[0]->setObjectName(QStringLiteral("txtRequestingDoctor_0"));
    txtRequestingDoctor[0]->setMinimumWidth(280);
    // Both boxes force upper case and refuse apostrophes as they are typed.
    for (QLineEdit* box : txtRequestingDoctor)
        ui::applyKeyRules(box, ui::UpperCase | ui::NoApostrophe);

    cmdReqDoc = new QToolButton(this);
    cmdReqDoc->setObjectName(QStringLiteral("cmdReqDoc"));
    cmdReqDoc->setIcon(QIcon::fromTheme(
        QStringLiteral("edit-find"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    cmdReqDoc->setToolTip(QStringLiteral("Search"));

    cmdOption = new QPushButton(QStringLiteral("OK"), this);
    cmdOption->setObjectName(QStringLiteral("cmdOption"));
    cmdOption->setAutoDefault(false);
    // Enter presses OK, except in the two boxes, whose Enter has its own
    // meaning (check the code, move on).
    cmdOption->setDefault(true);

    auto* doctorRow = new QHBoxLayout;
    doctorRow->addWidget(Label1);
    doctorRow->addWidget(codeBox());
    doctorRow->addWidget(nameBox(), 1);
    doctorRow->addWidget(cmdReqDoc);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOption);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(doctorRow);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The OK button comes first: the focus starts on it.
    setTabOrder(cmdOption, codeBox());
    setTabOrder(codeBox(), nameBox());
    setTabOrder(nameBox(), cmdReqDoc);

    ui::connectGuarded(cmdReqDoc, &QToolButton::clicked, this, &frmRequestingDoctor::cmdReqDoc_Click);
    ui::connectGuarded(cmdOption, &QPushButton::clicked, this, &frmRequestingDoctor::cmdOption_Click);
    // Listens to focus changes across the whole application; focusChanged filters them down to
    // moves out of this dialog's two boxes.
    ui::connectGuarded(qApp, &QApplication::focusChanged, this, &frmRequestingDoctor::focusChanged);

    ui::onKeyPress(codeBox(), [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn)
            return;
        KeyAscii = 0;
        // The name box is emptied first. A code "0" then needs a freshly typed name, and a failed
        // lookup leaves no name from an earlier doctor.
        nameBox()->clear();
        try {
            CheckCode();
        } catch (const std::exception& error) {
            modGlobals::ReportError(error);
        }
    });
    ui::onKeyPress(nameBox(), [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            KeyAscii = 0;
            focusNextChild();
        }
    });
}

void frmRequestingDoctor::Form_Load()
{
    // Focus is placed on OK before the proposal is checked. keepFocusIn only moves the focus when
    // a box is visible.
    cmdOption->setFocus();
    codeBox()->setText(g().AttendingDoctorCode);
    // The outputs are cleared at load, so a dialog closed without OK leaves both empty.
    g().RequestingDoctorCode.clear();
    g().RequestingDoctorName.clear();
    // Only a non-blank proposal is checked. Its errors are not caught here and reach the caller.
    if (!vb::Trim(codeBox()->text()).isEmpty())
        CheckCode();
}

void frmRequestingDoctor::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

bool frmRequestingDoctor::searchDoctor(const QString& code)
{
    components::ICodeSearch& search = codeSearch();
    // A false result leaves both boxes and m_shownCode untouched.
    if (!search.SearchListing(code, components::DoctorSearch))
        return false;
    // The code box is overwritten with the code the search found, not the text that was typed.
    m_shownCode = search.DoctorRecord().ResultCode;
    codeBox()->setText(m_shownCode);
    nameBox()->setText(nameForm(search.DoctorRecord()));
    return true;
}

bool frmRequestingDoctor::CheckCode()
{
    const QString code = vb::Trim(codeBox()->text());
    // m_checking stays true for the whole check, message boxes included, so focus moves caused by
    // those boxes are not checked again. The Done guard resets it on every return and on an
    // exception.
    m_checking = true;
    struct Done
    {
        bool& flag;
        ~Done() { flag = false; }
    } done { m_checking };

    // Any code other than "0" is looked up with the name box disabled, so the name can come only
    // from the search.
    if (code != QLatin1String("0")) {
        nameBox()->setEnabled(false);
        if (searchDoctor(code))
            return true;
        inform(QStringLiteral("Doctor code not exist!"));
        keepFocusIn(codeBox());
        return false;
    }

    // A doctor outside the master: the name is typed.
    nameBox()->setEnabled(true);
    if (!nameBox()->text().isEmpty())
        return true;
    inform(QStringLiteral("Please Enter the Name of the requesting Doctor!"), ui::vbExclamation);
    keepFocusIn(nameBox());
    return false;
}

void frmRequestingDoctor::keepFocusIn(QLineEdit* box)
{
    // A box that is not visible, as during Form_Load, is skipped rather than given the focus.
    if (box->isVisible())
        box->setFocus();
}

// Leaving either box checks the code box; a failed check keeps the focus in
// the dialog's boxes and drops the click that moved it away.
void frmRequestingDoctor::focusChanged(QWidget* from, QWidget* to)
{
    // Ignored while a check runs, while the dialog is hidden, and for focus that lands in another
    // window, such as a message box.
    if (m_checking || !isVisible() || !to || to->window() != this)
        return;
    // Only moves that start in the code box or the name box count.
    if (from != codeBox() && from != nameBox())
        return;
    if (to == codeBox() || to == nameBox())
        return;
    // The old refusal is forgotten before each check, so only the control refused last is blocked.
    m_refusedTarget = nullptr;
    bool passed = false;
    try {
        passed = CheckCode();
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
    // The stored target makes that control's click handler return once without acting, then clear
    // the target.
    if (!passed)
        m_refusedTarget = to;
}

void frmRequestingDoctor::cmdReqDoc_Click()
{
    // A click whose focus move failed the check is dropped here.
    if (m_refusedTarget == cmdReqDoc) {
        m_refusedTarget = nullptr;
        return;
    }
    // The button opens the doctors' pick list. The code of the doctor shown
    // would be taken at once without a list, so the whole list is offered
    // for it; any other text (part of a code or name, a code not looked up
    // yet) is searched as typed.
    QString text = vb::Trim(codeBox()->text());
    // Example: the boxes show code "D12" from an earlier search and the text is "d12". The
    // comparison ignores case, so the text is cleared and the whole list is searched.
    if (!m_shownCode.isEmpty() && text.compare(vb::Trim(m_shownCode), Qt::CaseInsensitive) == 0)
        text.clear();
    try {
        if (!searchDoctor(text))
            inform(QStringLiteral("Doctor code does not exist!"));
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void frmRequestingDoctor::cmdOption_Click()
{
    if (m_refusedTarget == cmdOption) {
        m_refusedTarget = nullptr;
        return;
    }
    // Both boxes must be non-empty; their texts are taken as they stand, untrimmed.
    if (codeBox()->text().isEmpty() || nameBox()->text().isEmpty()) {
        inform(QStringLiteral("Please provide requesting doctor."));
        return;
    }
    g().RequestingDoctorCode = codeBox()->text();
    g().RequestingDoctorName = nameBox()->text();
    Unload();
}
