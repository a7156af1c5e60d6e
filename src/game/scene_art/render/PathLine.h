#pragma once
// A stage path drawn in a scene: one marker (PathPoint) per stage point and one line "Path_" + i between
// points i - 1 and i, built when the object wakes. The markers show which stages are behind, current and
// ahead; the lines carry the unlock colour, the current-stage colour and a progress colour whose alpha
// shows how far the progress has run. The progress animations end with SceneChapterUpDateCompletEvent,
// sent by the path. Stages are numbered from 1, points and lines from 0. Disabling or destroying the path
// destroys its lines at once; it is not built again.
//
// Authored fields: {"cameraPoint": "<child path>", "pointTexture": [current, locked, unlocked],
//  "pathPoints": ["<child path>", ...], "pointMesh": "<mesh name>", "pointMat": {material},
//  "lineMat": {material}, "unLockCol": [r,g,b,a], "progressCol": [r,g,b,a],
//  "currentPointColor": [r,g,b,a], "lineWidth": [start, end]}. Without "pointMesh" or "pointMat" a marker
// keeps the mesh and material its object already shows (a chapter map's stage point).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/HandlerList.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/core/Ref.h"
#include "game/campaign/IStagePath.h"

namespace game {

class PathPoint;

class PathLine : public engine::Behaviour, public IStagePath {
public:
    // The arrow callback's two vectors: the stage's position and its arrow scale.
    using Arrow = std::function<void(const std::array<engine::Vector3, 2>&)>;
    static constexpr float FillSeconds = 0.8f;
    static constexpr float MoveNextSeconds = 1.f;

    PathLine() = default;
    // A copy keeps the authored values and builds its own path when it wakes.
    PathLine(const PathLine& other);

    engine::Ref<engine::Transform> m_CameraPoint;
    // [0] current stage, [1] locked, [2] unlocked.
    std::array<std::string, 3> pointTexture;
    std::vector<engine::Ref<engine::Transform>> pathPoints;
    std::shared_ptr<engine::Mesh> pointMesh;
    std::shared_ptr<engine::Material> pointMat;
    std::shared_ptr<engine::Material> lineMat;
    engine::Color unLockCol{1.f, 1.f, 1.f, 1.f};
    engine::Color progressCol{1.f, 1.f, 1.f, 1.f};
    engine::Color currentPointColor{1.f, 1.f, 1.f, 1.f};
    engine::Vector2 lineWidth{1.f, 1.f};

    // Raised with a 0-based point index; every marker listens.
    engine::HandlerList<int> PointSetEvent;
    std::vector<engine::Ref<engine::LineRenderer>> lines;
    std::vector<engine::MaterialPropertyBlock> mate;
    std::vector<engine::Ref<PathPoint>> pathPointSet;

    void SetCurrentPoint(int stage);
    void SetProgress(int stage);
    void ProgressAni(int stage, Arrow arrow = {});
    void MoveNextProgress(int stage, Arrow arrow = {});
    std::array<engine::Vector3, 2> GetStagePos(int stage) const;
    float GetArrowSize(int stage) const;
    engine::Vector3 GetLastStagePos() const;
    engine::Transform* GetCameraPoint() const { return m_CameraPoint.Get(); }

    // The widths (start, end) of line i of a path of `total` segments: the authored widths eased along
    // the smoothstep t^2 (3 - 2t) at t = i / total and (i + 1) / total, both clamped to 0..1.
    engine::Vector2 CalculateWidth(int total, int i) const;

    // The markers and lines built, for the report.
    int PointCount() const { return static_cast<int>(pathPointSet.size()); }
    int LineCount() const { return static_cast<int>(lines.size()); }

    // A chapter map shows its points: the stage becomes the current one, the lines before it lit.
    void ShowStage(int stage) override;
    // The markers and lines of the path a chapter map showed last in this run.
    struct Shown {
        int points = 0;
        int lines = 0;
    };
    static const std::optional<Shown>& LastShown();
    static void ForgetShown();

    void Load(const nlohmann::json& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { DestroyLines(); }
    void OnDestroy() override { DestroyLines(); }

private:
    void Build();
    void DestroyLines();
    void SetLineProgressAlpha(size_t line, float alpha);
    void Finish(int stage, const Arrow& arrow);

    std::string m_CameraPath;
    std::vector<std::string> m_PointPaths;
    bool m_Built = false;
};

class PathPoint : public engine::Behaviour {
public:
    PathPoint() = default;
    PathPoint(const PathPoint& other) = default;

    std::string m_Current;
    std::string m_Lock;
    std::string m_UnLock;
    engine::Color currLevelCol;
    engine::Color sourceCol;
    engine::MaterialPropertyBlock m_prop;
    engine::Ref<PathLine> pathLine;
    // The number after the "_" of the object's name; -1 when the name carries none.
    int _index = -1;
    engine::Ref<engine::MeshFilter> pm;
    engine::Ref<engine::MeshRenderer> mr;

    void Init(std::shared_ptr<engine::Material> pointMat, std::shared_ptr<engine::Mesh> pointMesh);
    // The marker of that index shows the current texture and colour and publishes its position as the
    // global "_CurrPoint"; one before it shows the unlocked texture, one after it the locked texture.
    void SetPointCol(int index);
    void RecoverPointCol();
    // The texture the marker shows now.
    std::string ShownTexture() const { return m_prop.GetTexture("_MainTex"); }

protected:
    void OnDestroy() override;

private:
    void Apply();
    engine::HandlerList<int>::Id m_Subscription = 0;
};

} // namespace game
