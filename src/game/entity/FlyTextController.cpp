/*
 * Spreads an object's combat texts over time so that a burst doesn't reach the screen in one
 * frame. Adding a text writes it into its kind's ring, and Update later takes the oldest from each
 * ring and passes it to the screen component. Texts therefore move only while the owner keeps
 * calling Update, except the one kind that skips the rings.
 */
#include "game/entity/FlyTextController.h"

#include <cstdlib>

#include "game/core/FlyTextComponent.h"
#include "game/core/GameEntry.h"

namespace game {

FlyTextController::FlyTextController(engine::Transform* target) : m_Target(target) {}

std::string FlyTextController::FormatValue(int value) {
    // Widened before taking the absolute value, since the lowest int has no positive counterpart
    // in int.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    // Integer division cuts the rest off: -12999 gives "12K", while 9999 stays "9999".
    if (magnitude > 9999) return std::to_string(magnitude / 1000) + "K";
    return std::to_string(magnitude);
}

void FlyTextController::AddFlyText(FlyTextTypeEnum type, FlyTextColorEnum color, int sizeType, int number) {
    if (number == 0) return;
    AddFlyText(type, color, sizeType, FormatValue(number));
}

void FlyTextController::AddFlyText(FlyTextTypeEnum type, FlyTextColorEnum color, int sizeType,
                                   const std::string& text) {
    const int kind = static_cast<int>(type);
    if (kind < 0 || kind >= KindCount) return;
    if (type == FlyTextTypeEnum::INVINCIBLE) {
        FlyTextData data;
        data.FlyTextType = type;
        data.FlyTextColor = color;
        data.SizeType = sizeType;
        data.FlyText = text;
        data.TargetTrans = m_Target;
        // Counted even when there is no screen component to show the text, as in Release.
        ++m_Shown[static_cast<size_t>(kind)];
        if (FlyTextComponent* screen = GameEntry::FlyText()) screen->ShowInvincibleFlyText(std::move(data));
        return;
    }
    std::unique_ptr<Queue>& made = m_Queues[static_cast<size_t>(kind)];
    if (!made) made = std::make_unique<Queue>();
    Queue& queue = *made;
    if (queue.count > MAX_FLY_TEXT_NUM) return;
    // The first free slot lies count places after the head, wrapping at six: head 4 with 3 waiting
    // gives 7 % 6 = 1. The check above keeps this from landing on a waiting text.
    FlyTextData& data = queue.slots[static_cast<size_t>((queue.head + queue.count) % (MAX_FLY_TEXT_NUM + 1))];
    data.FlyTextType = type;
    data.FlyTextColor = color;
    data.SizeType = sizeType;
    data.FlyText = text;
    data.TargetTrans = m_Target;
    data.FlyDirection = 1;
    ++queue.count;
}

void FlyTextController::Update(float deltaTime) {
    m_FlyTimer += deltaTime;
    // A long frame of 0.35 s still releases one text per kind, not three.
    if (!(m_FlyTimer > FLY_INTERVAL)) return;
    // The time past the interval is dropped.
    m_FlyTimer = 0.f;
    for (const std::unique_ptr<Queue>& made : m_Queues) {
        if (!made || made->count == 0) continue;
        Queue& queue = *made;
        FlyTextData& data = queue.slots[static_cast<size_t>(queue.head)];
        queue.head = (queue.head + 1) % (MAX_FLY_TEXT_NUM + 1);
        --queue.count;
        // Release takes its own copy, so the slot, already given up above, can be refilled without
        // changing the text on its way out.
        Release(data);
    }
}

void FlyTextController::Release(FlyTextData data) {
    ++m_Shown[static_cast<size_t>(data.FlyTextType)];
    if (FlyTextComponent* screen = GameEntry::FlyText()) screen->ShowFlyText(std::move(data));
}

void FlyTextController::Clear() {
    // Frees the rings with their waiting texts; the shown counts stay, and a kind's next text
    // makes a new ring.
    for (std::unique_ptr<Queue>& queue : m_Queues)
        queue.reset();
    m_FlyTimer = 0.f;
}

int FlyTextController::QueuedCount() const {
    int n = 0;
    for (const std::unique_ptr<Queue>& queue : m_Queues)
        n += queue ? queue->count : 0;
    return n;
}

int FlyTextController::Queued(FlyTextTypeEnum type) const {
    const int kind = static_cast<int>(type);
    if (kind < 0 || kind >= KindCount) return 0;
    const std::unique_ptr<Queue>& queue = m_Queues[static_cast<size_t>(kind)];
    return queue ? queue->count : 0;
}

std::vector<std::string> FlyTextController::QueuedTexts(FlyTextTypeEnum type) const {
    std::vector<std::string> out;
    const int kind = static_cast<int>(type);
    if (kind < 0 || kind >= KindCount) return out;
    const std::unique_ptr<Queue>& queue = m_Queues[static_cast<size_t>(kind)];
    if (!queue) return out;
    for (int i = 0; i < queue->count; ++i)
        out.push_back(queue->slots[static_cast<size_t>((queue->head + i) % (MAX_FLY_TEXT_NUM + 1))].FlyText);
    return out;
}

} // namespace game
