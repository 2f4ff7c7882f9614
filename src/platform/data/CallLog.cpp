#include "platform/data/CallLog.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

namespace data {

namespace {

std::u16string_view charsOf(const QString& text)
{
    return { reinterpret_cast<const char16_t*>(text.constData()), size_t(text.size()) };
}

// How a value is written into a slot's units (see CallLog::Slot).
enum Tag : char16_t
{
    NullTag, // an invalid QVariant
    TextTag, // a text: its length in two units, then its characters
    PlainTag, // a number: its type in two units, then its eight bytes in four
    OtherTag // any other value: its place in the slot's list of other values
};

// Numbers that are copied as their bytes.
bool isPlain(int type)
{
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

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

// One entry. Its values are written one after the other into `units`, kept in
// the slot itself while they are short (as most are), so that recording an
// entry writes to one small place that the next entry follows.
struct CallLog::Slot
{
    QVarLengthArray<char16_t, 16> units;
    // Values that are neither texts nor numbers (dates, bytes...), made when first needed; grows
    // only: the first `otherCount` are this entry's.
    std::unique_ptr<std::vector<QVariant>> others;
    quint32 text = Texts::kNone;
    quint32 valueCount = 0;
    quint32 otherCount = 0;
    LogEntry::Kind kind = LogEntry::Statement;

    void put(quint32 number)
    {
        units.append(char16_t(number & 0xFFFF));
        units.append(char16_t(number >> 16));
    }

    quint32 number(qsizetype at) const { return quint32(units[at]) | quint32(units[at + 1]) << 16; }

    void store(const QVariantList& values)
    {
        units.clear();
        otherCount = 0;
        valueCount = quint32(values.size());
        for (const QVariant& value : values) {
            const int type = value.typeId();
            if (type == QMetaType::UnknownType) {
                units.append(NullTag);
            } else if (type == QMetaType::QString
                && !static_cast<const QString*>(value.constData())->isNull()) {
                const std::u16string_view chars = charsOf(*static_cast<const QString*>(value.constData()));
                units.append(TextTag);
                put(quint32(chars.size()));
                units.append(chars.data(), qsizetype(chars.size()));
            } else if (isPlain(type)) {
                char16_t bytes[4] = {};
                std::memcpy(bytes, value.constData(), size_t(value.metaType().sizeOf()));
                units.append(PlainTag);
                put(quint32(type));
                units.append(bytes, 4);
            } else {
                if (!others)
                    others = std::make_unique<std::vector<QVariant>>();
                if (others->size() <= otherCount)
                    others->emplace_back();
                (*others)[otherCount] = value;
                units.append(OtherTag);
                put(otherCount++);
            }
        }
    }

    QVariantList read() const
    {
        QVariantList values;
        values.reserve(qsizetype(valueCount));
        for (qsizetype at = 0; at < units.size();) {
            switch (units[at++]) {
            case NullTag:
                values.append(QVariant());
                break;
            case TextTag: {
                const qsizetype length = qsizetype(number(at));
                values.append(QString(reinterpret_cast<const QChar*>(units.data() + at + 2), length));
                at += 2 + length;
                break;
            }
            case PlainTag:
                values.append(QVariant(QMetaType(int(number(at))), units.data() + at + 2));
                at += 6;
                break;
            default:
                values.append((*others)[number(at)]);
                at += 2;
                break;
            }
        }
        return values;
    }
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
    slot.store(values);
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
        m_view.push_back(LogEntry { slot.kind, m_texts->text(slot.text), slot.read() });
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
