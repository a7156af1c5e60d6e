#pragma once
// Older settings forms that no control opens any more: the gift-code form (227), which only echoes
// the code as a toast, the three-language switch (228) and its confirmation (230), which store the
// language and restart the game.
#include <any>
#include <functional>
#include <string>

#include "game/ui/FGuiForm.h"

namespace uikit {
class ListView;
} // namespace uikit

namespace game {

// The confirmation form's open data: the language's shown name and what a confirm does.
struct SettingTipsFormData {
    std::string LanguageName;
    std::function<void()> CallBack;
};

class SettingGiftExchangeForm : public FGuiForm {
public:
    SettingGiftExchangeForm() = default;
    SettingGiftExchangeForm(const SettingGiftExchangeForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
};

class SettingGswitchLanguageForm : public FGuiForm {
public:
    static constexpr const char* Titles[] = {"English", "简体中文", "繁體中文"};

    SettingGswitchLanguageForm() = default;
    SettingGswitchLanguageForm(const SettingGswitchLanguageForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    uikit::ListView* List() const { return m_List; }

private:
    uikit::ListView* m_List = nullptr;
};

class SettingTipsForm : public FGuiForm {
public:
    SettingTipsForm() = default;
    SettingTipsForm(const SettingTipsForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    std::function<void()> m_CallBack;
};

} // namespace game
