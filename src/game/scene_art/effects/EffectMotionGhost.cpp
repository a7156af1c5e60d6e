/*
 * Turns play requests into one running loop that snapshots the model's skinned meshes, then fades
 * each snapshot on its own clock. Requests come from a repeating message and from a counter in the
 * frame update; both go through PlayRoutine, which starts GhostLoop only if none is marked as
 * running. The late update draws and expires what CreateImage queued in mImageList.
 */
#include "game/scene_art/effects/EffectMotionGhost.h"

#include <algorithm>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/scene_art/ISceneBattleMode.h"

namespace game {

namespace {
constexpr const char* PlayRequest = "PlayGhost";
}

void EffectMotionGhost::Load(const nlohmann::json& fields) {
    using namespace engine::content;
    ReadIf(fields, "Duration", Duration, ReadFloat);
    ReadIf(fields, "Interval", Interval, ReadFloat);
    ReadIf(fields, "FadeoutTime", FadeoutTime, ReadFloat);
    ReadIf(fields, "effectSharder", effectSharder, ReadString);
}

void EffectMotionGhost::OnStart() {
    skinRenderers.clear();
    for (engine::SkinnedMeshRenderer* renderer :
         GetGameObject().FindAllInChildren<engine::SkinnedMeshRenderer>())
        skinRenderers.emplace_back(renderer);
    CallRepeating(PlayRequest, RequestDelay, RequestRate);
    const ISceneBattleMode* battle = ISceneBattleMode::Current();
    // Decided once, at start. Outside a chapter battle the repeating request still arrives, but
    // isRun never becomes true, so no loop begins.
    m_IsShowShadow = battle != nullptr && battle->SceneBattleMode() == BattleModeEnum::CHAPTER;
}

// Stopping the routines can cut GhostLoop off in mid-wait, so isPlay has to be cleared here or
// PlayRoutine would refuse to start another loop. After-images already queued stay in mImageList.
void EffectMotionGhost::Reset() {
    playTimeCount = 0.f;
    isRun = false;
    isPlay = false;
    mTime = 0.f;
    StopAllRoutines();
}

void EffectMotionGhost::ClearList() {
    mImageList.clear();
}

bool EffectMotionGhost::ReceiveMessage(std::string_view name, const engine::MessageArgs& /*args*/) {
    if (name != PlayRequest) return false;
    // The request outlives a switch-off; a switched-off trail has nothing to play.
    if (IsActiveAndEnabled()) StartRoutine(PlayRoutine());
    return true;
}

void EffectMotionGhost::OnFrameUpdate() {
    if (!m_IsShowShadow) return;
    playTimeCount += engine::Time::DeltaTime();
    if (playTimeCount >= RequestRate) {
        playTimeCount = 0.f;
        StartRoutine(PlayRoutine());
    }
    isRun = true;
    // Refilled every frame: with an Interval of 0.2 the loop's check after a wait sees 5 - 0.2 =
    // 4.8, so it goes on until Reset stops it.
    mTime = LoopTime;
}

engine::Routine EffectMotionGhost::PlayRoutine() {
    co_await engine::WaitSeconds{RequestDelay};
    mTime = Duration;
    if (isRun && !isPlay) co_await GhostLoop();
}

engine::Routine EffectMotionGhost::GhostLoop() {
    while (mTime > 0.f && isRun) {
        isPlay = true;
        CreateImage();
        co_await engine::WaitSeconds{Interval};
        mTime -= Interval;
    }
}

void EffectMotionGhost::CreateImage() {
    m_EffectMaterial =
        std::make_shared<engine::Material>(effectSharder.empty() ? DefaultShader : effectSharder);
    m_EffectMaterial->SetColor(RampProperty, engine::Color(0.f, 0.f, 1.f, 1.f));
    std::vector<engine::CombineInstance> parts;
    for (const auto& ref : skinRenderers) {
        engine::SkinnedMeshRenderer* renderer = ref.Get();
        if (renderer == nullptr) continue;
        auto baked = std::make_shared<engine::Mesh>();
        renderer->BakeMesh(*baked);
        // The matrix puts the baked vertices in world space, so OnLateUpdate draws with the
        // identity and the after-image stays where the model was.
        parts.push_back({baked, renderer->GetTransform().LocalToWorld(), 0});
    }
    if (parts.empty()) return;
    auto mesh = std::make_shared<engine::Mesh>(engine::CombineMeshes(parts));
    mImageList.push_back(
        {std::move(mesh), std::make_shared<engine::Material>(*m_EffectMaterial), FadeoutTime, FadeoutTime});
}

void EffectMotionGhost::OnLateUpdate() {
    if (!m_IsShowShadow) return;
    const float dt = engine::Time::DeltaTime();
    const int layer = GetGameObject().Layer();
    for (GhostImange& image : mImageList) {
        image.time -= dt;
        // With a FadeoutTime of 1 and 0.25 s left this gives 0.125. The clamp covers the last
        // draw, when time may already be below zero.
        image.material->SetFloat(AlphaProperty, std::max(0.f, image.time / image.duration) * 0.5f);
        engine::Graphics::DrawMesh(image.mesh, engine::Matrix4x4::Identity(), image.material, layer);
    }
    std::erase_if(mImageList, [](const GhostImange& image) { return image.time <= 0.f; });
}

} // namespace game
