#pragma once
// The behaviour on the root of every chapter-map asset ("ChapterMap_{difficulty}_{chapter}"): its stage
// points (the DrawPathPoint children in hierarchy order; stage number n is point n - 1), the line drawn
// through them, the markers over the boss stages not yet beaten, and the child "CameraPoint" from which
// the map is seen. Showing the line draws it point by point, one point every 0.03 s of real time; hiding
// it (or destroying the map) cuts that short, and then neither the step nor the markers follow.
//
// Authored fields: {"drawSpeed": seconds between steps of the repeating line draw (1),
//  "pointMesh": "<mesh name>", "pointMat": "<material asset>", "BossArrowRes": "<boss marker prefab>",
//  "BossMat": "<boss marker material asset>"}. A boss marker shows through the "_Cutoff" of its sprite
// renderer's copy of BossMat (1 hidden, falling to reveal).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class DrawPathLine;
class DrawPathPoint;

class BattleLineManager : public engine::Behaviour {
public:
    static constexpr const char* CameraPointName = "CameraPoint";
    // The seconds between two points of the line's drawing.
    static constexpr float PointStepSeconds = 0.03f;
    // A boss marker revealed on a win: the wait, then the fall of "_Cutoff" from 1 to 0.1.
    static constexpr float PassBossDelay = 0.3f;
    static constexpr float PassBossDuration = 0.8f;

    BattleLineManager() = default;
    BattleLineManager(const BattleLineManager& other) = default;

    void Load(const nlohmann::json& fields) override;

    float drawSpeed = 1.f;
    std::string pointMesh;
    std::string pointMat;
    std::string BossArrowRes;
    std::string BossMat;

    std::vector<engine::Ref<DrawPathPoint>> points;
    std::vector<engine::Vector3> pointPos;
    engine::Ref<DrawPathLine> line;
    std::vector<engine::Ref<engine::GameObject>> m_BossIcon;
    float m_WaitTime = PointStepSeconds;
    bool m_IsDestory = false;

    // Collects the points and the line, draws the line through the points and places a hidden marker
    // over every boss stage of the chapter and difficulty not yet passed.
    void Init(int chapter, int diff);
    // Marks the points from `stage` on as ahead (all behind with allPass). value true then sizes the
    // markers and draws the points one by one, running the callback and showing the markers at the end;
    // false hides the markers, the points and the line. Showing also tells the map's stage paths
    // (IStagePath) the stage the player stands at.
    void ActivePoint(bool value, int stage, std::function<void()> callback, bool allPass);
    // Sizes every marker by its distance to the main camera.
    void RefreshBossIcon();
    void SetBossIcon(bool active);
    // Stops the drawing and hides every point; nothing once the map is destroyed.
    void ClearPoint();
    // Reveals a new marker over the stage of that number.
    void PassBoss(int stageNumber);
    // The world position of the child "CameraPoint" (the map's own position without one).
    engine::Vector3 GetCameraPoint() const;
    // The position of the stage's point at Init; the origin for a stage without a point.
    engine::Vector3 GetStagePos(int stage) const;

    // Uniform scale of a marker that far from the camera: distance / 60 + 0.5.
    static float BossIconScale(float distanceToCamera) { return distanceToCamera / 60.f + 0.5f; }

    // The authored assets, read once (null when an asset is missing or broken; that is logged).
    std::shared_ptr<engine::Mesh> PointMesh();
    std::shared_ptr<engine::Material> PointMaterial();

protected:
    void OnDestroy() override;

private:
    engine::Routine PointAnim(std::function<void()> callback);
    // A new marker over the stage, with its own copy of BossMat at "_Cutoff" 1, hidden; null without a
    // marker template or a point for the stage.
    engine::GameObject* MakeBossIcon(int stageNumber);
    void SizeBossIcon(engine::GameObject& icon) const;
    std::shared_ptr<const engine::PrefabTemplate> BossTemplate();
    std::shared_ptr<const engine::Material> BossMaterial();

    std::shared_ptr<engine::Mesh> m_PointMesh;
    std::shared_ptr<engine::Material> m_PointMaterial;
    std::shared_ptr<const engine::PrefabTemplate> m_BossTemplate;
    std::shared_ptr<const engine::Material> m_BossMaterial;
    bool m_AssetsTried[3] = {false, false, false};
};

} // namespace game
