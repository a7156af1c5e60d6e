// The cloud save's upload: the backed-up settings and the document of every module sent to the slot.
#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/WebUtility.h"
#include "game/database/DBCloudDocument.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/ItemManager.h"
#include "game/ui/CommonUtilityUI.h"

namespace game {

namespace {

constexpr const char* VersionSetting = "Setting.GameVerion";

// The shortest decimal text that reads back as the value.
std::string NumberText(float value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

} // namespace

void SDKComponent::GetBoolValue(SettingTexts& data, const std::string& settingName) const {
    const fw::SettingComponent* settings = GameEntry::Setting();
    const bool value = settings != nullptr && settings->GetBool(settingName, false);
    data.emplace_back(settingName, value ? "True" : "False");
}

void SDKComponent::GetIntValue(SettingTexts& data, const std::string& settingName) const {
    const fw::SettingComponent* settings = GameEntry::Setting();
    data.emplace_back(settingName,
                      std::to_string(settings != nullptr ? settings->GetInt(settingName, 0) : 0));
}

void SDKComponent::GetFloatValue(SettingTexts& data, const std::string& settingName) const {
    const fw::SettingComponent* settings = GameEntry::Setting();
    data.emplace_back(settingName,
                      NumberText(settings != nullptr ? settings->GetFloat(settingName, 0.f) : 0.f));
}

void SDKComponent::GetStrValue(SettingTexts& data, const std::string& settingName) const {
    const fw::SettingComponent* settings = GameEntry::Setting();
    if (settings != nullptr && settings->Has(settingName))
        data.emplace_back(settingName, settings->GetString(settingName));
    else
        data.emplace_back(settingName, std::nullopt);
}

SDKComponent::SettingTexts SDKComponent::GetSettingData() const {
    SettingTexts data;
    for (std::string_view flag : DBCloudDocument::SettingFlags)
        GetBoolValue(data, std::string(flag));
    for (std::string_view number : DBCloudDocument::SettingNumbers)
        GetIntValue(data, std::string(number));
    GetStrValue(data, VersionSetting);
    return data;
}

std::string SDKComponent::SettingJson(const SettingTexts& data) {
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    for (const auto& [name, text] : data)
        settings[name] = text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
    return settings.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void SDKComponent::UpLoadAllDbData() {
    if (!IsUploadArchives) return;
    fw::Log::Debug("上传游戏存档");
    if (!m_SDK) {
        fw::Log::Error("UpLoadAllDbData: the SDK has not been started; nothing is uploaded.");
        return;
    }
    const std::string document =
        DBCloudDocument::Build(ItemManager::Instance().SourceData["Item"], SettingJson(GetSettingData()));
    ++m_UploadRequests;
    m_SDK->UpLoadGameDBInfo(document, GameData);
}

void SDKComponent::UpLoadAllDbData(std::function<void(bool success)> callBack, bool isManual) {
    if (!IsUploadArchives) return;
    if (isManual) {
        if (!WebUtility::HasNetwork()) {
            CommonUtilityUI::FlyUIText("text_Manualupload_Nonetwork");
            return;
        }
        WaitingMask(true, MaskType::UPLOADARCHIVES);
    }
    m_UpLoadCallBack = std::move(callBack);
    UpLoadAllDbData();
}

void SDKComponent::UpLoadAllDataSuccess(bool isSuccess) {
    fw::Log::Info("UpLoadAllDataSuccess: {0}", isSuccess);
    if (m_AskedMask == MaskType::UPLOADARCHIVES) WaitingMask(false, MaskType::UPLOADARCHIVES);
    if (!m_UpLoadCallBack) return;
    std::function<void(bool)> callBack = std::move(m_UpLoadCallBack);
    m_UpLoadCallBack = nullptr;
    callBack(isSuccess);
}

} // namespace game
