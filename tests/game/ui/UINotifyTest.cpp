/*
 * Checks the UI event classes and the table of form ids. Events made by Create are either fired
 * into the harness's event component, which holds them until the next step, or inspected directly
 * and handed back to the reference pool. The id test walks the enum's name table in both
 * directions and then pins a handful of numbers.
 */
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <vector>

#include "game/ui/FguiDescDataLoadFailureEventArgs.h"
#include "game/ui/LoadingFormUpdateProgressEventArgs.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UIGiftbagRemoveEventArgs.h"
#include "game/ui/UINotifyEventArgs.h"
#include "game/ui/UIShowBossWarningFormEventArgs.h"
#include "support/UITestHarness.h"

using game::UINotifyEventArgs;
using game::UINotifyType;
using game::uitest::UIHarness;

TEST(UINotify, NotificationsAreQueuedAndDeliveredInFiringOrderAtTheNextUpdate) {
    UIHarness h(false, false);
    std::vector<std::pair<UINotifyType, size_t>> seen;
    h.events->Subscribe(UINotifyEventArgs::EventId(),
                        fw::EventHandler::Bind(&seen, "notify", [&](void*, const fw::GameEventArgs& e) {
                            // The cast is unchecked and holds because the handler is subscribed
                            // under this class's id alone.
                            const auto& n = static_cast<const UINotifyEventArgs&>(e);
                            seen.emplace_back(n.NotifyType, n.ParamList.size());
                        }));
    h.events->Fire(nullptr, UINotifyEventArgs::Create(UINotifyType::EnterToBattle, {std::any(2)}));
    h.events->Fire(nullptr, UINotifyEventArgs::Create(UINotifyType::BackToMenu, {}));
    // An event of another class, fired among the notifications; it must not reach the handler,
    // which would misread it as a notification.
    h.events->Fire(nullptr, game::UIFlyTextEventArgs::Create("x", true));
    // Fire only queues: nothing has been delivered until the harness steps.
    EXPECT_TRUE(seen.empty());
    h.Step();
    EXPECT_EQ(seen, (std::vector<std::pair<UINotifyType, size_t>>{{UINotifyType::EnterToBattle, 1},
                                                                  {UINotifyType::BackToMenu, 0}}));
}

TEST(UINotify, EveryEventClassHasItsOwnIdAndCreateSetsEveryField) {
    // A set drops duplicates, so if two classes shared an id its size would be 5 or less.
    std::set<int> ids{UINotifyEventArgs::EventId(),
                      game::UIFlyTextEventArgs::EventId(),
                      game::UIShowBossWarningFormEventArgs::EventId(),
                      game::LoadingFormUpdateProgressEventArgs::EventId(),
                      game::UIGiftbagRemoveEventArgs::EventId(),
                      game::FguiDescDataLoadFailureEventArgs::EventId()};
    EXPECT_EQ(ids.size(), 6u);
    auto* warning = game::UIShowBossWarningFormEventArgs::Create(2, 30017);
    EXPECT_EQ(warning->Id(), game::UIShowBossWarningFormEventArgs::EventId());
    EXPECT_EQ(warning->Type, 2);
    EXPECT_EQ(warning->MonsterId, 30017);
    // This event was never fired, so no queue gives it back to the pool and the test has to. It
    // must not be read after this.
    fw::ReferencePool::Release(warning);
    auto* failure = game::FguiDescDataLoadFailureEventArgs::Create("Ui_Menu", "asset not found");
    EXPECT_EQ(failure->PackageName, "Ui_Menu");
    EXPECT_EQ(failure->ErrorMessage, "asset not found");
    fw::ReferencePool::Release(failure);
}

TEST(UIFormIds, AllNinetyFourIdsKeepTheirNumbersAndNames) {
    const auto& entries = engine::EnumEntries<game::UIFormId>();
    EXPECT_EQ(entries.size(), 94u);
    std::set<int> values;
    for (const auto& [id, name] : entries) {
        values.insert(static_cast<int>(id));
        // Each name has to lead back to its own id, which fails if a name is listed twice with
        // different numbers.
        EXPECT_EQ(engine::ToEnum<game::UIFormId>(name), id);
    }
    // Counts distinct numbers: two names with the same number would still make 94 entries but only
    // 93 values.
    EXPECT_EQ(values.size(), 94u);
    struct Case {
        const char* name;
        int value;
    };
    // Names are looked up exactly as spelled, "TaskFrom" included, so respelling an enumerator
    // breaks its lookup by name. The name is streamed to show which case failed.
    for (Case c : {Case{"Undefined", 0}, Case{"PlotForm", 9}, Case{"CommonConfirmTipsForm_Top2", 113},
                   Case{"TaskFrom", 224}, Case{"MenuReadyBattleForm", 247}, Case{"IpadMaskForm", 300},
                   Case{"HeroGiftBagForm", 310}})
        EXPECT_EQ(static_cast<int>(engine::ToEnum<game::UIFormId>(c.name)), c.value) << c.name;
}
