/*
 * Records what a run of the game does and writes it out as one JSON report. Events reach Observe,
 * which appends opened forms, scene changes, skill picks and data changes, while Update polls the
 * SDK trace and the running battle on each call and overwrites the battle's record with its latest
 * state. ReadSaved separately fills m_Saved from the services' stored records, and must run before
 * Text if the saved part is to hold more than defaults. Text turns the collected state into JSON
 * and Write puts that text in a file. The callbacks handed to other systems reach this object
 * through a weak reference to m_Self.
 */
#include "game/entry/PilotReport.h"
#include "game/entry/PilotReportCloud.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <type_traits>

#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/ShaderGlobals.h"
#include "engine/World.h"
#include "engine/core/EnumTraits.h"
#include "engine/core/JsonText.h"
#include "framework/EventComponent.h"
#include "framework/EventId.h"
#include "framework/ProcedureComponent.h"
#include "framework/SettingComponent.h"
#include "framework/events/FormOpenedEvent.h"
#include "framework/events/SceneLoadedEvent.h"
#include "framework/events/SceneUnloadedEvent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroup.h"
#include "game/activities/TrialLandManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/BattleModeChapter.h"
#include "game/battle/minigun/BattleModeMiniGun.h"
#include "game/battle/roadoftrial/BattleModeRoadOfTrial.h"
#include "game/battle/roadoftrial/ITrialBattleHost.h"
#include "game/battle/runaway/BattleModeRunaway.h"
#include "game/battle/spawn/BattleBattleItemManager.h"
#include "game/battle/spawn/BattleChestManager.h"
#include "game/battle/spawn/BattleEnemyManagerChapter.h"
#include "game/battle/spawn/BattleRewardManager.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/spider/BattleModeSpider.h"
#include "game/battle/story/BattleModeStory.h"
#include "game/battle/ui/BattleForm.h"
#include "game/battle/ui/BattleFormPanels.h"
#include "game/battle/ui/BattleFormSelectSkillPanel.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/battle/ui/FinishForm.h"
#include "game/battle/ui/PlotForm.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/NewGuideManager.h"
#include "game/core/Constant.h"
#include "game/core/FlyTextComponent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/data/DRUIForm.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/meta/DRSuperCardGiftBagLib.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/AdsRewardService.h"
#include "game/database/BattlePassService.h"
#include "game/database/ChapterService.h"
#include "game/database/ChipSystemService.h"
#include "game/database/DBItemModule.h"
#include "game/database/DailyMissionService.h"
#include "game/database/LushBenefitPackageService.h"
#include "game/database/MagnetEffectService.h"
#include "game/database/MallService.h"
#include "game/database/NewRoleService.h"
#include "game/database/OffLineRewardService.h"
#include "game/database/PermanentAdFreeGiftService.h"
#include "game/database/PlayerService.h"
#include "game/database/RelicService.h"
#include "game/database/SigninService.h"
#include "game/database/SuperCardGiftBagService.h"
#include "game/database/SurviveWayService.h"
#include "game/database/TaskService.h"
#include "game/database/TrialLandService.h"
#include "game/database/VaultService.h"
#include "game/database/VipService.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBOffLineRewardHangupEvent.h"
#include "game/database/events/DBOffLineRewardReceiveEvent.h"
#include "game/database/events/DBRelicLevelUpEvent.h"
#include "game/database/events/DBRelicUnstallEvent.h"
#include "game/database/events/DBRelicWearEvent.h"
#include "game/database/events/DBResponseEvent.h"
#include "game/database/events/DBSingninReceiveRewardEvent.h"
#include "game/database/events/DBTaskAchieveRewardReceiveEvent.h"
#include "game/database/events/DBTaskActivityRewardReceiveEvent.h"
#include "game/database/events/DBTaskDailyRewardReceiveEvent.h"
#include "game/enemy/EnemyType.h"
#include "game/enemy/Mirror.h"
#include "game/enemy/skills/EnemyBlastSkills.h"
#include "game/enemy/skills/EnemySkillTreeActions.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/DamageControl.h"
#include "game/entity/EnemySkillEntityTally.h"
#include "game/entity/MiniGun.h"
#include "game/entity/SkillManager.h"
#include "game/entity/SquadDamageTally.h"
#include "game/entry/SDKComponent.h"
#include "game/entry/procedures/ProcedureBattle.h"
#include "game/heroes/CommonGetRewardFormData.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/render/PathLine.h"
#include "game/shop/MallManager.h"
#include "game/shop/VOMallBaseInfo.h"
#include "game/skills/BattleSelectSkillEventArgs.h"
#include "game/skills/SkillHitTally.h"
#include "game/ui/BattleTipPanel.h"
#include "game/ui/InfoTipForm.h"
#include "game/ui/TipManger.h"
#include "game/ui/UIExtension.h"

namespace game {

namespace {

// The scene's part of a battle, read from the battle scene's look each frame.
void SnapshotScene(PilotReport::Battle::Scene& scene) {
    // The keywords are copied before the look is searched for, so they are recorded even without
    // an engine or a StyleScenesSetting in the world. In that case the style, weather and flashes
    // keep the values of the last frame that had one.
    const auto& keywords = engine::ShaderGlobals::Current().Keywords();
    scene.keywords.assign(keywords.begin(), keywords.end());
    engine::Engine* engine = engine::Engine::Current();
    const StyleScenesSetting* look =
        engine != nullptr ? engine->GetWorld().FindFirst<StyleScenesSetting>() : nullptr;
    if (look == nullptr) return;
    scene.style = look->LastAppliedStyle();
    scene.weatherOn = look->GetWeatherStart();
    scene.weatherLevel = look->CurrentWeatherLevel;
    scene.flashes = look->FlashesStarted();
}

// The battle's "scene" member.
nlohmann::ordered_json SceneJson(const PilotReport::Battle::Scene& scene) {
    nlohmann::ordered_json out;
    out["style"] = scene.style;
    out["weather"] = {{"on", scene.weatherOn}, {"level", scene.weatherLevel}};
    out["flashes"] = scene.flashes;
    out["keywords"] = scene.keywords;
    return out;
}

// Every gift record's purchase counts, added up by product.
struct SavedCounts {
    std::map<int, int>& bought;
    template <class T> void operator()(const char*, const DBRef<T>& gift) const {
        if (!gift) return;
        for (const auto& [id, count] : gift->PurchasedDic)
            if (count != 0) bought[id] += count;
    }
};

nlohmann::ordered_json DailyMissionsJson(const std::map<int, PilotReport::Saved::DailyMission>& missions) {
    // Starting from object() makes an empty map print as {} instead of null. The map hands out its
    // ids in numeric order and ordered_json keeps that order, so "2" comes before "10", which
    // sorting the text keys would reverse.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [id, mission] : missions)
        json[std::to_string(id)] = {{"free", mission.free}, {"ad", mission.ad}};
    return json;
}

nlohmann::ordered_json TrialLandJson(const PilotReport::Saved::TrialLand& trial) {
    return {{"difficulty", trial.difficulty},     {"layer", trial.layer},
            {"passLayer", trial.passLayer},       {"challenges", trial.challenges},
            {"dailyRewards", trial.dailyRewards}, {"helpRewards", trial.helpRewards}};
}

nlohmann::ordered_json OffLineJson(const PilotReport::Saved::OffLine& offline) {
    // The inner double braces make "hangups" a nested object; the four counts in it are worked out
    // by ReadOffLine.
    return {
        {"level", offline.level},
        {"hangups",
         {{"free", offline.free}, {"paid", offline.paid}, {"ad", offline.ad}, {"energy", offline.energy}}}};
}

nlohmann::ordered_json VaultJson(const PilotReport::Saved::Vault& vault) {
    return {{"id", vault.id}, {"diamonds", vault.diamonds}, {"bought", vault.bought}};
}

nlohmann::ordered_json SurviveWayJson(const PilotReport::Saved::SurviveWay& way) {
    // An explicit array, so a page without tasks prints as [] and not as null.
    nlohmann::ordered_json tasks = nlohmann::ordered_json::array();
    for (const auto& [id, state] : way.tasks)
        tasks.push_back({{"id", id}, {"state", state}});
    return {{"page", way.page}, {"finished", way.finished}, {"tasks", std::move(tasks)}};
}

nlohmann::ordered_json ChipsJson(const std::map<int, bool>& chips) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [id, equipped] : chips)
        json[std::to_string(id)] = equipped;
    return json;
}

nlohmann::ordered_json MallJson(const PilotReport::Saved::Mall& mall) {
    nlohmann::ordered_json bought = nlohmann::ordered_json::object();
    for (const auto& [id, count] : mall.bought)
        bought[std::to_string(id)] = count;
    nlohmann::ordered_json chests = nlohmann::ordered_json::object();
    for (const auto& [id, chest] : mall.chests)
        chests[std::to_string(id)] = {{"count", chest.count}, {"extra", chest.extra}};
    return {{"bought", std::move(bought)},
            {"firstCharge", {{"bought", mall.firstChargeBought}, {"day", mall.firstChargeDay}}},
            {"chests", std::move(chests)}};
}

