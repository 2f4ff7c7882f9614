// The connection's call log: what the program sent, statement by statement
// and call by call, for tests and for tracing a session.
//
// The log keeps the latest `capacity` entries in a ring of slots that are
// reused in turn. Each distinct statement text or procedure name is kept once,
// as a copy of its own, for as long as an entry refers to it; recording the
// same text again costs a comparison. Recording copies the characters of text
// values into the slot's own buffers (no allocation once the slot has held an
// entry as large, and none of the caller's strings or lists is kept alive);
// the entries are assembled only when somebody reads the log.
#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace data {

// One entry of the call log.
struct LogEntry
{
    enum Kind
    {
        Statement,
        Call
    };
    Kind kind = Statement;
    QString text; // statement as the program wrote it, or the procedure name as called
    QVariantList values; // bound values / arguments in order
};

class CallLog
{
public:
    explicit CallLog(size_t capacity);
    ~CallLog();
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;

    void record(LogEntry::Kind kind, const QString& text, const QVariantList& values);
    // Oldest first. The view stays valid until the next record() or clear().
    const std::vector<LogEntry>& entries() const;
    size_t size() const { return m_size; }
    size_t capacity() const { return m_capacity; }
    void clear();

private:
    struct Slot; // see CallLog.cpp
    class Texts; // likewise

    size_t m_capacity;
    std::unique_ptr<Texts> m_texts;
    std::vector<Slot> m_slots; // grows up to m_capacity, then is reused in turn
    size_t m_next = 0; // the slot the next entry goes to
    size_t m_size = 0;
    mutable std::vector<LogEntry> m_view;
    mutable bool m_viewCurrent = true;
};

} // namespace data
