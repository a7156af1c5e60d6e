/*
 * Shows the story mode's state as it is pushed in from outside: the setters format or animate what
 * they are given and skip widgets that were not found. OnInit looks up the widgets and builds four
 * panels, to which several setters pass their values on. SetPhaseInfo has to come before
 * SetCurRoundProgress, which picks the bar by the stored round count. Collecting runs in two
 * steps: SetCollectInfo only stores the counts, and the list takes them over when the flight
 * started by the collection event lands, or at once if no flight is possible.
 */
#include "game/battle/ui/BattleStoryForm.h"

#include <algorithm>
#include <string>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "framework/EventHandler.h"
#include "framework/text/Text.h"
#include "game/battle/events/BattleStorySearchCollectionGotRequestEventArgs.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/ui/LocalizedText.h"
#include "tween/Sequence.h"
#include "tween/TweenManager.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"
#include "uikit/UITween.h"

namespace game {

namespace {

uikit::GComponent* ChildCom(uikit::GComponent* parent, std::string_view name) {
    uikit::GObject* child = parent != nullptr ? parent->Child(name) : nullptr;
    return child != nullptr ? child->AsCom() : nullptr;
}

uikit::TextField* TextAt(uikit::GComponent* parent, std::string_view path) {
    return parent != nullptr ? dynamic_cast<uikit::TextField*>(parent->ChildByPath(path)) : nullptr;
}

void SetText(uikit::TextField* field, std::string text) {
    if (field != nullptr) field->SetText(std::move(text));
}

// Pads to at least two digits for 0 and up: 7 gives "07", 125 stays "125".
std::string TwoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

} // namespace

// ---------------------------------------------------------------- panels

void BattleStoryFormGuardCarPanel::OnInitUI(uikit::GComponent* root) {
    SetText(TextAt(root, "Title"), LocalizedText("text_Taskpopup_Task"));
    SetText(TextAt(root, "TitleText"), LocalizedText("text_guard_Task"));
    m_ProgressText = TextAt(root, "ProgressText");
    m_NumText = TextAt(root, "NumText");
    m_Blood = root->ChildByPath("Progress.blood");
    // The authored x is the empty position and must be read here, before SetCarInfo first moves
    // the bar.
    if (m_Blood != nullptr) m_zerox = m_Blood->X();
}

void BattleStoryFormGuardCarPanel::SetCarInfo(int curLife, int maxLife) {
    // A maximum of 0 or less gives no usable ratio, so the bar then stays put while the text below
    // still updates.
    if (m_Blood != nullptr && maxLife > 0) {
        uikit::UITween::KillTweensOf(*m_Blood);
        const float ratio = static_cast<float>(curLife) / static_cast<float>(maxLife);
        // With m_zerox at -200 and 30 of 120 life, the ratio is 0.25 and the bar slides to 0.75 *
        // -200 = -150.
        uikit::UITween::MoveX(*m_Blood, (1.f - ratio) * m_zerox, MoveSeconds);
    }
    SetText(m_ProgressText, fw::Text::Format("{0}/{1}", curLife, maxLife));
}

void BattleStoryFormGuardCarPanel::SetNum(const std::string& text) {
    SetText(m_NumText, text);
}

void BattleStoryFormCollectPanel::OnInitUI(uikit::GComponent* root) {
    SetText(TextAt(root, "Title"), LocalizedText("text_Taskpopup_Task"));
    SetText(TextAt(root, "TitleText"), LocalizedText("text_collect_Task"));
    m_NumText = TextAt(root, "NumText");
    m_List = dynamic_cast<uikit::ListView*>(root->Child("ScrewList"));
    m_FlyCollection = root->Child("FlyCollection");
    if (m_List == nullptr) return;
    m_List->SetItemRenderer([this](int index, uikit::GObject* item) {
        auto* com = item != nullptr ? item->AsCom() : nullptr;
        if (com == nullptr || com->ControllerCount() == 0) return;
        const bool collected =
            index < static_cast<int>(m_DataList.size()) && m_DataList[static_cast<size_t>(index)];
        com->ControllerAt(0)->SetSelectedIndex(collected ? 1 : 0);
    });
}

void BattleStoryFormCollectPanel::UpdateUiCollectInfo(int cur, int max) {
    max = std::max(max, 0);
    m_DataList.assign(static_cast<size_t>(max), false);
    // With cur 3 and max 5 the first three flags are set; a cur above max marks them all, a
    // negative one none.
    for (int i = 0; i < std::min(cur, max); ++i)
        m_DataList[static_cast<size_t>(i)] = true;
    // The count is set last because the renderer reads m_DataList.
    if (m_List != nullptr) m_List->SetItemCount(max);
}

void BattleStoryFormCollectPanel::SetNum(const std::string& text) {
    SetText(m_NumText, text);
}

void BattleStoryFormPhaseProgressPanel1::OnInitUI(uikit::GComponent* root) {
    m_Image = dynamic_cast<uikit::Image*>(root->ChildByPath("Progress.image"));
}

void BattleStoryFormPhaseProgressPanel1::SetProgress(float progress) {
    // Progress counts phases: 1 fills half the image, 2 all of it.
    if (m_Image != nullptr) m_Image->SetFillAmount(PHASE_VALUE * progress);
}

void BattleStoryFormPhaseProgressPanel2::OnInitUI(uikit::GComponent* root) {
    m_Image = root->ChildByPath("Progress.image");
    if (m_Image == nullptr || m_Image->Parent() == nullptr) return;
    // The empty position is the authored x plus the image's width less its parent's: x 0, an image
    // 300 wide and a parent 400 wide give -100.
    m_ZeroX = m_Image->X() + (m_Image->Width() - m_Image->Parent()->Width());
}

void BattleStoryFormPhaseProgressPanel2::SetProgress(float progress) {
    if (m_Image == nullptr) return;
    uikit::UITween::KillTweensOf(*m_Image);
    // With m_ZeroX at -100, progress 1 slides the image to -75 and progress 4 to 0.
    uikit::UITween::MoveX(*m_Image, m_ZeroX * (1.f - PHASE_VALUE * progress), MoveSeconds);
}

// ---------------------------------------------------------------- the form

void BattleStoryForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_CtrlMode = UI->GetController("CtrlMode");
    m_NextWaveEnemyTips = UI->Child("NextWaveEnemyTips");
    m_NextWaveText = TextAt(UI, "NextWaveEnemyTips.TimeText");
    SetText(TextAt(UI, "CountDown.TimeDescribe"), LocalizedText("text_Dailycopy_Countdown"));
    m_CountDownTime = TextAt(UI, "CountDown.Time");
    m_FlyCollection = UI->Child("FlyCollection");
    m_GuardCarPanel = &AddPanel<BattleStoryFormGuardCarPanel>(ChildCom(UI, "GuardCarPanel"));
    m_CollectPanel = &AddPanel<BattleStoryFormCollectPanel>(ChildCom(UI, "CollectPanel"));
    m_Progress1 = &AddPanel<BattleStoryFormPhaseProgressPanel1>(ChildCom(UI, "FightingProgress1"));
    m_Progress2 = &AddPanel<BattleStoryFormPhaseProgressPanel2>(ChildCom(UI, "FightingProgress2"));
}

void BattleStoryForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI) return;
    // The pointer form of any_cast gives null for other data, and the form then opens in guard
    // mode.
    const auto* data = std::any_cast<BattleStoryFormData>(&userData);
    m_FormData = data != nullptr ? *data : BattleStoryFormData{};
    if (m_NextWaveEnemyTips != nullptr) m_NextWaveEnemyTips->SetVisible(false);
    if (m_CtrlMode != nullptr)
        m_CtrlMode->SetSelectedIndex(m_FormData.StoryMode == BattleStoryFormData::Guard ? 0 : 1);
}

void BattleStoryForm::SetPhaseInfo(int mode, int phaseIndex, int maxRound) {
    m_MaxRound = maxRound;
    if (m_CtrlMode != nullptr) m_CtrlMode->SetSelectedIndex(mode == BattleStoryFormData::Guard ? 0 : 1);
    // The index starts at 0 and a round has two phases: index 2 of 2 rounds reads "3/4".
    const std::string num = fw::Text::Format("{0}/{1}", phaseIndex + 1, 2 * maxRound);
    if (mode == BattleStoryFormData::Guard) {
        if (m_GuardCarPanel != nullptr) m_GuardCarPanel->SetNum(num);
    } else if (m_CollectPanel != nullptr) {
        m_CollectPanel->SetNum(num);
    }
}

void BattleStoryForm::SetCarInfo(int curLife, int maxLife) {
    if (m_GuardCarPanel != nullptr) m_GuardCarPanel->SetCarInfo(curLife, maxLife);
}

void BattleStoryForm::SetGuardNextWaveEnemyCDTime(int cdTime) {
    const bool shown = cdTime >= 1 && cdTime <= 10;
    if (m_NextWaveEnemyTips != nullptr) m_NextWaveEnemyTips->SetVisible(shown);
    if (!shown) return;
    const std::string number = "[size=32][color=#FCB905]" + std::to_string(cdTime) + "[/color][/size]";
    SetText(m_NextWaveText,
            "[size=30][color=#ffde86]" + LocalizedText("text_guard_Refresh", number) + "[/color][/size]");
}

void BattleStoryForm::SetCollectInfo(int cur, int max) {
    m_CurCollect = cur;
    m_MaxCollect = max;
}

