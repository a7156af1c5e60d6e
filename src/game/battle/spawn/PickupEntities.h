#pragma once
// The pickups the battle scatters, entities of the "Drop" group. Each one lies still for 0.5 s of game
// time, then flies to the squad once the squad comes near enough (20 units a second of unscaled time,
// so pickups keep flying while game time is slowed or stopped) and is collected within 0.5 of it:
// an experience ball adds battle experience, a magnet pulls every armed ball on the field, a health ball
// heals, a bomb sets off a blast around the squad, a box opens a battle chest. The robot magnet pulls
// every ball once every 20 s of game time.
#include <memory>

#include "engine/Routine.h"
#include "framework/entity/EntityHandle.h"
#include "game/battle/spawn/PropData.h"
#include "game/entity/GameEntity.h"

namespace game {

class PlayerSystem;

class PropBase : public SceneEntity {
public:
    // Flight speed in units per second.
    static constexpr float FLY_SPEED = 20.f;
    static constexpr float kDefaultExpTriggerDistance = 2.f;
    static constexpr float kPullExpTriggerDistance = 99999.f;
    // The distance an experience ball starts flying from; magnets and the robot raise it for a moment.
    static inline float Exp_TriggerDistance = kDefaultExpTriggerDistance;

    const std::shared_ptr<PropData>& GetPropData() const { return propData; }
    bool IsTrigget() const { return isTrigget; }
    bool IsMove() const { return isMove; }
    // The pickup-range distance of this kind x the squad's pickup-range coefficient, this frame.
    float GetTriggerDistance() const;
    static float GetExpTriggerDistance();

    // One frame of flight with the unscaled step: nothing without a living squad; otherwise the flight
    // may start, the pickup moves, and it is collected when it was within 0.5 before the move.
    void FlyToTarget(float dt);

    // ---- Virtual operations ----
    virtual void ChangeMoveState(float distance);
    virtual void Move(float deltaTime);
    // The collection: sound 70999, out of the registries, hidden.
    virtual void HideRewardEntity();

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    std::shared_ptr<PropData> propData;
    float triggerDistance = 1.5f;
    bool isTrigget = false;
    bool isMove = false;
    // Collection runs once per show: a magnet stays shown through its pull window, within reach of the
    // squad, and must not start a second pull or play the sound again.
    bool m_Collected = false;
};

class ExpEntity : public PropBase {
public:
    const std::shared_ptr<ExpData>& GetExpData() const { return expData; }
    void ChangeMoveState(float distance) override;
    // Rises for 0.2 s at half speed, then homes in on the squad.
    void Move(float deltaTime) override;
    // Adds the ball's experience, then the collection.
    void HideRewardEntity() override;

protected:
    void OnShow(const std::any& userData) override;

    std::shared_ptr<ExpData> expData;
    float time = 0.2f;
    bool follow = false;
};

class ExpMagnet : public PropBase {
public:
    // Pulls every armed ball for 20 ms of unscaled time, a frame more, then the collection.
    void HideRewardEntity() override;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    engine::Routine Pull();
    bool m_Pulling = false;
};

class HpBall : public PropBase {
public:
    // Heals the squad by 20 % of its maximum HP x the prop-effect coefficient, then the collection.
    void HideRewardEntity() override;

protected:
    void OnShow(const std::any& userData) override;
};

class BoomMagnet : public PropBase {
public:
    // Shows the blast, then the collection.
    void HideRewardEntity() override;
};

class BoxMagnet : public PropBase {
public:
    // Asks the battle form for a chest (notification 107), then the collection.
    void HideRewardEntity() override;
};

// The bomb's blast: BoomAttackTime after it is shown, sound 70191 and effect 500911 at the squad; 0.4 s
// later every normal and special enemy within BoomAttackRange of the squad takes the squad's attack x
// 1000 (skill id -999999, no hit effect, no floating text); then it hides itself.
class BoomAttack : public SceneEntity {
public:
    void Attack();
    void Damage();

protected:
    void OnShow(const std::any& userData) override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    fw::EntityHandle<PlayerSystem> player;
};

// The robot magnet: shown at the origin, it pulls every armed experience ball for one frame each 20 s of
// game time and reports the fraction of its cycle left to the battle form.
class RobotMagnet : public SceneEntity {
public:
    float ThisTriggerTime() const { return thisTriggerTime; }
    void Trigger(float deltaTime);

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    std::shared_ptr<RobotData> robotData;
    bool isTrigget = false;
    float thisTriggerTime = 0.f;
};

} // namespace game
