#pragma once
// The chapter map's look: every frame its colours ease toward the map's colour preset (an
// IMainUIAmbient): the main light, the flat ambient, the fog, the shaders' map colours and, when all
// four are set, the background sprites and the chapter text. The map switches the preset between the
// normal and the difficult look (by its path), as does the facility toggle (FacilitySet).
// Authored: "ambient" (a preset path), "bgSpriteA", "bgSprite_Bg", "bgSprite_Font" (objects with a
// SpriteRenderer) and "chapterText" (an object with a Text3D), as object paths.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class SpriteRenderer;
class Text3D;
} // namespace engine

namespace game {

class IMainUIAmbient;

namespace look {
// The next colour on the way from `from` to `to` at `speed` (a share of the way per second), by the one
// colour approach of the looks, ColorSetManager::SetColor: `from` when it already is the target, else
// the blend by frame time times speed, which becomes the target once red, green and blue are each
// within 0.01 of it.
engine::Color EaseColor(const engine::Color& from, const engine::Color& to, float speed);

// One frame of the preset's easing of the main light (when directional), the flat ambient, the fog and
// the shaders' map colours; each value is only touched while it differs from its target.
void SetAmbient(const IMainUIAmbient& preset);
// The next colours of a background sprite and of the chapter text.
engine::Color SetBackgroundCol(const IMainUIAmbient& preset, const engine::SpriteRenderer& bg,
                               const engine::Color& dstCol);
engine::Color SetTextCol(const IMainUIAmbient& preset, const engine::Text3D& text);
} // namespace look

class NavSceneSetting : public engine::Behaviour {
public:
    NavSceneSetting() = default;
    NavSceneSetting(const NavSceneSetting& other);

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

    // Swaps the preset (null: none); the colours then ease toward it.
    void SetAmbient(std::shared_ptr<const IMainUIAmbient> preset);
    // The preset in force: the one at the path `ambient` names (read when the path changes).
    const IMainUIAmbient* Ambient();

    // The preset's path, which the chapter map sets.
    std::string ambient;
    engine::Ref<engine::SpriteRenderer> bgSpriteA;
    engine::Ref<engine::SpriteRenderer> bgSprite_Bg;
    engine::Ref<engine::SpriteRenderer> bgSprite_Font;
    engine::Ref<engine::Text3D> chapterText;

private:
    std::shared_ptr<const IMainUIAmbient> m_Preset;
    std::string m_PresetPath; // the path m_Preset was read from
    std::string m_FailedPath; // a path that would not read, logged once
    std::string m_Paths[4];   // the authored display objects
    bool m_HasBgSpriteA = false;
    bool m_HasBgSpriteBg = false;
    bool m_HasBgSpriteFont = false;
    bool m_HasChapterText = false;
};

// The map's difficulty toggle: on, the map eases to the hard preset; off, to the easy one.
// Authored: "esayAmbient", "hardAmbient" (preset paths), "setting" (the object path of the map's
// NavSceneSetting).
class FacilitySet : public engine::Behaviour {
public:
    FacilitySet() = default;
    FacilitySet(const FacilitySet& other)
        : engine::Behaviour(other), esayAmbient(other.esayAmbient), hardAmbient(other.hardAmbient),
          setting(other.setting), m_SettingPath(other.m_SettingPath) {}

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnDestroy() override;

    std::shared_ptr<const IMainUIAmbient> esayAmbient;
    std::shared_ptr<const IMainUIAmbient> hardAmbient;
    engine::Ref<NavSceneSetting> setting;

private:
    void OnToggle(bool on);

    std::string m_SettingPath;
    engine::HandlerList<bool>::Id m_Handler = 0;
    bool m_Listening = false;
};

} // namespace game
