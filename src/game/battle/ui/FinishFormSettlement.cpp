// The finish form's settlement: what the battle's result grants, the automatic and the watched-ad
// double, the vault deposit, the nodes the menu reads on return, the guide and the battle-end reports.
#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/EnumTraits.h"
#include "framework/DataNodeComponent.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/BattleRewardManager.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/battle/ui/FinishForm.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/ITrialLand.h"
#include "game/campaign/NewGuideManager.h"
#include "game/campaign/VOStageInfo.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/utility/DataNodeExtention.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/entity/IBattleRoleGroup.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/AdOffer.h"
#include "game/shop/BattlePassManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/VaultManager.h"
#include "game/shop/VipManager.h"
#include "game/skills/VOGlobalSkillInfo.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/UIFormId.h"

namespace game {
namespace {

// The trial-land layer being fought (0 without a trial land).
int TrialLayer() {
    // A battle mode without a trial land has no current instance, so the null case is ordinary and
    // gives layer 0.
    const ITrialLand* trial = ITrialLand::Current();
    return trial != nullptr ? trial->GetCurrentLayer() : 0;
}

constexpr int GuideAfterFirstStage = 20000;
constexpr int GuideAfterSecondStage = 20005;
constexpr int DoubleAdPosition = 1012;

void SetNode(const char* key, fw::Variable value) {
    // The value is dropped without a word when there is no data node component, so callers need no
    // check of their own.
    if (fw::DataNodeComponent* nodes = GameEntry::DataNode()) nodes->SetData(key, std::move(value));
}

std::string StageLabel(int stageId, const char* what) {
    return "关卡" + std::to_string(stageId) + what;
}

// The stage's row; a chapter stage always has one, so a miss is reported and read as none.
const DRChapterStage* StageRow(int stageId) {
    // An id of zero or less means no stage and returns null without a log line; only an id that
    // the table fails to find is logged below.
    if (stageId <= 0) return nullptr;
    try {
        // The address points into the table's own row, so the caller reads it and must not free
        // it. The lookup throws for a missing id, which is why it sits in a try block.
        return &DataTableUtility::GetDRChapterStage(stageId);
    } catch (const std::exception& e) {
        fw::Log::Error(std::string("结算: ") + e.what());
        return nullptr;
    }
}

} // namespace

std::optional<int> FinishForm::VipPrivilegeType(BattleModeEnum mode, int difficulty) {
    switch (mode) {
    case BattleModeEnum::CHAPTER:
        // Only difficulty 1 gives 5; every other chapter difficulty gives 6, so a difficulty of 3
        // is treated like 2.
        return difficulty == 1 ? 5 : 6;
    case BattleModeEnum::SPIDER:
        return 3;
    case BattleModeEnum::STORY:
        // No type means no bonus: AddVipBuffer then leaves the reward list as it is.
        return std::nullopt;
    case BattleModeEnum::MINIGUN:
        return 1;
    case BattleModeEnum::RUNAWAY:
        return 2;
    case BattleModeEnum::ROADOFTRIAL:
        return 4;
    }
    return std::nullopt;
}

// Hands the rows to ItemManager and keeps two records of the grant. m_Grants holds each list whole
// under its label, while m_GrantedItems sums the numbers by item ID, leaving out chips and rows
// with a number below 1. If 100 of an item are granted and then 50 more, m_Grants has two entries
// and m_GrantedItems has 150 for that ID.
void FinishForm::Grant(const std::vector<VOUIItemInfo>& list, const std::string& label) {
    ItemManager::Instance().AddItemList(list, label, true);
    m_Grants.push_back({label, list});
    for (const VOUIItemInfo& row : list)
        if (row.Type != UIItemTypeEnum::Chip && row.Number() >= 1) m_GrantedItems[row.ID] += row.Number();
}

std::vector<VOUIItemInfo> FinishForm::SortedByQuality(std::vector<VOUIItemInfo> list) {
    // The sort must be stable so that rows of equal quality keep the order they were built in.
    // Qualities 2, 4, 2 become 4, 2, 2, with the first 2 still ahead of the second.
    std::stable_sort(list.begin(), list.end(),
                     [](const VOUIItemInfo& a, const VOUIItemInfo& b) { return a.Quality > b.Quality; });
    return list;
}

bool FinishForm::IsChapterEasyOrHard() const {
    return m_BattleMode == BattleModeEnum::CHAPTER && (StageDifficulty() == 1 || StageDifficulty() == 2);
}

// Settles the battle in one pass: it reads the mode and result, builds the reward list, adds the
// VIP share, grants the list, and only then changes it for display. Every call grants again, so
// one battle must lead to one call. m_BattleMode and m_IsVictory have to be set first, because the
// helpers called below read them.
void FinishForm::InitData() {
    const std::string mode =
        DataNodeExtention::GetData<std::string>(GameEntry::DataNode(), "CurrentBattleMode", "");
    // A missing or unknown mode name falls back to CHAPTER, so the chapter rules for rewards, VIP
    // type and vault then apply.
    m_BattleMode = engine::TryParseEnum<BattleModeEnum>(mode).value_or(BattleModeEnum::CHAPTER);
    const VOStageInfo& stage = m_FormData.StageInfo;
    // Any result other than MISSION_SUCESS counts as a defeat here, giving up included.
    // CalculateInitRewardItemInfoList looks at FinishResult again to tell the defeats apart.
    m_IsVictory = m_FormData.FinishResult == BattleFinishResultEnum::MISSION_SUCESS;
    m_IsAds = stage.EndAdSwitch == 1;
    PlayerManager& player = PlayerManager::Instance();
    // Read before any Grant, since the granted experience can raise the level. With level 5 here
    // and level 7 after the grants, m_UpLevel becomes 2.
    const int levelBefore = player.GetPlayerLevel();
    WillAssignOpenForm(m_IsVictory);
    // Everything an earlier settlement may have left is cleared before the first Grant. Grant only
    // adds to m_Grants and m_GrantedItems, so old entries would otherwise mix with this battle's.
    m_InitRewardItemInfoList.reset();
    m_IsGetDoubleReward = false;
    m_IsFreeAd = false;
    m_UpLevel = 0;
    m_IsCanShowVault = m_IsUnlockVault = m_IsVaultFull = false;
    m_VaultMinValue = 0;
    m_GrantedItems.clear();
    m_Grants.clear();

    auto dropFirstExp = [](std::vector<VOUIItemInfo>& list) {
        // Removes one row at most, the first with the experience ID, and does nothing if there is
        // none. It must run after Grant, otherwise the player would not receive that experience.
        auto exp = std::find_if(list.begin(), list.end(),
                                [](const VOUIItemInfo& row) { return row.ID == PlayerExpItemId; });
        if (exp != list.end()) list.erase(exp);
    };
    if (m_IsVictory) {
        PlayFormSound(VictorySound);
        std::vector<VOUIItemInfo> list = CalculateInitRewardItemInfoList();
        AddVipBuffer(list);
        Grant(list, StageLabel(stage.StageId, "胜利奖励"));
        // The player experience shows on the experience bar; a VIP share of it stays in the list.
        dropFirstExp(list);
        // Its place matters: the experience row is already gone, so it is not doubled, and the
        // sort that follows puts the doubled copies in order with the rest. The level is compared
        // after it, so this grant counts towards m_UpLevel too.
        AddFreeAdDoubleRewardItem(list);
        m_InitRewardItemInfoList = SortedByQuality(std::move(list));
        m_UpLevel = player.GetPlayerLevel() - levelBefore;
        // The trial mode offers no ad on victory, even when the stage's EndAdSwitch is 1.
        if (m_BattleMode == BattleModeEnum::ROADOFTRIAL) m_IsAds = false;
        ISDKCalls* sdk = GameEntry::SDKCalls();
        fw::SettingComponent* setting = GameEntry::Setting();
        const GameConfigComponent* config = GameEntry::GameConfig();
        const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
        // The node is set only when every condition holds: the SDK allows the evaluation, the mode
        // is chapter or mini-gun, the saved flag is not yet set and the stage is listed in
        // SHOWSTAGES. The saved flag is only read here, not written.
        if (sdk != nullptr && sdk->IsOpenFiveStarEvaluation() &&
            (m_BattleMode == BattleModeEnum::CHAPTER || m_BattleMode == BattleModeEnum::MINIGUN) &&
            setting != nullptr && !setting->GetBool("IsShowFiveStarEvaluation", false) && info != nullptr &&
            std::find(info->SHOWSTAGES.begin(), info->SHOWSTAGES.end(), stage.StageId) !=
                info->SHOWSTAGES.end())
            SetNode("IsCanShowEvaluation", fw::Variable(true));
    } else {
        PlayFormSound(DefeatSound);
        // A defeat in any other mode grants nothing and leaves m_InitRewardItemInfoList without a
        // value, which is different from an empty list.
        if (m_BattleMode == BattleModeEnum::CHAPTER || m_BattleMode == BattleModeEnum::ROADOFTRIAL) {
            std::vector<VOUIItemInfo> list = CalculateInitRewardItemInfoList();
            AddVipBuffer(list);
            if (m_BattleMode == BattleModeEnum::CHAPTER)
                Grant(list, StageLabel(stage.StageId, "失败奖励"));
            else
                Grant(list, "试炼之路失败奖励第" + std::to_string(TrialLayer()) + "层");
            dropFirstExp(list);
            m_InitRewardItemInfoList = SortedByQuality(std::move(list));
            if (m_BattleMode == BattleModeEnum::ROADOFTRIAL)
                if (ITrialLand* trial = ITrialLand::Current()) trial->UpdateCheckReConnect(false, true);
        }
    }
    // The vault is settled after victory and defeat alike; SettleVault itself decides by the
    // number of kills.
    if (m_BattleMode == BattleModeEnum::CHAPTER && StageDifficulty() <= 2) SettleVault();
    if (m_BattleMode == BattleModeEnum::ROADOFTRIAL)
        if (ITrialLand* trial = ITrialLand::Current()) trial->UpdateChalleng(true);
}

// Works through a chain of conditions and stops at the first that fails, leaving the later flags
// false as InitData set them. m_IsUnlockVault can therefore be true only when m_IsCanShowVault is.
void FinishForm::SettleVault() {
    VaultManager& vault = VaultManager::Instance();
    vault.UpdateCurrentData();
    const BattleUIManager& battleUI = BattleUIManager::Instance();
    // At least half of the target must be killed. Doubling the kills avoids the rounding of an
    // integer division: with a target of 11, 5 kills give 10 and fail, 6 give 12 and pass. A
    // target of 0 passes without a kill.
    m_IsCanShowVault = battleUI.KillEnemyNum * 2 >= battleUI.GetTargetEnemyNumber() &&
                       vault.IsCanShowVault(m_FormData.StageInfo.StageId);
    if (!m_IsCanShowVault || !vault.HasCurrentData()) return;
    const FunctionUnlockManager& unlock = FunctionUnlockManager::Instance();
    // Each unlock flag is paired with its own vault id, and a single vault that is unlocked and
    // not ended is enough.
    m_IsUnlockVault = (unlock.IsVaultUnlock1() && !vault.GetVaultIsEnd(5201)) ||
                      (unlock.IsVaultUnlock2() && !vault.GetVaultIsEnd(5202)) ||
                      (unlock.IsVaultUnlock3() && !vault.GetVaultIsEnd(5203));
    if (!m_IsUnlockVault) return;
    // The full flag and the amount are read before AddDiamond, so they describe the vault as it
    // was before this battle's deposit. Moving the deposit up would change both.
    m_IsVaultFull = vault.IsCurrentVaultFull();
    m_VaultMinValue = vault.GetCurrentDiamondNum();
    vault.AddDiamond();
}

std::vector<VOUIItemInfo> FinishForm::CalculateInitRewardItemInfoList() const {
    const VOStageInfo& stage = m_FormData.StageInfo;
    std::vector<VOUIItemInfo> list;
    // What goes in depends on mode and result. A victory brings RewardCommon, a lost chapter
    // RewardFail, and a chapter given up neither of them, so only its pickups remain. A lost trial
    // brings nothing from here.
    if (m_IsVictory) list.insert(list.end(), stage.RewardCommon.begin(), stage.RewardCommon.end());
    if (!m_IsVictory && m_BattleMode == BattleModeEnum::CHAPTER &&
        m_FormData.FinishResult != BattleFinishResultEnum::GIVE_UP)
        list.insert(list.end(), stage.RewardFail.begin(), stage.RewardFail.end());
    // Mini-gun and trial battles leave out the pickups; the other modes add them on defeat as well
    // as on victory.
    if (m_BattleMode != BattleModeEnum::MINIGUN && m_BattleMode != BattleModeEnum::ROADOFTRIAL) {
        const std::vector<VOUIItemInfo> pickups =
            RewardUtility::VOItemInfoToVOUIItemInfo(BattleRewardManager::Instance().GetBattleRewardList());
        list.insert(list.end(), pickups.begin(), pickups.end());
    }
    return RewardUtility::GetRewardListExceptDuplicate(list);
}

void FinishForm::AddVipBuffer(std::vector<VOUIItemInfo>& list) const {
    if (std::optional<int> type = VipPrivilegeType(m_BattleMode, StageDifficulty()))
        VipManager::Instance().VipBonus_Reward(list, *type);
}

void FinishForm::AddFreeAdDoubleRewardItem(std::vector<VOUIItemInfo>& list) {
    // Called on victory only. A player who has bought the permanent offer gets the double at once,
    // without an ad, but just for chapter difficulties 1 and 2.
    m_IsFreeAd = false;
    if (!IsChapterEasyOrHard()) return;
    m_IsFreeAd = PermanentManager::Instance().HasBuy();
    if (m_IsFreeAd) GrantDouble(list);
}

void FinishForm::GrantDouble(std::vector<VOUIItemInfo>& list) {
    std::vector<VOUIItemInfo> rows;
    // VIP rows are left out, so the bonus share is not doubled. With a row of 100 and a VIP row of
    // 20 already granted, this grants 100 more: 220 in all, shown as three rows. The rows are
    // collected apart because the list itself grows in the loop below.
    for (const VOUIItemInfo& row : list)
        if (!row.IsVip) rows.push_back(row);
    Grant(rows, StageLabel(m_FormData.StageInfo.StageId, "双倍奖励"));
    for (const VOUIItemInfo& row : rows) {
        // The copies are for display only, marked by PropSituation as doubled; their items were
        // granted just above.
        VOUIItemInfo copy = VOUIItemInfo::CopyOf(row);
        copy.PropSituation = VOUIItemInfo::DoubledSituation;
        list.push_back(std::move(copy));
    }
}

void FinishForm::WillAssignOpenForm(bool isVictory) {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    // This return skips both nodes, so outside chapter mode, or with the SDK's switch off,
    // FormSkipId keeps its value and the skill tip is not requested.
    if (m_BattleMode != BattleModeEnum::CHAPTER || sdk == nullptr || !sdk->GetInpSwitch()) return;
    const DRChapterStage* row = StageRow(m_FormData.StageInfo.StageId);
    if (row != nullptr && !row->WillOpenForms().empty()) {
        FirstImpulseModule& first = MallManager::FirstGift();
        const FunctionUnlockManager& unlock = FunctionUnlockManager::Instance();
        // Tells whether a form is still worth opening for this player. A form without a rule of
        // its own always qualifies, so names listed after it are never reached.
        auto qualifies = [&](UIFormId id) {
            switch (id) {
            case UIFormId::RosaliaGiftForm:
                return !first.HasFirstGift(2001) && first.HasFirstGift(4001);
            case UIFormId::BattlePass:
                return !BattlePassManager::Instance().HasBuy(1);
            case UIFormId::UpFund:
                return !BattlePassManager::Instance().HasBuy(2);
            case UIFormId::PermanentAdFreeForm:
                return !PermanentManager::Instance().HasBuy();
            case UIFormId::RoleOmegaGiftForm:
                return unlock.IsOmegaGiftUnlock() && first.HasFirstGift(4003);
            case UIFormId::RoleJarrowGiftForm:
                return unlock.IsJarrowGiftUnlock() && first.HasFirstGift(4002);
            default:
                return true;
            }
        };
        std::string taken;
        // The order of the names is their priority and the first that qualifies wins. With
        // BattlePass before UpFund and the first already bought, UpFund is taken if it is not
        // bought yet.
        for (const std::string& name : row->WillOpenForms()) {
            const std::optional<UIFormId> id = engine::TryParseEnum<UIFormId>(name);
            if (!id) {
                // A name that matches no form is logged and passed over, so one bad entry does not
                // block those after it.
                fw::Log::Warning("结算: stage " + std::to_string(row->Id()) + " names no form '" + name +
                                 "'.");
                continue;
            }
            if (qualifies(*id)) {
                taken = name;
                break;
            }
        }
        // No qualifying name clears what an earlier battle left.
        SetNode("FormSkipId", fw::Variable(taken));
    }
    // Stands outside the row check, so a won stage of difficulty 1 asks for the tip even when its
    // row is missing or names no forms.
    if (isVictory && StageDifficulty() == 1) SetNode("IsCheckOpenUnlockSkillTips", fw::Variable(true));
}

void FinishForm::CheckGuide() {
    NewGuideManager& guide = NewGuideManager::Instance();
    const int stageId = m_FormData.StageInfo.StageId;
    // Only two stages take part: 1011 goes with GuideAfterFirstStage and 1021 with
    // GuideAfterSecondStage. For any other stage nothing is completed or reset.
    if (!guide.IsEnableGuide || (stageId != 1011 && stageId != 1021)) return;
    const int id = stageId == 1011 ? GuideAfterFirstStage : GuideAfterSecondStage;
    // A defeat lets the manager check for a reset; a victory completes the guide only if it is not
    // complete yet, so winning the stage again changes nothing.
    if (!m_IsVictory)
        guide.CheckResetGuide();
    else if (!guide.IsComplete(id))
        guide.CompleteGuide(id);
}

std::string FinishForm::ReportExtraText(int squadLevel, int kills,
                                        const std::vector<std::string>& reviveTimes) {
    std::string text =
        "{小队等级:" + std::to_string(squadLevel) + ",击杀数量:" + std::to_string(kills) + "复活:";
    // Revives are numbered from 1: the time at index 0 is written as 第1次复活. Without revives the
    // loop adds nothing and the text is just closed.
    for (size_t i = 0; i < reviveTimes.size(); ++i)
        text += "[第" + std::to_string(i + 1) + "次复活,时间:" + reviveTimes[i] + "],";
    return text + "}";
}

void FinishForm::SDKReport() {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk == nullptr) return;
    const VOStageInfo& stage = m_FormData.StageInfo;
    const std::string word = m_IsVictory ? "成功" : "失败";
    const BattleManager& battle = BattleManager::Instance();
    const PropSystem* props = battle.GetPropSystem();
    IBattleRoleGroup* group = battle.BattleRoleGroup();
    // A missing prop system reports level 0 and a missing role group reports no revives, so the
    // report still goes out.
    const std::string extra =
        ReportExtraText(props != nullptr ? props->GetNowLevel() : 0, BattleUIManager::Instance().KillEnemyNum,
                        group != nullptr ? group->GetReviveTimes() : std::vector<std::string>{});
    sdk->ChallengeEnd(stage, static_cast<int>(m_FormData.FinishResult), battle.GetRoleCurrentSkill(true),
                      extra);
    // Limited to difficulty 1 and stage ids up to 1101. Winning stage 2 of chapter 1 sends event
    // 11004 with the name Level_1_2_战斗成功; losing it sends 11003 with 失败 at the end.
    if (stage.StageDifficulty == 1 && stage.StageId <= 1101)
        sdk->GuideEvent(m_IsVictory ? 11004 : 11003, "1",
                        "Level_" + std::to_string(stage.ChapterIndex) + "_" +
                            std::to_string(stage.StageNumber) + "_战斗" + word);
    if (sdk->CompanyValue() == 0)
        sdk->CustomEvent("BattleEnd",
                         {{"BattleEnd", "战斗结束"},
                          {"结束关卡", stage.StageTitle + "难度" + std::to_string(stage.StageDifficulty)},
                          {"挑战结果", word},
                          {"挑战时长", sdk->ChallengeTime()}},
                         false);
    if (m_IsVictory) sdk->UpLoadAllDbData(nullptr, false, CloudUploadTrigger::Finish);
    GuideBuriedPoint();
}

