/*
 * Swaps the materials of scenery between this object and the player for translucent copies, fades
 * them, and gives the originals back later. The order within a frame matters: the fade pass clears
 * each entry's isTransparent, the ray pass sets it again through Handle for what is crossed now,
 * and the last pass restores the entries left unmarked. An entry owns both material lists, so it
 * has to live until its renderer has the originals back.
 */
#include "game/scene_art/render/OcclusionTransparent.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/ShaderGlobals.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {

// Flattens the renderer's materials into one list, the main one first; SetMaterials splits such a
// list again.
std::vector<std::shared_ptr<engine::Material>> SharedMaterials(const engine::Renderer& renderer) {
    std::vector<std::shared_ptr<engine::Material>> out;
    if (renderer.sharedMaterial) out.push_back(renderer.sharedMaterial);
    out.insert(out.end(), renderer.moreMaterials.begin(), renderer.moreMaterials.end());
    return out;
}

void SetMaterials(engine::Renderer& renderer,
                  const std::vector<std::shared_ptr<engine::Material>>& materials) {
    renderer.sharedMaterial = materials.empty() ? nullptr : materials.front();
    // With an empty list begin() + 1 would step past the end, so both iterators are then end() and
    // moreMaterials is cleared.
    renderer.moreMaterials.assign(materials.empty() ? materials.end() : materials.begin() + 1,
                                  materials.end());
}

} // namespace

void OcclusionTransparent::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "fadeInTime", fadeInTime, engine::content::ReadFloat);
}

void OcclusionTransparent::OnCreate() {
    s_Instance = this;
    transparentLayer = engine::Layers::Bit(engine::Layers::IndexOf(LayerName));
    mainCamera = engine::Camera::Main();
}

