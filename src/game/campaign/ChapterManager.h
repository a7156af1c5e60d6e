#pragma once
// The campaign progress: which chapters are open and which stages are locked, unlocked or passed, for
// the normal (1) and the difficult (2) campaign. It applies the unlock rules when a stage is won,
// keeps the progress in the "Chapter" module (saved after every change), announces every change with
// its database event, remembers the stage the next chapter battle plays and the difficulty the main
// page shows, and owns the two chapter maps of the menu scene with the stage marker "LevelArrow".
//
// Every operation that takes a difficulty uses the normal campaign for 1 and the difficult one for any
// other value. Refused changes never throw: they fire their event with FAILURE and a message and leave
// the progress and the file as they were. A stage or chapter id without a table row throws in the
// table lookup.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/base/SingletonBase.h"
#include "game/campaign/SceneChapter.h"
#include "game/campaign/VOChapterInfo.h"
#include "game/campaign/VOStageInfo.h"
#include "game/database/DBChapterInfo.h"
#include "game/database/DBTypes.h"
#include "game/heroes/VOUIItemInfo.h"

namespace engine {
class GameObject;
}

namespace game {

class DRChapterStage;

class ChapterManager : public SingletonBase<ChapterManager> {
public:
    using ChapterDict = DBDict<int, DBRef<DBChapterInfo>>;

    static constexpr const char* LevelArrowAssetName = "LevelArrow";
    static constexpr int StateLocked = 0;
    static constexpr int StateUnlocked = 1;
    static constexpr int StatePassed = 2;
    static constexpr int BossStageType = 2;

    ChapterManager();

    // Stage number of a boss stage passed since the last map refresh; -1 = none.
    int m_PassBoss = -1;
    // The stage the next chapter battle plays.
    int m_CurrentStageId = 0;
    // The difficulty the main page shows: 1 normal, 2 difficult.
    int m_SelectDiff = 1;

    // Loads the "Chapter" module, or starts two empty campaigns and saves them; makes both chapter maps
    // anew, forgets a passed boss and checks the stage unlocks of both difficulties. Safe to call twice.
    void Init();
    // From the module file (no text) or from a module text (a cloud restore).
    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    bool SaveData();
    // The chapter a new player starts in (normal difficulty).
    static constexpr int FirstChapterId = 1001;
    // After the chapter module had to be made new over a save that could not be read: the first chapter
    // is unlocked again, so the player has a stage to play.
    void RestoreFirstChapter();

    // ---- Chapters ----
    // 0 for chapter id 0, else the chapter index of the chapter's row.
    int GetChapterIndexById(int chapterId) const;
    // The id of the chapter with that index (index - 1 only above 1, index + 1); 0 when there is none.
    int GetChapterIdByIndex(int chapterIndex) const;
    int GetPrevChapterId(int chapterId) const;
    int GetNextChapterId(int chapterId) const;
    // The largest open chapter id of the difficulty; 0 when none is open.
    int GetHighestUnlockChapterId(int difficulty) const;
    bool IsChapterUnlock(int chapterId, int difficulty) const;
    const ChapterDict& GetUnlockChapterInfoDict(int difficulty) const;
    // Every stage of the chapter at that difficulty is passed.
    bool IsChapterMainRouteNormalModeAllPass(int chapterId, int difficulty) const;
    bool IsChapterMainRouteDifficultyModeAllPass(int chapterId) const;
    // Every chapter of the table at that difficulty, in table order, with its progress (locked without
    // a record). The test chapter is listed only with the test data switch on.
    std::vector<VOChapterInfo> GetAllVOChapterInfo(int difficulty) const;
    // The chapter of that list; none (logged "章节{0}不存在！") when it is not listed.
    std::optional<VOChapterInfo> GetVOChapterInfoById(int chapterId, int difficulty) const;
    // The boss stages of the chapter at that difficulty, in table order.
    std::vector<const DRChapterStage*> GetHasBossId(int chapterIndex, int difficulty) const;

