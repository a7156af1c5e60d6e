#pragma once
// The executers that play things, change the scene's look or steer the squad's guide arrow:
// - CGControlExecuter ("playDirector"): plays the timeline on the first enter only.
// - PlayAnimator ("Animator", "ClipName"): plays the state on every enter.
// - PlaySoundExecuter ("gameSoundId", "targetTrans", "isOnce", "isNeedStop"): plays the environment
//   sound (3D at the target when it has one, else 2D); on exit, while still enabled and with
//   isNeedStop, stops it with a 0.5-s fade.
// - ChangeStyleExecuter ("setting", "sceneStyle", "isWeather", "weatherStyle"): once, writes the
//   style, the weather switch and the weather level (weatherStyle + 1) into the scene's setting.
// - MoveDirectionExecuter ("GuidDirPoint"): on every enter points the squad's direction guide at the
//   guide point.
// - RoleActiveExecuter and GuideExecuter ("GroupID", not read): an enter only clears isEnabled.
#include <string>

#include "engine/GameObject.h"
#include "engine/TimelinePlayer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/data/sceneconfig/SceneStyle.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/triggers/SceneObjectExecuter.h"
#include "game/scene_art/triggers/WeatherStyle.h"

namespace game {

class CGControlExecuter : public SceneObjectExecuter {
public:
    CGControlExecuter() = default;
    CGControlExecuter(const CGControlExecuter& other) = default;

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    std::string playDirectorPath;
    engine::Ref<engine::TimelinePlayer> playDirector;

protected:
    void OnStart() override;
};

class PlayAnimator : public SceneObjectExecuter {
public:
    PlayAnimator() = default;
    PlayAnimator(const PlayAnimator& other) = default;

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    std::string AnimatorPath;
    std::string ClipName;
    engine::Ref<engine::Animator> Animator;

protected:
    void OnStart() override;
};

class PlaySoundExecuter : public SceneObjectExecuter {
public:
    // The fade of the stop on exit.
    static constexpr float StopFadeSeconds = 0.5f;

    PlaySoundExecuter() = default;
    PlaySoundExecuter(const PlaySoundExecuter& other)
        : SceneObjectExecuter(other), gameSoundId(other.gameSoundId), targetTransPath(other.targetTransPath),
          isOnce(other.isOnce), isNeedStop(other.isNeedStop) {}

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;
    void OnTriggerExitExecute() override;

    int SerialId() const { return m_SerialId; }

    int gameSoundId = 0;
    std::string targetTransPath;
    engine::Ref<engine::GameObject> targetTrans;
    bool isOnce = false;
    bool isNeedStop = false;

protected:
    void OnStart() override;

private:
    int m_SerialId = 0;
};

class ChangeStyleExecuter : public SceneObjectExecuter {
public:
    ChangeStyleExecuter() = default;
    ChangeStyleExecuter(const ChangeStyleExecuter& other)
        : SceneObjectExecuter(other), settingPath(other.settingPath), sceneStyle(other.sceneStyle),
          isWeather(other.isWeather), weatherStyle(other.weatherStyle) {}

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    // The object carrying the scene's StyleScenesSetting.
    std::string settingPath;
    engine::Ref<StyleScenesSetting> setting;
    SceneStyle sceneStyle = SceneStyle::Daytime;
    bool isWeather = false;
    WeatherStyle weatherStyle = WeatherStyle::Level1;

protected:
    void OnStart() override;
};

class MoveDirectionExecuter : public SceneObjectExecuter {
public:
    MoveDirectionExecuter() = default;
    MoveDirectionExecuter(const MoveDirectionExecuter& other)
        : SceneObjectExecuter(other), GuidDirPointPath(other.GuidDirPointPath) {}

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    std::string GuidDirPointPath;
    engine::Ref<engine::GameObject> GuidDirPoint;

protected:
    void OnStart() override;
};

class RoleActiveExecuter : public SceneObjectExecuter {
public:
    RoleActiveExecuter() = default;
    RoleActiveExecuter(const RoleActiveExecuter& other) = default;

    void OnTriggerEnterExecute() override;
};

class GuideExecuter : public SceneObjectExecuter {
public:
    GuideExecuter() = default;
    GuideExecuter(const GuideExecuter& other) = default;

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    int GroupID = 0;
};

} // namespace game
