#pragma once
// The shipped forms over a save folder of their own: the UI harness, the player database in a fresh
// folder with the tests' key, the shipped tables the purchase and reward forms read, the item store
// and the ad-removal record, and optionally the SDK component without a publisher platform (so
// advertisements are off: every rewarded video is there and succeeds at once).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/FakePublisherPlatform.h"
#include "engine/PlatformBridge.h"
#include "framework/DataTableComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/DataTableExtension.h"
#include "game/data/heroes/DRNewRoleBase.h"
#include "game/data/heroes/DRNewRoleLevel.h"
#include "game/data/heroes/DRNewRoleStar.h"
#include "game/data/heroes/DRNewWeaponBase.h"
#include "game/data/heroes/DRNewWeaponFeature.h"
#include "game/data/heroes/DRNewWeaponLevel.h"
#include "game/data/heroes/DRNewWeaponStar.h"
#include "game/database/DBService.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/PermanentManager.h"
#include "game/ui/UIExtension.h"
#include "support/DBTestSupport.h"
#include "support/TestPaths.h"
#include "support/UITestHarness.h"

namespace game::uitest {

struct FormsHarness {
    UIHarness h;
    dbtest::ScopedSaveFolder saves{h.data / "saves"};
    SDKComponent* sdk = nullptr;

    explicit FormsHarness(bool withSdk = true) {
        if (withSdk) {
            sdk = &h.root->AddComponent<SDKComponent>();
            GameEntry::InitCustomComponents();
            sdk->InitSDK([] {});
        }
        ItemManager::Instance().Init();
        PermanentManager::Instance().Init();
    }
    ~FormsHarness() { PermanentManager::Instance().Clear(); }

    template <class Row> void LoadShippedTable(const std::string& name) {
        auto* table = GameEntry::DataTable()->CreateTable<Row>();
        const std::string error = DataTableExtension::ParseText(
            *table, name, ReadSourceContent("Assets/GameMain/Configs/DataTables/" + name + ".txt"));
        ASSERT_TRUE(error.empty()) << error;
    }
    // The hero and weapon tables, which any reward or cost naming a hero reads.
    void LoadShippedHeroTables() {
        LoadShippedTable<DRNewRoleBase>("NewRoleBase");
        LoadShippedTable<DRNewRoleLevel>("NewRoleLevel");
        LoadShippedTable<DRNewRoleStar>("NewRoleStar");
        LoadShippedTable<DRNewWeaponBase>("NewWeaponBase");
        LoadShippedTable<DRNewWeaponLevel>("NewWeaponLevel");
        LoadShippedTable<DRNewWeaponStar>("NewWeaponStar");
        LoadShippedTable<DRNewWeaponFeature>("NewWeaponFeature");
    }
    // The shipped table after the rows the shipped content leaves out because they run on stand-in skill
    // controllers (tests/data/stand-in-skills).
    template <class Row> void LoadShippedTableWithStandInSkills(const std::string& name) {
        auto* table = GameEntry::DataTable()->CreateTable<Row>();
        std::ifstream in(std::filesystem::path(test_paths::TestData()) / "stand-in-skills" / (name + ".txt"),
                         std::ios::binary);
        std::stringstream standIns;
        standIns << in.rdbuf();
        const std::string error = DataTableExtension::ParseText(
            *table, name,
            standIns.str() + ReadSourceContent("Assets/GameMain/Configs/DataTables/" + name + ".txt"));
        ASSERT_TRUE(error.empty()) << error;
    }

    template <class T> T* Open(UIFormId id, const std::any& data = {}) {
        EXPECT_TRUE(UIExtension::OpenUIForm(h.ui, id, data).has_value());
        h.Step();
        return dynamic_cast<T*>(UIExtension::GetUIForm(h.ui, id));
    }
    bool IsOpen(UIFormId id) { return UIExtension::HasUIForm(h.ui, id); }
    void Seconds(float s, float dt = 0.01f) {
        const int steps = static_cast<int>(s / dt + 0.5f);
        for (int i = 0; i < steps; ++i)
            h.engine.Frames().Step(dt);
    }
    void SetAdRemoval(bool on) { PermanentManager::Instance().GetDBData()->IsBuyPermanent = on; }
};

// Advertisements on over the fake publisher platform of an online app: the SDK is set up again with
// the ad switch on, so rewarded videos go through the platform (loaded a frame or two later). The
// platform leaves the engine with this object.
struct PlatformAds {
    explicit PlatformAds(FormsHarness& forms) : f(forms) {
        f.h.engine.MutableServices().bridge = &platform;
        queue.Attach(f.h.engine);
        platform.Attach(f.h.engine);
        f.sdk->IsAdsSwitch = true;
        f.sdk->InitSDK([] {});
    }
    ~PlatformAds() { f.h.engine.MutableServices().bridge = nullptr; }
    PlatformAds(const PlatformAds&) = delete;
    PlatformAds& operator=(const PlatformAds&) = delete;

    FormsHarness& f;
    engine::App app{engine::DeviceEnvironment{}, test_paths::SourceContent(), f.h.data}; // online
    engine::PlatformMessageQueue queue;
    engine::FakePublisherPlatform platform{&queue};
};

} // namespace game::uitest
