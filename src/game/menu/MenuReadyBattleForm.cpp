/*
 * Runs the screen a player passes through before a battle: it picks the hero team that fits the
 * battle mode, lets the player fill it from the library, and starts the fight. OnOpen copies the
 * caller's data, and InitData derives the team index and hero limit that the later steps read.
 * Clicks do not edit the shown team directly; they ask NewRoleManager, and the add and remove
 * events that come back lead to UpdateUI, which rebuilds the panels. The battle button passes an
 * empty-team check and a free-slot check before EnterBattle charges energy and fires
 * EnterToBattle. From then on m_IsEnterBattle blocks further presses, until the form is opened
 * again or a scene configuration failure clears it.
 */
#include "game/menu/MenuReadyBattleForm.h"

#include <algorithm>

#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "framework/text/Text.h"
#include "game/activities/DailyMissionManager.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/battle/ui/BattleTeachingFormData.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/DailyMissionType.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/ISDKCalls.h"
#include "game/core/LaunchSettings.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/core/SoundExtension.h"
#include "game/data/DataTableUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/sceneconfig/SceneConfigLoadFailureEventArgs.h"
#include "game/database/events/DBRoleAddTeamEvent.h"
#include "game/database/events/DBRoleRemoveTeamEvent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/ConfirmTipsFormData.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/RoleEquipCultivateFormData.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UINotifyEventArgs.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

constexpr int SoundTeamEdit = 50002;
constexpr int SoundClick = 80000;
constexpr int SoundClose = 50116;
constexpr int SoundConfirm = 60202;
constexpr int SoundEnter = 30004;
constexpr int BossMonsterType = 4; // the monster table's kind of a boss
constexpr int BossStageType = 2;
// Chapter stages of this difficulty use team 3; the other chapter stages use team 0.
constexpr int DifficultStage = 2;
// Splits the two story teams: heroes of this profession belong in team 1, those of other
// professions in team 2.
constexpr int StoryGuardProfession = 2;

void PlaySound(int id) {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayUISound(*sound, id);
}

// Hands out a reference into the configuration, or to a static empty list when there is no
// configuration, so callers need no null check and the fallback outlives the call.
const std::vector<int>& MiniGunDisabledRoles() {
    static const std::vector<int> none;
    GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
    return info != nullptr ? info->BATTLE_MINIGUN_DISABLE_ROLE_LIST : none;
}

// A linear search, enough for the short id lists it is used on; an empty list contains nothing.
bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A first visit's guide report, once per setting.
void ReportOnce(const char* setting, int guideId, const char* name) {
    // Without a settings component nothing is reported, since there would be no way to remember
    // that it had been. The flag is stored before the SDK is looked up, so a run without an SDK
    // also uses up the report.
    fw::SettingComponent* settings = GameEntry::Setting();
    if (settings == nullptr || settings->GetBool(setting, false)) return;
    settings->SetBool(setting, true);
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(guideId, "1", name);
}

} // namespace

