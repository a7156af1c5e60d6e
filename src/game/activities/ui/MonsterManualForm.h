#pragma once
// Form 267, the monster manual: one node per entry up a progress track, the first entry at the bottom,
// each showing its monster, its unlocking stage and its reward, claimable once its stage is passed.
// Opening scrolls to the entry to claim (or the first locked one) and shows the nodes one by one.
#include <any>
#include <memory>
#include <vector>

#include "game/core/GameEventSubscriptions.h"
#include "game/ui/FGuiForm.h"

namespace fw {
class GameEventArgs;
}

namespace uikit {
class Controller;
class GComponent;
class GObject;
class ListView;
class Transition;
} // namespace uikit

namespace game {

class DRMonsterManual;

// One entry's node, over an object "Node" of the manual's package.
class MonsterNode {
public:
    void Init(uikit::GComponent* root);
    void Refresh(const DRMonsterManual& row, int state);

    uikit::GComponent* Root() const { return m_Root; }
    const DRMonsterManual* Row() const { return m_Row; }

private:
    uikit::GComponent* m_Root = nullptr;
    uikit::Controller* m_Status = nullptr;
    const DRMonsterManual* m_Row = nullptr;
};

class MonsterManualForm : public FGuiForm {
public:
    static constexpr const char* NodePackage = "Ui_MonsterManual";
    static constexpr const char* NodeItem = "Node";
    static constexpr float NodeStep = 240.f;
    static constexpr float TrackExtra = 280.f;
    static constexpr float LastNodeY = 120.f;
    static constexpr float ScrollAboveNode = 120.f;
    static constexpr float BgIconHeight = 534.f;
    static constexpr float EntranceStep = 0.035f;

    MonsterManualForm();
    MonsterManualForm(const MonsterManualForm& other);
    ~MonsterManualForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    // The nodes (made on first use) refreshed; an opening also hides them for the entrance.
    void Refresh(bool opening);
    // The entry to scroll to: the last claimable one, else the first locked one, else none.
    void CurrentPos();

    const std::vector<std::unique_ptr<MonsterNode>>& Nodes() const { return m_Nodes; }
    const DRMonsterManual* ScrollTarget() const { return m_Target; }
    uikit::GComponent* List() const { return m_List; }

private:
    void Layout();
    void ScrollToTarget();
    void OnManual(void* sender, const fw::GameEventArgs& e);

    uikit::GComponent* m_List = nullptr;
    uikit::GObject* m_ProgressBg = nullptr;
    uikit::GObject* m_Progress = nullptr;
    uikit::GComponent* m_BgIcon = nullptr;
    uikit::ListView* m_BgIcons = nullptr;
    std::vector<uikit::Transition*> m_OpenAni;
    std::vector<const DRMonsterManual*> m_Rows;
    std::vector<std::unique_ptr<MonsterNode>> m_Nodes;
    const DRMonsterManual* m_Target = nullptr;
    // The entrance: the nodes shown so far and the time to the next.
    size_t m_Shown = 0;
    float m_EntranceWait = 0.f;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
