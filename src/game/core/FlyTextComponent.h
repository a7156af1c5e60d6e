#pragma once
// The floating combat texts on screen: one pool of text items per kind, the layer they are drawn on, the
// placement of a text over its object (through the main camera to the screen, then onto the layer with
// the UI stage camera), the ten offsets damage numbers scatter over, and the items in use. Items are made
// only when a kind's pool has no free one and are never destroyed during play.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/FrameworkComponent.h"
#include "game/core/FlyTextData.h"
#include "game/core/FlyTextItems.h"

namespace uikit {
class GComponent;
}

namespace game {

class FlyTextComponent : public fw::FrameworkComponent {
public:
    static constexpr int CONST_OFFSET = 75;
    static constexpr int ReducePointsCount = 10;
    static constexpr int KindCount = 4;

    struct Pool {
        std::string name; // the kind's name ("REDUCE_CRIT")
        int capacity = 0;
        std::vector<std::unique_ptr<FlyTextItemBase>> items;
        std::vector<FlyTextItemBase*> free;
        // Items made from the template over the run.
        int created = 0;
        int InUse() const { return static_cast<int>(items.size() - free.size()); }
    };

    FlyTextComponent();
    ~FlyTextComponent() override;

    // Creates the pool of a kind, named after the kind, with the given capacity; the first pool made for
    // a kind stays.
    void CreateObjectPool(FlyTextTypeEnum type, int capacity);
    const Pool* GetPool(FlyTextTypeEnum type) const;
    int PoolCount() const;

    // Shows one text now over its object; nothing while disabled. A kind without a pool logs an error.
    void ShowFlyText(FlyTextData data);
    // The miss text: ignored while the last one still shows.
    void ShowInvincibleFlyText(FlyTextData data);
    // Ends one text and returns its item to its pool.
    void HideFlyTextItem(FlyTextItemBase* item);
    // Ends every text.
    void HideAllFlyTextItems();

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled) { m_IsEnabled = enabled; }

    // Moves every shown text's timeline on by elapsed seconds of game time and ends those that finish;
    // the miss text follows its object. Run by the frame with the scaled frame time.
    void Advance(float elapsed);
    void OnFrameUpdate() override;

    // Makes the item of a kind; a kind outside the four throws.
    std::unique_ptr<FlyTextItemBase> MakeItem(FlyTextTypeEnum type) const;

    // The ten damage offsets in screen pixels.
    static const std::array<engine::Vector2, ReducePointsCount>& ReducePoints();
    int ReducePointIndex() const { return m_ReducePointIndex; }
    // The camera that turns screen points into points of the layer; the UI stage camera unless set.
    void SetStageCamera(engine::Camera* camera) { m_StageCameraOverride = camera; }
    // The layer every item is drawn on.
    uikit::GComponent& InstanceRoot() const { return *m_InstanceRoot; }
    const std::vector<FlyTextItemBase*>& InUse(FlyTextTypeEnum type) const;
    // The texts shown so far by kind (for the run's report).
    const std::array<int, KindCount>& Shown() const { return m_Shown; }

    float MultipleAdd = 1.f;
    float MultipleReduce = 0.8f;
    float MultipleCrit = 0.8f;
    float MultipleInvincible = 1.f;

private:
    Pool* PoolOf(FlyTextTypeEnum type);
    FlyTextItemBase* Spawn(FlyTextTypeEnum type);
    // The object's point on the layer raised by lift screen pixels; false when there is none.
    bool LayerPoint(const FlyTextData& data, engine::Vector2 lift, engine::Vector2& out) const;
    void Place(FlyTextItemBase& item, FlyTextData& data);

    bool m_IsEnabled = true;
    std::array<std::unique_ptr<Pool>, KindCount> m_Pools;
    std::array<std::vector<FlyTextItemBase*>, KindCount> m_Using;
    std::array<int, KindCount> m_Shown{};
    std::shared_ptr<uikit::GComponent> m_InstanceRoot;
    FlyTextItemBase* m_InvincibleItem = nullptr;
    int m_ReducePointIndex = 0;
    // Its own stream: where a number scatters draws nothing from the battle's random numbers.
    engine::RandomGenerator m_Random{0x5eed};
    engine::Ref<engine::Camera> m_StageCameraOverride;
};

} // namespace game
