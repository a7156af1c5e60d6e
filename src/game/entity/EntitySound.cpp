/*
 * Plays a sound by id through the game's sound component, turning a standard exception into a
 * warning with the id and message; other exception types still reach the caller.
 */
#include "game/entity/EntitySound.h"

#include <exception>

#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"

namespace game {

void PlayEntityGameSound(int soundId) {
    fw::SoundComponent* sound = GameEntry::Sound();
    if (sound == nullptr) return;
    try {
        SoundExtension::PlayGameSound(*sound, soundId);
    } catch (const std::exception& e) {
        fw::Log::Warning("Game sound {0} cannot play: {1}", soundId, std::string(e.what()));
    }
}

} // namespace game