// The chests' openings (by position) and extra draws (by row) under each chest row.
struct SavedChests {
    std::map<int, PilotReport::Saved::Mall::Chest>& chests;
    template <class T> void operator()(const char*, const DBRef<T>& gift) const {
        if constexpr (std::is_same_v<T, DBBoxGiftInfo>) {
            if (!gift) return;
            // The order of these rows matters: BoxBuyCount is keyed by a row's position in this
            // list, BoxExtraNum by the row's id. If the second row had id 902, its openings would
            // be read under 1 and its extra draws under 902.
            const std::vector<const DRRechargeLib*> rows =
                DataTableUtility::GetDRRechargeLibByType(MallManager::BoxRechargeType);
            for (size_t i = 0; i < rows.size(); ++i) {
                // The index operator makes an entry for each chest row once the gift record
                // exists, so a chest without any stored count still appears in the report with its
                // default numbers.
                PilotReport::Saved::Mall::Chest& chest = chests[rows[i]->Id()];
                if (const int* count = gift->BoxBuyCount.Find(static_cast<int>(i))) chest.count = *count;
                if (const int* extra = gift->BoxExtraNum.Find(rows[i]->Id())) chest.extra = *extra;
            }
        }
    }
};

// The whole seconds of battle time passed (paused time left out).
int BattleSeconds() {
    // The cast drops the fraction, so 59.9 seconds are reported as 59.
    return static_cast<int>(BattleTimerManager::Instance().BattlePassedTime());
}

// The bubble of the info-tip form while the form is open.
const BattleTipPanel* InfoTip() {
    // dynamic_cast of a null pointer yields null, so a form that is not there and a form of
    // another class both end in the null return below.
    const auto* form =
        dynamic_cast<const InfoTipForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::InfoTipForm));
    return form != nullptr ? form->Tip() : nullptr;
}

bool InBattleProcedure() {
    // Update uses this test to find where a battle starts and ends. Without a procedure component,
    // or with no current procedure, the answer is false.
    fw::ProcedureComponent* procedures = GameEntry::Procedure();
    return procedures != nullptr && dynamic_cast<ProcedureBattle*>(procedures->CurrentProcedure()) != nullptr;
}

// Monster id (decimal text, ascending) to count, zeros left out.
nlohmann::ordered_json CountsByMonster(const std::map<int, int>& counts) {
    // Also used by Text for item and stage ids, not just monsters. Leaving out zeros therefore
    // also hides an item with a count of 0 and a stage whose state is 0.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [id, count] : counts)
        if (count != 0) out[std::to_string(id)] = count;
    return out;
}

// The scene triggers' part of a battle's "scene": trigger object name to {"enter", "exit"}, trigger point
// to the enemies its waves made, executer class to the runs of its enter action.
void AddSceneTriggers(nlohmann::ordered_json& scene, const PilotReport::Battle& b) {
    // The three maps are built apart and then added to the object passed in, so the members
    // SceneJson wrote before stay in place and come first in the text.
    nlohmann::ordered_json triggers = nlohmann::ordered_json::object();
    for (const auto& [name, counts] : b.triggers)
        triggers[name] = {{"enter", counts.enter}, {"exit", counts.exit}};
    nlohmann::ordered_json waves = nlohmann::ordered_json::object();
    for (const auto& [point, enemies] : b.triggerWaves)
        waves[point] = enemies;
    nlohmann::ordered_json executers = nlohmann::ordered_json::object();
    for (const auto& [name, runs] : b.executers)
        executers[name] = runs;
    scene["triggers"] = std::move(triggers);
    scene["triggerWaves"] = std::move(waves);
    scene["executers"] = std::move(executers);
}

// The form's name: its asset's file name without the folder and the extension.
std::string FormName(const std::string& assetName) {
    // "Assets/UI/BattleForm.prefab" gives "BattleForm". A name that ends in a slash has an empty
    // stem and is returned unchanged, so a form is not listed without any name.
    const std::string name = std::filesystem::path(assetName).stem().string();
    return name.empty() ? assetName : name;
}

// A registered event name without its namespace prefix ("GameMain.X" gives "X").
// The items an event's reward data granted, by id (VIP shares and doubled copies counted with the rest);
// none for an event that carries no reward data.
std::optional<std::map<int, long long>> GrantedBy(const fw::GameEventArgs& e) {
    std::shared_ptr<CommonGetRewardFormData> data;
    // Stays true when a reward event was recognised but its data pointer is null. That case
    // returns an empty map, which Text writes as an empty "rewards" object, while nullopt leaves
    // the member out altogether.
    bool carries = true;
    if (const auto* daily = dynamic_cast<const DBTaskDailyRewardReceiveEvent*>(&e))
        data = daily->GetRewardFormData;
    else if (const auto* achieve = dynamic_cast<const DBTaskAchieveRewardReceiveEvent*>(&e))
        data = achieve->GetRewardFormData;
    else if (const auto* box = dynamic_cast<const DBTaskActivityRewardReceiveEvent*>(&e))
        data = box->GetRewardFormData;
    else if (const auto* signin = dynamic_cast<const DBSingninReceiveRewardEvent*>(&e))
        data = signin->GetRewardFormData;
    else if (const auto* offline = dynamic_cast<const DBOffLineRewardReceiveEvent*>(&e))
        data = offline->Reward;
    else if (const auto* hangup = dynamic_cast<const DBOffLineRewardHangupEvent*>(&e))
        data = hangup->Reward;
    else
        carries = false;
    if (!carries) return std::nullopt;
    // Entries with the same item id are added together: two entries of 5 for one id are reported
    // as 10. The sum is a long long, wider than a single int count.
    std::map<int, long long> counts;
    if (data)
        for (const VOUIItemInfo& item : data->NewUIItemInfos)
            counts[item.ID] += item.Number();
    return counts;
}

std::string PlainEventName(int id) {
    const std::string name(fw::EventClassName(id));
    // Cuts at the last dot, so a name with several prefixes keeps just its final part, and a name
    // without a dot is returned whole.
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

} // namespace

// m_Self is a shared cell holding a raw pointer to this object. The callbacks keep a weak
// reference to the cell instead of capturing this, so a call that comes after the report is gone
// finds nothing to write to.
PilotReport::PilotReport(uint64_t seed, int enteredStageId)
    : m_Seed(seed), m_EnteredStageId(enteredStageId), m_Self(std::make_shared<PilotReport*>(this)) {
    std::weak_ptr<PilotReport*> self = m_Self;
    // Both checks are needed: lock fails once the cell is freed, and the pointer inside is null
    // once the destructor has begun while another holder still keeps the cell alive.
    NewGuideManager::SetTrace([self](int guideId, bool completed) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_Guide.push_back({guideId, completed ? "completed" : "started"});
    });
    // Plots are recorded in the order their traces arrive, with the same guard as the guide steps.
    PlotForm::SetTrace([self](int groupId, int lines) {
        if (auto alive = self.lock(); alive && *alive) (*alive)->m_Plots.push_back({groupId, lines});
    });
}

// Clears the cell first, so that a callback arriving from here on does nothing, and then takes the
// two traces off. The observer set by Watch goes through the same cell and becomes a no-op with
// it.
PilotReport::~PilotReport() {
    *m_Self = nullptr;
    NewGuideManager::SetTrace(nullptr);
    PlotForm::SetTrace(nullptr);
}

// Called on each Update because the event component may not exist yet when the report is made, or
// may be another one later. The address in m_Watched keeps the observer from being set again on a
// component already watched.
void PilotReport::Watch() {
    fw::EventComponent* events = GameEntry::Event();
    if (events == nullptr || events == m_Watched) return;
    m_Watched = events;
    std::weak_ptr<PilotReport*> self = m_Self;
    events->SetObserver([self](const fw::GameEventArgs& e) {
        if (auto alive = self.lock(); alive && *alive) (*alive)->Observe(e);
    });
}

// Sorts an event by its run-time class. Each branch that matches returns, so one event leaves its
// mark in one place, and events of no listed class are ignored.
void PilotReport::Observe(const fw::GameEventArgs& e) {
    if (const auto* opened = dynamic_cast<const fw::FormOpenedEvent*>(&e)) {
        const std::string name = FormName(opened->UIFormAssetName);
        // Two rows may share an asset and differ by their group (the confirmation in the top groups).
        const fw::UIGroup* group = opened->Form != nullptr ? opened->Form->GetUIGroup() : nullptr;
        // The first search wants both the asset name and the group to match. A form without a
        // group cannot match here and is left to the search by asset name alone.
        const DRUIForm* row = DataTableUtility::FirstRow<DRUIForm>([&](const DRUIForm& form) {
            return form.AssetName() == name && group != nullptr && form.UIGroupName() == group->Name();
        });
        if (row == nullptr)
            row = DataTableUtility::FirstRow<DRUIForm>(
                [&](const DRUIForm& form) { return form.AssetName() == name; });
        // A form with no table row is still listed, with id 0, so the order of openings stays
        // complete.
        m_Forms.push_back({row != nullptr ? row->Id() : 0, name});
        // Counts the openings of the ready form for the current battle. m_InBattle is set by
        // Update, so an opening before the battle's first Update is not counted.
        if (m_InBattle && !m_Battles.empty() && row != nullptr &&
            row->Id() == static_cast<int>(UIFormId::BattleReadyForm))
            ++m_Battles.back().countIns;
        return;
    }
    if (const auto* loaded = dynamic_cast<const fw::SceneLoadedEvent*>(&e)) {
        // Loads and unloads share one list, told apart by the flag, so their order relative to
        // each other is kept.
        m_Scenes.push_back({std::filesystem::path(loaded->SceneAssetName).stem().string(), true});
        return;
    }
    if (const auto* unloaded = dynamic_cast<const fw::SceneUnloadedEvent*>(&e)) {
        m_Scenes.push_back({std::filesystem::path(unloaded->SceneAssetName).stem().string(), false});
        return;
    }
    if (const auto* chosen = dynamic_cast<const BattleSelectSkillEventArgs*>(&e)) {
        // A pick belongs to the newest choice NoteSkillChoice has recorded. Outside a battle,
        // before any choice was recorded, or without skill info, the event is dropped.
        if (m_InBattle && !m_Battles.empty() && !m_Battles.back().skillChoices.empty() && chosen->skillInfo) {
            Battle::SkillChoice& choice = m_Battles.back().skillChoices.back();
            // taken and signs grow together, so the same index in both lists describes the same
            // pick.
            choice.taken.push_back(chosen->skillInfo->SkillId);
            choice.signs.push_back(chosen->skillInfo->SignSkillId);
        }
        return;
    }
    // A relic worn, taken off or levelled up is told only when it happened.
    if (dynamic_cast<const DBRelicWearEvent*>(&e) != nullptr ||
        dynamic_cast<const DBRelicUnstallEvent*>(&e) != nullptr ||
        dynamic_cast<const DBRelicLevelUpEvent*>(&e) != nullptr) {
        // These events are recorded as successes with neither rewards nor a product, so Text
        // leaves both members out for them.
        m_Changes.push_back({PlainEventName(e.Id()), "SUCCESS", std::nullopt, std::nullopt});
        return;
    }
    if (const auto* change = dynamic_cast<const DBResponseEvent*>(&e)) {
        // Set for purchase events alone. A purchase without commodity info gets 0, which still
        // prints a "product" member, while other changes have none.
        std::optional<int> product;
        if (const auto* buy = dynamic_cast<const DBCommodityBuyEvent*>(&e))
            product = buy->CommodityInfo ? buy->CommodityInfo->Id : 0;
        // Any result other than SUCCESS is written as FAILURE, so the report does not tell kinds
        // of failure apart.
        m_Changes.push_back({PlainEventName(e.Id()),
                             change->ResponseResult == DBResponseResultEnum::SUCCESS ? "SUCCESS" : "FAILURE",
                             GrantedBy(e), product});
    }
}