// Binds the panels and widgets. When UI is null the panel pointers stay unset, and OnOpen stops on
// the same condition before it would use them.
void MenuReadyBattleForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_TitlePanel = &AddPanel<MenuReadyBattleFormTitlePanel>(UI->ComponentByPath("TitlePanel"));
    m_BottomPanel = &AddPanel<MenuReadyBattleFormBottomPanel>(UI->ComponentByPath("BottomPanel"));
    m_MonsterPanel = &AddPanel<MenuReadyBattleFormMonsterPanel>(UI->ComponentByPath("MonsterPanel"));
    m_RewardsPanel = &AddPanel<MenuReadyBattleFormRewardsPanel>(UI->ComponentByPath("RewardsPanel"));
    m_RoleLibPanel = &AddPanel<MenuReadyBattleFormRoleLibPanel>(UI->ComponentByPath("RoleLibPanel"));
    m_TeamPanel = &AddPanel<MenuReadyBattleFormTeamPanel>(UI->ComponentByPath("TeamPanel"));
    m_TeamTitlePanel = &AddPanel<MenuReadyBattleFormTeamTitlePanel>(UI->ComponentByPath("MyTeamTitlePanel"));
    m_CtrlSelectRole = UI->GetController("SelectRoleCtrl");
    // Collects the opening animations that OnOpen replays. Clearing first keeps a repeated init
    // from listing one twice, and a transition the package lacks is left out, so the list holds no
    // null.
    m_TransList.clear();
    if (uikit::Transition* t = UI->TransitionAt(0)) m_TransList.push_back(t);
    if (m_TeamPanel->Root() != nullptr)
        if (uikit::Transition* t = m_TeamPanel->Root()->TransitionAt(0)) m_TransList.push_back(t);
    if (uikit::GComponent* power = UI->ComponentByPath("MyTeamTitlePanel.CombatPower"))
        if (uikit::Transition* t = power->TransitionAt(0)) m_TransList.push_back(t);
    m_BtnBack = UI->ComponentByPath("ReturnBtn");
    if (m_BtnBack != nullptr) {
        if (auto* text = dynamic_cast<uikit::TextField*>(m_BtnBack->Child("BtnText")))
            text->SetText(LocalizedText("text_role_1_btn_return"));
        m_BtnBack->SetClick([this] { OnBottomBtnBackClick(); });
    }
}

// Routes panel clicks to the form. Both hero callbacks carry a role id: from the team panel it
// leads to removal, from the library panel to adding.
void MenuReadyBattleForm::BindFunc() {
    m_TeamPanel->BindCallbackWithInt("ItemClick", [this](int roleId) { OnTeamRoleItemClick(roleId); });
    m_BottomPanel->BindCallback("BtnLastTeamClick", [this] { OnBottomBtnLastTeamClick(); });
    m_BottomPanel->BindCallback("BtnNextTeamClick", [this] { OnBottomBtnNextTeamClick(); });
    m_BottomPanel->BindCallback("BtnBattleClick", [this] { OnBottomBtnBattleClick(); });
    m_RoleLibPanel->BindCallbackWithInt("RoleItemClick", [this](int roleId) { RoleAddToTeam(roleId); });
}

void MenuReadyBattleForm::SubscribeEvents() {
    SubscribeGameEvent(DBRoleAddTeamEvent::EventId(),
                       fw::EventHandler::Of(this, &MenuReadyBattleForm::OnRoleAddToTeam));
    SubscribeGameEvent(DBRoleRemoveTeamEvent::EventId(),
                       fw::EventHandler::Of(this, &MenuReadyBattleForm::OnRoleRemoveFromTeam));
    SubscribeGameEvent(SceneConfigLoadFailureEventArgs::EventId(),
                       fw::EventHandler::Of(this, &MenuReadyBattleForm::OnSceneConfigLoadFailure));
}

// Must mirror SubscribeEvents pair for pair: an event added there needs the same id and method
// here, or its handler would stay registered with a pointer to this form.
void MenuReadyBattleForm::UnsubscribeEvents() {
    UnsubscribeGameEvent(DBRoleAddTeamEvent::EventId(),
                         fw::EventHandler::Of(this, &MenuReadyBattleForm::OnRoleAddToTeam));
    UnsubscribeGameEvent(DBRoleRemoveTeamEvent::EventId(),
                         fw::EventHandler::Of(this, &MenuReadyBattleForm::OnRoleRemoveFromTeam));
    UnsubscribeGameEvent(SceneConfigLoadFailureEventArgs::EventId(),
                         fw::EventHandler::Of(this, &MenuReadyBattleForm::OnSceneConfigLoadFailure));
}

void MenuReadyBattleForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    // A preload opens the form without a battle to show, so it stops before the data check and
    // logs no error.
    if (IsPreLoadUI || UI == nullptr) return;
    // The pointer form of any_cast gives null instead of throwing when the content is of another
    // type, so the caller has to pass exactly a MenuReadyBattleFormData.
    const auto* data = std::any_cast<MenuReadyBattleFormData>(&userData);
    if (data == nullptr) {
        // Dropping the data of an earlier opening matters because EnterBattle and OnRoleAddToTeam
        // test m_FormData; with it empty, neither acts on a stale stage.
        m_FormData.reset();
        fw::Log::Error("界面数据为空！");
        return;
    }
    m_FormData = *data;
    // The form object can be opened again after a battle was entered, so the entry lock and the
    // recorded charge start afresh; a leftover lock would make the battle button ignore presses.
    m_IsEnterBattle = false;
    m_ChargedEnergy = 0;
    // Has to come before the reports and UpdateUI, which read the mode, stage and team index set
    // here.
    InitData();
    ReportOpen();
    UpdateUI();
    ResetOrder();
    CheckGuide();
    if (MenueReadyMaskComponent* mask = GameEntry::MenuMask()) mask->ShowMask(0, [this] { ShowTip(); });
    for (uikit::Transition* t : m_TransList)
        t->Play();
    // These settings differ from the ones ReportEnter uses for the same stages, so opening the
    // form and starting the battle are reported once each.
    if (m_StageInfo.StageId == 1021) ReportOnce("IsFirstBatter1_1_2", 10039, "Guide_1_2主界面_开始战斗_1");
    if (m_StageInfo.StageId == 1031) ReportOnce("IsFirstBatter1_1_3", 10079, "Guide_1_3主界面_开始战斗_1");
}

// Returns to page 0 while the form is still open, so the hero library does not remain selected.
void MenuReadyBattleForm::OnClose(bool isShutdown, const std::any& userData) {
    SetSelectRolePage(0);
    UIFormBase::OnClose(isShutdown, userData);
}

// The order counts: the mode and stage decide the team index, and DealTeamInfo then resets the
// team under that index.
void MenuReadyBattleForm::InitData() {
    m_BattleMode = m_FormData->BattleMode;
    m_StageInfo = m_FormData->StageInfo;
    SetSelectRolePage(0);
    InitTeamIndex();
    DealTeamInfo();
}

// A tip id of 0 means the stage has no monster tip, and nothing opens. Runs as the callback handed
// to the menu mask in OnOpen.
void MenuReadyBattleForm::ShowTip() {
    if (m_StageInfo.MonsterTipId == 0) return;
    BattleTeachingFormData data;
    data.ShowMode = BattleTeachingFormData::MonsterTipPage;
    data.ImageId = m_StageInfo.MonsterTipId;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BattleTeachingForm, std::any(data));
}

// The four modes share one event id and are told apart by the event name. Story and chapter
// battles fall to the default and report nothing here.
void MenuReadyBattleForm::ReportOpen() {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk == nullptr) return;
    switch (m_BattleMode) {
    case BattleModeEnum::SPIDER:
        sdk->GuideEvent(10073, "1", "Int_突破副本_突破副本界面_挑战");
        break;
    case BattleModeEnum::MINIGUN:
        sdk->GuideEvent(10073, "1", "Int_经验副本_经验副本界面_挑战");
        break;
    case BattleModeEnum::RUNAWAY:
        sdk->GuideEvent(10073, "1", "Int_钞票副本_钞票副本界面_挑战");
        break;
    case BattleModeEnum::ROADOFTRIAL:
        sdk->GuideEvent(10073, "1", "Int_试炼之路_试炼之路界面_挑战");
        break;
    default:
        break;
    }
}

// Page 1 is hero selection and page 0 the plain view. Without the controller the page reads as 0,
// so the back button then closes the form.
int MenuReadyBattleForm::SelectRolePage() const {
    return m_CtrlSelectRole != nullptr ? m_CtrlSelectRole->SelectedIndex() : 0;
}

void MenuReadyBattleForm::SetSelectRolePage(int page) {
    if (m_CtrlSelectRole != nullptr) m_CtrlSelectRole->SetSelectedIndex(page);
}

// ---- Team ----

void MenuReadyBattleForm::InitTeamIndex() {
    if (m_BattleMode == BattleModeEnum::STORY)
        m_CurTeamIndex = 1;
    else if (m_BattleMode == BattleModeEnum::CHAPTER && m_StageInfo.StageDifficulty == DifficultStage)
        m_CurTeamIndex = 3;
    else
        m_CurTeamIndex = 0;
}

