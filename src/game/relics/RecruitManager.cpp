/*
 * Runs hero recruitment: it takes payment or shows an ad, rolls a batch of draws, applies the
 * guarantees and announces the outcome in a DBRecruitEvent. Recruit and RecruitFree differ in how
 * a draw is earned, but both rely on StartBatch, ReceiveReward, SaveData and FireRecruit, in that
 * order. During a batch the rewards sit in two dictionaries, one for items and one for heroes,
 * which share one running draw number. The guarantee counters are kept per card group in m_Record.
 * The queries at the end read the same tables and counters without changing them.
 */
#include "game/relics/RecruitManager.h"

#include <algorithm>

#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ISDKCalls.h"
#include "game/core/ModuleStart.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/data/meta/LibWeight.h"
#include "game/database/RecruitService.h"
#include "game/database/events/DBRecruitEvent.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/RewardUtility.h"

namespace game {

namespace {

constexpr const char* ConsumeReason = "招募消耗";
constexpr const char* RewardReason = "招募获得";
constexpr const char* FreeAdPosition = "招募单抽";
constexpr int FreeAdPos = 0;
constexpr float NoScaling = 1.f;
constexpr const char* SuccessText = "招募成功！";

// Without a localization component the key itself is shown.
std::string Localized(const std::string& key) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    return localization != nullptr ? localization->GetString(key) : key;
}

std::vector<int> FirstValues(const ListListInt& rows) {
    std::vector<int> ids;
    for (const ListInt& row : rows)
        if (!row.empty()) ids.push_back(row[0]);
    return ids;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A weight list shorter than the set of libraries counts as 0 for the rest. Only the upper end is
// checked, so position must not be negative.
int WeightAt(const DRRecruitLib& lib, int position) {
    const ListInt& weights = lib.LibWeight();
    return position < static_cast<int>(weights.size()) ? weights[static_cast<size_t>(position)] : 0;
}

int GetTotalLibWeight(const DRRecruitLib& lib) {
    int total = 0;
    for (int w : lib.LibWeight())
        total += w;
    return total;
}

// The library's share of all draws, in percent (0 for a library without weights).
float PercentOf(int weight, int total) {
    return total > 0 ? static_cast<float>(weight) / static_cast<float>(total) * 100.f : 0.f;
}

// The sum of the item rows' weights whose item id passes the test.
template <class Test> int WeightSum(const ListListInt& rows, Test test) {
    int sum = 0;
    for (const ListInt& row : rows)
        if (row.size() > LibWeight::ItemWeightIndex && test(row[0])) sum += row[LibWeight::ItemWeightIndex];
    return sum;
}

// A percent narrowed to the part of its library that is of one kind: multiplied first, then divided,
// in single precision.
float PartOf(float percent, int part, int whole) {
    return whole > 0 ? percent * static_cast<float>(part) / static_cast<float>(whole) : 0.f;
}

} // namespace

// The three callbacks fill m_Record from stored text, give it the values of a new player, or save
// it. They capture this, so the manager must live as long as they can be called.
void RecruitManager::Init() {
    ModuleStart::LoadOrCreate<RecruitService>({.load = [this](std::string_view text) { LoadData(text); },
                                               .create =
                                                   [this] {
                                                       m_Record.RecruitProgressList.clear();
                                                       m_Record.IsFarstRecruit = true;
                                                       // The first free draw is available at once.
                                                       m_Record.RefreshFreeTime = GameClock::Now();
                                                   },
                                               .save = [this] { return SaveData(); }});
}

void RecruitManager::LoadData(std::optional<std::string_view> sourceData) {
    RecruitService& service = RecruitService::Instance();
    service.LoadData(sourceData);
    m_Record = service.Record;
}

bool RecruitManager::SaveData() {
    RecruitService& service = RecruitService::Instance();
    // The service's SaveData takes no record, so the manager's own one has to be handed over
    // first.
    service.Record = m_Record;
    return service.SaveData();
}

// ---- Banners ----

const DRRecruitCard& RecruitManager::CurrentRow(int recruitCardGroup) {
    // Kept in a local because level points into its dictionary and is read after the search.
    const VOPlayer player = PlayerManager::Instance().GetPlayerInfo();
    const int* level = player.RecruitLevelDict.Find(recruitCardGroup);
    // A banner the player has no level of has no row either: the lookup names both.
    return DataTableUtility::GetDRRecruitCard(recruitCardGroup, level != nullptr ? *level : 0);
}

const DRRecruitLib& RecruitManager::CurrentLib(int recruitCardGroup) {
    return DataTableUtility::GetDRRecruitLib(CurrentRow(recruitCardGroup).RecruitLib());
}

bool RecruitManager::IsRecruitCardOpen(int recruitCardGroup) const {
    const DRRecruitCard& row = CurrentRow(recruitCardGroup);
    // The game's clock, as everywhere in recruitment: a device clock set back or forward opens no
    // banner early and keeps none open late.
    const fw::DateTime now = GameClock::Now();
    // Both ends are exclusive: at the exact start or end tick the banner is closed.
    return now > fw::DateTime(row.RecruitStart().Ticks) && now < fw::DateTime(row.RecruitEnd().Ticks);
}

// Lists the player's banners that are open now, each by the row id for the player's current level
// of it, so a banner's id changes when its level does.
std::vector<VORecruitCardInfo> RecruitManager::GetRecruitCardList() {
    std::vector<VORecruitCardInfo> list;
    const VOPlayer player = PlayerManager::Instance().GetPlayerInfo();
    for (const auto& [group, level] : player.RecruitLevelDict) {
        const DRRecruitCard& row = DataTableUtility::GetDRRecruitCard(group, level);
        if (IsRecruitCardOpen(group)) list.emplace_back(row.Id());
    }
    return list;
}

// ---- Paying ----

int RecruitManager::GetNeedAdditionRecruitTicket(const DRRecruitCard& row, int recruitTimes) {
    // One draw costs one ticket: for 10 draws with 7 tickets held, 3 are missing; with 12 held,
    // none are.
    const int held = ItemManager::Instance().GetItemNum(row.RecruitCost());
    return held < recruitTimes ? recruitTimes - held : 0;
}

// Prices only the missing tickets, not the whole batch; with enough tickets it converts 0 of them.
int RecruitManager::GetRecruitNeedAdditionDiamond(const DRRecruitCard& row, int recruitTimes) {
    return DataTableUtility::GetItemTransformDiamond(row.RecruitCost(),
                                                     GetNeedAdditionRecruitTicket(row, recruitTimes));
}

bool RecruitManager::ConsumeRecruitTicketAndDiamond(const DRRecruitCard& row, int recruitTimes,
                                                    bool isUseDiamond) {
    ItemManager& items = ItemManager::Instance();
    const int ticket = row.RecruitCost();
    const int missing = GetNeedAdditionRecruitTicket(row, recruitTimes);
    // Covers payment in tickets alone, which is also used when diamonds are allowed but no ticket
    // is missing. If tickets are short and diamonds are not allowed, the result of RemoveItem
    // decides.
    if (!isUseDiamond || missing == 0) return items.RemoveItem(ticket, recruitTimes, ConsumeReason);

    // Tickets and diamonds are taken together or not at all: both amounts are checked first, and a
    // diamond price that comes to 0 (cheap tickets) is already paid.
    const int held = items.GetItemNum(ticket);
    const int diamonds = GetRecruitNeedAdditionDiamond(row, recruitTimes);
    if (diamonds > 0 && items.GetItemNum(ItemIdEnum::Diamond) < diamonds) return false;
    if (held > 0 && !items.RemoveItemHas(ticket, ConsumeReason)) return false;
    if (diamonds > 0 && !items.RemoveItem(ItemIdEnum::Diamond, diamonds, ConsumeReason)) {
        // The diamonds could not be taken after the tickets were, so the tickets are given back
        // and the batch counts as unpaid.
        if (held > 0) items.AddItem(ticket, held, ConsumeReason);
        return false;
    }
    return true;
}

// Only checks and takes nothing. The opening times come first, then the tickets, then the
// diamonds, and the first failure decides the code. The message stays empty for a closed banner
// and for missing tickets; only missing diamonds and success fill it in.
int RecruitManager::CheckRecruitCondition(int recruitCardGroup, int recruitTimes, bool isUseDiamond,
                                          std::string& message) {
    message.clear();
    if (!IsRecruitCardOpen(recruitCardGroup)) {
        fw::Log::Info("招募条件：卡池{0}未开放", recruitCardGroup);
        return ConditionClosed;
    }
    const DRRecruitCard& row = CurrentRow(recruitCardGroup);
    const ItemManager& items = ItemManager::Instance();
    // Diamonds matter only when tickets are short: a player with 10 tickets for 10 draws passes
    // without any diamonds.
    if (items.GetItemNum(row.RecruitCost()) < recruitTimes) {
        if (!isUseDiamond) {
            fw::Log::Info("招募条件：招募券不足，卡池{0}", recruitCardGroup);
            return ConditionLackTicket;
        }
        if (items.GetItemNum(ItemIdEnum::Diamond) < GetRecruitNeedAdditionDiamond(row, recruitTimes)) {
            message =
                fw::Text::Format(Localized("text_role_1_prompt_lackitem"), Localized("text_bag_btn_item"));
            return ConditionLackDiamond;
        }
    }
    message = "当前招募条件满足，可招募！";
    fw::Log::Info(message);
    return ConditionMet;
}

// ---- Drawing ----

void RecruitManager::Recruit(int recruitCardGroup, int recruitTimes, bool isUseDiamond) {
    // Cleared even when the attempt is then refused, so nothing of the previous batch remains.
    StartBatch();
    std::string message;
    if (CheckRecruitCondition(recruitCardGroup, recruitTimes, isUseDiamond, message) != ConditionMet) {
        fw::Log::Info("招募失败！" + message);
        FireRecruit(recruitCardGroup, recruitTimes, nullptr, false, message);
        return;
    }
    const DRRecruitCard& row = CurrentRow(recruitCardGroup);
    // The library is looked up before anything is paid, so a banner naming no library costs nothing.
    (void)DataTableUtility::GetDRRecruitLib(row.RecruitLib());
    if (!ConsumeRecruitTicketAndDiamond(row, recruitTimes, isUseDiamond)) {
        fw::Log::Info("");
        FireRecruit(recruitCardGroup, recruitTimes, nullptr, false, "");
        return;
    }
    std::shared_ptr<CommonGetRewardFormData> reward = ReceiveReward(recruitCardGroup, recruitTimes);
    // Saved once the rewards are drawn and the counters updated, and before the event, so
    // listeners are told only after the save has been tried.
    SaveData();
    fw::Log::Info(SuccessText);
    FireRecruit(recruitCardGroup, recruitTimes, std::move(reward), true, SuccessText);
}

// Nothing is paid; the ad takes the place of the price. The outcome arrives through the event,
// either at once on a refusal or later from the ad's callback.
void RecruitManager::RecruitFree(int recruitCardGroup) {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    // At exactly RefreshFreeTime the draw is already available, since only an earlier time is
    // refused.
    if (GameClock::Now() < m_Record.RefreshFreeTime || sdk == nullptr) {
        FireRecruit(recruitCardGroup, 1, nullptr, false, "");
        return;
    }
    // The callback captures this and may run after RecruitFree has returned, so the manager must
    // still exist then.
    sdk->ShowAds(
        [this, recruitCardGroup](bool success, const std::string&) {
            if (!success) {
                FireRecruit(recruitCardGroup, 1, nullptr, false, "");
                return;
            }
            StartBatch();
            std::shared_ptr<CommonGetRewardFormData> reward = ReceiveReward(recruitCardGroup, 1);
            // The wait begins when the ad has succeeded, not when it was started; a failed ad
            // leaves the free draw available.
            m_Record.RefreshFreeTime =
                GameClock::Now().AddSeconds(DataTableUtility::GetDRGameBasic().RecruitFreeCd());
            SaveData();
            FireRecruit(recruitCardGroup, 1, std::move(reward), true, "");
        },
        FreeAdPosition, FreeAdPos);
}

void RecruitManager::StartBatch() {
    m_CurrentRecruitTimesCount = 0;
    m_OriginRecruitItemDict.Clear();
    m_OriginRecruitRoleDict.Clear();
}

// Returns null for a banner without a record. The rest-time queries use this instead of ProgressOf
// so that just looking at a banner adds no entry. Empty entries in the list are skipped.
const DBRecruitProgress* RecruitManager::FindProgress(int recruitCardGroup) const {
    for (const DBRef<DBRecruitProgress>& progress : m_Record.RecruitProgressList)
        if (progress && progress->recruitCardGroup == recruitCardGroup) return progress.get();
    return nullptr;
}

DBRecruitProgress& RecruitManager::ProgressOf(int recruitCardGroup) {
    if (const DBRecruitProgress* found = FindProgress(recruitCardGroup))
        return const_cast<DBRecruitProgress&>(*found);
    DBRef<DBRecruitProgress> progress = MakeDB<DBRecruitProgress>();
    progress->recruitCardGroup = recruitCardGroup;
    // The list holds on to the same entry, so the returned reference stays usable after the local
    // one is gone, and changes made through it land in m_Record.
    m_Record.RecruitProgressList.push_back(progress);
    return *progress;
}

// Rolls the batch, makes sure a ten-draw has a hero, then settles the guarantees, and only then
// collects the rewards. The order matters: the later steps replace the last draw rather than add
// one, and the guarantees must see the heroes the earlier steps brought. Payment and saving are
// left to the caller.
std::shared_ptr<CommonGetRewardFormData> RecruitManager::ReceiveReward(int recruitCardGroup,
                                                                       int recruitTimes) {
    const DRRecruitCard& row = CurrentRow(recruitCardGroup);
    const DRRecruitLib& lib = DataTableUtility::GetDRRecruitLib(row.RecruitLib());
    DBRecruitProgress& progress = ProgressOf(recruitCardGroup);

    for (int i = 0; i < recruitTimes; ++i)
        RandomRewardOnce(lib, row.RecruitFactor());

    // A ten-draw brings at least one hero: its last item becomes one.
    constexpr int TenDraw = 10;
    if (recruitTimes >= TenDraw && m_OriginRecruitRoleDict.Empty() && !m_OriginRecruitItemDict.Empty()) {
        // With no hero drawn, the last number is sure to be in the item dictionary. Taking the
        // count back lets the hero below reuse that number, so ten draws remain ten rewards.
        m_OriginRecruitItemDict.Erase(m_CurrentRecruitTimesCount);
        --m_CurrentRecruitTimesCount;
        // Only the three hero libraries compete, with their usual weights: 6, 3 and 1 give chances
        // of 60, 30 and 10 percent.
        const std::vector<int> heroWeights = {WeightAt(lib, static_cast<int>(LibPosition::Role1Lib)),
                                              WeightAt(lib, static_cast<int>(LibPosition::Role2Lib)),
                                              WeightAt(lib, static_cast<int>(LibPosition::Role3Lib))};
        const int pick = CommonUtility::GetRandomIndexByWeight(heroWeights);
        const ListListInt* heroes =
            LibWeight::Library(lib, static_cast<int>(LibPosition::Role1Lib) + std::clamp(pick, 0, 2));
        // The clamp above keeps the position within the hero libraries, whatever the pick returns.
        AddOriginRoleInfo(RewardUtility::RoleWeightReward(*heroes));
    }

    // Hits are recognised by hero id, not by the library a hero was drawn from.
    const std::vector<int> bigIds = FirstValues(lib.BigGuarantLib());
    const std::vector<int> smallIds = FirstValues(lib.Role3Lib());
    bool bigHit = false;
    bool smallHit = false;
    for (const auto& [number, hero] : m_OriginRecruitRoleDict) {
        // For NormalRecruitGroup bigHit stays false, so drawing such a hero does not reset its big
        // counter; only reaching the big limit does.
        if (recruitCardGroup != NormalRecruitGroup && Contains(bigIds, hero.ID)) {
            bigHit = true;
            // A big hit settles the batch, so the heroes after it are no longer checked for a
            // small one.
            break;
        }
        if (Contains(smallIds, hero.ID)) smallHit = true;
    }

    const DRGameBasic& basic = DataTableUtility::GetDRGameBasic();
    const int smallGuarant = basic.RecruitSmallGuarant();
    const int bigGuarant = basic.RecruitBigGuarant();
    constexpr int BigGuarantType = 1;
    constexpr int SmallGuarantType = 2;
    // The big guarantee goes first and resets both counters. With a limit of 80, 75 draws on
    // record and a ten-draw, 85 reaches it: a hero is forced unless one was hit, and the surplus
    // of 5 is not carried over.
    if (progress.MaxMum + recruitTimes >= bigGuarant) {
        if (!bigHit) ReceiveGuarantReward(lib, BigGuarantType);
        progress.MiniMum = 0;
        progress.MaxMum = 0;
    } else if (progress.MiniMum + recruitTimes < smallGuarant || smallHit) {
        if (bigHit) {
            progress.MiniMum = 0;
            progress.MaxMum = 0;
        } else {
            progress.MiniMum = smallHit ? 0 : progress.MiniMum + recruitTimes;
            progress.MaxMum += recruitTimes;
        }
    } else {
        // The small limit is reached without a small hit, so the last draw becomes a hero. The
        // small counter starts again, while the big one goes on counting unless there was a big
        // hit.
        ReceiveGuarantReward(lib, SmallGuarantType);
        progress.MiniMum = 0;
        progress.MaxMum = bigHit ? 0 : progress.MaxMum + recruitTimes;
    }

    std::vector<VOUIItemInfo> drawn;
    drawn.reserve(m_OriginRecruitRoleDict.Size() + m_OriginRecruitItemDict.Size());
    // Heroes are listed before items, so the result does not follow the order of the draws across
    // the two kinds.
    for (const auto& [number, hero] : m_OriginRecruitRoleDict)
        drawn.push_back(hero);
    for (const auto& [number, item] : m_OriginRecruitItemDict)
        drawn.push_back(item);
    return RewardUtility::RewardConversion(drawn, RewardReason);
}

// Makes one draw: a library by weight, then a reward from it. Only NormalLib rewards are scaled by
// the banner's recruitFactor.
void RecruitManager::RandomRewardOnce(const DRRecruitLib& lib, float recruitFactor) {
    const int position = CommonUtility::GetRandomIndexByWeight(lib.LibWeight());
    fw::Log::Info("当前随机到的权重库：{0}", position);
    switch (static_cast<LibPosition>(position)) {
    case LibPosition::NormalLib:
        AddOriginItemInfo(RewardUtility::PropWeightReward(lib.NormalLib(), recruitFactor));
        break;
    case LibPosition::ExpItemLib:
        AddOriginItemInfo(RewardUtility::PropWeightReward(lib.ExpItemLib(), NoScaling));
        break;
    case LibPosition::StarItemLib:
        AddOriginItemInfo(RewardUtility::PropWeightReward(lib.StarItemLib(), NoScaling));
        break;
    case LibPosition::RoleCardLib:
        AddOriginItemInfo(
            RewardUtility::PropWeightReward(RewardUtility::FilterRoleFragLib(lib.RoleCardLib()), NoScaling));
        break;
    case LibPosition::EquipCardLib:
        AddOriginItemInfo(RewardUtility::PropWeightReward(
            RewardUtility::FilterWeaponFragLib(lib.EquipCardLib()), NoScaling));
        break;
    case LibPosition::Role1Lib:
    case LibPosition::Role2Lib:
    case LibPosition::Role3Lib:
        AddOriginRoleInfo(RewardUtility::RoleWeightReward(*LibWeight::Library(lib, position)));
        break;
    // A position outside the listed libraries stores nothing and leaves the draw number as it is,
    // so the count is of stored rewards.
    default:
        break;
    }
}

// A draw number is in just one of the two dictionaries, so heroes are tried only if no item had
// it. After draw 10 is removed the count is 9, and the next reward becomes number 10 again.
void RecruitManager::RemoveLastDraw() {
    if (!m_OriginRecruitItemDict.Erase(m_CurrentRecruitTimesCount))
        m_OriginRecruitRoleDict.Erase(m_CurrentRecruitTimesCount);
    --m_CurrentRecruitTimesCount;
}

// Replaces the latest draw with a hero, so the size of the batch does not change. Type 1 draws
// from BigGuarantLib, any other type from Role3Lib.
void RecruitManager::ReceiveGuarantReward(const DRRecruitLib& lib, int type) {
    RemoveLastDraw();
    AddOriginRoleInfo(RewardUtility::RoleWeightReward(type == 1 ? lib.BigGuarantLib() : lib.Role3Lib()));
}

// The count goes up before it is used, so the first draw is number 1 and the count is always the
// number of the latest reward.
void RecruitManager::AddOriginItemInfo(const VOUIItemInfo& item) {
    ++m_CurrentRecruitTimesCount;
    m_OriginRecruitItemDict.InsertOrAssign(m_CurrentRecruitTimesCount, item);
}

void RecruitManager::AddOriginRoleInfo(const VOUIItemInfo& role) {
    ++m_CurrentRecruitTimesCount;
    m_OriginRecruitRoleDict.InsertOrAssign(m_CurrentRecruitTimesCount, role);
}

void RecruitManager::FireRecruit(int recruitCardGroup, int recruitTimes,
                                 std::shared_ptr<CommonGetRewardFormData> reward, bool success,
                                 const std::string& message) {
    FireGameEvent(
        this, DBRecruitEvent::Create(recruitCardGroup, recruitTimes, std::move(reward),
                                     success ? DBResponseResultEnum::SUCCESS : DBResponseResultEnum::FAILURE,
                                     message));
}

// ---- Rest times and odds ----

int RecruitManager::GetSmallGuarantRestTimes(int recruitCardGroup) {
    const DBRecruitProgress* progress = FindProgress(recruitCardGroup);
    return DataTableUtility::GetDRGameBasic().RecruitSmallGuarant() -
           (progress != nullptr ? progress->MiniMum : 0);
}

int RecruitManager::GetBigGuarantRestTimes(int recruitCardGroup) {
    const DBRecruitProgress* progress = FindProgress(recruitCardGroup);
    return DataTableUtility::GetDRGameBasic().RecruitBigGuarant() -
           (progress != nullptr ? progress->MaxMum : 0);
}

// Returns five numbered entries, 1 to 5. The first three show the hero libraries with their share
// of all draws; the last two are kept in the list with 0 percent and no heroes.
std::vector<VORecruitRuleRoleInfo> RecruitManager::GetRecruitRuleRoleInfoList(int recruitCardGroup) {
    const DRRecruitLib& lib = CurrentLib(recruitCardGroup);
    const int total = GetTotalLibWeight(lib);
    std::vector<VORecruitRuleRoleInfo> list;
    constexpr int Buckets = 5;
    constexpr int HeroLibraries = 3;
    for (int i = 0; i < Buckets; ++i) {
        std::vector<VONewRoleInfo> heroes;
        float percent = 0.f;
        if (i < HeroLibraries) {
            const int position = static_cast<int>(LibPosition::Role1Lib) + i;
            for (int id : FirstValues(*LibWeight::Library(lib, position)))
                heroes.emplace_back(id);
            // The share is that of the whole library, not of each hero: a weight of 5 in a total
            // of 200 shows as 2.5 percent.
            percent = PercentOf(WeightAt(lib, position), total);
        }
        list.emplace_back(i + 1, percent, std::move(heroes));
    }
    return list;
}

// Splits the experience and normal libraries by item kind. If ExpItemLib has 20 percent of the
// draws and hero experience holds 30 of its 40 row weights, ROLE_EXP shows 15 percent and
// WEAPON_EXP 5.
std::vector<VORecruitRuleItemInfo> RecruitManager::GetRecruitRuleItemInfoList(int recruitCardGroup) {
    const DRRecruitLib& lib = CurrentLib(recruitCardGroup);
    const int total = GetTotalLibWeight(lib);
    auto share = [&](LibPosition position) {
        return PercentOf(WeightAt(lib, static_cast<int>(position)), total);
    };
    // Experience items below 3000 are hero experience, from 3000 on weapon experience.
    constexpr int WeaponExpFirstId = 3000;
    const int expAll = WeightSum(lib.ExpItemLib(), [](int) { return true; });
    const int roleExp = WeightSum(lib.ExpItemLib(), [](int id) { return id < WeaponExpFirstId; });
    const int weaponExp = WeightSum(lib.ExpItemLib(), [](int id) { return id >= WeaponExpFirstId; });
    const int normalAll = WeightSum(lib.NormalLib(), [](int) { return true; });
    // Only Bill rows are counted, so the percentages in the list need not add up to the share of
    // NormalLib, nor to 100.
    const int money =
        WeightSum(lib.NormalLib(), [](int id) { return id == static_cast<int>(ItemIdEnum::Bill); });
    return {
        {ItemTypeEnum::ROLE_FRAG, share(LibPosition::RoleCardLib)},
        {ItemTypeEnum::WEAPON_FRAG, share(LibPosition::EquipCardLib)},
        {ItemTypeEnum::ROLE_BREACH, share(LibPosition::StarItemLib)},
        {ItemTypeEnum::ROLE_EXP, PartOf(share(LibPosition::ExpItemLib), roleExp, expAll)},
        {ItemTypeEnum::WEAPON_EXP, PartOf(share(LibPosition::ExpItemLib), weaponExp, expAll)},
        {ItemTypeEnum::Bill, PartOf(share(LibPosition::NormalLib), money, normalAll)},
    };
}

// Takes the heroes from the library's ProbabilityUp column in table order; the weights play no
// part.
std::vector<VONewRoleInfo> RecruitManager::GetProbabilityUpRoleInfoList(int recruitCardGroup) {
    std::vector<VONewRoleInfo> list;
    for (int id : CurrentLib(recruitCardGroup).ProbabilityUp())
        list.emplace_back(id);
    return list;
}

} // namespace game