// Each call counts as one frame of a running battle. Watching comes first so that events are seen
// as early as possible; the battle comes last, because leaving the battle procedure ends the
// method early.
void PilotReport::Update() {
    Watch();
    ReadCloud();
    if (const SDKComponent* sdk = GameEntry::SDK()) {
        const SDKComponent::Trace& trace = sdk->Traced();
        // The three lengths serve as the change test: the lists are copied whole when one of them
        // differs from the copy, and frames without new records cost just the comparisons.
        if (trace.posts.size() != m_Sdk.posts.size() || trace.ads.size() != m_Sdk.ads.size() ||
            trace.purchases.size() != m_Sdk.purchases.size()) {
            m_Sdk.posts = trace.posts;
            // Cleared and refilled rather than appended to, since the trace holds its records from
            // the start and appending would repeat the earlier ones.
            m_Sdk.ads.clear();
            for (const SDKComponent::AdRecord& ad : trace.ads)
                m_Sdk.ads.push_back({ad.placement, ad.adPos, ad.type, ad.result});
            m_Sdk.purchases.clear();
            for (const SDKComponent::PurchaseRecord& purchase : trace.purchases)
                m_Sdk.purchases.push_back({purchase.product, purchase.result});
        }
    }
    if (!InBattleProcedure()) {
        // Leaving the battle hides what it still showed, a few frames after the battle's procedure ends:
        // the enemy skill entities are counted again on every frame until the next battle, so an entity the
        // battle never ended shows as shown above ended, and one alive when the battle ended is ended.
        if ((m_InBattle || m_LeftBattle) && !m_Battles.empty()) SnapshotSkillEntities(m_Battles.back());
        // On the first frame outside, m_InBattle is still true and is handed over to m_LeftBattle;
        // on the following frames m_LeftBattle alone keeps the entity count above running. It
        // falls back to false when the next battle starts.
        m_LeftBattle = m_LeftBattle || m_InBattle;
        m_InBattle = false;
        // Forgetting the shown panel here makes the first choice of the next battle count as new,
        // even if it has the same level as the last one of this battle.
        m_ChoiceShown = false;
        return;
    }
    // First frame of a new battle. It opens a fresh record and fixes the starting point of the
    // counters, before Snapshot below reads any of them.
    if (!m_InBattle) {
        m_InBattle = true;
        m_LeftBattle = false;
        m_Battles.emplace_back();
        // A first value for the stage. Snapshot replaces it once the battle mode reports a stage
        // id above 0.
        m_Battles.back().stage = m_EnteredStageId;
        // These totals run on across battles and are not reset here, so their value at the start
        // is kept and Snapshot reports the difference.
        m_Battles.back().damageAtStart = SquadDamageTally::Instance().Total();
        m_Battles.back().sceneHitsAtStart = SceneObjectTally::Hits();
        m_Battles.back().sceneDestroyedAtStart = SceneObjectTally::Destroyed();
        if (const FlyTextComponent* texts = GameEntry::FlyText())
            m_Battles.back().flyTextAtStart = texts->Shown();
        // Tips already in the list belong to the time before the battle; their number tells
        // Snapshot where this battle's tips begin.
        if (const BattleTipPanel* tip = InfoTip()) m_Battles.back().tipsAtStart = tip->ShownTips().size();
        // These tallies are emptied instead of being measured from a baseline. It has to happen
        // before the Snapshot call below, or the previous battle's counts would be copied into the
        // new record.
        EnemySkillTally::Reset();
        EnemySkillEntityTally::Reset();
        EnemyWarningTally::Reset();
        SkillRagingFire_TimeLine::ResetCounts();
        MirrorTally::Reset();
        SceneTriggerTally::Reset();
    }
    // Taken after the emplace_back above, because adding a battle can move the vector's elements
    // and leave an earlier reference dangling.
    Battle& battle = m_Battles.back();
    ++battle.frames;
    Snapshot(battle);
    NoteSkillChoice(battle);
}

// Turns the state of the skill panel, seen frame by frame, into one record per choice. Later pick
// events are added to that record by Observe.
void PilotReport::NoteSkillChoice(Battle& battle) {
    auto* form = dynamic_cast<BattleForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::BattleForm));
    const BattleFormSelectSkillPanel* panel =
        form != nullptr ? form->Panel<BattleFormSelectSkillPanel>() : nullptr;
    const bool shown = panel != nullptr && panel->IsVisible();
    // A choice is new when the panel has just appeared or its level changed while it stayed open.
    // A panel open at level 3 for 40 frames gives one record; if it moves on to level 4 without
    // hiding, a second one is made.
    if (shown && (!m_ChoiceShown || panel->Level() != m_ChoiceLevel)) {
        Battle::SkillChoice choice;
        choice.level = panel->Level();
        choice.second = BattleSeconds();
        for (const VOGlobalSkillInfo& offer : panel->LevelSkills())
            choice.offers.push_back(offer.SkillId);
        battle.skillChoices.push_back(std::move(choice));
        m_ChoiceLevel = panel->Level();
    }
    // Stored on each frame, hidden ones too, so a panel that closes and opens again at the same
    // level is recorded as another choice.
    m_ChoiceShown = shown;
}

// Replaces the whole map with the tally's present counts, as shown and ended. The tally is reset
// at the start of a battle, so no baseline has to be subtracted.
void PilotReport::SnapshotSkillEntities(Battle& battle) {
    battle.enemySkillEntities.clear();
    for (const auto& [name, counts] : EnemySkillEntityTally::All())
        battle.enemySkillEntities[name] = {counts.shown, counts.ended};
}

