// What the two report viewer windows share: one viewer control `CRViewer1`
// that fills the window, and the public switches ShowGroupTree and
// DirectPrint. A window shows the report that is current (the host's current report, ReportObject)
// when it loads, keeps showing it after ReportObject moves on, and releases
// ReportObject when it unloads.
#pragma once

#include "platform/reports/ReportView.h"
#include "platform/ui/Form.h"

#include <exception>

namespace reports {

class ReportViewerWindow : public ui::Form
{
    Q_OBJECT

public:
    // Public switches, set by ShowReport: ShowGroupTree before the load (the
    // constructor takes it), DirectPrint after it.
    bool ShowGroupTree = false;
    bool DirectPrint = false;

    ReportView* CRViewer1 = nullptr;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    // Esc closes the window as its close box does.
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // The error of a load that could not show the report (nullptr when it
    // did). The caller hands it on after abandon().
    std::exception_ptr loadError() const { return m_loadError; }
    // A window whose load failed goes away without releasing ReportObject.
    void abandon();

protected:
    ReportViewerWindow(bool showGroupTree, int zoomPercent);
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Whether the print button is usable when the window loads.
    virtual bool printEnabledAtLoad() const = 0;

private:
    void load();
    // Until the user picks a zoom, the pages show at the window's zoom or,
    // where the window is too narrow for that, at the largest step that
    // shows a page's whole width.
    void fitZoomLater();
    void fitZoomToWidth();

    int m_zoomPercent;
    bool m_zoomChosen = false;
    bool m_fitPending = false;
    bool m_abandoned = false;
    std::exception_ptr m_loadError;
};

} // namespace reports
