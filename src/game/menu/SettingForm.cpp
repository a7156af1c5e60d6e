/*
 * Builds the settings form around one of several numbered panels and connects its controls to
 * SettingManager and the SDK calls. OnInit picks the number, creates the layout and the class that
 * belong to it, and prepares the sub-panels for language, cloud save, feedback and privacy. A
 * panel asks for a sub-panel by sending a command string, which CallFunc looks up in m_CallBack.
 * OnOpen reads the settings again, so the controls follow the stored values. A confirmed language
 * change reloads the dictionary and then has the form write its texts again in place.
 */
#include "game/menu/SettingForm.h"

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/Clipboard.h"
#include "framework/ClassRegistry.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "game/campaign/SettingManager.h"
#include "game/core/AssetUtility.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/heroes/PlayerManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/ConfirmTipsFormData.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/Stage.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using childviews::At;
using childviews::SetShown;
using childviews::SetText;

// Ids for PlayFormSound. The ad-ticket toggle shares the music toggle's sound.
constexpr int SoundMusic = 40100;
constexpr int SoundEffects = 40101;
constexpr int SoundFrameRate = 40102;
constexpr int SoundQuality = 40104;

const fw::ClassRegistry<SettingPanelBase>& PanelClasses() {
    // Built once, on the first call, by a lambda that is run on the spot; later calls return the
    // same registry.
    static const fw::ClassRegistry<SettingPanelBase> registry = [] {
        fw::ClassRegistry<SettingPanelBase> r;
// Each number gives a class and its name: 2 registers SettingPanel2 as "GameMain.SettingPanel2".
// OnInit builds the same string from the number, so the prefix must match there.
#define GAME_REGISTER_SETTING_PANEL(n) r.Register<SettingPanel##n>("GameMain.SettingPanel" #n);
        GAME_SETTING_PANELS(GAME_REGISTER_SETTING_PANEL)
#undef GAME_REGISTER_SETTING_PANEL
        return r;
    }();
    return registry;
}

// Accepts null, so a layout without a given toggle needs no test at the call.
void SetSelected(uikit::Button* button, bool selected) {
    if (button != nullptr) button->SetSelected(selected);
}

// Sets the first controller, whatever its name; the quality buttons and language entries use its
// page 1 as their mark.
void SetFirstPage(uikit::GComponent* com, int page) {
    if (com == nullptr) return;
    if (uikit::Controller* c = com->ControllerAt(0)) c->SetSelectedIndex(page);
}

// A null root or a missing child drops the action silently, which lets layouts leave buttons out.
void Wire(uikit::GComponent* root, const char* child, std::function<void()> action) {
    if (uikit::GObject* obj = root != nullptr ? root->FindByPath(child) : nullptr)
        obj->SetClick(std::move(action));
}

