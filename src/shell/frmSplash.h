// The splash window: the program's picture, a one-line label and, when the
// station goes by the name PACU, the button cmdPACU with that name (it does
// nothing when clicked). Shown modal by the start-up timer; it closes itself
// half a second after it loads.
//
// While the embedded suite database is created (its first start, or a start
// afresh) a splash of its own shows how far the creation has come:
// SuiteCreationSplash.
#pragma once

#include "platform/ui/Form.h"

#include <QTimer>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

class frmSplash : public ui::Dialog
{
    Q_OBJECT
public:
    frmSplash();

    QLabel* imgPicture = nullptr;
    QLabel* lblLabel = nullptr;
    QPushButton* cmdPACU = nullptr;
    QLabel* lblCreating = nullptr; // hidden but while the suite database is created
    QProgressBar* prgCreating = nullptr; // likewise
    QTimer Timer1; // 500 ms

    void Form_Load() override;
    void Timer1_Timer();

    // The fixed picture.
    static QPixmap picture();
};

// The splash with a progress bar, shown from the first report of a creation
// of the suite database to its last (suite::setCreationProgress). It is not a
// window of the forms registry: the start-up's own splash stays as it is.
class SuiteCreationSplash
{
public:
    SuiteCreationSplash();
    ~SuiteCreationSplash();
    SuiteCreationSplash(const SuiteCreationSplash&) = delete;
    SuiteCreationSplash& operator=(const SuiteCreationSplash&) = delete;

    // `done` of `total` steps; the window closes at (total, total).
    void report(int done, int total);
    // The window while the creation runs, else nullptr.
    frmSplash* window() const { return m_splash.get(); }

private:
    std::unique_ptr<frmSplash> m_splash;
};
