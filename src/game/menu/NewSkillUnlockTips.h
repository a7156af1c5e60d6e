#pragma once
// Form 307, the skills a newly passed stage adds to the battles' skill pool: every unlocked skill with
// its icon, name and description, and in a second list the compound skills among them beside the two
// skills they are made of. The items appear one after another, showTime apart, in real time. Its data:
// the unlock list, entries [kind, id] (kind 0 a hero skill row, 2 a buff skill row); without data, the
// list of the highest passed normal stage.
#include <any>
#include <memory>
#include <vector>

#include "game/ui/FGuiForm.h"

namespace uikit {
class GObject;
class ListView;
class Transition;
} // namespace uikit

namespace game {

class GameTimer;

class NewSkillUnlockTips : public FGuiForm {
public:
    static constexpr int SkillKind = 0;
    static constexpr int BuffKind = 2;

    NewSkillUnlockTips() = default;
    NewSkillUnlockTips(const NewSkillUnlockTips& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // Rebuilds the compound list from the unlock list; whether it holds any.
    bool CheckComSkill();
    void CloseBtn();

    const std::vector<std::vector<int>>& UnLockSkills() const { return m_UnLockSkills; }
    const std::vector<std::vector<int>>& UnLockComSkills() const { return m_UnLockComSkills; }
    uikit::ListView* SkillList() const { return m_SkillItemList; }
    uikit::ListView* ComSkillList() const { return m_ComSkillItemList; }

    float showTime = 0.1f;

private:
    void OnItemRenderer(int index, uikit::GObject* item);
    void OnComItemRenderer(int index, uikit::GObject* item);
    // Hides the item and shows it, with its first transition, index reveal steps later.
    void RevealLater(int index, uikit::GObject* item);
    // Stops every reveal still waiting, so that items of an earlier opening stay as the new one sets them.
    void CancelReveals();

    std::vector<std::vector<int>> m_UnLockSkills;
    std::vector<std::vector<int>> m_UnLockComSkills;
    bool isHaveComSkill = false;
    uikit::ListView* m_SkillItemList = nullptr;
    uikit::ListView* m_ComSkillItemList = nullptr;
    uikit::Transition* m_Anim = nullptr;
    std::vector<std::shared_ptr<GameTimer>> m_Reveals;
};

} // namespace game
