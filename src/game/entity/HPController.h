#pragma once
// The bars over fighters: a hero's or an enemy's HP bar (with its shield beside it and a lagging fill that
// eases down after a hit) and an enemy's defence-durability bar of one segment per point. A bar is a
// prefab ("HP/HP_Enemy", "HP/HP_Role", "HP/HP_Building", "HP/HP_DefDurability" in the entity folder) whose
// root carries the controller; AddHpToObject loads it, hangs it over the owner at the given height and
// then runs the owner's init action. Bars turn to face the main camera every frame; the window draws the
// fills over the owner, and nothing is drawn headless.
#include <functional>
#include <string>

#include "engine/WorldBar.h"
#include "engine/math/Vector3.h"

namespace game {

struct HpParentData;
struct DefDurabilityParentData;

class WorldBarController : public engine::WorldBar {
public:
    // The bar assets by type: 0 an enemy's, 2 a building's, any other a hero's.
    static std::string BarAsset(int type);
    static constexpr const char* DurabilityAsset = "HP/HP_DefDurability";

    // The bar object itself is the whole visible bar.
    void ShowHP(bool show);
    bool IsShown() const;
    // The bar's local scale (x, y, 1).
    void SetHpScale(float x, float y, float z);
    // The bar's local height over its owner.
    void UpdateHpHeight(float height);

protected:
    WorldBarController() = default;
    WorldBarController(const WorldBarController& other) : WorldBar(other) {}
    // Turns the bar so that it faces the way the main camera looks.
    void FaceCamera();
    // Loads the asset and hangs a copy over owner at height, gives it its controller (ready), then runs
    // init; nothing without a resource component or an owner. A failed load logs failure + the asset.
    static void Attach(const std::string& asset, engine::GameObject* owner, float height,
                       const std::function<void(engine::GameObject&)>& ready, std::function<void()> init,
                       const std::string& failure);
};

// The health bar. Its images fill from 0.13 (empty) to 0.87 (full): a value v of the maximum is drawn at
// v / max x 0.74 + 0.13. The top fill shows the current health at once; the lagging fill closes
// CHANGE_HP_SPEED of its gap to it every frame until it is within 0.01 health.
class HPController : public WorldBarController {
public:
    static constexpr float CHANGE_HP_SPEED = 0.08f;
    static constexpr float EmptyFill = 0.13f;
    static constexpr float FullFill = 0.87f;

    HPController() = default;
    HPController(const HPController& other) : WorldBarController(other) {}
    static void AddHpToObject(const HpParentData& data);

    // Maximum, lagging and current value set to maxHp, then drawn.
    void InitHp(float maxHp);
    // Clamped to 0..maximum; the top fill is drawn at once.
    void UpdateHp(float hp);
    // The maximum only; nothing is redrawn.
    void UpdateMaxHp(float maxHp) { m_MaxHp = maxHp; }
    // UpdateHp with the maximum, truncated.
    void ResetHp();
    // Under 1 the shield fill empties and nothing else changes. Health and shield above the maximum
    // squeeze the health fill so that both fit; the bar then shows.
    void UpdateShield(float value);
    // Shows the bar; the value is not read.
    void ShowHpByValue(float curHp);
    // Hides the bar after delay seconds of game time.
    void DelayHide(float delay);

    float MaxHp() const { return m_MaxHp; }
    float Hp() const { return m_EndHp; }
    float LaggingHp() const { return m_StartHp; }
    float Shield() const { return m_Shield; }
    // The three images' fills, 0.13 .. 0.87.
    float TopFill() const { return m_TopFill; }
    float CostFill() const { return m_CostFill; }
    float ShieldFill() const { return m_ShieldFill; }
    // The share of the bar's width drawn as health, and the shield after it, 0..1.
    float BarFill() const override;
    float BarExtraFill() const override;

    // The lagging fill's step and the turn to the camera; run by the frame.
    void OnFrameUpdate() override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

private:
    float Mapped(float value) const;

    float m_Shield = 0.f;
    float m_MaxHp = 0.f;
    float m_StartHp = 0.f;
    float m_EndHp = 0.f;
    float m_SpeedHp = 0.f;
    float m_TopFill = EmptyFill;
    float m_CostFill = EmptyFill;
    float m_ShieldFill = 0.f;
    float m_HideIn = -1.f;
};

class DurabilityBarController : public WorldBarController {
public:
    DurabilityBarController() = default;
    DurabilityBarController(const DurabilityBarController& other) : WorldBarController(other) {}
    static void AddHpToObject(const DefDurabilityParentData& data);

    // n segments ("_TileCount" of the segment material), the bar full.
    void SetBarNum(int n);
    // Fills the bar to n of its segments; hides it at 0.
    void UpdateShowBar(int n);
    void ShowDurabilityBar() { ShowHP(true); }
    void HideDurabilityBar() { ShowHP(false); }
    int Segments() const { return DurabilityCount; }
    // The segment count the bar's material draws.
    float TileCount() const { return m_TileCount; }
    float Fill() const { return m_Fill; }
    float BarFill() const override { return m_Fill; }
    // Kept under the names the enemies use.
    void ShowBackground(bool show) { ShowHP(show); }
    bool IsBackgroundShown() const { return IsShown(); }

    void OnFrameUpdate() override { FaceCamera(); }

    int DurabilityCount = 0;

private:
    float m_TileCount = 0.f;
    float m_Fill = 0.f;
};

} // namespace game
