#pragma once
// The panels of the hero cultivation form around a hero not owned and its skills: the unlock offer
// (buy the hero with diamonds, or go where it can be won), the ways-to-get panel it opens, and the
// skill description panel that lists a skill's text for every level, its top form and its buff form.
#include <optional>
#include <vector>

#include "game/heroes/VONewRoleInfo.h"

namespace uikit {
class Controller;
class GComponent;
class GObject;
class ListView;
class Transition;
} // namespace uikit

namespace game {

class JumpPanel {
public:
    void Init(uikit::GComponent* root);
    // Shows the hero's ways to get it, one entry per way of its row; a way's "goto" jumps there and
    // closes the hero screen when the jump opened something, else tells why nothing opened.
    void Open(int roleId);
    // Hides the panel, except while its opening animation plays.
    void Close();
    // Hides the panel at once (a new hero shown).
    void Hide();
    bool CanClose() const { return m_IsCanClose; }
    // Opens the form of the way with its area as data. False when the function behind the form is
    // locked, and also when nothing opened (the mall while purchases are switched off), so a caller
    // that closes its own form on a jump keeps it open then.
    bool JumpToForm(int jumpType, int area);
    bool IsOpen() const;

private:
    uikit::GComponent* m_Root = nullptr;
    uikit::ListView* m_List = nullptr;
    uikit::Transition* m_OpenAni = nullptr;
    std::vector<std::vector<int>> m_Ways;
    std::vector<std::vector<int>> m_UnlockConditional;
    bool m_IsCanClose = true;
};

class RoleBottomArmsPanel {
public:
    void Init(uikit::GComponent* root);
    void Refresh(const VONewRoleInfo& data);
    void BuyRole();
    void OnJumpPanel();
    void JumpForm(int jumpType);
    JumpPanel& Jump() { return m_JumpPanel; }

private:
    uikit::GComponent* m_Root = nullptr;
    uikit::Controller* m_CtrlDiamond = nullptr;
    uikit::GObject* m_BtnBuy = nullptr;
    uikit::Controller* m_CtrlBtnStatu = nullptr;
    std::optional<VONewRoleInfo> m_Data;
    uikit::GObject* m_JumpBtn = nullptr;
    JumpPanel m_JumpPanel;
};

class SkillDescribePanel {
public:
    // One line of the panel: a skill level (type 0), the top form (1) or the buff form (2).
    struct Entry {
        int SkillId = 0;
        int SignSkillId = 0;
        int SkillLevel = 0;
        int SkillType = 0;
        int BestValue = 0;
    };

    explicit SkillDescribePanel(uikit::GComponent* root);
    void ShowDescribePanel(int skillSingleId);
    void Close();
    const std::vector<Entry>& Entries() const { return m_SkillInfos; }

private:
    void RenderEntry(int index, uikit::GObject* item);

    uikit::GComponent* m_UiRoot = nullptr;
    uikit::ListView* m_SkillList = nullptr;
    std::vector<Entry> m_SkillInfos;
};

} // namespace game
