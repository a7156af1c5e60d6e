// The cloud save: the backed-up settings and the document of every module sent to the slot, and the
// download's prompts and restore.
#include <algorithm>
#include <charconv>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "framework/BaseComponent.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "framework/ShutdownType.h"
#include "framework/resource/Crc32.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/core/WebUtility.h"
#include "game/database/DBCloudDocument.h"
#include "game/database/DBKeyTableText.h"
#include "game/database/DBModule.h"
#include "game/database/DBService.h"
#include "game/database/DBServices.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/ItemManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/ConfirmTipsFormData.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

namespace {

// Used both as the key read from the setting store and, through SettingJson, as the key in the
// uploaded object, so changing its spelling changes what the document holds.
constexpr const char* VersionSetting = "Setting.GameVerion";
// NoteUpload compares the names in DBCloudDocument::MemberOrder with this one to know which member
// takes its text from the settings instead of a module.
constexpr const char* SettingsMember = "Settings";
// The manual operations' masks hide themselves when the platform never answers.
constexpr float ManualMaskSeconds = 30.f;

// The shortest decimal text that reads back as the value.
std::string NumberText(float value) {
    // Without a precision argument to_chars picks the shortest text that round-trips, such as
    // "0.1" for 0.1f. The longest such text of a float is well below 32 characters.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string must be built from the range up to end
    // and not from buffer alone.
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

} // namespace

void SDKComponent::GetBoolValue(SettingTexts& data, const std::string& settingName) const {
    const fw::SettingComponent* settings = GameEntry::Setting();
    // A missing setting component gives the same "False" as an unset flag, so the entry is
    // appended either way and the list keeps its length and order.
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
    // Has is asked first to keep a missing string apart from a stored empty one: the first becomes
    // null in the document, the second "".
    if (settings != nullptr && settings->Has(settingName))
        data.emplace_back(settingName, settings->GetString(settingName));
    else
        data.emplace_back(settingName, std::nullopt);
}

SDKComponent::SettingTexts SDKComponent::GetSettingData() const {
    SettingTexts data;
    // The append order here is the key order of the uploaded object. Changing it changes the text,
    // and with it the CRC recorded for the settings member.
    for (std::string_view flag : DBCloudDocument::SettingFlags)
        GetBoolValue(data, std::string(flag));
    for (std::string_view number : DBCloudDocument::SettingNumbers)
        GetIntValue(data, std::string(number));
    GetStrValue(data, VersionSetting);
    return data;
}

std::string SDKComponent::SettingJson(const SettingTexts& data) {
    // ordered_json keeps the keys in insertion order, where the plain json type would sort them by
    // name.
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    // Every present value is stored as a JSON string, numbers and flags too: the pair ("A", "3")
    // becomes "A":"3", not "A":3. A name that occurs twice keeps its first place and takes the
    // later text.
    for (const auto& [name, text] : data)
        settings[name] = text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
    // An indent of -1 gives one compact line, and false leaves non-ASCII characters unescaped.
    // With the replace handler an invalid UTF-8 byte becomes the replacement character, where the
    // default handler would throw and stop the upload.
    return settings.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Does the sending for both overloads. Called directly, it leaves m_UpLoadCallBack and
// m_UploadTrigger as they are, so the upload is recorded under the trigger that was set last.
void SDKComponent::UpLoadAllDbData() {
    if (!IsUploadArchives) return;
    fw::Log::Debug("上传游戏存档");
    if (!m_SDK) {
        fw::Log::Error("UpLoadAllDbData: the SDK has not been started; nothing is uploaded.");
        return;
    }
    // The settings are turned into text once and that same string goes into the document and to
    // NoteUpload, so the recorded length and CRC belong to what is sent.
    const std::string settings = SettingJson(GetSettingData());
    const std::string document = DBCloudDocument::Build(ItemManager::Instance().SourceData["Item"], settings);
    ++m_UploadRequests;
    // Recorded before the hand-over, so an upload appears in the trace whatever the platform later
    // answers.
    NoteUpload(settings);
    m_SDK->UpLoadGameDBInfo(document, GameData);
}

void SDKComponent::UpLoadAllDbData(std::function<void(bool success)> callBack, bool isManual,
                                   CloudUploadTrigger trigger) {
    // None of the early returns in this method runs callBack, so a caller must not wait for it to
    // learn that nothing was sent.
    if (!IsUploadArchives) return;
    if (isManual) {
        if (!WebUtility::HasNetwork()) {
            CommonUtilityUI::FlyUIText("text_Manualupload_Nonetwork");
            return;
        }
        // Set by hand because WaitingMask has no parameter for the time limit.
        // UpLoadAllDataSuccess relies on this value to know that the upload mask is the one to
        // hide.
        m_AskedMask = MaskType::UPLOADARCHIVES;
        if (MenueReadyMaskComponent* mask = GameEntry::MenuMask())
            mask->ShowMask1(true, ManualMaskSeconds, MaskType::UPLOADARCHIVES);
    } else if (!CloudDownloadSettled()) {
        // Until this install has heard the slot once, the slot may hold another install's progress:
        // a silent upload of the fresh data would overwrite it before the player was asked.
        fw::Log::Info("云存档: 首次下载尚未完成，暂不自动上传");
        return;
    }
    // Stored before the upload starts, so that an answer arriving while the adapter is still being
    // called already finds it. A callback still waiting from an earlier upload is replaced and
    // never runs.
    m_UpLoadCallBack = std::move(callBack);
    m_UploadTrigger = trigger;
    UpLoadAllDbData();
}

void SDKComponent::UpLoadAllDataSuccess(bool isSuccess) {
    fw::Log::Info("UpLoadAllDataSuccess: {0}", isSuccess);
    // Silent uploads are answered here too, so the mask is hidden only when the upload mask was
    // the last one asked for. Otherwise the answer could take down the mask of a video that is
    // still loading.
    if (m_AskedMask == MaskType::UPLOADARCHIVES) WaitingMask(false, MaskType::UPLOADARCHIVES);
    if (!m_UpLoadCallBack) return;
    // Moved to a local and cleared before it runs: the callback may start another upload and store
    // a new callback, which clearing afterwards would erase. The explicit nullptr is needed
    // because a moved-from std::function has an unspecified value.
    std::function<void(bool)> callBack = std::move(m_UpLoadCallBack);
    m_UpLoadCallBack = nullptr;
    callBack(isSuccess);
}

SDKComponent::CloudMember SDKComponent::MemberOf(std::string name, std::string_view text) {
    // The length counts bytes, not characters, so one Chinese character in UTF-8 adds 3.
    return {std::move(name), text.size(),
            fw::Crc32(reinterpret_cast<const uint8_t*>(text.data()), text.size())};
}

void SDKComponent::NoteUpload(const std::string& settings) {
    CloudUpload upload;
    upload.frame = engine::Time::FrameCount();
    upload.trigger = CloudUploadTriggerName(m_UploadTrigger);
    // Walks the members in document order and takes each text from its live source: the string
    // passed in for the settings, ItemManager for the items, the registered service for the
    // others.
    for (std::string_view memberName : DBCloudDocument::MemberOrder) {
        const std::string name(memberName);
        std::string text;
        // The settings belong to no module file, so this member skips the comparison with the disk
        // below.
        if (name == SettingsMember) {
            upload.members.push_back(MemberOf(name, settings));
            continue;
        }
        if (name == Constant::DBModule::Item) {
            text = ItemManager::Instance().SourceData["Item"];
        } else if (IService* service = DBServices::Find(name)) {
            text = DBKeyTableText::ToText(service->SourceData());
        } else {
            // A name without a registered service gets no entry, so members can be shorter than
            // MemberOrder.
            continue;
        }
        upload.members.push_back(MemberOf(name, text));
        // The comparison only feeds the report. A file that cannot be loaded counts as a mismatch,
        // and catching the exception here lets the upload go on.
        try {
            if (DBService::Instance().Load(name) != text) upload.mismatches.push_back(name);
        } catch (const std::exception&) {
            upload.mismatches.push_back(name);
        }
    }
    m_Cloud.uploads.push_back(std::move(upload));
    // Saves noted from here on count towards the next upload. The clearing happens as this one is
    // handed over, not when it is confirmed.
    m_Cloud.savedSinceUpload.clear();
    ++m_Cloud.version;
}

void SDKComponent::NoteSaved(std::string_view module) {
    std::vector<std::string>& saved = m_Cloud.savedSinceUpload;
    // A module already listed keeps its place and leaves the version alone: saving A, B and A
    // again gives the list A, B and raises the version by 2.
    if (std::find(saved.begin(), saved.end(), module) != saved.end()) return;
    saved.emplace_back(module);
    ++m_Cloud.version;
}

void SDKComponent::NoteDownload(const char* result) {
    m_Cloud.downloads.emplace_back(result);
    ++m_Cloud.version;
}

bool SDKComponent::CloudDownloadSettled() const {
    const fw::SettingComponent* settings = GameEntry::Setting();
    // Without a setting component the answer is no, which holds silent uploads back instead of
    // letting them through.
    return settings != nullptr && settings->GetBool(DownloadSettledKey, false);
}

void SDKComponent::SettleDownload() {
    fw::SettingComponent* settings = GameEntry::Setting();
    // Settling twice is harmless: once the flag is set, nothing more is written.
    if (settings == nullptr || settings->GetBool(DownloadSettledKey, false)) return;
    settings->SetBool(DownloadSettledKey, true);
    // Written to disk at once because the restore path ends by quitting the run.
    if (!settings->Save())
        fw::Log::Error(std::string("云存档: 设置") + DownloadSettledKey +
                       "无法保存，下次启动会再次下载云存档");
}

void SDKComponent::DownAllDbData(bool isManual) {
    if (!IsUploadArchives) return;
    // A manual request differs only in the network check and the mask; what is asked of the
    // adapter is the same.
    if (isManual) {
        if (!WebUtility::HasNetwork()) {
            CommonUtilityUI::FlyUIText("text_Manualdownload_Nonetwork");
            return;
        }
        m_AskedMask = MaskType::DOWNLOADARCHIVES;
        if (MenueReadyMaskComponent* mask = GameEntry::MenuMask())
            mask->ShowMask1(true, ManualMaskSeconds, MaskType::DOWNLOADARCHIVES);
    }
    if (!m_SDK) {
        fw::Log::Error("DownAllDbData: the SDK has not been started; no cloud save is asked for.");
        return;
    }
    ++m_DownloadRequests;
    m_SDK->DownGameDBInfo(GameData);
}

void SDKComponent::DealArchives(bool isSuccess, const std::string& dataSource) {
    // Hidden before the answer is looked at, so each outcome below starts with the download mask
    // gone.
    if (m_AskedMask == MaskType::DOWNLOADARCHIVES) WaitingMask(false, MaskType::DOWNLOADARCHIVES);
    if (!isSuccess) {
        fw::Log::Warning("The cloud save could not be downloaded; the local data stays as it is.");
        CommonUtilityUI::FlyUIText(DownloadFailKey);
        // Failed and unreadable downloads do not call SettleDownload. Silent uploads therefore
        // stay blocked, and the slot cannot be overwritten by data the player never compared with
        // it.
        NoteDownload("failed");
        return;
    }
    // A successful answer with no text means an empty slot, which settles the download, unlike a
    // failure.
    if (dataSource.empty()) {
        DealEmptyArchives();
        return;
    }
    std::string error;
    // Only checks that the text can be read; the parsed contents are dropped. The text itself is
    // kept, and the restore reads it again after the confirm.
    if (!DBCloudDocument::Read(dataSource, &error)) {
        fw::Log::Error("The downloaded cloud save is not a valid document (" + error +
                       "); the local data stays as it is.");
        CommonUtilityUI::FlyUIText(DownloadFailKey);
        NoteDownload("failed");
        return;
    }
    NoteDownload("document");
    // Restoring replaces every module and ends the run, so it waits for the player's confirm.
    m_PendingCloudDocument = dataSource;
    fw::Log::Info("A cloud save arrived; it is kept until the player confirms the restore.");
    OpenRestorePrompt();
}

void SDKComponent::DealEmptyArchives() {
    // The adapter can call this method directly, so the mask is checked here as well. Coming from
    // DealArchives, m_AskedMask is already NONE and nothing happens.
    if (m_AskedMask == MaskType::DOWNLOADARCHIVES) WaitingMask(false, MaskType::DOWNLOADARCHIVES);
    fw::Log::Info("The cloud slot is empty; there is nothing to restore.");
    CommonUtilityUI::FlyUIText(DownloadFailKey);
    NoteDownload("empty");
    // An empty slot has no progress to lose, so silent uploads may begin.
    SettleDownload();
}

void SDKComponent::OpenRestorePrompt() {
    ConfirmTipsFormData data;
    data.Title = LocalizedText("text_settings_title_prompt");
    data.Content = LocalizedText("text_Manualupload_describe1");
    data.CancelText = LocalizedText("text_downloadsuccess_Cancel");
    data.OkText = LocalizedText("text_downloadsuccess_download");
    // The pause waits until the form has finished opening.
    data.OpenCompleteCallback = [] {
        if (fw::BaseComponent* base = GameEntry::Base()) base->PauseGame();
    };
    // The callbacks hold this, so the component has to outlive the open form.
    data.CancelCallback = [this] {
        PlayFormSound(SoundCancel);
        if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
        m_PendingCloudDocument.clear();
        // Declining counts as an answer: from now on silent uploads may replace the document in
        // the slot.
        SettleDownload();
    };
    // Confirming leaves the game paused, as this path leads to the prompt that quits.
    data.ConfirmCallBack = [this] {
        PlayFormSound(SoundConfirm);
        WaitingMask(true, MaskType::USEARCHIVES);
        // The text moves to a local that lives through the whole restore, because DealArchives
        // takes it by reference and the member is cleared right after.
        const std::string document = std::move(m_PendingCloudDocument);
        m_PendingCloudDocument.clear();
        // A string followed by a function selects the restoring overload. It runs the function
        // before it returns, so the next prompt opens within this call.
        DealArchives(document, [this] {
            if (m_AskedMask == MaskType::USEARCHIVES) WaitingMask(false, MaskType::USEARCHIVES);
            OpenRestoredPrompt();
        });
    };
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::CommonConfirmTipsForm_Top2, std::any(std::move(data)));
}

void SDKComponent::OpenRestoredPrompt() {
    ConfirmTipsFormData data;
    data.PanelStatus = 1;
    data.Title = LocalizedText("text_settings_title_prompt");
    data.Content = LocalizedText("text_downloadsuccess_describe2");
    data.OkText = LocalizedText("text_downloadsuccess_Sure");
    data.ConfirmCallBack = [] {
        PlayFormSound(SoundConfirm);
        // Quitting lets the next start load the restored files afresh.
        GameEntry::Shutdown(fw::ShutdownType::Quit);
    };
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::CommonConfirmTipsForm_Top2, std::any(std::move(data)));
}