// Rewrites the battle's record from the live objects, so what the report shows is the last frame
// on which each source could be read. Lists are cleared before they are refilled, since otherwise
// each frame would add its entries again. A source that is missing leaves its part as it was.
void PilotReport::Snapshot(Battle& battle) const {
    BattleManager& manager = BattleManager::Instance();
    BattleModeBase* mode = manager.CurrentMode();
    // Without a mode nothing below is touched, so the values of the last frame with a mode stand.
    if (mode == nullptr) return;
    battle.mode = engine::EnumName(mode->BattleMode());
    // Set once the mode says the battle is finished; until then the record keeps its initial
    // result, which is what an unfinished battle shows.
    if (mode->IsBattleFinish()) battle.result = engine::EnumName(mode->BattleFinishResult());
    if (auto* chapter = dynamic_cast<BattleModeChapter*>(mode)) {
        // An id of 0 or less is not taken over, so the stage noted at the battle's start is not
        // lost. The other modes below follow the same rule.
        if (chapter->StageConfig().StageId > 0) battle.stage = chapter->StageConfig().StageId;
        if (const BattleEnemyManagerChapter* enemies = chapter->ChapterEnemyManager()) {
            battle.batches.clear();
            for (const auto& [batch, planned] : enemies->EnemyCreateBatchs()) {
                // A batch that is planned but has no entry among the shown ones is listed with 0
                // shown, so planned and actual numbers can be compared.
                const auto shown = enemies->EnemyBatchEntitys().find(batch);
                battle.batches.push_back(
                    {batch, planned, shown != enemies->EnemyBatchEntitys().end() ? shown->second : 0});
            }
        }
    }
    if (auto* runaway = dynamic_cast<BattleModeRunaway*>(mode)) {
        if (runaway->StageConfig().StageId > 0) battle.stage = runaway->StageConfig().StageId;
        Battle::Runaway record;
        record.arrived = runaway->IsArrived();
        record.picks = runaway->Picks();
        // Rounds to two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35. The change to
        // double comes first, so the JSON prints the short decimal and not the long tail of a
        // widened float.
        record.distance = std::round(static_cast<double>(runaway->PathLength()) * 100.0) / 100.0;
        battle.runaway = record;
    }
    if (const auto* spider = dynamic_cast<const BattleModeSpider*>(mode)) {
        if (spider->StageConfig().StageId > 0) battle.stage = spider->StageConfig().StageId;
        battle.spider =
            Battle::Spider{spider->Kills(), spider->TrapsPlaced(), spider->TimeLeft(), spider->IsTeaching()};
    }
    if (auto* story = dynamic_cast<BattleModeStory*>(mode)) {
        if (story->StageConfig().StageId > 0) battle.stage = story->StageConfig().StageId;
        // The record is built from scratch out of the mode's full list of rounds, so rounds from
        // earlier frames are not repeated.
        Battle::Story record;
        for (const BattleModeStory::RoundRecord& r : story->Rounds())
            record.rounds.push_back({r.round, r.guardKilled, r.carHp, r.collected, r.timedOut});
        record.sceneChanges = story->SceneChanges();
        battle.story = record;
    }
    if (auto* miniGun = dynamic_cast<BattleModeMiniGun*>(mode)) {
        if (miniGun->StageConfig().StageId > 0) battle.stage = miniGun->StageConfig().StageId;
        // Starts from the previous frame's record instead of an empty one. If the turret or the
        // defence can no longer be read, the last known turret, volleys and hit points stay in the
        // report.
        Battle::MiniGun record = battle.miniGun.value_or(Battle::MiniGun{});
        if (const MiniGun* turret = miniGun->GetMiniGun()) {
            record.turretId = turret->TurretId();
            record.volleys = turret->Volleys();
        }
        if (const DamageControl* defence = miniGun->Defence())
            record.defenceHp = std::round(static_cast<double>(defence->hpNum) * 100.0) / 100.0;
        record.defenceFalls = miniGun->DefenceFalls();
        battle.miniGun = record;
    }
    if (const auto* trial = dynamic_cast<const BattleModeRoadOfTrial*>(mode)) {
        battle.layers.clear();
        for (const BattleModeRoadOfTrial::LayerRecord& l : trial->Layers())
            battle.layers.push_back({l.layer, l.talent, l.group, l.killed});
        const ITrialBattleHost* host = ITrialBattleHost::Current();
        // Without a current host the layer and the gold are 0 and the reconnect flag is false. The
        // member is set anyway, because its presence marks a trial battle for Text.
        battle.trial = Battle::Trial{host != nullptr ? host->GetCurrentLayer() : 0,
                                     host != nullptr ? host->PendingGold() : 0,
                                     host != nullptr && host->IsReConnectBattle()};
    }
    battle.triggers = SceneTriggerTally::Triggers();
    battle.executers = SceneTriggerTally::Executers();
    // The enemy manager is tested for three types in a row, independently of each other. One
    // object can match several, and each match fills its own part of the record.
    if (const auto* enemies = dynamic_cast<const BattleEnemyManagerChapter*>(manager.BattleEnemyManager()))
        battle.triggerWaves = enemies->TriggerWaveEnemies();
    // A manager that keeps no wave log fails this cast and leaves the waves and the target at
    // their initial values.
    if (const auto* log = dynamic_cast<const ModeWaveLog*>(manager.BattleEnemyManager())) {
        battle.waves = log->WaveRecords();
        battle.target = log->LastAnnouncedTarget();
    }
    if (const auto* enemies = dynamic_cast<const BattleEnemyManagerBase*>(manager.BattleEnemyManager())) {
        battle.created = enemies->Tallies().created;
        battle.activated = enemies->Tallies().activated;
        battle.killed = enemies->Tallies().killed;
        battle.classes = enemies->Tallies().classes;
        battle.elites.clear();
        auto isElite = [](int monsterId) {
            // A monster id without a table row counts as NORMAL and so stays out of the elites.
            const DRMonsterBase* row = DataTableUtility::LenientRow<DRMonsterBase>(monsterId);
            const auto type = row != nullptr ? static_cast<EnemyType>(row->MonsterType()) : EnemyType::NORMAL;
            return type == EnemyType::ELITE || type == EnemyType::ELITE_PLUSE;
        };
        // The pair holds created first and killed second. The index operator starts a new pair at
        // zero, so an elite that was created but not killed shows 0 kills.
        for (const auto& [id, count] : battle.created)
            if (isElite(id)) battle.elites[id].first = count;
        for (const auto& [id, count] : battle.killed)
            if (isElite(id)) battle.elites[id].second = count;
    }
    // The boss entries are put together from several sources, all keyed by monster id. The map is
    // emptied first and each loop below then fills its own fields.
    battle.bosses.clear();
    for (const auto& [id, count] : battle.created) {
        const DRMonsterBase* row = DataTableUtility::LenientRow<DRMonsterBase>(id);
        if (row != nullptr && row->MonsterType() == static_cast<int>(EnemyType::BOSS))
            battle.bosses[id].created = count;
    }
    if (auto* chapter = dynamic_cast<BattleModeChapter*>(mode)) {
        // The index operator adds an id not seen among the created monsters, so a boss that was
        // requested but not created still appears, with created at its default.
        for (const auto& [id, count] : chapter->BossRequests())
            battle.bosses[id].requested = count;
        for (const auto& [id, count] : chapter->BossEntries())
            battle.bosses[id].entered = count;
        battle.timelines.clear();
        for (const BattleModeChapter::PlayedTimeline& played : chapter->TimelinesPlayed())
            battle.timelines.emplace_back(played.name, played.skin);
    }
    // Uses find on the kills and walks the existing entries, so the kills of ordinary monsters do
    // not make boss entries. It must follow the loops above that add the ids it looks for.
    for (auto& [id, boss] : battle.bosses)
        if (const auto found = battle.killed.find(id); found != battle.killed.end())
            boss.killed = found->second;
    // A phase can end in two ways and both count: 2 ended by an answer and 1 by timeout are
    // reported as 3 phase changes.
    for (const auto& [id, ended] : SkillRagingFire_TimeLine::PhaseChanges())
        battle.bosses[id].phaseChanges = ended.byAnswer + ended.byTimeout;
    // mirrors is optional and set for ids in the mirror tally alone; for the other bosses Text
    // writes no "mirrors" member.
    for (const auto& [id, mirrors] : MirrorTally::All())
        battle.bosses[id].mirrors = std::make_pair(mirrors.raised, mirrors.broken);
    if (const PropSystem* props = manager.GetPropSystem()) {
        // The level and the pickup counts are running values of the prop system, so they are
        // copied over without clearing or adding.
        battle.level = props->GetNowLevel();
        const PropSystem::CollectedTally& collected = props->Collected();
        battle.exp = collected.exp;
        battle.magnet = collected.magnet;
        battle.hp = collected.hp;
        battle.bomb = collected.bomb;
        battle.box = collected.box;
    }
    const BattleRewardManager& rewards = BattleRewardManager::Instance();
    battle.dropRewards = rewards.CollectedByEntity();
    battle.specials = rewards.SpecialsShown();
    if (const BattleChestManager* chests = manager.GetChestManager()) {
        battle.chests.clear();
        for (const BattleChestManager::BuiltChest& c : chests->BuiltChests())
            battle.chests.push_back({c.rewards, c.skill, c.pickup, c.item});
    }
    if (const BattleBattleItemManager* items = BattleBattleItemManager::Current()) {
        battle.battleItems.clear();
        // As with the elites, the pair holds dropped first and taken second, so an item that was
        // dropped but left lying has 0 taken.
        for (const auto& [id, count] : items->DroppedCounts())
            battle.battleItems[id].first = count;
        for (const auto& [id, count] : items->TakenCounts())
            battle.battleItems[id].second = count;
    }
    // With a total of 300 at the start of the battle and 450 now, the battle is charged 150.
    battle.damageTaken = SquadDamageTally::Instance().Total() - battle.damageAtStart;
    battle.bossWarnings.clear();
    for (const BattleUIManager::BossWarning& warning : BattleUIManager::Instance().BossWarnings())
        battle.bossWarnings.push_back(warning.type);
    // The same subtraction for each kind of fly text. The array index is the numeric value of
    // FlyTextTypeEnum, which is also how Text reads it back.
    if (const FlyTextComponent* texts = GameEntry::FlyText())
        for (size_t kind = 0; kind < battle.flyText.size(); ++kind)
            battle.flyText[kind] = texts->Shown()[kind] - battle.flyTextAtStart[kind];
    // The panels below are reached through the battle form. Once the form can no longer be found,
    // revives, luck chests, notices, arrows and the boss bar keep what was last read from them.
    if (auto* form =
            dynamic_cast<BattleForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::BattleForm))) {
        if (const BattleFormRevivePanel* revive = form->Panel<BattleFormRevivePanel>()) {
            battle.revives.clear();
            for (const BattleFormRevivePanel::Outcome& o : revive->Outcomes())
                battle.revives.push_back({o.way, o.result});
        }
        if (const BattleFormLuckChestPanel* chest = form->Panel<BattleFormLuckChestPanel>()) {
            battle.luckChests.clear();
            for (const BattleFormLuckChestPanel::Shown& c : chest->ShownChests())
                battle.luckChests.push_back({c.winners, c.claimed});
        }
        if (const auto* notices = form->Panel<BattleFormMonsterNewTipsPanel>())
            battle.newMonsters = notices->Noticed();
        if (const auto* report = form->Panel<BattleFormBattleReportPanel>())
            battle.damageReports = report->Played();
        // The key is the name of the enum value, which keeps the report readable and independent
        // of the enum's numbering.
        if (const auto* pointers = form->Panel<BattleFormPointGuidePanel>()) {
            battle.arrows.clear();
            for (const auto& [kind, most] : pointers->MostShown())
                battle.arrows[std::string(engine::EnumName(kind))] = most;
        }
        // A negative layer count means there is nothing to report yet; bossBar then stays unset
        // and Text prints null for it.
        if (const auto* boss = form->Panel<BattleFormBossInfoPanel>();
            boss != nullptr && boss->LastLayers() >= 0)
            battle.bossBar = Battle::BossBar{boss->LastLayers(), boss->LayerText()};
    }
    if (const BattleTipPanel* tip = InfoTip()) {
        const std::vector<std::string>& shown = tip->ShownTips();
        battle.tips.clear();
        // Begins behind the tips counted at the battle's start: with 3 then and 5 now, the entries
        // at index 3 and 4 are listed. What is stored is the result of KeyOfText, not the text as
        // shown.
        for (size_t i = std::min(battle.tipsAtStart, shown.size()); i < shown.size(); ++i)
            battle.tips.push_back(TipManger::KeyOfText(shown[i]));
    }
    battle.sceneHits = SceneObjectTally::Hits() - battle.sceneHitsAtStart;
    battle.sceneDestroyed = SceneObjectTally::Destroyed() - battle.sceneDestroyedAtStart;
    if (const auto* finish =
            dynamic_cast<const FinishForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::FinishForm))) {
        // Read while the finish form can be found; afterwards the page and the granted items stay
        // as last seen.
        battle.finishPage = finish->Page();
        battle.finishRewards = finish->GrantedItems();
    }
    // The battle clock and the skill tallies are read just while the manager has a battle, so the
    // last numbers read remain in the record after it is gone.
    if (manager.HasBattle()) {
        battle.seconds = BattleSeconds();
        battle.skills.clear();
        for (const auto& [sign, counts] : SkillHitTally::All())
            battle.skills[sign] = counts;
        battle.kept = SkillHitTally::AllKept();
        battle.squadSkills = SkillHitTally::SquadCounts();
        battle.enemySkills.clear();
        for (const auto& [id, counts] : EnemySkillTally::All())
            battle.enemySkills[id] = {counts.casts, counts.hits};
        // Called here for frames inside the battle; Update calls the same method itself for the
        // frames after it.
        SnapshotSkillEntities(battle);
        battle.warnings = EnemyWarningTally::All();
    }
    SnapshotScene(battle.scene);
}

