#pragma once
// The parts the shop's tests share: a store whose payments wait until the test answers them, the shop's
// hand-set clock (its daily refresh at 05:00) with a settings component of the test's own, and the
// cells a reward form shows.
#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/SettingComponent.h"
#include "framework/time/DateTime.h"
#include "game/core/GameEntry.h"
#include "game/database/DBRecordClock.h"
#include "game/heroes/CommonGetRewardFormData.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/ui/CommonUtilityUI.h"

namespace game::shoptest {

// A store that takes one payment at a time and answers it when the test says.
struct WaitingStore {
    std::vector<std::string> paid;
    MallPurchaseRoad::PayCallBack pending;

    // The given calls with this store's payment, and the price "$" + the goods id where they give none.
    MallPurchaseRoad::Calls Calls(MallPurchaseRoad::Calls calls = {}) {
        calls.pay = [this](const std::string& id, MallPurchaseRoad::PayCallBack callBack) {
            paid.push_back(id);
            pending = std::move(callBack);
        };
        if (!calls.goodsPrice) calls.goodsPrice = [](int id) { return "$" + std::to_string(id); };
        return calls;
    }
    // Answers the payment that waits; a failure as the player's cancel.
    void Answer(bool success) { Answer(success, success ? "" : "cancelled"); }
    void Answer(bool success, const std::string& message) {
        ASSERT_TRUE(pending) << "no payment waits for an answer";
        auto callBack = std::move(pending);
        pending = nullptr;
        callBack(success, message);
    }
};

// The shop's clock, set by hand, whose daily refresh is at 05:00, and a settings component on an object
// of its own whose file lies in the folder: both are the game's for as long as this lives.
struct ShopClock {
    fw::DateTime now;
    fw::SettingComponent* settings = nullptr;

    ShopClock(engine::World& world, const std::filesystem::path& folder, const std::string& objectName,
              fw::DateTime start)
        : now(start) {
        engine::GameObject& root = world.CreateObject(objectName);
        settings = &root.AddComponent<fw::SettingComponent>();
        settings->SetFilePath(folder / "settings.json");
        GameEntry::SetSetting(settings);
        DBRecordClock::SetSources([this] { return now; }, [this] { return NextRefresh(); });
    }
    ~ShopClock() {
        DBRecordClock::SetSources(nullptr, nullptr);
        GameEntry::SetSetting(nullptr);
    }
    ShopClock(const ShopClock&) = delete;
    ShopClock& operator=(const ShopClock&) = delete;

    fw::DateTime NextRefresh() const {
        const fw::DateTime today(now.Year(), now.Month(), now.Day(), 5, 0, 0);
        return now < today ? today : today.AddDays(1);
    }
};

// A reward form's cells, as (item id, number shown).
using Shown = std::vector<std::pair<int, int>>;

inline Shown CellsOf(const std::shared_ptr<CommonGetRewardFormData>& data) {
    Shown cells;
    if (data != nullptr)
        for (const VOUIItemInfo& cell : data->OriginUIItemInfos)
            cells.emplace_back(cell.ID, cell.ShowNumber);
    return cells;
}

// The reward form's opener that records the cells of every form it is asked to open.
inline std::function<void(const std::any&)> RecordRewardForms(std::vector<Shown>& shown) {
    return [&shown](const std::any& data) {
        if (const auto* form = std::any_cast<std::shared_ptr<CommonGetRewardFormData>>(&data))
            shown.push_back(CellsOf(*form));
    };
}

} // namespace game::shoptest
