/*
 * Applies the look of the menu, lottery, room and city scenes, largely through global shader
 * values. The static MainUISceneSetting::sceneStyle is the shared state: SetSceneStyle writes it
 * and raises an event, while the light direction, skybox and effect components poll it each frame
 * and need no subscription. Load keeps authored values and paths and throws on malformed data;
 * scene objects are looked up later, in OnCreate, OnStart or OnEnable, where a missing one is
 * logged or skipped.
 */
#include "game/scene_art/styles/MenuLooks.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/Camera.h"
#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/ShaderGlobals.h"
#include "engine/Transform.h"
#include "engine/core/EnumTraits.h"
#include "framework/Log.h"
#include "game/scene_art/SceneLook.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/styles/LookObjects.h"

namespace game {

namespace {

engine::ShaderGlobals& Shaders() {
    return engine::ShaderGlobals::Current();
}

SceneStyle ReadStyle(const nlohmann::json& value, std::string_view member) {
    // A value that is not a string takes the same path as an unknown name, so a numeric style is
    // rejected as well.
    auto parsed = value.is_string() ? engine::TryParseEnum<SceneStyle>(value.get<std::string>())
                                    : std::optional<SceneStyle>();
    if (!parsed)
        throw std::runtime_error("member '" + std::string(member) + "' must be Daytime, Dusk or Night");
    return *parsed;
}

// A material named by a look: its path, checked to read as a material when there is content to read.
std::string ReadMaterialPath(const nlohmann::json& fields, std::string_view member) {
    std::string path;
    engine::content::ReadIf(fields, member, path, engine::content::ReadString);
    if (path.empty()) return path;
    if (engine::Engine* engine = engine::Engine::Current()) {
        try {
            // The result is dropped: the call only proves that the path loads, so a wrong one
            // fails here with the member's name in the message.
            engine->Assets().LoadMaterial(path);
        } catch (const std::exception& e) {
            throw std::runtime_error("member '" + std::string(member) + "': " + e.what());
        }
    }
    return path;
}

// An empty path means the field was not authored and gives null silently; a path that matches
// nothing is logged before null is returned.
engine::Transform* TransformAt(const engine::GameObject& from, const std::string& path, const char* who,
                               const char* member) {
    if (path.empty()) return nullptr;
    engine::GameObject* found = look::FindNamed(from, path);
    if (found == nullptr) {
        fw::Log::Error(std::string(who) + ": " + member + " " + path + " is not in the scene");
        return nullptr;
    }
    return &found->GetTransform();
}

} // namespace

// ---- MainUISceneSetting ----

SceneStyle MainUISceneSetting::sceneStyle = SceneStyle::Daytime;

void MainUISceneSetting::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    const nlohmann::json* list = engine::content::FindMember(fields, "styleScenes");
    if (list == nullptr) return;
    if (!list->is_array()) throw std::runtime_error("member 'styleScenes' must be a list of preset paths");
    // Cleared only after the member proved to be a list, so loading replaces the presets and does
    // not append to them. Their order matters, as SetSceneStyle uses the style as index.
    styleScenes.clear();
    for (const nlohmann::json& path : *list)
        styleScenes.push_back(LoadStylePreset(engine::content::ReadString(path, "styleScenes")));
}

void MainUISceneSetting::OnCreate() {
    Shaders().SetVector("_Playerpos", engine::Vector4());
    if (styleScenes.empty())
        fw::Log::Error("MainUISceneSetting: no style preset on " + GetGameObject().Name());
    else
        CurrStyle = styleScenes.front();
}

void MainUISceneSetting::OnStart() {
    // The style is static and outlives the component, so a menu loaded again resumes the last
    // style instead of returning to Daytime.
    SetSceneStyle(sceneStyle);
}

void MainUISceneSetting::SetSceneStyle(SceneStyle style) {
    // Set before the event so that handlers reading the static see the new style. CurrStyle
    // changes only afterwards, so during the event it still holds the previous preset.
    sceneStyle = style;
    SceneStyleChangeEvent.Invoke("SceneStyleChangeEvent", style);
    // Presets are matched to styles by position, which needs exactly one for each. With any other
    // number the style changes and the event fires, but no preset is applied.
    if (styleScenes.size() != engine::EnumValues<SceneStyle>().size()) return;
    const int index = static_cast<int>(style);
    if (index >= 0 && index < static_cast<int>(styleScenes.size())) CurrStyle = styleScenes[index];
    if (CurrStyle) look::SetSceneStyle(*CurrStyle);
}

// ---- MainLightDir ----

void MainLightDir::Load(const nlohmann::json& fields) {
    using namespace engine::content;
    ReadIf(fields, "defaultLightDir", defaultLightDir, ReadVector3);
    ReadIf(fields, "duskLightDir", duskLightDir, ReadVector3);
}

void MainLightDir::OnStart() {
    // Gives the light a direction before the first frame update, which then sets it again each
    // frame.
    GetGameObject().GetTransform().SetEulerAngles(defaultLightDir);
}

