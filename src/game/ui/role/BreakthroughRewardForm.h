#pragma once
// Form 233, the nine breakthrough rewards of one hero with their claim states; a tap on any reward
// claims every claimable reward of the hero at once. A refused claim flies its message and keeps the
// form open; a claim closes it. The form listens to the claim's answer exactly while it is open.
#include <any>
#include <optional>

#include "game/heroes/VOBreakthroughRewardInfo.h"
#include "game/ui/WindowForm.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class GObject;
class ListView;
} // namespace uikit

namespace game {

class BreakthroughRewardForm : public WindowForm {
public:
    static constexpr int ItemCount = 9;

    BreakthroughRewardForm() = default;
    BreakthroughRewardForm(const BreakthroughRewardForm& other) : WindowForm(other) {}

    void OnInit(const std::any& userData) override;
    // User data: the hero's VOBreakthroughRewardInfo.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void CloseBtn(const std::any& context) override;

    void Refresh();
    uikit::ListView* RewardList() const { return m_RewardList; }

private:
    void OnItemRenderer(int index, uikit::GObject* item);
    void OnClickItem(uikit::GObject* item);
    void OnReceiveBreakthroughReward(void* sender, const fw::GameEventArgs& e);
    void AddEvent();
    void RemoveEvent();

    uikit::ListView* m_RewardList = nullptr;
    std::optional<VOBreakthroughRewardInfo> m_RewardData;
};

} // namespace game
