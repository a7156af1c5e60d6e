/*
 * Runs the lucky chest: it pauses the game, spins a halo over the item slots, flies the winners
 * out, lists them and hands them over on claim. The winners are fixed by IsReward before the spin
 * starts, so the animation merely reveals them and skipping it changes nothing that is won.
 * ShowChest resets the state and OnStartBtn starts a spin. OnUpdate drives the spin and all
 * delayed steps on unscaled time, and SkipAnim leads both the finished and the skipped spin to
 * ShowChestResult. OnClaimBtn collects the rewards, calls Close and then grants them. Close undoes
 * the pause and the muting, once for a shown chest.
 */
#include "game/battle/ui/BattleFormLuckChestPanel.h"

#include <algorithm>
#include <map>

#include "engine/Time.h"
#include "framework/BaseComponent.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DropItemTypeEnum.h"
#include "game/battle/spawn/BattleCollectRewardEventArgs.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/campaign/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/SoundExtension.h"
#include "game/data/DataTableUtility.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/skills/BattleSelectSkillEventArgs.h"
#include "game/skills/VOGlobalSkillInfo.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "tween/Tween.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/Stage.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"
#include "uikit/UITween.h"

namespace game {

namespace {

constexpr int StartSound = 20600;
constexpr int StopSound = 20601;
constexpr int ClickSound = 40012;
constexpr int ClaimSound = 50302;
// HeroSkill and BuffSkill are passed on as the skill type in VOGlobalSkillInfo. OnClaimBtn passes
// 1 there for an evolved skill.
constexpr int HeroSkill = 0;
constexpr int BuffSkill = 2;
// Marks an evolved skill rather than a real step: such entries are looked up by sign through
// GetMaxSkillsBySignID, not by level among the normal rows.
constexpr int TopLevel = 100;
// The spin: ten speed-up steps 0.05 s apart, then 0.8 s until the halo may stop.
constexpr int SpinSteps = static_cast<int>(BattleFormLuckChestPanel::setRewardTime / 0.1f + 0.5f);
constexpr float SpinStepWait = 0.05f;
// Taken off the halo's step interval at each speed-up. Once the interval is at zero or below, the
// halo moves on each update.
constexpr float SpinStepCut = 0.5f;
constexpr float SpinSettle = 0.8f;
constexpr float FlyOutWait = 1.f;
constexpr float FlyOutTime = 1.f;
// Slightly longer than FlyOutTime, so the copies have arrived before the page changes. From
// SkipAnim to the result list it takes 1 + 1.1 = 2.1 s.
constexpr float ResultWait = 1.1f;

void SetText(uikit::GObject* object, const std::string& text) {
    // A null object or one of another type fails the cast and is skipped, so callers can pass a
    // child lookup straight in.
    if (auto* field = dynamic_cast<uikit::TextField*>(object)) field->SetText(text);
}

void SetUrl(uikit::GObject* object, const std::string& url) {
    if (auto* loader = dynamic_cast<uikit::Loader*>(object)) loader->SetUrl(url);
}

void Select(uikit::Controller* controller, int page) {
    // Pages outside the controller's range are ignored, which covers computed ones such as a level
    // minus one that comes out as -1.
    if (controller != nullptr && page >= 0 && page < controller->PageCount())
        controller->SetSelectedIndex(page);
}

std::string IconOf(const ChestItemInfo& info) {
    switch (info.ChestItemType) {
    case ChestItemType::OtherItem:
        return "ui://Icon_Prop/icon_item_" + std::to_string(info.ChestItemId);
    case ChestItemType::BattleDrop:
        return "ui://Battle/DropItem" + std::to_string(info.ChestItemId);
    case ChestItemType::Skill:
        return DataTableUtility::GetSkillIcon(info.SkillSignId, false);
    case ChestItemType::None:
        break;
    }
    // Reached for an entry without a type, which gives an empty url.
    return {};
}

bool ShowsMax(const ChestItemInfo& info) {
    if (info.ChestItemType != ChestItemType::Skill) return false;
    // Buffs have no TopLevel marker, so their table row decides. Other skills show the badge at
    // TopLevel alone.
    if (info.SkillType == BuffSkill) {
        const auto* row = DataTableUtility::LenientRow<DRGlobalAttributeControlPPF>(info.ChestItemId);
        return row != nullptr && row->IsMax();
    }
    return info.SkillLevel == TopLevel;
}

// The level of the sign's top normal row (0 when it has none).
int MaxNormalLevel(int sign) {
    const DRNewSkillPPF* row = DataTableUtility::GetNewSkillBySignIDAndMaxLevel(sign, true);
    return row != nullptr ? row->SkillLevel() : 0;
}

} // namespace

BattleFormLuckChestPanel::~BattleFormLuckChestPanel() = default;

void BattleFormLuckChestPanel::OnInitUI(uikit::GComponent* root) {
    m_PageCtrl = root->ControllerAt(0);
    m_Select = root->ComponentByPath("SelectChestPanel");
    m_Result = root->ComponentByPath("ChestResultPanel");
    if (m_Select != nullptr) {
        m_OpenTrans = m_Select->TransitionAt(0);
        m_StartCtrl = m_Select->ControllerAt(0);
        m_TargetPoint = m_Select->Child("targetPoint");
        m_Skip = m_Select->Child("Skip");
        m_StartBtn = m_Select->Child("StartBtn");
        m_Tips = m_Select->Child("tips");
        SetUrl(m_Select->Child("Title"), CommonUtilityUI::GetLocalizationImgUrl("lucky_turntable"));
        if (auto* start = dynamic_cast<uikit::Button*>(m_StartBtn))
            start->SetTitle(LocalizedText("text_lottery_start"));
        SetText(m_Tips, LocalizedText("text_lottery_hint"));
        if (m_StartBtn != nullptr) m_StartBtn->SetClick([this] { OnStartBtn(); });
        if (m_Skip != nullptr) m_Skip->SetClick([this] { OnSkipBtn(); });
        for (int i = 0; i < showItemNum; ++i) {
            uikit::GComponent* item = m_Select->ComponentByPath("item" + std::to_string(i));
            // A missing slot is stored as null rather than left out, so that the index stays equal
            // to the slot number and in step with Infos and ItemsInitPos.
            m_Items.push_back(item);
            // The layout position is noted here, before any chest is shown, so UpdateItemInfo can
            // put the slot back.
            ItemsInitPos.emplace_back(item != nullptr ? item->X() : 0.f, item != nullptr ? item->Y() : 0.f);
        }
    }
    if (m_Result != nullptr) {
        m_ClaimTrans = m_Result->TransitionAt(0);
        m_ClaimBtn = m_Result->Child("ClaimBtn");
        if (auto* claim = dynamic_cast<uikit::Button*>(m_ClaimBtn))
            claim->SetTitle(LocalizedText("text_lottery_receive"));
        if (m_ClaimBtn != nullptr) m_ClaimBtn->SetClick([this] { OnClaimBtn(); });
        m_ItemList = dynamic_cast<uikit::ListView*>(m_Result->Child("ItemList"));
    }
}

void BattleFormLuckChestPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    SetVisible(false);
    m_ShownChests.clear();
    m_Delayed.clear();
    m_Spin.reset();
}

