/*
 * Checks two rules for the framework's event classes: their ids must not collide, and a pooled
 * instance must carry nothing over from its previous use.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/ReferencePool.h"
#include "framework/events/DictionaryLoadFailedEvent.h"
#include "framework/events/DictionaryLoadedEvent.h"
#include "framework/events/EntityHiddenEvent.h"
#include "framework/events/EntityShowFailedEvent.h"
#include "framework/events/EntityShownEvent.h"
#include "framework/events/FormClosedEvent.h"
#include "framework/events/FormOpenFailedEvent.h"
#include "framework/events/FormOpenedEvent.h"
#include "framework/events/SceneDependencyEvent.h"
#include "framework/events/SceneLoadFailedEvent.h"
#include "framework/events/SceneLoadProgressEvent.h"
#include "framework/events/SceneLoadedEvent.h"
#include "framework/events/SceneUnloadFailedEvent.h"
#include "framework/events/SceneUnloadedEvent.h"
#include "framework/events/SoundPlayFailedEvent.h"
#include "framework/events/SoundPlayedEvent.h"
#include "framework/events/TableLoadFailedEvent.h"
#include "framework/events/TableLoadedEvent.h"
#include "framework/events/WebRequestDoneEvent.h"
#include "framework/events/WebRequestFailedEvent.h"

namespace {

// A set drops duplicates, so it reaches 20 only if all twenty ids differ; two classes sharing one
// would give 19. A new event class needs a line in the list and a higher count.
TEST(FrameworkEventsTest, EveryFrameworkEventHasItsOwnId) {
    const std::set<int> ids = {
        fw::WebRequestDoneEvent::EventId(),    fw::WebRequestFailedEvent::EventId(),
        fw::TableLoadedEvent::EventId(),       fw::TableLoadFailedEvent::EventId(),
        fw::DictionaryLoadedEvent::EventId(),  fw::DictionaryLoadFailedEvent::EventId(),
        fw::SceneLoadedEvent::EventId(),       fw::SceneLoadFailedEvent::EventId(),
        fw::SceneLoadProgressEvent::EventId(), fw::SceneDependencyEvent::EventId(),
        fw::SceneUnloadedEvent::EventId(),     fw::SceneUnloadFailedEvent::EventId(),
        fw::EntityShownEvent::EventId(),       fw::EntityShowFailedEvent::EventId(),
        fw::EntityHiddenEvent::EventId(),      fw::FormOpenedEvent::EventId(),
        fw::FormOpenFailedEvent::EventId(),    fw::FormClosedEvent::EventId(),
        fw::SoundPlayedEvent::EventId(),       fw::SoundPlayFailedEvent::EventId(),
    };
    EXPECT_EQ(ids.size(), 20u);
}

TEST(FrameworkEventsTest, CreateTakesArgsFromThePoolAndSetsEveryMember) {
    // Starts from an empty pool, so the instance reused below can only be the one released here.
    fw::ReferencePool::ClearAll();
    auto* failed =
        fw::TableLoadFailedEvent::Create("Assets/GameMain/DataTables/Hero.bytes", "asset not found", 5);
    EXPECT_EQ(failed->Id(), fw::TableLoadFailedEvent::EventId());
    EXPECT_EQ(failed->DataTableAssetName, "Assets/GameMain/DataTables/Hero.bytes");
    EXPECT_EQ(failed->ErrorMessage, "asset not found");
    // The cast must name the exact stored type; any other would throw std::bad_any_cast.
    EXPECT_EQ(std::any_cast<int>(failed->UserData), 5);
    fw::ReferencePool::Release(failed);
    // The released object comes straight back, so both pointers are equal. Only the address of the
    // old one is compared.
    auto* again = fw::TableLoadFailedEvent::Create("b", "c", {});
    EXPECT_EQ(again, failed);
    // The 5 from the first use must be gone: an empty argument has to overwrite the member.
    EXPECT_FALSE(again->UserData.has_value());
    // The test created the event without firing it, so it must release it itself.
    fw::ReferencePool::Release(again);
    fw::ReferencePool::ClearAll();
}

} // namespace
