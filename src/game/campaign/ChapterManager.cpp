/*
 * Keeps the campaign progress of both difficulties and drives the two map scenes that show it.
 * Progress lives in two dictionaries keyed by chapter id, copied from ChapterService on load and
 * back on each save. StagePass moves it forward: it marks the stage, unlocks what follows through
 * StageUnlock or ChapterUnlock, saves and fires an event. Table rows name a chapter by index while
 * records use its id, so many methods convert first. The scene methods work on the difficulty set
 * by SwitchDiff, and a beaten boss waits in m_PassBoss until the line is next drawn.
 */
#include "game/campaign/ChapterManager.h"
#include "game/core/ModuleStart.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "game/campaign/IBattleRewards.h"
#include "game/campaign/SceneChapterUpDateCompletEvent.h"
#include "game/core/AssetUtility.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/ChapterService.h"
#include "game/database/events/DBChapterStagePassEvent.h"
#include "game/database/events/DBChapterStageUnlockEvent.h"
#include "game/database/events/DBChapterUnlockEvent.h"
#include "game/heroes/RewardUtility.h"

namespace game {

namespace {

constexpr int NormalDifficulty = 1;
constexpr int DifficultDifficulty = 2;
constexpr int MainRoute = 1;

// The stages that open a branch stage of the next number once they are the newest reached stage and
// passed (normal and difficult).
struct BranchOpening {
    int passedStageId;
    int openedStageId;
};
constexpr BranchOpening NormalBranch{15011, 15021};
constexpr BranchOpening DifficultBranch{15012, 15022};

// The maps keep their entries' order; a copy rebuilds it entry by entry.
void CopyDict(ChapterManager::ChapterDict& to, const ChapterManager::ChapterDict& from) {
    // Without the clearing, chapters that the source does not have would stay in the target.
    to.Clear();
    for (const auto& entry : from)
        to.Insert(entry.first, entry.second);
}

// A missing record counts as locked, so the result of GetDBStageInfo can be passed in without a
// null check.
int StageStateOf(const DBRef<DBStageInfo>& record) {
    return record != nullptr ? record->stageState : ChapterManager::StateLocked;
}

std::string Localized(const std::string& key) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    return localization != nullptr ? localization->GetString(key) : key;
}

// The chapter index the game's test chapter has; 0 without a game configuration.
int TestChapterIndex() {
    GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
    return info != nullptr ? info->TEST_CHAPTER_INDEX : 0;
}

} // namespace

ChapterManager::ChapterManager()
    : m_Normal(std::make_unique<SceneChapter>(NormalDifficulty)),
      m_Diff(std::make_unique<SceneChapter>(DifficultDifficulty)) {}

// ---- Life cycle and storage ----

void ChapterManager::Init() {
    // -1 means that no beaten boss waits to be shown.
    m_PassBoss = -1;
    ModuleStart::LoadOrCreate<ChapterService>({.load = [this](std::string_view text) { LoadData(text); },
                                               .loaded =
                                                   [this] {
                                                       // A loaded save whose newest reached stage is a
                                                       // passed 15011 asks for 15021 here, and 15012 asks
                                                       // for 15022 in the same way. This needs the
                                                       // dictionaries filled, so it belongs after the load.
                                                       CheckUnlockStage(NormalDifficulty);
                                                       CheckUnlockStage(DifficultDifficulty);
                                                   },
                                               .create =
                                                   [this] {
                                                       m_UnlockSimpleChapterDBInfoDict.Clear();
                                                       m_UnlockDifficultChapterDBInfoDict.Clear();
                                                   },
                                               .restore = [this] { RestoreFirstChapter(); },
                                               .save = [this] { return SaveData(); },
                                               .saveWhen = ModuleStart::SaveWhen::Created});
    // Both scenes are replaced, so a reference taken from GetScene or m_CurrentScene before Init
    // must not be used after it.
    m_Normal = std::make_unique<SceneChapter>(NormalDifficulty);
    m_Diff = std::make_unique<SceneChapter>(DifficultDifficulty);
}

void ChapterManager::RestoreFirstChapter() {
    // ChapterUnlock answers a repeated unlock with a failure event, so the check comes first. When
    // it does run, it also creates the record of the chapter's first stage and saves.
    if (IsChapterUnlock(FirstChapterId, NormalDifficulty)) return;
    ChapterUnlock(FirstChapterId, NormalDifficulty);
    fw::Log::Warning("章节模块已重新建立：第一章{0}已重新解锁，以免没有可以进入的关卡", FirstChapterId);
}