void BattleFormLuckChestPanel::OnClose() {
    // Runs before the lists are cleared because it also resumes the game if a chest is still open.
    // Clearing m_Delayed afterwards drops steps that would otherwise act on a closed panel.
    Close();
    m_Delayed.clear();
    m_Spin.reset();
    UIPanelLogicBase::OnClose();
}

int BattleFormLuckChestPanel::Page() const {
    return m_PageCtrl != nullptr ? m_PageCtrl->SelectedIndex() : 0;
}

bool BattleFormLuckChestPanel::IsClaimShown() const {
    return IsVisible() && Page() == 1 && m_ClaimBtn != nullptr && m_ClaimBtn->Visible();
}

uikit::GComponent* BattleFormLuckChestPanel::Slot(int index) const {
    // Gives null both for an index out of range and for a slot the layout lacks, so callers need a
    // single check.
    return index >= 0 && index < static_cast<int>(m_Items.size()) ? m_Items[static_cast<size_t>(index)]
                                                                  : nullptr;
}

void BattleFormLuckChestPanel::PlaySound(int id) const {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayUISound(*sound, id);
}

BattleFormLuckChestPanel::Handle BattleFormLuckChestPanel::After(float seconds, std::function<void()> fn) {
    // The flag is shared with the queue entry: setting it to false cancels the call, since
    // OnUpdate tests it before running fn. Pending calls live in this panel's own list, so their
    // captured this can't outlast the panel there.
    auto alive = std::make_shared<bool>(true);
    m_Delayed.push_back({seconds, std::move(fn), alive});
    return alive;
}

