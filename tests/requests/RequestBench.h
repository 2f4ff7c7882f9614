// A bench for the request windows: the logged-in program over the demo
// hospital with the workspace open on a demo admission (24000101, hospital
// number 100001, room RR-01, unless told otherwise), the drug component and
// the medicine and supply pick lists handed the connection. The request form,
// the formulary and unused-medicine checks and the high-alert notice are off.
#pragma once

#include "platform/ui/Form.h"
#include "support/ProgramBench.h"
#include "support/UiResponder.h"

#include <QString>

class frmFinal;

namespace requests {
class frmRequestEntry;
}

class RequestBench : public testing::ProgramBench
{
public:
    explicit RequestBench(
        const QString& idNum = QStringLiteral("24000101"), const QString& hospNum = QStringLiteral("100001"));

    frmFinal& workspace() const { return *m_workspace; }

    // Opens a request window modeless (the program shows it modal) with the
    // editor on the Code cell of line 1.
    template <class Window> Window& open()
    {
        Window& w = ui::forms().get<Window>();
        show(w);
        return w;
    }
    requests::frmRequestEntry& window() const { return *m_window; }

    // Types `text` over the editor's and presses Enter.
    void enter(const QString& text);
    void key(int keyCode);
    QString cell(int row, int col) const;
    int lines() const;
    QPair<int, int> editorAt() const;

    // The requesting doctor taken and the validation answered by `user`.
    static void doctorAndUser(testing::UiResponder& ui, const QString& user = QStringLiteral("SN01"));

    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"));
    QString value(const QString& sql);

private:
    void show(requests::frmRequestEntry& window);
    frmFinal* m_workspace = nullptr;
    requests::frmRequestEntry* m_window = nullptr;
};
