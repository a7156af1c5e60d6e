#pragma once
// Form 277, the cloud cover: it stays open while the menu runs, takes no touches, and covers or
// uncovers the screen with its root's two transitions when a UICloudAnimEventArgs arrives (the screen
// behind it changes in between).
#include <any>

#include "game/ui/UIFormBase.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class GObject;
class Transition;
} // namespace uikit

namespace game {

class CloudAnimForm : public UIFormBase {
public:
    CloudAnimForm() = default;
    CloudAnimForm(const CloudAnimForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    bool IsCloudShown() const;

private:
    void OnCloudAnim(void* sender, const fw::GameEventArgs& e);

    uikit::GObject* m_Root = nullptr;
    uikit::Transition* m_CoverAni = nullptr;
    uikit::Transition* m_UncoverAni = nullptr;
};

} // namespace game
