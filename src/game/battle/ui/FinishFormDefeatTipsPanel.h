#pragma once
// The finish form's tips after a defeat: up to three ways to grow stronger, picked once when the panel
// is made, each taking the player back to the menu on the page where it is done.
#include <functional>
#include <vector>

#include "game/battle/ui/FormSkipInfo.h"
#include "game/ui/UIPanelLogicBase.h"

namespace uikit {
class GObject;
class ListView;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class FinishFormDefeatTipsPanel : public UIPanelLogicBase {
public:
    static constexpr int MaxTips = 3;
    static constexpr int ClickSound = 20401;
    // Whether a tip's improvement can be made now.
    using TipCheck = std::function<bool(FailTitleType)>;

    // The checks default to the heroes placed in the teams (CanImprove).
    explicit FinishFormDefeatTipsPanel(uikit::GComponent* root, TipCheck check = nullptr)
        : UIPanelLogicBase(root), m_Check(check ? std::move(check) : TipCheck(&CanImprove)) {}

    void OnInitUI(uikit::GComponent* root) override;
    void OnInitLogic() override;

    void PlayAni();
    void OnItemClick(uikit::GObject* item);

    const std::vector<FormSkipInfo>& NowFormSkipInfoList() const { return m_NowFormSkipInfoList; }
    uikit::ListView* List() const { return m_List; }

    // Some hero in a team passes the kind's growth test; getting a relic always holds, wearing a relic
    // or a chip never does.
    static bool CanImprove(FailTitleType kind);

private:
    void OnItemRender(int index, uikit::GObject* item);

    TipCheck m_Check;
    uikit::TextField* m_TextTitle = nullptr;
    uikit::ListView* m_List = nullptr;
    uikit::Transition* trans = nullptr;
    std::vector<FormSkipInfo> m_TotalFormSkipInfoList;
    std::vector<FormSkipInfo> m_NowFormSkipInfoList;
};

} // namespace game
