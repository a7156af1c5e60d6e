#pragma once
// The bars over fighters: a hero's or an enemy's HP bar (with its shield beside it) and a building's or an
// enemy's defence-durability bar. A bar is a prefab ("HP/HP_Enemy", "HP/HP_Role", "HP/HP_Building" in the
// entity folder) whose root carries the controller; AddHpToObject loads it, hangs it over the owner at
// the given height and then runs the owner's init action. The values are kept for the interface and for
// tests to read; the window draws the fills over the owner, and nothing is drawn headless.
#include <functional>
#include <string>

#include "engine/WorldBar.h"
#include "engine/math/Vector3.h"

namespace game {

struct HpParentData;
struct DefDurabilityParentData;

class WorldBarController : public engine::WorldBar {
public:
    // Maximum, start and end value set to hp, then a redraw.
    void InitHp(int hp);
    void UpdateMaxHp(int maxHp);
    // Clamped to 0..maximum; redraws the fill.
    void UpdateHp(int hp);
    void ShowHpByValue(int value) { m_ShownValue = value; }
    // The shield beside the HP; both are scaled down when HP and shield together exceed the maximum.
    void UpdateShield(int shield);
    // The bar's local scale (x, y, 1).
    void SetHpScale(float x, float y, float z);
    void ShowHP(bool show);

    int MaxHp() const { return m_MaxHp; }
    int Hp() const { return m_Hp; }
    int ShownValue() const { return m_ShownValue; }
    int Shield() const { return m_Shield; }
    // The HP and shield fills, 0..1 of the bar.
    float HpFill() const;
    float ShieldFill() const;
    float BarFill() const override { return HpFill(); }
    float BarExtraFill() const override { return ShieldFill(); }
    bool IsShown() const;

    // The bar assets by type: 0 an enemy's, 1 a hero's, 2 a building's, 3 a defence-durability bar.
    static std::string BarAsset(int type);

protected:
    WorldBarController() = default;
    WorldBarController(const WorldBarController& other) : WorldBar(other) {}
    // Loads the bar of the type and hangs it over owner at height, gives it its controller (ready, the
    // bar's own when the prefab names one), then runs init; nothing without a resource component or an
    // owner.
    static void Attach(int type, engine::GameObject* owner, float height,
                       const std::function<void(engine::GameObject&)>& ready, std::function<void()> init);

private:
    int m_MaxHp = 0;
    int m_Hp = 0;
    int m_ShownValue = 0;
    int m_Shield = 0;
};

class HPController : public WorldBarController {
public:
    HPController() = default;
    HPController(const HPController& other) : WorldBarController(other) {}
    static void AddHpToObject(const HpParentData& data);
};

class DurabilityBarController : public WorldBarController {
public:
    DurabilityBarController() = default;
    DurabilityBarController(const DurabilityBarController& other) : WorldBarController(other) {}
    // Loads "HP/HP_DefDurability" over the owner.
    static void AddHpToObject(const DefDurabilityParentData& data);

    // n segments, the bar full.
    void SetBarNum(int n);
    // Fills the bar to n of its segments; hides it at 0.
    void UpdateShowBar(int n);
    int Segments() const { return m_Segments; }
    float Fill() const { return m_Fill; }
    // The bar's background: the bar object itself.
    void ShowBackground(bool show) { ShowHP(show); }
    bool IsBackgroundShown() const { return IsShown(); }

private:
    int m_Segments = 0;
    float m_Fill = 0.f;
};

} // namespace game
