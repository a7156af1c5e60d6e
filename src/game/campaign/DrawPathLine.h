#pragma once
// The line of a chapter map, drawn through its stage points: a line renderer on this object with a
// material of the shader "MyShader/SimpleLine", whose "_LineProgress" (0 to 1) is the part drawn.
// Authored fields: {"lineCol": [r,g,b,a], "lineMap": "<texture>", "lineWidth": [start, end]}.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/LineRenderer.h"
#include "engine/core/Ref.h"

namespace game {

class BattleLineManager;

class DrawPathLine : public engine::Behaviour {
public:
    static constexpr const char* LineShader = "MyShader/SimpleLine";

    DrawPathLine() = default;
    DrawPathLine(const DrawPathLine& other) = default;

    void Load(const nlohmann::json& fields) override;

    engine::Color lineCol{1.f, 1.f, 1.f, 1.f};
    std::string lineMap;
    engine::Vector2 lineWidth{1.f, 1.f};
    engine::Ref<engine::LineRenderer> lineRender;
    // The progress of the repeating draw.
    float currNum = 0.f;
    engine::Ref<BattleLineManager> manager;

    // Adds the line renderer (once) through the points, with a new line material ("_MainTex" the line's
    // texture, "_MainColor" its colour), aligned to the object, the start and end widths, a tiled
    // texture, one corner vertex and no shadows.
    engine::LineRenderer* DrawLine(const std::vector<engine::Vector3>& points);
    // true: draws a tenth more of the line now and then every drawSpeed seconds of the manager until it
    // is whole. false does nothing.
    void ActiveLine(bool value);
    // Writes the drawn part to the material.
    void SetLineAnim(float progress);
    // One step of the repeating draw: below 1 the progress grows by 0.1.
    void LineAnim();
    // Nothing drawn.
    void ClearLine() { SetLineAnim(0.f); }
    // The drawn part the material holds (0 without a line).
    float LineProgress() const;

    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

protected:
    void OnEnable() override { currNum = 0.f; }
    void OnStart() override;
};

} // namespace game
