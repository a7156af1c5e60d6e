#pragma once
// The chapter map of one difficulty in the main-menu scene: which chapter and stage it shows, the map
// object the menu scene holds for it ("ChapterMap_1" normal, "ChapterMap_2" difficult) and the camera
// point from which the map is seen. A map becomes ready one frame after InitChapter, the frame in
// which its pieces have settled in the loaded scene; a menu scene without the map object is still
// ready then (nothing to show, no camera point).
//
// The map's stages are the children "StagePoint_{n}" of its object. The line along them is drawn at
// once: its step runs as soon as it is shown. A boss passed on the map is recorded in the order shown.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class SceneChapter {
public:
    static constexpr const char* MapObjectPrefix = "ChapterMap_";
    static constexpr const char* CameraPointName = "CameraPoint";
    static constexpr const char* StagePointPrefix = "StagePoint_";

    explicit SceneChapter(int diff) : m_Diff(diff) {}

    int Diff() const { return m_Diff; }
    // "ChapterMap_{difficulty}".
    std::string MapObjectName() const;

    // The chapter index the map shows (0: none yet) and the stage number the player stands at.
    int m_SceneChapterIndex = 0;
    int m_SceneStageIndex = 0;

    // Takes the map of the loaded menu scene and starts its one-frame settling. A map that shows no
    // chapter yet moves to the highest unlocked chapter of its difficulty, at stage 1.
    void InitChapter();
    // InitChapter has run and its frame has passed (at once when no engine runs).
    bool IsLoadComplete() const;
    // Takes the position from the progress: the highest unlocked stage of the difficulty; a passed one
    // puts the player at the stage after it. Without any unlocked stage nothing changes.
    void RecordSceneData();

    // The map object, or null when the menu scene has none (or it was unloaded).
    engine::GameObject* MapObject() const;
    // The world position of the map's "CameraPoint" child, when both exist.
    std::optional<engine::Vector3> GetCameraPoint() const;

    // Shows the stage line from the stage on (every point locked when allPass) and runs the step when
    // the line is drawn.
    void ShowLineAni(int stage, const std::function<void()>& callback, bool allPass);
    void HideLine();
    // Shows a boss beaten on the stage of that number.
    void PassBoss(int stageNum);
    // Takes the position from the progress; when that is a newer chapter, the map moves there, shows its
    // line from stage 1, runs the step and fires SceneChapterUpDateCompletEvent. Without a newer chapter
    // only the position is taken.
    void MoveNextChapter(const std::function<void()>& arrow);
    // The world position of the stage's point; the origin when the map or the point is missing.
    engine::Vector3 GetStagePos(int stage) const;

    // What the map showed: the line is shown, from which stage, all locked; the bosses shown beaten.
    bool m_LineShown = false;
    int m_LineStage = 0;
    bool m_LineAllPass = false;
    std::vector<int> m_PassedBosses;

private:
    int m_Diff;
    engine::Ref<engine::GameObject> m_Map;
    bool m_Started = false;
    int m_ReadyFrame = 0;
};

} // namespace game
