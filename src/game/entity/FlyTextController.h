#pragma once
// The floating combat texts of one object. Each kind of text (a heal, a hit, a critical hit) waits in a
// queue of its own that takes a text only while it holds at most MAX_FLY_TEXT_NUM, so at most six wait
// and later ones are dropped; one timer for all kinds releases one waiting text of each kind once more
// than FLY_INTERVAL has passed. A miss goes to the screen at once. Numbers are shown without their sign,
// and those above 9999 in thousands followed by "K".
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/core/Ref.h"
#include "engine/core/SlotHeap.h"
#include "game/core/FlyTextData.h"

namespace game {

// On the objects' heap: every fighter's update reads it.
class FlyTextController : public engine::OnObjectHeap {
public:
    static constexpr int MAX_FLY_TEXT_NUM = 5;
    static constexpr float FLY_INTERVAL = 0.1f;
    static constexpr int KindCount = 4;

    explicit FlyTextController(engine::Transform* target);

    // 0 adds nothing.
    void AddFlyText(FlyTextTypeEnum type, FlyTextColorEnum color, int sizeType, int number);
    void AddFlyText(FlyTextTypeEnum type, FlyTextColorEnum color, int sizeType, const std::string& text);
    void Update(float deltaTime);
    // Empties every queue and restarts the timer.
    void Clear();

    // The text of a number as it flies: its absolute value, thousands with "K" above 9999.
    static std::string FormatValue(int value);

    int QueuedCount() const;
    int Queued(FlyTextTypeEnum type) const;
    // The texts of a kind waiting, oldest first.
    std::vector<std::string> QueuedTexts(FlyTextTypeEnum type) const;
    // The texts this object handed to the screen so far, by kind.
    const std::array<int, KindCount>& Shown() const { return m_Shown; }
    engine::Transform* Target() const { return m_Target.Get(); }

private:
    // A ring of the waiting texts of one kind; made on the kind's first text (most objects never show
    // most kinds, and a ring takes a few hundred bytes).
    struct Queue {
        std::array<FlyTextData, MAX_FLY_TEXT_NUM + 1> slots;
        int head = 0;
        int count = 0;
    };

    void Release(FlyTextData data);

    float m_FlyTimer = 0.f;
    engine::Ref<engine::Transform> m_Target;
    std::array<std::unique_ptr<Queue>, KindCount> m_Queues;
    std::array<int, KindCount> m_Shown{};
};

} // namespace game
