#include "game/shop/AdsRewardManager.h"
#include "game/core/ModuleStart.h"

#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/GameClock.h"
#include "game/core/GameEventFire.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/AdsRewardService.h"
#include "game/database/events/DBAdsBoxRefreshEvent.h"

namespace game {

void AdsRewardManager::Init() {
    m_IsInited = false;
    m_IsCanRefresh = false;
    ModuleStart::LoadOrCreate<AdsRewardService>({.load = [this](std::string_view text) { LoadData(text); },
                                                 .loaded = [this] { UpdateData(); },
                                                 .create = [this] { InitData(); },
                                                 .save = [this] { return SaveData(); }});
    m_IsInited = true;
}

void AdsRewardManager::LoadData(std::optional<std::string_view> sourceData) {
    AdsRewardService& service = AdsRewardService::Instance();
    service.LoadData(sourceData);
    m_Record = service.Record;
}

void AdsRewardManager::InitData() {
    m_Record.AdBoxRefresh = GameClock::Now();
    m_Record.AdBoxTime = DataTableUtility::GetDRGameBasic().AdBoxTime();
    m_Record.AdBoxTimeRefresh = GameClock::NextDayRefreshTime();
    m_Record.IsRefreshBox = true;
}

bool AdsRewardManager::SaveData() {
    AdsRewardService& service = AdsRewardService::Instance();
    service.Record = m_Record;
    return service.SaveData();
}

void AdsRewardManager::Update() {
    if (!m_IsInited) return;
    UpdateData();
}

void AdsRewardManager::UpdateData() {
    if (!FunctionUnlockManager::Instance().IsAdBoxUnlock()) return;
    const fw::DateTime now = GameClock::Now();
    if (now >= m_Record.AdBoxTimeRefresh) {
        // The day's first box is out whether or not one already was; the cool-down is left alone.
        m_Record.AdBoxTime = DataTableUtility::GetDRGameBasic().AdBoxTime();
        m_Record.AdBoxTimeRefresh = GameClock::NextDayRefreshTime();
        m_Record.IsRefreshBox = true;
    } else if (now >= m_Record.AdBoxRefresh && m_Record.AdBoxTime >= 1 && !m_Record.IsRefreshBox &&
               !m_IsCanRefresh) {
        // A box already due is not taken from the quota again while it waits for the scene: the menu
        // scene hears of it only at the next event delivery (and not at all while it is not loaded), and
        // every tick until then would otherwise use up another of the day's boxes.
        --m_Record.AdBoxTime;
        m_IsCanRefresh = true;
    } else {
        return;
    }
    FireGameEvent(this, DBAdsBoxRefreshEvent::Create(""));
    SaveData();
}

void AdsRewardManager::SetBoxAlready(bool b) {
    m_Record.IsRefreshBox = b;
    if (b)
        m_IsCanRefresh = false;
    else
        m_Record.AdBoxRefresh =
            GameClock::Now().AddSeconds(DataTableUtility::GetDRGameBasic().AdBoxRefresh());
    SaveData();
}

} // namespace game
