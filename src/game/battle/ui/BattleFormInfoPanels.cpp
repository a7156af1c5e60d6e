/*
 * Turns battle events and direct calls into what the battle form's information panels show. The
 * boss bar, the new-monster notice and the money counter subscribe to game events, while the
 * damage report, distance and mini-gun panels are fed through SetInfo. Boss warnings fan out by
 * type: type 0 prepares the boss bar, type 1 can raise the new-monster notice, and both open the
 * warning form. Running tweens and timers capture their panel, so the panels that own them stop
 * them in their destructors. The damage report plays its queue one entry at a time, with the end
 * of one animation starting the next.
 */
#include "game/battle/ui/BattleFormInfoPanels.h"

#include <algorithm>
#include <cmath>

#include "framework/EventHandler.h"
#include "game/battle/spawn/BattleCollectRewardEventArgs.h"
#include "game/battle/spawn/BattleRewardManager.h"
#include "game/battle/ui/IMonsterSeenRecord.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/GameTimer.h"
#include "game/core/utility/CommonUtility.h"
#include "game/enemy/BattleBossHpUptadeEventArgs.h"
#include "game/ui/BossWarningForm.h"
#include "game/ui/ChildViews.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UIShowBossWarningFormEventArgs.h"
#include "tween/Sequence.h"
#include "tween/Tweens.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"
#include "uikit/UITween.h"

namespace game {

namespace {

bool IsTestData() {
    // Missing switches count as test data being off.
    const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
    return test != nullptr && test->IsTestData;
}

void OpenBossWarning(int type, int monsterId) {
    // The form receives its type and monster id as one BossWarningFormData wrapped in std::any.
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BossWarningForm,
                            std::any(BossWarningFormData{type, monsterId}));
}

} // namespace

// ---- Boss bar ----

BattleFormBossInfoPanel::~BattleFormBossInfoPanel() {
    // Both tweens can outlive a panel that is destroyed without OnClose, and the heal tween calls
    // back into this object.
    m_HpTween.Kill();
    m_HealTween.Kill();
}

void BattleFormBossInfoPanel::OnInitUI(uikit::GComponent* root) {
    m_Hp0 = childviews::At<uikit::Image>(root, "bossHp.hp0");
    m_Hp1 = childviews::At<uikit::Image>(root, "bossHp.hp1");
    m_HpLight = childviews::At<uikit::Image>(root, "bossHp.hplight");
    m_HpNum = childviews::At<uikit::TextField>(root, "hpNum");
    m_BossName = childviews::At<uikit::TextField>(root, "bossName");
    m_BossIcon = childviews::At<uikit::Loader>(root, "bossIcon.icon");
}

void BattleFormBossInfoPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    SetVisible(false);
    // Starts the next heal count from 0 and makes LayerText empty again until a bar is drawn.
    m_CurrentHp = 0;
    m_LastLayers = -1;
}

void BattleFormBossInfoPanel::OnClose() {
    UIPanelLogicBase::OnClose();
    m_HpTween.Kill();
    m_HealTween.Kill();
}

void BattleFormBossInfoPanel::SubscribeEvents() {
    SubscribeGameEvent(BattleBossHpUptadeEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleFormBossInfoPanel::OnBossHpUpdate));
    SubscribeGameEvent(UIShowBossWarningFormEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleFormBossInfoPanel::OnBossWarningForm));
}

void BattleFormBossInfoPanel::UnsubscribeEvents() {
    UnsubscribeGameEvent(BattleBossHpUptadeEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleFormBossInfoPanel::OnBossHpUpdate));
    UnsubscribeGameEvent(UIShowBossWarningFormEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleFormBossInfoPanel::OnBossWarningForm));
}

