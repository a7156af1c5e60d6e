/*
 * Sends the player to the place where an item can be obtained, and opens detail forms for items
 * and rewards. GoToForm turns a code into a row of GetWays, and Run carries out that row's jump
 * after checking that it is unlocked. The menu behind IGetWayTargets supplies unlocks, mission
 * states and pages; while it is absent, functions count as locked and missions as not open. Run's
 * result says whether the jump took place and decides whether the calling forms are closed.
 */
#include "game/ui/ItemGetWay.h"

#include <any>
#include <iterator>
#include <optional>
#include <string>

#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DataTableUtility.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/heroes/VORewardInfo.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/IGetWayTargets.h"
#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/PropInfoFormData.h"
#include "game/ui/RoleEquipCultivateFormData.h"
#include "game/ui/UIExtension.h"

namespace game {

namespace {

enum class Jump {
    ChapterBattle, // value: the difficulty
    TaskForm,      // value: the tab, -1 none
    OffLine,       // value: 1 with the quick hang-up panel
    DailyMission,  // value: the mission
    Mall,          // value: the show target, panel: the hero shop's panel
    TrialLand,
    BattlePass, // value: the pass type, -1 none
    Bag,
    BenefitPackage,
    BuyBattleEnergy,
    Sign,
    DailyMissionPage,
    Role,
};

// The meaning of value and panel depends on jump: {14, Mall, 0, 3} is show target 0 with hero shop
// panel 3, while in {4, DailyMission, 10003, 0} the value is a mission id and the panel is unused.
struct GetWay {
    int code;
    Jump jump;
    int value;
    int panel;
};

// The jump of each get-way code, in code order.
constexpr GetWay GetWays[] = {
    {1, Jump::ChapterBattle, 1, 0},
    {2, Jump::TaskForm, -1, 0},
    {3, Jump::OffLine, 0, 0},
    {4, Jump::DailyMission, 10003, 0},
    {5, Jump::DailyMission, 10001, 0},
    {6, Jump::ChapterBattle, 2, 0},
    {7, Jump::DailyMission, 10002, 0},
    {8, Jump::Mall, 1, 0},
    {9, Jump::TrialLand, 0, 0},
    {10, Jump::Mall, 0, 0},
    {11, Jump::Mall, 1, 0},
    {12, Jump::BattlePass, -1, 0},
    {13, Jump::Bag, 0, 0},
    {14, Jump::Mall, 0, 3},
    {15, Jump::BattlePass, 3, 0},
    {16, Jump::Mall, 0, 0},
    {17, Jump::Mall, 0, 2},
    {18, Jump::BattlePass, 1, 0},
    {19, Jump::BattlePass, 4, 0},
    {20, Jump::Mall, 0, 1},
    {21, Jump::Mall, 0, 4},
    {22, Jump::Mall, 2, 0},
    {23, Jump::BenefitPackage, 0, 0},
    {24, Jump::BuyBattleEnergy, 0, 0},
    {25, Jump::Sign, 0, 0},
    {26, Jump::DailyMissionPage, 0, 0},
    {27, Jump::Role, 0, 0},
    {28, Jump::TaskForm, 3, 0},
    {29, Jump::OffLine, 1, 0},
};
// Row 0 must hold code 1, row 1 code 2 and so on, without gaps or duplicates.
constexpr bool InCodeOrder() {
    for (std::size_t i = 0; i < std::size(GetWays); ++i)
        if (GetWays[i].code != static_cast<int>(i) + 1) return false;
    return true;
}
// GoToForm indexes the table with code - 1, so a misplaced row would start the wrong jump; here it
// stops the build instead.
static_assert(InCodeOrder());

// The trial land opens with this daily mission.
constexpr int TrialLandMission = 10005;
// The daily-mission page opens with this one.
constexpr int DailyPageMission = 10001;
// The value DailyMissionState returns for an open mission; 0 stands for one not known, which is
// also what MissionState gives without a menu.
constexpr int OpenMissionState = 1;

void Open(UIFormId id, const std::any& data = {}) {
    UIExtension::OpenUIForm(GameEntry::UI(), id, data);
}

void OpenMenuPage(MenuPanelIndexEnum page) {
    // Does nothing without a menu, and the caller is not told, so a jump can still count as done.
    if (IGetWayTargets* targets = IGetWayTargets::Current()) targets->OpenMenuPage(page);
}

bool IsUnlocked(GetWayFunction function) {
    const IGetWayTargets* targets = IGetWayTargets::Current();
    return targets != nullptr && targets->IsUnlocked(function);
}

int MissionState(int missionId) {
    const IGetWayTargets* targets = IGetWayTargets::Current();
    return targets != nullptr ? targets->DailyMissionState(missionId) : 0;
}

bool PurchasesOn() {
    const ISDKCalls* sdk = GameEntry::SDKCalls();
    // Without an SDK purchases count as off, which stops the mall and battle pass jumps.
    return sdk != nullptr && sdk->GetInpSwitch();
}

// The toast of a locked function, from its unlock condition in the basic table.
void Prompt(GetWayFunction function) {
    const DRGameBasic& basic = DataTableUtility::GetDRGameBasic();
    std::vector<int> condition;
    switch (function) {
    case GetWayFunction::HardMode:
        condition = basic.HardModeUnlock();
        break;
    case GetWayFunction::Task:
        condition = basic.TaskUnlock();
        break;
    case GetWayFunction::OffLine:
        condition = basic.OffLineUnLock();
        break;
    case GetWayFunction::Shop:
        condition = basic.ShopUnlock();
        break;
    case GetWayFunction::BattlePass:
    // Both battle pass functions show the same condition, so Run can prompt for either with
    // BattlePass.
    case GetWayFunction::BattlePassStar:
        condition = basic.StarWarorderunlock();
        break;
    case GetWayFunction::Sidebar:
        condition = basic.SidebarUnlock();
        break;
    case GetWayFunction::LushBenefitPackage:
        condition = basic.LushBenefitPackagetUnLock();
        break;
    case GetWayFunction::Signin:
        condition = basic.SigninUnlock();
        break;
    case GetWayFunction::DaricGift:
    case GetWayFunction::Vip:
    case GetWayFunction::FirstCharge:
    case GetWayFunction::OmegaGift:
        // No get-way code leads to the hero list's gift functions.
        break;
    }
    CommonUtilityUI::FlyUI_UnLock_Text(condition);
}

// The toast of a daily mission not open yet: the player level it opens at.
void PromptMissionLevel(int missionId) {
    const auto* row = DataTableUtility::LenientRow<DRDailyMissionBase>(missionId);
    // With no row there is no level to show, so the player sees no toast and only the log records
    // it.
    if (row == nullptr) {
        fw::Log::Warning("获取途径：每日副本{0}在表中没有行", missionId);
        return;
    }
    CommonUtilityUI::FlyUI_UnLock_Text({row->UnlockPlayerLevel()});
}

// Opens the form behind a function that may be locked, then the menu's page.
bool OpenUnlocked(GetWayFunction function, UIFormId form, const std::any& data, MenuPanelIndexEnum page) {
    // A locked function shows its toast and opens neither the form nor the page.
    if (!IsUnlocked(function)) {
        Prompt(function);
        return false;
    }
    Open(form, data);
    OpenMenuPage(page);
    return true;
}

// Returns true only when the jump was carried out. A refusal usually shows a toast, but a
// switched-off purchase is refused silently.
bool Run(const GetWay& way) {
    IGetWayTargets* targets = IGetWayTargets::Current();
    switch (way.jump) {
    case Jump::ChapterBattle:
        // OpenChapterBattle itself handles missing energy and locked hard chapters, so no prompt
        // is added here.
        if (targets == nullptr || !targets->OpenChapterBattle(way.value)) return false;
        OpenMenuPage(MenuPanelIndexEnum::MenuMain);
        return true;
    case Jump::TaskForm:
        // Code 2 has the value -1 and passes empty user data; code 28 passes the int 3 as the tab.
        return OpenUnlocked(GetWayFunction::Task, UIFormId::TaskFrom,
                            way.value >= 0 ? std::any(way.value) : std::any(), MenuPanelIndexEnum::MenuMain);
    case Jump::OffLine:
        // Wrapped in std::string on purpose: a bare literal would be stored as const char*, and a
        // cast to std::string would miss it.
        return OpenUnlocked(GetWayFunction::OffLine, UIFormId::OffLineRewardForm,
                            way.value == 1 ? std::any(std::string("OpenQuickHangUpPanel")) : std::any(),
                            MenuPanelIndexEnum::MenuMain);
    case Jump::DailyMission:
        if (MissionState(way.value) != OpenMissionState) {
            PromptMissionLevel(way.value);
            return false;
        }
        if (targets != nullptr) targets->OpenDailyMissionDetails(way.value);
        OpenMenuPage(MenuPanelIndexEnum::MenuMain);
        return true;
    case Jump::Mall:
        // Purchases are tested before the unlock, so with purchases off no unlock toast appears;
        // the battle pass tests them the other way round.
        if (!PurchasesOn()) return false;
        if (!IsUnlocked(GetWayFunction::Shop)) {
            Prompt(GetWayFunction::Shop);
            return false;
        }
        // The target is set before the page opens, because it names what the mall shows next.
        if (targets != nullptr) targets->SetMallTarget(way.value, way.panel);
        OpenMenuPage(MenuPanelIndexEnum::Mall);
        return true;
    case Jump::TrialLand:
        if (MissionState(TrialLandMission) != OpenMissionState) {
            // Shows the basic table's own condition for the trial land, not the mission's player
            // level.
            CommonUtilityUI::FlyUI_UnLock_Text(DataTableUtility::GetDRGameBasic().TrialLandShopUnLock());
            return false;
        }
        Open(UIFormId::TrialLandForm);
        OpenMenuPage(MenuPanelIndexEnum::MenuMain);
        return true;
    case Jump::BattlePass:
        // Code 18 has the value 1 and needs both unlocks; codes 12, 15 and 19 need only
        // BattlePass.
        if (!IsUnlocked(GetWayFunction::BattlePass) ||
            (way.value == 1 && !IsUnlocked(GetWayFunction::BattlePassStar))) {
            Prompt(GetWayFunction::BattlePass);
            return false;
        }
        if (!PurchasesOn()) return false;
        Open(UIFormId::BattlePass, way.value >= 0 ? std::any(way.value) : std::any());
        OpenMenuPage(MenuPanelIndexEnum::MenuMain);
        return true;
    case Jump::Bag:
        return OpenUnlocked(GetWayFunction::Sidebar, UIFormId::BackpackForm, {},
                            MenuPanelIndexEnum::MenuMain);
    case Jump::BenefitPackage:
        return OpenUnlocked(GetWayFunction::LushBenefitPackage, UIFormId::LushBenefitPackageForm, {},
                            MenuPanelIndexEnum::MenuMain);
    case Jump::BuyBattleEnergy:
        Open(UIFormId::BattleEnergyForm);
        OpenMenuPage(MenuPanelIndexEnum::MenuMain);
        return true;
    case Jump::Sign:
        return OpenUnlocked(GetWayFunction::Signin, UIFormId::SigninForm, {}, MenuPanelIndexEnum::MenuMain);
    case Jump::DailyMissionPage:
        if (MissionState(DailyPageMission) != OpenMissionState) {
            PromptMissionLevel(DailyPageMission);
            return false;
        }
        // This jump has no form of its own; the menu page is the whole destination.
        OpenMenuPage(MenuPanelIndexEnum::Adventure);
        return true;
    case Jump::Role: {
        // The jump names no hero, so the one GetCurrMaxLevelRoleId returns is shown, alone in the
        // form's list.
        const int roleId = NewRoleManager::Instance().GetCurrMaxLevelRoleId();
        Open(UIFormId::RoleEquipCultivateForm,
             std::any(
                 RoleEquipCultivateFormData{.InterfaceSource = 0, .RoleId = roleId, .RoleList = {roleId}}));
        OpenMenuPage(MenuPanelIndexEnum::Role);
        return true;
    }
    }
    // Every Jump value returns inside the switch, so this is reached only by a new one without a
    // case.
    return false;
}

} // namespace

bool ItemGetWay::GoToForm(int gotoType, const std::vector<UIFormId>* closeForm) {
    // The table has 29 rows, so codes 1 to 29 pass; 0 or 30 returns false before any indexing.
    if (gotoType < 1 || gotoType > static_cast<int>(std::size(GetWays))) return false;
    const bool jumped = Run(GetWays[gotoType - 1]);
    // A refused jump keeps the player's forms open. With a null list nothing is closed even on
    // success, while an empty list still closes PropInfoForm.
    if (jumped && closeForm != nullptr) {
        for (const UIFormId form : *closeForm)
            UIExtension::CloseUIForm(GameEntry::UI(), form);
        UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::PropInfoForm);
    }
    return jumped;
}

void ItemGetWay::ShowItem(const VOUIItemInfo& item) {
    // Heroes have their own detail form, opened with a list of just this hero; every other type
    // goes to PropInfoForm.
    if (item.Type == UIItemTypeEnum::Role) {
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RoleEquipCultivateForm, "Top",
                                std::any(RoleEquipCultivateFormData{.InterfaceSource = DetailSource,
                                                                    .RoleId = item.ID,
                                                                    .RoleList = {item.ID}}));
        return;
    }
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PropInfoForm, std::any(PropInfoFormData::Plain(item)));
}

void ItemGetWay::ShowReward(const VORewardInfo& reward) {
    // A hero or item reward without its record opens nothing, and the conversion below is not
    // called for it. Other reward types go straight to it.
    if (reward.RewardType == VORewardInfo::RoleReward && reward.RoleInfo == nullptr) return;
    if (reward.RewardType == VORewardInfo::ItemReward && reward.ItemInfo == nullptr) return;
    ShowItem(RewardUtility::VORewardInfoToVOUIItemInfo(reward));
}

} // namespace game
