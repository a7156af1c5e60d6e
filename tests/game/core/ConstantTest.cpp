/*
 * Pins the shared constants of the game: the texts used as keys and names, and the layer ids and
 * masks. The texts are fixed values and are compared directly. The layer numbers are not fixed:
 * Refresh looks them up by name in the layer table of the running engine, so those tests first set
 * up an engine, then call Refresh, and only then read ids or masks.
 */
#include "game/core/Constant.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "engine/AssetDatabase.h"
#include "engine/Layers.h"
#include "support/EntryHarness.h"

namespace game {
namespace {

TEST(ConstantTest, EveryTextConstantHoldsItsText) {
    // The expected text is spelled out because it cannot be derived from the member's name:
    // Version holds "Setting.GameVerion" and IsAutoShowFirstCharged holds "IsAutoShowFirstCharge".
    // A stored setting is found by its exact text, so changing the spelling would lose the values
    // that players have saved. Some texts occur twice on purpose of the table, such as "Player" as
    // a general name and as a layer name.
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {Constant::OperationTime, "OperationTime"},
        {Constant::Obstructions, "Obstructions"},
        {Constant::Player, "Player"},
        {Constant::GuardAttackTarget, "GuardAttackTarget"},
        {Constant::Bullet, "Bullet"},
        {Constant::GuardCar, "GuardCar"},
        {Constant::AddParticleDelayTime, "AddParticleDelayTime"},
        {Constant::Setting::Settings, "Settings"},
        {Constant::Setting::MusicMuted, "Setting.MusicMuted"},
        {Constant::Setting::MusicVolume, "Setting.MusicVolume"},
        {Constant::Setting::SoundMuted, "Setting.SoundMuted"},
        {Constant::Setting::SoundVolume, "Setting.SoundVolume"},
        {Constant::Setting::Language, "Setting.Language"},
        {Constant::Setting::QualityLevel, "Setting.QualityLevel"},
        {Constant::Setting::FrameRateMode, "Setting.FrameRateMode"},
        {Constant::Setting::Version, "Setting.GameVerion"},
        {Constant::Setting::IsUpateDB, "Setting.IsUpdateDB"},
        {Constant::Setting::BattleSpeedMultiple, "Setting.BattleSpeedMultiple"},
        {Constant::Setting::IsDataInited, "Setting.IsDataInited"},
        {Constant::Setting::LoginCount, "Setting.LoginCount"},
        {Constant::Setting::IsVisitedSpider, "Setting.IsVisitedSpider"},
        {Constant::Setting::IsVisitedMiniGun, "Setting.IsVisitedMiniGun"},
        {Constant::Setting::IsTeachedMiniGun, "Setting.IsTeachedMiniGun"},
        {Constant::Setting::IsTeachedSpider, "Setting.IsTeachedSpider"},
        {Constant::Setting::IsTeachedRunaway, "Setting.IsTeachedRunaway"},
        {Constant::Setting::IsCameraEntranceUsedChapter, "Setting.IsCameraEntranceUsedChapter_{0}"},
        {Constant::Setting::IsCameraEntranceUsedSpider, "Setting.IsCameraEntranceUsedSpider"},
        {Constant::Setting::IsCameraEntanceUseedMiniGun, "Setting.IsCameraEntanceUseedMiniGun"},
        {Constant::Setting::IsCameraEntanceUsedRunaway, "Setting.IsCameraEntanceUseedRunaway"},
        {Constant::Setting::IsPlotUsedRunaway, "Setting.IsPlotUsedRunaway"},
        {Constant::Setting::IsPlotUsedRoadOfTrial, "Setting.IsPlotUsedRoadOfTrial"},
        {Constant::Setting::DefaultUseAdsTicketTip, "Setting.DefaultUseAdsTicketTip"},
        {Constant::Setting::IsInterstitialShow, "Setting.InterstitialFirstShow"},
        {Constant::Setting::IsShowFiveStarEvaluation, "IsShowFiveStarEvaluation"},
        {Constant::Setting::VibratorMuted, "VibratorMuted"},
        {Constant::Setting::IsUnlockSign, "IsUnlockSign"},
        {Constant::Setting::IsPay, "IsPay"},
        {Constant::Setting::FirstRobot, "FirstRobot"},
        {Constant::Setting::BuyMagnetEffectRefreshTime, "BuyMagnetEffectRefreshTime"},
        {Constant::Setting::MagnetEffectFreeGiftRefreshTime, "MagnetEffectFreeGiftRefreshTime"},
        {Constant::Setting::IsByHeroGift, "IsByHeroGift"},
        {Constant::Setting::GetHeroGiftAwardTime, "ByHeroGiftTime"},
        {Constant::Setting::GetFirstAwardBuy, "FirstAwardBuy"},
        {Constant::Setting::GetFirstAwardTime, "FirstAwardTime"},
        {Constant::Setting::GetFirstAwardDay, "FirstAwardDay"},
        {Constant::ProcedureData::NextSceneName, "NextSceneName"},
        {Constant::ProcedureData::NeedUpdateResourceCount, "NeedUpdateResourceCount"},
        {Constant::ProcedureData::NeedUpdateResourceZipLength, "NeedUpdateResourceZipLength"},
        {Constant::ProcedureData::CurrentBattleMode, "CurrentBattleMode"},
        {Constant::ProcedureData::CurrentBattleStageId, "CurrentBattleStageId"},
        {Constant::ProcedureData::FormSkipType, "FormSkipType"},
        {Constant::ProcedureData::LastProcedureType, "LastProcedureType"},
        {Constant::ProcedureData::FormSkipId, "FormSkipId"},
        {Constant::ProcedureData::MenuBottomIndex, "MenuBottomIndex"},
        {Constant::ProcedureData::IsAutoShowFirstCharged, "IsAutoShowFirstCharge"},
        {Constant::ProcedureData::IsAutoShowRosaliaGift, "IsAutoShowRosaliaGift"},
        {Constant::ProcedureData::IsAutoShowOmegaGift, "IsAutoShowOmegaGift"},
        {Constant::ProcedureData::IsAutoShowSignin, "IsAutoShowSignin"},
        {Constant::ProcedureData::SDKReportRoleSwitch, "SDKReportRoleSwitch"},
        {Constant::ProcedureData::SDKReportAttrGrowth, "SDKReportAttrGrowth"},
        {Constant::ProcedureData::SDKReportRoleRevive, "SDKReportRoleRevive"},
        {Constant::ProcedureData::SDKReportAirDropCount, "SDKReportAirDropCount"},
        {Constant::ProcedureData::IsCanShowEvaluation, "IsCanShowEvaluation"},
        {Constant::ProcedureData::IsCheckOpenUnlockSkillTips, "IsCheckOpenUnlockSkillTips"},
        {Constant::Layer::DefaultLayerName, "Default"},
        {Constant::Layer::UILayerName, "UI"},
        {Constant::Layer::UIModelLayerName, "UIModel"},
        {Constant::Layer::Enemy, "Enemy"},
        {Constant::Layer::Elite, "Elite"},
        {Constant::Layer::Boss, "Boss"},
        {Constant::Layer::Player, "Player"},
        {Constant::Layer::Bullet, "Bullet"},
        {Constant::Layer::Tips, "Tips"},
        {Constant::Layer::EnvRigidbody, "EnvRigidbody"},
        {Constant::UIPackageName::CommonCom, "Common"},
        {Constant::UIPackageName::CommonRes, "CommonRes"},
        {Constant::UIPackageName::Location, "Location"},
        {Constant::UIPackageName::Icon_Common, "Icon_Common"},
        {Constant::UIPackageName::Icon_Equip, "Icon_Equip"},
        {Constant::UIPackageName::Icon_Role, "Icon_Role"},
        {Constant::UIPackageName::Icon_Prop, "Icon_Prop"},
        {Constant::UIPackageName::Icon_Monster, "Icon_Monster"},
        {Constant::UIPackageName::Icon_Skill, "Icon_Skill"},
        {Constant::UIPackageName::Icon_Talent, "Icon_Talent"},
        {Constant::UIPackageName::Battle, "Battle"},
        {Constant::UIPackageName::Spine, "Spine"},
        {Constant::UIPackageName::Ui_Mall, "Ui_Mall"},
        {Constant::UIPackageName::Ui_MallOpenBoxGift, "Ui_MallOpenBoxGift"},
        {Constant::UIPackageName::Ui_RecruitProbabilityDetails, "Ui_RecruitProbabilityDetails"},
        {Constant::UIPackageName::Ui_MenuReadyBattleForm, "Ui_MenuReadyBattleForm"},
        {Constant::UIPackageName::Ui_RoleEquipCultivate, "Ui_RoleEquipCultivate"},
        {Constant::UIPackageName::Ui_Recruit, "Ui_Recruit"},
        {Constant::UIPackageName::Ui_BattlePass, "Ui_BattlePass"},
        {Constant::UIPackageName::Ui_Signin, "Ui_Signin"},
        {Constant::UIPackageName::Ui_FinishForm, "Ui_FinishForm"},
        {Constant::UIPackageName::Ui_BattleTeaching, "Ui_BattleTeaching"},
        {Constant::UIPackageName::Ui_PropCollectAnim, "Ui_PropCollectAnim"},
        {Constant::UIPackageName::Ui_RelicForm, "Ui_RelicForm"},
        {Constant::UIPackageName::Ui_RelicWear, "Ui_RelicWear"},
        {Constant::UIPackageName::Ui_Setting, "Ui_Setting"},
        {Constant::UIPackageName::Ui_Vault, "Ui_Vault"},
        {Constant::Variant::Default, "zh-cn"},
        {Constant::Variant::English, "en-us"},
        {Constant::Variant::ChineseSimplified, "zh-cn"},
        {Constant::Variant::ChineseTraditional, "zh-tw"},
        {Constant::Variant::Korean, "ko-kr"},
        {Constant::Atlas::IconAtlas, "IconAtlas"},
        {Constant::UiEffectPath::RedTag, "UI/fx_ui_Reddot"},
        {Constant::FxPoint::FX_BOTTOM, "FX_BOTTOM"},
        {Constant::FxPoint::FX_MIDDLE, "FX_MIDDLE"},
        {Constant::FxPoint::FX_TOP, "FX_TOP"},
    };
    // Runs by index so that a failure can name its row; the two texts alone would not always tell
    // which constant is meant.
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << "row " << i;
}

TEST(ConstantTest, IsInLayerMaskTestsTheBitOfEveryLayerIncludingTheSignBit) {
    // A layer is a bit position and a mask is a set of such bits, so the function answers whether
    // bit number layer is set in mask.
    struct Case {
        int layer;
        int mask;
        bool in;
    };
    // The value is 256 + 512 = 768. Layer 10 stands for 1024, which shares no bit with it, so the
    // answer is false.
    const int bits8and9 = (1 << 8) | (1 << 9);
    // Only bit 31 is set, which makes the int negative. The function must therefore compare the
    // masked value with zero for being different; a test for greater than zero would miss layer
    // 31.
    const int signBit = static_cast<int>(0x80000000u);
    // The mask -1 has all 32 bits set, yet layers -1 and 32 must give false. They are no bit
    // positions of an int, and shifting by them is undefined in C++, so they have to be turned
    // away before the shift.
    const Case cases[] = {
        {8, bits8and9, true}, {9, bits8and9, true}, {10, bits8and9, false},
        {0, 1, true},         {31, signBit, true},  {31, -1, true},
        {30, signBit, false}, {-1, -1, false},      {32, -1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Constant::Layer::IsInLayerMask(c.layer, c.mask), c.in) << c.layer << " in " << c.mask;
    }
}

TEST(ConstantTest, LayerIdsAndMasksComeFromTheStartScenesLayerTable) {
    test::EntryHarness h;
    // Loading the scene only gives its data. Its layer table takes effect with Apply, and the
    // constants follow with Refresh, so the three steps must keep this order.
    auto scene = h.engine.Assets().LoadScene(test::EntryHarness::StartScene);
    h.engine.Layers().Apply(scene->layers);
    Constant::Layer::Refresh();
    EXPECT_EQ(Constant::Layer::DefaultLayerId(), 0);
    EXPECT_EQ(Constant::Layer::UILayerId(), 5);
    EXPECT_EQ(Constant::Layer::EnemyLayerId(), 9);
    EXPECT_EQ(Constant::Layer::BossLayerId(), 11);
    EXPECT_EQ(Constant::Layer::EnvRigidbodyLayerId(), 15);
    // Enemy, Elite and Boss have the ids 9, 10 and 11, so the mask is 512 + 1024 + 2048 = 3584.
    EXPECT_EQ(Constant::Layer::MonsterLayerMask(), (1 << 9) | (1 << 10) | (1 << 11));
    EXPECT_EQ(Constant::Layer::BeBombLayerMask(), Constant::Layer::MonsterLayerMask());
    // The value 1 is bit 0, which is the Default layer and not a layer with id 1.
    EXPECT_EQ(Constant::Layer::BeInjureLayerMask(), 1);
    EXPECT_EQ(Constant::Layer::PlayerLayerMask(), 1 << 12);
    // Feeds an id and a mask from the same table into the mask test: Elite is bit 10 and lies in
    // the monster mask, while the player's bit 12 does not.
    EXPECT_TRUE(
        Constant::Layer::IsInLayerMask(Constant::Layer::EliteLayerId(), Constant::Layer::MonsterLayerMask()));
    EXPECT_FALSE(Constant::Layer::IsInLayerMask(Constant::Layer::PlayerLayerId(),
                                                Constant::Layer::MonsterLayerMask()));
}

TEST(ConstantTest, UnknownLayerNamesGiveNoIdAndAnEmptyMask) {
    // This engine has loaded no scene, so its layer table lacks the game's own names.
    engine::Engine bare{engine::FrameConfig{}, engine::Services{}};
    // The ids are kept in static state and could still be those of an earlier test, so they are
    // looked up again for this engine.
    Constant::Layer::Refresh();
    EXPECT_EQ(Constant::Layer::BossLayerId(), -1);
    // A name without a layer has the id -1 and adds no bit. The three monster names are all
    // unknown here, so the mask is 0 and matches no layer.
    EXPECT_EQ(Constant::Layer::MonsterLayerMask(), 0);
    // Default is known even without a scene, so its id stays 0, which must not be confused with
    // the -1 of an unknown name.
    EXPECT_EQ(Constant::Layer::DefaultLayerId(), 0);
}

} // namespace
} // namespace game