// Reads the dictionary again in the localization's current language. The old texts stay when the
// dictionary cannot be read.
bool ReloadTexts() {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    fw::ResourceComponent* resources = GameEntry::Resource();
    if (localization == nullptr || resources == nullptr) return false;
    const std::string asset = AssetUtility::GetLocalizationAsset("Localization");
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = resources->ReadAssetBytes(asset, &error);
    if (!bytes) {
        fw::Log::Error("切换语言: 无法读取 '{0}': {1}", asset, error);
        return false;
    }
    // Cleared only once the new bytes are in hand, so a failed read returns with the old texts
    // untouched.
    localization->RemoveAllRawStrings();
    if (!localization->ParseData(std::span<const uint8_t>(*bytes))) {
        fw::Log::Error("切换语言: '{0}' 解析失败", asset);
        return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- settings panels

std::unique_ptr<SettingPanelBase> SettingPanelBase::Create(const std::string& className) {
    // OnInit tests the result for null and falls back to SettingPanel0.
    return PanelClasses().Create(className);
}

std::vector<std::string> SettingPanelBase::ClassNames() {
    std::vector<std::string> names;
    // The registry hands out views; copying them into strings frees the caller from the registry's
    // storage.
    for (std::string_view name : PanelClasses().Names())
        names.emplace_back(name);
    return names;
}

void SettingPanelBase::Init(uikit::GComponent* root, SettingCommand callfunc) {
    m_Panel = root;
    m_Callback = std::move(callfunc);
    if (root == nullptr) return;
    // Each of these lookups may find nothing. The handlers below are set only on children that
    // exist, so one Init serves layouts with different controls.
    m_PlayerId = root->FindChild("playerId");
    m_Version = root->FindChild("version");
    m_BtnMusic = At<uikit::Button>(root, "musicToggle");
    m_BtnSound = At<uikit::Button>(root, "musicEffToggle");
    m_AdsTicket = At<uikit::Button>(root, "AdsTicket");
    m_GComFPSHigh = root->FindChild("fpsBtnHigh");
    m_GComFPSLow = root->FindChild("fpsBtnLow");
    m_CtrlFPS = root->GetController("frame");
    m_GComSDHigh = At<uikit::GComponent>(root, "sdBtnHigh");
    m_GComSDLow = At<uikit::GComponent>(root, "sdBtnLow");
    m_GComLastSDLow = At<uikit::GComponent>(root, "lastsdBtnLow");
    m_ChangeLanguage = root->FindChild("changeLanguage");

    // The toggles flip the stored value and then read it back, so the button shows what
    // SettingManager holds and not what the tap asked for.
    if (m_BtnMusic != nullptr)
        m_BtnMusic->SetClick([this] {
            PlayFormSound(SoundMusic);
            SettingManager& settings = SettingManager::Instance();
            settings.SetMusicActive(!settings.IsMusicActive());
            SetSelected(m_BtnMusic, settings.IsMusicActive());
        });
    if (m_BtnSound != nullptr)
        m_BtnSound->SetClick([this] {
            PlayFormSound(SoundEffects);
            SettingManager& settings = SettingManager::Instance();
            settings.SetSoundActive(!settings.IsSoundActive());
            SetSelected(m_BtnSound, settings.IsSoundActive());
        });
    if (m_AdsTicket != nullptr)
        m_AdsTicket->SetClick([this] {
            PlayFormSound(SoundMusic);
            SettingManager& settings = SettingManager::Instance();
            settings.SetAdsTicketSetting(!settings.GetAdsTicketSetting());
            SetSelected(m_AdsTicket, settings.GetAdsTicketSetting());
        });
    // Mode 2 is the high rate and sits on page 0, while mode 1 is the low rate on page 1. InitBtn
    // applies the same mapping and has to change along with it.
    if (m_GComFPSHigh != nullptr)
        m_GComFPSHigh->SetClick([this] {
            PlayFormSound(SoundFrameRate);
            SettingManager::Instance().SetFrameRateMode(2);
            if (m_CtrlFPS != nullptr) m_CtrlFPS->SetSelectedIndex(0);
        });
    if (m_GComFPSLow != nullptr)
        m_GComFPSLow->SetClick([this] {
            PlayFormSound(SoundFrameRate);
            SettingManager::Instance().SetFrameRateMode(1);
            if (m_CtrlFPS != nullptr) m_CtrlFPS->SetSelectedIndex(1);
        });
    const std::pair<uikit::GComponent*, int> quality[] = {
        {m_GComSDHigh, 2}, {m_GComSDLow, 1}, {m_GComLastSDLow, 0}};
    // The init-capture copies the level into each closure, so every button keeps its own value
    // after the loop. The level is read back after setting, and UpdateState moves the mark to it.
    for (const auto& [button, level] : quality)
        if (button != nullptr)
            button->SetClick([this, level = level] {
                PlayFormSound(SoundQuality);
                SettingManager::Instance().SetQualityLevel(level);
                UpdateState(SettingManager::Instance().GetQualityLevel());
            });
    // The panel sends just a command name and needs no knowledge of the form's sub-panels.
    if (m_ChangeLanguage != nullptr)
        m_ChangeLanguage->SetClick([this] {
            if (m_Callback) m_Callback("SwitchLanguage");
        });

    if (auto* title = At<uikit::Loader>(root, "title"))
        title->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("set_img_biaoti"));
    for (const char* hidden : {"text_1", "text_2", "test_1", "test_2"})
        SetShown(root, hidden, false);
    // The test toggles mirror the debug switches; hidden, they only show what the switches are.
    if (const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches()) {
        SetSelected(At<uikit::Button>(root, "test_1"), test->IsIgnoreBodyEffect);
        SetSelected(At<uikit::Button>(root, "test_2"), test->IsIgnoreBloodEffect);
    }
    // Works only after m_Panel is stored at the top, since Localize returns at once while it is
    // null.
    Localize();
}

// The child may be a dotted path, such as "AdsTicket.adTitle" for a title inside the toggle.
void SettingPanelBase::SetTitle(const char* child, const std::string& text) {
    SetText(m_Panel, child, text);
}

// Holds nothing but dictionary texts, so it can run again after a language change without touching
// the state of a control.
void SettingPanelBase::Localize() {
    if (m_Panel == nullptr) return;
    SetTitle("musicText", LocalizedText("text_settings_sounds"));
    SetTitle("musicEffText", LocalizedText("text_settings_effects"));
    SetTitle("AdsTicket.adTitle", LocalizedText("text_settings_movieticket"));
    SetTitle("fpsHigt", LocalizedText("text_settings_excellent"));
    SetTitle("fpsLow", LocalizedText("text_settings_low"));
    // Quality has three levels where the frame rate has two, so "sdLow" is the middle one and
    // takes the "normal" text, and "lastsdLow" takes the "low" text.
    SetTitle("sdHigt", LocalizedText("text_settings_excellent"));
    SetTitle("sdLow", LocalizedText("text_settings_normal"));
    SetTitle("lastsdLow", LocalizedText("text_settings_low"));
    SetTitle("changeLanguage", LocalizedText("text_settings_switchlanguage"));
    SetTitle("fpsTitle", LocalizedText("text_settings_highframe"));
    SetTitle("sdTitle", LocalizedText("text_settings_picturequality"));
    SetTitle("otherSetting", LocalizedText("text_settings_otherfunction"));
}

void SettingPanelBase::Open() {
    InitBtn();
    // The player id and version are not dictionary texts, so they are written on opening and not
    // in Localize.
    SetTitle("playerId", PlayerManager::Instance().GetAPIUserId());
    SetTitle("version", "Version:" + SettingManager::Instance().GetGameVersion());
}

void SettingPanelBase::InitBtn() {
    const SettingManager& settings = SettingManager::Instance();
    SetSelected(m_BtnMusic, settings.IsMusicActive());
    SetSelected(m_BtnSound, settings.IsSoundActive());
    // Mode 2 selects page 0; any other stored mode, 1 included, shows as the low rate on page 1.
    if (m_CtrlFPS != nullptr) m_CtrlFPS->SetSelectedIndex(settings.GetFrameRateMode() == 2 ? 0 : 1);
    SetSelected(m_AdsTicket, settings.GetAdsTicketSetting());
    UpdateState(settings.GetQualityLevel());
}

void SettingPanelBase::UpdateState(int level) {
    // A level outside 0 to 2 keeps the marks as they are, instead of clearing all three.
    if (level < 0 || level > 2) return;
    // Exactly one button is marked: level 1 sets the pages to 0, 1 and 0 in the order high, low,
    // last low.
    SetFirstPage(m_GComSDHigh, level == 2 ? 1 : 0);
    SetFirstPage(m_GComSDLow, level == 1 ? 1 : 0);
    SetFirstPage(m_GComLastSDLow, level == 0 ? 1 : 0);
}

void SettingPanel1::Init(uikit::GComponent* root, SettingCommand callfunc) {
    SettingPanelBase::Init(root, std::move(callfunc));
    // These titles are literals, not dictionary keys, so a language change leaves them as they
    // are.
    SetTitle("advice", "反馈问题");
    SetTitle("privacy", "隐私政策");
    SetTitle("agreement", "用户协议");
    SetTitle("moregames", "更多游戏");
    // The SDK is looked up at each tap rather than stored, and with none present the tap does
    // nothing.
    Wire(root, "advice", [] {
        if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->ProblemFeedback();
    });
    Wire(root, "privacy", [] {
        if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->PrivacyPolicy();
    });
    Wire(root, "agreement", [] {
        if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->UserAgreement();
    });
    Wire(root, "moregames", [] {
        if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->MoreGame();
    });
}

void SettingPanel2::Init(uikit::GComponent* root, SettingCommand callfunc) {
    // Has to come first: it stores the panel and the callback that the lines below depend on.
    SettingPanelBase::Init(root, std::move(callfunc));
    Wire(root, "archive", [this] {
        if (m_Callback) m_Callback("OpenArchivePanel");
    });
}

void SettingPanel2::Localize() {
    SettingPanelBase::Localize();
    // Written on top of the shared texts, as the base knows no "archive" child.
    SetTitle("archive", LocalizedText("text_Cloudsync_title"));
}

void SettingPanel3::Init(uikit::GComponent* root, SettingCommand callfunc) {
    SettingPanelBase::Init(root, std::move(callfunc));
    // The child names are those of SettingPanel1, but here the taps open the form's own sub-panels
    // by command instead of calling the SDK.
    Wire(root, "advice", [this] {
        if (m_Callback) m_Callback("OpenAdvicePanel");
    });
    Wire(root, "privacy", [this] {
        // Must equal a key of m_CallBack letter for letter, because CallFunc ignores a name it
        // does not find.
        if (m_Callback) m_Callback("PrivacyPolicyPanel");
    });
}

void SettingPanel3::Localize() {
    SettingPanelBase::Localize();
    SetTitle("advice", LocalizedText("text_settings_Feedback"));
    SetTitle("privacy", LocalizedText("text_settings_Policy"));
}

// ---------------------------------------------------------------- language choice

void ChangeLanguagePanel::Init(uikit::GComponent* root) {
    m_Root = root;
    if (root == nullptr) return;
    m_OpenAnim = root->TransitionAt(0);
    m_List = At<uikit::ListView>(root, "panel.list");
    if (m_List != nullptr)
        m_List->SetItemRenderer([this](int index, uikit::GObject* item) { RenderItem(index, item); });
    Wire(root, "bg", [this] { Close(); });
    Wire(root, "panel.close", [this] { Close(); });
    Localize();
}

void ChangeLanguagePanel::Localize() {
    SetText(m_Root, "panel.title", LocalizedText("text_settings_switchlanguage"));
    // Setting the count has the entries rendered with the new texts. A hidden list is skipped,
    // since Open sets the count again.
    if (m_List != nullptr && m_Root != nullptr && m_Root->Visible())
        m_List->SetItemCount(static_cast<int>(std::size(Languages)));
}

void ChangeLanguagePanel::Open() {
    if (m_Root == nullptr) return;
    m_Root->SetVisible(true);
    if (m_OpenAnim != nullptr) m_OpenAnim->Play();
    // Set on every opening, so the mark in RenderItem follows the language in use by then.
    if (m_List != nullptr) m_List->SetItemCount(static_cast<int>(std::size(Languages)));
}

void ChangeLanguagePanel::Close() {
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

void ChangeLanguagePanel::RenderItem(int index, uikit::GObject* item) {
    if (item == nullptr || index < 0 || index >= static_cast<int>(std::size(Languages))) return;
    const fw::Language language = Languages[index];
    // The enumerator's number becomes part of the dictionary key: a language with value 3 reads
    // "text_settings_language_3". Renumbering the enum would therefore pair entries with the wrong
    // names.
    const int number = static_cast<int>(language);
    item->SetName("language_" + std::to_string(number));
    item->SetData(std::any(language));
    SetText(item->AsCom(), "content", LocalizedText("text_settings_language_" + std::to_string(number)));
    // Page 1 marks the language in use.
    SetFirstPage(item->AsCom(), SettingManager::Instance().GetLanguage() == language ? 1 : 0);
    item->SetClick([this, language] { Choose(language); });
}

void ChangeLanguagePanel::Choose(fw::Language language) {
    // Choosing the language already in use asks nothing and leaves the panel open.
    if (SettingManager::Instance().GetLanguage() == language) return;
    ConfirmTipsFormData data;
    data.Title = LocalizedText("text_settings_title_prompt");
    // The inner text, the name of the chosen language, is passed as the argument of the outer
    // sentence.
    data.Content =
        LocalizedText("text_settings_language_info",
                      LocalizedText("text_settings_language_" + std::to_string(static_cast<int>(language))));
    data.CancelText = LocalizedText("text_trial_Cancel");
    data.OkText = LocalizedText("text_trial_Sure");
    // The switch happens in place: the texts are read again in the new language and the settings form
    // shows them at once, rather than ending the game.
    data.ConfirmCallBack = [language] {
        // The order matters: the language is set first because ReloadTexts reads the dictionary
        // for the current one, and the form is localized last so that it finds the new texts.
        SettingManager::Instance().SetLanguage(language);
        ReloadTexts();
        // The form is looked up when the player confirms and not captured beforehand, as it may be
        // gone by then; the cast then gives null and only the visible refresh is left out.
        if (auto* form =
                dynamic_cast<SettingForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::SettingForm)))
            form->Localize();
    };
    // The data is moved into the any, so it must not be used after this call.
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::CommonConfirmTipsForm, std::any(std::move(data)));
}

