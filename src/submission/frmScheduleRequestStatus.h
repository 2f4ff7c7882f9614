// "List of Request Entered": the operating-room schedule requests the station
// has to follow - its pending ones and every one entered in the last 24 hours
// (SCHEDULE..sp_ListORSchedule_Request) - and the revoke of one
// that is neither confirmed nor revoked already
// (SCHEDULE..sp_Revoke_ORSchedule_Request, by the logged-in user).
//
// Grid columns 6 and 7 (admission and request number) identify a request to
// the revoke; column 8 is its status: "Confirmed" and "Revoked" (exactly so,
// after trimming) cannot be revoked. Every control sits in the frame
// fraPendingRequest, which stays hidden until the list has returned a row.
// "Revoke" is enabled by a click on the list and disabled by each load. A
// revoke that fails shows the error box and leaves the window as it was.
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {
class FlexGrid;
}

class frmScheduleRequestStatus : public ui::Dialog
{
    Q_OBJECT

public:
    frmScheduleRequestStatus();
    ~frmScheduleRequestStatus() override;

    // The columns of the pending list that the window reads.
    enum PendingColumn : int
    {
        ColIDNum = 6, // "Adm. #"
        ColRequestID = 7, // "Request #"
        ColStatus = 8, // "Pending", "Revoked", "Confirmed"
    };

    // ---- window events and handlers ----
    void Form_Load() override; // also after each revoke
    void cmdPending_Click(int index); // 1 "Revoke", 2 "Exit"
    void mshflexPending_Click();
    void mshflexPending_EnterCell();

    // ---- controls ----
    QGroupBox* fraPendingRequest = nullptr;
    ui::FlexGrid* mshflexPending = nullptr;
    std::array<QPushButton*, 3> cmdPending {}; // 1 "Revoke", 2 "Exit" (0 unused)
    QLabel* lblRecNum = nullptr;

private:
    void revokeCurrentRequest();
};
