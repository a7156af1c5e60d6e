#pragma once
// Arrows at the edge of the battle screen towards what lies outside the camera's view, each with its
// distance from the main hero: the spider mode's air boxes (one per box, in its air-drop kind's look),
// heroes waiting to join (on a circle round the screen's centre) and the nearest pickup on the ground.
// Each BattleShowGuidePointEventArgs rebuilds the arrows of its kind; arrows are kept for reuse.
//
// Places are the panel root's own UI coordinates (origin top left, y downwards); a target is placed in
// them by projecting its world position through the main camera.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/battle/events/GuideTypeEnum.h"
#include "game/ui/UIPanelLogicBase.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class GObject;
}

namespace game {

class BattleFormPointGuidePanel : public UIPanelLogicBase {
public:
    // Where the main hero stands and where a world position falls on the panel; the battle's own (the
    // main hero, the main camera) where a member is empty. Nullopt: no hero, or no camera.
    struct View {
        std::function<std::optional<engine::Vector3>()> hero;
        std::function<std::optional<engine::Vector2>(const engine::Vector3&)> toLocal;
    };
    static void SetView(View view);

    using UIPanelLogicBase::UIPanelLogicBase;
    ~BattleFormPointGuidePanel() override;

    void OnInitUI(uikit::GComponent* root) override;
    void OnClose() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnUpdateShowPoint(void* sender, const fw::GameEventArgs& e);

    // The arrows shown of a kind, in the order they were placed.
    std::vector<uikit::GObject*> Arrows(GuideTypeEnum kind) const;
    // The most arrows shown at once per kind since the form opened.
    const std::map<GuideTypeEnum, int>& MostShown() const { return m_MostShown; }
    int ScaledPixelWidth() const { return m_ScaledPixelWidth; }
    int ScaledPixelHeight() const { return m_ScaledPixelHeight; }

private:
    using ArrowPtr = std::shared_ptr<uikit::GObject>;
    struct Shown {
        std::string key;
        ArrowPtr arrow;
        std::string item;
    };

    void ReturnAll(GuideTypeEnum kind);
    // Places an arrow of the package item towards the target; false when the target is on screen.
    bool PlaceArrow(GuideTypeEnum kind, const std::string& key, const std::string& item,
                    const engine::Vector3& hero, const engine::Vector3& target, int page);
    void SetUiPosOvDistance(uikit::GObject& arrow, GuideTypeEnum kind, const engine::Vector2& point,
                            float distance);
    void CountShown(GuideTypeEnum kind);

    // Free arrows by package item (an air box's item names its air-drop kind).
    std::map<std::string, std::deque<ArrowPtr>> m_ArrowObjectPool;
    std::map<GuideTypeEnum, std::vector<Shown>> m_DirectionDic;
    std::map<GuideTypeEnum, int> m_MostShown;
    int m_ScaledPixelWidth = 0;
    int m_ScaledPixelHeight = 0;
    engine::Vector2 m_ScreenCenterPoint;
};

} // namespace game
