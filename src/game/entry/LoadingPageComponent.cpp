/*
 * Covers the change between scenes with a loading panel that a material wipe closes and opens. The
 * form layer reaches it through hooks set in OnStart: a show call opens the panel with a tip and
 * an empty bar, and when the wipe completes the bar may run and the caller's callback is called.
 * OnBusinessToUI later plays the second wipe, which ends in HideLoadingPage. Tick moves the bar
 * and the tips only while the panel is shown.
 */
#include "game/entry/LoadingPageComponent.h"

#include "engine/core/Ref.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/utility/Rand.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimer.h"
#include "game/core/GameTimerComponent.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/ui/UIExtension.h"
#include "tween/Tweens.h"

namespace game {

LoadingPageComponent::LoadingPageComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("LoadingPageComponent"));
}

void LoadingPageComponent::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto it = fields.find("wipeMaterial"); it != fields.end()) {
        if (!it->is_string()) throw std::runtime_error("member 'wipeMaterial' must be an asset path (text)");
        m_WipeMaterialAsset = it->get<std::string>();
    }
    if (auto it = fields.find("interval"); it != fields.end()) {
        if (!it->is_number() || it->get<float>() <= 0.f)
            throw std::runtime_error("member 'interval' must be a number of seconds above 0");
        m_Interval = it->get<float>();
    }
}

void LoadingPageComponent::OnStart() {
    fw::FrameworkComponent::OnStart();
    if (!m_WipeMaterialAsset.empty()) {
        try {
            if (engine::Engine* engine = engine::Engine::Current())
                material = *engine->Assets().LoadMaterial(m_WipeMaterialAsset);
        } catch (const std::exception& e) {
            // A failed load is logged and goes no further, so the page still starts and sets its
            // hooks, with material as it was.
            fw::Log::Error("LoadingPageComponent: the wipe material cannot be read: " +
                           std::string(e.what()));
        }
    }
    // The wipes animate this separate instance, so material keeps its loaded values.
    m_LoadingMaterial = std::make_shared<engine::Material>(material);
    m_LoadingText.clear();
    m_ProgressComShown = false;
    HideLoadingPage();
    // The form layer's open and close of the loading page reach this page.
    // The hooks hold a handle, not the page: a page freed without its destroy hook (an engine torn down
    // in a test) is then simply gone.
    const engine::Ref<LoadingPageComponent> self(this);
    UIExtension::SetLoadingPage({[self](std::function<void()> callBack) {
                                     if (LoadingPageComponent* page = self.Get())
                                         page->ShowLoadingPage(std::move(callBack));
                                 },
                                 [self](std::function<void()> callBack) {
                                     if (LoadingPageComponent* page = self.Get())
                                         page->ShowBackLoadingPage(std::move(callBack));
                                 },
                                 [self](float duration) {
                                     if (LoadingPageComponent* page = self.Get())
                                         page->OnBusinessToUI(duration);
                                 }});
}

void LoadingPageComponent::OnDestroy() {
    UIExtension::SetLoadingPage({});
    // Both wipes capture a raw this in OnComplete. Their Target(this) is what lets this call find
    // them, so it must run before the page is gone.
    tween::KillTweensOf(*this, false);
    fw::FrameworkComponent::OnDestroy();
}

void LoadingPageComponent::ShowLoadingPage(std::function<void()> callBack) {
    m_LoadingImgColor = "white";
    ShowLoading(std::move(callBack));
}

void LoadingPageComponent::ShowBackLoadingPage(std::function<void()> callBack) {
    m_LoadingImgColor = "black";
    ShowLoading(std::move(callBack));
}

void LoadingPageComponent::DrawBar() {
    // Needs m_Interval above 0, which Load enforces for authored values. At 1 second of a 4-second
    // interval the fraction is 0.25 and the label says 25%.
    const float fraction = m_Timer / m_Interval;
    m_ImgProgressWidth = BarFullWidth * fraction;
    m_ImgProgressHeight = BarHeight;
    m_TextProgress = std::to_string(static_cast<int>(std::floor(100.f * fraction))) + "%";
}

