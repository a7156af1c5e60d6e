#include "game/campaign/SceneChapter.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/SceneChapterUpDateCompletEvent.h"
#include "game/core/GameEventFire.h"

namespace game {

std::string SceneChapter::MapObjectName() const {
    return MapObjectPrefix + std::to_string(m_Diff);
}

void SceneChapter::InitChapter() {
    ChapterManager& chapters = ChapterManager::Instance();
    const int target = chapters.GetChapterIndexById(chapters.GetHighestUnlockChapterId(m_Diff));
    if (m_SceneChapterIndex == 0 && target != 0) {
        m_SceneChapterIndex = target;
        m_SceneStageIndex = 1;
    }
    m_Map.Reset();
    if (engine::Engine* engine = engine::Engine::Current())
        m_Map = engine->GetWorld().FindActive(MapObjectName());
    m_Started = true;
    m_ReadyFrame = engine::Time::FrameCount() + 1;
}

bool SceneChapter::IsLoadComplete() const {
    if (!m_Started) return false;
    if (engine::Engine::Current() == nullptr) return true;
    return engine::Time::FrameCount() >= m_ReadyFrame;
}

void SceneChapter::RecordSceneData() {
    const std::optional<VOStageInfo> stage = ChapterManager::Instance().GetUnlockedHighestStageInfo(m_Diff);
    if (!stage) return;
    if (stage->StageState == 2)
        m_SceneStageIndex = stage->StageNumber + 1;
    else if (stage->StageState == 1)
        m_SceneStageIndex = stage->StageNumber;
    m_SceneChapterIndex = stage->ChapterIndex;
}

engine::GameObject* SceneChapter::MapObject() const {
    return m_Map.Get();
}

std::optional<engine::Vector3> SceneChapter::GetCameraPoint() const {
    engine::GameObject* map = m_Map.Get();
    if (map == nullptr) return std::nullopt;
    engine::Transform* point = map->GetTransform().FindPath(CameraPointName);
    if (point == nullptr) return std::nullopt;
    return point->Position();
}

void SceneChapter::ShowLineAni(int stage, const std::function<void()>& callback, bool allPass) {
    m_LineShown = true;
    m_LineStage = stage;
    m_LineAllPass = allPass;
    if (callback) callback();
}

void SceneChapter::HideLine() {
    m_LineShown = false;
}

void SceneChapter::PassBoss(int stageNum) {
    m_PassedBosses.push_back(stageNum);
}

void SceneChapter::MoveNextChapter(const std::function<void()>& arrow) {
    const int shown = m_SceneChapterIndex;
    RecordSceneData();
    if (m_SceneChapterIndex == shown) return;
    ShowLineAni(1, arrow, false);
    FireGameEvent(this, SceneChapterUpDateCompletEvent::Create());
}

engine::Vector3 SceneChapter::GetStagePos(int stage) const {
    engine::GameObject* map = m_Map.Get();
    if (map == nullptr) return engine::Vector3{};
    engine::Transform* point = map->GetTransform().FindPath(StagePointPrefix + std::to_string(stage));
    return point != nullptr ? point->Position() : engine::Vector3{};
}

} // namespace game