// Fits the saved team to the mode's rules before it is shown. The limit is 5 unless a chapter
// stage's table row gives its own; the mini-gun passes its barred heroes instead of a limit. Other
// modes leave the team as it is.
void MenuReadyBattleForm::DealTeamInfo() {
    NewRoleManager& roles = NewRoleManager::Instance();
    m_BattleRoleLimited = 5;
    if (m_BattleMode == BattleModeEnum::MINIGUN) {
        roles.ResetCurrentTeam(m_CurTeamIndex, MiniGunDisabledRoles());
    } else if (m_BattleMode == BattleModeEnum::CHAPTER) {
        m_BattleRoleLimited = DataTableUtility::GetDRChapterStage(m_StageInfo.StageId).BattleRoleLimited();
        roles.ResetCurrentTeam(m_CurTeamIndex, m_BattleRoleLimited);
    }
}

// Reads the list again after the manager has reordered the team, because the copy made by UpdateUI
// still has the old order.
void MenuReadyBattleForm::ResetOrder() {
    NewRoleManager& roles = NewRoleManager::Instance();
    roles.ResetCurrentTeamOrder(m_CurTeamIndex);
    m_CurTeamRoleInfoList = roles.GetCurrentTeamRoleInfoList(m_CurTeamIndex);
    m_TeamPanel->ResetOrder(m_CurTeamRoleInfoList, m_BattleRoleLimited);
}

// Rebuilds the panels from the manager's current team. It is called on opening, after a team
// change and on switching story teams, so whatever it shows must be derived again here and not
// carried over.
void MenuReadyBattleForm::UpdateUI() {
    NewRoleManager& roles = NewRoleManager::Instance();
    // Must be refreshed first: the power sum below and, outside story teams, GetRoleLib both read
    // this list.
    m_CurTeamRoleInfoList = roles.GetCurrentTeamRoleInfoList(m_CurTeamIndex);
    m_CurTeamBattlePower = 0;
    // Empty slots can be null in the list and add nothing. With powers 1200, null and 800 the sum
    // is 2000.
    for (const auto& role : m_CurTeamRoleInfoList)
        if (role) m_CurTeamBattlePower += role->RoleCE;

    m_TitlePanel->SetInfo(m_StageInfo);
    m_RewardsPanel->SetInfo(m_StageInfo, m_BattleMode != BattleModeEnum::ROADOFTRIAL);

    const bool story = m_BattleMode == BattleModeEnum::STORY;
    const bool showTips = m_BattleMode == BattleModeEnum::SPIDER || m_BattleMode == BattleModeEnum::RUNAWAY ||
                          m_BattleMode == BattleModeEnum::ROADOFTRIAL;
    // In story mode the value is the number of the other team, the one the player can switch to: 2
    // while team 1 is shown, 1 while team 2 is shown. Other modes pass 0.
    m_BottomPanel->SetInfo(story ? (m_CurTeamIndex == 1 ? 2 : 1) : 0);
    m_TeamTitlePanel->SetInfo(story ? 1 : 0, m_CurTeamIndex, m_CurTeamBattlePower,
                              IsCurTeamBattlePowerLessThanTarget());

    // The road of trial shows a fixed hint text where the other modes show the recommended power.
    const std::string power =
        m_BattleMode == BattleModeEnum::ROADOFTRIAL
            ? LocalizedText("text_trial_hint3")
            : UIExtension::GetString(static_cast<float>(m_StageInfo.RecommendBattle), 0);
    int bossId = 0;
    // On a chapter boss stage the first monster of the boss type stands for the whole group. Ids
    // without a table row are skipped, and if no boss is found bossId stays 0 and the full monster
    // list is shown.
    if (m_BattleMode == BattleModeEnum::CHAPTER && m_StageInfo.StageType == BossStageType) {
        for (int monsterId : m_StageInfo.MonsterInfo) {
            const DRMonsterBase* row = DataTableUtility::LenientRow<DRMonsterBase>(monsterId);
            if (row != nullptr && row->MonsterType() == BossMonsterType) {
                bossId = monsterId;
                break;
            }
        }
    }
    if (bossId != 0)
        m_MonsterPanel->SetInfo(bossId, power);
    else
        m_MonsterPanel->SetInfo(m_StageInfo.MonsterInfo, power);

    m_TeamPanel->SetInfo(
        m_CurTeamRoleInfoList, showTips, [this](int roleId) { return GetRoleTopMode(roleId); },
        [this](int roleId) { return IsRecommend(roleId); });
    std::vector<VONewRoleInfo> library = GetRoleLib(m_CurTeamIndex);
    // Has to be worked out before the next statement moves the library away; afterwards there
    // would be no heroes left to test.
    std::vector<int> disabled = DisabledRoleIds(library);
    m_RoleLibPanel->SetInfo(std::move(library), std::move(disabled),
                            [this](int roleId) { return IsRecommend(roleId); });
}

