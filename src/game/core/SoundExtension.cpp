/*
 * Turns a table id into one call on the sound component: the play methods read the row, fill the
 * play parameters and choose the group, asset path and load priority. The only state is static,
 * the serial id of the current music and the last play time of each fight sound, so it is shared
 * by all callers and outlives any one sound component. The group methods pass through CheckGroup
 * before they touch a group. The solo coroutines chain PlayEnvSound, StartSolo, a wait and
 * StopSolo.
 */
#include "game/core/SoundExtension.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/Log.h"
#include "framework/SoundComponent.h"
#include "framework/utility/Rand.h"
#include "game/core/AssetUtility.h"
#include "game/core/Constant.h"
#include "game/data/DataTableUtility.h"

namespace game {

namespace {

// Parameters common to game, zombie and fight sounds. The row's MaxDistance is not copied here, so
// maxDistance keeps the default of PlaySoundParams; only the placed environment sound sets it.
fw::PlaySoundParams GameSoundParams(const DRGameSound& row) {
    fw::PlaySoundParams params;
    params.priority = row.Priority();
    params.loop = row.Loop();
    params.volumeInSoundGroup = row.Volume();
    params.spatialBlend = row.SpatialBlend();
    return params;
}

engine::GameObject* Live(const engine::Ref<engine::GameObject>& entity) {
    return entity.Get();
}

// Game and zombie sounds share the table, the asset path and the parameters; the group alone
// differs, which is what lets the two be muted or turned down separately.
int PlayGameSoundIn(fw::SoundComponent& soundComponent, int soundId, const char* group,
                    const engine::Ref<engine::GameObject>& bindingEntity, const std::any& userData) {
    const DRGameSound& row = DataTableUtility::GetDRGameSound(soundId);
    return soundComponent.PlaySound(AssetUtility::GetSoundAsset(row.AssetName()), group,
                                    Constant::AssetPriority::SoundAsset, GameSoundParams(row),
                                    Live(bindingEntity), userData);
}

} // namespace

int SoundExtension::PlayMusic(fw::SoundComponent& soundComponent, int musicId, const std::any& userData) {
    // The old track stops even when the new id turns out to be unknown.
    StopMusic(soundComponent);
    const DRMusic& row = DataTableUtility::GetDRMusic(musicId);
    fw::PlaySoundParams params;
    params.priority = MusicPriority;
    params.loop = true;
    params.volumeInSoundGroup = row.Volume();
    params.fadeInSeconds = 0.f;
    params.spatialBlend = 0.f;
    const int serialId =
        soundComponent.PlaySound(AssetUtility::GetMusicAsset(row.AssetName()), MusicGroup,
                                 Constant::AssetPriority::MusicAsset, params, nullptr, userData);
    // Recorded only after PlaySound has returned. StopMusic has already emptied the field, so when
    // the row lookup throws there is no current music rather than the id of the stopped track.
    s_MusicSerialId = serialId;
    return serialId;
}

void SoundExtension::StopMusic(fw::SoundComponent& soundComponent) {
    // The optional itself tells whether music was started, so a serial id of 0 would still be
    // stopped. The reset below makes a second StopMusic in a row do nothing.
    if (!s_MusicSerialId) return;
    soundComponent.StopSound(*s_MusicSerialId);
    s_MusicSerialId.reset();
}

int SoundExtension::PlayGameSound(fw::SoundComponent& soundComponent, int soundId,
                                  engine::Ref<engine::GameObject> bindingEntity, const std::any& userData) {
    return PlayGameSoundIn(soundComponent, soundId, SoundGroup, bindingEntity, userData);
}

int SoundExtension::PlayZombieSound(fw::SoundComponent& soundComponent, int soundId,
                                    engine::Ref<engine::GameObject> bindingEntity, const std::any& userData) {
    return PlayGameSoundIn(soundComponent, soundId, ZombieSoundGroup, bindingEntity, userData);
}

int SoundExtension::PlayGameSoundRandom(fw::SoundComponent& soundComponent,
                                        const std::vector<int>& soundIdList,
                                        engine::Ref<engine::GameObject> bindingEntity,
                                        const std::any& userData) {
    // An empty list has nothing to draw from; indexing it would read past its end.
    if (soundIdList.empty()) {
        fw::Log::Warning("PlayGameSoundRandom: the sound id list is empty.");
        return 0;
    }
    // The draw is by position, not by distinct id: in the list 7, 7, 9 the id 7 comes up two times
    // in three. The bound is the list's size because the result is used directly as an index.
    const int index = fw::Rand::Next(static_cast<int>(soundIdList.size()));
    return PlayGameSound(soundComponent, soundIdList[static_cast<size_t>(index)], bindingEntity, userData);
}

void SoundExtension::PlayFightSound(fw::SoundComponent& soundComponent, int soundId, bool isZombie,
                                    engine::Ref<engine::GameObject> bindingEntity) {
    // The row is fetched before the map is touched, so an unknown id throws without leaving a play
    // time behind.
    const DRGameSound& row = DataTableUtility::GetDRGameSound(soundId);
    const float now = engine::Time::UnscaledTime();
    auto it = playingSound.find(soundId);
    // A refused call leaves the stored time alone, so steady calls cannot keep a sound silent.
    // With an Interval of 0.5 and calls at 10.0, 10.2, 10.4 and 10.6, the first and the last play;
    // a call at exactly 10.5 would still be refused.
    if (it != playingSound.end() && !(now - it->second > row.Interval())) return;
    // The time is stored before the sound is requested, so the limit counts requests and does not
    // depend on what PlaySound answers.
    playingSound.insert_or_assign(soundId, now);
    soundComponent.PlaySound(AssetUtility::GetSoundAsset(row.AssetName()),
                             isZombie ? ZombieSoundGroup : SoundGroup, Constant::AssetPriority::SoundAsset,
                             GameSoundParams(row), bindingEntity.Get());
}

int SoundExtension::PlayEnvSound(fw::SoundComponent& soundComponent, int soundId,
                                 const engine::Vector3& worldPos, const std::any& userData) {
    const DRGameSound& row = DataTableUtility::GetDRGameSound(soundId);
    fw::PlaySoundParams params;
    params.priority = row.Priority();
    params.loop = row.Loop();
    params.volumeInSoundGroup = row.Volume();
    // The row's own SpatialBlend is not read by either PlayEnvSound: the overload decides, 1 with
    // a position and 0 without one.
    params.spatialBlend = 1.f;
    params.maxDistance = row.MaxDistance();
    return soundComponent.PlaySound(AssetUtility::GetSoundAsset(row.AssetName()), EnvSoundGroup,
                                    Constant::AssetPriority::SoundAsset, params, worldPos, userData);
}

int SoundExtension::PlayEnvSound(fw::SoundComponent& soundComponent, int soundId, const std::any& userData) {
    const DRGameSound& row = DataTableUtility::GetDRGameSound(soundId);
    fw::PlaySoundParams params;
    params.priority = row.Priority();
    params.loop = row.Loop();
    params.volumeInSoundGroup = row.Volume();
    params.spatialBlend = 0.f;
    return soundComponent.PlaySound(AssetUtility::GetSoundAsset(row.AssetName()), EnvSoundGroup,
                                    Constant::AssetPriority::SoundAsset, params, nullptr, userData);
}

// Unlike the other table sounds, no priority is taken from the row here, so the default of
// PlaySoundParams applies.
int SoundExtension::PlayUISound(fw::SoundComponent& soundComponent, int uiSoundId, const std::any& userData) {
    const DRUISound& row = DataTableUtility::GetDRUISound(uiSoundId);
    fw::PlaySoundParams params;
    params.loop = row.Loop();
    params.volumeInSoundGroup = row.Volume();
    params.spatialBlend = 0.f;
    return soundComponent.PlaySound(AssetUtility::GetUISoundAsset(row.AssetName()), UISoundGroup,
                                    Constant::AssetPriority::UISoundAsset, params, nullptr, userData);
}

void SoundExtension::ClearSoundList() {
    // With no entry left, the next fight sound of every id plays at once, however recently it was
    // last heard.
    playingSound.clear();
}

// Callers dereference the result of GetSoundGroup straight after a true answer, so this test has
// to stay ahead of any such access.
bool SoundExtension::CheckGroup(fw::SoundComponent& soundComponent, std::string_view soundGroupName) {
    if (soundGroupName.empty()) {
        fw::Log::Warning("Sound group is invalid.");
        return false;
    }
    if (!soundComponent.HasSoundGroup(soundGroupName)) {
        fw::Log::Warning("Sound group '{0}' is invalid.", std::string(soundGroupName));
        return false;
    }
    return true;
}

bool SoundExtension::IsMuted(fw::SoundComponent& soundComponent, std::string_view soundGroupName) {
    if (!CheckGroup(soundComponent, soundGroupName)) return true;
    return soundComponent.GetSoundGroup(soundGroupName)->Mute();
}

void SoundExtension::Mute(fw::SoundComponent& soundComponent, std::string_view soundGroupName, bool mute) {
    if (!CheckGroup(soundComponent, soundGroupName)) return;
    soundComponent.GetSoundGroup(soundGroupName)->SetMute(mute);
}

float SoundExtension::GetVolume(fw::SoundComponent& soundComponent, std::string_view soundGroupName) {
    if (!CheckGroup(soundComponent, soundGroupName)) return 0.f;
    return soundComponent.GetSoundGroup(soundGroupName)->Volume();
}

void SoundExtension::SetVolume(fw::SoundComponent& soundComponent, std::string_view soundGroupName,
                               float volume) {
    if (!CheckGroup(soundComponent, soundGroupName)) return;
    soundComponent.GetSoundGroup(soundGroupName)->SetVolume(volume);
}

void SoundExtension::StartSolo(fw::SoundComponent& soundComponent, std::string_view soundGroupName,
                               float volume) {
    if (!CheckGroup(soundComponent, soundGroupName)) return;
    for (fw::SoundGroup* group : soundComponent.GetAllSoundGroups()) {
        if (group->Name() == MasterGroup) continue;
        // The two calls use different scales: the solo group is set in decibels, where 0 means
        // unattenuated, while the fades take linear levels. For a solo of "EnvSound" at 0.5,
        // "Music" and "Sound" fade from 1 to 0.5, and "Master" is left alone.
        if (group->Name() == soundGroupName)
            soundComponent.SetMixerVolumeDb(group->Name(), 0.f);
        else
            soundComponent.FadeGroupVolume(group->Name(), 1.f, volume);
    }
}

void SoundExtension::StopSolo(fw::SoundComponent& soundComponent, std::string_view soundGroupName,
                              float volume) {
    if (!CheckGroup(soundComponent, soundGroupName)) return;
    for (fw::SoundGroup* group : soundComponent.GetAllSoundGroups()) {
        // The solo group is skipped because StartSolo never turned it down; fading it from 0 would
        // cut into a sound that is still playing.
        if (group->Name() == MasterGroup || group->Name() == soundGroupName) continue;
        soundComponent.FadeGroupVolume(group->Name(), 0.f, volume);
    }
}

// The result is the level the other groups are faded to, passed to StartSolo as its volume; a
// lower number makes the solo stand out more.
float SoundExtension::SoloLevel2D(SoloModeEnum mode) {
    switch (mode) {
    case SoloModeEnum::FULL:
        return 0.f;
    case SoloModeEnum::HALF:
        return 0.9f;
    case SoloModeEnum::ONE_FOURTH:
        return 0.5f;
    }
    // Reached only by a value outside the three enumerators, such as one cast from an int; it then
    // acts like FULL.
    return 0.f;
}

float SoundExtension::SoloLevelPlaced(SoloModeEnum mode) {
    switch (mode) {
    case SoloModeEnum::FULL:
        return 0.f;
    case SoloModeEnum::HALF:
        return 0.7f;
    case SoloModeEnum::ONE_FOURTH:
        return 0.4f;
    }
    return 0.f;
}

// The solo waits here exactly as StopSoloLater("EnvSound", 1, soloTime) does. The wait holds a handle, not
// the component itself: a restart during the solo destroys the component, and the other groups of the new
// one were never turned down.
engine::Task SoundExtension::PlaySoloEnvSound(fw::SoundComponent& soundComponent, int soundId, int soloTime,
                                              SoloModeEnum soloModeEnum, std::any userData) {
    engine::Ref<fw::SoundComponent> sound(soundComponent);
    // Playing comes before the solo: an unknown id throws here, before any group has been turned
    // down, so there is nothing to bring back.
    PlayEnvSound(soundComponent, soundId, userData);
    StartSolo(soundComponent, EnvSoundGroup, SoloLevel2D(soloModeEnum));
    // After this wait soundComponent may refer to a destroyed object, so only the handle may be
    // used below it.
    co_await engine::DelayMs(soloTime);
    if (sound) StopSolo(*sound, EnvSoundGroup, 1.f);
}

engine::Task SoundExtension::PlaySoloEnvSound(fw::SoundComponent& soundComponent, int soundId,
                                              engine::Vector3 worldPos, int soloTime,
                                              SoloModeEnum soloModeEnum, std::any userData) {
    engine::Ref<fw::SoundComponent> sound(soundComponent);
    PlayEnvSound(soundComponent, soundId, worldPos, userData);
    // Placed sounds use their own levels, so the same HALF takes the other groups down to 0.7 here
    // and to 0.9 in the 2D form.
    StartSolo(soundComponent, EnvSoundGroup, SoloLevelPlaced(soloModeEnum));
    co_await engine::DelayMs(soloTime);
    if (sound) StopSolo(*sound, EnvSoundGroup, 1.f);
}

// Only the second half of a solo; the caller has to have run StartSolo. The group name is taken as
// an owned string, not a view, because it is read after the wait, when the caller's text may be
// gone.
engine::Task SoundExtension::StopSoloLater(fw::SoundComponent& soundComponent, std::string soundGroupName,
                                           float volume, int soloTime) {
    engine::Ref<fw::SoundComponent> sound(soundComponent);
    co_await engine::DelayMs(soloTime);
    if (sound) StopSolo(*sound, soundGroupName, volume);
}

} // namespace game
