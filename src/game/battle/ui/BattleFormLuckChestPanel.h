#pragma once
// The lucky chest of a chapter battle: a turntable of sixteen slots from the battle's chest manager,
// some of them winners. The panel pauses the battle and quiets the game's sounds; Start runs a halo
// round the slots that speeds up and stops on each winner in turn, the winners fly to the target point,
// a result page lists them and Claim grants them (items into the inventory in one call, bills as bills
// collected in the battle, skills as chosen skills, battle pickups at the main hero's feet). One free
// draw a chest.
//
// Everything here runs on real time (the game is paused): the spin, the halo steps, the fly-out and the
// result rows. Skip stops only the spin this panel started.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/spawn/BattleChestManager.h"
#include "game/ui/UIPanelLogicBase.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class ListView;
class Transition;
} // namespace uikit

namespace game {

class BattleFormLuckChestPanel : public UIPanelLogicBase {
public:
    static constexpr int showItemNum = BattleChestManager::WheelSlots;
    static constexpr float showTime = 0.1f;
    static constexpr float setRewardTime = 1.f;
    static constexpr int EffFireIds[3] = {10035, 10036, 10037};
    static constexpr const char* ClaimReason = "战斗宝箱";

    using UIPanelLogicBase::UIPanelLogicBase;
    ~BattleFormLuckChestPanel() override;
    void OnInitUI(uikit::GComponent* root) override;
    void OnOpen() override;
    void OnUpdate(float elapseSeconds) override;
    void OnClose() override;

    // A new chest from the battle's chest manager.
    void ShowBattleChest();
    // A chest of these slots, winners of them to stop on.
    void ShowChest(std::vector<ChestItemInfo> infos, int winners);
    void OnStartBtn();
    void OnSkipBtn();
    void OnClaimBtn();

    // ---- What the chest shows ----
    // Each chest shown in this battle: its winners and the item ids claimed from it.
    struct Shown {
        int winners = 0;
        std::vector<int> claimed;
    };
    const std::vector<Shown>& ShownChests() const { return m_ShownChests; }
    int ChestsShown() const { return static_cast<int>(m_ShownChests.size()); }
    const std::vector<ChestItemInfo>& ChestItems() const { return Infos; }
    const std::vector<ChestItemInfo>& Rewards() const { return m_Rewards; }
    // Winners not stopped on yet.
    int DropNum() const { return dropNum; }
    int HaloIndex() const { return haloIndex; }
    // The slots stopped on, in order.
    const std::vector<int>& Stops() const { return m_Stops; }
    bool IsSpinning() const { return isOnClickPlaying; }
    bool IsFlyingOut() const { return isSkipAni; }
    // 0 the turntable, 1 the result page.
    int Page() const;
    bool IsClaimShown() const;
    uikit::GComponent* Slot(int index) const;

private:
    // A call waiting on real time; it is dropped with the chest when its flag goes false.
    using Handle = std::shared_ptr<bool>;

    void UpdateItemInfo(bool result);
    int GetOneRewardIndex() const;
    void StartDrawAni();
    void StopDrawAni();
    void OnChestSelectUpdate();
    void SetHaloPos(int index);
    void SkipAnim();
    void MoveToTarget(float duration);
    void ShowChestResult(std::vector<ChestItemInfo> rewards);
    void FillResultRow(uikit::GComponent& row, const ChestItemInfo& info) const;
    void Close();
    void HideHalos();
    Handle After(float seconds, std::function<void()> fn);
    void PlaySound(int id) const;

    // The turntable page and the result page.
    uikit::Controller* m_PageCtrl = nullptr;
    uikit::GComponent* m_Select = nullptr;
    uikit::GComponent* m_Result = nullptr;
    uikit::Transition* m_OpenTrans = nullptr;
    uikit::Controller* m_StartCtrl = nullptr;
    uikit::GObject* m_TargetPoint = nullptr;
    uikit::GObject* m_Skip = nullptr;
    uikit::GObject* m_StartBtn = nullptr;
    uikit::GObject* m_Tips = nullptr;
    std::vector<uikit::GComponent*> m_Items;
    std::vector<std::pair<float, float>> ItemsInitPos;
    uikit::Transition* m_ClaimTrans = nullptr;
    uikit::GObject* m_ClaimBtn = nullptr;
    uikit::ListView* m_ItemList = nullptr;

    std::vector<ChestItemInfo> Infos;
    int dropNum = 0;
    std::vector<int> SelectIndexList;
    int rewardIndex = 0;
    int haloIndex = -1;
    float rewardTime = setRewardTime;
    float rewardTiming = 0.f;
    bool isOnClickPlaying = false;
    bool drawEnd = false;
    bool drawWinning = false;
    bool isSkipAni = false;
    std::vector<ChestItemInfo> m_Rewards;
    std::vector<std::shared_ptr<uikit::GObject>> m_MoveItems;
    bool m_IsSoundMuted = false;
    std::vector<int> m_Stops;
    std::vector<Shown> m_ShownChests;

    // The spin: its handle, and where it is (steps taken, time towards the next).
    Handle m_Spin;
    int m_SpinSteps = 0;
    float m_SpinTimer = 0.f;
    struct Delayed {
        float left;
        std::function<void()> fn;
        Handle alive;
    };
    std::vector<Delayed> m_Delayed;
};

} // namespace game
