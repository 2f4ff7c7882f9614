// The transcription status list ("Transcription Status"): the workspace
// patient's transcription notes with their status; a note the pharmacy has
// not taken up may be revoked (double click or Revoke).
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QLabel;
class QPushButton;

namespace ui {
class FlexGrid;
}

class frmTranscriptionStatus : public ui::Dialog
{
    Q_OBJECT

public:
    frmTranscriptionStatus();

    ui::FlexGrid* MSHFlexAssess = nullptr;
    std::array<QPushButton*, 2> cmdOption {}; // 0 "&Revoke", 1 "&Close"
    QLabel* lblMessage = nullptr;

    void LoadList();
    void Revoke();

protected:
    void showEvent(QShowEvent* event) override;
};
