// The request menu ("Pharmacy Menu" / "Supplies Menu"): from it the nurse
// opens the request entry, the posting of returned items and the reprint of
// request forms for the workspace's patient, for the pharmacy (SetRevenue
// "PH") or the central supply room (any other text).
//
// In pharmacy mode the menu picks the medicine window by the settings and
// runs the account checks in front of it. When the pharmacy charges are on
// cash basis a supervisor may let the request go as STAT: the medicine
// window then runs with StatCashBasisBypass on, which is cleared again when
// that window closes. In supply mode the workspace's own supply routine runs.
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QLabel;
class QPushButton;

class frmPharmacyRequest : public ui::Dialog
{
    Q_OBJECT

public:
    frmPharmacyRequest();

    QLabel* lblPharmacy = nullptr;
    // 0 "Transcription Request Entry" (hidden), 1 "Request Entry", 2 "Close",
    // 3 "Post Returned Medicines/Supplies", 4 "Reprint Request Forms"
    std::array<QPushButton*, 5> cmdRequest {};

    // "PH" pharmacy mode; anything else supply mode. Set before showing.
    void setSetRevenue(const QString& revenue) { m_revenue = revenue; }
    bool pharmacyMode() const { return m_revenue == QLatin1String("PH"); }

    // Shows the menu modal for `revenue`.
    static void ShowFor(const QString& revenue);

    void cmdRequest_Click(int Index);

    // The medicine window the settings choose, shown modal.
    static void ShowMedicineWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void loadMode();
    void requestMedicines();
    QString m_revenue;
};
