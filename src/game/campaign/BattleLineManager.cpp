/*
 * Runs one chapter map: it finds the stage points and the line in the map's hierarchy, shows them
 * step by step and places the boss markers. Init has to come first, since it fills points and
 * pointPos, which the other methods read by the same index. ActivePoint then sets the points'
 * states and starts the PointAnim routine, which ends by running the callback and showing the
 * markers; ClearPoint and OnDestroy stop it. Points, line and markers are held as Ref and checked
 * at each use, as their objects may be gone by then.
 */
#include "game/campaign/BattleLineManager.h"

#include <exception>

#include "engine/AssetDatabase.h"
#include "engine/Camera.h"
#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/DrawPathLine.h"
#include "game/campaign/DrawPathPoint.h"
#include "game/campaign/IStagePath.h"
#include "game/core/GameEntry.h"
#include "game/data/battle/DRChapterStage.h"
#include "tween/Tweens.h"

namespace game {

namespace {

// The assets a map names are read where the map itself was loaded from.
engine::AssetDatabase* Assets(const engine::Component& c) {
    // The resource component's database goes first; the world's engine is asked only when that
    // gives none, and a component outside a world gets null.
    if (fw::ResourceComponent* resource = GameEntry::Resource())
        if (engine::AssetDatabase* assets = resource->Assets()) return assets;
    return c.GetWorld() != nullptr ? &c.GetWorld()->GetEngine().Assets() : nullptr;
}

// An asset the map names, read once; a missing or broken one is logged with the map's name and the
// field, and stays null.
template <class Read>
auto ReadAsset(const engine::Component& owner, bool& tried, const std::string& path, const char* field,
               Read read) -> decltype(read(*Assets(owner))) {
    using Result = decltype(read(*Assets(owner)));
    // tried is set before the read, so a broken asset is logged once and later calls return null
    // without another attempt. An empty path leaves tried unset.
    if (tried || path.empty()) return Result{};
    tried = true;
    engine::AssetDatabase* assets = Assets(owner);
    if (assets == nullptr) return Result{};
    try {
        return read(*assets);
    } catch (const std::exception& e) {
        fw::Log::Warning("章节地图 '" + owner.GetGameObject().Name() + "' 的 " + field + " 无法读取：" +
                         e.what());
        return Result{};
    }
}

} // namespace

void BattleLineManager::Load(const nlohmann::json& fields) {
    namespace content = engine::content;
    // Only names are taken here; the accessors below read the assets when they are first asked.
    content::ReadIf(fields, "drawSpeed", drawSpeed, content::ReadFloat);
    content::ReadIf(fields, "pointMesh", pointMesh, content::ReadString);
    content::ReadIf(fields, "pointMat", pointMat, content::ReadString);
    content::ReadIf(fields, "BossArrowRes", BossArrowRes, content::ReadString);
    content::ReadIf(fields, "BossMat", BossMat, content::ReadString);
}

std::shared_ptr<engine::Mesh> BattleLineManager::PointMesh() {
    // The mesh carries just the authored name, no asset is read for it here, and every caller gets
    // the same instance.
    if (!m_PointMesh && !pointMesh.empty()) {
        m_PointMesh = std::make_shared<engine::Mesh>();
        m_PointMesh->name = pointMesh;
    }
    return m_PointMesh;
}

std::shared_ptr<engine::Material> BattleLineManager::PointMaterial() {
    // The loaded material is copied once, so a change made for this map's points does not reach
    // the loaded one; all callers share the copy.
    if (!m_PointMaterial)
        if (auto read = ReadAsset(*this, m_AssetsTried[0], pointMat, "pointMat",
                                  [&](engine::AssetDatabase& a) { return a.LoadMaterial(pointMat); }))
            m_PointMaterial = std::make_shared<engine::Material>(*read);
    return m_PointMaterial;
}

std::shared_ptr<const engine::PrefabTemplate> BattleLineManager::BossTemplate() {
    if (!m_BossTemplate)
        m_BossTemplate = ReadAsset(*this, m_AssetsTried[1], BossArrowRes, "BossArrowRes",
                                   [&](engine::AssetDatabase& a) { return a.LoadPrefab(BossArrowRes); });
    return m_BossTemplate;
}

std::shared_ptr<const engine::Material> BattleLineManager::BossMaterial() {
    if (!m_BossMaterial)
        m_BossMaterial = ReadAsset(*this, m_AssetsTried[2], BossMat, "BossMat",
                                   [&](engine::AssetDatabase& a) { return a.LoadMaterial(BossMat); });
    return m_BossMaterial;
}

void BattleLineManager::Init(int chapter, int diff) {
    m_BossIcon.clear();
    m_IsDestory = false;
    m_WaitTime = PointStepSeconds;

    engine::GameObject& root = GetGameObject();
    points.clear();
    pointPos.clear();
    // Both lists grow together, so an index means the same stage in each: stage 3 is index 2.
    // Positions are taken once, so a point moved later keeps its old entry.
    for (DrawPathPoint* point : root.FindAllInChildren<DrawPathPoint>(true)) {
        point->DrawPointMesh(*this);
        points.emplace_back(point);
        pointPos.push_back(point->GetGameObject().GetTransform().Position());
    }
    DrawPathLine* drawn = root.FindInChildren<DrawPathLine>(true);
    line = drawn;
    if (drawn != nullptr) {
        drawn->manager = this;
        if (!points.empty()) drawn->DrawLine(pointPos);
    }

    const ChapterManager& chapters = ChapterManager::Instance();
    // pointPos must be filled before this loop, because MakeBossIcon refuses a stage number beyond
    // its size. A passed boss gets no marker here; PassBoss makes one for a fresh win.
    for (const DRChapterStage* boss : chapters.GetHasBossId(chapter, diff)) {
        if (chapters.IsStagePassedByIndex(boss->Chapter(), boss->Id())) continue;
        if (engine::GameObject* icon = MakeBossIcon(boss->StageNumber())) m_BossIcon.emplace_back(icon);
    }
}

engine::GameObject* BattleLineManager::MakeBossIcon(int stageNumber) {
    const std::shared_ptr<const engine::PrefabTemplate> tmpl = BossTemplate();
    engine::World* world = GetWorld();
    // With 8 points the numbers 1 to 8 are accepted; 0 and 9 give null before anything is
    // instantiated.
    if (tmpl == nullptr || world == nullptr || stageNumber < 1 ||
        stageNumber > static_cast<int>(pointPos.size()))
        return nullptr;
    engine::GameObject& icon = world->Instantiate(tmpl->root, &GetGameObject().GetTransform());
    icon.GetTransform().SetPosition(GetStagePos(stageNumber));
    if (auto* sprite = icon.FindInChildren<engine::SpriteRenderer>(true)) {
        const std::shared_ptr<const engine::Material> shared = BossMaterial();
        // Each marker needs a material of its own: PassBoss animates "_Cutoff" on one sprite, and
        // a shared material would change the other markers with it.
        sprite->sharedMaterial = shared ? std::make_shared<engine::Material>(*shared) : nullptr;
        sprite->material().SetFloat("_Cutoff", 1.f);
    }
    icon.SetActive(false);
    return &icon;
}

void BattleLineManager::SizeBossIcon(engine::GameObject& icon) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    engine::Transform& t = icon.GetTransform();
    const float distance = (t.Position() - camera->GetGameObject().GetTransform().Position()).Magnitude();
    // A marker 30 units away gets scale 1, one 60 units away 1.5.
    const float scale = BossIconScale(distance);
    t.SetLocalScale(engine::Vector3(scale, scale, scale));
}

