#include "platform/data/CallLog.h"

#include <algorithm>
#include <string>

namespace data {

namespace {

std::u16string_view charsOf(const QString& text)
{
    return { reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()) };
}

QString textOf(const std::u16string& chars)
{
    return QString(reinterpret_cast<const QChar*>(chars.data()), qsizetype(chars.size()));
}

// One value as the log keeps it: the characters of a text in a buffer of its
// own (reused from entry to entry), any other value as it is.
struct StoredValue
{
    std::u16string text;
    QVariant other;
    bool isText = false;

    void store(const QVariant& value)
    {
        const auto* string
            = value.typeId() == QMetaType::QString ? static_cast<const QString*>(value.constData()) : nullptr;
        isText = string && !string->isNull();
        if (isText) {
            text.assign(charsOf(*string));
            if (other.isValid())
                other = QVariant();
        } else {
            other = value;
        }
    }

    QVariant read() const { return isText ? QVariant(textOf(text)) : other; }
};

} // namespace

struct CallLog::Slot
{
    LogEntry::Kind kind = LogEntry::Statement;
    std::u16string text;
    std::vector<StoredValue> values; // grows only: the first `valueCount` are this entry's
    size_t valueCount = 0;
};

CallLog::CallLog(size_t capacity)
    : m_capacity(std::max<size_t>(1, capacity))
{
}

CallLog::~CallLog() = default;

void CallLog::record(LogEntry::Kind kind, const QString& text, const QVariantList& values)
{
    if (m_slots.size() < m_capacity && m_next == m_slots.size())
        m_slots.emplace_back();
    Slot& slot = m_slots[m_next];
    slot.kind = kind;
    slot.text.assign(charsOf(text));
    const size_t count = size_t(values.size());
    if (slot.values.size() < count)
        slot.values.resize(count);
    for (size_t i = 0; i < count; ++i)
        slot.values[i].store(values[qsizetype(i)]);
    slot.valueCount = count;
    m_next = (m_next + 1) % m_capacity;
    m_size = std::min(m_size + 1, m_capacity);
    m_viewCurrent = false;
}

const std::vector<LogEntry>& CallLog::entries() const
{
    if (m_viewCurrent)
        return m_view;
    m_view.clear();
    m_view.reserve(m_size);
    const size_t first = (m_next + m_capacity - m_size) % m_capacity;
    for (size_t k = 0; k < m_size; ++k) {
        const Slot& slot = m_slots[(first + k) % m_capacity];
        LogEntry entry { slot.kind, textOf(slot.text), {} };
        entry.values.reserve(qsizetype(slot.valueCount));
        for (size_t i = 0; i < slot.valueCount; ++i)
            entry.values.append(slot.values[i].read());
        m_view.push_back(std::move(entry));
    }
    m_viewCurrent = true;
    return m_view;
}

void CallLog::clear()
{
    m_next = 0;
    m_size = 0;
    m_view.clear();
    m_viewCurrent = true;
}

} // namespace data