// Lists the heroes to show as barred. The mini-gun returns its configured list whatever the
// library holds. In story mode team 1 bars every profession but 2 and team 2 bars profession 2, so
// a hero of profession 2 is open for team 1 and barred for team 2. Other modes bar nobody.
std::vector<int> MenuReadyBattleForm::DisabledRoleIds(const std::vector<VONewRoleInfo>& library) const {
    std::vector<int> out;
    if (m_BattleMode == BattleModeEnum::MINIGUN) return MiniGunDisabledRoles();
    if (m_BattleMode != BattleModeEnum::STORY) return out;
    for (const VONewRoleInfo& role : library) {
        const bool guard = role.RoleProfession == StoryGuardProfession;
        if ((m_CurTeamIndex == 1 && !guard) || (m_CurTeamIndex == 2 && guard)) out.push_back(role.RoleId);
    }
    return out;
}

// Gives the unlocked heroes that are still free to pick. Outside story teams the index is not used
// to find the members: they come from m_CurTeamRoleInfoList, so that list must be up to date.
std::vector<VONewRoleInfo> MenuReadyBattleForm::GetRoleLib(int teamIndex) const {
    const NewRoleManager& roles = NewRoleManager::Instance();
    std::vector<VONewRoleInfo> out;
    for (VONewRoleInfo& role : roles.GetUnlockRoleInfoList()) {
        bool inTeam = false;
        // The two story teams fight as a pair, so a hero placed in either one is left out of the
        // library for both.
        if (IsStoryTeam(teamIndex)) {
            inTeam = roles.IsInTeam(role.RoleId, 1) || roles.IsInTeam(role.RoleId, 2);
        } else {
            for (const auto& member : m_CurTeamRoleInfoList)
                if (member && member->RoleId == role.RoleId) inTeam = true;
        }
        if (!inTeam) out.push_back(std::move(role));
    }
    return out;
}

bool MenuReadyBattleForm::IsRecommend(int roleId) const {
    return Contains(m_StageInfo.RecommendRole, roleId);
}

// Returns 0 for the hero in the first slot and 1 for anyone else. With an empty team, or a first
// slot holding 0, every real hero gets 1.
int MenuReadyBattleForm::GetRoleTopMode(int roleId) const {
    const std::vector<int>& team = NewRoleManager::Instance().GetTeam(m_CurTeamIndex);
    return !team.empty() && team.front() == roleId ? 0 : 1;
}

// Compares the sum last computed by UpdateUI, so it is valid only after that has run. The test is
// strict: a team at exactly the recommended power is not below it.
bool MenuReadyBattleForm::IsCurTeamBattlePowerLessThanTarget() const {
    return m_CurTeamBattlePower < m_StageInfo.RecommendBattle;
}

// In story mode keeps the heroes that fit the given team: profession 2 for team 1, the others for
// any other index. Outside story mode the list comes back unchanged.
std::vector<VONewRoleInfo> MenuReadyBattleForm::GetInfo(const std::vector<VONewRoleInfo>& roleInfoList,
                                                        int teamIndex) const {
    if (m_BattleMode != BattleModeEnum::STORY) return roleInfoList;
    std::vector<VONewRoleInfo> out;
    for (const VONewRoleInfo& role : roleInfoList)
        if ((role.RoleProfession == StoryGuardProfession) == (teamIndex == 1)) out.push_back(role);
    return out;
}

