/*
 * Plays timelines, animator states and sounds, changes the scene's style and sends the squad's
 * guide direction when the enter slot is called. Load reads the authored fields, OnStart turns the
 * object paths into references and the slots use those, so the paths must be loaded before start.
 * isEnabled gates the one-shot actions, while the animator and guide-direction actions ignore it
 * and run on each enter. A reference that was not found does not stop a run from being counted,
 * except in the style change, which marks itself broken and then ignores enters.
 */
#include "game/scene_art/triggers/PlayExecuters.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/Transform.h"
#include "framework/SoundComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/SoundExtension.h"
#include "game/data/sceneconfig/UIRoleMoveDirArgs.h"
#include "game/scene_art/triggers/ScenePaths.h"

namespace game {

// ---------------------------------------------------------------- timelines and animators

void CGControlExecuter::Load(const nlohmann::json& fields) {
    scene_paths::ReadPath(fields, "playDirector", playDirectorPath);
}

void CGControlExecuter::OnStart() {
    // An empty path leaves playDirector as it is, so a reference set beforehand survives; a path
    // that finds nothing clears it.
    if (playDirectorPath.empty()) return;
    engine::GameObject* go = Find(playDirectorPath);
    playDirector = go != nullptr ? go->GetComponent<engine::TimelinePlayer>() : nullptr;
}

void CGControlExecuter::OnTriggerEnterExecute() {
    if (!isEnabled) return;
    // Cleared before the director is looked at, so the first enter uses up the single shot even
    // when there is no timeline to play.
    isEnabled = false;
    CountRun();
    if (engine::TimelinePlayer* director = playDirector.Get()) director->Play();
}

void PlayAnimator::Load(const nlohmann::json& fields) {
    scene_paths::ReadPath(fields, "Animator", AnimatorPath);
    engine::content::ReadIf(fields, "ClipName", ClipName, engine::content::ReadString);
}

void PlayAnimator::OnStart() {
    if (AnimatorPath.empty()) return;
    engine::GameObject* go = Find(AnimatorPath);
    Animator = go != nullptr ? go->GetComponent<engine::Animator>() : nullptr;
}

void PlayAnimator::OnTriggerEnterExecute() {
    CountRun();
    if (engine::Animator* animator = Animator.Get()) animator->Play(ClipName);
}

// ---------------------------------------------------------------- sounds

void PlaySoundExecuter::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "gameSoundId", gameSoundId, engine::content::ReadInt);
    scene_paths::ReadPath(fields, "targetTrans", targetTransPath);
    engine::content::ReadIf(fields, "isOnce", isOnce, engine::content::ReadBool);
    engine::content::ReadIf(fields, "isNeedStop", isNeedStop, engine::content::ReadBool);
}

void PlaySoundExecuter::OnStart() {
    if (!targetTransPath.empty()) targetTrans = Find(targetTransPath);
}

void PlaySoundExecuter::OnTriggerEnterExecute() {
    if (!isEnabled) return;
    if (isOnce) isEnabled = false;
    CountRun();
    fw::SoundComponent* sound = GameEntry::Sound();
    // By now the run is counted and a one-shot is spent, so a missing sound component does not
    // leave it armed for the next enter.
    if (sound == nullptr) return;
    if (const engine::GameObject* target = targetTrans.Get())
        m_SerialId = SoundExtension::PlayEnvSound(*sound, gameSoundId, target->GetTransform().Position());
    else
        m_SerialId = SoundExtension::PlayEnvSound(*sound, gameSoundId);
}

void PlaySoundExecuter::OnTriggerExitExecute() {
    // With isOnce the enter has already cleared isEnabled, so the exit returns here and the sound
    // plays on unless the flag was set again.
    if (!isEnabled || !isNeedStop) return;
    if (fw::SoundComponent* sound = GameEntry::Sound()) sound->StopSound(m_SerialId, StopFadeSeconds);
}

// ---------------------------------------------------------------- the scene's look

void ChangeStyleExecuter::Load(const nlohmann::json& fields) {
    scene_paths::ReadPath(fields, "setting", settingPath);
    scene_paths::ReadEnum(fields, "sceneStyle", sceneStyle);
    engine::content::ReadIf(fields, "isWeather", isWeather, engine::content::ReadBool);
    scene_paths::ReadEnum(fields, "weatherStyle", weatherStyle);
}

void ChangeStyleExecuter::OnStart() {
    // A setting assigned beforehand is kept only when no path is authored. With neither, Find gets
    // an empty path and returns null, which ends in MarkMissing.
    if (settingPath.empty() && setting) return;
    engine::GameObject* go = Find(settingPath);
    setting = go != nullptr ? go->GetComponent<StyleScenesSetting>() : nullptr;
    if (!setting) MarkMissing("setting");
}

void ChangeStyleExecuter::OnTriggerEnterExecute() {
    if (IsBroken() || !isEnabled) return;
    isEnabled = false;
    CountRun();
    StyleScenesSetting* target = setting.Get();
    if (target == nullptr) return;
    target->sceneStyle = sceneStyle;
    target->weatherStart = isWeather;
    // The level is the enum's value plus one, so a value of 0 is written as level 1. It is written
    // even when isWeather is false.
    target->weatherLevel = static_cast<int>(weatherStyle) + 1;
}

// ---------------------------------------------------------------- the squad's guide

void MoveDirectionExecuter::Load(const nlohmann::json& fields) {
    scene_paths::ReadPath(fields, "GuidDirPoint", GuidDirPointPath);
}

void MoveDirectionExecuter::OnStart() {
    if (!GuidDirPointPath.empty()) GuidDirPoint = Find(GuidDirPointPath);
}

void MoveDirectionExecuter::OnTriggerEnterExecute() {
    CountRun();
    // GuidDirPoint is null when no path was given or nothing was found; the event is fired all the
    // same.
    FireGameEvent(this, UIRoleMoveDirArgs::Create(BattleRoleForwardTipsEnum::SET_DIR, nullptr, GuidDirPoint));
}

// ---------------------------------------------------------------- markers

void RoleActiveExecuter::OnTriggerEnterExecute() {
    if (isEnabled) CountRun();
    isEnabled = false;
}

void GuideExecuter::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "GroupID", GroupID, engine::content::ReadInt);
}

void GuideExecuter::OnTriggerEnterExecute() {
    // The count depends on the flag's old value, so it must come before the clearing; later enters
    // add nothing.
    if (isEnabled) CountRun();
    isEnabled = false;
}

} // namespace game
