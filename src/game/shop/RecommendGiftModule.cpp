/*
 * Turns hero level-ups and chapter stage results into timed pack offers and looks after each offer
 * until it expires or is bought out. The event handlers reduce an event to a rule kind, a count
 * and an id; CheckOpenGift matches these against the gift-reward table and puts a new offer into
 * the saved list AllOpenGift. The views, the countdown, the free bonus and the purchase path all
 * work on that list. Update, CheckOpenGift and PrepareGrant use the record directly, so it has to
 * be loaded before they run.
 */
#include "game/shop/RecommendGiftModule.h"

#include <algorithm>
#include <array>

#include "framework/Log.h"
#include "game/campaign/BattleFinishResultEnum.h"
#include "game/campaign/StagePassEvent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/events/DBRecommendGiftRefreshEvent.h"
#include "game/database/events/DBRoleLevelUpEvent.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/MallManager.h"

namespace game {

namespace {

// Stages of this difficulty count their failures in NormalStageFail; any other value counts in
// DiffStageFail.
constexpr int NormalDifficulty = 1;

struct HeroLabel {
    int id;
    const char* hero;
};
// The hero packs of kind 1 by name; their position is "角色专属礼包-" and the name, their purchase name
// the name and "专属礼包".
constexpr std::array<HeroLabel, 13> HeroPacks{{{30001, "卡尔"},
                                               {30002, "泰隆"},
                                               {30003, "杰西卡"},
                                               {30004, "达里克"},
                                               {30005, "莉可丽丝"},
                                               {30006, "黛丝"},
                                               {30007, "安娜"},
                                               {30008, "MRV"},
                                               {30009, "尤利娅"},
                                               {30010, "欧米伽"},
                                               {30011, "杰洛"},
                                               {30012, "罗莎莉亚"},
                                               {30013, "奥丽莎"}}};

// Null for an id outside the table; the callers choose their own fallback, an empty position or a
// general purchase name.
const char* HeroOf(int id) {
    for (const HeroLabel& pack : HeroPacks)
        if (pack.id == id) return pack.hero;
    return nullptr;
}

// The numbered packs of the other kinds: "英雄助力礼包1" for 10001 and so on.
std::string NumberedPack(int id) {
    struct Series {
        int first;
        const char* name;
    };
    constexpr std::array<Series, 3> series{
        {{10001, "英雄助力礼包"}, {20001, "英雄强化礼包"}, {31001, "超值礼包"}}};
    // Each series covers four consecutive ids: 20003 gives 20003 - 20001 + 1 = 3, so "英雄强化礼包3",
    // while 10005 belongs to no series and gives an empty string.
    for (const Series& s : series)
        if (id >= s.first && id < s.first + 4) return s.name + std::to_string(id - s.first + 1);
    return {};
}

// The size test protects pair[1]. The id may stand anywhere in the entry, so {5, 3, 6} matches
// count 3 for id 5 and for id 6, but count 4 for neither.
bool Matches(const std::vector<int>& pair, int checkNum, int checkid) {
    return pair.size() >= 2 && pair[1] == checkNum && std::ranges::find(pair, checkid) != pair.end();
}

} // namespace

void RecommendGiftModule::Subscribe() {
    // Without this a second Subscribe could leave each handler registered twice, and one lost
    // stage would raise its failure count by two.
    Unsubscribe();
    SubscribeGameEvent(DBRoleLevelUpEvent::EventId(),
                       fw::EventHandler::Of(this, &RecommendGiftModule::OnRoleLevelUp));
    SubscribeGameEvent(StagePassEvent::EventId(),
                       fw::EventHandler::Of(this, &RecommendGiftModule::OnStagePass));
}

void RecommendGiftModule::Unsubscribe() {
    UnsubscribeGameEvent(DBRoleLevelUpEvent::EventId(),
                         fw::EventHandler::Of(this, &RecommendGiftModule::OnRoleLevelUp));
    UnsubscribeGameEvent(StagePassEvent::EventId(),
                         fw::EventHandler::Of(this, &RecommendGiftModule::OnStagePass));
}

void RecommendGiftModule::FireRefresh() {
    FireGameEvent(nullptr, DBRecommendGiftRefreshEvent::Create(DBResponseResultEnum::SUCCESS, ""));
}

void RecommendGiftModule::Update() {
    const fw::DateTime now = GameClock::Now();
    auto& offers = DBData()->AllOpenGift;
    const size_t before = offers.size();
    // The end is exclusive: an offer whose EndTime equals the current time is already closed.
    std::erase_if(offers, [&](const DBRef<DBRecommendGiftItemInfo>& offer) {
        // A null offer in a damaged save can never be shown; it goes too.
        return !offer || offer->EndTime <= now;
    });
    // Erasing is the only change made here, so the size alone tells whether a refresh and a save
    // are needed; a call that closes nothing costs neither.
    if (offers.size() != before) {
        FireRefresh();
        SaveData();
    }
}

bool RecommendGiftModule::HasGift() const {
    return DBData() && !DBData()->AllOpenGift.empty();
}

fw::TimeSpan RecommendGiftModule::GetFirstTime() const {
    if (!HasGift()) return fw::TimeSpan::Zero();
    std::optional<fw::DateTime> first;
    // The list is ordered by opening and durations differ by rule, so the earliest end can be
    // anywhere in it.
    for (const auto& offer : DBData()->AllOpenGift)
        if (offer && (!first || offer->EndTime < *first)) first = offer->EndTime;
    if (!first) return fw::TimeSpan::Zero();
    // An offer past its end stays listed until the next Update, so the difference can be negative
    // and is raised to zero.
    return std::max(fw::TimeSpan::Zero(), *first - GameClock::Now());
}

const DRGiftReward* RecommendGiftModule::RuleOfGift(int giftId) {
    for (const DRGiftReward* rule : DataTableUtility::GetAllDRGiftReward())
        if (rule->GiftId() == giftId) return rule;
    return nullptr;
}

std::vector<std::shared_ptr<VORecommendGiftData>> RecommendGiftModule::GetRecommondGiftVOData() const {
    std::vector<std::shared_ptr<VORecommendGiftData>> views;
    if (!DBData()) return views;
    for (const auto& offer : DBData()->AllOpenGift) {
        if (!offer) continue;
        const DRGiftReward* rule = RuleOfGift(offer->GiftId);
        // An offer whose pack no longer has a rule is left out of the views but stays in the
        // record until it expires.
        if (rule == nullptr) continue;
        auto view = std::make_shared<VORecommendGiftData>(*rule, *offer);
        view->Init(DataTableUtility::GetDRRechargeLib(offer->GiftId));
        views.push_back(std::move(view));
    }
    return views;
}

void RecommendGiftModule::CheckOpenGift(int giftType, int checkNum, int checkid) {
    const DRGiftReward* found = nullptr;
    for (const DRGiftReward* rule : DataTableUtility::GetAllDRGiftReward()) {
        if (rule->RechargeType() != giftType) continue;
        const auto& conditions = rule->Condition();
        if (std::ranges::any_of(
                conditions, [&](const std::vector<int>& pair) { return Matches(pair, checkNum, checkid); })) {
            found = rule;
            // Table order decides: only the first matching rule counts, and when its pack is
            // bought out no later rule is tried.
            break;
        }
    }
    if (found == nullptr) return;
    const DRRechargeLib& row = DataTableUtility::GetDRRechargeLib(found->GiftId());
    if (GetCommodityBuyTimes(row.Id()) >= row.RechargeTimes()) return;
    auto& offers = DBData()->AllOpenGift;
    // Inserting at the front keeps the list newest first, the order in which the views are handed
    // out. A Duration of 3600 closes the offer one hour from now.
    offers.insert(offers.begin(),
                  std::make_shared<DBRecommendGiftItemInfo>(
                      row.Id(), GameClock::Now() + fw::TimeSpan::FromSeconds(found->Duration()), true));
    AutoPopup = true;
    FireRefresh();
}

int RecommendGiftModule::GetPassNum(DBDict<int, int>& dic, int stage) {
    return ++dic[stage];
}

void RecommendGiftModule::OnRoleLevelUp(void*, const fw::GameEventArgs& e) {
    const auto& levelUp = static_cast<const DBRoleLevelUpEvent&>(e);
    if (levelUp.ResponseResult != DBResponseResultEnum::SUCCESS || !levelUp.Role) return;
    // The level serves as the count and the hero as the id: hero 3 reaching level 5 asks for a
    // condition such as {3, 5}.
    CheckOpenGift(RoleLevelKind, levelUp.Role->roleLevel, levelUp.Role->roleId);
}

void RecommendGiftModule::OnStagePass(void*, const fw::GameEventArgs& e) {
    const auto& pass = static_cast<const StagePassEvent&>(e);
    if (pass.StageType != StagePassEvent::ChapterStage || !DBData()) return;
    int difficulty = NormalDifficulty;
    // A stage without a usable table row is logged and dropped before any counter or offer is
    // touched, and the exception does not reach the event's sender.
    try {
        difficulty = DataTableUtility::GetDRChapterStage(pass.StageId).StageDifficulty();
    } catch (const std::exception& error) {
        fw::Log::Error("RecommendGiftModule: 关卡{0}的结果无法计入推荐礼包：{1}", pass.StageId, error.what());
        return;
    }
    // Taken by reference, so that the raise and the clearing below change the record itself.
    DBDict<int, int>& fails =
        difficulty == NormalDifficulty ? DBData()->NormalStageFail : DBData()->DiffStageFail;
    // A pass is matched with count 1 and then clears the failures of every stage of that
    // difficulty; the other difficulty keeps its counts. A failure is counted before it is
    // matched, so the third loss at a stage asks for count 3.
    if (pass.ResultEnum == BattleFinishResultEnum::MISSION_SUCESS) {
        CheckOpenGift(StagePassKind, 1, pass.StageId);
        fails.Clear();
    } else {
        CheckOpenGift(StageFailKind, GetPassNum(fails, pass.StageId), pass.StageId);
    }
}

// The result is only the first part of the reason: ReceiveFreeGift appends "每日礼", so pack 30001 is
// granted as "卡尔专属礼包每日礼".
std::string RecommendGiftModule::FreeGiftLabel(int giftType, int id) {
    if (giftType == RoleLevelKind) {
        if (id == 30001) return "卡尔专属礼包";
        if (id == 30002) return "泰隆专属礼包";
        if (id == 30003) return "杰西卡专属礼包";
        return "角色专属(成长/升级)礼包";
    }
    if (id == 10001) return "英雄升星礼包";
    if (id == 20001) return "英雄强化礼包";
    if (id == 20002) return "英雄强化礼包2";
    return "推荐礼包";
}

// Empty for another recharge type and for ids outside the name tables, whereas PurNameLabel always
// finds a name: 31002 gives "超值礼包2" in both, 31005 gives nothing here and the general stage name
// there.
std::string RecommendGiftModule::BuyPosLabel(const VORecommendGiftData& data) {
    if (data.Type != RecommendType) return {};
    if (data.GiftType == RoleLevelKind) {
        const char* hero = HeroOf(data.Id);
        return hero != nullptr ? std::string("角色专属礼包-") + hero : std::string();
    }
    return NumberedPack(data.Id);
}

std::string RecommendGiftModule::PurNameLabel(const VORecommendGiftData& data) {
    if (data.Type != RecommendType) return "推荐礼包";
    if (data.GiftType == RoleLevelKind) {
        const char* hero = HeroOf(data.Id);
        return hero != nullptr ? std::string(hero) + "专属礼包" : std::string("角色专属(成长)礼包");
    }
    const std::string numbered = NumberedPack(data.Id);
    return numbered.empty() ? std::string("关卡成功/失败推荐礼包") : numbered;
}

std::shared_ptr<CommonGetRewardFormData>
RecommendGiftModule::ReceiveFreeGift(const VORecommendGiftData& data) {
    if (!DBData()) return nullptr;
    auto& offers = DBData()->AllOpenGift;
    auto offer = std::ranges::find_if(offers, [&](const auto& o) { return o && o->GiftId == data.Id; });
    if (offer == offers.end() || !(*offer)->CollectClickGift) return nullptr;
    (*offer)->CollectClickGift = false;
    // The flag is cleared and saved before the grant, so a repeated press finds it false and gets
    // null.
    SaveData();
    std::shared_ptr<CommonGetRewardFormData> reward =
        RewardUtility::ReceiveReward(RewardUtility::Entry{RewardUtility::ItemKind, BonusItemId, BonusCount},
                                     FreeGiftLabel(data.GiftType, data.Id) + "每日礼");
    ShowReward(reward);
    FireRefresh();
    return reward;
}

void RecommendGiftModule::PrepareGrant(VORecommendGiftData& view) {
    auto& offers = DBData()->AllOpenGift;
    auto offer = std::ranges::find_if(offers, [&](const auto& o) { return o && o->GiftId == view.Id; });
    // Surplus is the allowance before this purchase: 1 means it is the last one and the offer
    // closes, 2 leaves the offer open for another.
    if (offer != offers.end() && view.Surplus == 1) offers.erase(offer);
    if (view.RewardInfoList2) {
        view.RewardInfoList.insert(view.RewardInfoList.end(), view.RewardInfoList2->begin(),
                                   view.RewardInfoList2->end());
        // Dropping the second list once it is merged keeps a later call on the same view from
        // adding those rewards again.
        view.RewardInfoList2.reset();
    }
}

void RecommendGiftModule::BuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos,
                                     const std::string& purType, const std::string& purName) {
    // Has to come first: the base class then works on a view whose reward list is already
    // complete.
    PrepareGrant(*vOCommodityInfo);
    PayMallModule::BuySuccess(vOCommodityInfo, buyPos, purType, purName);
}

void RecommendGiftModule::RecoveryBuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos,
                                             const std::string& purType, const std::string& purName) {
    (void)purType;
    PrepareGrant(*vOCommodityInfo);
    RecoverWithRewardForm(vOCommodityInfo, buyPos, purName);
}

} // namespace game