void BattleLineManager::ActivePoint(bool value, int stage, std::function<void()> callback, bool allPass) {
    // With stage 3 and 5 points, indexes 0 and 1 become Lock and 2 to 4 Unlock; allPass makes all
    // five Lock.
    for (size_t j = 0; j < points.size(); ++j) {
        DrawPathPoint* point = points[j].Get();
        if (point == nullptr) continue;
        point->pointState =
            !allPass && static_cast<int>(j) >= stage - 1 ? PathPointState::Unlock : PathPointState::Lock;
        point->PointColSet();
    }
    if (value) {
        // With allPass the paths are told one more than the number of points, 6 for 5 points,
        // which places the player past the last stage.
        const int current = allPass ? static_cast<int>(points.size()) + 1 : stage;
        for (IStagePath* path : GetGameObject().FindAllInChildren<IStagePath>(true))
            path->ShowStage(current);
        RefreshBossIcon();
        // Starting does not end a drawing already under way, so the line has to be hidden first
        // when it is shown again.
        StartRoutine(PointAnim(std::move(callback)));
        return;
    }
    SetBossIcon(false);
    ClearPoint();
    if (DrawPathLine* drawn = line.Get()) drawn->ClearLine();
}

void BattleLineManager::RefreshBossIcon() {
    for (const engine::Ref<engine::GameObject>& icon : m_BossIcon)
        if (engine::GameObject* go = icon.Get()) SizeBossIcon(*go);
}