void LoadingPageComponent::ShowTip() {
    m_LoadingTextShown = true;
    const std::vector<std::string>* tips = nullptr;
    fw::LocalizationComponent* localization = GameEntry::Localization();
    switch (localization != nullptr ? localization->Language() : fw::Language::English) {
    case fw::Language::ChineseSimplified:
        tips = &LaunchPageComponent::text1;
        break;
    case fw::Language::ChineseTraditional:
        tips = &LaunchPageComponent::text2;
        break;
    case fw::Language::English:
        tips = &LaunchPageComponent::text3;
        break;
    default:
        break;
    }
    // One count serves all the lists, so they must not be shorter than text1. With five tips,
    // index 4 is followed by index 0.
    const int count = static_cast<int>(LaunchPageComponent::text1.size());
    if (m_StartIndex < 0 || m_StartIndex >= count) m_StartIndex = 0;
    if (tips != nullptr) m_LoadingText = (*tips)[static_cast<size_t>(m_StartIndex)];
    // Every tip gets its turn: the page walks through the whole list from its random first tip.
    m_StartIndex = (m_StartIndex + 1) % count;
}

void LoadingPageComponent::ShowLoading(std::function<void()> callBack) {
    if (!m_LoadingMaterial) m_LoadingMaterial = std::make_shared<engine::Material>(material);
    m_StartIndex = fw::Rand::Next(static_cast<int>(LaunchPageComponent::text1.size()));
    ShowTip();
    // HideLoadingPage has set m_Timer back to 0, so after a hide this draws 0% and the panel does
    // not open with the previous run's bar.
    DrawBar();
    m_PanelShown = true;
    if (fw::LocalizationComponent* localization = GameEntry::Localization())
        loadingStr = localization->GetString("text_loading_intro");
    m_CallBack = std::move(callBack);
    std::shared_ptr<engine::Material> wipe = m_LoadingMaterial;
    // The unscaled clock lets the wipe finish while game time is slowed or stopped. The bar is
    // different: it adds up the frame time that OnFrameUpdate passes to Tick.
    tween::MaterialFloatTo(*wipe, CutToProperty, 0.5f, 0.f, 0.5f)
        .Clock(tween::Clock::Unscaled)
        .Target(this)
        .OnComplete([this] {
            m_LoadingTextEnabled = true;
            // On the excepted stage only the display of the bar is left out; m_Update is still set
            // and m_Timer still counts.
            if (ChapterManager::Instance().m_CurrentStageId != StageWithoutProgress)
                m_ProgressComShown = true;
            m_Update = true;
            // Called last, when the page's state is complete: a callback that hides the page at
            // once clears m_Update, and nothing here sets it again.
            if (m_CallBack) m_CallBack();
        });
    // The timer is created once, then paused by each hide and resumed by each show. If the timer
    // component is missing the pointer stays null and the next show tries again.
    if (!m_GameTimer) {
        if (GameTimerComponent* timers = GameEntry::GameTimer()) {
            m_GameTimer = timers->CreateTimer();
            m_GameTimer->IntervalTime = 0.5f;
            m_GameTimer->Times = -1;
            m_GameTimer->Start();
        }
    } else {
        m_GameTimer->Resume();
    }
}

void LoadingPageComponent::OnBusinessToUI(float duration) {
    // Text and bar go at once, but the panel stays until the wipe completes, since the wipe is
    // drawn by the panel's material.
    m_LoadingTextEnabled = false;
    m_ProgressComShown = false;
    if (!m_LoadingMaterial) m_LoadingMaterial = std::make_shared<engine::Material>(material);
    tween::MaterialFloatTo(*m_LoadingMaterial, CutToProperty, 0.f, 0.9f, duration)
        .Ease(engine::Ease::InSine)
        .Clock(tween::Clock::Unscaled)
        .Target(this)
        .OnComplete([this] { HideLoadingPage(); });
}

void LoadingPageComponent::HideLoadingPage() {
    m_PanelShown = false;
    m_Update = false;
    // Only the bar's time goes back to 0. m_ShowTimer keeps its value, so the first tip of the
    // next show may change sooner than a full period.
    m_Timer = 0.f;
    if (m_GameTimer) m_GameTimer->Pause();
}

void LoadingPageComponent::OnFrameUpdate() {
    Tick(engine::Time::DeltaTime());
}

void LoadingPageComponent::Tick(float deltaTime) {
    if (!m_PanelShown) return;
    if (m_Update) {
        m_Timer += deltaTime;
        // Once the interval is reached the bar is no longer redrawn and keeps its last value below
        // 100% until the page hides.
        if (m_Timer < m_Interval) DrawBar();
    }
    m_ShowTimer += deltaTime;
    // Tips do not wait for m_Update, so they also change during a wipe. With a 2-second interval a
    // new one comes after more than 3 seconds.
    if (m_ShowTimer > 1.5f * m_Interval) {
        m_ShowTimer = 0.f;
        ShowTip();
    }
}

} // namespace game
