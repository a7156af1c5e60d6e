#pragma once
// Form 222, the player level-up pop-up: the old and the new level (counted up), the functions the
// level-up unlocks or raises, and on closing the flight of each unlocked function's icon onto its button
// in the main menu. The heroes of the level-up were granted with the level itself; the pop-up only shows
// them (the reward form) when it closes by the plain road. Its data: a VOPlayerUpgradeTipData, whose
// close callback runs when the form closes.
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "game/heroes/VOPlayerUpgradeTipData.h"
#include "game/ui/FGuiForm.h"
#include "tween/Tween.h"

namespace uikit {
class Controller;
class GComponent;
class GObject;
class ListView;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class MenuForm;

class PlayerUpgradeTipsForm : public FGuiForm {
public:
    // The burst an unlocked function's icon makes on landing, and the panel's shine.
    static constexpr int UnlockEffectId = 10054;
    static constexpr int PanelEffectId = 10017;
    static constexpr int UnlockEffectCount = 5;

    PlayerUpgradeTipsForm() = default;
    PlayerUpgradeTipsForm(const PlayerUpgradeTipsForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    // The close button: flies the unlocked functions to their buttons first, when there are any.
    void CloseBtn();

    // Whether a shown reward is a function of the menu's side panel, which must unfold to show it.
    bool CheckCanOpenUnFold() const;
    // The localized picture of a side-panel function, empty for any other.
    static std::string GetIcon(int functionId);

    const std::shared_ptr<VOPlayerUpgradeTipData>& Data() const { return m_Data; }
    const std::vector<std::shared_ptr<VOPlayerUpgradeReward>>& Rewards() const { return rewards; }
    const std::vector<uikit::GObject*>& UnlockItems() const { return Items; }
    // The level the "lv2" texts show now (counted up from 0 to the new level).
    int ShownLevel() const { return m_ShownLevel; }
    bool IsAnimating() const { return m_Animating; }
    // The burst of unlock graph i, once its effect has loaded.
    engine::ParticleSystem* UnlockParticle(size_t i) const {
        return i < m_UnlockParticles.size() ? m_UnlockParticles[i].Get() : nullptr;
    }

private:
    // The bursts on the five unlock graphs (held until an icon lands) and the panel's shine.
    void ShowEffects();
    void PlayOpenAni();
    void OnItemRender(int index, uikit::GObject* item);
    void PlayUnlockAnim();
    // The icon object of a menu button: "com.normal", else "icon", else "surviveWay.icon" of the
    // survive-way button; null when there is none.
    static uikit::GObject* IconObjectOf(uikit::GObject* button);
    uikit::GObject* MenuButton(int functionId) const;
    void FinishAndClose();

    uikit::GObject* m_Mask = nullptr;
    uikit::GComponent* m_MainPanel = nullptr;
    uikit::Controller* m_Statu = nullptr;
    uikit::TextField* m_NormalLv1 = nullptr;
    uikit::TextField* m_NormalLv2 = nullptr;
    uikit::TextField* m_FunctionText = nullptr;
    uikit::TextField* m_FunctionLv1 = nullptr;
    uikit::TextField* m_FunctionLv2 = nullptr;
    uikit::ListView* m_FunctionList = nullptr;
    std::vector<uikit::Transition*> m_OpenAni;
    std::shared_ptr<VOPlayerUpgradeTipData> m_Data;
    MenuForm* m_MenuUI = nullptr;
    std::vector<std::shared_ptr<VOPlayerUpgradeReward>> rewards;
    std::vector<uikit::GObject*> Items;
    tween::Tween m_CountTween;
    int m_ShownLevel = 0;
    bool m_Animating = false;
    bool m_Closing = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    std::array<engine::Ref<engine::ParticleSystem>, 5> m_UnlockParticles;
};

} // namespace game
