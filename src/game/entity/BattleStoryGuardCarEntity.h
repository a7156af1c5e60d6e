#pragma once
// The story mode's guarded car: a targetable object of the "Drop" group with the HP the mode keeps for
// it. A hit costs at least 1 HP (a dead car takes none), floats its number, flashes the car red for a
// moment and announces the HP left (BattleStoryCarHpUpdateResponseEventArgs); the last one plays the
// car's blast sound. The car wears by stages of its HP fraction ([1, 0.65, 0.3, 0]: the last stage whose
// fraction the car is at or below), shown by the damage control in its asset.
//
// Asset: "StoryMode/GuardCar", with the body's mesh renderer at "Map_guard_vehicle/Map_guard_vehicle",
// a "GameMain.BattleStoryGuardCarDamageControl" and an "EffectRoot" child at any depth.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/core/Ref.h"
#include "game/entity/TargetableObject.h"

namespace game {

class FlyTextController;

class BattleStoryGuardCarEntityData : public TargetableObjectData {
public:
    static constexpr const char* Asset = "StoryMode/GuardCar";
    BattleStoryGuardCarEntityData() : BattleStoryGuardCarEntityData(0, 0) {}
    explicit BattleStoryGuardCarEntityData(int typeId) : BattleStoryGuardCarEntityData(0, 0) { (void)typeId; }
    // Attributes of nothing but the HP: MAX_HP maxHp, HP curHp, every other kind 0.
    BattleStoryGuardCarEntityData(int curHp, int maxHp);

    int CurHpGiven = 0;
    int MaxHpGiven = 0;
};

// The worn look in the car's asset: one mesh and one effect object per stage; the stage shown is the
// last asked for. When it starts, the default mesh shows and every effect object is off.
//
// Authored fields: "meshFilter" (path of the object with the mesh filter, from this object; "" for this
// one), "defaultMesh" and "damageMeshes" (mesh names, one a stage), "damageEffects" (paths of the effect
// objects from this object, one a stage).
class BattleStoryGuardCarDamageControl : public engine::Behaviour {
public:
    BattleStoryGuardCarDamageControl() = default;
    BattleStoryGuardCarDamageControl(const BattleStoryGuardCarDamageControl& other);

    void Load(const nlohmann::json& fields) override;
    // Nothing when the stage is the one shown; otherwise its mesh, and only its effect object active.
    void UpdateDamageShow(int index);

    int CurDamageIndex() const { return m_CurDamageIndex; }
    const std::shared_ptr<engine::Mesh>& ShownMesh() const;
    engine::GameObject* DamageEffect(int index) const;

protected:
    void OnStart() override;

private:
    void Resolve();

    std::string m_MeshFilterPath;
    std::shared_ptr<engine::Mesh> m_DefaultMesh;
    std::vector<std::shared_ptr<engine::Mesh>> m_DamageMeshArr;
    std::vector<std::string> m_DamageEffectPaths;
    engine::Ref<engine::MeshFilter> m_MeshFilter;
    std::vector<engine::Ref<engine::GameObject>> m_DamageEffectArr;
    bool m_Resolved = false;
    int m_CurDamageIndex = -1;
};

class BattleStoryGuardCarEntity : public TargetableObject {
public:
    static constexpr int BoomSoundId = 11019;
    static constexpr int EffectId = 10501;
    static constexpr float FlashStepSeconds = 0.25f;
    static constexpr const char* BodyPath = "Map_guard_vehicle/Map_guard_vehicle";

    BattleStoryGuardCarEntity();
    ~BattleStoryGuardCarEntity() override;

    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override;
    // The car's game effect 10501 at its "EffectRoot" (endless, scale 3), kept until the car's end.
    void AddEffect();

    // The worn stage of an HP fraction.
    static int DamageIndexOf(float hpRatio);
    bool IsBoomed() const { return m_IsBoomed; }
    bool IsFlashing() const { return m_FlashTime >= 0.f; }
    int EffectEntityId() const { return m_EffectId; }
    engine::MeshRenderer* Renderer() const { return m_Renderer.Get(); }
    BattleStoryGuardCarDamageControl* DamageControl() const { return m_DamageControl.Get(); }
    FlyTextController* GetFlyTextController() const { return m_FlyTextController.get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    void StartFlash();
    void SetBodyColor(bool hit);

    std::shared_ptr<BattleStoryGuardCarEntityData> m_CarData;
    std::unique_ptr<FlyTextController> m_FlyTextController;
    engine::Ref<engine::MeshRenderer> m_Renderer;
    engine::Ref<BattleStoryGuardCarDamageControl> m_DamageControl;
    static constexpr std::array<float, 4> m_DamageHpRatioList{1.f, 0.65f, 0.3f, 0.f};
    // Seconds into the running hit flash; negative when none runs.
    float m_FlashTime = -1.f;
    bool m_FlashRed = false;
    int m_EffectId = 0;
    bool m_IsBoomed = false;
};

} // namespace game
