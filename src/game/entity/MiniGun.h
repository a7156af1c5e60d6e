#pragma once
// The turret of the mini-gun mode and the guarded car of the story mode: targetable objects of the
// "Player" and "Drop" groups (the car is in BattleStoryGuardCarEntity.h).
//
// The turret is shown once per battle from one DRMiniGun row. While a finger is held on the screen it
// spins up its barrels, then fires volleys of three to five plain bullets from "FirePointTrans"; the
// joystick's horizontal axis swings its body within the configured angle. Four states run it on the
// framework's state machine (idle, pre-fire, fire, stop-fire, in MiniGunPhases.h). Its look goes from
// the base parts to the damaged parts below a fraction of its hit points and to the destroyed parts at
// death; a destroyed turret stops firing, and the battle goes on without it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/base/SingleImplementation.h"
#include "game/entity/BattleStoryGuardCarEntity.h"
#include "game/entity/TargetableObject.h"

namespace engine {
class CapsuleCollider;
class GameObject;
class Renderer;
} // namespace engine
namespace fw {
template <class T> class Fsm;
}

namespace game {

class DRMiniGun;
class FlyTextController;
class MiniGun;

class MiniGunData : public TargetableObjectData {
public:
    static constexpr const char* Asset = "MiniGunMode/MiniGun";
    static constexpr const char* EntityName = "MiniGun";
    // The paths of the swinging part and the spinning barrels inside the model.
    static constexpr const char* DefaultGunTurnBodyPartPath = "Bone002/Dummy001/Dummy002";
    static constexpr const char* DefaultGunFirePartPath = "Bone002/Dummy001/Dummy002/Bone001";

    MiniGunData() = default;
    explicit MiniGunData(int typeId) : TargetableObjectData(typeId) {}
    // Type id 0, named "MiniGun", the turret's asset, the row's attributes and the mini-gun values of the
    // game configuration (zeros without one).
    static std::shared_ptr<MiniGunData> Create(const DRMiniGun& row);

    const DRMiniGun* DR_MiniGun = nullptr;
    // Seconds between volleys (the row's AttackSpeed).
    float FireInterval = 0.f;
    // Degrees either side the joystick swings the body to.
    float MaxTurnAngle = 0.f;
    float GunTurnSpeed = 0.f;
    float ShootAngleOffset = 0.f;
    // Below this fraction of its hit points a live turret shows its damaged parts.
    float DamagedStageHpPercent = 0.f;
    // Degrees per update of the barrels at full spin, and the share of it the spin gains or loses per
    // update.
    float MaxRotateMuzzleSpeed = 0.f;
    float MuzzleRotateAcceleration = 0.f;
    std::string GunTurnBodyPartPath = DefaultGunTurnBodyPartPath;
    std::string GunFirePartPath = DefaultGunFirePartPath;
};

// The turret model's look stages: four authored lists of object paths below the component's object
// ("allMeshParts", "baseParts", "damagedParts", "destroyParts"). A stage switches every part off, then
// its own parts on.
class MiniGunBodyCtrl : public engine::Behaviour {
public:
    enum class Stage { None, Base, Damaged, Destroyed };

    void Load(const nlohmann::json& fields) override;

    void Init() { Show(Stage::Base); }
    void DamagedStage() { Show(Stage::Damaged); }
    void DestroyStage() { Show(Stage::Destroyed); }
    void ChangeStage(const std::vector<engine::GameObject*>& parts);
    Stage CurrentStage() const { return m_Stage; }

    std::vector<std::string> allMeshParts, baseParts, damagedParts, destroyParts;

private:
    void Show(Stage stage);
    std::vector<engine::GameObject*> Resolve(const std::vector<std::string>& paths) const;

    Stage m_Stage = Stage::None;
};

// Shows one bullet of a volley: the plain mini-gun bullet at the position, flying at the yaw, carrying
// the volley's record. The battle's bullets implement it; without them the volley shows its effects
// and sound only.
class IMiniGunBullets : public SingleImplementation<IMiniGunBullets> {
public:
    virtual void ShowMiniGunBullet(const MiniGun& gun, const engine::Vector3& position, float yaw,
                                   const std::shared_ptr<DamageInfo>& damage) = 0;

protected:
    IMiniGunBullets() : SingleImplementation<IMiniGunBullets>(this) {}
    ~IMiniGunBullets() = default;
};

class MiniGun : public TargetableObject {
public:
    static constexpr int SpinUpSoundId = 60001;
    static constexpr int VolleySoundId = 60002;
    static constexpr int SpinDownSoundId = 60003;
    static constexpr int MuzzleFlashEffectId = 10020;
    static constexpr int VolleyEffectId = 10021;
    static constexpr int BulletId = 10023;
    static constexpr int BulletHitEffectId = 20008;
    static constexpr int DestroyEffectId = 30001;
    static constexpr int BulletFixCount = 9;
    static constexpr float BulletSpeed = 1.8f;
    static constexpr float BulletLifeTime = 1.f;
    // Degrees between the fan's neighbouring bullets.
    static constexpr float BulletFanStep = 0.8f;