void ChapterManager::LoadData(std::optional<std::string_view> sourceData) {
    ChapterService& service = ChapterService::Instance();
    service.LoadData(sourceData);
    // From here on the manager's own dictionaries are the ones that change; the service's see a
    // change only when SaveData copies it back.
    CopyDict(m_UnlockSimpleChapterDBInfoDict, service.DBSimpleChapterInfoDict);
    CopyDict(m_UnlockDifficultChapterDBInfoDict, service.DBDifficultChapterInfoDict);
}

bool ChapterManager::SaveData() {
    ChapterService& service = ChapterService::Instance();
    // Both difficulties are copied before the service writes, whichever of them changed. The
    // result reaches listeners through the events of the methods that call this.
    CopyDict(service.DBSimpleChapterInfoDict, m_UnlockSimpleChapterDBInfoDict);
    CopyDict(service.DBDifficultChapterInfoDict, m_UnlockDifficultChapterDBInfoDict);
    return service.SaveData();
}

ChapterManager::ChapterDict& ChapterManager::Dict(int difficulty) {
    // Any value other than 1 selects the difficult dictionary; there is no range check. GetScene
    // picks its scene by the same rule.
    return difficulty == NormalDifficulty ? m_UnlockSimpleChapterDBInfoDict
                                          : m_UnlockDifficultChapterDBInfoDict;
}

const ChapterManager::ChapterDict& ChapterManager::Dict(int difficulty) const {
    return difficulty == NormalDifficulty ? m_UnlockSimpleChapterDBInfoDict
                                          : m_UnlockDifficultChapterDBInfoDict;
}

bool ChapterManager::IsTestData() {
    const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
    return test != nullptr && test->IsTestData;
}

// ---- Chapters ----

int ChapterManager::GetChapterIndexById(int chapterId) const {
    // Id 0 stands for "no chapter" and gives index 0 without asking the table.
    // GetHighestUnlockChapterId returns that id when nothing is unlocked.
    if (chapterId == 0) return 0;
    return DataTableUtility::GetDRChapterBaseById(chapterId).Chapter();
}

int ChapterManager::GetChapterIdByIndex(int chapterIndex) const {
    // An index without a row gives 0, which callers take as "no such chapter".
    const DRChapterBase* row = DataTableUtility::FirstRow<DRChapterBase>(
        [&](const DRChapterBase& r) { return r.Chapter() == chapterIndex; });
    return row != nullptr ? row->Id() : 0;
}

int ChapterManager::GetPrevChapterId(int chapterId) const {
    const int index = GetChapterIndexById(chapterId);
    // Index 5 leads to the id of the row with index 4; index 1 has nothing before it and gives 0.
    return index > 1 ? GetChapterIdByIndex(index - 1) : 0;
}

int ChapterManager::GetNextChapterId(int chapterId) const {
    // After the last chapter the lookup finds no row and gives 0; StagePass recognises the last
    // chapter by that.
    return GetChapterIdByIndex(GetChapterIndexById(chapterId) + 1);
}

int ChapterManager::GetHighestUnlockChapterId(int difficulty) const {
    // Compares ids, not indexes, so the newest chapter is found only as long as ids rise along
    // with the chapter order. An empty dictionary gives 0.
    int highest = 0;
    for (const auto& entry : Dict(difficulty))
        if (entry.first > highest) highest = entry.first;
    return highest;
}

bool ChapterManager::IsChapterUnlock(int chapterId, int difficulty) const {
    const DBRef<DBChapterInfo>* record = Dict(difficulty).Find(chapterId);
    return record != nullptr && *record != nullptr && (*record)->IsUnlock;
}

const ChapterManager::ChapterDict& ChapterManager::GetUnlockChapterInfoDict(int difficulty) const {
    return Dict(difficulty);
}

bool ChapterManager::IsChapterMainRouteNormalModeAllPass(int chapterId, int difficulty) const {
    const int index = GetChapterIndexById(chapterId);
    // Goes through the table's rows rather than the records, so a stage that was never reached
    // counts as not passed. A chapter without rows for the difficulty counts as complete. Despite
    // the name, difficulty decides which mode is checked.
    for (const DRChapterStage* row : DataTableUtility::GetDRChapterStageList(index, difficulty))
        if (StageStateOf(GetDBStageInfo(chapterId, row->Id(), difficulty)) != StatePassed) return false;
    return true;
}

