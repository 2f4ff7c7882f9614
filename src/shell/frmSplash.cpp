/*
 * Provides a frameless splash dialog whose picture is painted in code, with an optional name
 * button laid over the picture and progress widgets that start hidden. Form_Load arms a repeating
 * 500 ms timer, and its first tick stops the timer and unloads the window, so the splash closes
 * about half a second after loading. SuiteCreationSplash owns a separate frmSplash: the first
 * unfinished report creates it and shows the progress widgets, each later report updates the bar,
 * and a finished report destroys it.
 */
#include "shell/frmSplash.h"

#include "platform/ui/Guard.h"
#include "services/clsSettings.h"
#include "shell/ProgramInfo.h"
#include "shell/ToolbarIcons.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

frmSplash::frmSplash()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setCaption(QString());
    setObjectName(QStringLiteral("frmSplash"));

    imgPicture = new QLabel(this);
    imgPicture->setPixmap(picture());

    lblLabel = new QLabel(QStringLiteral("Nursing station of the Recovery Room"), this);
    lblLabel->setAlignment(Qt::AlignCenter);

    // Because its parent is the picture label rather than the layout, the button floats over the
    // picture at a position set by hand.
    cmdPACU = new QPushButton(QStringLiteral("Halcyra - PACU"), imgPicture);
    cmdPACU->setObjectName(QStringLiteral("cmdPACU"));
    cmdPACU->setFocusPolicy(Qt::NoFocus);
    cmdPACU->setFlat(true);
    cmdPACU->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: #1c4f8c; border: 1px solid #8fb8e8;"
                       " font: bold 18pt; padding: 4px 18px; }"));
    cmdPACU->adjustSize();
    // Centres the button on the 480-pixel-wide picture at y 150; for example, a 200-pixel button
    // lands at x (480 - 200) / 2 = 140.
    cmdPACU->move((picture().width() - cmdPACU->width()) / 2, 150);
    cmdPACU->hide();

    lblCreating = new QLabel(QStringLiteral("Creating the suite database, please wait..."), this);
    lblCreating->setAlignment(Qt::AlignCenter);
    lblCreating->hide();
    prgCreating = new QProgressBar(this);
    prgCreating->setObjectName(QStringLiteral("prgCreating"));
    prgCreating->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(imgPicture);
    layout->addWidget(lblLabel);
    auto* creating = new QVBoxLayout;
    creating->setContentsMargins(16, 0, 16, 0);
    creating->addWidget(lblCreating);
    creating->addWidget(prgCreating);
    layout->addLayout(creating);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setStyleSheet(QStringLiteral("frmSplash { background: white; border: 1px solid #1c4f8c; }"));

    // The timer repeats, but Timer1_Timer stops it on the first tick, so only one unload ever
    // fires.
    Timer1.setSingleShot(false);
    ui::connectGuarded(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

void frmSplash::Form_Load()
{
    Timer1.setInterval(500);
    Timer1.start();
    cmdPACU->setVisible(Settings().ChangeNamePACU());
}

void frmSplash::Timer1_Timer()
{
    Timer1.stop();
    Unload();
}

QPixmap frmSplash::picture()
{
    const QSize size(480, 240);
    // The pixmap's initial contents are undefined; the gradient fill below covers its whole
    // rectangle, so every pixel gets set.
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x2c, 0x6e, 0xb8));
    sky.setColorAt(1, QColor(0x12, 0x36, 0x66));
    p.fillRect(pixmap.rect(), sky);

    shell::icons::program().paint(&p, QRect(28, 40, 96, 96));

    p.setPen(Qt::white);
    QFont title(QStringLiteral("Sans Serif"), 34, QFont::Bold);
    p.setFont(title);
    p.drawText(QRect(140, 42, 320, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Halcyra"));
    QFont subtitle(QStringLiteral("Sans Serif"), 17);
    p.setFont(subtitle);
    p.drawText(QRect(142, 96, 320, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Recovery Room"));

    p.setPen(QColor(0xc8, 0xdc, 0xf4));
    QFont small(QStringLiteral("Sans Serif"), 9);
    p.setFont(small);
    // The band runs from y 240 - 34 = 206 and is 24 pixels high, with the text right-aligned 16
    // pixels from the right edge.
    p.drawText(QRect(0, size.height() - 34, size.width() - 16, 24), Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("Version ") + shell::VersionText());
    p.setPen(QPen(QColor(0x8f, 0xb8, 0xe8), 1));
    // The divider sits at y 200, just above the version band, and runs from x 28 to x 452.
    p.drawLine(28, size.height() - 40, size.width() - 28, size.height() - 40);
    return pixmap;
}

SuiteCreationSplash::SuiteCreationSplash() = default;
SuiteCreationSplash::~SuiteCreationSplash() = default;

void SuiteCreationSplash::report(int done, int total)
{
    // Covers the finish and any report with total not above done: the window is destroyed, or for
    // a (0, 0) first report never created. A later unfinished report builds a new window.
    if (done >= total) {
        m_splash.reset();
        return;
    }
    // Created lazily on the first unfinished report, kept on top, and with the progress widgets
    // made visible here.
    if (!m_splash) {
        m_splash = std::make_unique<frmSplash>();
        m_splash->setWindowFlag(Qt::WindowStaysOnTopHint);
        m_splash->lblCreating->show();
        m_splash->prgCreating->show();
        m_splash->show();
        m_splash->raise();
    }
    // The range is set on every call, so a changed total takes effect; report(3, 10) shows the bar
    // at 30 %.
    m_splash->prgCreating->setRange(0, total);
    m_splash->prgCreating->setValue(done);
    // Paints at once instead of waiting for the event loop, so progress shows even while the
    // caller keeps working.
    m_splash->repaint();
    // Let the window show itself; what the user types waits for the end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