// ---- A chest ----

void BattleFormLuckChestPanel::ShowBattleChest() {
    std::vector<ChestItemInfo> infos;
    int winners = 0;
    // Without a chest manager the panel still opens, with no items and no winners.
    if (BattleChestManager* chests = BattleManager::Instance().GetChestManager())
        infos = chests->GetBattleChestRewards(showItemNum, winners);
    ShowChest(std::move(infos), winners);
}

void BattleFormLuckChestPanel::ShowChest(std::vector<ChestItemInfo> infos, int winners) {
    const fw::SettingComponent* setting = GameEntry::Setting();
    // The player's own mute setting is kept so that Close can restore it after the chest has
    // silenced the game sound.
    m_IsSoundMuted = setting != nullptr && setting->GetBool(Constant::Setting::SoundMuted, false);
    SettingManager::Instance().SetGameSoundActive(false);
    if (fw::BaseComponent* base = GameEntry::Base()) base->PauseGame();
    // Being visible is also what tells Close that there is a pause and a muting to undo.
    SetVisible(true);
    Select(m_PageCtrl, 0);
    Infos = std::move(infos);
    // Counts the winners the halo still has to land on. It should match the number of entries with
    // IsReward set, because GetOneRewardIndex picks from those.
    dropNum = winners;
    // Opens a record for this chest; OnClaimBtn adds the claimed ids to the last record.
    m_ShownChests.push_back({dropNum, {}});
    m_Stops.clear();
    m_Rewards.clear();
    if (m_OpenTrans != nullptr) m_OpenTrans->Play();
    if (m_Skip != nullptr) m_Skip->SetVisible(true);
    if (m_StartBtn != nullptr) m_StartBtn->SetVisible(true);
    isSkipAni = false;
    isOnClickPlaying = false;
    drawEnd = false;
    drawWinning = false;
    // Must be empty for a new chest, or winners in slots drawn last time would be passed over.
    SelectIndexList.clear();
    Select(m_StartCtrl, 0);
    HideHalos();
    UpdateItemInfo(false);
    fw::Log::Info(fw::Text::Format("Lucky chest: {0} slots, {1} winners.", Infos.size(), dropNum));
}

void BattleFormLuckChestPanel::HideHalos() {
    for (uikit::GComponent* item : m_Items)
        if (uikit::GObject* halo = item != nullptr ? item->Child("Select") : nullptr) halo->SetVisible(false);
}

void BattleFormLuckChestPanel::UpdateItemInfo(bool result) {
    for (int i = 0; i < showItemNum; ++i) {
        uikit::GComponent* item = Slot(i);
        if (item == nullptr) continue;
        // Slots beyond the end of Infos are drawn from a default entry.
        const ChestItemInfo info =
            i < static_cast<int>(Infos.size()) ? Infos[static_cast<size_t>(i)] : ChestItemInfo{};
        item->SetVisible(true);
        item->SetScale(1.f, 1.f);
        item->SetData(info.IsReward);
        // With result set, the winners are marked and positions are left alone. Otherwise the
        // slots lose their mark and go back to their layout positions, so nothing gives the
        // winners away.
        if (result) {
            Select(item->ControllerAt(0), info.IsReward ? 1 : 0);
        } else {
            Select(item->ControllerAt(0), 0);
            // ItemsInitPos has an entry for this index because it is filled together with m_Items,
            // and Slot has just returned a slot from there.
            const auto& [x, y] = ItemsInitPos[static_cast<size_t>(i)];
            item->SetXY(x, y);
        }
        if (uikit::GObject* max = item->Child("max")) max->SetVisible(ShowsMax(info));
        SetUrl(item->Child("Icon"), IconOf(info));
    }
}

