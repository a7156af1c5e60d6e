#pragma once
// Form 226, the settings dialog of the home page. Its main content is one of four settings panels,
// picked by the SDK adapter's panel number and made by the class name "GameMain.SettingPanel{n}", so
// each distribution shows its own extra buttons; every panel shares the music, sound and
// ad-ticket toggles, the frame-rate and quality choices, the player id, the version and the language
// button. The form also holds four overlays: the language choice, the cloud save, the feedback address
// and the privacy policy. Panels ask the form for an overlay by a command text.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/localization/Language.h"
#include "game/ui/FGuiForm.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class ListView;
class Transition;
} // namespace uikit

namespace game {

// The command callback through which a panel asks its form for an overlay.
using SettingCommand = std::function<void(const std::string& command)>;

// The settings panel numbers and their classes, one line each: X(number).
#define GAME_SETTING_PANELS(X) X(0) X(1) X(2) X(3)

class SettingPanelBase {
public:
    static constexpr const char* Package = "Ui_Setting";
    static constexpr const char* ClassNamePattern = "GameMain.SettingPanel{0}";

    virtual ~SettingPanelBase() = default;

    // A new panel of the class name ("GameMain.SettingPanel2"), or null for a name without a class.
    static std::unique_ptr<SettingPanelBase> Create(const std::string& className);
    // The panel classes' names, in panel-number order.
    static std::vector<std::string> ClassNames();

    // Binds and wires the shared controls, the title picture and the hidden test toggles.
    virtual void Init(uikit::GComponent* root, SettingCommand callfunc);
    // Refreshes the controls from the settings and shows the player id and the version.
    virtual void Open();
    // Sets every text of the panel again from the localization (after a language change).
    virtual void Localize();

    // The quality buttons for a level: the chosen one's first controller on 1, the others 0; a level
    // other than 0 to 2 leaves them as they are.
    void UpdateState(int level);

    uikit::GComponent* Root() const { return m_Panel; }

protected:
    void SetTitle(const char* child, const std::string& text);

    uikit::GComponent* m_Panel = nullptr;
    uikit::GObject* m_PlayerId = nullptr;
    uikit::Button* m_BtnMusic = nullptr;
    uikit::Button* m_BtnSound = nullptr;
    uikit::GObject* m_GComFPSHigh = nullptr;
    uikit::GObject* m_GComFPSLow = nullptr;
    uikit::Controller* m_CtrlFPS = nullptr;
    uikit::GComponent* m_GComSDHigh = nullptr;
    uikit::GComponent* m_GComSDLow = nullptr;
    uikit::GComponent* m_GComLastSDLow = nullptr;
    uikit::GObject* m_Version = nullptr;
    uikit::Button* m_AdsTicket = nullptr;
    uikit::GObject* m_ChangeLanguage = nullptr;
    SettingCommand m_Callback;

private:
    void InitBtn();
};

// No extra buttons.
class SettingPanel0 : public SettingPanelBase {};

// The adapter's pages: feedback, privacy policy, user agreement, more games.
class SettingPanel1 : public SettingPanelBase {
public:
    void Init(uikit::GComponent* root, SettingCommand callfunc) override;
};

// The cloud-save button.
class SettingPanel2 : public SettingPanelBase {
public:
    void Init(uikit::GComponent* root, SettingCommand callfunc) override;
    void Localize() override;
};

// The feedback and privacy overlays.
class SettingPanel3 : public SettingPanelBase {
public:
    void Init(uikit::GComponent* root, SettingCommand callfunc) override;
    void Localize() override;
};

// The language choice: English, simplified Chinese, traditional Chinese and Korean. Another language
// than the current one asks first; on confirm the language is stored, the texts are read again in it
// and onChanged runs once they are.
class ChangeLanguagePanel {
public:
    static constexpr fw::Language Languages[] = {fw::Language::English, fw::Language::ChineseSimplified,
                                                 fw::Language::ChineseTraditional, fw::Language::Korean};

    void Init(uikit::GComponent* root);
    void Open();
    void Close();
    void Localize();
    // A tap on a language's item.
    void Choose(fw::Language language);

    uikit::GComponent* Root() const { return m_Root; }
    uikit::ListView* List() const { return m_List; }

private:
    void RenderItem(int index, uikit::GObject* item);

    uikit::Transition* m_OpenAnim = nullptr;
    uikit::GComponent* m_Root = nullptr;
    uikit::ListView* m_List = nullptr;
};

// The cloud save: upload or download, each closing the panel at once.
class ArchivePanel {
public:
    void Init(uikit::GComponent* root);
    void Open();
    void Close();
    void Localize();
    void OnStorageBtn();
    void OnDownBtn();

    uikit::GComponent* Root() const { return m_Root; }

private:
    uikit::GComponent* m_Root = nullptr;
};

// The feedback address, which the copy button puts on the clipboard.
class AdvicePanel {
public:
    void Init(uikit::GComponent* root);
    void Open();
    void Close();
    void Copy();
    void Localize();

    uikit::GComponent* Root() const { return m_Root; }

private:
    uikit::GComponent* m_Root = nullptr;
    uikit::GObject* m_mail = nullptr;
};

// The privacy policy, authored in the panel.
class PrivacyPanel {
public:
    void Init(uikit::GComponent* root);
    void Open();
    void Close();

    uikit::GComponent* Root() const { return m_Root; }

private:
    uikit::GComponent* m_Root = nullptr;
};

class SettingForm : public FGuiForm {
public:
    static constexpr int CloseSound = 40110;

    SettingForm() = default;
    SettingForm(const SettingForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // Runs the overlay command; an unknown command does nothing.
    void CallFunc(const std::string& key);
    // Sets every text of the form and its panels again (after the texts were read in a new language).
    void Localize();

    int PanelNumber() const { return m_PanelNumber; }
    SettingPanelBase* MainPanel() const { return m_MainPanel.get(); }
    ChangeLanguagePanel& LanguagePanel() { return m_ChangeLanguagePanel; }
    ArchivePanel& CloudPanel() { return m_ArchivePanel; }
    PrivacyPanel& Privacy() { return m_PrivacyPanel; }
    AdvicePanel& Advice() { return m_AdvicePanel; }

private:
    std::unique_ptr<SettingPanelBase> m_MainPanel;
    ChangeLanguagePanel m_ChangeLanguagePanel;
    ArchivePanel m_ArchivePanel;
    PrivacyPanel m_PrivacyPanel;
    AdvicePanel m_AdvicePanel;
    std::map<std::string, std::function<void()>> m_CallBack;
    int m_PanelNumber = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace game
