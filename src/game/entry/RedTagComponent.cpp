/*
 * Turns the features' answers into red dots on menu objects. Init builds linked tags from table
 * rows and the hero list; after that, requests only raise a flag, and UpdateRefresh decides in
 * which frame Refresh runs. Refresh first runs the Checks table, whose answers climb from leaf to
 * ancestors through RedTagNode::UpdateRedTag, and then shows or hides the bound objects. Tags and
 * bindings meet only by id, so either can exist without the other. Two file-wide owner pointers
 * record which component the save handler and the form bindings reach, so an old component going
 * away cannot disconnect its successor.
 */
#include "game/entry/RedTagComponent.h"

#include <algorithm>
#include <array>

#include "engine/Time.h"
#include "framework/Log.h"
#include "game/core/CustomComponentOrder.h"
#include "game/data/DRRedTag.h"
#include "game/data/DataTableUtility.h"
#include "game/database/DBRedTagRefresh.h"
#include "game/relics/RelicTalentTypeEnum.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/RedTagTypeEnum.h"
#include "uikit/GObject.h"

namespace game {
namespace {

// The component whose refresh the saves call, or null.
RedTagComponent*& SaveHandlerOwner() {
    // Set by Init, not by the constructor: a component that was created but not yet built leaves
    // the saves connected to the earlier one.
    static RedTagComponent* owner = nullptr;
    return owner;
}

// The component the forms' red-dot bindings reach, or null.
RedTagComponent*& BindingOwner() {
    // Set by the constructor, so forms can bind objects before the tags exist; such bindings wait
    // in m_RedTagShowDict.
    static RedTagComponent* owner = nullptr;
    return owner;
}

// What a check works on: the tags it sets, the questions it asks, and every hero's index.
struct CheckContext {
    // All three members are references into the running RunChecks call, so a context must not be
    // kept beyond it.
    RedTagComponent& tags;
    const RedTagSources& ask;
    const std::vector<int>& allRoleIds;