void BattleFormBossInfoPanel::SetBossHp(int nowHp, int maxHp, bool isAddHp) {
    if (maxHp <= 0) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    // The clamp bounds the layer count below, and with it the index into m_HpColor.
    nowHp = std::clamp(nowHp, 0, maxHp);
    // Rounding up keeps the count at five layers or fewer: a maximum of 7 gives layers of 2 and so
    // 4 of them, where rounding down would give 7 and run past the six colours.
    const int layer = (maxHp + 4) / 5;
    const int layers = (nowHp + layer - 1) / layer;
    // With a maximum of 1000 a layer is 200. Health 450 gives (450 + 199) / 200 = 3 layers and x =
    // -408 * (600 - 450) / 200 = -306. A full layer sits at 0 and an empty one would sit at -408.
    const float x = m_ZeroX * static_cast<float>(layer * layers - nowHp) / static_cast<float>(layer);
    if (m_Hp1 != nullptr) {
        m_Hp1->SetColor(m_HpColor[static_cast<size_t>(layers)]);
        m_Hp1->SetXY(x, m_Hp1->Y());
    }
    if (!isAddHp && m_HpLight != nullptr) {
        m_HpTween.Kill();
        // A new x to the right of the highlight means a fresh layer has begun, so the highlight
        // restarts from that layer's full position. Going from 450 to 350 of 1000 moves x from
        // -306 to -102: the highlight jumps to 0, then slides to -102.
        if (x > m_HpLight->X()) m_HpLight->SetXY(0.f, m_HpLight->Y());
        m_HpTween = uikit::UITween::MoveX(*m_HpLight, x, HighlightSeconds);
    }
    if (m_Hp0 != nullptr) {
        m_Hp0->SetVisible(layers >= 1);
        // The layer underneath takes the next lower colour. On the last layer that is index 0, and
        // at zero health there is nothing underneath to show.
        if (layers >= 1) m_Hp0->SetColor(m_HpColor[static_cast<size_t>(layers - 1)]);
    }
    m_LastLayers = layers;
    if (m_HpNum != nullptr) m_HpNum->SetText("x" + std::to_string(layers));
}

std::string BattleFormBossInfoPanel::LayerText() const {
    return m_LastLayers < 0 ? std::string() : "x" + std::to_string(m_LastLayers);
}

void BattleFormBossInfoPanel::OnBossHpUpdate(void*, const fw::GameEventArgs& e) {
    const auto& update = static_cast<const BattleBossHpUptadeEventArgs&>(e);
    // A newer reading ends a heal still counting up, which would otherwise draw over it.
    m_HealTween.Kill();
    if (update.IsAddHp) {
        const int maxHp = update.MaxHp;
        // The tween's getter and setter are separate callables, so they share one counter on the
        // heap, which lives as long as either of them.
        auto shown = std::make_shared<int>(m_CurrentHp);
        m_HealTween = tween::To([shown] { return *shown; },
                                [this, shown, maxHp](int hp) {
                                    *shown = hp;
                                    SetBossHp(hp, maxHp, true);
                                },
                                update.Hp, HealSeconds)
                          .Clock(tween::Clock::Unscaled)
                          .Ease(engine::Ease::Linear);
        // Without a running tween nothing would draw the new health, so it is drawn at once.
        if (!m_HealTween) SetBossHp(update.Hp, maxHp, true);
    } else {
        SetBossHp(update.Hp, update.MaxHp, false);
    }
    // Stores the reported health at once, even while a heal is still counting up on screen. The
    // next heal therefore starts from this value and not from the number last drawn.
    m_CurrentHp = update.Hp;
}

void BattleFormBossInfoPanel::OnBossWarningForm(void*, const fw::GameEventArgs& e) {
    const auto& warning = static_cast<const UIShowBossWarningFormEventArgs&>(e);
    const std::string id = std::to_string(warning.MonsterId);
    switch (warning.Type) {
    case 0:
        // The bar isn't made visible here: icon and name are filled in ahead, and SetBossHp shows
        // the panel when the first health arrives.
        ExecuteCallback("CloseExpPanel");
        if (m_BossIcon != nullptr) m_BossIcon->SetUrl("ui://Icon_Monster/icon_monster_" + id + "_01");
        if (m_BossName != nullptr) m_BossName->SetText(LocalizedText("text_name_monster_" + id));
        OpenBossWarning(0, warning.MonsterId);
        break;
    case 1:
        OpenBossWarning(1, warning.MonsterId);
        break;
    default:
        SetVisible(false);
        break;
    }
}

// ---- Elite marker ----

void BattleFormElitePanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    SetVisible(false);
}

// ---- New-monster notice ----

BattleFormMonsterNewTipsPanel::~BattleFormMonsterNewTipsPanel() {
    StopTimer();
}

