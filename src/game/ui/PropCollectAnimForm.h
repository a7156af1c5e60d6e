#pragma once
// Form 273, the item-collect animation: a full-screen overlay that takes no touches, stays open while
// the menu runs, and flies collected items when a PropCollectAnimEventArgs arrives. Money, diamonds and
// the task item fly as pooled fliers to their targets (the currency counter, the task icon) once the
// targets' effects have loaded; everything else flies as an item cell to the backpack, one entry
// 0.2 s after the other.
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "game/ui/FGuiForm.h"
#include "game/ui/PropCollectAnimItem.h"

namespace engine {
class GameObject;
}
namespace fw {
class GameEventArgs;
}
namespace uikit {
class GComponent;
class GObject;
class TextField;
} // namespace uikit

namespace game {

class PropItem;
struct VOPropCollectAnimInfo;

class PropCollectAnimForm : public FGuiForm {
public:
    PropCollectAnimForm();
    PropCollectAnimForm(const PropCollectAnimForm& other);
    ~PropCollectAnimForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // The UI effect each target graph shows.
    static constexpr int TargetEffectId = 10063;
    // Backpack entries of one event start this far apart.
    static constexpr float BackpackInterval = 0.2f;

    // Registers the target of an item id (done when a target's effect has loaded).
    void SetTarget(int itemId, const PropCollectAnimFormParentComData& target);
    bool HasTarget(int itemId) const { return m_ParentComDict.count(itemId) != 0; }
    const PropCollectAnimFormParentComData* Target(int itemId) const;
    const std::vector<std::unique_ptr<PropCollectAnimItem>>& Fliers() const { return m_ItemPool; }
    const std::vector<uikit::GComponent*>& BackpackFliers() const { return m_BackpackPool; }
    uikit::GObject* Backpack() const { return m_Backpack; }
    uikit::GObject* MoneyCounter() const { return m_MoneyCom; }
    std::string MoneyText() const;
    std::string DiamondText() const;
    engine::GameObject* ExpEffect() const { return m_ExpEffect; }

private:
    void OnPropCollect(void* sender, const fw::GameEventArgs& e);
    void LoadTargetEffects();
    PropCollectAnimItem& TakeFlier();
    bool IsLastOfId(int id) const;
    void FlyToBackpack(const VOPropCollectAnimInfo& info, float startTime);
    uikit::GComponent* TakeBackpackFlier();

    uikit::GComponent* m_Main = nullptr;
    uikit::GComponent* m_ItemRoot = nullptr;
    uikit::GObject* m_MoneyCom = nullptr;
    uikit::TextField* m_MoneyText = nullptr;
    uikit::TextField* m_DiamondText = nullptr;
    uikit::GObject* m_MoneyImg = nullptr;
    uikit::GObject* m_DiamondImg = nullptr;
    uikit::GObject* m_Backpack = nullptr;
    uikit::GObject* m_Task = nullptr;
    std::vector<std::unique_ptr<PropCollectAnimItem>> m_ItemPool;
    std::vector<uikit::GComponent*> m_BackpackPool;
    std::map<uikit::GComponent*, std::unique_ptr<PropItem>> m_BackpackCells;
    std::map<int, PropCollectAnimFormParentComData> m_ParentComDict;
    engine::GameObject* m_ExpEffect = nullptr;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace game
