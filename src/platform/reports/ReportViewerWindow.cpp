#include "platform/reports/ReportViewerWindow.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportHost.h"
#include "platform/ui/Keys.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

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
    QSize size(1180, 760);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() - QSize(40, 80));
    resize(size);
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