// ---------------------------------------------------------------- cloud save

void ArchivePanel::Init(uikit::GComponent* root) {
    m_Root = root;
    if (root == nullptr) return;
    // The child at index 0 closes the panel like the close button does; it is found by position,
    // so the order of the children matters.
    if (uikit::GObject* first = root->FindChildAt(0)) first->SetClick([this] { Close(); });
    Wire(root, "panel.close", [this] { Close(); });
    Wire(root, "panel.storage", [this] { OnStorageBtn(); });
    Wire(root, "panel.down", [this] { OnDownBtn(); });
    Localize();
}

void ArchivePanel::Localize() {
    SetText(m_Root, "panel.title", LocalizedText("text_Cloudsync_title"));
    SetText(m_Root, "panel.storage", LocalizedText("text_Cloudsync_upload"));
    SetText(m_Root, "panel.down", LocalizedText("text_Cloudsync_download"));
}

void ArchivePanel::Open() {
    if (m_Root != nullptr) m_Root->SetVisible(true);
}

void ArchivePanel::Close() {
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

void ArchivePanel::OnStorageBtn() {
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->UpLoadAllDbData(
            [](bool success) {
                // Captures nothing from the panel, so it may run after the panel has been closed.
                CommonUtilityUI::FlyUIText(
                    LocalizedText(success ? "text_Manualupload_success" : "text_Manualupload_fail"));
            },
            true, CloudUploadTrigger::Manual);
    // Closes without waiting for the upload, and also when there are no SDK calls; the outcome is
    // shown as a flying text.
    Close();
}

void ArchivePanel::OnDownBtn() {
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->DownAllDbData(true);
    Close();
}

// ---------------------------------------------------------------- feedback and privacy

void AdvicePanel::Init(uikit::GComponent* root) {
    m_Root = root;
    if (root == nullptr) return;
    // Localize writes the mail text into this child, and Copy reads it back from there.
    m_mail = root->FindByPath("n92.title");
    Wire(root, "n92.copy", [this] { Copy(); });
    Wire(root, "n92.close", [this] { Close(); });
    Localize();
}

void AdvicePanel::Localize() {
    SetText(m_Root, "n92.title1", LocalizedText("text_Feedback_Title"));
    SetText(m_Root, "n92.title2", LocalizedText("text_Feedback_Description"));
    SetText(m_Root, "n92.title", LocalizedText("text_Feedback_Mail"));
    SetText(m_Root, "n92.copy", LocalizedText("text_Feedback_Button"));
}

void AdvicePanel::Open() {
    if (m_Root != nullptr) m_Root->SetVisible(true);
}

void AdvicePanel::Close() {
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

void AdvicePanel::Copy() {
    // Takes the text as displayed, not the dictionary entry, so the clipboard matches what the
    // player sees. TextOf works on a parent and a child name, hence the detour through Parent().
    engine::Clipboard::Main().SetText(m_mail != nullptr ? childviews::TextOf(m_mail->Parent(), m_mail->Name())
                                                        : "");
    CommonUtilityUI::FlyUIText(LocalizedText("text_Feedback_success"));
}

void PrivacyPanel::Init(uikit::GComponent* root) {
    m_Root = root;
    // Wire accepts a null root, so no early return is needed here. This panel sets no texts, and
    // the form's Localize passes it over.
    Wire(root, "n91.close", [this] { Close(); });
}

void PrivacyPanel::Open() {
    if (m_Root != nullptr) m_Root->SetVisible(true);
}

void PrivacyPanel::Close() {
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

// ---------------------------------------------------------------- the form

void SettingForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    Wire(UI, "bg", [this] { Close(); });
    ISDKCalls* sdk = GameEntry::SDKCalls();
    // Without SDK calls the form uses panel 0.
    m_PanelNumber = sdk != nullptr ? sdk->GetSettingPanel() : 0;
    // The number names both the layout and the class: 2 gives the item "settingPanel_2" here and
    // "GameMain.SettingPanel2" below, which keeps the two paired.
    const std::string item = "settingPanel_" + std::to_string(m_PanelNumber);
    uikit::Stage* stage = uikit::Stage::Current();
    std::shared_ptr<uikit::GObject> made =
        stage != nullptr ? stage->Packages().CreateObject(SettingPanelBase::Package, item) : nullptr;
    uikit::GComponent* window = At<uikit::GComponent>(UI, "window");
    // Stays null when the stage, the package item or the window is missing. The failure is logged,
    // and the panel's Init then returns before it looks up children.
    uikit::GComponent* panelRoot = nullptr;
    if (made != nullptr && made->AsCom() != nullptr && window != nullptr) {
        made->SetName(item);
        made->SetXY(0.f, 0.f);
        panelRoot = window->Add(made).AsCom();
    } else {
        fw::Log::Error("SettingForm: no panel '{0}' in '{1}'", item, SettingPanelBase::Package);
    }
    m_MainPanel = SettingPanelBase::Create("GameMain.SettingPanel" + std::to_string(m_PanelNumber));
    if (m_MainPanel == nullptr) {
        fw::Log::Error("SettingForm: no settings panel class for number {0}", m_PanelNumber);
        // An unregistered number falls back to the plain panel, so m_MainPanel is set whenever
        // OnInit gets this far.
        m_MainPanel = std::make_unique<SettingPanel0>();
    }
    m_MainPanel->Init(panelRoot, [this](const std::string& command) { CallFunc(command); });
    m_ChangeLanguagePanel.Init(At<uikit::GComponent>(UI, "changeLanguagePanel"));
    m_ArchivePanel.Init(At<uikit::GComponent>(UI, "archivePanel"));
    m_PrivacyPanel.Init(At<uikit::GComponent>(UI, "Privacy Policy"));
    m_AdvicePanel.Init(At<uikit::GComponent>(UI, "Feedback"));
    // The keys are the strings the panels send as commands. Filling the map after the panels' Init
    // is early enough, because commands come from taps.
    m_CallBack = {{"SwitchLanguage", [this] { m_ChangeLanguagePanel.Open(); }},
                  {"OpenArchivePanel", [this] { m_ArchivePanel.Open(); }},
                  {"OpenAdvicePanel", [this] { m_AdvicePanel.Open(); }},
                  {"PrivacyPolicyPanel", [this] { m_PrivacyPanel.Open(); }}};
    SetText(UI, "Tips", LocalizedText("text_settings_hint"));
}

void SettingForm::Localize() {
    SetText(UI, "Tips", LocalizedText("text_settings_hint"));
    if (m_MainPanel != nullptr) {
        m_MainPanel->Localize();
        // Opening again restores the id, version and control states beside the new texts. The
        // form's opening transition is not replayed, as OnOpen alone plays it.
        m_MainPanel->Open();
    }
    m_ChangeLanguagePanel.Localize();
    m_ArchivePanel.Localize();
    m_AdvicePanel.Localize();
}

void SettingForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preloading open stops here, before the transition plays and the settings are read; the
    // next real open does both.
    if (IsPreLoadUI || UI == nullptr) return;
    if (uikit::Transition* t = UI->TransitionAt(0)) t->Play();
    if (m_MainPanel != nullptr) m_MainPanel->Open();
}

void SettingForm::OnClose(bool isShutdown, const std::any& userData) {
    FGuiForm::OnClose(isShutdown, userData);
    // Silent at shutdown; the sound belongs to an ordinary close.
    if (!isShutdown) PlayFormSound(CloseSound);
}

void SettingForm::CallFunc(const std::string& key) {
    auto it = m_CallBack.find(key);
    // An unknown command or an empty entry is ignored.
    if (it != m_CallBack.end() && it->second) it->second();
}

} // namespace game
