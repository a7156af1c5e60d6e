// The pending level step of a purchase as the game reads it back from the setting
// "QuickBuy.PendingLevelUp" ("product,level type,role id"), over the shipped recharge table with hero
// 1001 unlocked. What is read must be a step the game can make (a level-up product of the table, level
// type 1 or 2, an unlocked hero); anything else must be cleared from the settings, and a step read once
// reads the same again.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "FuzzTarget.h"
#include "framework/DataTableComponent.h"
#include "framework/SettingComponent.h"
#include "game/data/DataTableExtension.h"
#include "game/data/DataTableUtility.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/heroes/NewRoleManager.h"
#include "game/ui/QuickBuyOrGetItemManager.h"
#include "support/TestPaths.h"

namespace {

using Manager = game::QuickBuyOrGetItemManager;

struct Stage {
    fw::DataTableComponent tables;
    fw::SettingComponent settings;

    Stage() {
        std::ifstream in(std::filesystem::path(test_paths::SourceContent()) /
                             "Assets/GameMain/Configs/DataTables/RechargeLib.txt",
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto* table = tables.CreateTable<game::DRRechargeLib>();
        const std::string error = game::DataTableExtension::ParseText(*table, "RechargeLib", text.str());
        if (!error.empty()) throw std::runtime_error("the shipped recharge table does not load: " + error);
        settings.HoldSaves();
    }
};

// The lookups read the stage's tables while a body runs, the game's again after it; hero 1001 is
// unlocked, as the hero module's text holds it.
struct Scope {
    explicit Scope(Stage& stage) {
        game::DataTableUtility::SetComponent(&stage.tables);
        game::NewRoleManager::Instance().LoadData(
            std::string_view(R"({"RoleInfoDict": "{\"1001\": {\"roleId\": 1001}}"})"));
    }
    ~Scope() { game::DataTableUtility::SetComponent(nullptr); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

Stage& Shared() {
    static Stage stage;
    return stage;
}

} // namespace

FUZZ_TARGET(pending_levelup) {
    Stage& stage = Shared();
    const Scope scope(stage);
    if (!game::NewRoleManager::Instance().IsRoleUnlock(1001)) throw fuzz::Fault("hero 1001 is not unlocked");
    fw::SettingComponent& settings = stage.settings;
    settings.SetString(Manager::PendingLevelUpKey, fuzz::Text(data));
    const auto pending = Manager::ReadPendingLevelUp(settings);
    if (!pending) {
        if (settings.Has(Manager::PendingLevelUpKey)) throw fuzz::Fault("a value not read was kept");
        return;
    }
    const game::DRRechargeLib* row =
        game::DataTableUtility::LenientRow<game::DRRechargeLib>(pending->productId);
    if (row == nullptr || pending->productId == Manager::PaidDiamondRow ||
        pending->productId == Manager::FreeDiamondRow)
        throw fuzz::Fault("a step of a product that sells no level was read");
    if (pending->levelType != game::GrowthLevelType::Hero &&
        pending->levelType != game::GrowthLevelType::Weapon)
        throw fuzz::Fault("a step of no level type was read");
    if (pending->roleId != 1001) throw fuzz::Fault("a step for a hero not unlocked was read");
    if (!settings.Has(Manager::PendingLevelUpKey)) throw fuzz::Fault("a step read was cleared");
    const auto again = Manager::ReadPendingLevelUp(settings);
    if (!again || !(*again == *pending)) throw fuzz::Fault("a step read once reads otherwise again");
    settings.Remove(Manager::PendingLevelUpKey);
}