void MenuReadyBattleForm::OpenRoleDetailForm(int roleId) {
    RoleEquipCultivateFormData data;
    data.InterfaceSource = 0;
    data.RoleId = roleId;
    data.RoleList = {roleId};
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RoleEquipCultivateForm, std::any(data));
}

// ---- Clicks ----

void MenuReadyBattleForm::OnTeamRoleItemClick(int roleId) {
    if (m_IsEnterBattle) return;
    PlaySound(SoundTeamEdit);
    // The first press on a team slot only opens hero selection; a press made while selection is
    // open removes the hero.
    if (SelectRolePage() != 1) {
        SetSelectRolePage(1);
        return;
    }
    // Ids below 1 stand for an empty slot, which has nothing to remove.
    if (roleId < 1) return;
    PlaySound(SoundTeamEdit);
    // The panels are not touched here; OnRoleRemoveFromTeam redraws them once the removal is
    // answered.
    NewRoleManager::Instance().RemoveFromTeam(roleId, m_CurTeamIndex);
}

void MenuReadyBattleForm::RoleAddToTeam(int roleId) {
    if (m_BattleMode == BattleModeEnum::CHAPTER) {
        // Clamping keeps the table's limit within the slots a team really has, and keeps a
        // negative value from being used as a count.
        const int limit = std::clamp(m_BattleRoleLimited, 0, NewRoleManager::TeamSlotCount);
        const std::vector<int>& team = NewRoleManager::Instance().GetTeam(m_CurTeamIndex);
        int held = 0;
        // Counts the filled slots among the first `limit`, where an id of 0 means empty. With a
        // limit of 3, slots 101, 0, 103 give 2 and the hero may join; 101, 102, 103 give 3 and the
        // request is refused.
        for (int i = 0; i < limit && i < static_cast<int>(team.size()); ++i)
            if (team[static_cast<size_t>(i)] > 0) ++held;
        if (held >= limit) {
            // The refusal is sent as a failed add event, so OnRoleAddToTeam shows its message the
            // same way as any other failed add.
            FireGameEvent(this,
                          DBRoleAddTeamEvent::Create(roleId, m_CurTeamIndex, DBResponseResultEnum::FAILURE,
                                                     LocalizedText("text_chapter_2_prompt_reachlimit")));
            return;
        }
    }
    PlaySound(SoundTeamEdit);
    NewRoleManager::Instance().AddToTeam(roleId, m_CurTeamIndex);
}

// A failure changes nothing in the team, so its message is shown and the panels are left alone.
// The m_FormData check keeps an event that arrives without battle data from drawing the form.
void MenuReadyBattleForm::OnRoleAddToTeam(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBRoleAddTeamEvent&>(e);
    if (args.ResponseResult == DBResponseResultEnum::FAILURE) {
        CommonUtilityUI::FlyUIText(args.Message);
        return;
    }
    if (m_FormData) UpdateUI();
}

void MenuReadyBattleForm::OnRoleRemoveFromTeam(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBRoleRemoveTeamEvent&>(e);
    if (args.ResponseResult == DBResponseResultEnum::FAILURE) {
        CommonUtilityUI::FlyUIText(args.Message);
        return;
    }
    UpdateUI();
}

// Shows story team 1, and its counterpart below shows team 2. Both set a fixed index instead of
// stepping, so a repeated press stays on the same team.
void MenuReadyBattleForm::OnBottomBtnLastTeamClick() {
    if (m_IsEnterBattle) return;
    PlaySound(SoundClick);
    m_CurTeamIndex = 1;
    UpdateUI();
}

void MenuReadyBattleForm::OnBottomBtnNextTeamClick() {
    if (m_IsEnterBattle) return;
    PlaySound(SoundClick);
    m_CurTeamIndex = 2;
    UpdateUI();
}

