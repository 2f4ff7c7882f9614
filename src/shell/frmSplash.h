// The splash window: the program's picture, a one-line label and, when the
// station goes by the name PACU, the button cmdPACU with that name (it does
// nothing when clicked). Shown modal by the start-up timer; it closes itself
// half a second after it loads.
#pragma once

#include "platform/ui/Form.h"

#include <QTimer>

class QLabel;
class QPushButton;

class frmSplash : public ui::Dialog
{
    Q_OBJECT
public:
    frmSplash();

    QLabel* imgPicture = nullptr;
    QLabel* lblLabel = nullptr;
    QPushButton* cmdPACU = nullptr;
    QTimer Timer1; // 500 ms

    void Form_Load() override;
    void Timer1_Timer();

    // The fixed picture.
    static QPixmap picture();
};
