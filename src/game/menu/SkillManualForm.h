#pragma once
// The skill manual (form 287): the compound skills the player has reached, each as its two parts and
// the result, and stage by stage the skills that passing a normal chapter stage unlocks, greyed until
// the stage is passed. A tap on any skill icon shows its icon, name and description in the details
// pop-up.
#include <any>
#include <string>
#include <vector>

#include "game/skills/VOGlobalSkillInfo.h"
#include "game/ui/UIFormBase.h"

namespace uikit {
class GObject;
class GComponent;
class ListView;
class Loader;
class TextField;
} // namespace uikit

namespace game {

class DRChapterStage;
class DRNewSkillPPF;

// Plain record of a skill's icon and frame; nothing shows it.
struct SkillDetailsFormData {
    std::string IconBg;
    std::string Icon;
};

class SkillManualForm : public UIFormBase {
public:
    static constexpr int ClickSound = 40012;
    // Pages of a stage's skill icon ("c1"): the stage not passed yet, passed.
    static constexpr int PageLocked = 0;
    static constexpr int PageUnlocked = 1;
    // Kinds of an entry of a stage's UnLockSkills.
    static constexpr int KindSkill = 0;
    static constexpr int KindBuff = 2;

    SkillManualForm() = default;
    SkillManualForm(const SkillManualForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void CloseThis();
    // Shows the details of the skill the record names.
    void SkillItemBtn(const VOGlobalSkillInfo& info);

    const std::vector<const DRNewSkillPPF*>& SkillUnlock() const { return skillUnlock; }
    const std::vector<const DRChapterStage*>& Stages() const { return stages; }
    uikit::ListView* ComList() const { return comList; }
    uikit::ListView* UnlockList() const { return unlockList; }
    uikit::GComponent* Details() const { return details; }

private:
    void RenderCompound(int index, uikit::GObject* obj);
    void RenderStage(int index, uikit::GObject* obj);
    void BindSkill(uikit::GObject* button, const VOGlobalSkillInfo& info, bool isMax);

    uikit::Loader* title = nullptr;
    uikit::TextField* tip = nullptr;
    uikit::ListView* comList = nullptr;
    uikit::ListView* unlockList = nullptr;
    uikit::GObject* closeButton = nullptr;
    uikit::GComponent* details = nullptr;
    uikit::TextField* detailsTitle = nullptr;
    uikit::TextField* detailsSkillName = nullptr;
    uikit::Loader* detailsIcon = nullptr;
    uikit::TextField* detailsContent = nullptr;
    uikit::GObject* detailsClose = nullptr;
    std::vector<const DRNewSkillPPF*> comSkills;
    std::vector<const DRNewSkillPPF*> skillUnlock;
    std::vector<const DRChapterStage*> stages;
    int m_HighestPassed = 0;
};

} // namespace game
