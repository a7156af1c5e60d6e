#pragma once
// The finish form's reward list: the rows pop in one after another on unscaled time (a scale from 1.5
// back to 1 with a sound), the list scrolling so that each block of eleven starts at the top. After the
// double only the doubled copies pop; the rows shown before appear at once. A click on an ordinary item
// opens its details (form 214).
#include <memory>
#include <vector>

#include "game/heroes/VOUIItemInfo.h"
#include "game/ui/UIPanelLogicBase.h"
#include "tween/Sequence.h"

namespace uikit {
class GObject;
class ListView;
class Transition;
} // namespace uikit

namespace game {

class FinishFormRewardsPanel : public UIPanelLogicBase {
public:
    static constexpr int ScrollEvery = 11;
    static constexpr float StartDelay = 1.6f;
    static constexpr float DoubleStartDelay = 0.2f;
    static constexpr float PopScale = 1.5f;
    static constexpr float PopTime = 0.1f;
    static constexpr int PopSound = 10101;
    static constexpr int ClickSound = 20501;

    explicit FinishFormRewardsPanel(uikit::GComponent* root) : UIPanelLogicBase(root) {}
    ~FinishFormRewardsPanel() override;

    void OnInitUI(uikit::GComponent* root) override;
    // Closing stops the pops of the last fill.
    void OnClose() override;

    // Shows the list; doubleAni: the list holds the rows shown before and their doubled copies.
    void SetInfo(const std::vector<VOUIItemInfo>& list, bool doubleAni);
    // Plays the panel's entrance, when it has one.
    void PlayAni();
    void OnClickItem(uikit::GObject* item);

    uikit::ListView* RewardList() const { return m_RewardList; }
    const std::vector<VOUIItemInfo>& ItemInfoList() const { return m_ItemInfoList; }
    bool IsDoubleAni() const { return m_DoubleAni; }

private:
    void OnItemRender(int index, uikit::GObject* item);
    void StopPops();

    uikit::ListView* m_RewardList = nullptr;
    std::vector<VOUIItemInfo> m_ItemInfoList;
    uikit::Transition* trans = nullptr;
    tween::Sequence m_ItemAni;
    bool m_DoubleAni = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace game
