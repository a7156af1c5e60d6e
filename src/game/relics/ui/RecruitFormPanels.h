#pragma once
// The panels of the recruit form: the two banner panels with their three rate-up heroes, the tab bar,
// the ticket and diamond counts, and the cost of a single and of a ten-draw.
#include <array>

#include "game/heroes/VOItemInfo.h"
#include "game/heroes/VONewRoleInfo.h"
#include "game/relics/VORecruitCardInfo.h"
#include "game/ui/UIPanelLogicBase.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
class Loader;
class TextField;
} // namespace uikit

namespace game {

// One rate-up hero: name, profession icon and star page; a click raises "ItemClick" with the hero.
class RecruitFormRoleInfoItem : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void SetInfo(const VONewRoleInfo& role);
    int RoleId() const { return m_RoleId; }

private:
    uikit::TextField* m_Name = nullptr;
    uikit::Loader* m_Location = nullptr;
    uikit::Controller* m_Star = nullptr;
    int m_RoleId = 0;
};

// A banner: its title and its three rate-up heroes, whose clicks it passes on as "ItemClick".
class RecruitFormCardPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void OnInitLogic() override;
    void OnOpen() override;
    // Shows the banner; a rate-up list that is not three heroes leaves the heroes as they were and logs
    // an error.
    void SetInfo(const VORecruitCardInfo& card);
    RecruitFormRoleInfoItem* RoleItem(int index) const { return m_Roles[static_cast<size_t>(index)]; }

private:
    uikit::TextField* m_Title = nullptr;
    std::array<RecruitFormRoleInfoItem*, 3> m_Roles{};
};

class RecruitFormPermanentPanel : public RecruitFormCardPanel {
public:
    using RecruitFormCardPanel::RecruitFormCardPanel;
};

class RecruitFormTimeLimitPanel : public RecruitFormCardPanel {
public:
    using RecruitFormCardPanel::RecruitFormCardPanel;
};

// The two tabs: a click on tab k shows page k and raises "OnTabClick" with k.
class RecruitFormTabBar : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void Click(int index);

private:
    uikit::Controller* m_Ctrl = nullptr;
};

// The ticket count and the diamond count; the shop button raises "ToShop".
class RecruitFormTopPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void SetInfo(const VOItemInfo& goldInfo, const VOItemInfo& consumeInfo);

private:
    uikit::TextField* m_Text1 = nullptr;
    uikit::TextField* m_Text2 = nullptr;
};

// One cost: the item's icon and count.
class RecruitFormConsumeItem : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void SetInfo(const VOItemInfo& item);

private:
    uikit::Loader* m_Icon = nullptr;
    uikit::TextField* m_Amount = nullptr;
};

} // namespace game
