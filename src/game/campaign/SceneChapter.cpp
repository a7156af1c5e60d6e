/*
 * Places one difficulty's chapter lines in the menu scene and moves the view from one to the next.
 * InitChapter picks the chapters from the progress and starts up to two loads, whose callbacks
 * fill the current and next line and raise a shared counter that IsLoadComplete polls. Calls that
 * show, hide or query a line go to the current one and do nothing, or return an empty result,
 * while there is none. Callbacks test a life token, and loads also a serial number, so late
 * arrivals are dropped.
 */
#include "game/campaign/SceneChapter.h"

#include <any>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/SceneChapterUpDateCompletEvent.h"
#include "game/core/AssetUtility.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "tween/Tweens.h"

namespace game {

std::string SceneChapter::ChapterAssetName(int chapter) const {
    return AssetPrefix + std::to_string(m_Diff) + "_" + std::to_string(chapter);
}

// With chapter 3 shown and 4 the highest open, two loads each add 1 to m_IsLoaded. With 3 shown
// and 3 open, one load adds 1 and the unneeded next line counts as the other. With 0 shown and 4
// open, the counter starts at 1 and the single load of 4 brings it to 2.
void SceneChapter::InitChapter() {
    ChapterManager& chapters = ChapterManager::Instance();
    const int target = chapters.GetChapterIndexById(chapters.GetHighestUnlockChapterId(m_Diff));
    // Raised before anything is loaded, so callbacks of an earlier call carry an older serial and
    // neither place a line nor count towards the new total.
    ++m_LoadSerial;
    m_ReadyFrame = engine::Time::FrameCount() + 1;
    // Lines of an earlier call that are still there (the same menu scene) make way for the new ones.
    for (engine::Ref<BattleLineManager>* line : {&m_Current, &m_Next}) {
        if (BattleLineManager* old = line->Get()) engine::Object::Destroy(&old->GetGameObject());
        line->Reset();
    }
    // The scene is remembered by name, not by pointer, because it may be gone when an asset
    // arrives; the callback looks it up again.
    m_SceneName.clear();
    if (engine::Engine* engine = engine::Engine::Current()) {
        const std::vector<std::string> scenes = engine->GetWorld().LoadedSceneNames();
        if (!scenes.empty()) m_SceneName = scenes.back();
    }

    // The reset comes before the loads: a callback that ran during LoadLine would otherwise have
    // its count wiped.
    m_IsLoaded = 0;
    m_NothingToShow = m_SceneChapterIndex == 0 && target == 0;
    if (m_NothingToShow) {
        m_IsLoaded = 2;
        return;
    }
    if (m_SceneChapterIndex != 0)
        LoadLine(m_SceneChapterIndex, true);
    else
        m_IsLoaded = 1;
    if (m_SceneChapterIndex == target) {
        ++m_IsLoaded;
        return;
    }
    if (m_SceneChapterIndex == 0) {
        m_SceneChapterIndex = target;
        m_SceneStageIndex = 1;
        LoadLine(target, true);
    } else {
        LoadLine(target, false);
    }
}

void SceneChapter::LoadLine(int chapter, bool asCurrent) {
    LoadCurrentChapter(chapter, [this, chapter, asCurrent](engine::GameObject& instance) {
        BattleLineManager* line = instance.GetComponent<BattleLineManager>();
        if (line == nullptr) {
            fw::Log::Warning("章节地图 '" + instance.Name() + "' 没有 BattleLineManager。");
            return;
        }
        (asCurrent ? m_Current : m_Next) = line;
        line->Init(chapter, m_Diff);
        // Counted after Init, so a counted line is an initialised one; a prefab without the
        // component returns earlier and leaves the counter short.
        ++m_IsLoaded;
    });
}

void SceneChapter::LoadCurrentChapter(int chapter, std::function<void(engine::GameObject&)> loaded) {
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr) {
        fw::Log::Warning("章节地图无法加载：没有资源组件。");
        return;
    }
    const int serial = m_LoadSerial;
    fw::LoadAssetCallbacks callbacks;
    callbacks.success = [this, serial, life = std::weak_ptr<bool>(m_Life)](
                            const std::string&, std::shared_ptr<const fw::Asset> asset, float,
                            const std::any& userData) {
        // The life token is tested first: m_LoadSerial belongs to the map and must not be read
        // once the map is destroyed.
        if (life.expired() || serial != m_LoadSerial) return;
        engine::Engine* engine = engine::Engine::Current();
        if (engine == nullptr || asset == nullptr || asset->Prefab() == nullptr) return;
        engine::World& world = engine->GetWorld();
        engine::Scene* scene = world.FindScene(m_SceneName);
        if (scene == nullptr) return; // the menu scene went before its map arrived
        engine::GameObject& instance = world.Instantiate(asset->Prefab()->root);
        world.AdoptRoot(instance, scene);
        // The cast gives null unless the stored type matches exactly, so the step must be handed
        // over as this same std::function type to run.
        if (const auto* then = std::any_cast<std::function<void(engine::GameObject&)>>(&userData))
            (*then)(instance);
    };
    callbacks.failure = [](const std::string& assetName, fw::LoadStatus, const std::string& errorMessage,
                           const std::any&) {
        fw::Log::Warning("章节地图加载失败：'" + assetName + "'，" + errorMessage);
    };
    resource->LoadAsset(AssetUtility::GetChapterMapAsset(ChapterAssetName(chapter)), std::move(callbacks),
                        std::move(loaded));
}

