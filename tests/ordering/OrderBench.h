// A bench for examination ordering on the workspace: the logged-in program
// over the demo suite (testing::ProgramBench), the workspace open on a demo
// patient with its catalogues filled and its picks attached. Everything is
// cleared when the bench ends.
#pragma once

#include "support/ProgramBench.h"

class frmFinal;

namespace ordering {
class SendRequestsPage;
}

namespace ui {
class CheckList;
}

class OrderBench : public testing::ProgramBench
{
public:
    // Logged in as `user` (demo code "1234"); the workspace is opened by open().
    explicit OrderBench(const QString& user = QStringLiteral("HN01"));

    // Opens the workspace for a demo patient and runs the patient load;
    // returns its "&Send Requests" page.
    ordering::SendRequestsPage& open(
        const QString& hospNum = QStringLiteral("100001"), const QString& idNum = QStringLiteral("24000101"));
    frmFinal& workspace() const { return *m_workspace; }
    ordering::SendRequestsPage& page() const;

    // The index of the line of exam `code` in a catalogue list; -1 when none.
    static int lineOf(const ui::CheckList& list, const QString& code);
    // The index of the line of department `tag` in lstListOthers; -1 when none.
    static int otherLineOf(const ui::CheckList& list, const QString& tag);
    // Ticks or unticks a line as the user does (ItemCheck follows).
    static void tick(ui::CheckList& list, int index, bool on = true);

    // A department clears the patient.
    void clearDepartment(const QString& idNum, const QString& tag);
    // Billing closes the admission's account.
    void closeAccount(const QString& idNum);
    // A cash flag of the admission (OkeyLab, OkeyXray, ...).
    void setCashFlag(const QString& idNum, const QString& column, bool ok);
    // A final discharge order sent for the admission.
    void addFinalNotice(const QString& idNum);
    // A department of the other-departments list.
    void addOtherDepartment(const QString& tag, const QString& name);
    // A pending request of an exam.
    void addPendingRequest(const QString& idNum, const QString& revenue, const QString& item);
    // A request of an exam processed today (09:00).
    void addProcessedRequest(const QString& idNum, const QString& revenue, const QString& item);

private:
    frmFinal* m_workspace = nullptr;
    int m_requests = 0;
};
