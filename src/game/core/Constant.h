#pragma once
// Names and numbers that many parts of the game share: settings keys, procedure and data-node keys,
// layers, asset-load priorities, UI package names, language variants, tags, atlases and effect mount
// points. Constant is a namespace so that other folders can add their own group (the player database
// adds Constant::DBModule in its own header).
//
// The save-file key is deliberately not here: it ships only in the install settings
// (LaunchSettings.json, "DBXorKey"), so it is neither compiled into the program nor logged.
#include <cstdint>
#include <string_view>

namespace game::Constant {

// Tags that scene objects carry and the game compares against.
inline constexpr const char* OperationTime = "OperationTime";
inline constexpr const char* Obstructions = "Obstructions";
inline constexpr const char* Player = "Player";
inline constexpr const char* GuardAttackTarget = "GuardAttackTarget";
inline constexpr const char* Bullet = "Bullet";
inline constexpr const char* GuardCar = "GuardCar";
inline constexpr const char* AddParticleDelayTime = "AddParticleDelayTime";

// Keys of the framework's settings store.
struct Setting {
    static constexpr const char* Settings = "Settings";
    static constexpr const char* MusicMuted = "Setting.MusicMuted";
    static constexpr const char* MusicVolume = "Setting.MusicVolume";
    static constexpr const char* SoundMuted = "Setting.SoundMuted";
    static constexpr const char* SoundVolume = "Setting.SoundVolume";
    static constexpr const char* Language = "Setting.Language";
    static constexpr const char* QualityLevel = "Setting.QualityLevel";
    static constexpr const char* FrameRateMode = "Setting.FrameRateMode";
    static constexpr const char* Version = "Setting.GameVerion";
    static constexpr const char* IsUpateDB = "Setting.IsUpdateDB";
    static constexpr const char* BattleSpeedMultiple = "Setting.BattleSpeedMultiple";
    static constexpr const char* IsDataInited = "Setting.IsDataInited";
    static constexpr const char* LoginCount = "Setting.LoginCount";
    static constexpr const char* IsVisitedSpider = "Setting.IsVisitedSpider";
    static constexpr const char* IsVisitedMiniGun = "Setting.IsVisitedMiniGun";
    static constexpr const char* IsTeachedMiniGun = "Setting.IsTeachedMiniGun";
    static constexpr const char* IsTeachedSpider = "Setting.IsTeachedSpider";
    static constexpr const char* IsTeachedRunaway = "Setting.IsTeachedRunaway";
    // A format: {0} is the chapter, filled by the caller.
    static constexpr const char* IsCameraEntranceUsedChapter = "Setting.IsCameraEntranceUsedChapter_{0}";
    static constexpr const char* IsCameraEntranceUsedSpider = "Setting.IsCameraEntranceUsedSpider";
    static constexpr const char* IsCameraEntanceUseedMiniGun = "Setting.IsCameraEntanceUseedMiniGun";
    static constexpr const char* IsCameraEntanceUsedRunaway = "Setting.IsCameraEntanceUseedRunaway";
    static constexpr const char* IsPlotUsedRunaway = "Setting.IsPlotUsedRunaway";
    static constexpr const char* IsPlotUsedRoadOfTrial = "Setting.IsPlotUsedRoadOfTrial";
    static constexpr const char* DefaultUseAdsTicketTip = "Setting.DefaultUseAdsTicketTip";
    static constexpr const char* IsInterstitialShow = "Setting.InterstitialFirstShow";
    static constexpr const char* IsShowFiveStarEvaluation = "IsShowFiveStarEvaluation";
    static constexpr const char* VibratorMuted = "VibratorMuted";
    static constexpr const char* IsUnlockSign = "IsUnlockSign";
    static constexpr const char* IsPay = "IsPay";
    static constexpr const char* FirstRobot = "FirstRobot";
    static constexpr const char* BuyMagnetEffectRefreshTime = "BuyMagnetEffectRefreshTime";
    static constexpr const char* MagnetEffectFreeGiftRefreshTime = "MagnetEffectFreeGiftRefreshTime";
    static constexpr const char* IsByHeroGift = "IsByHeroGift";
    static constexpr const char* GetHeroGiftAwardTime = "ByHeroGiftTime";
    static constexpr const char* GetFirstAwardBuy = "FirstAwardBuy";
    static constexpr const char* GetFirstAwardTime = "FirstAwardTime";
    static constexpr const char* GetFirstAwardDay = "FirstAwardDay";
};

// Names of values kept in the procedure state machine's data and in the framework's data nodes.
struct ProcedureData {
    static constexpr const char* NextSceneName = "NextSceneName";
    static constexpr const char* NeedUpdateResourceCount = "NeedUpdateResourceCount";
    static constexpr const char* NeedUpdateResourceZipLength = "NeedUpdateResourceZipLength";
    static constexpr const char* CurrentBattleMode = "CurrentBattleMode";
    static constexpr const char* CurrentBattleStageId = "CurrentBattleStageId";
    static constexpr const char* FormSkipType = "FormSkipType";
    static constexpr const char* LastProcedureType = "LastProcedureType";
    static constexpr const char* FormSkipId = "FormSkipId";
    static constexpr const char* MenuBottomIndex = "MenuBottomIndex";
    static constexpr const char* IsAutoShowFirstCharged = "IsAutoShowFirstCharge";
    static constexpr const char* IsAutoShowRosaliaGift = "IsAutoShowRosaliaGift";
    static constexpr const char* IsAutoShowOmegaGift = "IsAutoShowOmegaGift";
    static constexpr const char* IsAutoShowSignin = "IsAutoShowSignin";
    static constexpr const char* SDKReportRoleSwitch = "SDKReportRoleSwitch";
    static constexpr const char* SDKReportAttrGrowth = "SDKReportAttrGrowth";
    static constexpr const char* SDKReportRoleRevive = "SDKReportRoleRevive";
    static constexpr const char* SDKReportAirDropCount = "SDKReportAirDropCount";
    static constexpr const char* IsCanShowEvaluation = "IsCanShowEvaluation";
    static constexpr const char* IsCheckOpenUnlockSkillTips = "IsCheckOpenUnlockSkillTips";
};

// Engine layers. The names are fixed; the ids and masks come from the layer table of the start scene
// and are looked up by name the first time they are read (and again after Refresh()). A name missing
// from the layer table gives id -1 and contributes nothing to a mask.
struct Layer {
    static constexpr const char* DefaultLayerName = "Default";
    static constexpr const char* UILayerName = "UI";
    static constexpr const char* UIModelLayerName = "UIModel";
    static constexpr const char* Enemy = "Enemy";
    static constexpr const char* Elite = "Elite";
    static constexpr const char* Boss = "Boss";
    static constexpr const char* Player = "Player";
    static constexpr const char* Bullet = "Bullet";
    static constexpr const char* Tips = "Tips";
    static constexpr const char* EnvRigidbody = "EnvRigidbody";