bool SceneChapter::IsLoadComplete() const {
    if (m_IsLoaded < 2 || (!m_Current && !m_NothingToShow)) return false;
    // However early its loads arrive, the map settles in the frame after InitChapter, so the start-up
    // takes the same frames whether the menu shows a map or none.
    return engine::Engine::Current() == nullptr || engine::Time::FrameCount() >= m_ReadyFrame;
}

void SceneChapter::RecordSceneData() {
    const std::optional<VOStageInfo> stage = ChapterManager::Instance().GetUnlockedHighestStageInfo(m_Diff);
    if (!stage) return;
    // Stage 4 in state 2 gives stage index 5, and in state 1 it gives 4; another state keeps the
    // old stage index while the chapter index is still taken.
    if (stage->StageState == 2)
        m_SceneStageIndex = stage->StageNumber + 1;
    else if (stage->StageState == 1)
        m_SceneStageIndex = stage->StageNumber;
    m_SceneChapterIndex = stage->ChapterIndex;
}

void SceneChapter::ShowLineAni(int stage, const std::function<void()>& callback, bool allPass) {
    if (BattleLineManager* current = m_Current.Get()) current->ActivePoint(true, stage, callback, allPass);
}

void SceneChapter::HideLine() {
    if (BattleLineManager* current = m_Current.Get()) current->ActivePoint(false, 0, {}, false);
}

void SceneChapter::PassBoss(int stageNum) {
    if (BattleLineManager* current = m_Current.Get()) current->PassBoss(stageNum);
}

void SceneChapter::MoveNextChapter(const std::function<void()>& arrow) {
    RecordSceneData();
    BattleLineManager* next = m_Next.Get();
    if (next == nullptr) return;
    auto arrive = [this, arrow, life = std::weak_ptr<bool>(m_Life)] {
        if (life.expired()) return;
        // m_Next is not cleared here, so both references name the same line until InitChapter
        // resets them.
        m_Current = m_Next;
        ShowLineAni(1, arrow, false);
        FireGameEvent(this, SceneChapterUpDateCompletEvent::Create());
    };
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        arrive();
        return;
    }
    // The unscaled clock keeps the flight at two real seconds even when game time is slowed or
    // paused.
    tween::MoveTo(camera->GetGameObject().GetTransform(), next->GetCameraPoint(), MoveNextSeconds)
        .Ease(engine::Ease::InOutCubic)
        .Clock(tween::Clock::Unscaled)
        .OnComplete(std::move(arrive));
}

engine::Vector3 SceneChapter::GetStagePos(int stage) const {
    const BattleLineManager* current = m_Current.Get();
    return current != nullptr ? current->GetStagePos(stage) : engine::Vector3{};
}

std::optional<engine::Vector3> SceneChapter::GetCameraPoint() const {
    const BattleLineManager* current = m_Current.Get();
    if (current == nullptr) return std::nullopt;
    return current->GetCameraPoint();
}

} // namespace game
