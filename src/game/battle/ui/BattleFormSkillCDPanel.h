#pragma once
// The cooldown ladder of the battle form: every skill the squad owns is an icon that climbs from the
// bottom marker to the top marker as its cooldown fills, grows through the second half, and pops ("t0")
// once the cooldown is 99 % full; the next cycle then starts a new icon at the bottom. The ladder reads the
// squad's cooldown table every frame and keeps no time of its own. Beside it, the description of one
// owned skill, opened from the pause panel.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/skills/BuffAttributeData.h"
#include "game/skills/VOGlobalSkillInfo.h"
#include "game/ui/UIPanelLogicBase.h"

namespace uikit {
class GObject;
class Loader;
class Transition;
class TextField;
} // namespace uikit

namespace game {

struct SkillCDData {
    SkillCDData() = default;
    SkillCDData(int sign, float elapsed, float full, bool moveOver)
        : m_SignID(sign), m_SkillCDTimer(elapsed), m_SkillCDTime(full), IsMoveOver(moveOver) {}
    int m_SignID = 0;
    float m_SkillCDTimer = 0.f;
    float m_SkillCDTime = 0.f;
    bool IsMoveOver = false;
};

// One icon of the ladder, on its "SkillIcon" component.
class BattleFormSkillCDIconItem : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;

    // A fresh cycle of the sign at half size, its family's icon shown.
    void SetInfo(int signId, float elapsed, float full);
    // Nothing once the icon has moved over or lost its component.
    void SetXY(float x, float y);

    SkillCDData m_SkillData;
    uikit::Loader* IconLoader() const { return m_IconLoader; }

private:
    uikit::Loader* m_IconLoader = nullptr;
};

class BattleFormSkillCDPanel : public UIPanelLogicBase {
public:
    using CooldownTable = engine::OrderedMap<int, DataBySkillCD>;
    static constexpr const char* IconPackage = "Battle";
    static constexpr const char* IconItem = "SkillIcon";

    using UIPanelLogicBase::UIPanelLogicBase;
    ~BattleFormSkillCDPanel() override;
    void OnInitUI(uikit::GComponent* root) override;
    void OnOpen() override;
    // Nothing while closed, hidden or frozen; else the ladder follows the squad's cooldown table.
    void OnUpdate(float elapseSeconds) override;
    void OnClose() override;

    // Frozen (around a boss's entrance) or running again; the form hides and shows the ladder with them.
    void PauseSkillCD() { IsPauseSkillCD = true; }
    void RecoverSkillCD() { IsPauseSkillCD = false; }
    bool IsPaused() const { return IsPauseSkillCD; }
    // A skill evolved: its icon goes at the next refresh and the sign's next entry starts a new one.
    void RemoveSkillIcon(int signId);

    // One refresh over a cooldown table (the squad's, each frame).
    void RefreshRoleSkill(const CooldownTable* table);

    // The icons on the ladder by sign.
    BattleFormSkillCDIconItem* IconOf(int signId) const;
    uikit::GComponent* IconComponentOf(int signId) const;
    int IconCount() const { return static_cast<int>(m_SkillItemDataList.size()); }
    uikit::GObject* TopPoint() const { return m_TopPoint; }
    uikit::GObject* BottomPoint() const { return m_BottomPoint; }

private:
    void ProgressPosition(BattleFormSkillCDIconItem& item);
    // Hides the icon, takes it off the ladder and drops it.
    void DropIcon(int signId);

    uikit::GObject* m_TopPoint = nullptr;
    uikit::GObject* m_BottomPoint = nullptr;
    std::map<int, uikit::GComponent*> m_SkillItemList;
    std::map<int, std::unique_ptr<BattleFormSkillCDIconItem>> m_SkillItemDataList;
    std::vector<std::pair<BattleFormSkillCDIconItem*, uikit::GComponent*>> BackPool;
    // Icons that popped this refresh, dropped after the pass over the icons.
    std::vector<int> m_Popped;
    // Icons whose pop has ended, dropped at the next refresh.
    std::vector<std::pair<int, uikit::GComponent*>> m_Finished;
    bool isPanelClosed = true;
    bool IsPauseSkillCD = false;
};

class BattleFormSkillDescribePanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void OnOpen() override;

    // The skill's name and description: an evolution (kind 1) by its own title "title_max_{0}" of its row,
    // a level or buff skill (kinds 0 and 2) by its family's "title_level_{0}".
    void ShowSkillDescribePanel(const VOGlobalSkillInfo& info);
    // The click on "bg": the common click sound and hidden.
    void Close();

    static std::string TitleKey(const VOGlobalSkillInfo& info);
    const std::string& TitleText() const;
    const std::string& ContentText() const;

private:
    uikit::TextField* m_Title = nullptr;
    uikit::TextField* m_Content = nullptr;
    uikit::Transition* m_Trans = nullptr;
};

} // namespace game
