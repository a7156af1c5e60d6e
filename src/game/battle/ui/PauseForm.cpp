/*
 * Holds the battle while the player chooses between going on and giving up. OnOpen copies the form
 * data and pauses through PauseGame, and each button resumes through it before closing. PauseGame
 * acts only while the stored data says IsPause, so that data must be set before pausing and still
 * be there when resuming. The same buttons therefore serve the confirmation that never paused
 * anything.
 */
#include "game/battle/ui/PauseForm.h"

#include "framework/BaseComponent.h"
#include "game/battle/BattleManager.h"
#include "game/campaign/SettingManager.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/ui/LocalizedText.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {
void SetText(uikit::GObject* object, const std::string& text) {
    if (auto* field = dynamic_cast<uikit::TextField*>(object)) field->SetText(text);
}
void PlaySound(int id) {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayUISound(*sound, id);
}
} // namespace

void PauseForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_OpenAni = UI->GetTransition("OpenAni");
    SetText(UI->ChildByPath("title.TitleText"), LocalizedText("text_settings_title_prompt"));
    SetText(UI->Child("TitleText"), LocalizedText("text_battle_1_text"));
    m_Return = UI->Child("botton_pause_GiveUp");
    if (auto* button = dynamic_cast<uikit::Button*>(m_Return))
        button->SetTitle(LocalizedText("text_battle_1_Cancel"));
    if (m_Return != nullptr) m_Return->SetClick([this] { Return(); });
    m_GiveUp = UI->Child("botton_pause_Return");
    if (auto* button = dynamic_cast<uikit::Button*>(m_GiveUp))
        button->SetTitle(LocalizedText("text_battle_1_continue"));
    if (m_GiveUp != nullptr) m_GiveUp->SetClick([this] { GiveUp(); });
}

void PauseForm::OnOpen(const std::any& userData) {
    if (m_OpenAni != nullptr) m_OpenAni->Play();
    UIFormBase::OnOpen(userData);
    const auto* data = std::any_cast<PauseFormData>(&userData);
    // Opening without PauseFormData falls back to the defaults: no pause and no callback.
    m_FormData = data != nullptr ? *data : PauseFormData{};
    m_Open = true;
    PauseGame(true);
}

void PauseForm::OnClose(bool isShutdown, const std::any& userData) {
    UIFormBase::OnClose(isShutdown, userData);
    m_Open = false;
    // From here on PauseGame does nothing, since IsPause is false again, so resuming has to come
    // before the close. It also lets go of whatever the callback holds.
    m_FormData = PauseFormData{};
}

void PauseForm::PauseGame(bool isPause) {
    if (!m_FormData.IsPause) return;
    // The game groups go quiet for the pause only; the player's own sound setting is left as it is.
    SettingManager::Instance().SetGameSoundActive(!isPause);
    if (fw::BaseComponent* base = GameEntry::Base()) {
        if (isPause)
            base->PauseGame();
        else
            base->ResumeGame();
    }
}

void PauseForm::Return() {
    PlaySound(ReturnSound);
    PauseGame(false);
    if (m_Open) Close();
}

void PauseForm::GiveUp() {
    // Comes first so that the callback finds the game already running.
    PauseGame(false);
    PlaySound(GiveUpSound);
    BattleManager::Instance().PlayBgMusic(false);
    // The callback may close this form itself; it is taken before it runs.
    const std::function<void()> skip = m_FormData.SkipCallBack;
    if (skip) skip();
    // m_Open is already false if the callback's own close went through OnClose, and the form is
    // not closed a second time.
    if (m_Open) Close();
}

} // namespace game
