#pragma once
// The boss kinds: each adds its size and the effects its clips call for at authored moments; the bride,
// the saw man and the sandworm a mechanic of their own. A monster row names its kind in ClassName. The
// doctor and the samurai are plain bosses under names of their own.
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/core/Ref.h"
#include "game/enemy/SkillEnemy.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class Boss_AlloyMecha : public BossEnemy {
public:
    void PlayEffect_Event(const std::string& clipName) override;

protected:
    void OnShow(const std::any& userData) override;
};

// Sends out phantoms of herself: while any lives she is mirrored (another look, neither selectable nor
// hurtable, her bar hidden); the last one's death brings her back and takes buff 11401 off her.
class Boss_Bride : public BossEnemy {
public:
    static constexpr int MirrorBuff = 11401;

    void PlayEffect_Event(const std::string& clipName) override;
    void ShowRenderer(bool isActive) override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    // The main body on request; mirrored whatever the request while a phantom lives.
    void SetMainRender(bool isMainRander);
    // One phantom more (true) or less (false); none left brings the main body back.
    void UpdateMirrorCount(bool isAdd);
    int GetMirrorCount() const { return MirrorCount; }
    // Effects 200121 (5 s) and 200120 (999 s) on her.
    void AddEffect_Float();

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    int MirrorCount = 0;
    std::vector<engine::Ref<engine::Renderer>> m_Renderers;
    bool m_IsShowGhostTips = false;
};

class Boss_Captain : public BossEnemy {
public:
    void PlayEffect_Event(const std::string& clipName) override;

protected:
    void OnShow(const std::any& userData) override;
};

class Boss_Doctor : public BossEnemy {};

// The dysmorphism and the scorpion share their clips' effects.
class Boss_Dysmorphism : public BossEnemy {
public:
    void PlayEffect_Event(const std::string& clipName) override;

protected:
    void OnShow(const std::any& userData) override;
};

// Keeps fighting at 10 HP after a lethal hit while it owns a change-of-state skill, until the battle has
// shown its change of state; under buff type 300 its effects and sounds are the fire ones. Below a fifth
// of its HP the first saw man says so once.
class Boss_EleSawMan : public BossEnemy {
public:
    static constexpr int TipMonsterId = 41010;
    static constexpr float TipHpRatio = 0.2f;

    bool IsCanChangeState() override;
    void PlayEffect_Event(const std::string& clipName) override;
    void PlayAudio_Event_1(int audioId) override;
    void PlayAudio_Event_3(int audioId) override;
    void OnDead() override;
    void OnBossShowResponse(void* sender, const fw::GameEventArgs& e);

    bool IsFireMode() const;
    bool HasChangeStateSkill() const { return m_HasChangeStateSkill; }
    bool IsChangeState() const { return m_IsChangeState; }
    bool TipShown() const { return FirstReach10PercentHp; }
    engine::ParticleSystem* SawEffect(bool fire) const {
        return fire ? m_Skill2_Effect_2.Get() : m_Skill2_Effect_1.Get();
    }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    void StopSaws();
    void ShowSaw();
    void ShowFireRoad();
    void Unsubscribe();

    engine::Ref<engine::ParticleSystem> m_Skill2_Effect_1;
    engine::Ref<engine::ParticleSystem> m_Skill2_Effect_2;
    bool m_HasChangeStateSkill = false;
    bool m_IsChangeState = false;
    bool FirstReach10PercentHp = false;
    bool m_Subscribed = false;
};

class Boss_Samurai : public BossEnemy {};

// Carries quicksand under it and sweeps a ray from "RaySweepingPoint".
class Boss_Sandworm : public BossEnemy {
public:
    void PlayEffect_Event(const std::string& clipName) override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;
    void AddEffect_Skill_1();
    void AddEffect_Up();
    void AddEffect_Down();
    void AddEffect_Skill_3_1();
    engine::Transform* RaySweepingPoint() const { return RaySweepongObj.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    engine::Ref<engine::Transform> RaySweepongObj;
    engine::Ref<engine::Transform> RoarPointObj;
};

class Boss_Scorpion : public BossEnemy {
public:
    void PlayEffect_Event(const std::string& clipName) override;

protected:
    void OnShow(const std::any& userData) override;
};

} // namespace game