// Builds the whole report from the recorded state without changing it. ordered_json prints members
// in the order they are first assigned, so moving a statement here moves the member in the text.
// runFrames comes from the caller and counts the whole run, apart from the frames kept for each
// battle.
std::string PilotReport::Text(int64_t runFrames) const {
    nlohmann::ordered_json report;
    report["format"] = Format;
    report["seed"] = m_Seed;
    report["frames"] = runFrames;
    nlohmann::ordered_json battles = nlohmann::ordered_json::array();
    for (const Battle& b : m_Battles) {
        nlohmann::ordered_json battle;
        // The mode is empty when no Snapshot of the battle ever found a current mode, and is then
        // written as NONE.
        battle["mode"] = b.mode.empty() ? std::string("NONE") : b.mode;
        battle["stage"] = b.stage;
        battle["frames"] = b.frames;
        nlohmann::ordered_json batches = nlohmann::ordered_json::array();
        for (const Batch& batch : b.batches)
            batches.push_back({{"batch", batch.batch}, {"planned", batch.planned}, {"shown", batch.shown}});
        battle["batches"] = std::move(batches);
        battle["enemies"] = {{"created", CountsByMonster(b.created)},
                             {"activated", CountsByMonster(b.activated)},
                             {"killed", CountsByMonster(b.killed)},
                             {"classes", b.classes}};
        battle["pickups"] = {
            {"exp", b.exp}, {"magnet", b.magnet}, {"hp", b.hp}, {"bomb", b.bomb}, {"box", b.box}};
        battle["result"] = b.result;
        nlohmann::ordered_json skills = nlohmann::ordered_json::object();
        for (const auto& [sign, tally] : b.skills)
            skills[std::to_string(sign)] = {
                {"hits", tally.hits}, {"kills", tally.kills}, {"shots", tally.shots}};
        battle["skills"] = std::move(skills);
        nlohmann::ordered_json kept = nlohmann::ordered_json::object();
        // live is not stored but worked out from the tally by Live() at this moment.
        for (const auto& [sign, tally] : b.kept)
            kept[std::to_string(sign)] = {
                {"made", tally.made}, {"hidden", tally.hidden}, {"live", tally.Live()}};
        battle["kept"] = std::move(kept);
        battle["level"] = b.level;
        nlohmann::ordered_json choices = nlohmann::ordered_json::array();
        for (const Battle::SkillChoice& c : b.skillChoices)
            choices.push_back({{"level", c.level},
                               {"second", c.second},
                               {"offers", c.offers},
                               {"taken", c.taken},
                               {"signs", c.signs}});
        battle["skillChoices"] = std::move(choices);
        battle["seconds"] = b.seconds;
        battle["squad"] = {
            {"damageTaken", b.damageTaken},
            {"invincible", b.squadSkills.invincible},
            {"shields", {{"given", b.squadSkills.shieldsGiven}, {"broken", b.squadSkills.shieldsBroken}}},
            {"healed", b.squadSkills.healed}};
        battle["sceneObjects"] = {{"hit", b.sceneHits}, {"destroyed", b.sceneDestroyed}};
        battle["finish"] = {{"page", b.finishPage}, {"rewards", CountsByMonster(b.finishRewards)}};
        nlohmann::ordered_json chests = nlohmann::ordered_json::array();
        for (const Battle::Chest& c : b.chests)
            chests.push_back(
                {{"rewards", c.rewards}, {"skill", c.skill}, {"pickup", c.pickup}, {"item", c.item}});
        nlohmann::ordered_json items = nlohmann::ordered_json::object();
        for (const auto& [id, counts] : b.battleItems)
            items[std::to_string(id)] = {{"dropped", counts.first}, {"taken", counts.second}};
        battle["drops"] = {{"rewards", CountsByMonster(b.dropRewards)},
                           {"specials", b.specials},
                           {"chests", std::move(chests)},
                           {"battleItems", std::move(items)}};
        nlohmann::ordered_json enemySkills = nlohmann::ordered_json::object();
        for (const auto& [id, tally] : b.enemySkills)
            enemySkills[std::to_string(id)] = {{"casts", tally.first}, {"hits", tally.second}};
        battle["enemySkills"] = std::move(enemySkills);
        nlohmann::ordered_json skillEntities = nlohmann::ordered_json::object();
        for (const auto& [name, tally] : b.enemySkillEntities)
            skillEntities[name] = {{"shown", tally.first}, {"ended", tally.second}};
        battle["enemySkillEntities"] = std::move(skillEntities);
        nlohmann::ordered_json elites = nlohmann::ordered_json::object();
        for (const auto& [id, counts] : b.elites)
            elites[std::to_string(id)] = {{"created", counts.first}, {"killed", counts.second}};
        battle["elites"] = std::move(elites);
        nlohmann::ordered_json bosses = nlohmann::ordered_json::object();
        for (const auto& [id, boss] : b.bosses) {
            // The fields present for each boss come first; mirrors is appended below where it was
            // recorded, so it is missing rather than null for the others.
            nlohmann::ordered_json entry = {{"created", boss.created},
                                            {"requested", boss.requested},
                                            {"entered", boss.entered},
                                            {"killed", boss.killed},
                                            {"phaseChanges", boss.phaseChanges}};
            if (boss.mirrors)
                entry["mirrors"] = {{"raised", boss.mirrors->first}, {"broken", boss.mirrors->second}};
            bosses[std::to_string(id)] = std::move(entry);
        }
        battle["bosses"] = std::move(bosses);
        nlohmann::ordered_json timelines = nlohmann::ordered_json::array();
        for (const auto& [name, skin] : b.timelines)
            timelines.push_back({{"name", name}, {"skin", skin}});
        battle["timelines"] = std::move(timelines);
        nlohmann::ordered_json warnings = nlohmann::ordered_json::object();
        for (const auto& [id, shown] : b.warnings)
            warnings[std::to_string(id)] = shown;
        battle["warnings"] = std::move(warnings);
        nlohmann::ordered_json revives = nlohmann::ordered_json::array();
        for (const Battle::Revive& r : b.revives)
            revives.push_back({{"way", r.way}, {"result", r.result}});
        nlohmann::ordered_json luckChests = nlohmann::ordered_json::array();
        for (const Battle::LuckChest& c : b.luckChests)
            luckChests.push_back({{"winners", c.winners}, {"claimed", c.claimed}});
        nlohmann::ordered_json flyText = nlohmann::ordered_json::object();
        // Walks the enum's values instead of a map, so kinds that were not shown are printed with
        // 0. The flyText array has to be long enough for the largest enum value.
        for (FlyTextTypeEnum kind : engine::EnumValues<FlyTextTypeEnum>())
            flyText[std::string(engine::EnumName(kind))] = b.flyText[static_cast<size_t>(kind)];
        battle["panels"] = {{"revives", std::move(revives)},
                            {"chests", std::move(luckChests)},
                            {"bossWarnings", b.bossWarnings},
                            {"flyText", std::move(flyText)}};
        nlohmann::ordered_json arrows = nlohmann::ordered_json::object();
        for (const auto& [kind, most] : b.arrows)
            arrows[kind] = most;
        // bossBar is written as null when the battle had no boss bar, so the member is there in
        // each battle. The members of single modes below are left out instead.
        battle["info"] = {{"tips", b.tips},
                          {"newMonsters", b.newMonsters},
                          {"damageReports", b.damageReports},
                          {"arrows", std::move(arrows)},
                          {"countIns", b.countIns},
                          {"bossBar", b.bossBar ? nlohmann::ordered_json{{"layers", b.bossBar->layers},
                                                                         {"text", b.bossBar->text}}
                                                : nlohmann::ordered_json(nullptr)}};
        nlohmann::ordered_json waves = nlohmann::ordered_json::array();
        for (const ModeWaveLog::WaveRecord& w : b.waves)
            waves.push_back(
                {{"wave", w.wave}, {"normal", w.normal}, {"elite", w.elite}, {"created", w.created}});
        battle["waves"] = std::move(waves);
        battle["target"] = b.target;
        // The optional records from here on tell which mode was played: a battle has the member
        // just if Snapshot met that mode.
        if (b.runaway)
            battle["runaway"] = {{"arrived", b.runaway->arrived},
                                 {"picks", b.runaway->picks},
                                 {"distance", b.runaway->distance}};
        if (b.spider)
            battle["spider"] = {{"kills", b.spider->kills},
                                {"traps", b.spider->traps},
                                {"timeLeft", b.spider->timeLeft},
                                {"teaching", b.spider->teaching}};
        if (b.story) {
            // The rounds are built as plain json, whose object keys are sorted, so a round prints
            // carHp, collected, guardKilled, round and timedOut in that order and not in the order
            // written here.
            nlohmann::json rounds = nlohmann::json::array();
            for (const Battle::Story::Round& r : b.story->rounds)
                rounds.push_back({{"round", r.round},
                                  {"guardKilled", r.guardKilled},
                                  {"carHp", r.carHp},
                                  {"collected", r.collected},
                                  {"timedOut", r.timedOut}});
            battle["story"] = {{"rounds", rounds}, {"sceneChanges", b.story->sceneChanges}};
        }
        if (b.miniGun)
            battle["miniGun"] = {{"turretId", b.miniGun->turretId},
                                 {"volleys", b.miniGun->volleys},
                                 {"defenceHp", b.miniGun->defenceHp},
                                 {"defenceFalls", b.miniGun->defenceFalls}};
        // Layers are tied to the trial record: without it neither member is written, even as an
        // empty list.
        if (b.trial) {
            nlohmann::ordered_json layers = nlohmann::ordered_json::array();
            for (const Battle::Layer& l : b.layers)
                layers.push_back(
                    {{"layer", l.layer}, {"talent", l.talent}, {"group", l.group}, {"killed", l.killed}});
            battle["layers"] = std::move(layers);
            battle["trial"] = {{"layerAfter", b.trial->layerAfter},
                               {"pendingGold", b.trial->pendingGold},
                               {"snapshot", b.trial->snapshot}};
        }
        battle["scene"] = SceneJson(b.scene);
        // Adds to the object just assigned, which is passed by reference. It has to come after the
        // line above, since that assignment would replace the trigger members.
        AddSceneTriggers(battle["scene"], b);
        battles.push_back(std::move(battle));
    }
    report["battles"] = std::move(battles);
    nlohmann::ordered_json forms = nlohmann::ordered_json::array();
    for (const Form& f : m_Forms)
        forms.push_back({{"id", f.id}, {"name", f.name}});
    report["forms"] = std::move(forms);
    nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
    for (const SceneChange& scene : m_Scenes)
        scenes.push_back({{"name", scene.name}, {"loaded", scene.loaded}});
    report["scenes"] = std::move(scenes);
    nlohmann::ordered_json changes = nlohmann::ordered_json::array();
    for (const Change& c : m_Changes) {
        nlohmann::ordered_json entry = {{"type", c.type}, {"result", c.result}};
        // Rewards that are present but empty print as {}, which tells a reward event that granted
        // nothing from a change that carries no rewards. Counts of 0 are kept here, unlike in
        // CountsByMonster.
        if (c.rewards) {
            nlohmann::ordered_json rewards = nlohmann::ordered_json::object();
            for (const auto& [id, count] : *c.rewards)
                rewards[std::to_string(id)] = count;
            entry["rewards"] = std::move(rewards);
        }
        if (c.product) entry["product"] = *c.product;
        changes.push_back(std::move(entry));
    }
    report["changes"] = std::move(changes);
    nlohmann::ordered_json relics = nlohmann::ordered_json::object();
    // From here the saved records are written as the last ReadSaved left them; Text does not load
    // anything from the services itself.
    for (const auto& [id, relic] : m_Saved.relics)
        relics[std::to_string(id)] = {{"have", relic.have}, {"wornBy", relic.wornBy}};
    nlohmann::ordered_json grids = nlohmann::ordered_json::object();
    for (const auto& [roleId, statuses] : m_Saved.relicGrids)
        grids[std::to_string(roleId)] = statuses;
    nlohmann::ordered_json heroes = nlohmann::ordered_json::object();
    for (const auto& [roleId, hero] : m_Saved.heroes)
        heroes[std::to_string(roleId)] = {{"level", hero.level},
                                          {"star", hero.star},
                                          {"phase", hero.phase},
                                          {"weaponLevel", hero.weaponLevel},
                                          {"weaponStar", hero.weaponStar}};
    nlohmann::ordered_json passes = nlohmann::ordered_json::object();
    for (const auto& [type, pass] : m_Saved.passes) {
        nlohmann::ordered_json levels = nlohmann::ordered_json::object();
        for (const auto& [id, status] : pass.levels)
            levels[std::to_string(id)] = status;
        passes[std::to_string(type)] = {{"bought", pass.bought}, {"levels", std::move(levels)}};
    }
    nlohmann::ordered_json cards = nlohmann::ordered_json::object();
    for (const auto& [id, card] : m_Saved.cards)
        cards[std::to_string(id)] = {{"state", card.state}, {"collected", card.collected}};
    nlohmann::ordered_json guide = nlohmann::ordered_json::array();
    for (const GuideStep& g : m_Guide)
        guide.push_back({{"id", g.id}, {"state", g.state}});
    report["guide"] = std::move(guide);
    nlohmann::ordered_json plots = nlohmann::ordered_json::array();
    for (const Plot& p : m_Plots)
        plots.push_back({{"group", p.group}, {"lines", p.lines}});
    report["plots"] = std::move(plots);
    // The double braces around a single member matter: nlohmann::json reads a list of
    // string-and-value pairs as an object, but {"active", x} on its own as an array of two
    // elements.
    report["saved"] = {
        {"items", CountsByMonster(m_Saved.items)},
        {"stages", CountsByMonster(m_Saved.stages)},
        {"relics", std::move(relics)},
        {"relicGrids", std::move(grids)},
        {"vip", {{"id", m_Saved.vip.id}, {"grade", m_Saved.vip.grade}, {"exp", m_Saved.vip.exp}}},
        {"adFree",
         {{"watched", m_Saved.adFree.watched},
          {"bought", m_Saved.adFree.bought},
          {"permanent", m_Saved.adFree.permanent}}},
        {"adBox", {{"out", m_Saved.adBox.out}, {"left", m_Saved.adBox.left}}},
        {"heroes", std::move(heroes)},
        {"passes", std::move(passes)},
        {"cards", std::move(cards)},
        {"magnet", {{"active", m_Saved.magnetActive}}},
        {"benefit", {{"ads", m_Saved.benefit.ads}, {"taken", m_Saved.benefit.taken}}},
        {"tasks",
         {{"daily", {{"points", m_Saved.tasks.daily.points}, {"claimed", m_Saved.tasks.daily.claimed}}},
          {"weekly", {{"points", m_Saved.tasks.weekly.points}, {"claimed", m_Saved.tasks.weekly.claimed}}},
          {"achievements", {{"claimed", m_Saved.tasks.achievements}}}}},
        {"mall", MallJson(m_Saved.mall)},
        {"chips", ChipsJson(m_Saved.chips)},
        {"playerLevelRewards", m_Saved.playerLevelRewards},
        {"dailyMissions", DailyMissionsJson(m_Saved.dailyMissions)}};
    // Assigned after the block above, so these members follow "dailyMissions" in the text.
    report["saved"]["trialLand"] = TrialLandJson(m_Saved.trialLand);
    report["saved"]["signin"] = {{"days", m_Saved.signin.days},
                                 {"claimedToday", m_Saved.signin.claimedToday}};
    report["saved"]["offline"] = OffLineJson(m_Saved.offline);
    report["saved"]["vault"] = VaultJson(m_Saved.vault);
    report["saved"]["modules"] = CloudMembersJson(m_Saved.modules);
    report["saved"]["surviveWay"] = SurviveWayJson(m_Saved.surviveWay);
    // Turns an unset optional into null, so a setting that was not stored can be told from one
    // stored as false or 0.
    auto orNull = [](const auto& value) {
        return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    };
    report["saved"]["settings"] = {{"language", orNull(m_Saved.settings.language)},
                                   {"quality", orNull(m_Saved.settings.quality)},
                                   {"frameRateMode", orNull(m_Saved.settings.frameRateMode)},
                                   {"musicMuted", orNull(m_Saved.settings.musicMuted)},
                                   {"soundMuted", orNull(m_Saved.settings.soundMuted)}};
    nlohmann::ordered_json sdk;
    sdk["posts"] = m_Sdk.posts;
    nlohmann::ordered_json ads = nlohmann::ordered_json::array();
    for (const Sdk::Ad& ad : m_Sdk.ads)
        ads.push_back(
            {{"placement", ad.placement}, {"adPos", ad.adPos}, {"type", ad.type}, {"result", ad.result}});
    sdk["ads"] = std::move(ads);
    nlohmann::ordered_json purchases = nlohmann::ordered_json::array();
    for (const Sdk::Purchase& purchase : m_Sdk.purchases)
        purchases.push_back({{"product", purchase.product}, {"result", purchase.result}});
    sdk["purchases"] = std::move(purchases);
    report["sdk"] = std::move(sdk);
    report["cloud"] = CloudJson(m_Cloud);
    // Stays null until a PathLine has been shown. The value is read from PathLine at the time of
    // writing and not recorded by this class.
    nlohmann::ordered_json chapterMap = nullptr;
    if (const std::optional<PathLine::Shown>& shown = PathLine::LastShown())
        chapterMap = {{"points", shown->points}, {"lines", shown->lines}};
    report["menu"] = {{"chapterMap", std::move(chapterMap)}};
    // Indents by two spaces and ends the text with a newline. With its default error handling,
    // dump throws if a string is not valid UTF-8.
    return report.dump(2) + "\n";
}

