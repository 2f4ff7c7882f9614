/*
 * Keeps the loaded characters in m_characters and finds them by trimmed, case-insensitive ID. The
 * host deletes each character on unload or on its own destruction. load builds a Character from
 * the picture that pictureFor derives from the file name, rejects inert ones, gives each the
 * lowest unused slot and the host's timings, and re-emits its signals with the ID as loaded.
 * character() falls back to m_nobody, an inert character with no ID, and logs each unknown ID once
 * until that ID is loaded.
 */
#include "platform/agent/CharacterHost.h"

#include <QFileInfo>
#include <QWidget>
#include <QtDebug>

namespace agent {

CharacterHost::CharacterHost(QWidget* owner)
    : QObject(owner)
    , m_owner(owner)
    , m_nobody(QString(), QString())
{
}

CharacterHost::~CharacterHost()
{
    // Characters are created without a QObject parent, so they are deleted here.
    qDeleteAll(m_characters);
}

QString CharacterHost::pictureFor(const QString& file)
{
    QString path = file.trimmed();
    // Backslashes become slashes so QFileInfo finds the base name on any platform. For example, "
    // C:\Chars\Merlin.ACS " becomes "merlin" and then ":/assets/merlin.png".
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString base = QFileInfo(path).completeBaseName().toLower();
    if (base.isEmpty())
        return {};
    return QStringLiteral(":/assets/%1.png").arg(base);
}

bool CharacterHost::load(const QString& characterId, const QString& file)
{
    if (characterId.trimmed().isEmpty()) {
        qWarning() << "agent: a character needs an ID; not loaded:" << file;
        return false;
    }
    if (find(characterId)) {
        qWarning() << "agent: character" << characterId << "is already loaded";
        return false;
    }
    // A missing resource gives a null pixmap, so the character comes back inert.
    auto* character = new Character(characterId, pictureFor(file), m_owner);
    if (character->isInert()) {
        qWarning() << "agent: no picture for character" << characterId << "from" << file;
        delete character;
        return false;
    }
    // A distinct slot makes each character start its search one window width further left than the
    // others.
    character->setSlot(freeSlot());
    character->setSpeechDuration(m_speechMs);
    character->setAnimationDuration(m_animationMs);
    connect(character, &Character::DblClick, this, [this, character] { Q_EMIT DblClick(character->id()); });
    connect(character, &Character::Dismissed, this, [this, character] { Q_EMIT Dismissed(character->id()); });
    m_characters.append(character);
    // Clearing the warning means that, after a later unload, a lookup of the same ID warns again.
    m_warned.remove(characterId.toLower());
    return true;
}

void CharacterHost::unload(const QString& characterId)
{
    Character* character = find(characterId);
    if (!character) {
        qWarning() << "agent: cannot unload character" << characterId << "- it is not loaded";
        return;
    }
    m_characters.removeOne(character);
    delete character;
}

bool CharacterHost::isLoaded(const QString& characterId) const
{
    return find(characterId) != nullptr;
}

Character& CharacterHost::character(const QString& characterId)
{
    if (Character* character = find(characterId))
        return *character;
    // Warned IDs are kept in lower case, so "Genie" and "genie" produce one warning.
    const QString key = characterId.toLower();
    if (!m_warned.contains(key)) {
        m_warned.insert(key);
        qWarning() << "agent: character" << characterId << "is not loaded; its requests are ignored";
    }
    return m_nobody;
}

void CharacterHost::setSpeechDuration(int ms)
{
    m_speechMs = ms;
    for (Character* character : std::as_const(m_characters))
        character->setSpeechDuration(ms);
}

void CharacterHost::setAnimationDuration(int ms)
{
    m_animationMs = ms;
    for (Character* character : std::as_const(m_characters))
        character->setAnimationDuration(ms);
}

Character* CharacterHost::find(const QString& characterId) const
{
    const QString wanted = characterId.trimmed();
    for (Character* character : m_characters) {
        if (character->id().compare(wanted, Qt::CaseInsensitive) == 0)
            return character;
    }
    return nullptr;
}

// Returns the smallest non-negative slot no character uses, rescanning after each hit. With slots
// {0, 2}: 0 is taken, so 1 is tried, nobody has it, and 1 is returned.
int CharacterHost::freeSlot() const
{
    int slot = 0;
    bool taken = true;
    while (taken) {
        taken = false;
        for (const Character* character : m_characters) {
            if (character->slot() == slot) {
                taken = true;
                ++slot;
                break;
            }
        }
    }
    return slot;
}

} // namespace agent
