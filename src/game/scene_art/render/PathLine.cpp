/*
 * Turns a list of child transforms into a drawn stage path and animates progress along it.
 * OnCreate resolves the authored child paths, then Build names the points, attaches a marker to
 * each and joins neighbours with line objects. OnStart initialises the markers, which read their
 * index back from those names and subscribe to PointSetEvent. Stage changes reach the markers
 * through that event, while the lines are recoloured directly through the property blocks in mate,
 * which runs parallel to lines. Stage s is point s - 1 and is reached by line s - 2.
 */
#include "game/scene_art/render/PathLine.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/ShaderGlobals.h"
#include "engine/World.h"
#include "engine/math/Quaternion.h"
#include "game/campaign/SceneChapterUpDateCompletEvent.h"
#include "game/core/GameEventFire.h"
#include "tween/Tweens.h"

namespace game {

namespace {

// Smoothstep easing: 0 and 1 map to themselves with zero slope, so the width changes gently at
// both ends; 0.25 gives 0.15625.
float Smooth(float t) {
    return t * t * (3.f - 2.f * t);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// One slot shared by every PathLine and built on first use. It is empty until ShowStage runs and
// again after ForgetShown, so readers must test it.
std::optional<PathLine::Shown>& LastShownSlot() {
    static std::optional<PathLine::Shown> shown;
    return shown;
}

std::vector<std::string> ReadPaths(const nlohmann::json& value, std::string_view member) {
    if (!value.is_array())
        throw std::runtime_error("PathLine." + std::string(member) + " must be a list of names");
    std::vector<std::string> out;
    for (const nlohmann::json& name : value)
        out.push_back(engine::content::ReadString(name, member));
    return out;
}

// A missing member gives null, which Load takes as "keep the present material"; a member of the
// wrong type throws.
std::shared_ptr<engine::Material> ReadMaterial(const nlohmann::json& fields, std::string_view member) {
    const nlohmann::json* value = engine::content::FindMember(fields, member);
    if (value == nullptr) return nullptr;
    if (!value->is_object())
        throw std::runtime_error("PathLine." + std::string(member) + " must be a material");
    return std::make_shared<engine::Material>(engine::Material::FromJson(*value));
}

} // namespace

// Resolved references, lines, markers and event handlers are not copied, and m_Built starts false.
// The copy resolves m_PointPaths under its own transform in OnCreate instead of pointing at the
// other object's children.
PathLine::PathLine(const PathLine& other)
    : engine::Behaviour(other), pointTexture(other.pointTexture), pointMesh(other.pointMesh),
      pointMat(other.pointMat), lineMat(other.lineMat), unLockCol(other.unLockCol),
      progressCol(other.progressCol), currentPointColor(other.currentPointColor), lineWidth(other.lineWidth),
      m_CameraPath(other.m_CameraPath), m_PointPaths(other.m_PointPaths) {}

void PathLine::Load(const nlohmann::json& fields) {
    namespace content = engine::content;
    content::ReadIf(fields, "cameraPoint", m_CameraPath, content::ReadString);
    if (const nlohmann::json* textures = content::FindMember(fields, "pointTexture")) {
        // Read into a temporary and checked first, so a list of the wrong length throws before
        // pointTexture changes. PathPoint::Init later takes the entries by position.
        const std::vector<std::string> read = ReadPaths(*textures, "pointTexture");
        if (read.size() != pointTexture.size())
            throw std::runtime_error(
                "PathLine.pointTexture must name three textures: current, locked, unlocked");
        std::copy(read.begin(), read.end(), pointTexture.begin());
    }
    if (const nlohmann::json* points = content::FindMember(fields, "pathPoints"))
        m_PointPaths = ReadPaths(*points, "pathPoints");
    if (const nlohmann::json* mesh = content::FindMember(fields, "pointMesh")) {
        pointMesh = std::make_shared<engine::Mesh>();
        pointMesh->name = content::ReadString(*mesh, "pointMesh");
    }
    if (auto m = ReadMaterial(fields, "pointMat")) pointMat = std::move(m);
    if (auto m = ReadMaterial(fields, "lineMat")) lineMat = std::move(m);
    content::ReadIf(fields, "unLockCol", unLockCol, content::ReadColor);
    content::ReadIf(fields, "progressCol", progressCol, content::ReadColor);
    content::ReadIf(fields, "currentPointColor", currentPointColor, content::ReadColor);
    content::ReadIf(fields, "lineWidth", lineWidth, content::ReadVector2);
}

engine::Vector2 PathLine::CalculateWidth(int total, int i) const {
    const float t0 = total > 0 ? std::clamp(static_cast<float>(i) / total, 0.f, 1.f) : 1.f;
    const float t1 = total > 0 ? std::clamp(static_cast<float>(i + 1) / total, 0.f, 1.f) : 1.f;
    return {Lerp(lineWidth.x, lineWidth.y, Smooth(t0)), Lerp(lineWidth.x, lineWidth.y, Smooth(t1))};
}

void PathLine::OnCreate() {
    engine::Transform& self = GetTransform();
    if (!m_CameraPath.empty() && !m_CameraPoint) m_CameraPoint = self.FindPath(m_CameraPath);
    // Points already placed in pathPoints win over the authored paths. A path that finds no child
    // is skipped, so the points after it move up one index.
    if (pathPoints.empty())
        for (const std::string& path : m_PointPaths)
            if (engine::Transform* point = self.FindPath(path)) pathPoints.emplace_back(point);
    Build();
}

void PathLine::Build() {
    if (m_Built) return;
    // Set before any work, so a path without usable points is not tried again either.
    m_Built = true;
    lines.clear();
    mate.clear();
    pathPointSet.clear();
    std::vector<engine::Transform*> points;
    for (const engine::Ref<engine::Transform>& ref : pathPoints)
        if (engine::Transform* t = ref.Get()) points.push_back(t);
    if (points.empty()) return;
    engine::World* world = GetWorld();
    // The number of segments, one fewer than the points. A single point gives 0, and the loop then
    // makes a marker but no line.
    const int total = static_cast<int>(points.size()) - 1;
    for (size_t i = 0; i < points.size(); ++i) {
        engine::GameObject& go = points[i]->GetGameObject();
        // The name is data: PathPoint::Init parses the digits after the underscore as the marker's
        // index, so it has to be set before OnStart.
        go.SetName("Point_" + std::to_string(i));
        PathPoint* marker = go.GetComponent<PathPoint>();
        if (marker == nullptr) marker = &go.AddComponent<PathPoint>();
        pathPointSet.emplace_back(marker);
        engine::MaterialPropertyBlock block;
        block.SetColor("_MainColor", unLockCol);
        block.SetColor("_CurrLvLitCol", currentPointColor);
        // The first point has no predecessor to join. Without a world the markers are still made,
        // but no lines.
        if (i == 0 || world == nullptr) continue;
        engine::GameObject& lineObject = world->CreateObject("Path_" + std::to_string(i), &GetTransform());
        // The quarter turn about x brings the object's z axis onto the line of the parent's y
        // axis. TransformZ alignment takes the ribbon's facing from that z axis, not from the
        // camera.
        lineObject.GetTransform().SetLocalRotation(engine::Quaternion::Euler(90.f, 0.f, 0.f));
        engine::LineRenderer& line = lineObject.AddComponent<engine::LineRenderer>();
        line.sharedMaterial = lineMat;
        line.alignment = engine::LineAlignment::TransformZ;
        const engine::Vector2 width = CalculateWidth(total, static_cast<int>(i));
        line.startWidth = width.x;
        line.endWidth = width.y;
        line.SetPoints({points[i - 1]->Position(), points[i]->Position()});
        line.SetPropertyBlock(block);
        // lines and mate grow together, so entry n of both belongs to the object "Path_" + (n +
        // 1): five points give Path_1 to Path_4 at indices 0 to 3.
        lines.emplace_back(&line);
        mate.push_back(std::move(block));
    }
}

void PathLine::OnStart() {
    for (const engine::Ref<PathPoint>& ref : pathPointSet)
        if (PathPoint* marker = ref.Get()) marker->Init(pointMat, pointMesh);
}

// Both OnDisable and OnDestroy call this; the cleared list leaves the second call nothing to do.
// mate is kept, but SetLineProgressAlpha also checks the length of lines, so a later call finds no
// line to change.
void PathLine::DestroyLines() {
    engine::World* world = GetWorld();
    for (const engine::Ref<engine::LineRenderer>& ref : lines)
        if (engine::LineRenderer* line = ref.Get(); line != nullptr && world != nullptr)
            world->DestroyNow(&line->GetGameObject());
    lines.clear();
}

void PathLine::ShowStage(int stage) {
    SetCurrentPoint(stage);
    SetProgress(stage);
    LastShownSlot() = Shown{PointCount(), LineCount()};
}

const std::optional<PathLine::Shown>& PathLine::LastShown() {
    return LastShownSlot();
}

void PathLine::ForgetShown() {
    LastShownSlot().reset();
}

void PathLine::SetCurrentPoint(int stage) {
    PointSetEvent.Invoke("PathLine.PointSetEvent", stage - 1);
}

void PathLine::SetLineProgressAlpha(size_t n, float alpha) {
    // Indices past the last line are ignored, so callers may pass a stage beyond the end of the
    // path.
    if (n >= lines.size() || n >= mate.size()) return;
    // Only this copy takes the new alpha; progressCol keeps its own. The stored block still holds
    // the two colours set in Build, so they go to the line together with the progress colour.
    engine::Color c = progressCol;
    c.a = alpha;
    mate[n].SetColor("_ProgressCol", c);
    if (engine::LineRenderer* line = lines[n].Get()) line->SetPropertyBlock(mate[n]);
}

void PathLine::SetProgress(int stage) {
    for (size_t n = 0; n < lines.size(); ++n)
        SetLineProgressAlpha(n, static_cast<int>(n) <= stage - 2 ? 1.f : 0.f);
}

void PathLine::Finish(int stage, const Arrow& arrow) {
    // Calling an empty std::function throws, hence the test. The callback runs before the event is
    // fired.
    if (arrow) arrow(GetStagePos(stage));
    FireGameEvent(this, SceneChapterUpDateCompletEvent::Create());
}

void PathLine::ProgressAni(int stage, Arrow arrow) {
    SetCurrentPoint(stage);
    // Stage 1 has no line before it, so it finishes at once. The guard also keeps the division
    // below from dividing by zero.
    if (stage <= 1) {
        Finish(stage, arrow);
        return;
    }
    SetProgress(1);
    // The whole fill is meant to last FillSeconds whatever the stage: stage 5 fills four lines one
    // after another at 0.2 seconds each.
    const float each = FillSeconds / static_cast<float>(stage - 1);
    tween::Sequence sequence = tween::NewSequence();
    for (int n = 0; n < stage - 1; ++n)
        sequence.Append(tween::To([this] { return progressCol.a; },
                                  [this, n](float a) { SetLineProgressAlpha(static_cast<size_t>(n), a); },
                                  1.f, each)
                            .Ease(engine::Ease::Linear));
    // Appended last, so the callback and the event follow the final line. arrow moves into the
    // lambda because ProgressAni has returned by the time it is needed.
    sequence.AppendCall([this, stage, arrow = std::move(arrow)] { Finish(stage, arrow); });
    sequence.Target(this);
}

void PathLine::MoveNextProgress(int stage, Arrow arrow) {
    // No line leads to a stage below 2, so nothing runs here, neither the callback nor the event.
    if (stage < 2) return;
    const size_t n = static_cast<size_t>(stage - 2);
    tween::To([this] { return progressCol.a; }, [this, n](float a) { SetLineProgressAlpha(n, a); }, 1.f,
              MoveNextSeconds)
        .Ease(engine::Ease::Linear)
        .OnComplete([this, stage, arrow = std::move(arrow)] {
            // Unlike in ProgressAni, the current marker changes only once the line has filled.
            SetCurrentPoint(stage);
            Finish(stage, arrow);
        })
        .Target(this);
}

// Grows evenly from 1 at the first stage: with seven points each stage adds 0.1, so stage 7 gives
// 1.6. An empty path gives 1.
float PathLine::GetArrowSize(int stage) const {
    const float count = static_cast<float>(pathPoints.size());
    return count > 0.f ? 0.7f / count * static_cast<float>(stage - 1) + 1.f : 1.f;
}

// A stage outside 1 to the number of points, or a point that no longer exists, yields the default
// position; the scale is computed all the same.
std::array<engine::Vector3, 2> PathLine::GetStagePos(int stage) const {
    engine::Vector3 position;
    if (stage >= 1 && stage <= static_cast<int>(pathPoints.size()))
        if (const engine::Transform* t = pathPoints[static_cast<size_t>(stage - 1)].Get())
            position = t->Position();
    const float a = GetArrowSize(stage);
    return {position, engine::Vector3(a, a, a)};
}

engine::Vector3 PathLine::GetLastStagePos() const {
    if (pathPoints.empty()) return {};
    const engine::Transform* last = pathPoints.back().Get();
    return last != nullptr ? last->Position() : engine::Vector3{};
}

// ---- PathPoint ----

void PathPoint::Init(std::shared_ptr<engine::Material> pointMat, std::shared_ptr<engine::Mesh> pointMesh) {
    engine::GameObject& go = GetGameObject();
    // An object shows one mesh: a marker on an object that has a mesh already takes it over.
    if (!pm) pm = go.GetComponent<engine::MeshFilter>();
    if (!pm) pm = &go.AddComponent<engine::MeshFilter>();
    if (pointMesh) pm->mesh = std::move(pointMesh);
    if (!mr) mr = go.GetComponent<engine::MeshRenderer>();
    if (!mr) mr = &go.AddComponent<engine::MeshRenderer>();
    if (pointMat) mr->sharedMaterial = std::move(pointMat);
    PathLine* path = go.FindInParents<PathLine>(true);
    pathLine = path;
    if (path != nullptr) {
        m_Current = path->pointTexture[0];
        m_Lock = path->pointTexture[1];
        m_UnLock = path->pointTexture[2];
        currLevelCol = path->currentPointColor;
        sourceCol = path->unLockCol;
    }
    // A marker shows the locked texture until the first PointSetEvent picks one for it.
    m_prop.SetTexture("_MainTex", m_Lock);
    Apply();

    const std::string& name = go.Name();
    const size_t underscore = name.find('_');
    _index = -1;
    // "Point_12" gives 12, while "Point_" and "Point_1a" leave -1. The length test matters because
    // all_of accepts an empty range and std::stoi would then throw on the empty text.
    if (underscore != std::string::npos && underscore + 1 < name.size() &&
        std::all_of(name.begin() + static_cast<std::ptrdiff_t>(underscore + 1), name.end(),
                    [](unsigned char c) { return std::isdigit(c) != 0; }))
        _index = std::stoi(name.substr(underscore + 1));
    // A non-zero id means already subscribed, so a second Init adds no second handler. The handler
    // holds a Ref rather than this, so it does nothing once the marker is gone.
    if (path != nullptr && m_Subscription == 0)
        m_Subscription = path->PointSetEvent.Add([self = engine::Ref<PathPoint>(this)](int index) {
            if (PathPoint* p = self.Get()) p->SetPointCol(index);
        });
}

void PathPoint::SetPointCol(int index) {
    // For index 2, markers 0 and 1 show unlocked, 2 shows current and 3 onwards show locked. A
    // marker left at -1 counts as lying before every index from 0 up.
    if (_index == index) {
        m_prop.SetTexture("_MainTex", m_Current);
        m_prop.SetColor("_CurrLvLitCol", currLevelCol);
        const engine::Vector3 p = GetTransform().Position();
        engine::ShaderGlobals::Current().SetVector("_CurrPoint", engine::Vector4(p.x, p.y, p.z, 0.f));
    } else {
        m_prop.SetTexture("_MainTex", _index < index ? m_UnLock : m_Lock);
    }
    Apply();
}

void PathPoint::RecoverPointCol() {
    m_prop.SetColor("_MainColor", sourceCol);
    Apply();
}

void PathPoint::Apply() {
    // Changes to m_prop become visible only through this call; until Init has set mr it does
    // nothing.
    if (engine::MeshRenderer* renderer = mr.Get()) renderer->SetPropertyBlock(m_prop);
}

void PathPoint::OnDestroy() {
    // The path may be destroyed before its markers, in which case there is no handler list left to
    // remove from.
    if (PathLine* path = pathLine.Get(); path != nullptr && m_Subscription != 0)
        path->PointSetEvent.Remove(m_Subscription);
    m_Subscription = 0;
}

} // namespace game