void BattleFormMonsterNewTipsPanel::OnInitUI(uikit::GComponent* root) {
    m_MonsterIcon = root != nullptr ? root->ComponentByPath("MonsterIcon") : nullptr;
    if (m_MonsterIcon != nullptr) m_MonsterIcon->SetVisible(false);
}

void BattleFormMonsterNewTipsPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    m_Noticed.clear();
}

void BattleFormMonsterNewTipsPanel::OnClose() {
    UIPanelLogicBase::OnClose();
    StopTimer();
}

void BattleFormMonsterNewTipsPanel::StopTimer() {
    // Destroying the timer keeps its pending callback from reaching a closed or destroyed panel.
    if (m_Tween) m_Tween->Destroy();
    m_Tween.reset();
}

void BattleFormMonsterNewTipsPanel::SubscribeEvents() {
    SubscribeGameEvent(UIShowBossWarningFormEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleFormMonsterNewTipsPanel::OnEliteWarning));
}

void BattleFormMonsterNewTipsPanel::UnsubscribeEvents() {
    UnsubscribeGameEvent(UIShowBossWarningFormEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleFormMonsterNewTipsPanel::OnEliteWarning));
}

void BattleFormMonsterNewTipsPanel::OnEliteWarning(void*, const fw::GameEventArgs& e) {
    const auto& warning = static_cast<const UIShowBossWarningFormEventArgs&>(e);
    if (warning.Type != 1) return;
    IMonsterSeenRecord* record = IMonsterSeenRecord::Current();
    // A repeat is judged by the record alone; m_Noticed is a log and isn't consulted. With no
    // record there is no notice.
    if (record == nullptr || record->IsCheckShowMonster(warning.MonsterId)) return;
    // Logged before the icon is checked, so Noticed() also works with a layout that has no icon.
    m_Noticed.push_back(warning.MonsterId);
    if (m_MonsterIcon == nullptr) return;
    childviews::SetUrl(m_MonsterIcon, "monster_icon",
                       "ui://Icon_Monster/icon_monster_" + std::to_string(warning.MonsterId) + "_01_t");
    m_MonsterIcon->SetVisible(true);
    if (uikit::Transition* show = m_MonsterIcon->TransitionAt(0)) show->Play();
    // The previous timer must go first, or it would hide the new icon early: a second notice at 6
    // s stays until 16 s instead of vanishing at 10 s.
    StopTimer();
    m_Tween = CommonUtility::DelayExecute(ShowSeconds, [this] {
        // The delay has run out, so the handle is dropped and a later StopTimer finds nothing to
        // destroy.
        m_Tween.reset();
        if (m_MonsterIcon != nullptr) m_MonsterIcon->SetVisible(false);
    });
}

bool BattleFormMonsterNewTipsPanel::IsIconShown() const {
    return m_MonsterIcon != nullptr && m_MonsterIcon->Visible();
}

// ---- Damage report ----

BattleFormBattleReportPanel::~BattleFormBattleReportPanel() {
    m_Sequence.Kill();
}