// Steps back one level at a time: from hero selection to the plain view, and from there out of the
// form.
void MenuReadyBattleForm::OnBottomBtnBackClick() {
    if (SelectRolePage() == 1) {
        PlaySound(SoundClick);
        SetSelectRolePage(0);
        return;
    }
    PlaySound(SoundClose);
    Close();
}

// Tells whether a team this battle needs has no hero. A story battle needs both teams filled, so
// one empty team is enough to block it. The chapter choice of team 3 or 0 must stay in step with
// InitTeamIndex.
bool MenuReadyBattleForm::IsBattleRolesIsEmpty() const {
    const NewRoleManager& roles = NewRoleManager::Instance();
    switch (m_BattleMode) {
    case BattleModeEnum::CHAPTER:
        return roles.IsTeamEmpty(m_StageInfo.StageDifficulty == DifficultStage ? 3 : 0);
    case BattleModeEnum::STORY:
        return roles.IsTeamEmpty(1) || roles.IsTeamEmpty(2);
    default:
        // The runaway and the road of trial play team 0 like the spider and the mini-gun, and get the
        // same check: a battle without a hero cannot be played.
        return roles.IsTeamEmpty(0);
    }
}

bool MenuReadyBattleForm::HasFreeSlot(int teamIndex) const {
    return !NewRoleManager::Instance().IsTeamFull(teamIndex);
}

// Tells whether the player could still strengthen the team: there must be a free slot and also a
// hero outside the team to put in it. A true result leads to the suggestion dialog, not to a
// refusal.
bool MenuReadyBattleForm::IsRoleLibHasCanBattleRole() const {
    const NewRoleManager& roles = NewRoleManager::Instance();
    switch (m_BattleMode) {
    case BattleModeEnum::CHAPTER:
    case BattleModeEnum::ROADOFTRIAL: {
        // For the road of trial the limit is the default 5 from DealTeamInfo; for chapters it is
        // the stage's own. Slots beyond the limit do not count as free, so a full team under a
        // limit of 3 brings up no suggestion.
        const int limit = std::min(m_BattleRoleLimited, NewRoleManager::TeamSlotCount);
        return !roles.IsTeamFull(m_CurTeamIndex, limit) && !GetRoleLib(m_CurTeamIndex).empty();
    }
    case BattleModeEnum::SPIDER:
    case BattleModeEnum::RUNAWAY:
        return HasFreeSlot(0) && !GetRoleLib(0).empty();
    case BattleModeEnum::MINIGUN: {
        if (!HasFreeSlot(0)) return false;
        // Barred heroes do not count: if those are the only ones left in the library, the battle
        // starts without the suggestion.
        for (const VONewRoleInfo& role : GetRoleLib(0))
            if (!Contains(MiniGunDisabledRoles(), role.RoleId)) return true;
        return false;
    }
    case BattleModeEnum::STORY:
        return (HasFreeSlot(1) && !GetRoleLib(1).empty()) || (HasFreeSlot(2) && !GetRoleLib(2).empty());
    }
    return false;
}

// The checks run from hard to soft: an empty team stops the battle, while a team with room left
// only prompts a question. The empty check comes first because the dialog offers a way into the
// battle.
void MenuReadyBattleForm::OnBottomBtnBattleClick() {
    if (m_IsEnterBattle) return;
    if (IsBattleRolesIsEmpty()) {
        PlaySound(SoundClick);
        CommonUtilityUI::FlyUIText(LocalizedText("text_chapter_1_prompt_notenough"));
        return;
    }
    if (IsRoleLibHasCanBattleRole()) {
        PlaySound(SoundClick);
        ShowSuggestionTips();
        return;
    }
    EnterBattle();
}

void MenuReadyBattleForm::ShowSuggestionTips() {
    ConfirmTipsFormData data;
    data.Title = LocalizedText("text_settings_title_prompt");
    data.Content = LocalizedText("text_Notenough_1");
    data.OkText = LocalizedText("text_Notenough_2");
    data.CancelText = LocalizedText("text_Notenough_3");
    // Confirming takes the player back to hero selection; it is the cancel choice that enters the
    // battle with the team as it stands.
    data.ConfirmCallBack = [this] {
        PlaySound(SoundConfirm);
        SetSelectRolePage(1);
    };
    data.CancelCallback = [this] { EnterBattle(); };
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::CommonConfirmTipsForm, std::any(data));
}

