// The patient information box: the patient picked in the patient list, read
// from the list's row SearchRow when the box loads. Modal, no buttons; the
// close box closes it.
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QFrame;
class QLabel;

class frmInfo : public ui::Dialog
{
    Q_OBJECT
public:
    frmInfo();

    QFrame* Shape1 = nullptr; // the band behind the heading
    QLabel* lblPatient = nullptr;
    QFrame* Line1 = nullptr;
    std::array<QLabel*, 4> lblHopital {}; // captions
    std::array<QLabel*, 4> lblInfo {}; // values

    void Form_Load() override;
};
