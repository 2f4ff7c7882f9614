// The host of the main window's animated characters ("merlin", "genie").
//
// The program loads a character under an ID from a file of its folder
// ("<folder>\merlin.acs"); the file's base name picks our own picture
// (":/assets/merlin.png"). IDs are matched without regard to case. Anything
// that cannot be done (no picture for the file, an ID not loaded) is logged and
// otherwise ignored, so start-up and the timers go on.
#pragma once

#include "platform/agent/Character.h"

#include <QList>
#include <QObject>
#include <QSet>

class QWidget;

namespace agent {

class CharacterHost : public QObject
{
    Q_OBJECT
public:
    // The character windows stay with `owner` (the main window), when given.
    explicit CharacterHost(QWidget* owner = nullptr);
    ~CharacterHost() override;

    // Loads a character under `characterId`; answers whether this call loaded it.
    // Ignored (false) when the ID is empty or already loaded, or when no picture
    // fits the file. The character starts hidden.
    bool load(const QString& characterId, const QString& file);
    void unload(const QString& characterId);
    bool isLoaded(const QString& characterId) const;

    // The loaded character, or an inert stand-in that ignores every request
    // when no character has this ID. Do not keep the reference across unload().
    Character& character(const QString& characterId);

    // ":/assets/<base name>.png" for a character file given as the program
    // passes it (either slash, any case); empty when the name has no base.
    static QString pictureFor(const QString& file);

    // Timings of the requests, for all characters (tests shorten them).
    void setSpeechDuration(int ms);
    void setAnimationDuration(int ms);

Q_SIGNALS:
    // A double-click on a character, with the ID exactly as it was loaded.
    void DblClick(const QString& characterId);
    // The user sent a character away (a click on it, Esc), with its ID as loaded.
    void Dismissed(const QString& characterId);

private:
    Character* find(const QString& characterId) const;
    int freeSlot() const;

    QWidget* m_owner;
    QList<Character*> m_characters;
    Character m_nobody;
    QSet<QString> m_warned;
    int m_speechMs = Character::kDefaultSpeechMs;
    int m_animationMs = Character::kDefaultAnimationMs;
};

} // namespace agent