void BattleFormLuckChestPanel::OnStartBtn() {
    PlaySound(StartSound);
    PlaySound(ClickSound);
    Select(m_StartCtrl, 1);
    if (m_Tips != nullptr) m_Tips->SetVisible(true);
    // A press during a spin or after the last stop still makes its sounds and sets the page, but
    // starts no second spin.
    if (isOnClickPlaying || isSkipAni || drawWinning) return;
    // The halo advances before it is drawn, so -1 makes slot 0 the first one lit.
    haloIndex = -1;
    rewardIndex = GetOneRewardIndex();
    // Recording the slot now makes the next search pass over it.
    SelectIndexList.push_back(rewardIndex);
    StartDrawAni();
}

int BattleFormLuckChestPanel::GetOneRewardIndex() const {
    for (int i = 0; i < static_cast<int>(Infos.size()); ++i)
        if (Infos[static_cast<size_t>(i)].IsReward &&
            std::find(SelectIndexList.begin(), SelectIndexList.end(), i) == SelectIndexList.end())
            return i;
    // With no winner left the result is still a slot index, so the halo has somewhere to stop.
    return 0;
}

void BattleFormLuckChestPanel::StartDrawAni() {
    drawEnd = false;
    drawWinning = false;
    isOnClickPlaying = true;
    rewardTime = setRewardTime;
    // The pointer serves as the "spin is running" flag: OnUpdate advances the spin while it is
    // set. haloIndex isn't reset here, so a follow-up spin carries on from the slot where the last
    // one stopped.
    m_Spin = std::make_shared<bool>(true);
    m_SpinSteps = 0;
    m_SpinTimer = 0.f;
}

void BattleFormLuckChestPanel::StopDrawAni() {
    m_Spin.reset();
}

void BattleFormLuckChestPanel::OnUpdate(float elapseSeconds) {
    UIPanelLogicBase::OnUpdate(elapseSeconds);
    // Real time is used because the chest pauses the game while it is open.
    const float dt = engine::Time::UnscaledDeltaTime();
    // The spin's own clock: the speed-up steps, then the settle until it may stop.
    if (m_Spin) {
        m_SpinTimer += dt;
        // A long frame catches up on several steps: 0.17 s makes three and leaves 0.02 s for
        // later. The small tolerance keeps float rounding from putting a step off until the next
        // frame.
        while (m_Spin && m_SpinSteps < SpinSteps && m_SpinTimer + 1e-5f >= SpinStepWait) {
            m_SpinTimer -= SpinStepWait;
            rewardTime -= SpinStepCut;
            ++m_SpinSteps;
        }
        // The settle time counts from the last step, with any remainder carried over. With ten
        // steps the halo may stop 10 * 0.05 + 0.8 = 1.3 s after the start.
        if (m_Spin && m_SpinSteps >= SpinSteps && m_SpinTimer + 1e-5f >= SpinSettle) {
            // This just permits a stop. The halo keeps moving until SetHaloPos finds it on the
            // chosen slot.
            drawWinning = true;
            m_Spin.reset();
        }
    }
    // Delayed calls due now, in the order they were set; calls set by them wait for their own time.
    std::vector<Delayed> due;
    for (auto it = m_Delayed.begin(); it != m_Delayed.end();) {
        it->left -= dt;
        if (it->left <= 1e-5f) {
            // Moved out before the entry is erased; the finished calls run after this loop.
            due.push_back(std::move(*it));
            it = m_Delayed.erase(it);
        } else {
            ++it;
        }
    }
    // The calls run from a separate list because they may call After, which grows m_Delayed and
    // would invalidate an iterator into it.
    for (Delayed& d : due)
        if (*d.alive) d.fn();
    if (IsVisible()) OnChestSelectUpdate();
}

void BattleFormLuckChestPanel::OnChestSelectUpdate() {
    // Between chests, after the last stop and after a skip the halo stays still.
    if (drawEnd || !isOnClickPlaying) return;
    // The game is paused: the halo steps by the fixed time step, not by the frame's time.
    rewardTiming += engine::Time::FixedDeltaTime();
    if (rewardTiming < rewardTime) return;
    rewardTiming = 0.f;
    // Wraps from the last slot back to slot 0.
    haloIndex = (haloIndex + 1) % showItemNum;
    SetHaloPos(haloIndex);
}

