#include "platform/data/CallLog.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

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

// Each distinct text once, with the number of entries that refer to it; a
// text no entry refers to any more is dropped, so the table never holds more
// texts than the ring holds entries.
class CallLog::Texts
{
public:
    static constexpr quint32 kNone = quint32(-1);

    // The number of `text`, taken for one more entry.
    quint32 take(const QString& text)
    {
        Recent& recent = m_recent[(quintptr(text.constData()) >> 4) % kRecent];
        quint32 id = recent.data == text.constData() ? recent.id : kNone;
        if (id == kNone || !holds(id, text)) {
            id = find(text);
            recent = { text.constData(), id };
        }
        ++m_texts[id].uses;
        return id;
    }

    // One entry fewer refers to `id`.
    void drop(quint32 id)
    {
        if (id == kNone || --m_texts[id].uses > 0)
            return;
        m_index.erase(charsOf(m_texts[id].text));
        m_texts[id].text = QString();
        m_free.push_back(id);
    }

    const QString& text(quint32 id) const { return m_texts[id].text; }

private:
    struct Text
    {
        QString text;
        size_t uses = 0;
    };
    // The caller's buffers seen lately, by address: a statement sent again
    // from the same string is found without hashing its text.
    struct Recent
    {
        const QChar* data = nullptr;
        quint32 id = kNone;
    };
    static constexpr size_t kRecent = 32;

    bool holds(quint32 id, const QString& text) const
    {
        const Text& known = m_texts[id];
        return known.uses > 0 && known.text.size() == text.size()
            && std::memcmp(known.text.constData(), text.constData(), size_t(text.size()) * sizeof(QChar))
            == 0;
    }

    quint32 find(const QString& text)
    {
        if (const auto it = m_index.find(charsOf(text)); it != m_index.end())
            return it->second;
        quint32 id;
        if (m_free.empty()) {
            id = quint32(m_texts.size());
            m_texts.emplace_back();
        } else {
            id = m_free.back();
            m_free.pop_back();
        }
        m_texts[id].text = QString(text.constData(), text.size()); // a copy of its own
        m_index.emplace(charsOf(m_texts[id].text), id);
        return id;
    }

    std::vector<Text> m_texts;
    std::vector<quint32> m_free;
    std::unordered_map<std::u16string_view, quint32> m_index; // views of m_texts' own copies
    Recent m_recent[kRecent];
};

struct CallLog::Slot
{
    LogEntry::Kind kind = LogEntry::Statement;
    quint32 text = Texts::kNone;
    std::vector<StoredValue> values; // grows only: the first `valueCount` are this entry's
    size_t valueCount = 0;
};

CallLog::CallLog(size_t capacity)
    : m_capacity(std::max<size_t>(1, capacity))
    , m_texts(std::make_unique<Texts>())
{
}

CallLog::~CallLog() = default;

void CallLog::record(LogEntry::Kind kind, const QString& text, const QVariantList& values)
{
    if (m_slots.size() < m_capacity && m_next == m_slots.size())
        m_slots.emplace_back();
    Slot& slot = m_slots[m_next];
    slot.kind = kind;
    const quint32 previous = slot.text;
    slot.text = m_texts->take(text);
    m_texts->drop(previous);
    const size_t count = size_t(values.size());
    if (slot.values.size() < count)
        slot.values.resize(count);
    for (size_t i = 0; i < count; ++i)
        slot.values[i].store(values[qsizetype(i)]);
    slot.valueCount = count;
    if (++m_next == m_capacity)
        m_next = 0;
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
        LogEntry entry { slot.kind, m_texts->text(slot.text), {} };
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
    for (Slot& slot : m_slots) {
        m_texts->drop(slot.text);
        slot.text = Texts::kNone;
    }
    m_next = 0;
    m_size = 0;
    m_view.clear();
    m_viewCurrent = true;
}

} // namespace data
