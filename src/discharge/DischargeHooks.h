// The discharge windows as the workspace and the main window open them.
#pragma once

#include <QString>
#include <optional>

namespace discharge {

// The discharge order of the workspace's patient, modal.
void showDischargeOrder();

// The discharge-notice list, modal: the "Adm. #" of the notice chosen with
// "&Select", none when the list closed otherwise.
std::optional<QString> chooseDischargeNotice();
// The clearing window of one notice, modal.
void showClearPatient(const QString& idNum);
// The kept-room dialogs of the patient search's current admission, modal.
void showChangeMaintainedRoom();
void showCancelMaintainedRoom();

// The discharge panel, modal.
void showDischargeComm();

// The discharge and room transfer dialog of the workspace's patient, modal.
// Texts that are not null go into its admission date and time boxes.
void showDischargeMenu(const QString& admDate, const QString& admTime);

} // namespace discharge
