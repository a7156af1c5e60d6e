/*
 * Shows up to two monster groups for the current layer and hands the picked one to whoever opened
 * the form. OnInit finds the children and wires the clicks once; each OnOpen then takes the
 * callback, reads the groups from TrialLandManager and fills the panels. A panel keeps its group
 * as data on its own challenge button, and SelectMonster reads it back from there, so that button
 * data links what is displayed to what is chosen.
 */
#include "game/activities/ui/TrialLandMonsterSelectForm.h"

#include "game/activities/ui/TrialLandChildren.h"
#include <string>

#include "framework/text/Text.h"
#include "game/activities/TrialLandManager.h"
#include "game/battle/RoleTalentManager.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using triallandchildren::Need;
using triallandchildren::SetPage;

// Lookup results can be passed straight in, because a null field is skipped.
void SetText(uikit::TextField* field, const std::string& text) {
    if (field != nullptr) field->SetText(text);
}

} // namespace

// ---- A group's panel ----

void TrialLandMonsterSelectItemCom::Init(uikit::GComponent* root) {
    m_Root = root;
    // Without a root the child pointers are not looked up, so on a fresh panel ChallengeBtn()
    // stays null and the form wires no click for it.
    if (root == nullptr) return;
    m_Title = Need<uikit::TextField>(root, "title");
    SetText(Need<uikit::TextField>(root, "rewardText"), LocalizedText("text_talent_award"));
    m_MonsterNumber = root->GetController("monsterNumber");
    m_MonsterDiff = root->GetController("diff");
    for (size_t i = 0; i < m_Monsters.size(); ++i) {
        // The index becomes the child name, so the two slots must be called monster_0 and
        // monster_1 under this root.
        uikit::GComponent* slot = root->ComponentByPath(fw::Text::Format("monster_{0}", i));
        m_Monsters[i].Icon = Need<uikit::Loader>(slot, "monster.icon");
        m_Monsters[i].Number = Need<uikit::TextField>(slot, "number");
    }
    m_RewardNumber = Need<uikit::TextField>(root, "rewardNumber");
    m_ChallengeBtn = Need<uikit::Button>(root, "challengeBtn");
    if (m_ChallengeBtn != nullptr) m_ChallengeBtn->SetTitle(LocalizedText("text_talent_challenge"));
    m_AttackValue = Need<uikit::TextField>(root, "attackValue.value");
}

void TrialLandMonsterSelectItemCom::Refresh(const VOTrialLandMonsterSelectInfo& choice) {
    // The whole group is stored under exactly this type. SelectMonster casts to the same type, and
    // a click does nothing if the two differ.
    if (m_ChallengeBtn != nullptr) m_ChallengeBtn->SetData(choice);
    SetText(m_Title,
            LocalizedText(choice.MonsterDifficulty != 0 ? "text_talent_difficulty" : "text_talent_Simple"));
    // The raw difficulty picks the page, while the title above only tells zero from non-zero.
    SetPage(m_MonsterDiff, choice.MonsterDifficulty);
    SetPage(m_MonsterNumber, static_cast<int>(choice.Monsters.size()));
    // A group shows at most two kinds of monsters.
    for (size_t i = 0; i < m_Monsters.size() && i < choice.Monsters.size(); ++i) {
        // With one kind of monster only slot 0 is written; slot 1 keeps its earlier icon and
        // number.
        const VOTrialLandMonsterInfo& monster = choice.Monsters[i];
        // MonsterId 12 gives the icon name "icon_monster_12_01".
        if (m_Monsters[i].Icon != nullptr)
            m_Monsters[i].Icon->SetUrl(DataTableUtility::UiItemUrl(
                "Icon_Monster", fw::Text::Format("icon_monster_{0}_01", monster.MonsterId)));
        SetText(m_Monsters[i].Number, std::to_string(monster.MonsterNumber));
    }
    SetText(m_RewardNumber, std::to_string(choice.Reward.Num));
    SetText(m_AttackValue, std::to_string(choice.AttackValue));
}

// ---- The form ----

void TrialLandMonsterSelectForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_OpenAnim = UI->TransitionAt(0);
    uikit::GComponent* panel = UI->ComponentByPath("panel");
    m_Title = Need<uikit::TextField>(panel, "title");
    uikit::GComponent* attack = panel != nullptr ? panel->ComponentByPath("attack") : nullptr;
    SetText(Need<uikit::TextField>(attack, "title"), LocalizedText("text_talent_combatpower"));
    m_AttackValue = Need<uikit::TextField>(attack, "value");
    m_MonsterPanel0.Init(panel != nullptr ? panel->ComponentByPath("monster_0") : nullptr);
    m_MonsterPanel1.Init(panel != nullptr ? panel->ComponentByPath("monster_1") : nullptr);
    // The handlers capture only the panel index, not a group, so they stay valid when a later open
    // brings other groups.
    if (m_MonsterPanel0.ChallengeBtn() != nullptr)
        m_MonsterPanel0.ChallengeBtn()->SetClick([this] { SelectMonster(0); });
    if (m_MonsterPanel1.ChallengeBtn() != nullptr)
        m_MonsterPanel1.ChallengeBtn()->SetClick([this] { SelectMonster(1); });
}

void TrialLandMonsterSelectForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload stops here, before the callback and the groups are taken.
    if (IsPreLoadUI || UI == nullptr) return;
    const auto* callBack = std::any_cast<SelectCallBack>(&userData);
    // User data of another type, or none, clears the callback, so one from an earlier open cannot
    // be called.
    m_SelectCallBack = callBack != nullptr ? *callBack : SelectCallBack();
    if (m_OpenAnim != nullptr) m_OpenAnim->Play();
    m_ViewData = TrialLandManager::Instance().GetVOTrialLandMonsterSelelctInfo();
    // A layer offers two groups; a panel without one stays hidden.
    TrialLandMonsterSelectItemCom* panels[2] = {&m_MonsterPanel0, &m_MonsterPanel1};
    for (size_t i = 0; i < 2; ++i) {
        // With one group, panel 0 is filled and panel 1 is hidden without a refresh; with none,
        // both are hidden.
        const bool shown = i < m_ViewData.size();
        if (panels[i]->Root() != nullptr) panels[i]->Root()->SetVisible(shown);
        if (shown) panels[i]->Refresh(m_ViewData[i]);
    }
    SetText(m_AttackValue, std::to_string(RoleTalentManager::Instance().GetAttckNumber()));
    SetText(m_Title,
            LocalizedText("text_talent_Difficultychoice", TrialLandManager::Instance().GetCurrentLayer()));
}

void TrialLandMonsterSelectForm::SelectMonster(int panel) {
    // Index 0 is the first panel and any other value is the second.
    const TrialLandMonsterSelectItemCom& com = Panel(panel);
    const auto* choice = com.ChallengeBtn() != nullptr
                             ? std::any_cast<VOTrialLandMonsterSelectInfo>(&com.ChallengeBtn()->Data())
                             : nullptr;
    if (choice == nullptr) return;
    PlayFormSound(SoundClick);
    // The group and the callback are copied first, so the call does not depend on the button data
    // or the member staying unchanged while it runs.
    const VOTrialLandMonsterSelectInfo chosen = *choice;
    SelectCallBack callBack = m_SelectCallBack;
    if (callBack) callBack(chosen);
    Close();
}

} // namespace game