bool ChapterManager::IsChapterMainRouteDifficultyModeAllPass(int chapterId) const {
    return IsChapterMainRouteNormalModeAllPass(chapterId, DifficultDifficulty);
}

std::vector<VOChapterInfo> ChapterManager::GetAllVOChapterInfo(int difficulty) const {
    std::vector<VOChapterInfo> chapters;
    const int testIndex = TestChapterIndex();
    const bool testData = IsTestData();
    for (const DRChapterBase* row : DataTableUtility::GetDRChapterBaseAll()) {
        // The test chapter (by the configuration's index, or marked so by its row) shows only with test data.
        if ((row->Chapter() == testIndex || row->IsTestChapter()) && !testData) continue;
        // A chapter with a record is built from the player's progress, one without from its table
        // row alone, so chapters not yet unlocked are listed too, in table order.
        const DBRef<DBChapterInfo>* record = Dict(difficulty).Find(row->Id());
        if (record != nullptr && *record != nullptr)
            chapters.emplace_back(**record, row->Chapter(), difficulty);
        else
            chapters.emplace_back(*row, difficulty);
    }
    return chapters;
}

std::optional<VOChapterInfo> ChapterManager::GetVOChapterInfoById(int chapterId, int difficulty) const {
    // Searches the filtered list, so the test chapter is reported as missing unless test data is
    // on. The match is moved out of a list that lives only for this loop.
    for (VOChapterInfo& chapter : GetAllVOChapterInfo(difficulty))
        if (chapter.ChapterId == chapterId) return std::move(chapter);
    fw::Log::Error("章节{0}不存在！", chapterId);
    return std::nullopt;
}

std::vector<const DRChapterStage*> ChapterManager::GetHasBossId(int chapterIndex, int difficulty) const {
    std::vector<const DRChapterStage*> bosses;
    for (const DRChapterStage* row : DataTableUtility::GetDRChapterStageList(chapterIndex, difficulty))
        if (row->StageType() == BossStageType) bosses.push_back(row);
    return bosses;
}

// ---- Stages ----

DBRef<DBStageInfo> ChapterManager::GetDBStageInfo(int chapterId, int stageId) const {
    // The difficulty comes from the stage's own row, so callers need only the ids. The overload
    // below takes it directly when the row is already at hand.
    return GetDBStageInfo(chapterId, stageId, DataTableUtility::GetDRChapterStage(stageId).StageDifficulty());
}

DBRef<DBStageInfo> ChapterManager::GetDBStageInfo(int chapterId, int stageId, int difficulty) const {
    // Null means either that the chapter has no record or that the stage was never reached.
    // Otherwise the result refers to the stored record itself: StagePass and StageUnlock change
    // the progress by writing through it.
    const DBRef<DBChapterInfo>* chapter = Dict(difficulty).Find(chapterId);
    if (chapter == nullptr || *chapter == nullptr) return nullptr;
    for (const DBRef<DBStageInfo>& stage : (*chapter)->DBStageInfoList)
        if (stage != nullptr && stage->stageId == stageId) return stage;
    return nullptr;
}

bool ChapterManager::IsStagePassed(int chapterId, int stageId) const {
    return StageStateOf(GetDBStageInfo(chapterId, stageId)) == StatePassed;
}

bool ChapterManager::IsStagePassed(int stageId) const {
    return IsStagePassed(GetChapterIdByIndex(DataTableUtility::GetDRChapterStage(stageId).Chapter()),
                         stageId);
}

bool ChapterManager::IsStagePassedByIndex(int chapterIndex, int stageId) const {
    return IsStagePassed(GetChapterIdByIndex(chapterIndex), stageId);
}

bool ChapterManager::IsStageUnlock(int chapterId, int stageId) const {
    // A passed stage counts as unlocked too, as any state above StateLocked does.
    return StageStateOf(GetDBStageInfo(chapterId, stageId)) > StateLocked;
}

VOStageInfo ChapterManager::GetVOStageInfo(int stageId) const {
    const DRChapterStage& row = DataTableUtility::GetDRChapterStage(stageId);
    const DBRef<DBStageInfo> record =
        GetDBStageInfo(GetChapterIdByIndex(row.Chapter()), stageId, row.StageDifficulty());
    if (record == nullptr) return VOStageInfo(stageId, StateLocked);
    return VOStageInfo(stageId, record->stageState, record->failCount);
}

