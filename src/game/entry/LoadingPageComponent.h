#pragma once
// The loading page between the menu and battle scenes: opens with a wipe of its picture's material
// parameter "_CutTo" (unscaled time), shows a progress bar and rotating tips in the game's language,
// calls back when open, and closes with the reverse wipe. Headless: the page's parts are plain state.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Material.h"
#include "framework/FrameworkComponent.h"
#include "game/core/Const.h"

namespace game {

class GameTimer;

class LoadingPageComponent : public fw::FrameworkComponent {
public:
    static constexpr const char* CutToProperty = "_CutTo";
    static constexpr float BarFullWidth = 623.f;
    static constexpr float BarHeight = 30.f;
    // The first chapter stage shows the page without its progress group.
    static constexpr int StageWithoutProgress = Const::StageId::CHAPTER_SIMPLE_1_1;

    LoadingPageComponent();

    // The picture white, then the opening.
    void ShowLoadingPage(std::function<void()> callBack);
    // The picture black, then the opening.
    void ShowBackLoadingPage(std::function<void()> callBack);
    // Closes with the reverse wipe over `duration` seconds (sine-in), then hides.
    void OnBusinessToUI(float duration);
    void HideLoadingPage();

    // Authored fields: "wipeMaterial", the asset path of the wipe material (copied when the page starts),
    // and "interval", the seconds of the progress bar. A bad value throws, naming the member.
    void Load(const nlohmann::json& fields) override;
    const std::string& WipeMaterialAsset() const { return m_WipeMaterialAsset; }

    void OnStart() override;
    void OnFrameUpdate() override;
    // The wipes write this page's material: they end with it.
    void OnDestroy() override;
    void Tick(float deltaTime);

    // ---- The page's parts ----
    bool m_PanelShown = false;
    std::string m_LoadingImgColor = "white";
    engine::Material material;
    std::shared_ptr<engine::Material> m_LoadingMaterial; // the picture's own copy of `material`
    bool m_LoadingTextShown = false;
    bool m_LoadingTextEnabled = false;
    std::string m_LoadingText;
    bool m_ProgressComShown = false;
    std::string m_TextProgress;
    float m_ImgProgressWidth = 0.f, m_ImgProgressHeight = BarHeight;
    std::string loadingStr;

    std::function<void()> m_CallBack;
    bool m_Update = false;
    float m_Interval = 1.f;
    float m_Timer = 0.f;
    float m_ShowTimer = 0.f;
    int m_StartIndex = 0;
    std::shared_ptr<GameTimer> m_GameTimer;

    float CutTo() const { return m_LoadingMaterial ? m_LoadingMaterial->GetFloat(CutToProperty) : 0.f; }

private:
    void ShowLoading(std::function<void()> callBack);
    void ShowTip();
    void DrawBar();

    std::string m_WipeMaterialAsset;
};

} // namespace game
