#pragma once
// Every sound the game plays goes through here: a sound id is looked up in its table, its asset path is
// built and the sound component plays it in its group with the row's parameters. Also the current music,
// the combat-sound rate limit, group mute and volume, and the timed solo in which the environment
// sounds stand out while the other groups are turned down.
#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace fw {
class SoundComponent;
}

namespace game {

enum class SoloModeEnum { FULL = 0, HALF = 1, ONE_FOURTH = 2 };

class SoundExtension {
public:
    static constexpr const char* MusicGroup = "Music";
    static constexpr const char* SoundGroup = "Sound";
    static constexpr const char* ZombieSoundGroup = "ZombieSound";
    static constexpr const char* EnvSoundGroup = "EnvSound";
    static constexpr const char* UISoundGroup = "UISound";
    static constexpr const char* MasterGroup = "Master";
    static constexpr int MusicPriority = 64;
    static constexpr float FadeVolumeDuration = 1.0f;

    // An unknown id throws the table's missing-row error and plays nothing. A binding entity is used
    // only while it still exists.
    static int PlayMusic(fw::SoundComponent& soundComponent, int musicId, const std::any& userData = {});
    static void StopMusic(fw::SoundComponent& soundComponent);
    static int PlayGameSound(fw::SoundComponent& soundComponent, int soundId,
                             engine::Ref<engine::GameObject> bindingEntity = {},
                             const std::any& userData = {});
    static int PlayZombieSound(fw::SoundComponent& soundComponent, int soundId,
                               engine::Ref<engine::GameObject> bindingEntity = {},
                               const std::any& userData = {});
    // One id of the list, drawn uniformly by the framework's random source. An empty list plays nothing
    // and answers 0.
    static int PlayGameSoundRandom(fw::SoundComponent& soundComponent, const std::vector<int>& soundIdList,
                                   engine::Ref<engine::GameObject> bindingEntity = {},
                                   const std::any& userData = {});
    // A combat sound, at most once per the row's Interval (strictly more than Interval unscaled seconds
    // must pass); the limit is per id, shared by both sides.
    static void PlayFightSound(fw::SoundComponent& soundComponent, int soundId, bool isZombie,
                               engine::Ref<engine::GameObject> bindingEntity = {});
    // Placed in the world at worldPos (fully 3D, the row's MaxDistance).
    static int PlayEnvSound(fw::SoundComponent& soundComponent, int soundId, const engine::Vector3& worldPos,
                            const std::any& userData = {});
    // 2D.
    static int PlayEnvSound(fw::SoundComponent& soundComponent, int soundId, const std::any& userData = {});
    static int PlayUISound(fw::SoundComponent& soundComponent, int uiSoundId, const std::any& userData = {});

    // Called when a battle is cleared, so the rate limit starts afresh in every battle.
    static void ClearSoundList();

    // An empty or unknown group logs a warning; IsMuted then answers true, GetVolume 0, the others do
    // nothing.
    static bool IsMuted(fw::SoundComponent& soundComponent, std::string_view soundGroupName);
    static void Mute(fw::SoundComponent& soundComponent, std::string_view soundGroupName, bool mute);
    static float GetVolume(fw::SoundComponent& soundComponent, std::string_view soundGroupName);
    static void SetVolume(fw::SoundComponent& soundComponent, std::string_view soundGroupName, float volume);

    // The solo group goes to full level; every other group but "Master" fades from 1 down to `volume`.
    static void StartSolo(fw::SoundComponent& soundComponent, std::string_view soundGroupName, float volume);
    // Every group but "Master" and the solo group fades from 0 up to `volume`.
    static void StopSolo(fw::SoundComponent& soundComponent, std::string_view soundGroupName, float volume);
    // Plays an environment sound as a solo and brings the other groups back after soloTime ms (unscaled).
    // The 2D form turns the others down to 0, 0.9 or 0.5 (FULL, HALF, ONE_FOURTH).
    static engine::Task PlaySoloEnvSound(fw::SoundComponent& soundComponent, int soundId, int soloTime,
                                         SoloModeEnum soloModeEnum, std::any userData = {});
    // The placed form turns them down to 0, 0.7 or 0.4.
    static engine::Task PlaySoloEnvSound(fw::SoundComponent& soundComponent, int soundId,
                                         engine::Vector3 worldPos, int soloTime, SoloModeEnum soloModeEnum,
                                         std::any userData = {});
    // Waits soloTime ms (unscaled) and then runs StopSolo.
    static engine::Task StopSoloLater(fw::SoundComponent& soundComponent, std::string soundGroupName,
                                      float volume, int soloTime);

    // For tests and the settings form: the music now playing, and the last play time of each combat
    // sound.
    static std::optional<int> MusicSerialId() { return s_MusicSerialId; }
    static const std::map<int, float>& PlayingSoundTimes() { return playingSound; }

    static float SoloLevel2D(SoloModeEnum mode);
    static float SoloLevelPlaced(SoloModeEnum mode);

private:
    // Null (after the warning) when the name is empty or the component has no such group.
    static bool CheckGroup(fw::SoundComponent& soundComponent, std::string_view soundGroupName);

    static inline std::optional<int> s_MusicSerialId;
    static inline std::map<int, float> playingSound;
};

} // namespace game