    MiniGun();
    ~MiniGun() override;

    // ---- Read-outs ----
    const std::shared_ptr<MiniGunData>& Data() const { return m_MiniGunData; }
    // The row's id (10000 + the team's hero levels); 0 before a show.
    int TurretId() const;
    // Volleys fired since the turret was shown.
    int Volleys() const { return m_Volleys; }
    // The state the turret's machine is in: "Idle", "PreFire", "Fire", "StopFire", or "" while none runs.
    std::string CurrentStateName() const;
    fw::Fsm<MiniGun>* Machine() const { return m_Fsm; }
    MiniGunBodyCtrl* BodyCtrl() const { return m_MiniGunBodyCtrl.Get(); }
    engine::Transform* TurnPart() const { return turnPart.Get(); }
    engine::Transform* MuzzlePart() const { return muzzlePart.Get(); }
    engine::Transform* FirePoint() const { return FirePointTrans.Get(); }
    FlyTextController* FlyTexts() const { return m_FlyTextController.get(); }
    const std::vector<engine::Vector3>& BulletFix() const { return m_BulletFix; }
    // The hit flash is running.
    bool IsFlashing() const { return static_cast<bool>(m_HitMeshColorChangeCoroutine); }
    // Hit flashes started since the show.
    int Flashes() const { return m_Flashes; }

    // ---- Input (the mode switches it on when the battle starts) ----
    bool IsCanInput = false;
    bool IsTouchDown = false;
    // Degrees the barrels turn per update.
    float CurRotateMuzzlePartSpeed = 0.f;
    void OnInputTouchStart();
    void OnInputTouchEnd();

    // ---- Operations ----
    void UpdateHp();
    void UpdateRotateGun(float deltaTime);
    void UpdateTouchDown(float elapseSeconds);
    void PlayMiniGunSound(int soundId);
    // A record of the turret's attack: MACHINEGUNBIG, knocked back by 1.
    std::shared_ptr<DamageInfo> GetDamage();
    // One volley with a fresh record.
    void ShootBullet() { ShowBullet(GetDamage()); }
    // The muzzle flash, the volley effect and sound, then three to five bullets sharing the record.
    void ShowBullet(const std::shared_ptr<DamageInfo>& damage);
    void ShowShotEffect();
    // Turns the barrels by the current spin (nothing while the game is paused).
    void RotateMuzzlePart();
    void PlayFierSound();
    static engine::Vector3 GetTransformTowardsDir(float angle) { return {0.f, 0.f, angle}; }
    void UpdateFlyText(float deltaTime);

    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override;
    // Takes at least 1, flashes, and floats the number unless a plain normal enemy struck.
    virtual void DoHit(DamageInfo& damageInfo);
    void OnDead();
    void DeadEffect();
    void AddHPFlyText(int offsetHp);
    void IntMeshColor();

    // For the fire state: the seconds a finger has been down, and the spin-up sound's flag.
    float TouchDownTimer() const { return m_TouchDownTimer; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    void InitControllers();
    void InitFsm();
    void DestroyFsm();
    void InitBulletFix();
    void SubscribeEvents();
    void UnsubscribeEvents();
    void StartHitFlash();
    engine::Routine HitChangeMeshColor();
    void SetMeshAlpha(float alpha);

    std::shared_ptr<MiniGunData> m_MiniGunData;
    engine::Ref<engine::CapsuleCollider> m_Collider;
    engine::Ref<MiniGunBodyCtrl> m_MiniGunBodyCtrl;
    std::vector<engine::Ref<engine::Renderer>> m_MeshRenderers;
    std::unique_ptr<FlyTextController> m_FlyTextController;
    engine::Ref<engine::Transform> turnPart, muzzlePart, FirePointTrans;
    float m_RotationalSpeed = 0.f;
    fw::Fsm<MiniGun>* m_Fsm = nullptr;
    float m_TouchDownDuration = 0.f;
    float m_TouchDownTimer = 0.f;
    bool m_IsPlayingGunStartSound = false;
    std::vector<engine::Vector3> m_BulletFix;
    engine::RoutineHandle m_HitMeshColorChangeCoroutine;
    bool isPlayFierSound = false;
    engine::Color m_BaseColor;
    int m_Volleys = 0;
    int m_Flashes = 0;
    uint64_t m_TouchStartId = 0, m_TouchUpId = 0;
};

} // namespace game
