// The shipped shop, VIP, battle-pass and advertisement tables hold what the shop managers read when a
// new player starts, and every manager starts on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ShopTestFixture.h"
#include "game/data/DataTableExtension.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/TableCompiler.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/PlayerManager.h"
#include "game/shop/AdsRewardManager.h"
#include "game/shop/BattlePassManager.h"
#include "game/shop/LushBenefitPackageManager.h"
#include "game/shop/MagnetEffectManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/SuperCardGiftBagManager.h"
#include "game/shop/VipManager.h"
#include "support/TestPaths.h"

namespace game {
namespace {

namespace dtu = DataTableUtility;

// The base set-up runs first. The fixture then parses each listed text file into its own component
// and hands that component to DataTableUtility, so row lookups read shipped rows. A text that does
// not parse stops the test before its body, because GoogleTest skips the body after a fatal
// failure in SetUp.
class ShippedShopContent : public shoptest::ShopTest {
protected:
    void SetUp() override {
        shoptest::ShopTest::SetUp();
        // Only the tables named here are loaded into m_Shipped. When a shop manager begins to read
        // another table at its start, the name has to be added.
        for (const char* name :
             {"GameBasic", "Vip", "VipDaliy", "VipPrivilegeLib", "RechargeLib", "BattlePass",
              "SuperCardGiftBagLib", "AdsReward", "PlayerLevel", "UISound", "CardPool", "Item"}) {
            const std::filesystem::path path = std::filesystem::path(test_paths::SourceContent()) /
                                               "Assets/GameMain/Configs/DataTables" /
                                               (std::string(name) + ".txt");
            // Binary mode hands the parser the file's bytes unchanged, line endings included, on
            // every platform.
            std::ifstream in(path, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // The row class found by name creates the table inside m_Shipped, and ParseText fills
            // that same object through the returned pointer.
            fw::DataTableBase* table = TableCompiler::RowClassOf(name).createTable(m_Shipped, "");
            // ParseText reports a problem as text, so an empty result means success.
            ASSERT_EQ(DataTableExtension::ParseText(*table, name, text.str()), "") << path;
        }
        dtu::SetComponent(&m_Shipped);
    }

    // A member and not a local of SetUp, because SetComponent receives its address and the test
    // bodies look rows up after SetUp has returned.
    fw::DataTableComponent m_Shipped;
};

TEST_F(ShippedShopContent, EveryShopManagerStartsOnTheShippedTables) {
    // A new player at level 1, as the start-up makes before the shops: the exchange shops roll their
    // offers from the pools of the player's level.
    ASSERT_NO_THROW(PlayerManager::Instance().Init());
    ASSERT_NO_THROW(VipManager::Instance().Init());
    EXPECT_EQ(VipManager::Instance().GetPlayerCurrentVipGrade(), 0);
    ASSERT_NO_THROW(MallManager::Instance().Init());
    ASSERT_NO_THROW(BattlePassManager::Instance().Init());
    ASSERT_NO_THROW(AdsRewardManager::Instance().Init());
    ASSERT_NO_THROW(PermanentManager::Instance().Init());
    ASSERT_NO_THROW(SuperCardGiftBagManager::Instance().Init());
    ASSERT_NO_THROW(LushBenefitPackageManager::Instance().Init());
    ASSERT_NO_THROW(MagnetEffectManager::Instance().Init());
    // A manager can log an error without throwing, so each error line logged during the starts
    // becomes a failure of its own.
    for (const std::string& line : m_Log.TextsAt(engine::LogLevel::Error))
        ADD_FAILURE() << line;

    // The chests are the free, the classic and the supreme one.
    EXPECT_EQ(MallManager::Instance().BoxGiftInfo()->BoxExtraNum.Size(), 3u);
    // A default DateTime means that no wait is running, so any other value shows that Init has set
    // this chest's wait.
    EXPECT_NE(MallManager::Instance().BoxGiftInfo()->Box2RefreshTime, fw::DateTime());
    EXPECT_GT(MallManager::Instance().OnLineGiftInfo()->CurrentGiftID, 0);
    EXPECT_EQ(SuperCardGiftBagManager::Instance().GetDbData()->SuperCardInfos.Size(), 2u);
    EXPECT_GT(AdsRewardManager::Instance().AdBoxTime(), 0);
    // These two managers subscribe to events in Init. Clear removes their handlers, so the
    // singletons do not keep listening after the test.
    PermanentManager::Instance().Clear();
    BattlePassManager::Instance().Clear();
}

TEST_F(ShippedShopContent, EveryPassTypeHasLevelsAndEveryBundleAndCardHasItsOffer) {
    for (int type = 1; type <= 5; ++type) {
        bool hasLevel = false;
        for (const DRBattlePass* row : dtu::GetAllDRBattlePass())
            hasLevel = hasLevel || row->BattlePassType() == type;
        EXPECT_TRUE(hasLevel) << "pass type " << type;
        // BattlePassIdDic leads from the pass type to the id of its recharge row. It is filled
        // without an Init in this test.
        EXPECT_NO_THROW(dtu::GetDRRechargeLib(BattlePassManager::Instance().BattlePassIdDic.At(type)))
            << type;
    }
    EXPECT_EQ(dtu::GetDRRechargeLibByType(MallManager::BoxRechargeType).size(), 3u);
    for (const DRPlayerLevel* level : dtu::GetDRPlayerLevelAll()) {
        // An id of 0 or less marks a level without a bundle. A level with a bundle must also ask
        // for at least one advertisement view.
        if (level->LushBenefitPackageId() <= 0) continue;
        EXPECT_NO_THROW(dtu::GetDRRechargeLib(level->LushBenefitPackageId()))
            << "level " << level->PlayerGrade();
        EXPECT_GT(level->ViewAdsNum(), 0) << "level " << level->PlayerGrade();
    }
    EXPECT_FALSE(dtu::GetVipPrevilegeByType(PermanentManager::NormalNoAdsPrivilege).empty());
}

// A button whose sound has no row stops at the sound's lookup and does nothing else.
TEST_F(ShippedShopContent, EverySoundThePassFundAndGiftFormsPlayHasItsRow) {
    struct Case {
        const char* form;
        std::vector<int> sounds;
    };
    // 140002 and 140007 stand in two groups, so a missing row for either is reported once for each
    // form that plays it.
    const Case cases[] = {
        {"the battle-pass form", {130001, 130002, 130004, 130007, 50202}},
        {"the pass and fund pop-ups", {131002, 131003}},
        {"the growth-fund form", {140002, 140003, 140007}},
        {"the card, package and magnet forms", {140001, 140002, 140007, 40012}},
    };
    for (const Case& c : cases)
        for (int sound : c.sounds)
            EXPECT_NO_THROW(dtu::GetDRUISound(sound)) << c.form << ": UI sound " << sound;
}

} // namespace
} // namespace game
