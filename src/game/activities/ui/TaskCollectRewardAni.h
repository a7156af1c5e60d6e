#pragma once
// The fly-in of claimed rewards over a task view: eight icons per kind (money, activity points, hero
// experience) burst from the claimed item and fly into their counter, which pulses as they land.
#include <array>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tween/Sequence.h"

namespace uikit {
class GComponent;
class GGraph;
class GObject;
class TextField;
} // namespace uikit

namespace game {

class TaskCollectAniInfo {
public:
    int Id = 0;
    std::array<uikit::GObject*, 8> FlyCom{};
    uikit::GObject* TargetCom = nullptr;
    uikit::GObject* TargetShowCom = nullptr;
    engine::Ref<engine::ParticleSystem> Effect;
    engine::Vector2 TargetPos;
};

class TaskCollectRewardAni {
public:
    static constexpr int MoneyId = 1001;
    static constexpr int ActivityId = 4002;
    static constexpr int HeroExpId = 2001;

    // The three groups over the root's children 3-10, 11-18 and 19-26; activityTarget is where the
    // activity points land, in the root's coordinates.
    void Init(uikit::GComponent* root, const engine::Vector2& activityTarget);
    // One flight for every item object whose data holds an item id of a group; the groups that flew
    // and the root hide once it ends.
    void FlyAni(const std::vector<uikit::GObject*>& items);
    // The other flight: image i bursts at 0.1 x i s by a random offset (upwards with up) over 0.5 s, then
    // flies to the target over 0.5 s; each arrival pulses the target.
    static void FlyImages(const std::vector<uikit::GObject*>& images, const engine::Vector2& start,
                          const engine::Vector2& target, uikit::GObject* targetImage, bool up);

    const std::vector<TaskCollectAniInfo>& Groups() const { return m_Ani; }
    uikit::GComponent* Root() const { return m_Root; }

private:
    const TaskCollectAniInfo* GroupOf(int itemId) const;
    void Fly(tween::Sequence& sequence, const TaskCollectAniInfo& group, const engine::Vector2& from) const;

    uikit::GComponent* m_Root = nullptr;
    std::vector<TaskCollectAniInfo> m_Ani;
    uikit::TextField* m_TextMoney = nullptr;
    uikit::TextField* m_TextDiamond = nullptr;
};

} // namespace game