void SDKComponent::DealArchives(const std::string& dataSource, std::function<void()> callBack) {
    // Nothing ticks from here to the quit: the next start reads exactly what the document held.
    if (DateTimeComponent* clock = GameEntry::DateTime()) clock->SetTickTargets({}, {});
    // Saves the start-up still holds go to disk first: the restore reads the files it may have to put
    // back, and the run ends before the start-up would release them.
    if (DBService::SavesHeld() && !DBService::ReleaseSaves()) fw::Log::Error("云存档: 恢复前有模块无法写入");
    // The player has already decided, so the download is settled whatever the restore below
    // achieves, and the next start does not ask again.
    SettleDownload();
    std::string error;
    const std::optional<DBCloudDocument::Contents> contents = DBCloudDocument::Read(dataSource, &error);
    std::vector<std::string> restored;
    if (!contents) {
        fw::Log::Error("The cloud save cannot be restored (" + error + "); no file was written.");
    } else if (!DBCloudDocument::Restore(*contents, GameEntry::Setting(), &error, &restored)) {
        fw::Log::Error("The cloud save could not be restored whole (" + error +
                       "); the files written were put back.");
    } else {
        // Filled only after a whole restore; a failed one leaves the earlier value and the version
        // unchanged.
        m_Cloud.restores = std::move(restored);
        ++m_Cloud.version;
    }
    // Runs after success and after both kinds of failure, which is what takes down the mask and
    // opens the closing prompt.
    if (callBack) callBack();
}

} // namespace game
