#pragma once
// The monsters that cast skills and move on an animator rather than on baked animation: every elite and
// every boss. Each show registers the monster's skills afresh and keeps the body hidden and inactive until
// it is brought on stage; the birth starts its agent and its tree and fills the tree's variables. A skill
// is released by playing its clip, whose length is the answer; a lethal hit may leave the monster at 10 HP
// when its kind wants to change state; every heal is reported to the boss display; freezing and stunning
// pause the animator and the tree.
//
// Elites add an overhead bar, a ring under them, the warning when they come on stage (not for a child of a
// split) and a higher avoidance priority; bosses present themselves through the battle form's display.
// Neither plays a sound per hit.
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/enemy/Enemy.h"
#include "game/scene_art/cameras/ISceneBoss.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class SkillEffectControl;

class SkillEnemy : public Enemy {
public:
    // ---- Slots added after the enemy's ----
    /* 47 */ virtual void InitSkill();
    // Whether a lethal hit leaves the monster at 10 HP to change state; a boss kind may say yes.
    /* 48 */ virtual bool IsCanChangeState() { return false; }

    // ---- Overrides, in slot order ----
    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override;
    void Frozen(bool isFreeze) override;
    void Dizziness(bool isDizziness) override;
    using Enemy::AddHP;
    // Refused while a buff of healing ban or stagnation is on; otherwise added and reported to the boss
    // display.
    void AddHP(int number) override;
    void OnBuffAttrChange(const AttributeChanges& changes) override;
    void StopAction() override;
    void ResumeAction() override;
    void StopMove() override;
    void ResumeMove() override;
    // The clip's length when the skill may be released now (0 otherwise, nothing changed).
    float UseSkill(int skillId, const engine::Vector3& targetPos, const std::string& actionName) override;
    float UseSkill(int skillId, const engine::Vector3& targetPos, const std::string& actionName,
                   float crossFadeTime) override;
    void OnUseSkillEnd() override {}
    void EnemyToBeBorn() override;
    void InitTreeVariables() override;
    // The active flag and the collider follow isActive (and the foot shadow).
    void ShowRenderer(bool isActive) override;
    void PlayAnimation(const std::string& aniName, float crossFadeTime) override;
    void SetPlaySpeed(float speed) override;
    float AssignAnimationTime(const std::string& aniName) override;
    // Not in the mini-gun battles.
    bool IsShowFlyText() override;
    void InitProperty() override;
    void OnHit(const std::shared_ptr<DamageInfo>& damageInfo) override;
    void OnDead() override;

    // ---- Own operations ----
    // The length of the animator's first clip of that name; 0 without one.
    float GetAnimatorLength(const std::string& clipName) const;
    // The effect the model maps to the clip name; 0 without a map or a mapping.
    int GetEffectIDbySkillName(const std::string& clipName) const;
    // An event calling the function at that share of the clip's length, with the parameters (an empty
    // text becomes the clip's name), unless the clip has it already; nothing without the clip. False
    // when nothing was added.
    bool AddAnimationEvent(engine::Animator* animator, const std::string& clipName,
                           const std::string& eventFunctionName, float percentage, int intParameter,
                           float floatParameter, const std::string& stringParameter);
    // The clips cached at show, and the animator's, lose every event.
    void CleanAllEvent();

    engine::Animator* GetAnimator() const { return m_Animator.Get(); }
    const std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& SkinnedMeshes() const {
        return m_SkinnedMeshRenderers;
    }
    int CurrentSkillId() const { return m_CurrentSkillId; }
    // The overhead bar of an elite or a boss, once loaded.
    HPController* GetHpBar() const { return m_ui_Hp.Get(); }
    float RememberedAnimationSpeed() const { return m_AnimationSpeed; }

    // The entry of this monster has been asked for in this life.
    bool IsShow = false;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    // Every skinned mesh among the children on or off.
    void ShowSkinnedMeshes(bool show);
    // The effect of the id attached to the monster (reset pose), for lifeTime seconds; 0 when not shown.
    int AttachEffect(int effectId, float lifeTime);
    // Asks for the overhead bar at the height; once loaded it shows the current HP, and is shown only
    // while the monster is active.
    void AddHpBar(float height);
    // The bar (when there is one) shows or hides, or shows the current HP.
    void ShowHpBar(bool show);
    void UpdateHpBar();

    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_SkinnedMeshRenderers;
    engine::Ref<engine::Animator> m_Animator;
    float m_AnimationSpeed = 1.f;
    std::vector<engine::AnimationClipInfo> clips;
    int m_CurrentSkillId = 0;
    engine::Ref<SkillEffectControl> m_skillEffectControl;
    // The overhead bar of an elite or a boss; null when it has none or until it has loaded.
    engine::Ref<HPController> m_ui_Hp;
};

class EliteEnemy : public SkillEnemy {
public:
    // Asks for the overhead bar, 3 units over the elite; the bar arrives later.
    void AddUiHp();
    // Effect 30004 under the elite for 999 s.
    void AddRing();
    // The bar shows the current HP, except after death.
    void UpdateHp();
    void ShowRenderer(bool isActive) override;
    void OnHit(const std::shared_ptr<DamageInfo>& damageInfo) override;
    void OnDead() override;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
};

// The bosses' base. A boss shows on the battle form's boss display; it has an overhead bar only in the
// runaway and road-of-trial battles or without an entrance timeline, and there its renderers stay as they
// are. Other monsters make way for it. A boss dying after the battle has finished draws the camera.
class BossEnemy : public SkillEnemy, public ISceneBoss {
public:
    bool IsLiveSceneBoss() const override { return IsActive() && !IsDead(); }
    engine::Transform& SceneBossTransform() override { return CachedTransform(); }
    void AddUiHp();
    // A reborn boss rages: effect 200001 on it for 999 s.
    void ShowRampage();
    // The runaway and road-of-trial battles.
    bool IsCanShowRender() const;
    void DealCamera();
    // 4.3 s after its death in the runaway battle the same boss comes back where it died, raging, with
    // its own values plus the dead one's maximum HP and four times its attack; the target count grows by
    // one.
    engine::Routine DeadRebirth();
    void ShowRenderer(bool isActive) override;
    void OnHit(const std::shared_ptr<DamageInfo>& damageInfo) override;
    void OnDead() override;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    void UpdateBossDisplay();
};

} // namespace game