VOStageInfo ChapterManager::GetCurrentStageInfo() const {
    return GetVOStageInfo(m_CurrentStageId);
}

std::optional<VOStageInfo> ChapterManager::GetUnlockedHighestStageInfo(int difficulty) const {
    // "Highest" means last in stored order: the chapters as they were added, and within each the
    // stages as they were appended. With stages 1 and 2 of one chapter passed and stage 1 of the
    // next unlocked, the latter is returned. Ids and stage numbers are not compared, so the order
    // of the dictionaries and lists must survive saving and copying.
    DBRef<DBStageInfo> newest;
    for (const auto& chapter : Dict(difficulty)) {
        if (chapter.second == nullptr) continue;
        for (const DBRef<DBStageInfo>& stage : chapter.second->DBStageInfoList)
            if (StageStateOf(stage) > StateLocked) newest = stage;
    }
    if (newest == nullptr) return std::nullopt;
    return VOStageInfo(newest->stageId, newest->stageState, newest->failCount);
}

int ChapterManager::GetPassHighestStageId(int difficulty) const {
    // The last passed stage in the same stored order. When nothing is passed, the id of chapter 1,
    // stage 1 in normal mode is returned for either difficulty, so the result alone does not show
    // that the stage was passed.
    int passed = 0;
    for (const auto& chapter : Dict(difficulty)) {
        if (chapter.second == nullptr) continue;
        for (const DBRef<DBStageInfo>& stage : chapter.second->DBStageInfoList)
            if (StageStateOf(stage) == StatePassed) passed = stage->stageId;
    }
    if (passed != 0) return passed;
    return DataTableUtility::GetDRChapterStage(1, 1, NormalDifficulty).Id();
}

int ChapterManager::GetStageOrder(int chapterId, int stageId) const {
    // The result is a code for StagePass, not a position: 1 for the chapter's last normal stage, 2
    // for its last difficult stage, 0 for any other.
    const int index = GetChapterIndexById(chapterId);
    const auto normal = DataTableUtility::GetDRChapterStageList(index, NormalDifficulty);
    if (!normal.empty() && normal.back()->Id() == stageId) return 1;
    const auto difficult = DataTableUtility::GetDRChapterStageList(index, DifficultDifficulty);
    if (!difficult.empty() && difficult.back()->Id() == stageId) return 2;
    return 0;
}

int ChapterManager::GetNextStageId(int chapterId, int stageId) const {
    const int index = GetChapterIndexById(chapterId);
    const int difficulty = DataTableUtility::GetDRChapterStage(stageId).StageDifficulty();
    const auto rows = DataTableUtility::GetDRChapterStageList(index, difficulty);
    // The loop stops one row early, so the chapter's last stage falls through to the first stage
    // of the next chapter in the same difficulty. With rows A, B and C, B gives C and C leaves the
    // chapter. 0 means that nothing follows.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i]->Id() == stageId) return rows[i + 1]->Id();
    const auto next = DataTableUtility::GetDRChapterStageList(index + 1, difficulty);
    return next.empty() ? 0 : next.front()->Id();
}

int ChapterManager::GetPrevStageId(int chapterId, int stageId) const {
    (void)chapterId;
    const DRChapterStage& row = DataTableUtility::GetDRChapterStage(stageId);
    // Within a chapter this is one stage number lower: stage 4 gives stage 3 of the same
    // difficulty. Stage 1 goes to the last stage of the chapter before.
    if (row.StageNumber() != 1)
        return DataTableUtility::GetDRChapterStage(row.Chapter(), row.StageNumber() - 1,
                                                   row.StageDifficulty())
            .Id();
    // The very first stage has no predecessor. The mark for that is -1, unlike the 0 of
    // GetNextStageId, and callers test for it.
    if (row.Chapter() <= 1 || GetChapterIdByIndex(row.Chapter() - 1) == 0) return -1;
    const auto previous = DataTableUtility::GetDRChapterStageList(row.Chapter() - 1, row.StageDifficulty());
    return previous.empty() ? -1 : previous.back()->Id();
}

std::string ChapterManager::GetStagePage(int stageId) const {
    const DRChapterStage& row = DataTableUtility::GetDRChapterStage(stageId);
    return std::to_string(row.Chapter()) + "-" + std::to_string(row.StageNumber());
}

