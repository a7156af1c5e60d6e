#pragma once
// The settings the game reads and switches without knowing the manager behind them, in the order of
// their slots.
#include <string>

#include "framework/localization/Language.h"

namespace game {

class ISettingManager {
public:
    virtual ~ISettingManager() = default;

    virtual void Init() = 0;
    virtual void SetMusicActive(bool value) = 0;
    virtual bool IsMusicActive() const = 0;
    virtual void SetSoundActive(bool value) = 0;
    virtual bool IsSoundActive() const = 0;
    virtual void SetFrameRateMode(int mode) = 0;
    virtual int GetFrameRateMode() const = 0;
    virtual void SetQualityLevel(int level) = 0;
    virtual int GetQualityLevel() const = 0;
    virtual void SetLanguage(fw::Language language) = 0;
    virtual fw::Language GetLanguage() const = 0;
    virtual std::string GetGameVersion() const = 0;

protected:
    ISettingManager() = default;
    ISettingManager(const ISettingManager&) = default;
    ISettingManager& operator=(const ISettingManager&) = default;
};

} // namespace game