// Fills m_Saved from the services' records. Each service is asked for its module first, and a
// service without one is skipped, which leaves its part at the defaults. The same pattern repeats
// for each part below.
void PilotReport::ReadSaved() {
    // Starts from an empty record, because several readers append to lists or add up counts and a
    // second call would otherwise double them.
    m_Saved = {};
    if (DBItemModule::HasModule())
        for (const auto& [id, item] : DBItemModule::Load(std::nullopt))
            if (item) m_Saved.items[id] = item->num;
    ChapterService& chapters = ChapterService::Instance();
    if (chapters.HasModule()) {
        chapters.LoadData(std::nullopt);
        // Both chapter dictionaries write into one map keyed by stage id. If an id were in both,
        // the state from the difficult chapters, visited last, would stand.
        for (const auto* dict : {&chapters.DBSimpleChapterInfoDict, &chapters.DBDifficultChapterInfoDict})
            for (const auto& [chapterId, chapter] : *dict)
                if (chapter)
                    for (const auto& stage : chapter->DBStageInfoList)
                        if (stage) m_Saved.stages[stage->stageId] = stage->stageState;
    }
    NewRoleService& roles = NewRoleService::Instance();
    if (roles.HasModule()) {
        roles.LoadData(std::nullopt);
        for (const auto& [roleId, role] : roles.Record.RoleInfoDict) {
            if (!role) continue;
            Saved::Hero& hero = m_Saved.heroes[roleId];
            // The two weapon fields start at 0 and keep it when the role has no weapon record.
            hero = {role->roleLevel, role->roleStar, role->roleStarPhase, 0, 0};
            if (role->weaponInfo) {
                hero.weaponLevel = role->weaponInfo->weaponLevel;
                hero.weaponStar = role->weaponInfo->weaponStar;
            }
        }
    }
    RelicService& relics = RelicService::Instance();
    if (relics.HasModule()) {
        relics.LoadData(std::nullopt);
        for (const auto& [id, relic] : relics.AllHaveRelic)
            if (relic) m_Saved.relics[id].have = relic->HaveNumber;
        for (const auto& [roleId, grids] : relics.GridInfo) {
            // The list is created before the grids are looked at, so a role whose grids are all
            // null still appears, with an empty list.
            std::vector<int>& statuses = m_Saved.relicGrids[roleId];
            for (const auto& grid : grids) {
                if (!grid) continue;
                statuses.push_back(grid->Status);
                // A worn relic is noted under its own id. If it is not among the owned relics, the
                // index operator makes its entry here, with the owned number at its default.
                if (grid->Status == DBRelicGridInfo::StatusWorn)
                    m_Saved.relics[grid->RelicId].wornBy = roleId;
            }
        }
    }
    VipService& vip = VipService::Instance();
    if (vip.HasModule()) {
        vip.LoadData(std::nullopt);
        if (vip.DBVipInfo)
            m_Saved.vip = {vip.DBVipInfo->CurrentVipId, vip.DBVipInfo->CurrentVipGrade,
                           vip.DBVipInfo->CurrentVipExp};
    }
    PermanentAdFreeGiftService& adFree = PermanentAdFreeGiftService::Instance();
    if (adFree.HasModule()) {
        adFree.LoadData(std::nullopt);
        if (const auto& info = adFree.PermanentAdFreeGiftInfo)
            m_Saved.adFree = {info->WatchAdCount, info->IsBuyGift, info->IsBuyPermanent};
    }
    AdsRewardService& adBox = AdsRewardService::Instance();
    if (adBox.HasModule()) {
        adBox.LoadData(std::nullopt);
        m_Saved.adBox = {adBox.Record.IsRefreshBox, adBox.Record.AdBoxTime};
    }
    // Read once, so the cards and the magnet below are judged against the same moment.
    const fw::DateTime now = GameClock::Now();
    BattlePassService& passes = BattlePassService::Instance();
    if (passes.HasModule()) {
        passes.LoadData(std::nullopt);
        for (const auto& [type, record] : passes.BattlePassInfo) {
            if (!record) continue;
            Saved::Pass& pass = m_Saved.passes[type];
            pass.bought = record->BuyVip;
            for (const auto& [id, status] : record->BattlePassStatus)
                pass.levels[id] = status;
        }
    }
    SuperCardGiftBagService& cards = SuperCardGiftBagService::Instance();
    if (cards.HasModule()) {
        cards.LoadData(std::nullopt);
        if (const auto& info = cards.SuperCardGiftBagInfo)
            for (const auto& [id, card] : info->SuperCardInfos) {
                if (!card) continue;
                const DRSuperCardGiftBagLib* row = DataTableUtility::LenientRow<DRSuperCardGiftBagLib>(id);
                // A card without a table row has 0 reward days; once bought, it can then only come
                // out as state 2.
                const int days = row != nullptr ? row->Rewarddays() : 0;
                int state = 0;
                // State 0 is not bought, 1 is bought with a collection due now, 2 is bought with
                // none due. With 7 days, 3 collections and a passed GetTime the state is 1; after
                // the seventh collection, or before GetTime, it is 2.
                if (card->IsBuy) state = card->GetTime <= now && card->CollectionTimes < days ? 1 : 2;
                m_Saved.cards[id] = {state, card->CollectionTimes};
            }
    }
    MagnetEffectService& magnet = MagnetEffectService::Instance();
    if (magnet.HasModule()) {
        magnet.LoadData(std::nullopt);
        // The stored time is the end of the effect. It counts as active while that time is still
        // ahead; at the exact moment it is already over.
        m_Saved.magnetActive = magnet.Record.BuyMagnetEffectRefreshTime > now;
    }
    LushBenefitPackageService& benefit = LushBenefitPackageService::Instance();
    if (benefit.HasModule()) {
        benefit.LoadData(std::nullopt);
        m_Saved.benefit = {benefit.Record.AdViews, benefit.Record.IsGetIt};
    }
    TaskService& tasks = TaskService::Instance();
    if (tasks.HasModule()) {
        tasks.LoadData(std::nullopt);
        // Gathers the ids of the tasks in state 2, in list order, skipping null entries. Being
        // generic, it serves the daily, weekly and achievement lists alike.
        auto claimed = [](const auto& list) {
            std::vector<int> ids;
            for (const auto& task : list)
                if (task && task->taskState == 2) ids.push_back(task->taskId);
            return ids;
        };
        m_Saved.tasks = {{tasks.CurrentDailyTaskActivity, claimed(tasks.DailyTaskProgressList)},
                         {tasks.CurrentWeekTaskActivity, claimed(tasks.TaskWeekProgressList)},
                         claimed(tasks.TaskAchieveProgressList)};
    }
    MallService& mall = MallService::Instance();
    if (mall.HasModule()) {
        mall.LoadData(std::nullopt);
        // The visitors hold references into m_Saved.mall, so VisitKeys writes straight into the
        // record and nothing has to be copied back.
        SavedCounts counts{m_Saved.mall.bought};
        mall.VisitKeys(counts);
        SavedChests chests{m_Saved.mall.chests};
        mall.VisitKeys(chests);
    }
    // The first-charge state comes from the settings and not from the mall's record, so it is read
    // outside the module check above. Missing keys read as false and 0.
    if (const fw::SettingComponent* settings = GameEntry::Setting()) {
        m_Saved.mall.firstChargeBought = settings->GetBool("FirstAwardBuy", false);
        m_Saved.mall.firstChargeDay = settings->GetInt("FirstAwardDay", 0);
    }
    // These readers rely on the reset at the top of this method, because some of them append to
    // their lists. They are not meant to be called on a filled record.
    ReadSavedDailyMissions();
    ReadSavedChips();
    ReadSavedPlayerLevelRewards();
    ReadTrialLand();
    ReadSigninState();
    ReadOffLine();
    ReadVault();
    ReadSavedModules();
    ReadSurviveWay();
    ReadSavedSettings();
}

