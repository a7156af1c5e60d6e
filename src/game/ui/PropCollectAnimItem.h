#pragma once
// One pooled flier of the item-collect animation: a component whose children are the icons that fly,
// together, along curves to a target image, which pulses as they land. Idle (Complete) between
// flights; the form reuses idle fliers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}
namespace tween {
class Sequence;
}
namespace uikit {
class GComponent;
class GObject;
} // namespace uikit

namespace game {

// One fly target: the component shown while items arrive, the image they fly to and pulse, and the
// particle effect placed on the target.
struct PropCollectAnimFormParentComData {
    uikit::GObject* TargetObj = nullptr;
    uikit::GObject* TargetImg = nullptr;
    engine::GameObject* Effect = nullptr;
};

// The targets by item id (and the backpack and the plain kind, which name no target).
enum class PropCollectAnimTargetEnum { Normal = 0, BackPack = 1, Diamond = 2, Money = 1001, Task = 4002 };

class PropCollectAnimItem {
public:
    // Whether no other flier of that item id is still flying.
    using LastOfIdTest = std::function<bool(int id)>;

    // The flier takes part in its root's life: root stays owned by the component tree.
    PropCollectAnimItem(uikit::GComponent* root, LastOfIdTest isLastOfId);

    void AddOnArrival(std::function<void(int id)> action);
    // Keeps the target and the item id, takes the target image's origin in the root's coordinates, and
    // sets the icon on every icon of the root.
    void SetInfo(const PropCollectAnimFormParentComData& target, const std::string& icon, int id);
    // Flies every icon from (x, y) to the target.
    void FlyAni(float x, float y);

    uikit::GComponent* Root() const { return m_Root; }
    int Id() const { return m_Id; }
    bool Complete() const { return m_Complete; }

    // The image scales to 1.3 and back as an item lands.
    static void AppendPulse(tween::Sequence& seq, uikit::GObject& img);
    // Shows the object; one at full alpha starts from 0 and fades in after half a second.
    static void ShowFadingIn(uikit::GObject& obj);
    // Fades out over 0.3 s, then hides at full alpha for the next time.
    static void FadeOutAndHide(uikit::GObject& obj);

    // Each icon's path has this many legs of this length; icon i takes StepTime + IconDelay x i a leg.
    static constexpr int PathPoints = 40;
    static constexpr float StepTime = 0.025f;
    static constexpr float IconDelay = 0.003f;

private:
    uikit::GComponent* m_Root = nullptr;
    LastOfIdTest m_IsLastOfId;
    std::vector<std::function<void(int)>> m_OnArrival;
    PropCollectAnimFormParentComData m_Target;
    engine::Vector2 m_TargetPos;
    int m_Id = 0;
    bool m_Complete = true;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

public:
    ~PropCollectAnimItem() { *m_Alive = false; }
    PropCollectAnimItem(const PropCollectAnimItem&) = delete;
    PropCollectAnimItem& operator=(const PropCollectAnimItem&) = delete;
};

} // namespace game
