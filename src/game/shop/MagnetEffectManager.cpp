#include "game/shop/MagnetEffectManager.h"
#include "game/core/ModuleStart.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/SettingComponent.h"
#include "game/core/Constant.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/database/MagnetEffectService.h"

namespace game {

namespace {

// Moves one old settings value into a module moment; true when the key was there.
bool MoveOldSetting(fw::SettingComponent& settings, const char* key, fw::DateTime& into) {
    if (!settings.Has(key)) return false;
    const std::string text = settings.GetString(key, GameClock::Now().ToString());
    if (std::optional<fw::DateTime> value = fw::DateTime::ParseInvariant(text)) {
        into = *value;
    } else {
        // The text is kept in the log; the module's own moment stays.
        engine::Logger::Write(engine::LogLevel::Error,
                              std::string("MagnetEffectManager => 设置") + key + "的时间无法读取：" + text);
    }
    settings.Remove(key);
    return true;
}

} // namespace

void MagnetEffectManager::Init() {
    ModuleStart::LoadOrCreate<MagnetEffectService>({.load = [this](std::string_view text) { LoadData(text); },
                                                    .loaded = [this] { CheckData(); },
                                                    .create = [this] { InitData(); },
                                                    .save = [this] { return SaveData(); }});
}

void MagnetEffectManager::LoadData(std::optional<std::string_view> dataSource) {
    MagnetEffectService& service = MagnetEffectService::Instance();
    service.LoadData(dataSource);
    m_Record = service.Record;
}

void MagnetEffectManager::InitData() {
    const fw::DateTime now = GameClock::Now();
    m_Record.FreeGiftReceive = now;
    m_Record.BuyMagnetEffectRefreshTime = now;
}

bool MagnetEffectManager::SaveData() {
    MagnetEffectService& service = MagnetEffectService::Instance();
    service.Record = m_Record;
    return service.SaveData();
}

void MagnetEffectManager::CheckData() {
    fw::SettingComponent* settings = GameEntry::Setting();
    if (settings == nullptr) return;
    bool moved = MoveOldSetting(*settings, Constant::Setting::MagnetEffectFreeGiftRefreshTime,
                                m_Record.FreeGiftReceive);
    moved = MoveOldSetting(*settings, Constant::Setting::BuyMagnetEffectRefreshTime,
                           m_Record.BuyMagnetEffectRefreshTime) ||
            moved;
    if (moved) {
        // The moments reach the module first, so a stop in between moves them again next time.
        SaveData();
        settings->Save();
    }
}

bool MagnetEffectManager::IsCanUseMagnetEffect() const {
    return m_Record.BuyMagnetEffectRefreshTime > GameClock::Now();
}

bool MagnetEffectManager::IsCanBuyMagnetEffect() const {
    return !IsCanUseMagnetEffect();
}

bool MagnetEffectManager::HasFreeGift() const {
    return !IsCanUseMagnetEffect() && m_Record.FreeGiftReceive <= GameClock::Now();
}

} // namespace game
