/*
 * Keeps one record per quick offer, diamonds and level-up, and opens the forms a shortage leads
 * to. Init hands LoadData, InitData and SaveData to the module start as callbacks, and Update then
 * renews the records as their times pass. The records live in DBInfos while the game runs;
 * LoadData fills it from the QuickBuyOrGetService singleton and SaveData writes it back before the
 * service saves. Init has to finish before Update does any work.
 */
#include "game/ui/QuickBuyOrGetItemManager.h"
#include "game/core/ModuleStart.h"

#include <any>
#include <optional>
#include <string_view>

#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/data/DataTableException.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/QuickBuyOrGetService.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/IGetWayTargets.h"
#include "game/ui/PropInfoFormData.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

QuickBuyOrGetItemManager::~QuickBuyOrGetItemManager() = default;

void QuickBuyOrGetItemManager::Init() {
    // Dropped first and raised only after the module start returns, so Update never ticks
    // half-built records, even when Init runs a second time or throws.
    m_IsInited = false;
    ModuleStart::LoadOrCreate<QuickBuyOrGetService>(
        {.load = [this](std::string_view text) { LoadData(text); },
         .create = [this] { InitData(); },
         .save = [this] { return SaveData(); }});
    m_IsInited = true;
}

void QuickBuyOrGetItemManager::LoadData(std::optional<std::string_view> dataSource) {
    QuickBuyOrGetService& service = QuickBuyOrGetService::Instance();
    service.LoadData(dataSource);
    DBInfos = decltype(DBInfos)(service.DBQuickBuyOrGetItemInfos);
    // A module that lost an offer (or holds it as null) gets a fresh record for it, so the tick and
    // the forms always find both.
    for (const QuickType type : {QuickType::Diamond, QuickType::LevelUp}) {
        DBRef<DBQuickBuyOrGetItemInfo>* info = DBInfos.Find(type);
        // A key held with a null record counts as missing too, which is why the repair below
        // assigns over the entry instead of only inserting.
        if (info == nullptr || *info == nullptr) {
            auto fresh = MakeDB<DBQuickBuyOrGetItemInfo>();
            fresh->Remaining_Ads_Count = type == QuickType::Diamond ? DiamondDailyAds() : LevelUpDailyAds;
            fresh->RefreshTime = GameClock::NextDayRefreshTime();
            DBInfos.InsertOrAssign(type, fresh);
        }
    }
}

void QuickBuyOrGetItemManager::InitData() {
    DBInfos.Clear();
    auto diamond = MakeDB<DBQuickBuyOrGetItemInfo>();
    diamond->Remaining_Ads_Count = DiamondDailyAds();
    diamond->RefreshTime = GameClock::NextDayRefreshTime();
    auto levelUp = MakeDB<DBQuickBuyOrGetItemInfo>();
    levelUp->Remaining_Ads_Count = LevelUpDailyAds;
    levelUp->RefreshTime = GameClock::NextDayRefreshTime();
    DBInfos.InsertOrAssign(QuickType::Diamond, diamond);
    DBInfos.InsertOrAssign(QuickType::LevelUp, levelUp);
}

bool QuickBuyOrGetItemManager::SaveData() {
    // The service saves its own dictionary, so DBInfos must be put into it first; otherwise the
    // changes made here would not reach the save.
    QuickBuyOrGetService& service = QuickBuyOrGetService::Instance();
    service.DBQuickBuyOrGetItemInfos = decltype(service.DBQuickBuyOrGetItemInfos)(DBInfos);
    return service.SaveData();
}

DBRef<DBQuickBuyOrGetItemInfo> QuickBuyOrGetItemManager::GetInfo(QuickType quickType) const {
    const DBRef<DBQuickBuyOrGetItemInfo>* info = DBInfos.Find(quickType);
    // An unknown offer and one stored as null look the same to the caller, so a single null check
    // covers both.
    return info != nullptr ? *info : nullptr;
}

int QuickBuyOrGetItemManager::DiamondDailyAds() const {
    fw::SettingComponent* settings = GameEntry::Setting();
    // A missing settings component counts as not paid, which selects row 5302.
    const bool isPay = settings != nullptr && settings->GetBool("IsPay", false);
    const int rowId = isPay ? 5301 : 5302;
    try {
        return DataTableUtility::GetDRRechargeLib(rowId).RechargeTimes();
    } catch (const DataTableException& e) {
        // Without its row the diamond offer has no watches today; start-up goes on.
        fw::Log::Warning("快速获取钻石的充值表行{0}缺失：{1}", rowId, std::string(e.what()));
        return 0;
    }
}

void QuickBuyOrGetItemManager::Update() {
    if (!m_IsInited) return;
    const fw::DateTime now = GameClock::Now();
    bool changed = false;
    for (const QuickType type : {QuickType::Diamond, QuickType::LevelUp}) {
        DBRef<DBQuickBuyOrGetItemInfo> info = GetInfo(type);
        if (info == nullptr) continue;
        // The daily refresh comes before the cooldown check and clears the cooldown as well: a
        // level-up offer with 0 watches and 40 seconds still to wait returns to 5 watches and no
        // wait in one pass.
        if (now >= info->RefreshTime) {
            info->Remaining_Ads_Count = type == QuickType::Diamond ? DiamondDailyAds() : LevelUpDailyAds;
            info->CdUseTime = fw::DateTime();
            info->RefreshTime = GameClock::NextDayRefreshTime();
            changed = true;
        }
        // A default DateTime means no cooldown is running, so it must be ruled out before
        // comparing, or each tick would count as a change and save. The end itself still belongs
        // to the cooldown, because the comparison is strict.
        if (info->CdUseTime != fw::DateTime() && now > info->CdUseTime) {
            info->CdUseTime = fw::DateTime();
            changed = true;
        }
    }
    // One save covers both offers, and a tick that changed nothing writes nothing.
    if (changed) SaveData();
}

void QuickBuyOrGetItemManager::OpenMaterialShortage(const VOUIItemInfo& missing, GrowthLevelType levelType,
                                                    int roleId) {
    PropInfoFormData data{.ItemInfo = missing,
                          .HasGoToPanel = true,
                          .CloseForms = {UIFormId::RoleEquipCultivateForm},
                          .LevelType = static_cast<int>(levelType),
                          .LevelUpId = roleId};
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PropInfoForm, std::move(data));
}

void QuickBuyOrGetItemManager::FlyTopText(const std::string& text) {
    CommonUtilityUI::FlyUIText(text);
}

void QuickBuyOrGetItemManager::OpenDiamondShortage(const std::function<void()>& toShop) {
    // Holds its own copy of toShop, because it runs after this method has returned. The caller's
    // step goes first, then the mall's target is set before its page opens, and the cultivation
    // form closes even when no way targets are present.
    std::function<void()> confirm = [toShop] {
        if (toShop) toShop();
        if (IGetWayTargets* targets = IGetWayTargets::Current()) {
            targets->SetMallTarget(MallDiamondTarget, 0);
            targets->OpenMenuPage(MenuPanelIndexEnum::Mall);
        }
        UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::RoleEquipCultivateForm);
    };
    // The any holds exactly a std::function<void()>, so the receiving form must cast to that type;
    // passing the bare lambda would make such a cast fail.
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PropsTipsForm, std::any(std::move(confirm)));
}

void QuickBuyOrGetItemManager::OpenQuickBuyOrGetForm() {
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::QuickBuyOrGetItemForm);
}

} // namespace game
