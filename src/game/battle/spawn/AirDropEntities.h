#pragma once
// The entities of an air drop, all shown in the "Drop" group. A parachute falls 10 units onto its
// landing spot in 2.5 s, leaves its box there, and fades out 2 s later. The box announces its drop (its
// own entity id is the drop's uid) and opens: the automatic box 0.1 s after it landed, the trigger box
// once the squad has stood inside its circle (radius 3) for more than its activation time in all, with a
// ring and a glow from 0.5 s after landing until it opens. An opened box lets out one prop drawn by
// weight from the drop's library, of the class its DRAirDropBase row names. The common prop rises, glows
// and waits for the squad's touch; the first touch hands its item type to the air-drop manager, and when
// it goes the drop is over. The helicopter flies over a revive prop and on past it.
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "framework/entity/EntityHandle.h"
#include "game/battle/AirDropItemTypeEnum.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"
#include "game/entity/GameEntity.h"
#include "tween/Sequence.h"

namespace engine {
class Animator;
class SphereCollider;
} // namespace engine

namespace game {

class DRAirDropBase;
class EffectFadeOutEntity1;
class GameEffectData;

// A library of [DRAirDropBase id, weight] pairs.
using AirDropLibrary = std::vector<std::vector<int>>;

class AirDropParachuteData : public SceneEntityData {
public:
    AirDropParachuteData(AirDropLibrary airDropLib, int boxType)
        : AirDropLib(std::move(airDropLib)), BoxType(boxType) {
        AssetName = "AirDropObjects/AirDropParachute";
    }

    AirDropLibrary AirDropLib;
    int BoxType = 0;
    engine::Vector3 TargetPosition;
    // The landing point the manager chose; the box hands it back when it lands.
    engine::Vector3 DropPoint;
};

class AirDropBoxData : public SceneEntityData {
public:
    explicit AirDropBoxData(AirDropLibrary airDropLib) : AirDropLib(std::move(airDropLib)) {
        AssetName = "AirDropObjects/AirDropBox";
    }

    AirDropLibrary AirDropLib;
    float ActiveTime = 0.f;
    float ActiveRange = 3.f;
    engine::Vector3 DropPoint;
};

class AirDropHelicopterData : public SceneEntityData {
public:
    explicit AirDropHelicopterData(const engine::Vector3& targetPos) : TargetPosition(targetPos) {
        AssetName = "AirDropObjects/AirDropHelicopter";
    }

    engine::Vector3 TargetPosition;
};

class AirDropParachute : public SceneEntity {
public:
    static constexpr float FallSeconds = 2.5f;
    static constexpr float GroundSeconds = 2.f;
    static constexpr float FadeSeconds = 1.f;

    void PlayAnimation(std::string_view animName);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void OnMoveComplete();

    engine::Ref<engine::Animator> m_Animator;
    std::shared_ptr<AirDropParachuteData> m_AirDropData;
    engine::Ref<engine::GameObject> m_AirDropBoxGo;
    engine::Ref<EffectFadeOutEntity1> m_EffectFadeOutEntity1;
    tween::Sequence m_Sequence;
};

// What both boxes share: the collider, the data and the making of the prop.
class AirDropBoxBase : public SceneEntity {
public:
    const std::shared_ptr<AirDropBoxData>& BoxData() const { return m_Data; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    // Announces the drop: its uid, where the box stands and its landing point.
    void AnnounceLanding();
    // Waits 0.1 s, bursts, shrinks, lets the prop out and hides.
    engine::Routine WillCreateAirDropProp();
    // One prop drawn from the box's library at the box's position; none for an empty draw.
    void CreateAirDropPropsEntity();

    std::shared_ptr<AirDropBoxData> m_Data;
    engine::Ref<engine::SphereCollider> m_Collider;
};

class AirDropAutoBox : public AirDropBoxBase {
protected:
    void OnShow(const std::any& userData) override;
};

class AirDropTriggerBox : public AirDropBoxBase {
public:
    bool IsActiveted() const { return m_IsActiveted; }
    bool IsRoleInRange() const { return m_IsRoleInRange; }
    float ActivatedTime() const { return m_ActivatedTime; }
    // Whether the ring and the glow are up.
    bool HasWaitingEffects() const { return m_RingEffectId != 0; }

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Routine AddEffect();

    float m_ActivatedTime = 0.f;
    bool m_IsRoleInRange = false;
    bool m_IsActiveted = false;
    int m_RingEffectId = 0;
    int m_GlowEffectId = 0;
};

class AirDropHelicopter : public SceneEntity {
public:
    static constexpr float FlyPast = 30.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    std::shared_ptr<AirDropHelicopterData> m_Data;
    int m_EnterSoundId = 0;
    tween::Sequence m_Sequence;
};

// ---------------------------------------------------------------- props

class AirDropPropsData : public SceneEntityData {
public:
    // Fails (the row lookup's error) for an id the table lacks.
    AirDropPropsData(int airDropId, int uid);

    int Uid() const { return m_Uid; }
    int AirDropId() const { return m_AirDropId; }

    AirDropItemTypeEnum AirDropItemType = AirDropItemTypeEnum::NONE;

private:
    int m_Uid = 0;
    int m_AirDropId = 0;
    const DRAirDropBase* m_DrAirDropBase = nullptr;
};

class AirDropPropBase : public SceneEntity {
public:
    // The drop's uid.
    int GetAirDropId() const;
    // The prop's kind and where it was shown.
    AirDropTypeAndVector GetAirDropData() const;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    std::shared_ptr<AirDropPropsData> m_DropData;
};

class AirDropProp_Common : public AirDropPropBase {
public:
    static constexpr float TouchRadius = 1.5f;
    static constexpr int GlowEffectId = 10113;

    bool IsActiveted() const { return m_IsActiveted; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::SphereCollider> m_Collider;
    bool m_IsActiveted = false;
    int m_GlowEffectId = 0;
};

class RoleBase;

// The strength prop flies to the squad by itself: it rises, waits 1 s, then closes in on the squad
// (and shrinks towards 0.3) until it is within 0.8, is absorbed, and hides 0.8 s later. A squad that is
// missing or dead leaves it waiting where it is until a living squad is there.
class AirDropProp_StrengthAttrs : public AirDropPropBase {
public:
    static constexpr float Speed = 8.f;
    static constexpr float WaitSeconds = 1.f;
    static constexpr float AbsorbDistance = 0.8f;
    static constexpr float HideDelay = 0.8f;
    static constexpr int AbsorbSound = 12004;

    bool IsWait() const { return m_IsWait; }
    bool IsUsed() const { return m_IsUsed; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    engine::Routine PlaySoundAndHide();

    fw::EntityHandle<RoleBase> m_Role;
    float m_Speed = Speed;
    float m_WaitTime = 0.f;
    bool m_IsWait = false;
    bool m_IsUsed = false;
    engine::Ref<engine::GameObject> m_RotateEffectGo;
    engine::Ref<engine::GameObject> m_NoRotateEffectGo;
};

// The revive prop plays a short scene (5.1 s) with the helicopter coming over it; its drop closes the
// moment it is shown, and the scene changes nothing in play.
class AirDropProp_ReviveRole : public AirDropPropBase {
public:
    static constexpr float SceneScale = 1.8f;
    static constexpr int FlashEffectId = 10114;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    engine::Routine StartPlay();
    void ShowHelicopter();

    engine::Ref<EffectFadeOutEntity1> m_EffectFadeOutEntity1;
    engine::Ref<engine::Animator> m_Animator;
};

} // namespace game
