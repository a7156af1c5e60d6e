/*
 * Builds a game world for form tests: a harness with settings, shipped tables, initialised
 * managers and an unlocked hero, on a clock the test controls. The constructor loads the tables
 * before it starts the managers, and subscribes to opened forms last, after one step. Tests then
 * open forms, read the recorded names and payments, and call Seconds to move the record clock and
 * the engine frames together.
 */
#pragma once
// The shared forms of hero growth over the shipped forms and tables: items, heroes (1001 unlocked at
// level 1), the recharge rows, the quick offers at a fixed clock, the settings, a shop stand-in and a
// recorder of the forms that open, in order.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/SettingComponent.h"
#include "framework/events/FormOpenedEvent.h"
#include "game/core/GameEntry.h"
#include "game/data/DRGameBasic.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/database/DBRecordClock.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/ui/IShopServices.h"
#include "game/ui/QuickBuyOrGetItemManager.h"
#include "support/FormsHarness.h"

namespace game::uitest {

// The shop as the shared forms reach it: purchases answer at once, prices read "$" and the product.
struct ShopStandIn : IShopServices {
    void Pay(int productId, PayCallBack callBack) override {
        paid.push_back(productId);
        // The callback runs inside Pay, so the caller has its answer before Pay returns; payResult
        // set to false gives the failing answer with its message.
        callBack(payResult, payResult ? "" : "失败");
    }
    std::string GetGoodsPrice(int productId) const override {
        // Product 5301 has a fixed price text; another id such as 13001 reads "$13001", which lets
        // a test tell which product a button shows.
        return productId == 5301 ? "$0.99" : "$" + std::to_string(productId);
    }
    int GetAdsTicketNum() const override { return tickets; }
    void OpenTicketFormOrJustUse(std::function<void()> ads, std::function<void()> noAds) override {
        (void)noAds;
        ads();
    }
    bool HasAdRemoval() const override { return false; }

    bool payResult = true;
    int tickets = 0;
    std::vector<int> paid;
};

struct GrowthFormsRig {
    FormsHarness f;
    fw::SettingComponent* settings = nullptr;
    ShopStandIn shop;
    std::vector<std::string> opened;
    fw::DateTime now = fw::DateTime(2026, 12, 29, 12, 0, 0);

    GrowthFormsRig() {
        settings = &f.h.root->AddComponent<fw::SettingComponent>();
        settings->SetFilePath(f.h.data / "settings.json");
        GameEntry::InitBuiltinComponents();
        // Both sources capture this and read now when they are called, so changing now moves them
        // at once, the second one day ahead.
        DBRecordClock::SetSources([this] { return now; }, [this] { return now.AddDays(1); });
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRGameBasic>("GameBasic");
        f.LoadShippedTable<DRRechargeLib>("RechargeLib");
        f.LoadShippedHeroTables();
        f.LoadShippedTable<DRPlayerLevel>("PlayerLevel");
        PlayerManager::Instance().Init();
        NewRoleManager::Instance().Init();
        if (!NewRoleManager::Instance().IsRoleUnlock(1001))
            NewRoleManager::Instance().RoleUnlock(1001, "测试");
        QuickBuyOrGetItemManager::Instance().Init();
        f.h.Step();
        f.h.events->Subscribe(
            fw::FormOpenedEvent::EventId(),
            fw::EventHandler::Bind(this, "opened", [this](void*, const fw::GameEventArgs& e) {
                // The stem drops folder and extension, so a test compares plain form names.
                std::filesystem::path asset = static_cast<const fw::FormOpenedEvent&>(e).UIFormAssetName;
                opened.push_back(asset.stem().string());
            }));
    }
    // The sources point into this rig and must not outlive it; the same captured pointer is a
    // reason why copying is deleted.
    ~GrowthFormsRig() { DBRecordClock::SetSources(nullptr, nullptr); }
    GrowthFormsRig(const GrowthFormsRig&) = delete;
    GrowthFormsRig& operator=(const GrowthFormsRig&) = delete;

    DBQuickBuyOrGetItemInfo& Offer(QuickType type) {
        return *QuickBuyOrGetItemManager::Instance().GetInfo(type);
    }
    // The clock moves first, so code run by the frame already reads the new time. Adding a half
    // before the cut to int rounds the step count to the nearest, which absorbs float error in s.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i) {
            now = now.AddSeconds(0.1);
            f.h.engine.Frames().Step(0.1f);
        }
    }
};

} // namespace game::uitest
