/*
 * Keeps the launch page's state as plain values and moves it on frame by frame. OnStart resets the
 * bar, fills in the version line and picks one logo and a random first tip; Tick then advances the
 * bar and shows a new tip every two intervals. Two flags steer the end: m_LoadOv says that the bar
 * has run its interval, m_LoadOv2 that the page was released, and Hide does nothing until both are
 * set.
 */
#include "game/entry/LaunchPageComponent.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Time.h"
#include "framework/Log.h"
#include "framework/utility/Rand.h"
#include "game/campaign/SettingManager.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/WebUtility.h"

namespace game {

// LoadingPageComponent bounds its index by the size of text1 and uses it on text2 and text3
// unchecked, so those two must be at least as long as this list.
const std::vector<std::string> LaunchPageComponent::text1 = {
    "可以在主界面的设置功能中调节画面质量", "优先选择“推荐技能”可以降低难度", "“双倍领取”奖励，物超所值",
    "挂机奖励最多存储6个小时", "每日“冒险副本”可以提供大量资源"};
const std::vector<std::string> LaunchPageComponent::text2 = {
    "可以在主界面的設置功能中調節畫面質量", "優先選擇“推薦技能”可以降低難度", "“雙倍領取”獎勵，物超所值",
    "掛機獎勵最多存儲6個小時", "每日“冒險副本”可以提供大量資源"};
const std::vector<std::string> LaunchPageComponent::text3 = {
    "You can adjust the graphics quality in Settings page on the main interface.",
    "Prioritizing 'Best Skill' can reduce difficulty.", "'Double Rewards'provide great value.",
    "profit from 'AFK Rewards' can be stored for up to 6 hours.",
    "Daily 'Adventure' provides a large amount of resources."};
const std::vector<std::string> LaunchPageComponent::text4 = {
    "메인인터페이스의설정기능에서화질을조정할수있습니다", "난이도를낮추기위해\"추천기술\"을우선시하십시오",
    "\"더블클레임\" 보상, 가격대비큰가치", "끊기보상은최대6시간동안저장할수있습니다",
    "일일\"모험카피\"는많은리소스를제공할수있습니다"};

LaunchPageComponent::LaunchPageComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("LaunchPageComponent"));
}

// A language set by hand wins over the application's, which is asked afresh on every call. Without
// a running application the answer is English.
engine::SystemLanguage LaunchPageComponent::DeviceLanguage() const {
    if (m_LanguageSet) return m_DeviceLanguage;
    engine::App* app = engine::App::Current();
    return app != nullptr ? app->SystemLanguage() : engine::SystemLanguage::English;
}

void LaunchPageComponent::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto it = fields.find("interval"); it != fields.end()) {
        // Zero has to be refused because Tick divides by m_Interval. Testing the type first gives
        // a text value this message and not the JSON library's own type error.
        if (!it->is_number() || it->get<float>() <= 0.f)
            throw std::runtime_error("member 'interval' must be a number of seconds above 0");
        m_Interval = it->get<float>();
    }
}

void LaunchPageComponent::OnStart() {
    fw::FrameworkComponent::OnStart();
    m_ID.shown = false;
    m_Version.text = "version：" + SettingManager::Instance().GetGameVersion();
    m_Version.shown = true;
    m_PercentageWidth = 0.f;
    m_PercentageHeight = BarHeight;
    m_Timer = 0.f;
    m_LoadOv = false;
    m_LoadOv2 = false;
    m_StartIndex = fw::Rand::Next(static_cast<int>(text1.size()));
    Logo logo = Logo::English;
    switch (DeviceLanguage()) {
    case engine::SystemLanguage::Korean:
        logo = Logo::Korean;
        break;
    case engine::SystemLanguage::ChineseTraditional:
        logo = Logo::TW;
        break;
    case engine::SystemLanguage::ChineseSimplified:
        logo = Logo::Chinese;
        break;
    default:
        break;
    }
    // Clearing the array first leaves exactly one logo on, even if OnStart runs again. The enum
    // value is the index: TW sets m_LogoShown[1]. A fifth Logo would need a longer array.
    m_LogoShown.fill(false);
    m_LogoShown[static_cast<size_t>(logo)] = true;
}

void LaunchPageComponent::ShowLaunchPage() {
    m_PanelShown = true;
}

void LaunchPageComponent::HideLaunchPage() {
    m_LoadOv2 = true;
    Hide();
}

void LaunchPageComponent::Hide() {
    if (!m_LoadOv || !m_LoadOv2) return;
    m_PanelShown = false;
    m_netTipBackShown = false;
    m_firstLoadTipText.shown = false;
}

void LaunchPageComponent::ShowNetAndFirstTimeText() {
    if (!WebUtility::HasNetwork()) m_netTipBackShown = true;
    const std::vector<std::string>* tips = &text3;
    switch (DeviceLanguage()) {
    case engine::SystemLanguage::Korean:
        m_netTipText.text = "連接網絡失敗，請檢查網絡後重試。";
        tips = &text4;
        break;
    case engine::SystemLanguage::ChineseTraditional:
        m_netTipText.text = "連接網絡失敗，請檢查網絡後重試。";
        tips = &text2;
        break;
    case engine::SystemLanguage::ChineseSimplified:
        m_netTipText.text = "连接网络失败，请检查网络后重试。";
        tips = &text1;
        break;
    default:
        m_netTipText.text = "Failed to connect to network, please check your connection and try again.";
        break;
    }
    m_netTipText.shown = true;
    m_firstLoadTipText.shown = true;
    const int count = static_cast<int>(tips->size());
    // The index was drawn against text1, so it is checked against the list in use. With five tips,
    // index 4 shows the last one and the next call shows index 0.
    if (m_StartIndex < 0 || m_StartIndex >= count) m_StartIndex = 0;
    m_firstLoadTipText.text = (*tips)[static_cast<size_t>(m_StartIndex)];
    // Every tip gets its turn: the page walks through the whole list from its random first tip.
    m_StartIndex = (m_StartIndex + 1) % count;
}

void LaunchPageComponent::ShowWarring(const std::string& content, float height) {
    m_ID.shown = true;
    m_ID.text = content;
    m_ID.color = "red";
    m_ID.width = 500.f;
    m_ID.height = height;
    m_ID.bestFit = true;
    // Headless, the log is where the player's warning shows.
    fw::Log::Warning("Launch page warning (height {0}): {1}", height, content);
}

void LaunchPageComponent::OnFrameUpdate() {
    Tick(engine::Time::DeltaTime());
}

void LaunchPageComponent::Tick(float deltaTime) {
    if (m_LoadOv2) return;
    m_ShowTimer += deltaTime;
    // This stands above the m_LoadOv check, so tips go on changing after the bar has finished. An
    // interval of 1 second gives a new tip every 2 seconds.
    if (m_ShowTimer >= 2.f * m_Interval) {
        ShowNetAndFirstTimeText();
        m_ShowTimer = 0.f;
    }
    if (m_LoadOv) return;
    m_Timer += deltaTime;
    if (m_Timer < m_Interval) {
        // Half-way through a 1-second interval the bar is 311.5 wide and the label says 50%. The
        // fraction stays below 1 in this branch, so rounding down ends the label at 99%.
        const float fraction = m_Timer / m_Interval;
        m_PercentageWidth = BarFullWidth * fraction;
        m_PercentageHeight = BarHeight;
        m_Percentage.text = std::to_string(static_cast<int>(std::floor(100.f * fraction))) + "%";
        m_Percentage.shown = true;
    } else {
        m_LoadOv = true;
        Hide();
    }
}

} // namespace game
