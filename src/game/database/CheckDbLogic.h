#pragma once
// The version check of the player database, run once at launch through the check-database
// component: when the app runs a newer version than the one that ran last, stored data may no longer
// fit the data tables, so the new version is stored and the flag "Setting.IsUpdateDB" marks the data
// as due for checks. The component owns one CheckDbLogic and hands it the settings store:
//
//     m_Logic.Start();                                                    // when the component starts
//     m_Logic.SettingVersion(CheckDbSettingsOf(*GameEntry::Setting()), app.Version());
//
// The data checks themselves are run by the features that own the data. The one kind of check (the
// heroes' skill lists) belongs to the hero manager, and nothing in the game runs it, so the flag once
// raised stays raised.
#include <optional>
#include <string>
#include <string_view>

#include "game/database/DBTypes.h"

namespace game {

// The kinds of data check.
enum class DBCheckDataEnum { CHECKROLESKILL = 1 };

// The part of the settings store the version check uses.
class ICheckDbSettings {
public:
    virtual ~ICheckDbSettings() = default;
    virtual bool HasSetting(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool GetBool(const std::string& key) const = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void Save() = 0;
};

// Adapts any settings store with Has, GetString/SetString, GetBool/SetBool (with a default) and Save.
template <class Store> class CheckDbSettingsOf : public ICheckDbSettings {
public:
    explicit CheckDbSettingsOf(Store& store) : m_Store(store) {}
    bool HasSetting(const std::string& key) const override { return m_Store.Has(key); }
    std::string GetString(const std::string& key) const override { return m_Store.GetString(key, ""); }
    void SetString(const std::string& key, const std::string& value) override {
        m_Store.SetString(key, value);
    }
    bool GetBool(const std::string& key) const override { return m_Store.GetBool(key, false); }
    void SetBool(const std::string& key, bool value) override { m_Store.SetBool(key, value); }
    void Save() override { m_Store.Save(); }

private:
    Store& m_Store;
};

class CheckDbLogic {
public:
    static constexpr const char* GameVersionKey = "Setting.GameVerion";
    static constexpr const char* IsUpdateDBKey = "Setting.IsUpdateDB";

    // Enters every kind of data check as not done.
    void Start();

    // Compares the stored version with the running one and, on a first run or a newer version,
    // stores the running version and raises "Setting.IsUpdateDB". Logs its steps as warnings.
    void SettingVersion(ICheckDbSettings& settings, std::string_view runningVersion);

    // Marks one check done (logging msg as a warning); when every check is done and the flag exists,
    // clears the flag and saves the settings.
    void CheckDataComplete(ICheckDbSettings& settings, DBCheckDataEnum checkType, std::string_view msg);

    // Whether the running version is newer than the stored one. Versions are compared number by
    // number after splitting at "."; a missing part counts as 0 and only a strictly greater running
    // version is newer ("2.0" stored, "1.5" running is not; "1.5.1" stored, "1.6" running is). A
    // part that is not a decimal number logs a warning and counts as not newer.
    static bool IsNewerVersion(std::string_view stored, std::string_view running);

    const DBDict<DBCheckDataEnum, bool>& CheckStateDic() const { return m_CheckStateDic; }

private:
    DBDict<DBCheckDataEnum, bool> m_CheckStateDic;
};

} // namespace game