void MenuReadyBattleForm::EnterBattle() {
    // Checked here as well as in the button handler, because the dialog's cancel callback arrives
    // later and calls this directly.
    if (m_IsEnterBattle || !m_FormData) return;
    m_ChargedEnergy = 0;
    // Energy is charged for every non-zero stage mode and, in mode 0, for difficulty 1 alone. A
    // mode 0 stage of difficulty 2 is therefore entered free, with m_ChargedEnergy left at 0.
    if (m_StageInfo.StageMode != 0 || m_StageInfo.StageDifficulty == 1) {
        const auto kind = static_cast<DailyMissionType>(m_StageInfo.StageMode);
        BattleEnergyManager& energy = BattleEnergyManager::Instance();
        // The cost is recorded only after the energy has been taken. If ConsumeEnergy refuses, the
        // method ends with no battle, no lock and nothing to give back.
        const int cost = energy.BattleCost(kind);
        if (!energy.ConsumeEnergy(kind)) return;
        m_ChargedEnergy = cost;
    }
    // The stage must be registered with its manager before EnterToBattle is fired, so that
    // listeners find the chosen stage in place.
    if (m_BattleMode == BattleModeEnum::CHAPTER) {
        ChapterManager::Instance().SetCurrentStage(m_StageInfo.StageId);
    } else {
        DailyMissionManager::Instance().EnterDailyMissionBattle(m_StageInfo.ChapterIndex,
                                                                m_StageInfo.StageId);
    }
    ReportEnter();
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::EnterToBattle, {std::any(m_BattleMode)}));
    PlaySound(SoundEnter);
    m_IsEnterBattle = true;
}

void MenuReadyBattleForm::ReportEnter() {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk == nullptr) return;
    const std::string difficulty = std::to_string(m_StageInfo.StageDifficulty);
    if (LaunchSettings::Installed().SDK.m_Company == "Corvane")
        sdk->CustomEvent(
            "BattleStart",
            {{"BattleStart", "战斗开始"}, {"开始关卡", m_StageInfo.StageTitle + "难度" + difficulty}}, false);
    sdk->ClickBtn(75, m_StageInfo.StageTitle + "难度：" + difficulty + "开始行动", 1);
    // The level event covers chapter stages up to id 1101. Stages 1021 and 1031 pass this test and
    // send their one-time report in addition.
    if (m_BattleMode != BattleModeEnum::CHAPTER || m_StageInfo.StageId > 1101) return;
    sdk->GuideEvent(10080, "1",
                    fw::Text::Format("Level_{0}_{1}战斗开始界面_开始战斗", m_StageInfo.ChapterIndex,
                                     m_StageInfo.StageNumber));
    if (m_StageInfo.StageId == 1021)
        ReportOnce("IsFirstBatter2_1_2", 10039, "Guide_1_2战斗开始界面_开始战斗_1");
    if (m_StageInfo.StageId == 1031)
        ReportOnce("IsFirstBatter2_1_3", 10079, "Guide_1_3战斗开始界面_开始战斗_1");
}

// The battle's scene configuration could not be loaded, so no battle starts (the menu procedure logs
// why). The energy this entry took is given back and the form takes presses again: without this the
// player would lose the charge and be left before a button that does nothing.
void MenuReadyBattleForm::OnSceneConfigLoadFailure(void*, const fw::GameEventArgs&) {
    // Ignores failures that arrive while this form has no battle entry under way, as there is then
    // no charge or lock of its own to undo.
    if (!m_IsEnterBattle) return;
    // A free entry recorded 0 and gets nothing back. After a charge of 5, for example, exactly 5
    // is returned, and clearing the amount below keeps a second failure from returning it again.
    if (m_ChargedEnergy > 0)
        BattleEnergyManager::Instance().UpdateEnergy(m_ChargedEnergy, EnergyReturnReason);
    m_ChargedEnergy = 0;
    m_IsEnterBattle = false;
}

} // namespace game