void BattleFormLuckChestPanel::SetHaloPos(int index) {
    for (int i = 0; i < showItemNum; ++i)
        if (uikit::GObject* halo = Slot(i) != nullptr ? Slot(i)->Child("Select") : nullptr)
            halo->SetVisible(i == index);
    // The halo ends on the chosen slot after the settle time; passing over it earlier has no
    // effect.
    if (!drawWinning || index != rewardIndex) return;
    PlaySound(StopSound);
    isOnClickPlaying = false;
    drawEnd = true;
    if (uikit::GComponent* slot = Slot(index)) Select(slot->ControllerAt(0), 1);
    fw::Log::Info("恭喜您中奖，中奖物品索引是：" + std::to_string(index) + "号");
    m_Stops.push_back(index);
    --dropNum;
    // With two winners the first stop leaves 1 and starts another spin; the second leaves 0 and
    // goes on to the fly-out.
    if (dropNum < 1) {
        SkipAnim();
        return;
    }
    // The slot that just won is already in SelectIndexList, so this finds the next one.
    rewardIndex = GetOneRewardIndex();
    SelectIndexList.push_back(rewardIndex);
    StartDrawAni();
}

void BattleFormLuckChestPanel::OnSkipBtn() {
    // The fly-out is already under way, so there is nothing left to skip.
    if (isSkipAni) return;
    PlaySound(ClickSound);
    // Only the spin stops: other waits of the battle's screens keep their time.
    StopDrawAni();
    drawEnd = true;
    drawWinning = true;
    isOnClickPlaying = false;
    rewardTime = setRewardTime;
    // Marks all winners at once, including those the halo hasn't reached.
    UpdateItemInfo(true);
    SkipAnim();
    if (m_Skip != nullptr) m_Skip->SetVisible(false);
    if (m_Tips != nullptr) m_Tips->SetVisible(false);
}

void BattleFormLuckChestPanel::SkipAnim() {
    // Both the last stop and the skip button lead here. The flag keeps the fly-out and the result
    // page from being queued twice, and it is cleared when the results appear.
    if (isSkipAni) return;
    isSkipAni = true;
    PlaySound(StopSound);
    HideHalos();
    if (m_StartBtn != nullptr) m_StartBtn->SetVisible(false);
    After(FlyOutWait, [this] {
        MoveToTarget(FlyOutTime);
        // Queued from inside the first delay, so its time starts when the flight does.
        After(ResultWait, [this] {
            Select(m_PageCtrl, 1);
            std::vector<ChestItemInfo> winners;
            for (const ChestItemInfo& info : Infos)
                if (info.IsReward) winners.push_back(info);
            ShowChestResult(std::move(winners));
            isSkipAni = false;
        });
    });
}

void BattleFormLuckChestPanel::MoveToTarget(float duration) {
    uikit::Stage* stage = uikit::Stage::Current();
    const float tx = m_TargetPoint != nullptr ? m_TargetPoint->X() : 0.f;
    const float ty = m_TargetPoint != nullptr ? m_TargetPoint->Y() : 0.f;
    for (int i = 0; i < showItemNum; ++i) {
        uikit::GComponent* slot = Slot(i);
        if (slot == nullptr) continue;
        if (uikit::GObject* halo = slot->Child("Select")) halo->SetVisible(false);
        const bool winner = i < static_cast<int>(Infos.size()) && Infos[static_cast<size_t>(i)].IsReward;
        // Slots that didn't win stay as they are. A winner also stays in place when there is no
        // stage to create the copy from or no parent to put it in.
        if (!winner || stage == nullptr || slot->Parent() == nullptr) continue;
        std::shared_ptr<uikit::GObject> copy = stage->Packages().CreateObject("Battle", "LuckItem");
        uikit::GComponent* move = copy != nullptr ? copy->AsCom() : nullptr;
        if (move == nullptr) {
            fw::Log::Error("Lucky chest: no item LuckItem in package Battle");
            // All copies come from the same package item, so one failure ends the loop.
            break;
        }
        move->SetName("moveItem" + std::to_string(i));
        Select(move->ControllerAt(0), 1);
        SetUrl(move->Child("Icon"), IconOf(Infos[static_cast<size_t>(i)]));
        if (uikit::GObject* max = move->Child("max"))
            max->SetVisible(ShowsMax(Infos[static_cast<size_t>(i)]));
        // The copy goes under the slot's own parent with the slot's position and scale, so it
        // covers the slot exactly before the slot is hidden.
        move->SetXY(slot->X(), slot->Y());
        move->SetScale(slot->ScaleX(), slot->ScaleY());
        slot->Parent()->Add(copy);
        slot->SetVisible(false);
        // Shares ownership until Close, which keeps the raw pointer used by the tweens valid after
        // the copy has left its parent.
        m_MoveItems.push_back(copy);
        uikit::GObject* raw = move;
        uikit::UITween::Move(*raw, engine::Vector2(tx, ty), duration)
            .Ease(engine::Ease::OutCirc)
            .Clock(tween::Clock::Unscaled)
            .OnComplete([raw] { raw->RemoveFromParent(); });
        uikit::UITween::Scale(*raw, engine::Vector2(0.f, 0.f), duration)
            .Ease(engine::Ease::OutCirc)
            .Clock(tween::Clock::Unscaled);
        raw->MarkTweened();
    }
}

