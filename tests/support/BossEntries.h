#pragma once
// What a battle mode does for a boss's tree in the boss tests: each entrance the tree asks for (with or
// without its timeline) is answered ENTER on the next frame, as once the entrance has played. It counts
// the requests.
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "game/enemy/BattleBossShowRequestEventArgs.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"

namespace game::battletest {

struct BossEntries {
    explicit BossEntries(fw::EventComponent& events) : m_Events(events) {
        m_Events.Subscribe(
            BattleBossShowRequestEventArgs::EventId(),
            fw::EventHandler::Bind(this, "boss-entries", [this](void*, const fw::GameEventArgs& e) {
                const auto& request = static_cast<const BattleBossShowRequestEventArgs&>(e);
                if (request.ExhibitType != BossExhibitEnum::ENTER &&
                    request.ExhibitType != BossExhibitEnum::ENTER_NO_TIMELINE)
                    return;
                ++requests;
                m_Events.Fire(nullptr, BattleBossShowResponseEventArgs::Create(BossExhibitEnum::ENTER,
                                                                               BattleModeEnum::CHAPTER));
            }));
    }
    ~BossEntries() {
        m_Events.Unsubscribe(
            BattleBossShowRequestEventArgs::EventId(),
            fw::EventHandler::Bind(this, "boss-entries", [](void*, const fw::GameEventArgs&) {}));
    }
    BossEntries(const BossEntries&) = delete;
    BossEntries& operator=(const BossEntries&) = delete;

    int requests = 0;

private:
    fw::EventComponent& m_Events;
};

} // namespace game::battletest