void MainLightDir::OnFrameUpdate() {
    // Night shares the default direction; only Dusk has its own.
    GetGameObject().GetTransform().SetEulerAngles(
        MainUISceneSetting::sceneStyle == SceneStyle::Dusk ? duskLightDir : defaultLightDir);
}

// ---- MainUISkyboxSetting ----

void MainUISkyboxSetting::Load(const nlohmann::json& fields) {
    _sky_Morn = ReadMaterialPath(fields, "_sky_Morn");
    _sky_Dusk = ReadMaterialPath(fields, "_sky_Dusk");
    _skyNight = ReadMaterialPath(fields, "_skyNight");
}

namespace {

// The scene's own copy of a sky material, named for its path.
std::shared_ptr<engine::Material> SkyMaterial(const std::string& path) {
    // Starts from a blank material so that a failed load is logged and still yields a usable
    // pointer, never null.
    auto sky = std::make_shared<engine::Material>();
    if (engine::Engine* engine = engine::Engine::Current()) {
        try {
            sky = std::make_shared<engine::Material>(*engine->Assets().LoadMaterial(path));
        } catch (const std::exception& e) {
            fw::Log::Error(std::string("MainUISkyboxSetting: ") + e.what());
        }
    }
    sky->SetName(path);
    return sky;
}

} // namespace

void MainUISkyboxSetting::OnStart() {
    // Leaving early keeps all three materials null. They are only ever set together, which is why
    // OnFrameUpdate tests m_Morn alone.
    if (!Complete()) return;
    m_Morn = SkyMaterial(_sky_Morn);
    m_Dusk = SkyMaterial(_sky_Dusk);
    m_Night = SkyMaterial(_skyNight);
    if (engine::Camera* camera = engine::Camera::Main())
        camera->SetClearMode(engine::CameraClearMode::Skybox);
}

void MainUISkyboxSetting::OnFrameUpdate() {
    if (!m_Morn) return;
    auto SetSky = [](const std::shared_ptr<engine::Material>& sky) {
        // Compares pointers first, so the skybox is set only when it differs and not on every
        // frame; it also comes back if something else replaced it.
        if (Shaders().SkyboxMaterial() != sky.get()) Shaders().SetSkybox(sky);
    };
    switch (MainUISceneSetting::sceneStyle) {
    case SceneStyle::Daytime:
        SetSky(m_Morn);
        break;
    case SceneStyle::Dusk:
        SetSky(m_Dusk);
        break;
    case SceneStyle::Night:
        SetSky(m_Night);
        break;
    }
}

// ---- SceneStyleFXTag ----

void SceneStyleFXTag::Load(const nlohmann::json& fields) {
    if (const nlohmann::json* style = engine::content::FindMember(fields, "_sceneStyle"))
        _sceneStyle = ReadStyle(*style, "_sceneStyle");
}

void SceneStyleFXTag::OnStart() {
    // Either may be missing; OnFrameUpdate checks the two separately.
    m_Particles = GetGameObject().GetComponent<engine::ParticleSystem>();
    m_Renderer = GetGameObject().FindInChildren<engine::MeshRenderer>(true);
}

void SceneStyleFXTag::OnFrameUpdate() {
    engine::ParticleSystem* particles = m_Particles.Get();
    engine::MeshRenderer* renderer = m_Renderer.Get();
    if (_sceneStyle == MainUISceneSetting::sceneStyle) {
        if (renderer != nullptr) renderer->SetEnabled(true);
        // This runs each frame, so the test keeps Play from being called again on an effect
        // already running.
        if (particles != nullptr && !particles->IsPlaying()) particles->Play();
        return;
    }
    if (particles != nullptr && !particles->IsStopped()) particles->Stop();
    // With particles, the renderer stays on until they report that they have stopped, which may be
    // some frames after Stop. Without particles it goes off at once.
    if (renderer != nullptr && (particles == nullptr || particles->IsStopped())) renderer->SetEnabled(false);
}

// ---- MainUIGlobalSet ----

void MainUIGlobalSet::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "bend", bend, engine::content::ReadVector4);
}

void MainUIGlobalSet::OnEnable() {
    Shaders().EnableKeyword("BEND_ON");
    Shaders().DisableKeyword("STYLEFOG_ON");
    Shaders().SetVector("_Bend", bend);
}

void MainUIGlobalSet::OnFrameUpdate() {
    // Repeats the value each frame in case another component wrote "_Bend". An all-zero bend is
    // sent once in OnEnable and not repeated, which leaves room for another writer.
    if (bend.x != 0.f || bend.y != 0.f || bend.z != 0.f || bend.w != 0.f) Shaders().SetVector("_Bend", bend);
}

void MainUIGlobalSet::OnDisable() {
    // Only the vector is reset here; the BEND_ON keyword stays as it is.
    Shaders().SetVector("_Bend", engine::Vector4());
}

// ---- LotterySceneSetting ----