void FinishForm::GuideBuriedPoint() {
    // Reports defeats only, and only while the guide is enabled; a victory leaves the saved flags
    // untouched.
    if (!NewGuideManager::Instance().IsEnableGuide || m_IsVictory) return;
    ISDKCalls* sdk = GameEntry::SDKCalls();
    fw::SettingComponent* setting = GameEntry::Setting();
    if (sdk == nullptr || setting == nullptr) return;
    struct Point {
        int stageId;
        const char* key;
        int guideId;
        const char* name;
    };
    for (const Point& p : {Point{1021, "IsFirstFail_1_2", 10064, "Guide_1_2战斗失败_设计失败"},
                           Point{1031, "IsFirstFail_1_3", 10099, "Guide_1_3战斗失败_设计失败"}}) {
        // Each stage has its own flag in the settings, so only the first defeat there is reported.
        // Losing 1021 and later 1031 gives two events; losing 1021 twice gives one.
        if (m_FormData.StageInfo.StageId != p.stageId || setting->GetBool(p.key, false)) continue;
        setting->SetBool(p.key, true);
        sdk->GuideEvent(p.guideId, "1", p.name);
    }
}

int FinishForm::CalculateAddPlayerExp() const {
    // Reads the stage's own RewardCommon, not the shown list, from which InitData has already
    // dropped the experience row. Rows of 30 and 20 give 50; a VIP share is not included, and the
    // result does not depend on victory.
    int sum = 0;
    for (const VOUIItemInfo& row : m_FormData.StageInfo.RewardCommon)
        if (row.ID == PlayerExpItemId) sum += row.Number();
    return sum;
}

void FinishForm::WatchAdsGetReward() {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk == nullptr) return;
    // The ad may end after the form is gone. The callback holds only a weak reference to m_Alive
    // and checks it before it touches any member.
    std::weak_ptr<bool> alive = m_Alive;
    sdk->ShowAds(
        [this, alive](bool success, const std::string&) {
            if (alive.expired()) return;
            StopVictoryOpening();
            // An ad that failed or was broken off grants nothing; only the opening animation is
            // stopped.
            if (success) SkipAdsGetReward();
        },
        "结算双倍奖励", DoubleAdPosition);
}

void FinishForm::SkipAdsGetReward() {
    StopVictoryOpening();
    // The shown list stays as it is; the display gets the copies.
    std::vector<VOUIItemInfo> display = m_InitRewardItemInfoList.value_or(std::vector<VOUIItemInfo>{});
    // GrantDouble appends the copies to this local list, so three rows without a VIP share become
    // six for DoubleGranted. The flag is set last, after both have run.
    GrantDouble(display);
    DoubleGranted(display);
    m_IsGetDoubleReward = true;
}

} // namespace game