    static int DefaultLayerId();
    static int UILayerId();
    static int UIModelLayerId();
    static int EnemyLayerId();
    static int EliteLayerId();
    static int BossLayerId();
    static int PlayerLayerId();
    static int BulletLayerId();
    static int TipsLayerId();
    static int EnvRigidbodyLayerId();

    static int DefaultLayerMask();
    static int EnemyLayerMask();
    static int EliteLayerMask();
    static int BossLayerMask();
    static int PlayerLayerMask();
    static int BulletLayerMask();
    static int EnvRigidbodyMask();
    // Enemy, Elite and Boss.
    static int MonsterLayerMask();
    // What bombs hit: Enemy, Elite and Boss.
    static int BeBombLayerMask();
    // What takes injuries: Default.
    static int BeInjureLayerMask();

    // True when bit `layer` of the mask is set. The bit is tested on the unsigned value of the mask, so
    // layer 31 (the sign bit of a 32-bit mask) works like every other layer; a layer outside 0..31 is
    // never in a mask.
    static bool IsInLayerMask(int layer, int layerMask);

    // Looks the ids up again from the current layer table (the app calls it after the start scene has
    // loaded; tests call it after building their own layer table).
    static void Refresh();
};

// Priorities of queued asset loads: higher loads first.
struct AssetPriority {
    static constexpr int ConfigAsset = 100;
    static constexpr int DataTableAsset = 100;
    static constexpr int DictionaryAsset = 100;
    static constexpr int FontAsset = 50;
    static constexpr int MusicAsset = 20;
    static constexpr int SceneAsset = 0;
    static constexpr int SoundAsset = 30;
    static constexpr int UIFormAsset = 50;
    static constexpr int UISoundAsset = 30;
    static constexpr int PlayerAsset = 90;
    static constexpr int WeaponAsset = 90;
    static constexpr int BulletAsset = 80;
    static constexpr int EffectAsset = 80;
    static constexpr int EnemyAsset = 80;
    static constexpr int PropAsset = 80;
    static constexpr int OtherThingsAsset = 70;
    static constexpr int SkillAsset = 80;
};

// UI packages that code names directly.
struct UIPackageName {
    static constexpr const char* CommonCom = "Common";
    static constexpr const char* CommonRes = "CommonRes";
    static constexpr const char* Location = "Location";
    static constexpr const char* Icon_Common = "Icon_Common";
    static constexpr const char* Icon_Equip = "Icon_Equip";
    static constexpr const char* Icon_Role = "Icon_Role";
    static constexpr const char* Icon_Prop = "Icon_Prop";
    static constexpr const char* Icon_Monster = "Icon_Monster";
    static constexpr const char* Icon_Skill = "Icon_Skill";
    static constexpr const char* Icon_Talent = "Icon_Talent";
    static constexpr const char* Battle = "Battle";
    static constexpr const char* Spine = "Spine";
    static constexpr const char* Ui_Mall = "Ui_Mall";
    static constexpr const char* Ui_MallOpenBoxGift = "Ui_MallOpenBoxGift";
    static constexpr const char* Ui_RecruitProbabilityDetails = "Ui_RecruitProbabilityDetails";
    static constexpr const char* Ui_MenuReadyBattleForm = "Ui_MenuReadyBattleForm";
    static constexpr const char* Ui_RoleEquipCultivate = "Ui_RoleEquipCultivate";
    static constexpr const char* Ui_Recruit = "Ui_Recruit";
    static constexpr const char* Ui_BattlePass = "Ui_BattlePass";
    static constexpr const char* Ui_Signin = "Ui_Signin";
    static constexpr const char* Ui_FinishForm = "Ui_FinishForm";
    static constexpr const char* Ui_BattleTeaching = "Ui_BattleTeaching";
    static constexpr const char* Ui_PropCollectAnim = "Ui_PropCollectAnim";
    static constexpr const char* Ui_RelicForm = "Ui_RelicForm";
    static constexpr const char* Ui_RelicWear = "Ui_RelicWear";
    static constexpr const char* Ui_Setting = "Ui_Setting";
    static constexpr const char* Ui_Vault = "Ui_Vault";
};

// Resource variant per language.
struct Variant {
    static constexpr const char* Default = "zh-cn";
    static constexpr const char* English = "en-us";
    static constexpr const char* ChineseSimplified = "zh-cn";
    static constexpr const char* ChineseTraditional = "zh-tw";
    static constexpr const char* Korean = "ko-kr";
};

struct Atlas {
    static constexpr const char* IconAtlas = "IconAtlas";
};

struct UiEffectPath {
    // The red-dot effect.
    static constexpr const char* RedTag = "UI/fx_ui_Reddot";
};

// Names of the effect mount points on models.
class FxPoint {
public:
    FxPoint() = default;
    static constexpr const char* FX_BOTTOM = "FX_BOTTOM";
    static constexpr const char* FX_MIDDLE = "FX_MIDDLE";
    static constexpr const char* FX_TOP = "FX_TOP";
};

} // namespace game::Constant
