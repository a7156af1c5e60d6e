#pragma once
// A script of the menu scene that keeps the chapter map's surroundings current: the title shows the
// chapter index the selected difficulty's map shows, and on a change of difficulty the scene's ambience
// (NavSceneSetting on the same object) takes the normal or the difficult preset and the difficulty
// lettering takes the sprite of the game's language (English, traditional or simplified Chinese; other
// languages keep the sprite).
//
// Authored fields: {"m_ChapterTitle": "<child path of a Text3D>", "chapterRender_Font": "<child path of
// a SpriteRenderer>", "ambient": ["<normal preset>", "<difficult preset>"], "chapter_En_Simple",
// "chapter_En_Hard", "chapter_Tw_Simple", "chapter_Tw_Hard", "chapter_Cn_Simple", "chapter_Cn_Hard":
// "<sprite>"}.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Renderer.h"
#include "engine/core/Ref.h"

namespace game {

class NavSceneSetting;

class SceneChapterUpdate : public engine::Behaviour {
public:
    SceneChapterUpdate() = default;
    SceneChapterUpdate(const SceneChapterUpdate& other) = default;

    void Load(const nlohmann::json& fields) override;

    std::string m_ChapterTitlePath;
    std::string chapterRenderFontPath;
    std::array<std::string, 2> ambient;
    std::string chapter_En_Simple;
    std::string chapter_En_Hard;
    std::string chapter_Tw_Simple;
    std::string chapter_Tw_Hard;
    std::string chapter_Cn_Simple;
    std::string chapter_Cn_Hard;

    engine::Ref<engine::Text3D> m_ChapterTitle;
    engine::Ref<engine::SpriteRenderer> chapterRender_Font;
    engine::Ref<NavSceneSetting> m_SceneSetting;
    // The chapter and difficulty last shown (0 at start).
    int m_Chapter = 0;
    int m_CurrentDiff = 0;

protected:
    void OnCreate() override;
    void OnFrameUpdate() override;
};

} // namespace game
