/*
 * Moves the levels of the passes and funds from locked to collected, and handles their daily gifts
 * and premium purchases. The state lives in the service's table, one record per type, which is
 * reached through Data() and Record(). A won stage or the catch-up after a load opens levels, and
 * CollectReward then moves them on through TakeLevel. A purchase sets BuyVip, which lets levels
 * whose free line was taken pay out their premium line as well. Changes are written by SaveData
 * and announced as game events, which fire after the record has changed.
 */
#include "game/shop/BattlePassManager.h"

#include "framework/Log.h"

#include "game/core/ModuleStart.h"
#include <exception>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/StagePassEvent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/BattlePassService.h"
#include "game/database/events/DBBattlePassBuyEvent.h"
#include "game/database/events/DBBattlePassCollectRewardEvent.h"
#include "game/database/events/DBBattlePassRefreshEvent.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/MallManager.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/shop/VipManager.h"
#include "game/ui/CommonUtilityUI.h"

namespace game {

namespace {

// The daily free gift of every pass type: 1000 coins.
constexpr int FreeGiftMoney = 1000;

// A reward line as item cells, one per triple of the line (anything else was refused by the content
// check and is left out here).
std::vector<VOUIItemInfo> LineCells(const std::vector<std::vector<int>>& line) {
    std::vector<VORewardInfo> rewards;
    // An entry that does not parse comes back as an empty optional and is skipped, so the result
    // can be shorter than the line.
    for (const std::optional<VORewardInfo>& reward : RewardUtility::ParseRewardInfo(line))
        if (reward) rewards.push_back(*reward);
    return RewardUtility::VORewardInfoListToVOUIItemInfoList(rewards);
}

// The display name of the stage that unlocks a level; empty (logged) for a stage of no row.
std::string StageName(int stageId) {
    // The lookup can throw for an unknown stage. Catching it here costs one level its stage name,
    // where letting it through would lose the whole view that GetVOBattlePassInfo is building.
    try {
        return ChapterManager::Instance().GetVOStageInfo(stageId).StageName;
    } catch (const std::exception& e) {
        fw::Log::Error("BattlePassManager: 解锁关卡{0}无法显示：{1}", stageId, e.what());
        return "";
    }
}

} // namespace

std::string BattlePassManager::PassName(int type) {
    switch (type) {
    case 1:
        return "升星战令";
    case 2:
        return "成长基金1";
    case 3:
        return "突破战令";
    case 4:
        return "技能战令";
    case 5:
        return "成长基金2";
    default:
        return "";
    }
}

std::vector<const DRBattlePass*> BattlePassManager::AllRows() {
    return DataTableUtility::GetAllDRBattlePass();
}

void BattlePassManager::Init() {
    ModuleStart::LoadOrCreate<BattlePassService>({.load = [this](std::string_view text) { LoadData(text); },
                                                  .loaded = [this] { CheckData(); },
                                                  .create = [this] { InitData(); },
                                                  .then =
                                                      [this] {
                                                          // Unsubscribing first keeps a single subscription
                                                          // when Init runs again; otherwise one stage win
                                                          // would reach OnStagePass twice.
                                                          UnsubscribeEvents();
                                                          SubscribeEvents();
                                                      },
                                                  .save = [this] { return SaveData(); }});
}

void BattlePassManager::LoadData(std::optional<std::string_view> source) {
    BattlePassService& service = BattlePassService::Instance();
    service.LoadData(source);
}

DBDict<int, DBRef<DBBattlePassInfo>>& BattlePassManager::Data() {
    return BattlePassService::Instance().BattlePassInfo;
}

const DBDict<int, DBRef<DBBattlePassInfo>>& BattlePassManager::Data() const {
    return BattlePassService::Instance().BattlePassInfo;
}

const DBDict<int, DBRef<DBBattlePassInfo>>& BattlePassManager::GetDBData() const {
    return Data();
}

void BattlePassManager::InitData() {
    Data().Clear();
    // Types are counted from 1 up to the size of BattlePassIdDic, so the keys of that table must
    // stay consecutive: five entries give types 1 to 5.
    for (int type = 1; type <= TypeCount(); ++type)
        InitDBbyBattlePassType(type);
}

void BattlePassManager::InitDBbyBattlePassType(int type) {
    auto record = MakeDB<DBBattlePassInfo>();
    // FreeGiftReceive is the moment from which the gift may be taken, not the moment it was last
    // taken. Setting it to now makes the first gift of a new record due at once.
    record->FreeGiftReceive = GameClock::Now();
    for (const DRBattlePass* row : AllRows())
        if (row->BattlePassType() == type) record->BattlePassStatus[row->Id()] = Locked;
    // Replaces any record already held for the type, so its level states, purchase flag and gift
    // time start over.
    Data().InsertOrAssign(type, record);
}

void BattlePassManager::CheckData() {
    for (int type = 1; type <= TypeCount(); ++type) {
        // A null record in a damaged save is rebuilt like a missing one.
        const DBRef<DBBattlePassInfo>* record = Data().Find(type);
        if (record == nullptr || !*record) InitDBbyBattlePassType(type);
        // Runs at type 5 because the catch-up reads the records of types 2 and 5 without a check.
        // The loop goes upward, so both have been found or rebuilt by then.
        if (type == 5) CheckUpFundSuperReward();
    }
}

// Opens levels of fund 5 whose stage was already won according to fund 2. Levels are paired by
// their unlocking stage, since their ids differ between the funds. If the fund 2 level for a stage
// stands at FreeTaken (2) and the fund 5 level at Locked (0), the latter becomes Unlocked (1), not
// FreeTaken, so its own reward can still be collected.
void BattlePassManager::CheckUpFundSuperReward() {
    DBBattlePassInfo& fund1 = *Data().At(2);
    DBBattlePassInfo& fund2 = *Data().At(5);
    const std::vector<const DRBattlePass*> rows = AllRows();
    for (const DRBattlePass* row5 : rows) {
        if (row5->BattlePassType() != 5) continue;
        const DRBattlePass* row2 = nullptr;
        for (const DRBattlePass* r : rows) {
            if (r->BattlePassType() == 2 && r->BattlePassCondition() == row5->BattlePassCondition()) {
                row2 = r;
                break;
            }
        }
        if (row2 == nullptr) continue;
        const int* status2 = fund1.BattlePassStatus.Find(row2->Id());
        if (status2 == nullptr) {
            engine::Logger::Write(engine::LogLevel::Error,
                                  "在成长基金中找不到 " + std::to_string(row2->Id()) + " ");
            continue;
        }
        // Any state above Locked proves that the stage was won, whether or not the reward was
        // taken.
        if (*status2 == Locked) continue;
        // Only a locked level is raised. Without this test, a collected level would return to
        // Unlocked on a later load and pay out again.
        if (int* status5 = fund2.BattlePassStatus.Find(row5->Id()); status5 != nullptr && *status5 == Locked)
            *status5 = Unlocked;
    }
}

bool BattlePassManager::SaveData() {
    return BattlePassService::Instance().SaveData();
}

void BattlePassManager::Clear() {
    UnsubscribeEvents();
}

void BattlePassManager::SubscribeEvents() {
    SubscribeGameEvent(StagePassEvent::EventId(),
                       fw::EventHandler::Of(this, &BattlePassManager::OnStagePass));
}

void BattlePassManager::UnsubscribeEvents() {
    UnsubscribeGameEvent(StagePassEvent::EventId(),
                         fw::EventHandler::Of(this, &BattlePassManager::OnStagePass));
}

void BattlePassManager::OnStagePass(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // Only a won chapter stage opens levels: a loss, a give-up and a daily-mission stage change nothing,
    // and a stage won again finds its levels open already.
    const auto& pass = static_cast<const StagePassEvent&>(e);
    if (pass.StageType != StagePassEvent::ChapterStage ||
        pass.ResultEnum != BattleFinishResultEnum::MISSION_SUCESS)
        return;
    // The loop does not stop at the first match, because one stage can be the condition of levels
    // in several types.
    for (const DRBattlePass* row : AllRows()) {
        if (row->BattlePassCondition() != pass.StageId) continue;
        DBRef<DBBattlePassInfo>* record = Data().Find(row->BattlePassType());
        if (record == nullptr || !*record) continue;
        int& status = (*record)->BattlePassStatus[row->Id()];
        // Raising only locked levels keeps a repeated win from reopening a level that was already
        // collected.
        if (status == Locked) {
            status = Unlocked;
            SaveData();
        }
    }
}

const DBBattlePassInfo* BattlePassManager::Record(int type) const {
    const DBRef<DBBattlePassInfo>* record = Data().Find(type);
    return record != nullptr ? record->get() : nullptr;
}

int BattlePassManager::GetLevelStatus(int type, int levelId) const {
    const DBBattlePassInfo* record = Record(type);
    if (record == nullptr) return Locked;
    const int* status = record->BattlePassStatus.Find(levelId);
    return status != nullptr ? *status : Locked;
}

bool BattlePassManager::HasFreeGift(int type) const {
    const DBBattlePassInfo* record = Record(type);
    return record != nullptr && record->FreeGiftReceive <= GameClock::Now();
}

bool BattlePassManager::HasBuy(int type) const {
    const DBBattlePassInfo* record = Record(type);
    return record != nullptr && record->BuyVip;
}

bool BattlePassManager::HasGiftCollect(int type) const {
    const DBBattlePassInfo* record = Record(type);
    if (record == nullptr) return false;
    // A level has something to give when its free line is waiting, or when the free line is taken
    // and the premium line was bought. With BuyVip false, a level at FreeTaken (2) does not count;
    // after the purchase the same level does.
    for (const auto& [id, status] : record->BattlePassStatus)
        if (status == Unlocked || (status == FreeTaken && record->BuyVip)) return true;
    return false;
}

bool BattlePassManager::Complete(const std::vector<int>& types) const {
    // Stays false when none of the listed types has a record, so an empty list is not reported as
    // complete.
    bool any = false;
    for (int type : types) {
        const DBBattlePassInfo* record = Record(type);
        if (record == nullptr) continue;
        any = true;
        // AllTaken is reached only with the premium line bought, so a type whose free rewards are
        // all taken still counts as incomplete.
        for (const auto& [id, status] : record->BattlePassStatus)
            if (status != AllTaken) return false;
    }
    return any;
}

DBBattlePassInfo* BattlePassManager::Record(int type) {
    DBRef<DBBattlePassInfo>* record = Data().Find(type);
    return record != nullptr ? record->get() : nullptr;
}

const DRBattlePass* BattlePassManager::RowOf(int levelId) {
    for (const DRBattlePass* row : AllRows())
        if (row->Id() == levelId) return row;
    return nullptr;
}

std::optional<VOBattlePassInfo> BattlePassManager::GetVOBattlePassInfo(int type) const {
    const DBBattlePassInfo* record = Record(type);
    if (record == nullptr) return std::nullopt;
    VOBattlePassInfo view;
    // A type without a product keeps the view's default price.
    if (const int* product = BattlePassIdDic.Find(type))
        view.Price = MallPurchaseRoad::GetGoodsPrice(*product);
    view.BuyVip = record->BuyVip;
    for (const DRBattlePass* row : AllRows()) {
        if (row->BattlePassType() != type) continue;
        VOBattlePassRewardInfo level;
        level.Id = row->Id();
        level.Statu = GetLevelStatus(type, row->Id());
        level.Stage = StageName(row->BattlePassCondition());
        level.NormalReward = LineCells(row->BattlePassNormalReward());
        level.VipReward = LineCells(row->BattlePassSpecialReward());
        view.Reward.push_back(std::move(level));
    }
    return view;
}

// Works on the caller's status and reward list and touches no record. With the premium line
// bought, an Unlocked level adds both lines and goes 1, 2, 3 in one call; without it, the level
// adds the free line and stops at 2. A level at 2 adds only the premium line once that is bought.
// Locked and AllTaken return false and change nothing.
bool BattlePassManager::TakeLevel(const DRBattlePass& row, bool buyVip, int& status,
                                  std::vector<std::vector<int>>& rewards, bool& normal, bool& vip) {
    // Remembered before status moves on, so the first test and the free branch judge the state the
    // level came in with.
    const bool free = status == Unlocked;
    if (!free && !(status == FreeTaken && buyVip)) return false;
    if (free) {
        for (const auto& entry : row.BattlePassNormalReward())
            rewards.push_back(entry);
        status = FreeTaken;
        normal = true;
    }
    if (buyVip) {
        for (const auto& entry : row.BattlePassSpecialReward())
            rewards.push_back(entry);
        status = AllTaken;
        vip = true;
    }
    return true;
}

void BattlePassManager::CollectReward(const VOBattlePassRewardInfo& level) {
    CollectReward(std::vector<VOBattlePassRewardInfo>{level});
}

void BattlePassManager::CollectReward(const std::vector<VOBattlePassRewardInfo>& levels) {
    // The states move on in a list of their own first, so a grant that cannot be made (a reward naming
    // no item) leaves every level as it was; a level listed twice is taken once.
    std::map<std::pair<int, int>, int> states; // (type, level) -> state after this collection
    std::vector<std::vector<int>> rewards;
    std::string source;
    bool normal = false;
    bool vip = false;
    bool any = false;
    int eventId = 0;
    for (const VOBattlePassRewardInfo& level : levels) {
        eventId = level.Id;
        // Only the id of the passed view is used. Row, state and purchase flag are read afresh, so
        // an outdated view cannot collect a level twice.
        const DRBattlePass* row = RowOf(level.Id);
        if (row == nullptr) {
            fw::Log::Error("BattlePassManager.CollectReward: 战令表中没有等级{0}", level.Id);
            continue;
        }
        const int type = row->BattlePassType();
        const DBBattlePassInfo* record = Record(type);
        if (record == nullptr) continue;
        // try_emplace keeps an existing entry, so a repeated level continues from its moved-on
        // state. An Unlocked level listed twice without the premium line goes from 1 to 2 the
        // first time; the second time TakeLevel returns false and adds nothing.
        const auto [at, added] = states.try_emplace({type, row->Id()}, GetLevelStatus(type, row->Id()));
        if (TakeLevel(*row, record->BuyVip, at->second, rewards, normal, vip)) {
            any = true;
            // The grant carries one source name, that of the last level that gave something, even
            // when the list mixes types.
            source = PassName(type);
        }
    }
    // Nothing to collect: no grant, no event and no save (a success for nothing would open an empty
    // reward form).
    if (!any) return;
    std::shared_ptr<CommonGetRewardFormData> reward;
    try {
        reward = RewardUtility::ReceiveReward(rewards, source, false, 0, false);
    } catch (const std::exception& e) {
        fw::Log::Error("BattlePassManager.CollectReward: 等级{0}的奖励无法发放：{1}", eventId, e.what());
        return;
    }
    // Reached only after the grant succeeded. Each key was entered after its record was found, so
    // Record cannot return null here.
    for (const auto& [key, status] : states)
        Record(key.first)->BattlePassStatus[key.second] = status;
    SaveData();
    FireGameEvent(this, DBBattlePassCollectRewardEvent::Create(DBResponseResultEnum::SUCCESS, eventId, reward,
                                                               normal, vip));
}

void BattlePassManager::CollectFreeGift(int type) {
    DBBattlePassInfo* record = Record(type);
    // A gift that is not due yet ends here without a grant, an event or a save, so repeated calls
    // on one day pay once.
    if (record == nullptr || record->FreeGiftReceive > GameClock::Now()) return;
    std::shared_ptr<CommonGetRewardFormData> reward = RewardUtility::ReceiveReward(
        RewardUtility::Entry{RewardUtility::ItemKind, static_cast<int>(ItemIdEnum::Bill), FreeGiftMoney},
        PassName(type) + "每日礼包");
    CommonUtilityUI::ShowGetReward(reward);
    record->FreeGiftReceive = GameClock::NextDayRefreshTime();
    FireGameEvent(this, DBBattlePassRefreshEvent::Create(DBResponseResultEnum::SUCCESS, ""));
    SaveData();
}

int BattlePassManager::TypeOfProduct(int rechargeId) const {
    // Searches BattlePassIdDic by value: product 5003 gives type 3. Zero can stand for no match
    // because the types start at 1.
    for (const auto& [type, product] : BattlePassIdDic)
        if (product == rechargeId) return type;
    return 0;
}

void BattlePassManager::BuyBattlePass(int type) {
    const DBBattlePassInfo* record = Record(type);
    const int* product = BattlePassIdDic.Find(type);
    // Checked before the payment starts, so a premium line already owned is not charged again.
    if (record == nullptr || product == nullptr || record->BuyVip) return;
    const std::string id = std::to_string(*product);
    const std::string price = MallPurchaseRoad::GetGoodsPrice(*product);
    const std::string name = PassName(type);
    MallPurchaseRoad::BattlePassPurchase(true, id, price, name, false);
    // The callback holds its own copies of the type and texts, so they stay valid however late the
    // answer comes. The opening report is sent before the payment and the closing one carries its
    // result.
    MallPurchaseRoad::Pay(id, [this, type, id, price, name](bool success, const std::string& message) {
        MallPurchaseRoad::BattlePassPurchase(false, id, price, name, success);
        BuyResult(success, type, message);
    });
}

void BattlePassManager::ApplyPurchase(int type) {
    // The record is used without a check, so callers must make sure that the type has one, as
    // BuyResult and RecoveryBuyResult do.
    Record(type)->BuyVip = true;
    SaveData();
    if (const int* exp = VipExpDis.Find(type)) VipManager::Instance().CollectExp(*exp);
}

void BattlePassManager::BuyResult(bool success, int type, const std::string& message) {
    (void)message;
    // The record is looked up again when the answer arrives. If it is absent, even a successful
    // payment is announced as FAILURE and nothing is applied.
    if (success && Record(type) != nullptr) {
        ApplyPurchase(type);
        FireGameEvent(this, DBBattlePassBuyEvent::Create(DBResponseResultEnum::SUCCESS, type, ""));
        return;
    }
    FireGameEvent(this, DBBattlePassBuyEvent::Create(DBResponseResultEnum::FAILURE, type, ""));
}

bool BattlePassManager::RecoveryBuyResult(int rechargeId) {
    const int type = TypeOfProduct(rechargeId);
    if (type == 0 || Record(type) == nullptr) {
        fw::Log::Error("BattlePassManager.RecoveryBuyResult: 订单{0}不是战令或成长基金的商品，无法补发",
                       rechargeId);
        return false;
    }
    ApplyPurchase(type);
    auto shown = std::make_shared<CommonGetRewardFormData>();
    // ApplyPurchase has already added the experience, so this list is for display only. Order 5003
    // gives type 3 and shows 500. The lookup relies on VipExpDis having an entry for every type in
    // BattlePassIdDic.
    shown->OriginUIItemInfos.push_back(
        RewardUtility::VOItemInfoToVOUIItemInfo(VOItemInfo(ItemIdEnum::VIP_EXP, *VipExpDis.Find(type))));
    shown->NewUIItemInfos = shown->OriginUIItemInfos;
    CommonUtilityUI::ShowRecruitGetRewardForm(shown);
    FireGameEvent(this, DBBattlePassBuyEvent::Create(DBResponseResultEnum::SUCCESS, type, ""));
    return true;
}

} // namespace game