void BattleFormLuckChestPanel::ShowChestResult(std::vector<ChestItemInfo> rewards) {
    // Groups by type, then orders skills by sign and level: sign 3 level 2, sign 1 level 4 and
    // sign 3 level 1 become 1/4, 3/1, 3/2. The stable sort keeps other items of one type in slot
    // order.
    std::stable_sort(rewards.begin(), rewards.end(), [](const ChestItemInfo& a, const ChestItemInfo& b) {
        if (a.ChestItemType != b.ChestItemType) return a.ChestItemType < b.ChestItemType;
        if (a.ChestItemType != ChestItemType::Skill) return false;
        if (a.SkillSignId != b.SkillSignId) return a.SkillSignId < b.SkillSignId;
        return a.SkillLevel < b.SkillLevel;
    });
    m_Rewards = std::move(rewards);
    const int count = static_cast<int>(m_Rewards.size());
    if (m_ItemList != nullptr) {
        m_ItemList->SetItemCount(count);
        for (int i = 0; i < count && i < m_ItemList->ItemCount(); ++i) {
            auto* row = m_ItemList->ChildAt(i) != nullptr ? m_ItemList->ChildAt(i)->AsCom() : nullptr;
            if (row == nullptr) continue;
            FillResultRow(*row, m_Rewards[static_cast<size_t>(i)]);
            row->SetVisible(false);
            // Rows appear one after another, showTime apart. The first has a delay of 0 and
            // appears on the next update that handles delayed calls.
            After(showTime * static_cast<float>(i), [row] {
                row->SetVisible(true);
                if (uikit::Transition* entrance = row->TransitionAt(0)) entrance->Play();
            });
        }
    }
    if (m_ClaimBtn != nullptr) m_ClaimBtn->SetVisible(false);
    // Comes one showTime after the last row, so the rewards can't be claimed before the whole list
    // has been revealed. With no rewards the button appears without a wait.
    After(showTime * static_cast<float>(count), [this] {
        if (m_ClaimTrans != nullptr) m_ClaimTrans->Play();
        if (m_ClaimBtn != nullptr) m_ClaimBtn->SetVisible(true);
    });
}