std::vector<VOUIItemInfo> ChapterManager::GetStageRewardList(int stageId) const {
    const DRChapterStage& row = DataTableUtility::GetDRChapterStage(stageId);
    std::vector<VOUIItemInfo> rewards;
    // First-time rewards are listed only while the stage is not passed. Once StagePass has
    // recorded the win they are gone, so a list meant to include them has to be built before it.
    if (!IsStagePassed(stageId)) rewards = VOStageInfo::RewardCells(row.RewardFirst());
    for (VOUIItemInfo& reward : VOStageInfo::RewardCells(row.RewardCommon()))
        rewards.push_back(std::move(reward));
    // What the running battle has earned comes last; without a current battle the list holds only
    // the table's rewards. Duplicates are dealt with at the end, over all sources together.
    if (const IBattleRewards* battle = IBattleRewards::Current())
        for (VOUIItemInfo& reward : RewardUtility::VOItemInfoToVOUIItemInfo(battle->GetBattleRewardList()))
            rewards.push_back(std::move(reward));
    return RewardUtility::GetRewardListExceptDuplicate(rewards);
}

std::optional<std::string> ChapterManager::CheckStageUnlockStatus(int stageId) const {
    const DRChapterStage& row = DataTableUtility::GetDRChapterStage(stageId);
    const int chapterId = GetChapterIdByIndex(row.Chapter());
    // The first obstacle found decides the text, so the order of the checks is the order in which
    // the player is told of them: chapter, previous stage, then the normal mode for a difficult
    // stage. nullopt means that nothing stands in the way.
    if (!IsChapterUnlock(chapterId, row.StageDifficulty()))
        return Localized("text_chapter_1_prompt_unlockchapter");
    const int previous = GetPrevStageId(chapterId, stageId);
    // The -1 of a first stage without a predecessor fails the test for a positive id and is
    // skipped.
    if (previous > 0 && !IsStagePassed(previous)) return Localized("text_chapter_prompt_unlockstage");
    if (row.StageDifficulty() == DifficultDifficulty) {
        const auto normal = DataTableUtility::GetDRChapterStageList(row.Chapter(), NormalDifficulty);
        if (!normal.empty() && !IsStagePassed(chapterId, normal.back()->Id())) {
            fw::LocalizationComponent* localization = GameEntry::Localization();
            const char* key = "text_chapter_prompt_unlockstage1";
            return localization != nullptr ? localization->GetString(key, row.Chapter()) : key;
        }
    }
    return std::nullopt;
}

// ---- Changes ----

void ChapterManager::ChapterUnlock(int chapterId, int difficulty) {
    // Every refusal fires a failure event, so a listener gets an answer in either case; logged
    // only decides whether the message also goes to the log.
    auto refuse = [&](const std::string& message, bool logged) {
        if (logged) fw::Log::Info(message);
        FireGameEvent(this, DBChapterUnlockEvent::Create(chapterId, DBResponseResultEnum::FAILURE, message));
    };
    if (IsChapterUnlock(chapterId, difficulty)) return refuse("当前章节已解锁，不能重复解锁！", true);
    const DRChapterBase& row = DataTableUtility::GetDRChapterBaseById(chapterId);
    // From the second chapter on, the chapter before must be unlocked and complete in the same
    // difficulty: difficult chapter 3 needs all difficult stages of chapter 2. Chapter 1 has no
    // such condition, and test data lifts it for the others.
    if (row.Chapter() >= 2 && !IsTestData()) {
        const int previous = GetPrevChapterId(chapterId);
        if (!IsChapterUnlock(previous, difficulty)) return refuse("前一章节未解锁！", true);
        if (!IsChapterMainRouteNormalModeAllPass(previous, difficulty))
            return refuse("上一章节未通关所有主线普通关卡!", true);
    }
    // Refused even with test data, with an empty message and no log line.
    if (row.IsTestChapter()) return refuse("", false);

    auto chapter = MakeDB<DBChapterInfo>();
    chapter->ChapterId = chapterId;
    chapter->ChapterIndex = row.Chapter();
    chapter->IsUnlock = true;
    // The chapter starts with its first stage already unlocked, so no StageUnlock and no stage
    // event is needed for it.
    auto first = MakeDB<DBStageInfo>();
    const auto stages = DataTableUtility::GetDRChapterStageList(row.Chapter(), difficulty);
    if (!stages.empty()) {
        first->stageId = stages.front()->Id();
        first->stageState = StateUnlocked;
    }
    chapter->DBStageInfoList.push_back(first);
    Dict(difficulty).InsertOrAssign(chapterId, chapter);
    // Saving comes before the event, which carries its result. If the save fails, the chapter
    // still stays unlocked in memory.
    const bool saved = SaveData();
    fw::Log::Info("解锁章节！chapter=" + std::to_string(chapterId));
    FireGameEvent(this, DBChapterUnlockEvent::Create(chapterId, SaveResult(saved),
                                                     DBResponseEvent::MessageAfterSave(saved)));
}