    // An id without a tag is ignored by UpdateRedTag, so a check may name an id that the table
    // does not have.
    void Set(int id, bool state) const { tags.UpdateRedTag(id, state); }
    // The index must mean the same hero as in Init, because the hero's tag ids were made from its
    // place in the list, not from its role id.
    void SetHero(int heroIndex, RedTagTypeEnum kind, bool state) const {
        tags.UpdateRedTag(CommonUtilityUI::RoleId2RedTagId(heroIndex, kind), state);
    }
    // The hero's place among all heroes, or -1.
    int IndexOf(int roleId) const {
        // Linear search. With all heroes {11, 25, 39}, role 39 gives 2, and that hero's tags are
        // 30000 + k.
        auto it = std::find(allRoleIds.begin(), allRoleIds.end(), roleId);
        return it == allRoleIds.end() ? -1 : static_cast<int>(it - allRoleIds.begin());
    }
};

// One row of the table below.
struct RedTagCheck {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; whatever they
    // need must come through the context.
    void (*run)(const CheckContext& c);
};

using Step = RedTagSources::RoleStep;

// The checks of a refresh in the order they run. Each sets only its own tags, so the order decides the
// order in which the features are asked; it is kept as listed so that every refresh asks the same
// questions in the same order (a test pins it). A check added or removed must change CheckCount.
constexpr std::array<RedTagCheck, RedTagComponent::CheckCount> Checks{{
    {"HeroGrowth",
     [](const CheckContext& c) {
         // Each hero gets an answer for every kind here, on or off, so a dot goes out again once
         // its step is no longer possible.
         for (int i = 0; i < static_cast<int>(c.allRoleIds.size()); ++i) {
             const int roleId = c.allRoleIds[static_cast<size_t>(i)];
             c.SetHero(i, RedTagTypeEnum::LevelUp, c.ask.IsCanRoleLevelUp(roleId));
             c.SetHero(i, RedTagTypeEnum::StarUp, c.ask.IsCanRoleStep(Step::StarUp, roleId));
             c.SetHero(i, RedTagTypeEnum::Breakthrough, c.ask.IsCanRoleStep(Step::Breakthrough, roleId));
             c.SetHero(i, RedTagTypeEnum::WeaponUp, c.ask.IsCanRoleStep(Step::WeaponLevelUp, roleId));
             c.SetHero(i, RedTagTypeEnum::WeaponBreakthrough,
                       c.ask.IsCanRoleStep(Step::WeaponBreakthrough, roleId));
             c.SetHero(i, RedTagTypeEnum::WeaponStarUp, c.ask.IsCanRoleStep(Step::WeaponStarUp, roleId));
             c.SetHero(i, RedTagTypeEnum::RoleUnlock, c.ask.CanRoleUnlock(roleId));
         }
     }},
    {"NewHeroes",
     [](const CheckContext& c) {
         // Fetched once for the whole loop. Heroes that have left the list are set to false by the
         // same pass.
         const std::vector<int> fresh = c.ask.NewRoleIds();
         for (int i = 0; i < static_cast<int>(c.allRoleIds.size()); ++i)
             c.SetHero(i, RedTagTypeEnum::GetNewRole,
                       std::find(fresh.begin(), fresh.end(), c.allRoleIds[static_cast<size_t>(i)]) !=
                           fresh.end());
     }},
    {"VideoGiftAndFreeChest",
     [](const CheckContext& c) {
         // With the shop locked, && gives false before the gift is asked about, so the tag is
         // switched off. TrialLand below behaves differently and leaves its tags alone.
         c.Set(1000, c.ask.IsShopUnlock() && c.ask.VideoGiftHasRed(8001));
         c.Set(1001, c.ask.IsShopUnlock() && c.ask.OnLineGiftHasRed());
         c.Set(1014, c.ask.IsShopUnlock() && c.ask.FreeChestRedTag());
     }},
    {"SupremeChest",
     [](const CheckContext& c) { c.Set(1016, c.ask.IsShopUnlock() && c.ask.SupremeChestRedTag()); }},
    {"ClassicChest",
     [](const CheckContext& c) { c.Set(1029, c.ask.IsShopUnlock() && c.ask.ClassicChestRedTag()); }},
    {"DailyTasks", [](const CheckContext& c) { c.Set(1003, c.ask.HasDailyTaskReward()); }},
    {"WeeklyTasks", [](const CheckContext& c) { c.Set(1004, c.ask.HasWeekTaskReward()); }},
    {"Achievements", [](const CheckContext& c) { c.Set(1005, c.ask.HasAchieveTaskReward()); }},
    {"DailyDungeons", [](const CheckContext& c) { c.Set(1021, c.ask.DailyMissionRedTag()); }},
    {"BattlePassFreeGifts",
     [](const CheckContext& c) {
         // The number is the pass kind, and it must be the same in both calls: the unlock of one
         // kind says nothing about another.
         c.Set(1007, c.ask.IsBattlePassUnlock(1) && c.ask.BattlePassFreeGift(1));
         c.Set(1025, c.ask.IsBattlePassUnlock(3) && c.ask.BattlePassFreeGift(3));
         c.Set(1027, c.ask.IsBattlePassUnlock(4) && c.ask.BattlePassFreeGift(4));
     }},
    {"BattlePassRewards",
     [](const CheckContext& c) {
         c.Set(1009, c.ask.IsBattlePassUnlock(1) && c.ask.BattlePassGiftCollect(1));
         c.Set(1026, c.ask.IsBattlePassUnlock(3) && c.ask.BattlePassGiftCollect(3));
         c.Set(1028, c.ask.IsBattlePassUnlock(4) && c.ask.BattlePassGiftCollect(4));
     }},
    {"GrowthFund", [](const CheckContext& c) { c.Set(1010, c.ask.BattlePassGiftCollect(2)); }},
    {"Vault", [](const CheckContext& c) { c.Set(2021, c.ask.VaultGiftCollect()); }},
    {"CardPacks",
     [](const CheckContext& c) {
         c.Set(2019, c.ask.SuperCardFreeGift(0));
         c.Set(2020, c.ask.SuperCardGiftCollect());
     }},
    {"HeroPacks",
     [](const CheckContext& c) {
         // Slot 1 asks for the hero packs; CardPacks above asks the same question with slot 0.
         c.Set(3005, c.ask.SuperCardFreeGift(1));
         c.Set(3006, c.ask.SettingDatePassed("IsByHeroGift", "ByHeroGiftTime"));
     }},
    {"FirstPurchase",
     [](const CheckContext& c) { c.Set(3007, c.ask.SettingDatePassed("FirstAwardBuy", "FirstAwardTime")); }},
    {"SignIn", [](const CheckContext& c) { c.Set(1012, !c.ask.IsTodaySigned()); }},
    {"SevenDayRewards", [](const CheckContext& c) { c.Set(125, c.ask.SevenDayRewardReady()); }},
    {"MonsterManual", [](const CheckContext& c) { c.Set(1006, c.ask.MonsterManualRedTag()); }},
    {"OffLineRewards",
     [](const CheckContext& c) {
         // Asked once and used for two tags, so both always show the same answer within a refresh.
         const bool quick = c.ask.OffLineQuickHangUp();
         c.Set(2013, quick);
         c.Set(1015, quick);
         c.Set(2022, c.ask.OffLineTimeBuiltUp());
     }},
    {"SurviveWay", [](const CheckContext& c) { c.Set(1017, c.ask.SurviveWayRedTag()); }},
    {"Vip", [](const CheckContext& c) { c.Set(1018, c.ask.VipDailyPack()); }},
    {"TrialLand",
     [](const CheckContext& c) {
         // While the trial-land shop is locked these tags keep their state.
         if (!c.ask.IsTrialLandShopUnlock()) return;
         c.Set(1019, c.ask.TrialLandDailyReward());
         c.Set(1020, c.ask.TrialLandHelpReward());
         c.Set(1022, c.ask.TrialLandChallengeLeft());
     }},
    {"Relics",
     [](const CheckContext& c) {
         // The list is fetched once, then searched for each owned hero.
         const std::vector<int> levelUp = c.ask.RelicLevelUpRoleIds();
         // Only owned heroes are visited, so this check leaves the relic tags of other heroes as
         // they are. The owned list has its own order, which is why the index is looked up and not
         // counted.
         for (const int roleId : c.ask.OwnedRoleIds()) {
             // An owned hero that is not among all heroes has no tags of its own.
             const int i = c.IndexOf(roleId);
             if (i < 0) continue;
             c.SetHero(i, RedTagTypeEnum::RelicLevelUp,
                       std::find(levelUp.begin(), levelUp.end(), roleId) != levelUp.end());
             c.SetHero(i, RedTagTypeEnum::RelicGrid, c.ask.RoleIsRelicWear(roleId));
             // Wraps the cast, since the question takes the talent type as an int.
             const auto talent = [&](RelicTalentTypeEnum type) {
                 return c.ask.ShowRelicTalentRedtag(roleId, static_cast<int>(type));
             };
             c.SetHero(i, RedTagTypeEnum::RelicTalent1, talent(RelicTalentTypeEnum::KillMonster));
             c.SetHero(i, RedTagTypeEnum::RelicTalent2, talent(RelicTalentTypeEnum::AddAttackValue));
             c.SetHero(i, RedTagTypeEnum::RelicTalent3, talent(RelicTalentTypeEnum::AddSkillLevel));
         }
         c.Set(1024, c.ask.HasRelicBoxKey());
     }},
    {"SelectBoxes", [](const CheckContext& c) { c.Set(1023, c.ask.HasSelectBox()); }},
    {"BenefitPackage", [](const CheckContext& c) { c.Set(2023, c.ask.BenefitPackageFreeGift()); }},
    {"MagnetEffect", [](const CheckContext& c) { c.Set(2024, c.ask.MagnetFreeGift()); }},
}};

// True when `ancestor` can be reached from `node` by parent links (or is the node itself).
bool Reaches(const RedTagNode* node, const RedTagNode* ancestor) {
    // Comparing first makes a tag count as its own ancestor, so a row that names itself as parent
    // is refused too.
    if (node == ancestor) return true;
    for (const RedTagNode* parent : node->parentNode)
        if (Reaches(parent, ancestor)) return true;
    // The recursion ends because Init calls this before it adds each link, so the links walked
    // here never form a loop.
    return false;
}

} // namespace

// Sets this tag, then lets the change climb. Suppose parent P has leaves A (on) and B (on):
// turning A off recomputes P from both and leaves it on; turning B off as well turns P off.
void RedTagNode::UpdateRedTag(bool newState) {
    // Having children decides, not the id: a tag that a check sets directly still follows its
    // children once the table gives it some.
    if (childNodeDict.empty()) {
        state = newState;
    } else {
        state = std::any_of(childNodeDict.begin(), childNodeDict.end(),
                            [](const RedTagNode* c) { return c->state; });
    }
    // The own state has to be written before this loop, because each parent reads it back through
    // its child list. The value passed on has no effect there, since a parent has at least this
    // child.
    for (RedTagNode* parent : parentNode)
        parent->UpdateRedTag(newState);
}

// Default sources are created at once, so m_Sources is never null, even before SetSources is
// called.
RedTagComponent::RedTagComponent() : m_Sources(std::make_unique<RedTagSources>()) {
    SetFrameworkPriority(CustomComponentOrder::Of("RedTagComponent"));
    // The newest component takes the forms' bindings (after a restart the new one).
    RedTagBinding::SetHandlers(
        {[this](int id, uikit::GObject* obj) { Subscribe(id, obj); }, [this](int id) { UnSubscribe(id); }});
    // The handlers above capture this component, so ownership is recorded for ReleaseSaveHandler
    // to take them back.
    BindingOwner() = this;
}

std::vector<std::string> RedTagComponent::CheckNames() {
    std::vector<std::string> names;
    for (const RedTagCheck& check : Checks)
        names.emplace_back(check.name);
    return names;
}

// Null brings back the default sources. The old object is destroyed here, so a reference obtained
// from Sources() ends with this call.
void RedTagComponent::SetSources(std::unique_ptr<RedTagSources> sources) {
    m_Sources = sources ? std::move(sources) : std::make_unique<RedTagSources>();
}

RedTagNode& RedTagComponent::GetOrCreate(int id) {
    // The map inserts a null pointer for a new id, which the next line fills. Nodes live on the
    // heap, so the raw links between them stay valid as the map grows.
    std::unique_ptr<RedTagNode>& node = m_RedTagNodeDict[id];
    if (!node) node = std::make_unique<RedTagNode>(id);
    return *node;
}

void RedTagComponent::Init() {
    // Frees all nodes, so pointers from GetNode end here and every state starts off again.
    // Bindings are kept by id and apply to the new tags.
    m_RedTagNodeDict.clear();
    const std::vector<int> allRoleIds = m_Sources->AllRoleIds();
    const int heroCount = static_cast<int>(allRoleIds.size());
    for (const DRRedTag* row : DataTableUtility::Rows<DRRedTag>()) {
        // A common row is one tag; a template row is one tag per hero, its template parents moved along.
        const int copies = row->Id() > MaxCommonTagId ? heroCount : 1;
        // Without heroes a template row makes no tags at all, so the hero list has to be ready
        // before Init.
        for (int i = 0; i < copies; ++i) {
            const int offset = i * HeroTagStride;
            // Template 10003 becomes 10003 for hero 0 and 30003 for hero 2. The tag may already
            // exist because an earlier row named it as a parent.
            RedTagNode& node = GetOrCreate(row->Id() + offset);
            for (int parentId : row->ParentId()) {
                // Keeps a hero's tags under that hero's own parents: for hero 2, parent 10001
                // becomes 30001. A common parent keeps its id and so gathers the children of all
                // heroes.
                if (parentId > MaxCommonTagId) parentId += offset;
                // Ids below 1 mean that there is no parent to link.
                if (parentId < 1) continue;
                RedTagNode& parent = GetOrCreate(parentId);
                // The table must not loop: a parent that is the tag or lies below it is left out.
                if (Reaches(&parent, &node)) {
                    fw::Log::Error("红点表: the tag {0} cannot have the parent {1}, which lies below it.",
                                   node.id, parentId);
                    continue;
                }
                // A parent listed twice in a row still gets the child only once.
                if (std::find(parent.childNodeDict.begin(), parent.childNodeDict.end(), &node) ==
                    parent.childNodeDict.end())
                    parent.childNodeDict.push_back(&node);
                node.parentNode.push_back(&parent);
            }
        }
    }
    fw::Log::Info("Red dots: {0} tags built for {1} heroes.", NodeCount(), heroCount);
    // One handler at a time: a second Init (after a restart the new component's) replaces the first.
    DBRedTagRefresh::SetHandler([this] { RefreshRedTag(); });
    SaveHandlerOwner() = this;
    m_IsInit = true;
    RefreshRedTag();
}

// Only raises a flag, so many requests share one refresh: five saves within the interval add five
// to the request count and one to the refresh count.
void RedTagComponent::RefreshRedTag() {
    m_Refresh = true;
    ++m_RequestCount;
}

void RedTagComponent::Subscribe(int id, uikit::GObject* obj) {
    if (obj == nullptr) return;
    // The life token is stored with the raw pointer, because the pointer may be used only while
    // the token has not expired.
    m_RedTagShowDict[id] = Binding{obj, obj->LifeToken()};
    RefreshRedTag();
}

// If an id occurs twice, the later pair wins.
void RedTagComponent::Subscribe(const std::vector<int>& ids, const std::vector<uikit::GObject*>& objs) {
    if (ids.size() != objs.size()) return;
    for (size_t i = 0; i < ids.size(); ++i)
        if (objs[i] != nullptr) m_RedTagShowDict[ids[i]] = Binding{objs[i], objs[i]->LifeToken()};
    RefreshRedTag();
}

void RedTagComponent::UnSubscribe(int id) {
    m_RedTagShowDict.erase(id);
}

void RedTagComponent::UnSubscribe(const std::vector<int>& ids, const std::vector<uikit::GObject*>& objs) {
    if (ids.size() != objs.size()) {
        fw::Log::Error("红点数据注册不正确");
        return;
    }
    // Only the ids select what is dropped; the objects serve for the length test above.
    for (const int id : ids)
        m_RedTagShowDict.erase(id);
}

// An expired binding reads as null but stays in the map until UpdateShows removes it.
uikit::GObject* RedTagComponent::BoundObject(int id) const {
    auto it = m_RedTagShowDict.find(id);
    return it != m_RedTagShowDict.end() && !it->second.life.expired() ? it->second.obj : nullptr;
}

void RedTagComponent::UpdateRedTag(int id, bool state) {
    auto it = m_RedTagNodeDict.find(id);
    if (it != m_RedTagNodeDict.end()) it->second->UpdateRedTag(state);
}

const RedTagNode* RedTagComponent::GetNode(int id) const {
    auto it = m_RedTagNodeDict.find(id);
    return it != m_RedTagNodeDict.end() ? it->second.get() : nullptr;
}

// An unknown id reads as off, so an object bound to it gets hidden.
bool RedTagComponent::GetState(int id) const {
    const RedTagNode* node = GetNode(id);
    return node != nullptr && node->state;
}

// While checking is off, neither the request nor the counted time changes, so both carry on from
// where they were.
void RedTagComponent::UpdateRefresh(float deltaTime) {
    if (!m_IsCheck) return;
    // Time is added after this test. With frames of 0.25 s from zero, the first two bring the
    // count to 0.5 and the third refreshes. After a long idle spell the count is already high
    // enough, so a new request runs in the next frame.
    if (m_Refresh && m_RefreshTime >= RefreshInterval) Refresh();
    m_RefreshTime += deltaTime;
}

void RedTagComponent::Refresh() {
    // A request made before the tree is built waits for it.
    if (!m_IsInit) return;
    // The checks must come before the shows, which read the states that the checks have just set.
    RunChecks();
    UpdateShows();
    if (m_RefreshCount == 0) {
        // Counts parents as well as leaves.
        const auto on = std::count_if(m_RedTagNodeDict.begin(), m_RedTagNodeDict.end(),
                                      [](const auto& entry) { return entry.second->state; });
        fw::Log::Info("Red dots: first refresh, {0} of {1} tags on.", static_cast<int>(on), NodeCount());
    }
    ++m_RefreshCount;
    m_Refresh = false;
    m_RefreshTime = 0.f;
}

void RedTagComponent::RunChecks() {
    // The features answer from their tables; without tables there is nothing to ask.
    if (DataTableUtility::Component() == nullptr) return;
    // Read again for every refresh; the context only refers to this local list, which outlives the
    // loop below.
    const std::vector<int> allRoleIds = m_Sources->AllRoleIds();
    const CheckContext context{*this, *m_Sources, allRoleIds};
    for (const RedTagCheck& check : Checks)
        check.run(context);
}

void RedTagComponent::UpdateShows() {
    for (auto it = m_RedTagShowDict.begin(); it != m_RedTagShowDict.end();) {
        // An object destroyed without being unbound is dropped, never touched.
        if (it->second.life.expired()) {
            // Erasing returns the next entry, so the loop must not advance again.
            it = m_RedTagShowDict.erase(it);
            continue;
        }
        it->second.obj->SetVisible(GetState(it->first));
        ++it;
    }
}

void RedTagComponent::OnFrameUpdate() {
    UpdateRefresh(engine::Time::DeltaTime());
}

// Covers a component destroyed without OnDestroy. After OnDestroy it finds itself no longer the
// owner and does nothing.
RedTagComponent::~RedTagComponent() {
    ReleaseSaveHandler();
}

void RedTagComponent::OnDestroy() {
    ReleaseSaveHandler();
    fw::FrameworkComponent::OnDestroy();
}

// Each handler is given back only by its current owner. If component B has taken over from A, the
// later end of A changes nothing.
void RedTagComponent::ReleaseSaveHandler() {
    // The saves must not call into a component that is gone (a restart makes a new one).
    if (BindingOwner() == this) {
        RedTagBinding::SetHandlers({});
        BindingOwner() = nullptr;
    }
    if (SaveHandlerOwner() != this) return;
    DBRedTagRefresh::SetHandler(nullptr);
    SaveHandlerOwner() = nullptr;
}

} // namespace game