void BattleLineManager::SetBossIcon(bool active) {
    for (const engine::Ref<engine::GameObject>& icon : m_BossIcon)
        if (engine::GameObject* go = icon.Get()) go->SetActive(active);
}

void BattleLineManager::ClearPoint() {
    if (m_IsDestory) return;
    // Stopping the routine also drops its callback and the showing of the markers, since both come
    // after its last wait.
    StopAllRoutines();
    for (const engine::Ref<DrawPathPoint>& point : points)
        if (DrawPathPoint* p = point.Get()) p->SetActive(false);
}

engine::Routine BattleLineManager::PointAnim(std::function<void()> callback) {
    // With 4 points the line is set to 0.25, 0.5, 0.75 and 1, each together with its point.
    // Without points the callback and the markers follow at once.
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        if (DrawPathPoint* point = points[i].Get()) point->SetActive(true);
        if (DrawPathLine* drawn = line.Get())
            drawn->SetLineAnim(static_cast<float>(i + 1) / static_cast<float>(count));
        co_await engine::WaitRealSeconds{m_WaitTime};
    }
    if (callback) callback();
    SetBossIcon(true);
}

void BattleLineManager::PassBoss(int stageNumber) {
    // The marker is not added to m_BossIcon, so SetBossIcon and RefreshBossIcon pass it by; it is
    // sized once, before it shows.
    engine::GameObject* icon = MakeBossIcon(stageNumber);
    if (icon == nullptr) return;
    SizeBossIcon(*icon);
    icon->SetActive(true);
    if (auto* effect = icon->FindInChildren<engine::ParticleSystem>(true)) effect->Play(true);
    auto* sprite = icon->FindInChildren<engine::SpriteRenderer>(true);
    if (sprite == nullptr) return;
    // The fall of "_Cutoff" runs from 0.3 s to 1.1 s after the call, in unscaled time, so a
    // stopped time scale does not freeze it.
    tween::MaterialFloatTo(sprite->material(), "_Cutoff", 1.f, 0.1f, PassBossDuration)
        .Delay(PassBossDelay)
        .Ease(engine::Ease::Linear)
        .Clock(tween::Clock::Unscaled)
        .Target(engine::Ref<engine::SpriteRenderer>(sprite));
}

engine::Vector3 BattleLineManager::GetCameraPoint() const {
    const engine::Transform& t = GetGameObject().GetTransform();
    const engine::Transform* point = t.FindPath(CameraPointName);
    return point != nullptr ? point->Position() : t.Position();
}

engine::Vector3 BattleLineManager::GetStagePos(int stage) const {
    if (stage < 1 || stage > static_cast<int>(pointPos.size())) return engine::Vector3{};
    return pointPos[static_cast<size_t>(stage - 1)];
}

void BattleLineManager::OnDestroy() {
    // The flag turns any later ClearPoint into a no-op until Init resets it.
    m_IsDestory = true;
    StopAllRoutines();
    for (const engine::Ref<DrawPathPoint>& point : points)
        if (DrawPathPoint* p = point.Get()) p->SetActive(false);
}

} // namespace game