void ChapterManager::StageUnlock(int stageId) {
    const DRChapterStage& row = DataTableUtility::GetDRChapterStage(stageId);
    const int chapterId = GetChapterIdByIndex(row.Chapter());
    const int difficulty = row.StageDifficulty();
    if (difficulty == DifficultDifficulty) {
        // A difficult stage waits silently for the stage before it and for the chapter's last normal
        // stage.
        const int previous = GetPrevStageId(chapterId, stageId);
        // -1 means that there is no earlier stage, which leaves only the condition on the normal
        // stages below.
        if (previous != -1 && !IsStagePassed(previous)) return;
        const auto normal = DataTableUtility::GetDRChapterStageList(row.Chapter(), NormalDifficulty);
        if (normal.empty() || !IsStagePassed(chapterId, normal.back()->Id())) return;
    }
    auto refuse = [&](const std::string& message, bool logged) {
        if (logged) fw::Log::Info(message);
        FireGameEvent(this,
                      DBChapterStageUnlockEvent::Create(stageId, DBResponseResultEnum::FAILURE, message));
    };
    DBRef<DBStageInfo> record = GetDBStageInfo(chapterId, stageId, difficulty);
    // Comes before the chapter check, so a stage that is already open is reported as such.
    // StagePass runs into this when a stage is replayed, since the following one is open by then.
    if (StageStateOf(record) > StateLocked) return refuse("当前关卡已解锁，不能重复解锁！", false);
    if (!IsChapterUnlock(chapterId, difficulty)) return refuse("当前关卡对应的章节未解锁！", false);
    if (!IsTestData()) {
        if (DataTableUtility::GetDRChapterBaseById(chapterId).IsTestChapter()) return refuse("", false);
        // Stage 5 of the main route looks at stage 4 of that route, which has to be unlocked but
        // not passed. The first stage has nothing before it, and other routes are not checked.
        if (row.StageRoute() == MainRoute && row.StageNumber() > 1) {
            const DRChapterStage& before = DataTableUtility::GetDRChapterStage(
                row.Chapter(), MainRoute, difficulty, row.StageNumber() - 1);
            if (StageStateOf(GetDBStageInfo(chapterId, before.Id(), difficulty)) < StateUnlocked)
                return refuse("前一个主线关卡未解锁！stageId=" + std::to_string(stageId), true);
        }
    }
    // An existing locked record is changed in place, which avoids a second entry for the same
    // stage.
    if (record != nullptr) {
        record->stageState = StateUnlocked;
    } else {
        // The new record goes to the end of the chapter's list, which is what lets
        // GetUnlockedHighestStageInfo find it as the newest. The chapter's entry is there, as
        // IsChapterUnlock has just confirmed it.
        record = MakeDB<DBStageInfo>();
        record->stageId = stageId;
        record->stageState = StateUnlocked;
        (*Dict(difficulty).Find(chapterId))->DBStageInfoList.push_back(record);
    }
    const bool saved = SaveData();
    fw::Log::Info("解锁关卡！stageId=" + std::to_string(stageId));
    FireGameEvent(this, DBChapterStageUnlockEvent::Create(stageId, SaveResult(saved),
                                                          DBResponseEvent::MessageAfterSave(saved)));
}

