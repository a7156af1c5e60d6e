#include "game/entity/FlyTextController.h"

#include <cstdlib>

#include "engine/Transform.h"

namespace game {

FlyTextController::FlyTextController(engine::Transform* target) : m_Target(target) {}

std::string FlyTextController::FormatValue(int value) {
    const long long magnitude = std::llabs(static_cast<long long>(value));
    if (magnitude > 9999) return std::to_string(magnitude / 1000) + "K";
    return std::to_string(magnitude);
}

void FlyTextController::AddFlyText(FlyTextTypeEnum type, FlyTextColorEnum color, int size, int value) {
    if (value == 0) return;
    AddFlyText(type, color, size, FormatValue(value));
}

void FlyTextController::AddFlyText(FlyTextTypeEnum type, FlyTextColorEnum color, int size,
                                   const std::string& text) {
    Lane& lane = m_Lanes[static_cast<size_t>(type) % m_Lanes.size()];
    if (lane.queue.size() >= QueueLimit) lane.queue.erase(lane.queue.begin());
    lane.queue.push_back(FlyTextItem{type, color, size, text});
    m_Idle = false;
}

void FlyTextController::Update(float elapsed) {
    // An idle controller stays idle while no text is queued: its lanes only count on past the interval.
    if (m_Idle && elapsed >= 0.f) return;
    bool idle = true;
    for (Lane& lane : m_Lanes) {
        lane.sinceLast += elapsed;
        if (!lane.queue.empty() && !(lane.sinceLast < FlyInterval)) {
            lane.sinceLast = 0.f;
            if (m_Shown.size() >= ShownLimit) m_Shown.erase(m_Shown.begin());
            m_Shown.push_back(std::move(lane.queue.front()));
            lane.queue.erase(lane.queue.begin());
        }
        idle = idle && lane.queue.empty() && !(lane.sinceLast < FlyInterval);
    }
    m_Idle = idle;
}

void FlyTextController::Clear() {
    for (Lane& lane : m_Lanes) {
        lane.queue.clear();
        lane.sinceLast = FlyInterval;
    }
    m_Shown.clear();
    m_Idle = true;
}

size_t FlyTextController::QueuedCount() const {
    size_t n = 0;
    for (const Lane& lane : m_Lanes)
        n += lane.queue.size();
    return n;
}

} // namespace game
