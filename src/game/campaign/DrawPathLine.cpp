/*
 * Draws a path as a textured line and reveals it step by step through the shader value
 * "_LineProgress". DrawLine builds or refreshes the line renderer, and ActiveLine then starts the
 * timed steps. Progress set while no renderer exists is dropped, so the line must be drawn first.
 */
#include "game/campaign/DrawPathLine.h"

#include <memory>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "game/campaign/BattleLineManager.h"

namespace game {

void DrawPathLine::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "lineCol", lineCol, engine::content::ReadColor);
    engine::content::ReadIf(fields, "lineMap", lineMap, engine::content::ReadString);
    engine::content::ReadIf(fields, "lineWidth", lineWidth, engine::content::ReadVector2);
}

void DrawPathLine::OnStart() {
    // A manager that is already set is kept; the parent search only fills a missing one.
    if (!manager) manager = GetGameObject().FindInParents<BattleLineManager>(true);
}

engine::LineRenderer* DrawPathLine::DrawLine(const std::vector<engine::Vector3>& points) {
    engine::LineRenderer* line = lineRender.Get();
    if (line == nullptr) {
        line = &GetGameObject().AddComponent<engine::LineRenderer>();
        lineRender = line;
    }
    auto material = std::make_shared<engine::Material>(LineShader);
    material->SetTexture("_MainTex", lineMap);
    material->SetColor("_MainColor", lineCol);
    line->sharedMaterial = std::move(material);
    line->alignment = engine::LineAlignment::TransformZ;
    line->startWidth = lineWidth.x;
    line->endWidth = lineWidth.y;
    line->textureMode = engine::LineTextureMode::Tile;
    line->numCornerVertices = 1;
    line->castShadows = false;
    line->receiveShadows = false;
    line->SetPoints(points);
    return line;
}

void DrawPathLine::ActiveLine(bool value) {
    if (!value) return;
    // drawSpeed is the interval between steps, so a larger value reveals the line more slowly.
    const float every = manager ? manager->drawSpeed : 1.f;
    LineAnim();
    // The name must match the one ReceiveMessage checks.
    CallRepeating("LineAnim", every, every);
}

void DrawPathLine::SetLineAnim(float progress) {
    if (engine::LineRenderer* line = lineRender.Get()) line->material().SetFloat("_LineProgress", progress);
}

void DrawPathLine::LineAnim() {
    // Repeated calls change nothing once progress is full. From 0, the steps run 0.1, 0.2 and so
    // on to about 1.
    if (currNum >= 1.f) return;
    currNum += 0.1f;
    SetLineAnim(currNum);
}

float DrawPathLine::LineProgress() const {
    const engine::LineRenderer* line = lineRender.Get();
    return line != nullptr && line->sharedMaterial ? line->sharedMaterial->GetFloat("_LineProgress") : 0.f;
}

bool DrawPathLine::ReceiveMessage(std::string_view name, const engine::MessageArgs&) {
    if (name != "LineAnim") return false;
    LineAnim();
    return true;
}

} // namespace game