void OcclusionTransparent::OnDestroy() {
    // A newer instance may have taken the slot since; destroying an older one must not clear it.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

// Matches by the renderer's address. The result points into transparentDic, so it holds only until
// an entry is added or erased.
const OcclusionTransparent::FadeParam* OcclusionTransparent::Find(const engine::Renderer& renderer) const {
    for (const auto& [ref, param] : transparentDic)
        if (ref.Get() == &renderer) return &param;
    return nullptr;
}

void OcclusionTransparent::StopRememberedParticles() {
    engine::ParticleSystem* ps = _initialPS.Get();
    if (isInitialPS && ps != nullptr && ps->IsPlaying()) ps->Stop(true, true);
}

// A renderer crossed for the first time gets an entry and its translucent copies; one already
// handled keeps its copies, fade value and clock, and is only marked again.
void OcclusionTransparent::Handle(engine::Renderer& renderer) {
    auto it = std::find_if(transparentDic.begin(), transparentDic.end(),
                           [&](const auto& entry) { return entry.first.Get() == &renderer; });
    if (it == transparentDic.end()) {
        FadeParam param;
        // The originals are recorded before SetMaterials replaces them; this list is what the
        // restore hands back.
        param.sharedMats = SharedMaterials(renderer);
        for (const auto& shared : param.sharedMats) {
            // Fading a copy leaves other renderers that share the material unchanged. A null slot
            // gets a default material, so the copies match the originals in number and order.
            auto copy =
                shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>();
            copy->SetShader(engine::Shader(TransparentShader));
            // The translucent shader starts opaque.
            if (!copy->HasProperty(FadeProperty)) copy->SetFloat(FadeProperty, 1.f);
            param.materials.push_back(std::move(copy));
        }
        SetMaterials(renderer, param.materials);
        transparentDic.emplace_back(&renderer, std::move(param));
        // emplace_back may move the vector's storage and invalidate the old iterator, so it is
        // taken again.
        it = std::prev(transparentDic.end());
    }
    it->second.isTransparent = true;
    it->second.isFadeIn = true;
}

void OcclusionTransparent::OnFrameUpdate() {
    // 1. The player.
    engine::Transform* target = targetObject.Get();
    // An inactive target counts as gone and is looked up again by tag.
    if (target == nullptr || !target->GetGameObject().ActiveInTree()) {
        engine::Engine* engine = engine::Engine::Current();
        engine::GameObject* tagged = engine != nullptr ? engine->GetWorld().FindWithTag(PlayerTag) : nullptr;
        targetObject = tagged != nullptr ? &tagged->GetTransform() : nullptr;
        target = targetObject.Get();
    }
    // Without a player the frame ends here: fades hold their values and swapped materials stay in
    // place.
    if (target == nullptr) return;
    const engine::Vector3 playerPos = target->Position();

    // 2. The player's place on the screen.
    if (engine::Camera* camera = mainCamera.Get()) {
        const engine::Vector3 screen = camera->WorldToScreen(playerPos);
        playerScreenPos = {screen.x, screen.y, screen.z, 0.f};
    }
    // When the camera is gone, the last known position is sent again.
    engine::ShaderGlobals::Current().SetVector(ScreenPosGlobal, playerScreenPos);

    const float dt = engine::Time::DeltaTime();
    // Entries whose renderer was destroyed go first, because the restore pass dereferences the
    // renderer without a null test.
    std::erase_if(transparentDic, [](const auto& entry) { return !entry.first; });

    // 3. Handled scenery fades towards translucent.
    for (auto& [ref, param] : transparentDic) {
        param.isTransparent = false;
        for (const auto& material : param.materials) {
            float a = material->GetFloat(FadeProperty);
            param.currentFadeTime += dt;
            // The blend starts from the current alpha, not from 1, while its share grows with the
            // clock. With one material, fadeInTime 1 and 0.02 s frames, alpha goes from 1 to
            // 0.982, then to about 0.947.
            a = engine::Mathf::Lerp(a, TranslucentAlpha, param.currentFadeTime / fadeInTime);
            material->SetFloat(FadeProperty, a <= 0.0009f ? 0.f : a);
        }
        StopRememberedParticles();
    }

    // 4. What the ray from here to below the player crosses.
    const engine::Vector3 origin = GetTransform().Position();
    const engine::Vector3 end = playerPos + offest;
    const engine::Vector3 way = end - origin;
    // A ray of zero length has no direction to normalize, so it is skipped.
    if (engine::Physics* physics = engine::Physics::Current();
        physics != nullptr && way.SqrMagnitude() > 0.f) {
        for (const engine::RayHit& hit :
             physics->RaycastHits(origin, way.Normalized(), way.Magnitude(), transparentLayer)) {
            engine::GameObject& crossed = hit.collider->GetGameObject();
            const std::vector<engine::MeshRenderer*> renderers =
                crossed.FindAllInChildren<engine::MeshRenderer>();
            engine::ParticleSystem* ps = crossed.FindInChildren<engine::ParticleSystem>();
            // Each hit overwrites the remembered particle system, so the last one in the list
            // decides, and a hit without particles leaves null.
            _initialPS = ps;
            isInitialPS = ps != nullptr;
            for (engine::MeshRenderer* renderer : renderers)
                Handle(*renderer);
        }
    }

    // 6. Scenery no longer crossed comes back.
    std::vector<engine::Renderer*> clearList;
    for (auto& [ref, param] : transparentDic) {
        // Still marked means the ray crossed it in this frame, so it is not pulled back.
        if (param.isTransparent) continue;
        engine::Renderer* renderer = ref.Get();
        if (param.isFadeIn)
            for (const auto& material : param.materials) {
                param.currentFadeTime += dt;
                // The clock carries on from the fade: at 1.5 the share is 0.5 and alpha 0.1
                // becomes 0.55; at 3 the share is 1 and alpha reaches 1.
                const float a = engine::Mathf::Lerp(material->GetFloat(FadeProperty), 1.f,
                                                    param.currentFadeTime / RestoreSeconds);
                if (a >= 0.99999f) {
                    material->SetFloat(FadeProperty, 1.f);
                    param.isFadeIn = false;
                } else {
                    material->SetFloat(FadeProperty, a);
                }
            }
        if (!param.isFadeIn) {
            SetMaterials(*renderer, param.sharedMats);
            renderer->SetEnabled(true);
            // Only noted here, since erasing inside the loop would invalidate its iterators; the
            // entries are removed after it.
            clearList.push_back(renderer);
        }
        engine::ParticleSystem* ps = _initialPS.Get();
        if (isInitialPS && ps != nullptr && ps->IsStopped()) ps->Play(true);
    }
    std::erase_if(transparentDic, [&](const auto& entry) {
        return std::find(clearList.begin(), clearList.end(), entry.first.Get()) != clearList.end();
    });
}

} // namespace game