    // ---- Stages ----
    // The progress record of the stage in that chapter, at the stage's own difficulty or the one given;
    // null when there is none.
    DBRef<DBStageInfo> GetDBStageInfo(int chapterId, int stageId) const;
    DBRef<DBStageInfo> GetDBStageInfo(int chapterId, int stageId, int difficulty) const;
    bool IsStagePassed(int chapterId, int stageId) const;
    bool IsStagePassed(int stageId) const;
    bool IsStagePassedByIndex(int chapterIndex, int stageId) const;
    bool IsStageUnlock(int chapterId, int stageId) const;
    // The view record of a stage with its progress (state 0 without a record).
    VOStageInfo GetVOStageInfo(int stageId) const;
    VOStageInfo GetCurrentStageInfo() const;
    // The stage the next chapter battle plays.
    void SetCurrentStage(int stageId) { m_CurrentStageId = stageId; }
    int GetCurrentStageId() const { return m_CurrentStageId; }
    // The difficulty the main page shows; nothing else changes.
    int GetSelectDiff() const { return m_SelectDiff; }
    void SetSelectDiff(int diff) { m_SelectDiff = diff; }
    // The newest stage reached (state above 0) of the difficulty, walking the chapters in the order they
    // were opened; none when nothing is reached.
    std::optional<VOStageInfo> GetUnlockedHighestStageInfo(int difficulty) const;
    // The newest passed stage of the difficulty; without any, the first normal stage of chapter 1.
    int GetPassHighestStageId(int difficulty) const;
    // 1: the last normal stage of the chapter; 2: the last difficult one; 0 otherwise.
    int GetStageOrder(int chapterId, int stageId) const;
    // The stage after it at its difficulty, into the next chapter after the last one; 0 when none.
    int GetNextStageId(int chapterId, int stageId) const;
    // The stage before it at its difficulty, back into the previous chapter from stage 1; -1 when there
    // is no previous chapter.
    int GetPrevStageId(int chapterId, int stageId) const;
    // "{chapter index}-{stage number}" of the stage's row.
    std::string GetStagePage(int stageId) const;
    // What winning the stage gives: its first-win rewards until it is passed, its common rewards, and
    // what the current battle has collected, merged into one list.
    std::vector<VOUIItemInfo> GetStageRewardList(int stageId) const;
    // Why the stage cannot be played yet (a localized hint), or none when it may be unlocked.
    std::optional<std::string> CheckStageUnlockStatus(int stageId) const;

    // ---- Changes ----
    // Opens a chapter at a difficulty with its first stage unlocked, saves and fires
    // DBChapterUnlockEvent. An open chapter logs "当前章节已解锁，不能重复解锁！" and changes nothing.
    void ChapterUnlock(int chapterId, int difficulty);
    // Unlocks a stage, saves and fires DBChapterStageUnlockEvent.
    void StageUnlock(int stageId);
    // Marks an unlocked stage passed, opens what follows, saves and fires DBChapterStagePassEvent.
    void StagePass(int stageId);
    // The start-up repair of a campaign whose newest stage opens a branch.
    void CheckUnlockStage(int difficulty);

    // ---- Chapter maps ----
    // Loads the chapter assets of the difficult, then the normal map into the menu scene loaded last and
    // starts loading the stage marker "LevelArrow".
    void InitSceneCtrl();
    // Records the position of both maps from the progress.
    void RecordSceneAllData();
    // False until the map of the selected difficulty has loaded; then moves the main camera to the
    // current line's camera point (when there is a main camera) and answers true.
    bool BattleLineLoadComplet();
    // The map of the selected difficulty.
    SceneChapter& m_CurrentScene();
    SceneChapter& GetScene(int difficulty);
    // The stage marker, once it has loaded (hidden until placed).
    engine::GameObject* Arrow() const;
    // The map of the selected difficulty already shows the newest open chapter / stands at the newest
    // reached stage.
    bool CheckSceneChapterProgress();
    bool CheckSceneStageProgress();
    // The chapter index and stage number the map of the selected difficulty shows.
    int GetCurrentSceneChapterIndex();
    int GetCurrentSceneStageIndex();
    // Refreshes the map when the main page opens: draws the stage line, plays a boss passed since the
    // last refresh once, moves the map to a newer chapter and places the marker; then fires
    // SceneChapterUpDateCompletEvent.
    void UpDateSceneChapterProgress();
    // Hides the marker and the line of the selected map.
    void HideLine();
    // Shows the other difficulty's map.
    void SwitchDiff(int statu);
    // Moves the selected map to its next chapter, then places the marker.
    void MoveNextChapter();
    // Puts the marker on the map's stage, shows it and writes the newest reached stage's title on its
    // scene texts.
    void SetArrowPos();

private:
    ChapterDict& Dict(int difficulty);
    const ChapterDict& Dict(int difficulty) const;
    void LoadArrow();
    void MoveCameraToCurrentLine();
    static bool IsTestData();

    ChapterDict m_UnlockSimpleChapterDBInfoDict;
    ChapterDict m_UnlockDifficultChapterDBInfoDict;
    std::unique_ptr<SceneChapter> m_Normal;
    std::unique_ptr<SceneChapter> m_Diff;
    engine::Ref<engine::GameObject> m_Arrow;
    // Tells a marker load that a newer one was asked for.
    int m_ArrowLoadSerial = 0;
};

} // namespace game
