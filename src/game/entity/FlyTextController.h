#pragma once
// The floating combat texts of one object: each kind of text (a heal, a hit, a critical hit, ...) has
// its own short queue, and every fly interval one queued text of each kind is shown. Numbers are shown
// without their sign, and those above 9999 in thousands followed by "K". The pooled text objects that
// draw them come with the battle interface; Shown() keeps the texts shown so far.
#include <array>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/core/Ref.h"
#include "engine/core/SlotHeap.h"
#include "game/core/FlyTextTypeEnum.h"

namespace game {

enum class FlyTextColorEnum { WHITE = 0, GREEN = 1, YELLOW = 2, RED = 3, GOLD = 4 };

struct FlyTextItem {
    FlyTextTypeEnum type = FlyTextTypeEnum::ADD;
    FlyTextColorEnum color = FlyTextColorEnum::WHITE;
    int size = 0;
    std::string text;
};

// On the objects' heap: every fighter's update reads it.
class FlyTextController : public engine::OnObjectHeap {
public:
    static constexpr float FlyInterval = 0.1f;
    static constexpr size_t QueueLimit = 10;
    // Shown() keeps the latest texts only.
    static constexpr size_t ShownLimit = 32;

    explicit FlyTextController(engine::Transform* target);

    // Queues the number; 0 is not shown. A full queue drops its oldest text.
    void AddFlyText(FlyTextTypeEnum type, FlyTextColorEnum color, int size, int value);
    void AddFlyText(FlyTextTypeEnum type, FlyTextColorEnum color, int size, const std::string& text);
    // Shows one queued text of each kind every FlyInterval seconds.
    void Update(float elapsed);
    void Clear();

    // The text of a number as it flies: its absolute value, thousands with "K" above 9999.
    static std::string FormatValue(int value);

    size_t QueuedCount() const;
    const std::vector<FlyTextItem>& Shown() const { return m_Shown; }
    engine::Transform* Target() const { return m_Target.Get(); }

private:
    // A lane holds at most QueueLimit texts, oldest first; most fighters never queue one, so a lane takes
    // no memory until its first text.
    struct Lane {
        std::vector<FlyTextItem> queue;
        float sinceLast = FlyInterval; // the first text shows at once
    };

    // No text queued and every lane past the interval: a frame then changes nothing that shows.
    bool m_Idle = true;
    engine::Ref<engine::Transform> m_Target;
    std::array<Lane, 4> m_Lanes;
    std::vector<FlyTextItem> m_Shown;
};

} // namespace game