// Draws the given counts without storing them, so a later landing shows those of SetCollectInfo
// instead.
void BattleStoryForm::UpdateUiCollectInfo(int cur, int max) {
    if (m_CollectPanel != nullptr) m_CollectPanel->UpdateUiCollectInfo(cur, max);
}

void BattleStoryForm::SubscribeEvents() {
    SubscribeGameEvent(BattleStorySearchCollectionGotRequestEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleStoryForm::OnCollectionGot));
}

void BattleStoryForm::UnsubscribeEvents() {
    UnsubscribeGameEvent(BattleStorySearchCollectionGotRequestEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleStoryForm::OnCollectionGot));
    // A flight under way holds this form in its landing call, so tweens on the object are killed
    // along with the subscription.
    if (m_FlyCollection != nullptr) uikit::UITween::KillTweensOf(*m_FlyCollection);
}

void BattleStoryForm::OnCollectionGot(void*, const fw::GameEventArgs& e) {
    OnFlyCollection(static_cast<const BattleStorySearchCollectionGotRequestEventArgs&>(e).Position);
}

void BattleStoryForm::OnFlyCollection(const engine::Vector3& world) {
    engine::Camera* camera = engine::Camera::Main();
    const float w = static_cast<float>(engine::Screen::Main().Width());
    const float h = static_cast<float>(engine::Screen::Main().Height());
    tween::TweenManager* tweens = tween::TweenManager::Current();
    uikit::GObject* landing = m_CollectPanel != nullptr ? m_CollectPanel->Landing() : nullptr;
    // Without a camera, a target or a usable screen size there is no path to fly, so the counts
    // show at once; the size checks also guard the divisions below.
    if (UI == nullptr || m_FlyCollection == nullptr || landing == nullptr || camera == nullptr || w <= 0.f ||
        h <= 0.f || tweens == nullptr) {
        OnFlyCollectionLanded();
        return;
    }
    // Screen pixels (origin at the bottom) into the form's units (origin at the top).
    const engine::Vector3 screen = camera->WorldToScreen(world);
    uikit::GObject& fly = *m_FlyCollection;
    uikit::UITween::KillTweensOf(fly);
    // On a 1080 by 1920 screen with a 540 by 960 form, pixel (270, 480) becomes (135, 720).
    fly.SetXY(screen.x * UI->Width() / w, (h - screen.y) * UI->Height() / h);
    // A finished flight leaves the object faded out and shrunk to 0.8, so both are reset.
    fly.SetAlpha(1.f);
    fly.SetScale(1.f, 1.f);
    if (uikit::GComponent* com = fly.AsCom(); com != nullptr && com->TransitionCount() > 0)
        com->TransitionAt(0)->Play();
    engine::Vector2 end = landing->ToSpaceOf(engine::Vector2(0.f, 0.f), UI);
    end.y += 47.f;
    // The item rests until 0.6 s and moves until 1.6 s, when the counts show; fading and shrinking
    // start at 1.4 s and end at 1.65 s, just after landing.
    tween::Sequence flight = tweens->NewSequence();
    flight.Insert(0.6f, uikit::UITween::Move(fly, end, 1.f).Ease(engine::Ease::InQuart));
    flight.InsertCall(1.6f, [this] { OnFlyCollectionLanded(); });
    flight.Insert(1.4f, uikit::UITween::Alpha(fly, 0.f, 0.25f).Ease(engine::Ease::InQuart));
    flight.Insert(1.4f,
                  uikit::UITween::Scale(fly, engine::Vector2{0.8f, 0.8f}, 0.25f).Ease(engine::Ease::InQuart));
    // Ties the sequence to the object, the same one KillTweensOf is given before a new flight and
    // on unsubscribing.
    flight.Target(&fly);
    fly.MarkTweened();
}

void BattleStoryForm::OnFlyCollectionLanded() {
    // The counts are read at landing, so a pickup stored during the flight shows too.
    UpdateUiCollectInfo(m_CurCollect, m_MaxCollect);
}

void BattleStoryForm::SetCollectCDTime(int cdTime) {
    if (cdTime < 0) return;
    // 125 s reads "02:05"; minutes are not wrapped into hours, so 6000 s reads "100:00".
    SetText(m_CountDownTime, TwoDigits(cdTime / 60) + ":" + TwoDigits(cdTime % 60));
}

void BattleStoryForm::SetCurRoundProgress(float progress) {
    // Other round counts move neither bar, and nor does a call before SetPhaseInfo, while the
    // count is still 0.
    if (m_MaxRound == 1) {
        if (m_Progress1 != nullptr) m_Progress1->SetProgress(progress);
    } else if (m_MaxRound == 2) {
        if (m_Progress2 != nullptr) m_Progress2->SetProgress(progress);
    }
}

} // namespace game