void LotterySceneSetting::Load(const nlohmann::json& fields) {
    std::string path;
    engine::content::ReadIf(fields, "styleScene", path, engine::content::ReadString);
    if (!path.empty()) styleScene = LoadStylePreset(path);
    engine::content::ReadIf(fields, "lookatPoint", m_LookatPath, engine::content::ReadString);
}

void LotterySceneSetting::OnCreate() {
    // The path is resolved once, so an object that appears later is not picked up.
    lookatPoint = TransformAt(GetGameObject(), m_LookatPath, "LotterySceneSetting", "lookatPoint");
    if (styleScene) look::SetSceneStyle(*styleScene);
}

void LotterySceneSetting::OnFrameUpdate() {
    const engine::Transform* point = lookatPoint.Get();
    // Sent each frame because the point may move; when it is missing or destroyed, the default
    // vector goes out instead.
    Shaders().SetVector("_Playerpos",
                        point != nullptr ? engine::Vector4(point->Position(), 0.f) : engine::Vector4());
}

// ---- RoomArtsSetting ----

void RoomArtsSetting::Load(const nlohmann::json& fields) {
    using namespace engine::content;
    const nlohmann::json* list = FindMember(fields, "roomDatas");
    if (list == nullptr) return;
    if (!list->is_array()) throw std::runtime_error("member 'roomDatas' must be a list of room records");
    roomDatas.clear();
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) throw std::runtime_error("member 'roomDatas' must be a list of room records");
        RoomData room;
        // Despite the name these are paths of objects, not of materials: OnEnable takes the
        // materials from each object's renderer.
        room.roomMats = look::ReadPaths(entry, "roomMats");
        ReadIf(entry, "roomCol", room.roomCol, ReadColor);
        ReadIf(entry, "roomArea", room.roomArea, ReadVector4);
        roomDatas.push_back(std::move(room));
    }
}

void RoomArtsSetting::OnEnable() {
    for (const RoomData& room : roomDatas)
        for (const std::string& path : room.roomMats) {
            engine::GameObject* holder = look::FindNamed(GetGameObject(), path);
            engine::Renderer* renderer =
                holder != nullptr ? holder->GetComponent<engine::Renderer>() : nullptr;
            // An unknown object or one without a renderer is passed over without a message.
            if (renderer == nullptr) continue;
            for (int i = 0; i < renderer->MaterialCount(); ++i) {
                // Material 0 lives in sharedMaterial and the rest in moreMaterials, one index
                // lower: i = 2 reads moreMaterials[1].
                engine::Material* material = i == 0
                                                 ? renderer->sharedMaterial.get()
                                                 : renderer->moreMaterials[static_cast<size_t>(i - 1)].get();
                if (material == nullptr) continue;
                // Writes to the material itself, so whatever else uses it changes too, and if two
                // rooms share one the later room's values stay.
                material->SetColor("_RoomCol", room.roomCol);
                material->SetVector("_Room", room.roomArea);
            }
        }
}

// ---- CityPrefabLightSet ----

void CityPrefabLightSet::Load(const nlohmann::json& fields) {
    using namespace engine::content;
    ReadIf(fields, "lightPos", m_LightPath, ReadString);
    ReadIf(fields, "simpleLight", simpleLight, ReadVector4);
}

void CityPrefabLightSet::OnStart() {
    if (!lightPos) lightPos = TransformAt(GetGameObject(), m_LightPath, "CityPrefabLightSet", "lightPos");
    // Emptied first so that a repeated start does not list a renderer twice.
    m_Renderers.clear();
    for (engine::MeshRenderer* renderer : GetGameObject().FindAllInChildren<engine::MeshRenderer>(true))
        m_Renderers.emplace_back(renderer);
}

void CityPrefabLightSet::OnFrameUpdate() {
    const engine::Transform* light = lightPos.Get();
    if (light == nullptr || m_Renderers.empty()) return;
    const engine::Vector3 at = light->Position();
    // Only the authored w survives: (0, 0, 0, 8) with the light at (2, 5, 1) is sent as (2, 5, 1,
    // 8).
    simpleLight.x = at.x;
    simpleLight.y = at.y;
    simpleLight.z = at.z;
    for (const engine::Ref<engine::MeshRenderer>& ref : m_Renderers) {
        engine::MeshRenderer* renderer = ref.Get();
        if (renderer == nullptr) continue;
        // Reads the renderer's block, changes one entry and writes it back, so its other
        // properties are kept. The values belong to the renderer, leaving shared materials
        // untouched.
        engine::MaterialPropertyBlock block = renderer->GetPropertyBlock();
        block.SetVector("_SimpleLight", simpleLight);
        renderer->SetPropertyBlock(block);
    }
}

// ---- MaterialTopInitial ----

void MaterialTopInitial::OnStart() {
    // The keyword is global, so a single such component switches it off for the whole scene.
    Shaders().DisableKeyword("TOP_ON");
}

} // namespace game
