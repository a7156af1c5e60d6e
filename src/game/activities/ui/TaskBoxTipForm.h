#pragma once
// Form 246, the activity-box tip: what a box holds, with a plain collection and a doubled one after a
// watched advertisement. The opener passes the rewards and what to do on collection.
#include <any>
#include <array>
#include <functional>
#include <vector>

#include "game/heroes/VOItemInfo.h"
#include "game/ui/FGuiForm.h"

namespace uikit {
class Button;
class ListView;
class Transition;
} // namespace uikit

namespace game {

class VOTaskBoxTipViewData {
public:
    std::vector<VOItemInfo> ViewData;
    // Called with true for the doubled collection.
    std::function<void(bool)> DoubleCollect;
};

class TaskBoxTipForm : public FGuiForm {
public:
    static constexpr const char* DoubleAdPosName = "任务活跃度奖励双倍";
    static constexpr int DoubleAdPosId = 0;

    TaskBoxTipForm() = default;
    TaskBoxTipForm(const TaskBoxTipForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    // User data: a VOTaskBoxTipViewData. Anything else is logged as an error and closes the tip.
    void OnOpen(const std::any& userData) override;

    void OnCollect();
    void OnDoubleCollect();
    const VOTaskBoxTipViewData& Data() const { return m_Data; }

private:
    std::array<uikit::Transition*, 2> m_OpenAni{};
    uikit::Button* m_DoubleCollectBtn = nullptr;
    uikit::Button* m_CollectBtn = nullptr;
    uikit::ListView* m_RewardList = nullptr;
    VOTaskBoxTipViewData m_Data;
};

} // namespace game