std::string BattleFormBattleReportPanel::DamageText(int64_t damage) {
    // 100000 prints in full, 100001 gives "100K", 9999999 gives "9999K" and 10000000 gives "10M".
    // SetInfo takes an int, so totals coming through it end at "2147M".
    if (damage <= 100000) return std::to_string(damage);
    if (damage < 10'000'000) return std::to_string(damage / 1000) + "K";
    if (damage < 10'000'000'000) return std::to_string(damage / 1'000'000) + "M";
    return std::to_string(damage / 1'000'000'000) + "B";
}

void BattleFormBattleReportPanel::OnInitUI(uikit::GComponent* root) {
    childviews::SetText(root, "title", LocalizedText("text_broadcast_title"));
}

void BattleFormBattleReportPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    SetVisible(false);
    m_Played = 0;
}

void BattleFormBattleReportPanel::SetInfo(int roleId, int totalDamage) {
    m_ReportInfoQueue.push_back({roleId, totalDamage});
    // While a notice is playing the entry just waits; the end of that animation calls PlayNext.
    if (!m_IsPlaying) PlayNext();
}

void BattleFormBattleReportPanel::PlayNext() {
    uikit::GComponent* root = Root();
    // Clearing the flag lets the next SetInfo start playback again. With no root the queued
    // entries are kept.
    if (m_ReportInfoQueue.empty() || root == nullptr) {
        m_IsPlaying = false;
        return;
    }
    const BattleReportUIInfo info = m_ReportInfoQueue.front();
    m_ReportInfoQueue.pop_front();
    m_IsPlaying = true;
    ++m_Played;
    // The "1" is appended to the role id, so role 7 loads icon_role_71.
    childviews::SetUrl(root, "icon", "ui://Icon_Role/icon_role_" + std::to_string(info.RoleId) + "1");
    childviews::SetText(root, "num", DamageText(info.TotalDamage));
    SetVisible(true);
    root->SetXY(StartX, root->Y());
    tween::Sequence sequence = tween::NewSequence();
    sequence.AppendDelay(0.1f)
        .Append(uikit::UITween::MoveX(*root, 0.f, 0.3f))
        .AppendDelay(2.f)
        .Append(uikit::UITween::MoveX(*root, EndX, 0.3f))
        .AppendCall([this] { PlayNext(); });
    m_Sequence = sequence;
    // If no sequence runs, its closing call would never come, so the queue is moved along from
    // here.
    if (!m_Sequence) PlayNext();
}

// ---- Money and kills ----

void BattleFormCollectCountPanel::OnInitUI(uikit::GComponent* root) {
    childviews::SetText(root, "ActivityNum_Test", "");
}

void BattleFormCollectCountPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    SetVisible(true);
    moneyCount = 0;
    childviews::SetText(Root(), "moneyNum", "0");
    childviews::SetText(Root(), "enemyNum", "0");
}

void BattleFormCollectCountPanel::SubscribeEvents() {
    SubscribeGameEvent(BattleCollectRewardEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleFormCollectCountPanel::OnCollectReward));
}

void BattleFormCollectCountPanel::UnsubscribeEvents() {
    UnsubscribeGameEvent(BattleCollectRewardEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleFormCollectCountPanel::OnCollectReward));
}

void BattleFormCollectCountPanel::OnCollectReward(void*, const fw::GameEventArgs& e) {
    const auto& collected = static_cast<const BattleCollectRewardEventArgs&>(e);
    // Other item types are ignored here, both in the counter and in the reward list.
    if (collected.ItemType != ItemTypeEnum::Bill) return;
    moneyCount += collected.ItemNum;
    childviews::SetText(Root(), "moneyNum", std::to_string(moneyCount));
    BattleRewardManager::Instance().AddBattleRewardList(
        {VOItemInfo(static_cast<int>(ItemIdEnum::Bill), collected.ItemNum, false, false)});
}

void BattleFormCollectCountPanel::RefreshUi(int killNum) {
    // Takes the running total, not an increment.
    childviews::SetText(Root(), "enemyNum", std::to_string(killNum));
}

void BattleFormCollectCountPanel::RefreshActivityUi(int activityNum) {
    if (IsTestData()) childviews::SetText(Root(), "ActivityNum_Test", std::to_string(activityNum));
}

// ---- Distance ----

void BattleFormDistancePanel::OnInitUI(uikit::GComponent* root) {
    childviews::SetText(root, "title", LocalizedText("text_Escape_Distance"));
    childviews::SetText(root, "amount", "0");
}

void BattleFormDistancePanel::SetInfo(float distance) {
    // The cast cuts the fraction, so 123.9 shows "123".
    childviews::SetText(Root(), "amount", std::to_string(static_cast<int64_t>(distance)));
}

// ---- Mini-gun ----

void BattleFormMiniGunPanel::OnInitUI(uikit::GComponent* root) {
    (void)root;
    // Starts at a full bar and "100%" until the first real ratio arrives.
    SetInfo(1.f);
}

void BattleFormMiniGunPanel::SetInfo(float hpRatio) {
    // Truncates rather than rounds: 0.999 shows "99%" and 0.005 shows "0%", while the fill uses
    // the exact ratio.
    childviews::SetText(Root(), "text", std::to_string(static_cast<int>(std::trunc(hpRatio * 100.f))) + "%");
    if (auto* progress = childviews::At<uikit::Image>(Root(), "progress")) progress->SetFillAmount(hpRatio);
}

} // namespace game
