#pragma once
// Form 285, the VIP level-up: the previous and the new grade, and what the new level brings, each
// privilege marked new or raised by how much against the level before. Closed by a tap on the
// background once its opening has played.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "game/ui/FGuiForm.h"

namespace uikit {
class GObject;
class ListView;
class TextField;
} // namespace uikit

namespace game {

class DRVipPrivilegeLib;

class VipLevelTipsForm : public FGuiForm {
public:
    VipLevelTipsForm() = default;
    VipLevelTipsForm(const VipLevelTipsForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    // User data: the VIP row id held before the level-up.
    void OnOpen(const std::any& userData) override;
    // The background's tap: closes once closing is allowed.
    void OnBgClick();

    // One privilege row as the form shows it against the level before.
    struct Row {
        bool isNew = true;
        // The shown raise ("+10%"), empty when there is none.
        std::string addText;
        std::string desc;
    };
    Row DescribeRow(const DRVipPrivilegeLib& privilege) const;
    const std::vector<const DRVipPrivilegeLib*>& Shown() const { return m_CurVipInfos; }
    bool IsCanClose() const { return m_IsCanClose; }
    uikit::ListView* List() const { return m_SelectBar; }

private:
    void RenderRow(int index, uikit::GObject* item);
    bool HeldBefore(const DRVipPrivilegeLib& privilege) const;
    // The previous level's privilege of the type that this one raises, or null.
    const DRVipPrivilegeLib* PreviousOf(const DRVipPrivilegeLib& privilege) const;

    uikit::TextField* m_BeForVipLevelText = nullptr;
    uikit::TextField* m_CurVipLevelText = nullptr;
    uikit::ListView* m_SelectBar = nullptr;
    std::vector<const DRVipPrivilegeLib*> m_CurVipInfos;
    // Privilege type -> the previous level's privilege ids of it.
    std::map<int, std::vector<int>> m_BeforeType;
    bool m_IsCanClose = false;
};

} // namespace game
