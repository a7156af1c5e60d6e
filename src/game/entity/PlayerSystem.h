#pragma once
// The hero squad: one entity that carries every team hero and moves as one body under the joystick.
// One hero mesh per team hero stands on a follow point of a ring around the centre and turns toward the
// nearest enemy. The squad takes contact damage from monsters that touch it (at most once per
// TriggerAttackTime), flashes its meshes when hit, heals over time when a skill buff grants it, drives the
// hero skill manager every frame, and makes itself the battle's main role when created and shown.
#include <map>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/entity/RoleBase.h"

namespace game {

class PlayerSystem : public RoleBase {
public:
    // The squad's own asset (in the entity folder).
    static constexpr const char* SquadAssetName = "Role/Player/PlayerSystem";
    static constexpr const char* FollowParentName = "FollowParent";
    static constexpr const char* FollowPointName = "RoleFollowPos";
    static constexpr float RingRadius = 0.7f;
    // Radius of the enemy search of each follow point.
    static constexpr float TargetRange = 10.f;
    static constexpr float TurnSpeed = 8.f;
    static constexpr float RestoreInterval = 15.f;
    static constexpr int HealEffectId = 500912;
    // The buff kind of the skills' heal over time (血量恢复比例).
    static constexpr int HealOverTimeBuffKind = 13;
    static constexpr const char* ShineColor = "_ShineCol";

    // Follow points for the heroes given, in order (the show gives the current team): point i at world
    // yaw 360 / n x i, 0.7 out (at the centre for one hero); then each hero's mesh "Player{id}" loads onto
    // its point.
    void BuildFollowRing(const std::vector<int>& roleIds);
    // The squad's facing: the selection marker's transform (null without one).
    engine::Transform* GetPlayerForward() const;
    // Makes count points "RoleFollowPos{i}" under parent, point i at world yaw 360 / count x i and offset
    // along its forward, and keeps them (and the animators, when given) under the skill id, replacing the
    // skill's earlier ones.
    std::vector<engine::Transform*>
    GetFollowPosBySkill(int skillId, int count, engine::Transform& parent, float offset,
                        const std::vector<engine::Ref<engine::Animator>>* animators);
    // Forgets the skill's points and animators (the objects stay with their owner).
    void ClearFollowPosBySkill(int skillId);
    const std::vector<engine::Ref<engine::Transform>>& GetPlayerFollowParent() const {
        return roleFollowTransList;
    }
    const std::map<int, engine::Ref<engine::Transform>>& GetPlayerFollowDic() const {
        return roleFollowPosDic;
    }
    const std::vector<engine::Ref<engine::Animator>>& Animators() const { return animators; }
    // One attribute of the consume layer changed by add: permanent when time <= 0, else taken back after
    // time seconds. CRIT_RATE and the six multiples; a raised maximum HP heals the difference. Other
    // kinds change nothing but still recompute.
    void AddAttribute(int attributeType, float add, float time);

    // The hit with the flash, and the heal with the heal effect on every hero.
    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override;
    using RoleBase::AddHP;
    void AddHP(int value) override;

    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    int follow_Num = 0;
    float follow_Range = 0.f;
    int level = 1;
    int bufflevel = 1;
    int skillID = 1038;
    // The last follow point examined this frame has an enemy within TargetRange.
    bool isHaveTarget = false;
    fw::EntityHandle<TargetableObject> target;
    bool IsCanTrigger = true;
    float restoreTime = 0.f;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    void LoadMeshes();
    engine::Quaternion WantedFacing(engine::Transform& point);
    void ContactDamage();
    void HitFlash();
    void RecoverPlayerColor();
    void SetShine(float alpha);
    void DevelopmentKeys();

    engine::Ref<engine::Transform> followParent;
    std::map<int, engine::Ref<engine::Transform>> roleFollowPosDic;
    std::vector<engine::Ref<engine::Transform>> roleFollowTransList;
    std::vector<engine::Ref<engine::Animator>> animators;
    std::map<int, std::vector<engine::Ref<engine::Animator>>> followAnimatorsBySkill;
    std::map<int, std::vector<engine::Ref<engine::Transform>>> followTransBySkill;
    // Bumped at every hide: mesh loads of an earlier show are dropped.
    int m_ShowSerial = 0;
};

} // namespace game
