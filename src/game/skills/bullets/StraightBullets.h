#pragma once
// The skill bullets that take their pose from a fire point, fly straight along their forward axis and
// hurt the enemies that enter their trigger volume: the beam rifle, the energy bomb and its three
// evolutions (out and back, pulse, burst), the sword light, the bullets of skills 1031 to 1035 and the
// fan bullet of skill 4000. One class, StraightFlyer, does the family's work from a description of what
// a member adds; every member is a named class of its own, as shows and assets name them.
#include <vector>

#include "engine/math/Math.h"
#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

// What one member adds to the common flight.
struct FlyerSettings {
    // How the bullet moves each frame.
    enum class Flight {
        Straight,   // along its forward axis
        OutAndBack, // grows in, heads back to the squad after half its life, shrinks away
        Pulse,      // straight, hurting everything around it every EffectDamageRate
    };
    // What a qualifying contact does.
    enum class Contact {
        Penetrating, // one hit, then the penetration check
        Passing,     // one hit, never hides on hits
        Ignored,     // nothing
        Burst,       // an area hit around the bullet, then it hides
        LifeSteal,   // may heal the squad, then one hit and the penetration check
        ReAim,       // one hit, turns toward the next enemy, then the penetration check
    };
    // Where the effect shown with the bullet stands.
    enum class EffectAt {
        Pose,     // the bullet's position and rotation
        SideStep, // 0.1 to either side along the fire point's right axis, with the bullet's rotation
    };

    bool isMax = false;         // the evolution row is used (and its BulletSpeed)
    bool yawBySkillNum = false; // the local yaw grows by the record's SkillNum when shown
    bool startsAtZeroScale = false;
    bool growsIn = false; // steps forward 1.5 and grows from nothing to x1, x1.5 or x2 in 0.05 s
    Flight flight = Flight::Straight;
    Contact contact = Contact::Penetrating;
    int fightSound = 0;                     // 0: none
    int gameSoundFrom = 0, gameSoundTo = 0; // a game sound drawn from the range (inclusive); 0: none
    int effect = 0;                         // 0: none
    float effectTime = 0.f;
    EffectAt effectAt = EffectAt::Pose;
};

class StraightFlyer : public SkillBulletBase {
public:
    explicit StraightFlyer(const FlyerSettings& settings) : m_Settings(settings) {}
    const FlyerSettings& Settings() const { return m_Settings; }

    // The grow-in's length and how far ahead of the fire point it starts.
    static constexpr float GrowInSeconds = 0.05f;
    static constexpr float GrowInStep = 1.5f;
    // The burst effect of the energy bomb's last evolution and its life.
    static constexpr int BurstEffectId = 501192;
    static constexpr float BurstEffectSeconds = 2.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The member's own flight before the base update; the common one moves straight.
    virtual void Fly(float elapse);
    // One default damage call (isMax as the member's row).
    void Hit(TargetableObject* target, bool isLoop = false);
    // Every targetable object within the attack range on the monster layers.
    const std::vector<TargetableObject*>& TargetsAround();

private:
    void PlayShowSoundAndEffect();
    void GrowIn();
    void Burst();
    void StealLife();
    void ReAim();

    FlyerSettings m_Settings;
    std::vector<TargetableObject*> m_Targets;
};

// The energy bomb's first evolution: grows in over its first 0.25 s, flies out for half its life, then
// turns to the squad and comes back, shrinking to nothing over its last 0.25 s. It stands still while
// the squad is missing.
class OutAndBackFlyer : public StraightFlyer {
public:
    using StraightFlyer::StraightFlyer;
    // The squad's position in the frame it last homed in.
    engine::Vector3 tempRolePos;

protected:
    void OnUpdate(float elapse, float realElapse) override;
};

// The energy bomb's second evolution: every EffectDamageRate it hurts everything around it; contact
// does nothing. Its scale goes back to one when it hides.
class PulseFlyer : public StraightFlyer {
public:
    using StraightFlyer::StraightFlyer;
    float m_TempDamageTimer = 0.f;

protected:
    void OnHide(bool isShutdown, const std::any& userData) override;
    void Fly(float elapse) override;
};

// Every member: its class name and the class it is made on.
#define GAME_STRAIGHT_FLYERS(X)                                                                              \
    X(BeamGun_Bullet, StraightFlyer)                                                                         \
    X(BeamGunMax01_Bullet, StraightFlyer)                                                                    \
    X(Energybomb_Level, StraightFlyer)                                                                       \
    X(Energybomb_Max01, OutAndBackFlyer)                                                                     \
    X(Energybomb_Max02, PulseFlyer)                                                                          \
    X(Energybomb_Max03, StraightFlyer)                                                                       \
    X(SwordLight_Bullet, StraightFlyer)                                                                      \
    X(SwordLightMax_Bullet, StraightFlyer)                                                                   \
    X(Skill1031_Bullet, StraightFlyer)                                                                       \
    X(Skill1031_Bullet_Max, StraightFlyer)                                                                   \
    X(Skill1032_Bullet, StraightFlyer)                                                                       \
    X(Skill1032_Bullet_Max, StraightFlyer)                                                                   \
    X(Skill1033_Bullet, StraightFlyer)                                                                       \
    X(Skill1033_Bullet_Max, StraightFlyer)                                                                   \
    X(Skill1034_Bullet, StraightFlyer)                                                                       \
    X(Skill1034_Bullet_Max, StraightFlyer)                                                                   \
    X(Skill1035_Bullet, StraightFlyer)                                                                       \
    X(Skill1035_Bullet_Max, StraightFlyer)                                                                   \
    X(Skill4000_Bullet, StraightFlyer)

#define GAME_DECLARE_STRAIGHT_FLYER(Name, Base)                                                              \
    class Name final : public Base {                                                                         \
    public:                                                                                                  \
        Name();                                                                                              \
    };
GAME_STRAIGHT_FLYERS(GAME_DECLARE_STRAIGHT_FLYER)
#undef GAME_DECLARE_STRAIGHT_FLYER

} // namespace game
