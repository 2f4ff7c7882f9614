/*
 * Keeps one host for the whole program, built from the defaults on first use. installHost lays a
 * given host over fresh defaults and stores it, and host() returns the stored one.
 */
#include "platform/reports/ReportHost.h"

#include "platform/data/Error.h"

namespace reports {

namespace {

Host defaults()
{
    Host h;
    h.currentReport = []() -> std::shared_ptr<Report>& {
        // This static lives inside the lambda, so every call returns the same shared_ptr slot.
        static std::shared_ptr<Report> report;
        return report;
    };
    h.connection = []() -> data::Connection& {
        throw data::Error(QStringLiteral("There is no connection to the database."));
    };
    h.hospitalName = [] { return QString(); };
    h.hospitalAddress = [] { return QString(); };
    h.viewerPrintEnabled = [] { return true; };
    return h;
}

Host& installed()
{
    static Host h = defaults();
    return h;
}

} // namespace

void installHost(Host host)
{
    // The merge starts from the defaults and not from the installed host, so a member left empty
    // here undoes an earlier install.
    Host h = defaults();
    if (host.currentReport)
        h.currentReport = std::move(host.currentReport);
    if (host.connection)
        h.connection = std::move(host.connection);
    if (host.hospitalName)
        h.hospitalName = std::move(host.hospitalName);
    if (host.hospitalAddress)
        h.hospitalAddress = std::move(host.hospitalAddress);
    if (host.viewerPrintEnabled)
        h.viewerPrintEnabled = std::move(host.viewerPrintEnabled);
    installed() = std::move(h);
}

const Host& host()
{
    return installed();
}

} // namespace reports