void ChapterManager::StagePass(int stageId) {
    const DRChapterStage& row = DataTableUtility::GetDRChapterStage(stageId);
    const int chapterId = GetChapterIdByIndex(row.Chapter());
    const int difficulty = row.StageDifficulty();
    const DBRef<DBStageInfo> record = GetDBStageInfo(chapterId, stageId, difficulty);
    // A stage without a record ends here too, so record is not null below.
    if (StageStateOf(record) == StateLocked) {
        FireGameEvent(
            this, DBChapterStagePassEvent::Create(stageId, DBResponseResultEnum::FAILURE, "关卡未解锁！"));
        return;
    }
    // Has to come before the unlocking below: ChapterUnlock wants every stage of the chapter
    // before passed, and StageUnlock wants the same of a difficult stage's predecessor. Set later,
    // this stage itself would block what it opens.
    record->stageState = StatePassed;
    // Holds the stage number within the chapter, not the id. A boss beaten again sets it as well.
    if (row.StageType() == BossStageType) m_PassBoss = row.StageNumber();

    const int order = GetStageOrder(chapterId, stageId);
    const int next = GetNextChapterId(chapterId);
    // No chapter follows this one, so only a further stage can open; after the last stage of the
    // list there is none.
    if (next == 0) {
        if (const int nextStage = GetNextStageId(chapterId, stageId); nextStage != 0) StageUnlock(nextStage);
    } else if (order == 2) {
        ChapterUnlock(next, difficulty);
    } else if (order == 1) {
        // The last normal stage opens two things: the next chapter in normal mode and this chapter
        // in difficult mode. The second still asks for the previous chapter's difficult stages,
        // except in chapter 1. On a replay both may already be open and are then refused with a
        // failure event.
        ChapterUnlock(next, difficulty);
        ChapterUnlock(chapterId, DifficultDifficulty);
    } else if (const int nextStage = GetNextStageId(chapterId, stageId); nextStage != 0) {
        StageUnlock(nextStage);
    }
    // The unlocks save on their own, but only when they succeed; this save covers a win that
    // opened nothing. Their events fire before the pass event.
    const bool saved = SaveData();
    FireGameEvent(this, DBChapterStagePassEvent::Create(stageId, SaveResult(saved),
                                                        DBResponseEvent::MessageAfterSave(saved)));
}

void ChapterManager::CheckUnlockStage(int difficulty) {
    const std::optional<VOStageInfo> newest = GetUnlockedHighestStageInfo(difficulty);
    // A newest stage that is open but not yet passed opens no branch.
    if (!newest || newest->StageState != StatePassed) return;
    // The request still goes through all the checks of StageUnlock, which may refuse it.
    for (const BranchOpening& branch : {NormalBranch, DifficultBranch})
        if (newest->StageId == branch.passedStageId) StageUnlock(branch.openedStageId);
}

// ---- Chapter maps ----

SceneChapter& ChapterManager::GetScene(int difficulty) {
    return difficulty == NormalDifficulty ? *m_Normal : *m_Diff;
}

SceneChapter& ChapterManager::m_CurrentScene() {
    return GetScene(m_SelectDiff);
}

void ChapterManager::InitSceneCtrl() {
    m_Diff->InitChapter();
    m_Normal->InitChapter();
    LoadArrow();
}

void ChapterManager::LoadArrow() {
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr) return;
    // Each call outdates the loads before it: if a second call starts while the first still loads,
    // the first result carries the older serial and is dropped, so no second arrow appears.
    const int serial = ++m_ArrowLoadSerial;
    fw::LoadAssetCallbacks callbacks;
    callbacks.success = [this, serial](const std::string&, std::shared_ptr<const fw::Asset> asset, float,
                                       const std::any&) {
        if (serial != m_ArrowLoadSerial) return;
        engine::Engine* engine = engine::Engine::Current();
        if (engine == nullptr || asset == nullptr || asset->Prefab() == nullptr) return;
        // An arrow from an earlier load is destroyed first, as m_Arrow can refer to only one.
        if (engine::GameObject* older = m_Arrow.Get()) engine::Object::Destroy(older);
        engine::GameObject& arrow = engine->GetWorld().Instantiate(asset->Prefab()->root);
        // Stays hidden until SetArrowPos has put it over a stage.
        arrow.SetActive(false);
        m_Arrow = &arrow;
    };
    callbacks.failure = [](const std::string& assetName, fw::LoadStatus, const std::string& errorMessage,
                           const std::any&) {
        fw::Log::Warning("关卡标记加载失败：'" + assetName + "'，" + errorMessage);
    };
    resource->LoadAsset(AssetUtility::GetChapterMapAsset(LevelArrowAssetName), std::move(callbacks));
}

engine::GameObject* ChapterManager::Arrow() const {
    return m_Arrow.Get();
}

void ChapterManager::RecordSceneAllData() {
    m_Normal->RecordSceneData();
    m_Diff->RecordSceneData();
}

