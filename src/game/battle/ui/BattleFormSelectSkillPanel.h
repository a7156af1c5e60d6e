#pragma once
// The level-up choice of the battle form ("SelectSkillPanel"). Each new battle level the form hands it
// a weighted offer of skills: the panel pauses the game, shows one card per offer and fires the
// player's pick as a BattleSelectSkillEventArgs. Two buttons change the offer: a refresh (free the
// first time in a battle, then paid with a ticket or a rewarded advertisement, once per offer) and
// get-all, which takes every card at once (always paid, at most twice a battle, and only with a pool
// large enough). The second page picks one of the evolutions of a family that has several; the lucky
// chest opens that page directly.
//
// Authored tree: the root's first controller selects the page (0 offers, 1 evolutions). Offers page
// "levelSkill": texts "Tips" and "title", list "SkillList", its first transition (the entry), buttons
// "Update" and "GetAllSkill" (each with controller "c1", child "noAds", and "Num" on get-all) and the
// page's controller "c1" (0 both buttons, 1 refresh only, 2 get-all only, 3 neither). Evolution page
// "MaxSkill": first transition, texts "title", "tips", "name", "describe", buttons "icon1".."icon3"
// (each with a loader "icon"), button "GetBtn", controller 0 (the selected icon, 0 none) and controller
// 1 (0 for two evolutions, 1 otherwise). A card: controller "MaxCtrl", "starbg" (controllers "c1",
// "c2", images "star_" + level), "Compound" (controller "c1", text "compoundText", loaders
// "compound1".."compound3"), text "content", loader "skillIcon", text "title", component "Best" with
// its text "text".
//
// Closing restores the player's own sound choice and raises "CheckNextOpen"; the game resumes (and
// the main hero is untouchable for half a second) only when the offer was for the battle's current
// level, so a chain of pending levels stays paused between its choices.
#include <functional>
#include <memory>
#include <vector>

#include "game/data/BattleModeEnum.h"
#include "game/skills/VOGlobalSkillInfo.h"
#include "game/ui/UIPanelLogicBase.h"
#include "tween/Tween.h"

namespace uikit {
class Button;
class Controller;
class GObject;
class Image;
class ListView;
class TextField;
} // namespace uikit

namespace game {

class BattleFormSelectSkillPanel : public UIPanelLogicBase {
public:
    // Draws a new offer for the refresh; the battle manager's weighted pick unless replaced.
    using OfferDraw = std::function<std::vector<VOGlobalSkillInfo>()>;

    // The advertisement placements of the two buttons.
    static constexpr int RefreshAdPos = 2000;
    static constexpr int GetAllAdPos = 2001;
    // The offer level that stands for evolving a skill at its top level.
    static constexpr int EvolutionOfferLevel = 100;
    // Get-all is offered this many times a battle.
    static constexpr int GetAllUses = 2;
    // The smallest candidate pool get-all is offered with, before and after a refresh.
    static constexpr int GetAllPool = 6;
    static constexpr int GetAllPoolRefreshed = 3;
    // Real seconds between two forced unloads of unused assets.
    static constexpr float UnloadInterval = 50.f;
    // The main hero's grace after the last choice, in seconds.
    static constexpr float ResumeInvincibleSeconds = 0.5f;
    static constexpr int CardSound = 40012;
    // The cards built with the panel, named "card0" to "card2" by position, so that a guide step finds
    // the card it points at before the first offer shows.
    static constexpr int CardSlots = 3;
    static constexpr int PaidButtonSound = 140002;

    explicit BattleFormSelectSkillPanel(uikit::GComponent* root);
    ~BattleFormSelectSkillPanel() override;

    void OnInitUI(uikit::GComponent* root) override;
    void OnInitLogic() override;
    // Base open, level 1, whether a rewarded advertisement can be offered (sampled once per opening),
    // panel hidden.
    void OnOpen() override;
    void OnClose() override;

    // ---- From the battle form ----
    // Shows the offer for the level on the offers page and pauses the game. stageId is the chapter
    // stage, or the road-of-trial layer row for ROADOFTRIAL.
    void ShowSelectSkill(int level, const std::vector<VOGlobalSkillInfo>& offers, BattleModeEnum stageType,
                         int stageId);
    // The evolution page for the families, one after the other (the lucky chest's path); pauses.
    void ShowMaxSkill(const std::vector<int>& signIds);