void BattleFormLuckChestPanel::FillResultRow(uikit::GComponent& row, const ChestItemInfo& info) const {
    uikit::GComponent* star = row.ComponentByPath("star");
    // The star's first controller takes the level page and the second the maximum page; Select
    // ignores pages that don't exist.
    auto stars = [star](int level, int max) {
        if (star == nullptr) return;
        Select(star->ControllerAt(0), level);
        Select(star->ControllerAt(1), max);
    };
    std::string title, content;
    SetUrl(row.Child("Icon"), IconOf(info));
    switch (info.ChestItemType) {
    case ChestItemType::OtherItem:
        Select(row.ControllerAt(0), 1);
        title = LocalizedText("text_name_item_" + std::to_string(info.ChestItemId));
        content = LocalizedText("text_des_item_" + std::to_string(info.ChestItemId));
        break;
    case ChestItemType::BattleDrop:
        Select(row.ControllerAt(0), 1);
        // The text keys are numbered one below the drop id, so drop 1 uses text_lottery_props0.
        title = LocalizedText("text_lottery_props" + std::to_string(info.ChestItemId - 1));
        content = LocalizedText("text_lottery_props" + std::to_string(info.ChestItemId - 1) + "_describe");
        break;
    case ChestItemType::Skill:
        Select(row.ControllerAt(0), 0);
        if (info.SkillType == BuffSkill) {
            const auto* top = DataTableUtility::GetGlobalAttributeControlMaxLevel(info.SkillSignId);
            // Both pages count from 0: level 3 of 5 selects pages 2 and 4.
            stars(info.SkillLevel - 1, top != nullptr ? top->SkillLevel() - 1 : 0);
            title = LocalizedText("title_level_" + std::to_string(info.SkillSignId));
            content = LocalizedText("content_" + std::to_string(info.ChestItemId));
        } else if (info.SkillLevel == TopLevel) {
            const int max = MaxNormalLevel(info.SkillSignId);
            // The marker level 100 can't serve as a page, so the top normal level is used for
            // both. If that level is 5, the pages are 5 and 5.
            stars(max, max);
            const auto evolutions = DataTableUtility::GetMaxSkillsBySignID(info.SkillSignId);
            // A single evolution is certain, so its own name and text are shown. With several the
            // player has yet to choose, and the texts are built from the entry's own ids.
            if (evolutions.size() == 1) {
                title = LocalizedText("title_level_" + std::to_string(evolutions.front()->SkillSignID()));
                content = LocalizedText("content_" + std::to_string(evolutions.front()->Id()));
            } else {
                title = LocalizedText("title_level_" + std::to_string(info.SkillSignId));
                content = LocalizedText("content_" + std::to_string(info.ChestItemId));
            }
        } else {
            // Here the maximum isn't reduced by one: level 3 with a top normal level of 5 selects
            // pages 2 and 5, one short of what an evolved skill reaches.
            stars(info.SkillLevel - 1, MaxNormalLevel(info.SkillSignId));
            title = LocalizedText("title_level_" + std::to_string(info.SkillSignId));
            content = LocalizedText("content_" + std::to_string(info.ChestItemId));
        }
        break;
    case ChestItemType::None:
        break;
    }
    // Adds the amount on a line of its own; a count of 0 adds nothing.
    if (info.ChestItemNum >= 1)
        content += "\n" + LocalizedText("text_lottery_banknotedepict", info.ChestItemNum);
    SetText(row.Child("Title"), title);
    SetText(row.Child("Content"), content);
}