// Reads the settings file itself instead of asking the component, so the report shows what was
// really stored, and a key that is missing there stays unset and not replaced by a default.
void PilotReport::ReadSavedSettings() {
    const fw::SettingComponent* settings = GameEntry::Setting();
    if (settings == nullptr || settings->FilePath().empty()) return;
    std::string text;
    if (!engine::FileSystem::Exists(settings->FilePath()) ||
        !engine::FileSystem::ReadAllText(settings->FilePath(), text))
        return;
    nlohmann::ordered_json stored;
    // A file that does not parse is treated like a missing one: the settings stay unset, print as
    // null, and the rest of the report is still produced.
    try {
        stored = engine::JsonText::ParseOrdered(text);
    } catch (const engine::JsonTextError&) {
        return;
    }
    if (!stored.is_object()) return;
    // T is deduced from the optional passed in and picks the accepted JSON type. A value of
    // another type is ignored: a stored number 1 does not become true for a bool setting, and the
    // member stays unset.
    auto read = [&stored]<class T>(const char* key, std::optional<T>& into) {
        auto it = stored.find(key);
        if (it == stored.end()) return;
        if constexpr (std::is_same_v<T, bool>) {
            if (it->is_boolean()) into = it->template get<bool>();
        } else if constexpr (std::is_same_v<T, int>) {
            if (it->is_number_integer()) into = it->template get<int>();
        } else {
            if (it->is_string()) into = it->template get<std::string>();
        }
    };
    read(Constant::Setting::Language, m_Saved.settings.language);
    read(Constant::Setting::QualityLevel, m_Saved.settings.quality);
    read(Constant::Setting::FrameRateMode, m_Saved.settings.frameRateMode);
    read(Constant::Setting::MusicMuted, m_Saved.settings.musicMuted);
    read(Constant::Setting::SoundMuted, m_Saved.settings.soundMuted);
}

