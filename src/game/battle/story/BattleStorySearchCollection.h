#pragma once
// The story mode's collectible of the search fight: a scene entity of the "Drop" group with a trigger
// sphere of radius 1. Each physics step a collider of the player layers stays inside adds the step's
// time to its timer (once per collider), with the progress ring over it; at 3 s it is picked up: it
// announces its position (BattleStorySearchCollectionGotRequestEventArgs) and hides itself. A collider
// leaving hides the ring but keeps the timer, so coming back goes on from there.
//
// Asset: "StoryMode/SearchCollection", with a "GameMain.UIStoryCollection" for the ring.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "game/entity/GameEntity.h"
#include "game/entity/GameEntityData.h"

namespace game {

class BattleStorySearchCollectionEntityData : public SceneEntityData {
public:
    static constexpr const char* Asset = "StoryMode/SearchCollection";
    BattleStorySearchCollectionEntityData();
};

// The progress ring over a collectible: it faces the way the main camera looks, its image fills with the
// progress and its bar turns by -359° over a full ring.
//
// Authored fields: "progressNode" (path of the ring's object from this one), "progressImg" (path of the
// object with the filled image), "barTrans" (path of the moving bar).
class UIStoryCollection : public engine::Behaviour {
public:
    UIStoryCollection() = default;
    UIStoryCollection(const UIStoryCollection& other);

    void Load(const nlohmann::json& fields) override;
    void UpdateProgress(float progress);
    void ShowProgress(bool isShow);
    // Fill 0 and hidden.
    void Reset();

    float Progress() const { return m_Progress; }
    bool IsShown() const { return m_IsShown; }

protected:
    void OnLateUpdate() override;

private:
    void Resolve();

    std::string m_ProgressNodePath;
    std::string m_ProgressImgPath;
    std::string m_BarTransPath;
    engine::Ref<engine::GameObject> m_ProgressNode;
    engine::Ref<engine::ui::Image> m_ProgressImg;
    engine::Ref<engine::GameObject> m_BarTrans;
    bool m_Resolved = false;
    float m_Progress = 0.f;
    bool m_IsShown = false;
};

class BattleStorySearchCollectionEntity : public SceneEntity {
public:
    static constexpr float ACTIVATE_DURATION = 3.f;
    static constexpr float TriggerRadius = 1.f;

    bool IsActivated() const { return m_IsActivated; }
    float ActiveTimer() const { return m_ActiveTimer; }
    UIStoryCollection* Ring() const { return m_UiStoryCollection.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    // The first step inside counts as a step of standing too.
    void OnTriggerEnter(engine::Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<UIStoryCollection> m_UiStoryCollection;
    engine::Ref<engine::SphereCollider> m_Collider;
    bool m_IsActivated = false;
    float m_ActiveTimer = 0.f;
};

} // namespace game
