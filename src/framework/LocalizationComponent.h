#pragma once
// Localization: the current language and the key-to-text dictionary of that language. The dictionary is
// read from an asset through the resources and a localization helper (the game's decides the format);
// the outcome is announced as DictionaryLoadedEvent or DictionaryLoadFailedEvent. A key the dictionary
// lacks reads as "<NoKey>" followed by the key.
#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/JsonText.h"
#include "framework/FrameworkComponent.h"
#include "framework/Log.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizationHelperBase.h"
#include "framework/text/Text.h"

namespace fw {

class LocalizationComponent : public FrameworkComponent {
public:
    using HelperFactory = std::function<std::unique_ptr<LocalizationHelperBase>()>;

    LocalizationComponent() : m_Alive(std::make_shared<LocalizationComponent*>(this)) {}
    ~LocalizationComponent() override { *m_Alive = nullptr; }

    // The language set, else the device's.
    fw::Language Language() const;
    void SetLanguage(fw::Language language) { m_Language = language; }
    // The device's language as a framework language.
    static fw::Language SystemLanguage();

    // The helper that parses dictionaries. Without one set, the helper registered under the scene's
    // helper name (by default "GameMain.BytesLocalizationHelper") is made on first use.
    void SetHelper(std::unique_ptr<LocalizationHelperBase> helper) { m_Helper = std::move(helper); }
    LocalizationHelperBase* Helper();
    static void RegisterHelperType(std::string name, HelperFactory factory);
    const std::string& HelperTypeName() const { return m_HelperTypeName; }
    void SetHelperTypeName(std::string name) { m_HelperTypeName = std::move(name); }

    // Loads the dictionary asset through the resources; ".bytes" assets go to the helper's binary parse,
    // others to its text parse.
    void ReadData(std::string dictionaryAssetName, int priority = 0, std::any userData = {});
    // Parses a dictionary already in memory through the helper.
    bool ParseData(std::string_view text, const std::any& userData = {});
    bool ParseData(std::span<const uint8_t> bytes, const std::any& userData = {});

    // False for an empty key or one already present (the first text stays).
    bool AddRawString(std::string key, std::string value);
    bool HasRawString(std::string_view key) const { return m_Texts.find(key) != m_Texts.end(); }
    // Empty when absent.
    std::string GetRawString(std::string_view key) const;
    bool RemoveRawString(std::string_view key);
    void RemoveAllRawStrings() { m_Texts.clear(); }
    int DictionaryCount() const { return static_cast<int>(m_Texts.size()); }

    // The text of the key, composite-formatted with the arguments when there are any. A missing key
    // gives "<NoKey>{key}"; a text that does not format logs a warning and is given as it stands.
    template <class... A> std::string GetString(std::string_view key, const A&... args) const {
        auto it = m_Texts.find(key);
        if (it == m_Texts.end()) return "<NoKey>" + std::string(key);
        if constexpr (sizeof...(A) == 0) {
            return it->second;
        } else {
            try {
                return Text::Format(it->second, args...);
            } catch (const std::exception& e) {
                Log::Warning("Can not format string {0} of key {1} with exception '{2}'.",
                             engine::JsonText::Quoted(it->second), engine::JsonText::Quoted(key),
                             std::string(e.what()));
                return it->second;
            }
        }
    }

    // Reads "m_LocalizationHelperTypeName" when the scene gives it.
    void Load(const nlohmann::json& fields) override;
    // The dictionary stays: it holds one language for the whole run and is read again after a restart.
    void FrameworkShutdown() override {}

private:
    void Announce(bool ok, const std::string& assetName, const std::string& error, float duration,
                  const std::any& userData);

    fw::Language m_Language = fw::Language::Unspecified;
    std::unique_ptr<LocalizationHelperBase> m_Helper;
    std::string m_HelperTypeName = "GameMain.BytesLocalizationHelper";
    std::map<std::string, std::string, std::less<>> m_Texts;
    // Cleared when the component goes away, so a dictionary load that completes later finds nobody.
    std::shared_ptr<LocalizationComponent*> m_Alive;
};

} // namespace fw