void PilotReport::ReadSavedChips() {
    ChipSystemService& chips = ChipSystemService::Instance();
    if (!chips.HasModule()) return;
    chips.LoadData(std::nullopt);
    if (chips.chipSystemInfo == nullptr) return;
    // Should a chip id occur twice in the list, the equipped flag of the later entry stands.
    for (const auto& chip : chips.chipSystemInfo->ChipInfos)
        if (chip) m_Saved.chips[chip->ChipId] = chip->IsEquipment;
}

void PilotReport::ReadSavedPlayerLevelRewards() {
    PlayerService& player = PlayerService::Instance();
    if (!player.HasModule()) return;
    player.LoadData(std::nullopt);
    std::map<int, bool> waiting; // level to whether a record of it waits to be claimed
    // A level waits as soon as one of its records has state 1. Level 5 with states 2 and 1 waits
    // and is left out below; level 6 with just state 2 is reported as claimed.
    for (const auto& record : player.Record.PlayerLevelRewardInfoList)
        if (record) waiting[record->playerLevel] = waiting[record->playerLevel] || record->state == 1;
    // The map is ordered by level, so the reported list comes out ascending.
    for (const auto& [level, waits] : waiting)
        if (!waits) m_Saved.playerLevelRewards.push_back(level);
}

void PilotReport::ReadSavedDailyMissions() {
    DailyMissionService& daily = DailyMissionService::Instance();
    if (!daily.HasModule()) return;
    daily.LoadData(std::nullopt);
    // One entry per mission id, with the plain sweeps first and the ad sweeps second; a later
    // record with the same id replaces an earlier one.
    for (const auto& info : daily.Record.DailyMissionInfoList)
        if (info) m_Saved.dailyMissions[info->id] = {info->sweepTimes, info->adsSweepTimes};
}

void PilotReport::ReadTrialLand() {
    TrialLandService& trial = TrialLandService::Instance();
    if (!trial.HasModule()) return;
    trial.LoadData(std::nullopt);
    if (!trial.TrialLandInfo) return;
    const DBTrialLandInfo& info = *trial.TrialLandInfo;
    m_Saved.trialLand.difficulty = info.CurrentDiff;
    m_Saved.trialLand.layer = info.CurrentLayer;
    m_Saved.trialLand.passLayer = info.CurrentPassLayer;
    // The report shows the limit minus the stored number: with a limit of 3 and 1 stored, 2
    // challenges are written.
    m_Saved.trialLand.challenges = TrialLandManager::Instance().DailyChallengeLimit() - info.ChallengeNum;
    m_Saved.trialLand.dailyRewards.assign(info.ReceiveDailyRewardInfo.begin(),
                                          info.ReceiveDailyRewardInfo.end());
    // Sorted, so that the same saved state gives the same text whatever order the record keeps its
    // ids in. The help rewards below are sorted for the same reason.
    std::sort(m_Saved.trialLand.dailyRewards.begin(), m_Saved.trialLand.dailyRewards.end());
    // An id with a count of 0 or less is not listed; how often a help reward was bought is not
    // reported.
    for (const auto& [id, bought] : info.BuyHelpRewardInfo)
        if (bought > 0) m_Saved.trialLand.helpRewards.push_back(id);
    std::sort(m_Saved.trialLand.helpRewards.begin(), m_Saved.trialLand.helpRewards.end());
}

void PilotReport::ReadSigninState() {
    SigninService& signin = SigninService::Instance();
    if (!signin.HasModule()) return;
    signin.LoadData(std::nullopt);
    m_Saved.signin = {signin.Record.TotalSigninDays, signin.Record.IsTodaySigned};
}

void PilotReport::ReadOffLine() {
    OffLineRewardService& offline = OffLineRewardService::Instance();
    if (!offline.HasModule()) return;
    offline.LoadData(std::nullopt);
    const OffLineRewardRecord& record = offline.Record;
    // The record keeps a total and the shares of ads and energy, so the rest is found by
    // subtraction and its first hangup is taken as the free one. A total of 5 with 1 ad and 1
    // energy leaves 3: 1 free and 2 paid. A rest of 0 or less gives 0 for both.
    const int others = record.FastHangupNum - record.FastHangupNum_Ad - record.FastHangupNum_Energy;
    m_Saved.offline.level = record.Level;
    m_Saved.offline.free = others > 0 ? 1 : 0;
    m_Saved.offline.paid = others > 1 ? others - 1 : 0;
    m_Saved.offline.ad = record.FastHangupNum_Ad;
    m_Saved.offline.energy = record.FastHangupNum_Energy;
}

void PilotReport::ReadVault() {
    VaultService& vaults = VaultService::Instance();
    if (!vaults.HasModule()) return;
    vaults.LoadData(std::nullopt);
    const FunctionUnlockManager& unlock = FunctionUnlockManager::Instance();
    // The index pairs each unlock test with a vault id: 0 with 5201, 1 with 5202 and 2 with 5203.
    // Both sides must change together.
    const bool unlocked[3] = {unlock.IsVaultUnlock1(), unlock.IsVaultUnlock2(), unlock.IsVaultUnlock3()};
    for (int i = 0; i < 3; ++i) {
        const DBRef<DBVaultInfo>* info = vaults.VaultInfos.Find(5201 + i);
        if (info == nullptr || !*info) continue;
        // Each bought vault is listed, whether or not it is unlocked or ended; the choice of the
        // current vault below is separate.
        if ((*info)->IsBuy) m_Saved.vault.bought.push_back((*info)->VaultId);
        // The current vault is the first that is unlocked and not ended. An id of 0 means none is
        // chosen yet, so later vaults cannot replace it. If the first has ended and the second is
        // unlocked and open, 5202 is the one looked at.
        if (m_Saved.vault.id == 0 && unlocked[i] && !(*info)->IsEnd) {
            m_Saved.vault.id = (*info)->VaultId;
            m_Saved.vault.diamonds = (*info)->CurrentDiamondNum;
        }
    }
}

void PilotReport::ReadSurviveWay() {
    SurviveWayService& way = SurviveWayService::Instance();
    if (!way.HasModule()) return;
    way.LoadData(std::nullopt);
    const DBRef<DBSurviveWayInfo>& info = way.SurviveWayInfo;
    if (!info) return;
    m_Saved.surviveWay.page = info->PageId;
    m_Saved.surviveWay.finished = info->ReceivePageReward;
    for (const DBRef<DBSurviveWayTaskInfo>& task : info->Task) {
        if (!task) continue;
        // 2 is received, 1 is complete but not received, 0 is still in progress: 3 of 5 gives 0
        // and 5 of 5 gives 1. The received flag is tested first, so it wins whatever the progress
        // says.
        const int state = task->Receive ? 2 : task->CurrentProgress >= task->TotalProgress ? 1 : 0;
        m_Saved.surviveWay.tasks.emplace_back(task->TaskId, state);
    }
}

// Writes to a neighbouring ".tmp" file and renames it over the target, so the target's name does
// not show a half-written report. Returns false with a message in error on failure; on success
// error is left alone.
bool PilotReport::Write(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    {
        // Binary mode keeps the newlines as they are on each platform. The surrounding block
        // closes the stream before the rename below, which Windows may refuse for a file that is
        // still open.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Pushes the buffered bytes out before the state is tested, since a full disk may show
        // itself only then. The test also catches a file that could not be opened.
        out.flush();
        if (!out) {
            error = "cannot write the report " + tmp.string();
            std::error_code ignored;
            std::filesystem::remove(tmp, ignored);
            return false;
        }
    }
    std::error_code ec;
    // Replaces a report already at that path. The temporary file lies in the same folder, so the
    // rename normally stays within one file system.
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        // The message is built before the removal, because that call stores its own result in ec.
        error = "cannot put the report in place as " + file.string() + ": " + ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

} // namespace game