    // ---- The player's taps ----
    void OnClick(const VOGlobalSkillInfo& info);
    void UpdateSkillSelectAD();
    void GetAllSkillAD();
    // Icon 1 to 3 of the evolution page.
    void OnClickMaxIcon(int index);
    void OnClickGetBtn();

    // Which of refresh and get-all the offers page offers now.
    void UpdateButton();
    // After an offers page's entry: a forced unload of unused assets, at most once per interval.
    void UnloadAsset();
    void Close();

    // ---- State ----
    int Level() const { return m_Level; }
    bool IsUpdate() const { return isUpdate; }
    bool IsAD() const { return isAD; }
    const std::vector<VOGlobalSkillInfo>& LevelSkills() const { return m_LevelSkills; }
    // Families whose evolution is still to be chosen, on screen first.
    const std::vector<int>& MaxSkillQueue() const { return m_MaxSkills; }
    int CurrentMaxSignId() const { return m_CurrentMaxSignId; }
    const std::vector<int>& MaxSkillList() const { return m_MaxSkillList; }
    int CurrentMaxSkillId() const { return m_CurrentMaxSkillId; }
    // A forced unload happened less than the interval ago.
    bool IsUnloadHeld() const { return *m_IsOpen; }

    // Replaces the refresh's draw (null: the battle manager's).
    static void SetOfferDraw(OfferDraw draw);

private:
    // Remembers the player's sound choice, silences the game sounds and pauses the game.
    void PauseGame();
    void RefreshLevelSkillUI(std::vector<VOGlobalSkillInfo> offers);
    // The look of a paid button: free (refresh only), no advertisement (ad removal), ticket, video, or
    // nothing to pay with.
    void SetPayLook(uikit::GComponent* button, bool free) const;
    void RenderCard(int index, uikit::GObject* item);
    // Gives a card the choice's click once for its life.
    void BindCard(uikit::GObject* card);
    void RenderCompound(uikit::GComponent& card, const VOGlobalSkillInfo& info, int toCompoundId,
                        bool hasMaxRow, uikit::Controller* maxCtrl) const;
    void StartStarBlink(uikit::GComponent& card, const std::string& starName);
    void GetSkill(const VOGlobalSkillInfo& info);
    void CheckHaveMaxSkill();
    void UpdateSkillSelect();
    void GetAllSkill();
    // Pays for an action: the ticket choice when a ticket is held (and ads are not removed), else a
    // rewarded advertisement when one could be offered; a late answer after the panel closed does
    // nothing.
    void PayThen(const std::string& reason, int adPos, void (BattleFormSelectSkillPanel::*action)());
    void ShowMoreMaxSkill(std::vector<int> signIds);
    void ShowOneMaxSkill(int signId);
    void RefreshMaxSkillUI(int signId, const std::vector<int>& rowIds);
    void CloseLevelSkillPanel();
    void ShowPage(int page);
    static void Fire(const VOGlobalSkillInfo& info);

    uikit::GComponent* m_LevelPage = nullptr;
    uikit::GComponent* m_MaxPage = nullptr;
    uikit::ListView* m_SkillList = nullptr;
    // The cards that carry the choice's click (a guide step may add its own beside it), by their life.
    std::vector<std::pair<uikit::GObject*, std::weak_ptr<const void>>> m_BoundCards;
    uikit::GComponent* m_UpdateBtn = nullptr;
    uikit::GComponent* m_GetAllBtn = nullptr;

    std::vector<VOGlobalSkillInfo> m_LevelSkills;
    std::vector<int> nowGetMaxSkillIds;
    std::vector<int> m_MaxSkills;
    int m_CurrentMaxSignId = 0;
    std::vector<int> m_MaxSkillList;
    int m_CurrentMaxSkillId = 0;
    int m_Level = 1;
    int m_StageID = 0;
    BattleModeEnum currentStageMode = BattleModeEnum::CHAPTER;
    bool isAD = false;
    bool isUpdate = false;
    bool m_IsSoundMuted = false;
    // Shared with the real-time timer that clears it.
    std::shared_ptr<bool> m_IsOpen = std::make_shared<bool>(false);
    struct StarImage {
        uikit::GObject* image;
        std::weak_ptr<const void> life;
    };
    std::vector<tween::Tween> m_StarTweens;
    std::vector<StarImage> m_StarImages;
    // Expires with the panel: late advertisement answers check it.
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};

} // namespace game
