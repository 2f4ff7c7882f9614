// Sending medicine and supply requests: the account gate in front of a
// request, the user validation before a save, the request rows written in
// one transaction (with a bill-adjustment row per request when a supervisor
// allowed the STAT cash-basis bypass) and the printed request form.
//
// The patient is the one in the workspace's header, read at the moment of use.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace data {
class Connection;
}

namespace requests {

// The workspace header's patient values.
struct RequestPatient
{
    QString hospNum; // txtPno
    QString idNum; // txtId
    QString name; // txtPatient
    QString age; // txtAge
    QString sex; // txtSex
    QString account; // txtPxAccount
    QString room; // txtRoom
};
// Empty when no workspace is open.
RequestPatient workspacePatient();

// The account gate of a request to `revenue` ("PH" or "CS"): closed account,
// department cleared, final discharge order (NoRequestingAfterFinalNotice).
// Shows the refusal and answers false.
bool passesAccountGate(const RequestPatient& patient, const QString& revenue);

// The transaction validation until a user is validated (true) or the user
// answers No to `question`.
bool validateUser(const QString& question);

// One line of a request entry grid, cells as the grid holds them.
struct RequestLine
{
    QString code;
    QString description;
    QString dosage;
    QString quantity;
    QString amount;
    QString remarks;
    QString generic; // "1", "0" or ""
    QString stat; // "Y" or "N", checked on entry; a supply row carries it
    bool complete = false;
    // The free-text dosage written into the request's Frequency field after
    // its row (the medicine entry with dosage).
    std::optional<QString> frequency;
};

// Writes one request row per complete line to `revenue`, each followed by
// its frequency (when the line has one) and its bill-adjustment row when
// `bypass` (the supervisor in SupervisorID); all or nothing, except that a
// failing frequency update shows the error box and the save goes on.
// Answers the request numbers written, in line order.
QStringList writeRequests(data::Connection& db, const RequestPatient& patient, const QString& revenue,
    const std::vector<RequestLine>& lines, bool bypass);

// The request form ("\Reports\PHCSRequest.RPT") in the modal viewer under
// `caption`, signed by the validated user (TransactionUserID/Name): the
// original of the user's last save to `revenue`, or a duplicate of the
// transaction `transactionKey`. An error shows the error box; the requests
// stay as they are.
void printRequestForm(const RequestPatient& patient, const QString& revenue, const QString& caption,
    bool duplicate = false, const QString& transactionKey = QString());

// The remark of a bypass bill-adjustment row.
QString bypassRemark(const QString& cancelReason);

} // namespace requests
