// What the report engine needs from the program around it: where the report
// being prepared is kept, the connection its tables log on to, the two
// hospital texts and the report viewer's print switch. The program installs
// its own at start-up; until then the engine keeps the current report itself,
// shows empty hospital texts, enables printing and has no connection.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace data {
class Connection;
}

namespace reports {

class Report;

struct Host
{
    // The place that holds the report being prepared or shown (OpenReport
    // fills it, a closing viewer empties it).
    std::function<std::shared_ptr<Report>&()> currentReport;
    // The connection every table logs on to; throws data::Error when there is none.
    std::function<data::Connection&()> connection;
    // The texts OpenReport gives a report: the hospital's name and address.
    std::function<QString()> hospitalName;
    std::function<QString()> hospitalAddress;
    // Whether the report viewer's print button is usable when it opens.
    std::function<bool()> viewerPrintEnabled;
};

// Replaces the host; members left empty keep the defaults above.
void installHost(Host host);
const Host& host();

} // namespace reports