void BattleFormLuckChestPanel::OnClaimBtn() {
    // Close hides the panel, so a second click can't grant the rewards again.
    if (!IsVisible()) return;
    std::vector<std::vector<int>> items;
    std::vector<int> bills;
    std::vector<int> drops;
    std::map<int, int> heroSkills, buffSkills;
    for (const ChestItemInfo& info : m_Rewards) {
        if (!m_ShownChests.empty()) m_ShownChests.back().claimed.push_back(info.ChestItemId);
        switch (info.ChestItemType) {
        case ChestItemType::OtherItem:
            // Bills are kept apart because they are granted through a battle event rather than
            // through ItemManager.
            if (info.ChestItemId == static_cast<int>(ItemIdEnum::Bill))
                bills.push_back(info.ChestItemNum);
            else
                items.push_back({info.ChestItemId, info.ChestItemNum});
            break;
        case ChestItemType::BattleDrop:
            drops.push_back(info.ChestItemId);
            break;
        case ChestItemType::Skill: {
            std::map<int, int>& best = info.SkillType == BuffSkill ? buffSkills : heroSkills;
            // A new sign starts at level 0, and the highest level wins: levels 2 and 4 of one
            // skill grant level 4 once.
            int& level = best[info.SkillSignId];
            level = std::max(level, info.SkillLevel);
            break;
        }
        case ChestItemType::None:
            break;
        }
    }
    PlaySound(ClaimSound);
    // Must come after the loop above, since it clears m_Rewards, and before the grants below, so
    // that they happen with the panel hidden and the game resumed.
    Close();
    if (!items.empty()) ItemManager::Instance().AddItemList(items, ClaimReason);
    for (int count : bills)
        FireGameEvent(this, BattleCollectRewardEventArgs::Create(static_cast<int>(ItemIdEnum::Bill),
                                                                 ItemTypeEnum::Bill, count));
    std::vector<int> choose;
    for (const auto& [sign, level] : heroSkills) {
        // Splits on the number of evolutions: several are left to the player's choice, a single
        // one is granted at once, and none is logged as an error. The normal level lookup below is
        // skipped in all three cases.
        if (level == TopLevel) {
            const auto evolutions = DataTableUtility::GetMaxSkillsBySignID(sign);
            if (evolutions.size() > 1) {
                choose.push_back(sign);
            } else if (evolutions.size() == 1) {
                const DRNewMaxSkillPPF& row = *evolutions.front();
                FireGameEvent(this, BattleSelectSkillEventArgs::Create(std::make_shared<VOGlobalSkillInfo>(
                                        row.Id(), row.SkillSignID(), 0, 1, 0)));
                fw::Log::Info(fw::Text::Format("发放大技能ID:{0}", row.Id()));
            } else {
                fw::Log::Error(
                    fw::Text::Format("Lucky chest: skill {0} at level 100 has no evolution row", sign));
            }
            continue;
        }
        const DRNewSkillPPF* row = DataTableUtility::GetNewSkillBySignIDAndSkillLevel(sign, level);
        if (row == nullptr) {
            fw::Log::Error(fw::Text::Format("Lucky chest: no skill row of {0} at level {1}", sign, level));
            // A missing row costs just this skill; the remaining rewards are still handed out.
            continue;
        }
        FireGameEvent(this, BattleSelectSkillEventArgs::Create(
                                std::make_shared<VOGlobalSkillInfo>(row->Id(), sign, level, HeroSkill, 0)));
        fw::Log::Info(fw::Text::Format("发放等级技能ID:{0},等级{1}", row->Id(), level));
    }
    for (const auto& [sign, level] : buffSkills) {
        // Buffs have their own table, so they are looked up by sign and level there, with no
        // evolution case.
        const DRGlobalAttributeControlPPF* row =
            DataTableUtility::GetGlobalAttributeControlySignIdAndLevel(sign, level);
        if (row == nullptr) {
            fw::Log::Error(fw::Text::Format("Lucky chest: no buff row of {0} at level {1}", sign, level));
            continue;
        }
        FireGameEvent(this, BattleSelectSkillEventArgs::Create(
                                std::make_shared<VOGlobalSkillInfo>(row->Id(), sign, level, BuffSkill, 0)));
        fw::Log::Info(fw::Text::Format("发放被动技能ID:{0},等级{1}", row->Id(), level));
    }
    // One of the two callbacks runs, never both: either the check for the next thing to open, or
    // the choice screen with the signs that have several evolutions.
    if (choose.empty()) {
        ExecuteCallback("CheckNextOpen");
    } else {
        fw::Log::Info(fw::Text::Format("要打开大技能面板的有：{0}个", choose.size()));
        ExecuteCallbackWithObject("OpenSelectMaxSkill", std::any(choose));
    }
    if (!drops.empty()) {
        // The drops are created at the main role's position, read once after the chest has closed.
        const engine::Vector3 at = BattleManager::Instance().GetMainRolePoint();
        if (PropSystem* props = BattleManager::Instance().GetPropSystem())
            for (int kind : drops)
                props->CreateBattleDropEntity(static_cast<DropItemTypeEnum>(kind), at);
    }
}

void BattleFormLuckChestPanel::Close() {
    // Restores the setting noted in ShowChest. The test for visibility makes a second Close
    // harmless, as when the form closes after a claim.
    if (IsVisible()) SettingManager::Instance().SetSoundActive(!m_IsSoundMuted);
    // Read before the panel is hidden, because it decides below whether there is a pause to end.
    const bool wasShown = IsVisible();
    SetVisible(false);
    Infos.clear();
    // Takes away copies still in flight when the chest closes early, then gives up this panel's
    // share in them.
    for (const std::shared_ptr<uikit::GObject>& copy : m_MoveItems)
        copy->RemoveFromParent();
    m_MoveItems.clear();
    m_Rewards.clear();
    isOnClickPlaying = false;
    isSkipAni = false;
    m_Spin.reset();
    if (wasShown)
        if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
}

} // namespace game
