#include "platform/reports/ReportViewerWindow.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportHost.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Owner.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace reports {

ReportViewerWindow::ReportViewerWindow(bool showGroupTree, int zoomPercent)
    : ShowGroupTree(showGroupTree)
    , m_zoomPercent(zoomPercent)
{
    CRViewer1 = new ReportView(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    // The viewer fills the window at any size.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CRViewer1);
    // Wide enough for a letter page at 125 % with the group tree beside it,
    // but never wider than the screen.
    // (Shown, it is fitted within the main window's client area.)
    QSize size(1180, 760);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() - QSize(40, 80));
    resize(size);
    if (auto* zoom = CRViewer1->findChild<QComboBox*>())
        connect(zoom, &QComboBox::activated, this, [this] { m_zoomChosen = true; });
}

void ReportViewerWindow::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    fitZoomLater();
}

void ReportViewerWindow::resizeEvent(QResizeEvent* event)
{
    ui::Form::resizeEvent(event);
    fitZoomLater();
}

void ReportViewerWindow::fitZoomLater()
{
    if (m_zoomChosen || m_fitPending || DirectPrint)
        return;
    // Once the layouts have given the pages their width.
    m_fitPending = true;
    QTimer::singleShot(0, this, [this] {
        m_fitPending = false;
        fitZoomToWidth();
    });
}

void ReportViewerWindow::fitZoomToWidth()
{
    QPrintPreviewWidget* pages = CRViewer1->pages();
    // Over the main window, whose client area bounds the preview's size.
    if (m_zoomChosen || !isVisible() || !ui::mainWindow() || !CRViewer1->hasDocument()
        || pages->pageCount() == 0)
        return;
    int percent = std::min(CRViewer1->widthFitPercent(), m_zoomPercent);
    // A step of the zoom list where one fits (no odd percentages in it).
    for (int step : { 200, 150, 125, 100, 75, 50 }) {
        if (step <= percent) {
            percent = step;
            break;
        }
    }
    CRViewer1->setZoom(std::max(percent, 10));
}

void ReportViewerWindow::Form_Load()
{
    try {
        load();
    } catch (...) {
        m_loadError = std::current_exception();
    }
}

void ReportViewerWindow::load()
{
    CRViewer1->setReportSource(host().currentReport());
    CRViewer1->setDisplayGroupTree(ShowGroupTree);
    CRViewer1->setEnableGroupTree(ShowGroupTree);
    CRViewer1->setEnablePrintButton(printEnabledAtLoad());
    if (DirectPrint) {
        CRViewer1->printReport();
    } else {
        CRViewer1->viewReport();
        CRViewer1->setZoom(m_zoomPercent);
    }
}

void ReportViewerWindow::Form_Unload(int& /*Cancel*/)
{
    if (!m_abandoned)
        host().currentReport().reset();
}

void ReportViewerWindow::Form_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode == ui::vbKeyEscape && Shift == 0) {
        KeyCode = 0;
        close();
    }
}

void ReportViewerWindow::abandon()
{
    m_abandoned = true;
    ui::forms().unload(*this);
}

} // namespace reports
