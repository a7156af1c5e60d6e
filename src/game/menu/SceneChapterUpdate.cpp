/*
 * Loads the authored names from JSON, turns the two child paths into component references at
 * creation, and then polls the chapter manager on each frame. A component is written only when the
 * polled chapter or difficulty differs from the last one recorded. OnCreate reads the paths that
 * Load fills, so loading has to come first for the title and lettering to be found.
 */
#include "game/menu/SceneChapterUpdate.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/LocalizationComponent.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/GameEntry.h"
#include "game/scene_art/NavSceneSetting.h"

namespace game {

void SceneChapterUpdate::Load(const nlohmann::json& fields) {
    namespace content = engine::content;
    // The child paths and the sprites, read alike.
    static constexpr std::pair<const char*, std::string SceneChapterUpdate::*> Texts[] = {
        {"m_ChapterTitle", &SceneChapterUpdate::m_ChapterTitlePath},
        {"chapterRender_Font", &SceneChapterUpdate::chapterRenderFontPath},
        {"chapter_En_Simple", &SceneChapterUpdate::chapter_En_Simple},
        {"chapter_En_Hard", &SceneChapterUpdate::chapter_En_Hard},
        {"chapter_Tw_Simple", &SceneChapterUpdate::chapter_Tw_Simple},
        {"chapter_Tw_Hard", &SceneChapterUpdate::chapter_Tw_Hard},
        {"chapter_Cn_Simple", &SceneChapterUpdate::chapter_Cn_Simple},
        {"chapter_Cn_Hard", &SceneChapterUpdate::chapter_Cn_Hard},
    };
    // The table pairs each JSON key with a member pointer, so a further text field needs just one
    // more row.
    for (const auto& [member, field] : Texts)
        content::ReadIf(fields, member, this->*field, content::ReadString);
    // Without the key both presets keep what they held. A list of one or three entries throws,
    // because entries 0 and 1 are read by index below.
    if (const nlohmann::json* presets = content::FindMember(fields, "ambient")) {
        if (!presets->is_array() || presets->size() != 2)
            throw std::runtime_error("'ambient' must list two ambience presets: [normal, difficult]");
        for (size_t i = 0; i < 2; ++i)
            ambient[i] = content::ReadString((*presets)[i], "ambient");
    }
}

void SceneChapterUpdate::OnCreate() {
    engine::Transform& self = GetGameObject().GetTransform();
    // An empty path leaves the reference unset whatever FindPath returns for it, and the frame
    // update then skips the title.
    if (engine::Transform* title = self.FindPath(m_ChapterTitlePath);
        title != nullptr && !m_ChapterTitlePath.empty())
        m_ChapterTitle = title->GetGameObject().GetComponent<engine::Text3D>();
    if (engine::Transform* font = self.FindPath(chapterRenderFontPath);
        font != nullptr && !chapterRenderFontPath.empty())
        chapterRender_Font = font->GetGameObject().GetComponent<engine::SpriteRenderer>();
    m_SceneSetting = GetGameObject().GetComponent<NavSceneSetting>();
}

void SceneChapterUpdate::OnFrameUpdate() {
    ChapterManager& chapters = ChapterManager::Instance();
    const int chapter = chapters.GetCurrentSceneChapterIndex();
    // m_Chapter starts at 0, so a first index of 0 writes nothing and the title keeps its authored
    // text.
    if (chapter != m_Chapter) {
        if (engine::Text3D* title = m_ChapterTitle.Get()) title->text = std::to_string(chapter);
        m_Chapter = chapter;
    }
    const int diff = chapters.GetSelectDiff();
    if (diff == m_CurrentDiff) return;
    // Just 1 counts as simple; a difficulty of 2 or 3 takes ambient[1] and the Hard sprites.
    const bool simple = diff == 1;
    if (NavSceneSetting* setting = m_SceneSetting.Get()) setting->ambient = ambient[simple ? 0 : 1];
    if (engine::SpriteRenderer* font = chapterRender_Font.Get()) {
        const fw::LocalizationComponent* localization = GameEntry::Localization();
        // With no localization component the language is Unspecified, which falls to the default
        // case and keeps the sprite.
        switch (localization != nullptr ? localization->Language() : fw::Language::Unspecified) {
        case fw::Language::English:
            font->sprite = simple ? chapter_En_Simple : chapter_En_Hard;
            break;
        case fw::Language::ChineseTraditional:
            font->sprite = simple ? chapter_Tw_Simple : chapter_Tw_Hard;
            break;
        case fw::Language::ChineseSimplified:
            font->sprite = simple ? chapter_Cn_Simple : chapter_Cn_Hard;
            break;
        default:
            break;
        }
    }
    m_CurrentDiff = diff;
}

} // namespace game