bool ChapterManager::BattleLineLoadComplet() {
    // Can be asked repeatedly while the map loads; each call after that moves the camera again and
    // returns true.
    if (!m_CurrentScene().IsLoadComplete()) return false;
    MoveCameraToCurrentLine();
    return true;
}

void ChapterManager::MoveCameraToCurrentLine() {
    // The main camera is looked up only while an engine exists. Without a camera or a camera point
    // the view stays where it is.
    engine::Camera* camera = engine::Engine::Current() != nullptr ? engine::Camera::Main() : nullptr;
    if (const std::optional<engine::Vector3> point = m_CurrentScene().GetCameraPoint();
        point && camera != nullptr)
        camera->GetTransform().SetPosition(*point);
}

bool ChapterManager::CheckSceneChapterProgress() {
    // Tells whether the shown map belongs to the newest unlocked chapter of the selected
    // difficulty. The highest id is turned into an index first, because the scene stores an index.
    return GetChapterIndexById(GetHighestUnlockChapterId(m_SelectDiff)) ==
           m_CurrentScene().m_SceneChapterIndex;
}

bool ChapterManager::CheckSceneStageProgress() {
    const std::optional<VOStageInfo> newest = GetUnlockedHighestStageInfo(m_SelectDiff);
    return newest && m_CurrentScene().m_SceneStageIndex == newest->StageNumber;
}

int ChapterManager::GetCurrentSceneChapterIndex() {
    return m_CurrentScene().m_SceneChapterIndex;
}

int ChapterManager::GetCurrentSceneStageIndex() {
    return m_CurrentScene().m_SceneStageIndex;
}

void ChapterManager::UpDateSceneChapterProgress() {
    MoveCameraToCurrentLine();
    // Ends what is still shown or being drawn before the line is started anew, and hides the
    // arrow, which comes back only through SetArrowPos.
    HideLine();
    SceneChapter& scene = m_CurrentScene();
    // A boss beaten since the last refresh is shown once, when the line is drawn.
    std::function<void()> step = [this] {
        // m_PassBoss is read when the step runs, not when it is built, and reset afterwards so
        // that the next refresh does not show the boss again. Until a step runs, the boss stays
        // waiting.
        if (m_PassBoss == -1) return;
        m_CurrentScene().PassBoss(m_PassBoss);
        m_PassBoss = -1;
    };
    // A map other than the newest chapter's is drawn with all its stages behind the player; only
    // the newest one is drawn up to the current stage.
    bool allPass = true;
    if (CheckSceneChapterProgress()) {
        scene.RecordSceneData();
        allPass = false;
    }
    if (CheckSceneStageProgress()) {
        // The earlier step is moved into the new one, so the boss marker is revealed first and the
        // arrow placed after it. Capturing step by reference instead would make it call itself.
        step = [this, passBoss = std::move(step)] {
            passBoss();
            SetArrowPos();
        };
    }
    scene.ShowLineAni(scene.m_SceneStageIndex, step, allPass);
    // Fired as soon as the drawing has been requested, without waiting for step.
    FireGameEvent(this, SceneChapterUpDateCompletEvent::Create());
}

void ChapterManager::HideLine() {
    if (engine::GameObject* arrow = m_Arrow.Get()) arrow->SetActive(false);
    m_CurrentScene().HideLine();
}

void ChapterManager::SwitchDiff(int statu) {
    m_SelectDiff = statu;
    HideLine();
    UpDateSceneChapterProgress();
}

void ChapterManager::MoveNextChapter() {
    m_CurrentScene().MoveNextChapter([this] { SetArrowPos(); });
}

void ChapterManager::SetArrowPos() {
    engine::GameObject* arrow = m_Arrow.Get();
    // The arrow loads asynchronously, so there may be none yet; then nothing is placed.
    if (arrow == nullptr) return;
    SceneChapter& scene = m_CurrentScene();
    arrow->GetTransform().SetPosition(scene.GetStagePos(scene.m_SceneStageIndex));
    arrow->SetActive(true);
    const std::optional<VOStageInfo> newest = GetUnlockedHighestStageInfo(m_SelectDiff);
    // The titles are emptied when no stage is unlocked, so that an earlier title does not stay on
    // the arrow.
    for (engine::Text3D* title : arrow->FindAllInChildren<engine::Text3D>(true))
        title->text = newest ? newest->StageTitle : std::string();
}

} // namespace game
