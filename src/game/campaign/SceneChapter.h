#pragma once
// The chapter map of one difficulty in the main-menu scene: which chapter and stage it shows and the
// chapter assets it loaded for them ("ChapterMap_{difficulty}_{chapter}" of the chapter-map folder,
// placed in the menu scene and destroyed with it): the line on screen (m_Current) and, when the highest
// open chapter is a newer one, that chapter's line (m_Next), to which the camera flies when the player
// moves on. The map is ready once every load InitChapter started has arrived; a chapter asset that
// fails to load leaves it short, so the map never reports ready (the load's failure is logged).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/campaign/BattleLineManager.h"

namespace game {

class SceneChapter {
public:
    static constexpr const char* AssetPrefix = "ChapterMap_";
    // The camera's flight to the next chapter, in seconds of real time.
    static constexpr float MoveNextSeconds = 2.f;

    explicit SceneChapter(int diff) : m_Diff(diff) {}
    SceneChapter(const SceneChapter&) = delete;
    SceneChapter& operator=(const SceneChapter&) = delete;

    int Diff() const { return m_Diff; }
    // "ChapterMap_{difficulty}_{chapter}".
    std::string ChapterAssetName(int chapter) const;

    // The chapter index the map shows (0: none yet) and the stage number the player stands at.
    int m_SceneChapterIndex = 0;
    int m_SceneStageIndex = 0;
    // The readiness counter: 2 when both loads InitChapter asked for have arrived.
    int m_IsLoaded = 0;
    // InitChapter found no open chapter of the difficulty and no chapter shown: there is no map to wait
    // for, and the start-up goes on without one.
    bool m_NothingToShow = false;
    // The frame from which the map counts as ready: the one after InitChapter.
    int m_ReadyFrame = 0;

    // Loads the assets for the current progress into the menu scene loaded last: the chapter shown
    // (when there is one) and, when the highest open chapter differs, that one as the next line; a map
    // that shows no chapter yet moves to the highest open chapter, at stage 1, as its current line.
    void InitChapter();
    // Both loads are in and the current line exists, or the difficulty has no open chapter to show.
    bool IsLoadComplete() const;
    // Takes the position from the progress: the highest unlocked stage of the difficulty; a passed one
    // puts the player at the stage after it. Without any unlocked stage nothing changes.
    void RecordSceneData();

    void ShowLineAni(int stage, const std::function<void()>& callback, bool allPass);
    void HideLine();
    void PassBoss(int stageNum);
    // Takes the position from the progress; with a next line, the main camera flies to its camera point
    // in 2 s (in-out cubic), then the next line becomes the current one, shows from stage 1 with the
    // arrow step and SceneChapterUpDateCompletEvent is fired. Without a next line only the position is
    // taken.
    void MoveNextChapter(const std::function<void()>& arrow);
    // The current line's position of the stage's point; the origin without a current line.
    engine::Vector3 GetStagePos(int stage) const;
    // The current line's camera point, when there is a current line.
    std::optional<engine::Vector3> GetCameraPoint() const;

    BattleLineManager* GetCurrent() const { return m_Current.Get(); }
    BattleLineManager* GetNext() const { return m_Next.Get(); }

private:
    // Loads the chapter's asset; on success the instance (in the menu scene) goes to `loaded`.
    void LoadCurrentChapter(int chapter, std::function<void(engine::GameObject&)> loaded);
    // Loads the chapter's asset as the current (or next) line, initialised for the chapter.
    void LoadLine(int chapter, bool asCurrent);

    int m_Diff;
    engine::Ref<BattleLineManager> m_Current;
    engine::Ref<BattleLineManager> m_Next;
    // The scene the lines go to, and which InitChapter a load belongs to (a later one drops it).
    std::string m_SceneName;
    int m_LoadSerial = 0;
    // Lets a load or a flight that arrives after this map is gone do nothing.
    std::shared_ptr<bool> m_Life = std::make_shared<bool>(true);
};

} // namespace game
