/*
 * Fills the texts and wires the clicks of three dialogs built on FGuiForm. A tap in the language
 * list opens the confirmation form with a SettingTipsFormData as its open data: the name to show
 * and a callback that stores the language and restarts the game. The confirmation form knows no
 * more about languages than that name; it keeps the callback from its latest opening and runs it
 * on confirm.
 */
#include "game/menu/SettingLegacyForms.h"

#include <iterator>

#include "framework/FrameworkEntry.h"
#include "framework/localization/Language.h"
#include "game/campaign/SettingManager.h"
#include "game/core/GameEntry.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {

namespace {

using childviews::At;
using childviews::OnClick;
using childviews::SetText;

// Runs parallel to Titles: one index picks both the shown name and the language, so the two arrays
// must keep the same order and length.
constexpr fw::Language ListLanguages[] = {fw::Language::English, fw::Language::ChineseSimplified,
                                          fw::Language::ChineseTraditional};

} // namespace

void SettingGiftExchangeForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    SetText(UI, "title", "礼包兑换");
    SetText(UI, "btnFix", "确定");
    // The input is read at the tap, not at init. The button leaves the form open.
    OnClick(UI, "btnFix",
            [this] { CommonUtilityUI::FlyUIText("兑换礼包" + childviews::TextOf(UI, "input")); });
    OnClick(UI, "btnClose", [this] { Close(); });
}

void SettingGswitchLanguageForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    SetText(UI, "title", "切换语言");
    OnClick(UI, "btnReturn", [this] { Close(); });
    m_List = At<uikit::ListView>(UI, "languageList");
    if (m_List == nullptr) return;
    m_List->SetItemRenderer([](int index, uikit::GObject* item) {
        if (item == nullptr || index < 0 || index >= static_cast<int>(std::size(Titles))) return;
        const std::string title = Titles[index];
        const fw::Language language = ListLanguages[index];
        item->SetName("language_" + std::to_string(index));
        if (auto* button = dynamic_cast<uikit::Button*>(item)) button->SetTitle(title);
        // Title and language are captured by value, so the click needs neither the index nor the
        // form.
        item->SetClick([title, language] {
            SettingTipsFormData data;
            data.LanguageName = title;
            data.CallBack = [language] {
                // The language is handed over before the restart is requested.
                SettingManager::Instance().SetLanguage(language);
                GameEntry::Shutdown(fw::ShutdownType::Restart);
            };
            UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::SettingTipsForm, std::any(std::move(data)));
        });
    });
    m_List->SetItemCount(static_cast<int>(std::size(Titles)));
}

void SettingGswitchLanguageForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI || m_List == nullptr) return;
    const fw::Language language = SettingManager::Instance().GetLanguage();
    // Gives the index in ListLanguages; a language that is not in the list, such as Korean,
    // selects English at 0.
    m_List->SetSelectedIndex(language == fw::Language::ChineseTraditional  ? 2
                             : language == fw::Language::ChineseSimplified ? 1
                                                                           : 0);
}

void SettingTipsForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    SetText(UI, "title", "提示");
    SetText(UI, "btnFix", "确定");
    OnClick(UI, "btnFix", [this] {
        // The call runs on a copy, so it stays valid even if m_CallBack is replaced while it runs.
        std::function<void()> callBack = m_CallBack;
        if (callBack) callBack();
        Close();
    });
    OnClick(UI, "btnClose", [this] { Close(); });
}

void SettingTipsForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // The pointer form of any_cast yields null for empty or other data instead of throwing; the
    // callback is then empty and confirm just closes.
    const auto* data = std::any_cast<SettingTipsFormData>(&userData);
    m_CallBack = data != nullptr ? data->CallBack : nullptr;
    const std::string name = data != nullptr ? data->LanguageName : "";
    SetText(UI, "content", " 确认切换“" + name + "”语言吗？\n确认后将自动重启游戏生效");
}

} // namespace game
