#pragma once
// Form 261, the battle passes: one of the star-up, breakthrough and skill passes at a time (a tab per
// unlocked pass), its ladder of levels with their free and premium lines, the progress bar, the daily
// free gift and the purchase pop-up of the premium line; a purchase plays the lock's dissolve and then
// shows the VIP experience it brought.
#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/GameEventSubscriptions.h"
#include "game/heroes/VOUIItemInfo.h"
#include "game/shop/VOBattlePassInfo.h"
#include "game/shop/ui/PassFormParts.h"
#include "game/ui/FGuiForm.h"

namespace engine {
class Material;
}

namespace fw {
class GameEventArgs;
}

namespace uikit {
class Button;
class Controller;
class GComponent;
class GGraph;
class GObject;
class Image;
class ListView;
class Loader;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class BattlePassForm;

// The page: tabs, counters, the ladder and the free gift.
class BattlePassMainPanel {
public:
    static constexpr float LISTITEM_HIGHT = 106.f;
    static constexpr float LISTITEM_SPACEING = 5.f;
    static constexpr int m_EffectId = 10051;
    static constexpr int m_RewardEffId = 10060;

    BattlePassMainPanel(BattlePassForm& form, uikit::GComponent* page);

    // Plays the page's opening, shows the tabs of the unlocked passes, places them and picks the tab of
    // the type.
    void Open(int type);
    void Refresh(const VOBattlePassInfo& data, int type);

    // The x of each shown tab, by the passes shown: two tabs sit at 267 and 482, any other count at
    // 235 (breakthrough), 390 (star-up), 545 (skill). Order: star-up, breakthrough, skill.
    struct TabPlaces {
        float star;
        float breakThrough;
        float skill;
    };
    static TabPlaces PlaceTabs(bool star, bool breakThrough, bool skill);
    // The ladder's height for n levels.
    static float LadderHeight(int levels) { return levels * (LISTITEM_HIGHT + LISTITEM_SPACEING) - 5.f; }
    // The progress bar's fill: the last unlocked level's index over the last index; a one-level ladder
    // fills once its level is unlocked.
    static float ProgressFill(const std::vector<VOBattlePassRewardInfo>& levels);
    // The pages of a level's collect button, title key and item cells, by its state and the purchase.
    struct RowLook {
        int collectPage;
        const char* titleKey;
        int normalPage;
        int vipPage;
    };
    static RowLook LookOf(int status, bool buyVip);

    uikit::GComponent* Page() const { return m_Page; }
    uikit::ListView* Ladder() const { return m_GListReward; }
    uikit::GComponent* LadderCom() const { return m_ComReward; }
    uikit::Image* Progress() const { return m_Progress; }
    uikit::Button* FreeGift() const { return m_BtnFree; }
    uikit::Button* BuyButton() const { return m_BtnPrice; }
    uikit::Button* Tab(int type) const;
    const std::optional<VOBattlePassInfo>& Data() const { return m_VOData; }
    // The level row showing that level, or null.
    uikit::GComponent* RowOf(int levelId) const;

private:
    void RenderLevel(int index, uikit::GObject* item);
    void RenderPoint(int index, uikit::GObject* item);
    void OnCollect(int index);

    BattlePassForm& m_Form;
    uikit::GComponent* m_Page = nullptr;
    std::vector<uikit::Transition*> m_OpenAni;
    uikit::Loader* TitleIcon = nullptr;
    std::vector<uikit::Loader*> m_Icon;
    uikit::Controller* m_CtrlBuy = nullptr;
    uikit::Controller* m_CtrlFree = nullptr;
    uikit::Button* m_BtnFree = nullptr;
    uikit::TextField* m_Diamond = nullptr;
    uikit::TextField* m_Money = nullptr;
    uikit::Button* m_BtnPrice = nullptr;
    uikit::GComponent* m_ComReward = nullptr;
    uikit::ListView* m_GListReward = nullptr;
    uikit::Image* m_Progress = nullptr;
    uikit::ListView* m_GListPoint = nullptr;
    uikit::Button* m_BreakBtn = nullptr;
    uikit::Button* m_UpgradeStarBtn = nullptr;
    uikit::Button* m_SkillBreakBtn = nullptr;
    uikit::Controller* m_TabCtrl = nullptr;
    std::optional<VOBattlePassInfo> m_VOData;
    int m_battlePassType = 3;
};

// The purchase pop-up: both lines of every level, what is collectable now, and the buy button.
class BattlePassPopupPanel : public passui::PassPopupPanel {
public:
    BattlePassPopupPanel(BattlePassForm& form, uikit::GComponent* popup);

    void Refresh(const VOBattlePassInfo& data, int type) override;

private:
    std::vector<uikit::Loader*> m_Icon;
};

class BattlePassForm : public FGuiForm {
public:
    // The dissolving lock's material and the property the unlock tweens.
    static constexpr const char* MaterialAsset = "Assets/GameMain/Materials/GUI/SpriteBurn02.mat";
    static constexpr const char* CutoffProperty = "_Cutoff";
    static constexpr float UnlockDelay = 0.3f;
    static constexpr float UnlockSeconds = 1.f;
    static constexpr int m_UnlockEffId = 10061;

    BattlePassForm();
    BattlePassForm(const BattlePassForm& other);
    ~BattlePassForm() override;

    void OnInit(const std::any& userData) override;
    // User data: the pass type as an int; none shows the breakthrough pass.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    void Refresh();
    // Shows another pass.
    void SelectType(int type);
    void OpenPopup();
    void ClosePopup();

    int ShownType() const { return m_BattlePassType; }
    int PopupPage() const;
    BattlePassMainPanel* MainPanel() const { return m_MainPanel.get(); }
    BattlePassPopupPanel* Popup() const { return m_Popup.get(); }
    uikit::Loader* LockIcon() const { return m_Icon; }
    uikit::Button* AniMask() const { return m_AniMask; }
    const std::shared_ptr<engine::Material>& LockMaterial() const { return m_Material; }

private:
    void OnRefreshEvent(void* sender, const fw::GameEventArgs& e);
    void OnBuyEvent(void* sender, const fw::GameEventArgs& e);
    void OnCollectEvent(void* sender, const fw::GameEventArgs& e);
    void OnUnlockShown();
    void LoadMaterial();

    uikit::Transition* m_UnlockAni = nullptr;
    // The burst shown while the lock dissolves.
    uikit::GGraph* m_UnlockEff = nullptr;
    std::shared_ptr<engine::Material> m_Material;
    uikit::Loader* m_Icon = nullptr;
    uikit::Button* m_AniMask = nullptr;
    uikit::Controller* m_OpenPopup = nullptr;
    std::unique_ptr<BattlePassMainPanel> m_MainPanel;
    std::unique_ptr<BattlePassPopupPanel> m_Popup;
    int m_BattlePassType = 3;
    // Seconds of real time left before the delayed refresh after a collection, and before the reward
    // form after the unlock; below 0 when none waits.
    float m_RefreshIn = -1.f;
    float m_RewardIn = -1.f;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
