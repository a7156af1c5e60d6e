#pragma once
// A spider cocoon holds a captured hero. The squad frees the hero by standing inside the cocoon's trigger
// sphere (radius 3) for BATTLE_SPIDER_COCOON_SAVE_DURATION seconds of game time; leaving only hides the
// progress ring, and the time gathered so far stays. Once freed, the hero is unshackled, created as a
// hero of its own a second later where the cocoon stands, and the cocoon goes two seconds after that.
// The battle's info manager keeps where the cocoons are, for the guide arrows.
#include <map>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/EventHandler.h"
#include "game/entity/GameEntity.h"
#include "game/heroes/VONewRoleInfo.h"

namespace engine {
class Animator;
class GameObject;
class SphereCollider;
class Transform;
} // namespace engine

namespace fw {
class GameEventArgs;
}

namespace game {

class SpiderCocoonData : public SceneEntityData {
public:
    SpiderCocoonData() = default;
    SpiderCocoonData(const std::string& assetName, const VONewRoleInfo& roleInfo) : VORoleInfo(roleInfo) {
        AssetName = assetName;
    }

    VONewRoleInfo VORoleInfo;
};

// The cocoon's world-space display: a progress ring with a marker turning round it, and a speech bubble
// with one of three rescue lines, pulsing. Its parts are the model's children of these names.
class UISpiderCocoon : public engine::Behaviour {
public:
    static constexpr const char* ProgressNodeName = "ProgressNode";
    static constexpr const char* ProgressImgName = "ProgressImg";
    static constexpr const char* LightSpotName = "LightSpot";
    static constexpr const char* InfoContainerName = "InfoContainer";
    static constexpr const char* InfoName = "Info";
    static constexpr const char* TextKeyPrefix = "text_battle_title_rescue_dialogue_";

    // Fill 0, the ring hidden, the marker at 90 degrees about z.
    void Reset();
    void HideInfo();
    void HideProgressNode();
    // Fill passTime / maxTime, the marker at 90 - 360 x that ratio; the ring shows while the ratio is
    // below 1.
    void UpdateProgress(float passTime, float maxTime);

    float Fill() const { return m_Fill; }
    float LightSpotAngle() const { return m_LightSpotAngle; }
    bool IsProgressShown() const;
    bool IsInfoShown() const;
    const std::string& InfoText() const { return m_InfoText; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void FindParts();

    engine::Ref<engine::GameObject> m_ProgressNode;
    engine::Ref<engine::Transform> m_LightSpot;
    engine::Ref<engine::GameObject> m_InfoContainer;
    engine::Ref<engine::Transform> m_Info;
    float m_Fill = 0.f;
    float m_LightSpotAngle = 90.f;
    float m_PulseTime = 0.f;
    bool m_Found = false;
    std::string m_InfoText;
};

class SpiderCocoon : public SceneEntity {
public:
    static constexpr float TriggerRadius = 3.f;
    static constexpr int CocoonEffectId = 10113;
    static constexpr int ReleaseEffectId = 10302;
    static constexpr float ReleaseEffectSeconds = 5.f;
    static constexpr float UnshackleSeconds = 1.f;
    static constexpr float HideSeconds = 2.f;
    static constexpr const char* RoleContainerName = "RoleContainer";
    static constexpr const char* RoleAssetPrefix = "RoleCompose/Role";
    static constexpr const char* ShackleParameter = "IsShackle";

    float ActiveTimer() const { return m_ActiveTimer; }
    float ActiveDuration() const { return m_ActiveDuration; }
    bool IsActivated() const { return m_IsActivated; }
    UISpiderCocoon* Display() const { return m_UiSpiderCocoon.Get(); }
    // The loaded hero model under the container, or null.
    engine::GameObject* RoleModel() const;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ShowRole();
    void OnRoleLoaded(engine::GameObject& model);
    void OnCocoonActivating();
    void OnCocoonActivated();
    engine::Routine DoCocoonActivated();
    static bool IsSquad(const engine::Collider& other);

    std::shared_ptr<SpiderCocoonData> m_CocoonData;
    engine::Ref<engine::SphereCollider> m_Collider;
    engine::Ref<UISpiderCocoon> m_UiSpiderCocoon;
    engine::Ref<engine::Transform> m_RoleContainerTrans;
    engine::Ref<engine::Animator> m_RoleAnimator;
    float m_ActiveDuration = 0.f;
    float m_ActiveTimer = 0.f;
    int m_EffectEntityId1 = 0;
    bool m_IsActivated = false;
    // The frame whose stay was counted: several reports in one frame add its time once.
    int m_CountedFrame = -1;
    // Each showing's loads answer only that showing.
    int m_ShowSerial = 0;
};

// Where the battle's cocoons stand, by the captured hero's id, from the two cocoon events.
struct BattleSpiderCocoonInfo {
    int RoleId = 0;
    engine::Vector3 BornPos;
};

class BattleSpiderCocoonInfoManager {
public:
    // Runs Init.
    BattleSpiderCocoonInfoManager();
    ~BattleSpiderCocoonInfoManager();
    BattleSpiderCocoonInfoManager(const BattleSpiderCocoonInfoManager&) = delete;
    BattleSpiderCocoonInfoManager& operator=(const BattleSpiderCocoonInfoManager&) = delete;

    // Subscribes both events.
    void Init();
    void SubscribeEvents();
    void UnsubscribeEvents();
    // Empties the entries and unsubscribes.
    void Clear();

    void OnSpiderCocoonCreate(void* sender, const fw::GameEventArgs& e);
    void OnSpiderCocoonRemove(void* sender, const fw::GameEventArgs& e);
    // A second entry for a hero replaces the first one's position, with a warning naming the hero.
    void AddSpiderCocoonInfo(int roleId, const engine::Vector3& pos);
    void RemoveSpiderCocoonInfo(int roleId);
    // A copy: role id to position.
    std::map<int, engine::Vector3> GetSpiderCocoonPositions() const;

private:
    std::map<int, BattleSpiderCocoonInfo> m_SpiderCocoonInfoDict;
    bool m_Subscribed = false;
};

} // namespace game
