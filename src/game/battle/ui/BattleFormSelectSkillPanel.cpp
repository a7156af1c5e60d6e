/*
 * Runs the skill choice of a level-up on two pages: the offers page with its cards, and the
 * evolution page for skills that can evolve in more than one way. ShowSelectSkill fills the cards
 * and pauses the game; a tapped card goes through GetSkill, which either fires the chosen skill as
 * an event or queues its sign in nowGetMaxSkillIds. CheckHaveMaxSkill then closes the choice or
 * works through that queue family by family. Refresh and get-all run through PayThen and come back
 * to the same paths, and Close undoes the pause and asks for the next choice.
 */
#include "game/battle/ui/BattleFormSelectSkillPanel.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "framework/BaseComponent.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/NewGuideManager.h"
#include "game/campaign/SettingManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ISDKCalls.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/entity/PlayerSystem.h"
#include "game/shop/AdOffer.h"
#include "game/skills/BattleSelectSkillEventArgs.h"
#include "game/skills/RoleSkillManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "tween/TweenTypes.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/UITween.h"

namespace game {

namespace {

// The guide step after which the choice no longer asks the guide to look at it.
constexpr int SkillChoiceGuideId = 10000;
// Pages of the offers page's controller "c1".
constexpr int PageBoth = 0;
constexpr int PageRefreshOnly = 1;
constexpr int PageGetAllOnly = 2;
constexpr int PageNeither = 3;
// Pages of a paid button's controller "c1".
constexpr int PayFree = 0;
// Pages of a card's "MaxCtrl".
constexpr int CardPlain = 0;
constexpr int CardCompound = 1;
constexpr int CardTop = 2;
// Pages of the panel root's first controller.
constexpr int OffersPage = 0;
constexpr int EvolutionPage = 1;
constexpr int EvolutionIcons = 3;
constexpr float StarBlinkSeconds = 0.5f;

// One draw function for all panels, set through SetOfferDraw. While it is empty, a refresh draws
// from BattleManager::GetSkillByWeight.
BattleFormSelectSkillPanel::OfferDraw& OfferDrawOverride() {
    static BattleFormSelectSkillPanel::OfferDraw draw;
    return draw;
}

void SetText(uikit::GObject* field, const std::string& text) {
    if (auto* t = dynamic_cast<uikit::TextField*>(field)) t->SetText(text);
}

void SetIcon(uikit::GObject* loader, const std::string& url) {
    if (auto* l = dynamic_cast<uikit::Loader*>(loader)) l->SetUrl(url);
}

void SetPage(uikit::Controller* controller, int page) {
    if (controller != nullptr) controller->SetSelectedIndex(page);
}

uikit::GComponent* Com(uikit::GObject* obj) {
    return obj != nullptr ? obj->AsCom() : nullptr;
}

int CandidatePool() {
    const RoleSkillManager* skills = BattleManager::Instance().GetSkillManager();
    return skills != nullptr ? skills->canUseSkillNum : 0;
}

// The player's highest normal stage passed; 0 when the campaign cannot tell.
int HighestPassedStage() {
    try {
        return ChapterManager::Instance().GetPassHighestStageId(1);
    } catch (const std::exception& e) {
        fw::Log::Warning("Skill choice: highest passed stage: {0}", e.what());
        // With 0, combination hints whose result unlocks at a later stage stay hidden, and the
        // card is still drawn.
        return 0;
    }
}

// Only these two modes have a stage row that can recommend; other modes and a missing row give no
// badge.
bool StageRecommendsSkills(BattleModeEnum mode, int stageId) {
    if (mode == BattleModeEnum::CHAPTER) {
        const DRChapterStage* row = DataTableUtility::LenientRow<DRChapterStage>(stageId);
        return row != nullptr && row->IsRecommendSkill();
    }
    if (mode == BattleModeEnum::ROADOFTRIAL) {
        const DRBattleBaseRoadOfTrial* row = DataTableUtility::LenientRow<DRBattleBaseRoadOfTrial>(stageId);
        return row != nullptr && row->IsRecommendSkill();
    }
    return false;
}

} // namespace

BattleFormSelectSkillPanel::BattleFormSelectSkillPanel(uikit::GComponent* root) : UIPanelLogicBase(root) {}

// The blinks repeat without end, so they are stopped here as well, in case the panel goes while a
// choice is showing.
BattleFormSelectSkillPanel::~BattleFormSelectSkillPanel() {
    for (tween::Tween& t : m_StarTweens)
        t.Kill();
}

void BattleFormSelectSkillPanel::SetOfferDraw(OfferDraw draw) {
    OfferDrawOverride() = std::move(draw);
}

void BattleFormSelectSkillPanel::OnInitUI(uikit::GComponent* root) {
    m_LevelPage = root->ComponentByPath("levelSkill");
    m_MaxPage = root->ComponentByPath("MaxSkill");
    if (m_LevelPage != nullptr) {
        m_SkillList = dynamic_cast<uikit::ListView*>(m_LevelPage->Child("SkillList"));
        if (m_SkillList != nullptr) {
            // Set before the item count. No offers exist yet, so a render call at this point
            // returns early, and the loop below gives the fresh cards their name and click
            // instead.
            m_SkillList->SetItemRenderer(
                [this](int index, uikit::GObject* item) { RenderCard(index, item); });
            m_SkillList->SetItemCount(CardSlots);
            for (int i = 0; i < m_SkillList->ItemCount(); ++i) {
                m_SkillList->ChildAt(i)->SetName(fw::Text::Format("card{0}", i));
                BindCard(m_SkillList->ChildAt(i));
            }
        }
        m_UpdateBtn = m_LevelPage->ComponentByPath("Update");
        m_GetAllBtn = m_LevelPage->ComponentByPath("GetAllSkill");
        if (m_UpdateBtn != nullptr) m_UpdateBtn->SetClick([this] { UpdateSkillSelectAD(); });
        if (m_GetAllBtn != nullptr) m_GetAllBtn->SetClick([this] { GetAllSkillAD(); });
    }
    if (m_MaxPage != nullptr) {
        // The number i is at once the child's name, the selection page and the 1-based place in
        // m_MaxSkillList.
        for (int i = 1; i <= EvolutionIcons; ++i)
            if (uikit::GObject* icon = m_MaxPage->Child("icon" + std::to_string(i)))
                icon->SetClick([this, i] { OnClickMaxIcon(i); });
        if (auto* get = dynamic_cast<uikit::Button*>(m_MaxPage->Child("GetBtn"))) {
            get->SetTitle(LocalizedText("text_Chooseskills_Receive"));
            get->SetClick([this] { OnClickGetBtn(); });
        }
    }
}

void BattleFormSelectSkillPanel::OnInitLogic() {
    m_Level = 1;
}

void BattleFormSelectSkillPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    m_Level = 1;
    const ISDKCalls* sdk = GameEntry::SDKCalls();
    // Sampled once per opening of the form; both the look of the paid buttons and PayThen go by
    // this value, so a video that loads later is not noticed until the form opens again.
    isAD = sdk != nullptr && sdk->HasRewardedVideo();
    SetVisible(false);
}

void BattleFormSelectSkillPanel::OnClose() {
    CloseLevelSkillPanel();
    UIPanelLogicBase::OnClose();
}

void BattleFormSelectSkillPanel::ShowPage(int page) {
    SetVisible(true);
    if (m_UIRoot != nullptr) SetPage(m_UIRoot->ControllerAt(0), page);
}

void BattleFormSelectSkillPanel::ShowSelectSkill(int level, const std::vector<VOGlobalSkillInfo>& offers,
                                                 BattleModeEnum stageType, int stageId) {
    // Stage and mode must be stored before the cards are drawn, as RenderCard reads them for the
    // recommendation badge. m_Level is kept for Close, which compares it with the battle's level.
    m_StageID = stageId;
    currentStageMode = stageType;
    m_Level = level;
    ShowPage(OffersPage);
    RefreshLevelSkillUI(offers);
    PauseGame();
    NewGuideManager& guide = NewGuideManager::Instance();
    if (!guide.IsComplete(SkillChoiceGuideId)) guide.CheckGuide();
}

void BattleFormSelectSkillPanel::ShowMaxSkill(const std::vector<int>& signIds) {
    ShowPage(EvolutionPage);
    ShowMoreMaxSkill(signIds);
    PauseGame();
}

void BattleFormSelectSkillPanel::PauseGame() {
    SettingManager& settings = SettingManager::Instance();
    // Read before the sound is switched off, because Close hands this state back.
    m_IsSoundMuted = !settings.IsSoundActive();
    settings.SetGameSoundActive(false);
    if (fw::BaseComponent* base = GameEntry::Base()) base->PauseGame();
}

// ---------------------------------------------------------------- offers page

void BattleFormSelectSkillPanel::RefreshLevelSkillUI(std::vector<VOGlobalSkillInfo> offers) {
    // Stops the blinks of the cards shown before and empties m_LevelSkills, so it has to run
    // before the new offers are moved in. Taking the offers by value keeps them out of reach of
    // that clearing.
    CloseLevelSkillPanel();
    nowGetMaxSkillIds.clear();
    m_LevelSkills = std::move(offers);
    if (m_LevelPage == nullptr) return;
    SetText(m_LevelPage->Child("Tips"), LocalizedText("text_Chooseskills_tips"));
    const BattleManager& battle = BattleManager::Instance();
    if (auto* update = dynamic_cast<uikit::Button*>(m_UpdateBtn)) {
        update->SetTitle(LocalizedText("text_Chooseskills_torefresh"));
        // The first refresh of a battle is free: the flag is false until UpdateSkillSelect sets
        // it.
        SetPayLook(update, !battle.isUpdateSkill);
    }
    if (battle.GetAllSkillNum <= 1) SetPayLook(m_GetAllBtn, false);
    UpdateButton();
    if (auto* getAll = dynamic_cast<uikit::Button*>(m_GetAllBtn)) {
        getAll->SetTitle(LocalizedText("text_Chooseskills_receiveall"));
        SetText(getAll->Child("Num"),
                LocalizedText("text_Chooseskills_remaining", GetAllUses - battle.GetAllSkillNum));
    }
    // Rendering reads m_LevelSkills by index, so the count is set only once the list holds the new
    // offers.
    if (m_SkillList != nullptr) m_SkillList->SetItemCount(static_cast<int>(m_LevelSkills.size()));
    if (uikit::Transition* entry = m_LevelPage->TransitionAt(0)) {
        // The transition may end after the panel is gone; the token is tested before the panel is
        // touched.
        std::weak_ptr<int> life = m_Life;
        entry->Play([this, life] {
            if (!life.expired()) UnloadAsset();
        });
    } else {
        UnloadAsset();
    }
}

// Chooses the page for the way the button is paid. The order decides: a free use comes first, then
// the advertisement purchase with its own mark, then a missing video, and last a ticket against an
// advertisement.
void BattleFormSelectSkillPanel::SetPayLook(uikit::GComponent* button, bool free) const {
    if (button == nullptr) return;
    uikit::GObject* noAds = button->Child("noAds");
    int page = PayFree;
    bool showNoAds = false;
    if (!free) {
        const AdOffer offer = AdOffer::Current();
        if (offer.noAds) {
            page = AdOffer::PageAdsOrFree;
            showNoAds = true;
        } else if (!isAD) {
            page = AdOffer::PageNoVideo;
        } else {
            page = offer.page == AdOffer::PageTicket ? AdOffer::PageTicket : AdOffer::PageAdsOrFree;
        }
    }
    if (noAds != nullptr) noAds->SetVisible(showNoAds);
    SetPage(button->GetController("c1"), page);
}

// Chooses which of the two extra buttons appear. A refresh already used in this choice removes the
// refresh button, and get-all needs a large enough pool of candidates and a use left. Before a
// refresh, a pool below GetAllPool leaves refresh alone; after one, a pool below
// GetAllPoolRefreshed leaves neither. While the function is locked both are hidden.
void BattleFormSelectSkillPanel::UpdateButton() {
    if (m_LevelPage == nullptr) return;
    int page = PageNeither;
    if (FunctionUnlockManager::Instance().IsGetAllSkillUnlock()) {
        const int pool = CandidatePool();
        const bool getAllUsedUp = BattleManager::Instance().GetAllSkillNum >= GetAllUses;
        if (isUpdate)
            page = pool < GetAllPoolRefreshed || getAllUsedUp ? PageNeither : PageGetAllOnly;
        else
            page = pool < GetAllPool || getAllUsedUp ? PageRefreshOnly : PageBoth;
    }
    SetPage(m_LevelPage->GetController("c1"), page);
}

// ---------------------------------------------------------------- cards

void BattleFormSelectSkillPanel::RenderCard(int index, uikit::GObject* item) {
    uikit::GComponent* card = Com(item);
    // Also covers the calls made while there are no offers; the card then keeps what it had.
    if (card == nullptr || index < 0 || index >= static_cast<int>(m_LevelSkills.size())) return;
    const VOGlobalSkillInfo& info = m_LevelSkills[static_cast<size_t>(index)];
    // Named by position, so that a guide step can point at one card of any offer.
    card->SetName(fw::Text::Format("card{0}", index));
    uikit::Controller* maxCtrl = card->GetController("MaxCtrl");
    uikit::GComponent* stars = card->ComponentByPath("starbg");
    uikit::Controller* lit = stars != nullptr ? stars->GetController("c1") : nullptr;
    uikit::Controller* all = stars != nullptr ? stars->GetController("c2") : nullptr;

    // An evolution offer gets its texts and icon further down, since they depend on how many
    // evolutions the skill has.
    if (info.SkillLevel != EvolutionOfferLevel) {
        SetText(card->Child("content"), LocalizedText(fw::Text::Format("content_{0}", info.SkillId)));
        SetIcon(card->Child("skillIcon"), DataTableUtility::GetSkillIcon(info.SignSkillId, false));
        SetText(card->Child("title"), LocalizedText(fw::Text::Format("title_level_{0}", info.SignSkillId)));
    }
    std::string star;
    int toCompoundId = 0;
    bool hasMaxRow = false;
    if (info.SkillType == 2) {
        if (const DRGlobalAttributeControlPPF* top =
                DataTableUtility::GetGlobalAttributeControlMaxLevel(info.SignSkillId)) {
            hasMaxRow = true;
            toCompoundId = top->ToCompoundID();
            // Pages count from 0 and levels from 1: level 3 of 5 selects page 2 for the lit stars
            // and page 4 for the total, and blinks "star_3".
            SetPage(lit, info.SkillLevel - 1);
            SetPage(all, top->SkillLevel() - 1);
            star = "star_" + std::to_string(info.SkillLevel);
            SetPage(maxCtrl, info.SkillLevel == top->SkillLevel() ? CardTop : CardPlain);
        }
    } else if (info.SkillType == 0) {
        const DRNewSkillPPF* top = DataTableUtility::GetNewSkillBySignIDAndMaxLevel(info.SignSkillId, true);
        if (top != nullptr) {
            hasMaxRow = true;
            toCompoundId = top->ToCompoundID();
        }
        if (info.SkillLevel == EvolutionOfferLevel) {
            const int topLevel = top != nullptr ? top->SkillLevel() : 0;
            // An evolution is one star beyond the top level: with a top level of 5 both pages are
            // 5, which is six stars, and "star_6" blinks.
            SetPage(lit, topLevel);
            SetPage(all, topLevel);
            star = "star_" + std::to_string(topLevel + 1);
            const auto evolutions = DataTableUtility::GetMaxSkillsBySignID(info.SignSkillId);
            // With exactly one evolution the card shows that evolution's own icon and text. With
            // several, the player picks on the second page, so the card stays with the base skill.
            const bool single = evolutions.size() < 2 && !evolutions.empty();
            const int shownId = single ? evolutions.front()->Id() : info.SkillId;
            SetText(card->Child("content"), LocalizedText(fw::Text::Format("content_{0}", shownId)));
            SetIcon(card->Child("skillIcon"), single
                                                  ? DataTableUtility::GetSkillIcon(shownId, true)
                                                  : DataTableUtility::GetSkillIcon(info.SignSkillId, false));
            SetText(card->Child("title"),
                    LocalizedText(fw::Text::Format("title_level_{0}", info.SignSkillId)));
            SetPage(maxCtrl, CardTop);
        } else {
            SetPage(lit, info.SkillLevel - 1);
            // No 1 is taken off here, unlike for type 2: the total leaves room for the evolution
            // star, so level 3 with a top level of 5 shows page 2 lit out of page 5.
            if (top != nullptr) SetPage(all, top->SkillLevel());
            star = "star_" + std::to_string(info.SkillLevel);
            SetPage(maxCtrl, CardPlain);
        }
    }
    // Comes after the "MaxCtrl" page was chosen above, because a compound skill replaces that page
    // with its own.
    RenderCompound(*card, info, toCompoundId, hasMaxRow, maxCtrl);
    // The name is still empty when the type has no stars or the top row is missing, and then
    // nothing blinks.
    if (stars != nullptr && !star.empty()) StartStarBlink(*stars, star);

    if (uikit::GComponent* best = card->ComponentByPath("Best")) {
        const bool recommends = (currentStageMode == BattleModeEnum::CHAPTER ||
                                 currentStageMode == BattleModeEnum::ROADOFTRIAL) &&
                                StageRecommendsSkills(currentStageMode, m_StageID);
        best->SetVisible(recommends && info.BestValue != 0);
        if (best->Visible()) SetText(best->Child("text"), LocalizedText("text_Chooseskills_recommend"));
    }
    // The click listener reads its offer from here, so drawing a reused card again changes what a
    // tap takes without adding a second listener.
    card->SetData(info);
    BindCard(card);
    if (uikit::Transition* entry = card->TransitionAt(0)) entry->Play();
}

void BattleFormSelectSkillPanel::BindCard(uikit::GObject* card) {
    // Dead cards are dropped before the search: a new card can get the address of a destroyed one
    // and would otherwise pass for bound and never answer a tap.
    std::erase_if(m_BoundCards, [](const auto& bound) { return bound.second.expired(); });
    for (const auto& bound : m_BoundCards)
        if (bound.first == card) return;
    m_BoundCards.emplace_back(card, card->LifeToken());
    // Added beside any other listener: the card keeps it for its life and reads its offer when tapped.
    card->AddClick([this, card] {
        // The pointer form of any_cast gives null for a card that holds no offer yet, so such a
        // tap does nothing.
        if (const auto* offer = std::any_cast<VOGlobalSkillInfo>(&card->Data())) OnClick(*offer);
    });
}

void BattleFormSelectSkillPanel::RenderCompound(uikit::GComponent& card, const VOGlobalSkillInfo& info,
                                                int toCompoundId, bool hasMaxRow,
                                                uikit::Controller* maxCtrl) const {
    uikit::GComponent* compound = card.ComponentByPath("Compound");
    if (compound == nullptr) return;
    // Cards are reused, so the hint of an earlier offer is hidden before deciding on this one.
    compound->SetVisible(false);
    // Type 1, a skill without a top row and one that leads to no compound skip the stage test.
    // Otherwise the hint waits until the player has passed the stage that unlocks the resulting
    // skill, and a result without a row keeps it hidden.
    bool mayShow = info.SkillType == 1 || !hasMaxRow || toCompoundId == 0;
    if (!mayShow) {
        const DRNewSkillPPF* made = DataTableUtility::GetNewSkillBySignIDAndSkillLevel(toCompoundId, 1);
        mayShow = made != nullptr && HighestPassedStage() >= made->UnLockStageID();
    }
    if (!mayShow) return;
    uikit::Controller* kind = compound->GetController("c1");
    // Two forms: a compound skill shows the two skills it is made from, any other skill shows the
    // first partner it can be combined with. A compound with fewer than two ids shows nothing.
    if (info.IsCompoundSkill && info.compoundIDs.size() >= 2) {
        SetPage(maxCtrl, CardCompound);
        compound->SetVisible(true);
        SetPage(kind, 0);
        SetIcon(compound->Child("compound1"), DataTableUtility::GetSkillIcon(info.compoundIDs[0], false));
        SetIcon(compound->Child("compound2"), DataTableUtility::GetSkillIcon(info.compoundIDs[1], false));
    } else if (!info.IsCompoundSkill && !info.compoundIDs.empty()) {
        compound->SetVisible(true);
        SetPage(kind, 1);
        SetText(compound->Child("compoundText"), LocalizedText("text_Chooseskills_combination") + " ：");
        SetIcon(compound->Child("compound3"), DataTableUtility::GetSkillIcon(info.compoundIDs[0], false));
    }
}

void BattleFormSelectSkillPanel::StartStarBlink(uikit::GComponent& stars, const std::string& starName) {
    uikit::GObject* image = stars.FindChild(starName);
    if (image == nullptr) {
        fw::Log::Warning("Skill choice: the card has no star '{0}'.", starName);
        return;
    }
    // The game is paused while the card shows: the blink runs on real time.
    tween::Tween blink = uikit::UITween::Alpha(*image, 0.f, StarBlinkSeconds);
    blink.Loops(-1, tween::LoopMode::Yoyo).Clock(tween::Clock::Unscaled);
    m_StarTweens.push_back(blink);
    // The token is kept beside the raw pointer so that closing can tell whether the star still
    // exists before resetting it.
    m_StarImages.push_back({image, image->LifeToken()});
}

// ---------------------------------------------------------------- taking skills

void BattleFormSelectSkillPanel::Fire(const VOGlobalSkillInfo& info) {
    fw::Log::Info("Skill choice: took skill {0} (sign {1}, level {2}, type {3}).", info.SkillId,
                  info.SignSkillId, info.SkillLevel, info.SkillType);
    // The event gets its own copy, so it stays valid after the choice closes and clears its
    // offers.
    FireGameEvent(nullptr, BattleSelectSkillEventArgs::Create(std::make_shared<VOGlobalSkillInfo>(info)));
}

void BattleFormSelectSkillPanel::OnClick(const VOGlobalSkillInfo& info) {
    PlayFormSound(CardSound);
    GetSkill(info);
    CheckHaveMaxSkill();
}

// Takes one offer but never closes the choice; the caller does that through CheckHaveMaxSkill.
// This lets GetAllSkill take several offers in a row before the panel moves on.
void BattleFormSelectSkillPanel::GetSkill(const VOGlobalSkillInfo& info) {
    if (info.SkillLevel != EvolutionOfferLevel) {
        Fire(info);
        return;
    }
    const auto evolutions = DataTableUtility::GetMaxSkillsBySignID(info.SignSkillId);
    if (evolutions.size() > 1) {
        // Several evolutions need a decision by the player, so nothing is fired yet and the sign
        // waits for the evolution page.
        nowGetMaxSkillIds.push_back(info.SignSkillId);
    } else if (evolutions.size() == 1) {
        const DRNewMaxSkillPPF& row = *evolutions.front();
        // A single evolution leaves nothing to decide and is taken at once, with the id and sign
        // of its own row and type 1.
        Fire(VOGlobalSkillInfo(row.Id(), row.SkillSignID(), EvolutionOfferLevel, 1, row.BestValue()));
    } else {
        fw::Log::Warning("Skill choice: skill {0} has no evolution to take.", info.SignSkillId);
    }
}

void BattleFormSelectSkillPanel::CheckHaveMaxSkill() {
    // An empty queue means each taken offer was dealt with on the spot; otherwise the game stays
    // paused and the evolution page follows.
    if (nowGetMaxSkillIds.empty()) {
        Close();
        return;
    }
    ShowPage(EvolutionPage);
    ShowMoreMaxSkill(nowGetMaxSkillIds);
}

void BattleFormSelectSkillPanel::PayThen(const std::string& reason, int adPos,
                                         void (BattleFormSelectSkillPanel::*action)()) {
    std::weak_ptr<int> life = m_Life;
    auto paid = [this, life, action] {
        // A payment that completes after the choice has closed changes nothing.
        if (!life.expired() && IsVisible()) (this->*action)();
    };
    const AdOffer offer = AdOffer::Current();
    if (!offer.noAds && offer.page == AdOffer::PageTicket)
        AdOffer::Pay(true, reason, adPos, paid);
    else if (isAD)
        AdOffer::Pay(false, reason, adPos, paid);
}

void BattleFormSelectSkillPanel::UpdateSkillSelectAD() {
    PlayFormSound(PaidButtonSound);
    // The battle's first refresh skips the payment; UpdateSkillSelect sets the flag that makes
    // later ones paid.
    if (!BattleManager::Instance().isUpdateSkill) {
        UpdateSkillSelect();
        return;
    }
    PayThen("刷新技能", RefreshAdPos, &BattleFormSelectSkillPanel::UpdateSkillSelect);
}

void BattleFormSelectSkillPanel::UpdateSkillSelect() {
    // Two flags with different lives: isUpdate holds for this choice and Close resets it, while
    // the battle's flag is left set. Both are set before the redraw, which reads them for the
    // buttons.
    isUpdate = true;
    BattleManager& battle = BattleManager::Instance();
    battle.isUpdateSkill = true;
    const OfferDraw& draw = OfferDrawOverride();
    RefreshLevelSkillUI(draw ? draw() : battle.GetSkillByWeight());
    UpdateButton();
}

void BattleFormSelectSkillPanel::GetAllSkillAD() {
    PlayFormSound(PaidButtonSound);
    PayThen("获取所有技能", GetAllAdPos, &BattleFormSelectSkillPanel::GetAllSkill);
}

void BattleFormSelectSkillPanel::GetAllSkill() {
    BattleManager& battle = BattleManager::Instance();
    // Tested again here because payment can finish well after the press; at a count of 2 no more
    // skills are given.
    if (battle.GetAllSkillNum <= 1) {
        // Looped over as a copy, because each event fired may lead to code that changes
        // m_LevelSkills.
        const std::vector<VOGlobalSkillInfo> offers = m_LevelSkills;
        for (const VOGlobalSkillInfo& info : offers)
            GetSkill(info);
        // Counted before the choice closes, so a next choice raised from the close reads the new count.
        battle.GetAllSkillNum += 1;
        CheckHaveMaxSkill();
    }
    UpdateButton();
}

// ---------------------------------------------------------------- evolution page

void BattleFormSelectSkillPanel::ShowMoreMaxSkill(std::vector<int> signIds) {
    // The queue is this panel's own copy and shrinks as families are shown, so the caller's list
    // stays whole.
    m_MaxSkills = std::move(signIds);
    if (m_MaxSkills.empty()) {
        Close();
        return;
    }
    ShowOneMaxSkill(m_MaxSkills.front());
}

// Takes the sign by value: callers pass the queue's front element, which the erase below
// overwrites. Duplicates of the sign go too, so a queue of 5, 8, 5 leaves 8 after showing 5 and
// each family is offered once.
void BattleFormSelectSkillPanel::ShowOneMaxSkill(int signId) {
    m_MaxSkills.erase(std::remove(m_MaxSkills.begin(), m_MaxSkills.end(), signId), m_MaxSkills.end());
    std::vector<int> rows;
    for (const DRNewMaxSkillPPF* row : DataTableUtility::GetMaxSkillsBySignID(signId))
        rows.push_back(row->Id());
    RefreshMaxSkillUI(signId, rows);
}

void BattleFormSelectSkillPanel::RefreshMaxSkillUI(int signId, const std::vector<int>& rowIds) {
    m_CurrentMaxSignId = signId;
    m_MaxSkillList = rowIds;
    // 0 means nothing is selected, and OnClickGetBtn ignores presses until an icon sets a row id.
    m_CurrentMaxSkillId = 0;
    if (m_MaxPage == nullptr) return;
    SetPage(m_MaxPage->ControllerAt(0), 0);
    // A family of two has a layout of its own; other sizes share the second page.
    SetPage(m_MaxPage->ControllerAt(1), rowIds.size() == 2 ? 0 : 1);
    for (int i = 0; i < EvolutionIcons && i < static_cast<int>(rowIds.size()); ++i)
        if (uikit::GComponent* icon = m_MaxPage->ComponentByPath("icon" + std::to_string(i + 1)))
            SetIcon(icon->Child("icon"),
                    DataTableUtility::GetSkillIcon(rowIds[static_cast<size_t>(i)], true));
    SetText(m_MaxPage->Child("title"), LocalizedText(fw::Text::Format("title_level_{0}", signId)));
    SetText(m_MaxPage->Child("name"), "");
    SetText(m_MaxPage->Child("describe"), "");
    if (uikit::Transition* entry = m_MaxPage->TransitionAt(0)) entry->Play();
}

void BattleFormSelectSkillPanel::OnClickMaxIcon(int index) {
    // An icon without an evolution row behind it (a family of fewer rows) selects nothing.
    if (m_MaxPage == nullptr || index < 1 || index > static_cast<int>(m_MaxSkillList.size())) return;
    PlayFormSound(CardSound);
    // Page 0 is no selection, so icon 2 selects page 2 but reads entry 1 of the list.
    SetPage(m_MaxPage->ControllerAt(0), index);
    m_CurrentMaxSkillId = m_MaxSkillList[static_cast<size_t>(index - 1)];
    SetText(m_MaxPage->Child("name"), LocalizedText(fw::Text::Format("title_max_{0}", m_CurrentMaxSkillId)));
    SetText(m_MaxPage->Child("describe"),
            LocalizedText(fw::Text::Format("content_{0}", m_CurrentMaxSkillId)));
}

void BattleFormSelectSkillPanel::OnClickGetBtn() {
    if (m_CurrentMaxSkillId == 0) return;
    PlayFormSound(CardSound);
    const DRNewMaxSkillPPF* row = DataTableUtility::GetNewSkillEffectByID(m_CurrentMaxSkillId);
    // If the row cannot be found, the sign of the family on show stands in, so the event still
    // names the right skill.
    const int sign = row != nullptr ? row->SkillSignID() : m_CurrentMaxSignId;
    Fire(VOGlobalSkillInfo(m_CurrentMaxSkillId, sign, -1, 1, row != nullptr ? row->BestValue() : 0));
    // Further families reuse the open page; the choice closes only after the last one is taken.
    if (!m_MaxSkills.empty())
        ShowOneMaxSkill(m_MaxSkills.front());
    else
        Close();
}

// ---------------------------------------------------------------- closing

void BattleFormSelectSkillPanel::CloseLevelSkillPanel() {
    m_LevelSkills.clear();
    m_LevelSkills.shrink_to_fit();
    // Stopped before the alpha is reset, or a running blink could change it again.
    for (tween::Tween& t : m_StarTweens)
        t.Kill();
    // A blink may stop halfway through its fade; on a reused card that star would stay partly
    // transparent.
    for (const StarImage& star : m_StarImages)
        if (!star.life.expired()) star.image->SetAlpha(1.f);
    m_StarTweens.clear();
    m_StarImages.clear();
}

// Puts the panel's state, the sound and, if no level is left, the game back in order. The callback
// comes last because it may lead to the next choice, whose fresh state the clearing here would
// otherwise wipe out.
void BattleFormSelectSkillPanel::Close() {
    isUpdate = false;
    if (m_UpdateBtn != nullptr) m_UpdateBtn->SetTouchable(true);
    if (m_GetAllBtn != nullptr) m_GetAllBtn->SetTouchable(true);
    SettingManager::Instance().SetSoundActive(!m_IsSoundMuted);
    CloseLevelSkillPanel();
    m_MaxSkills.clear();
    m_MaxSkillList.clear();
    m_CurrentMaxSkillId = 0;
    SetVisible(false);
    BattleManager& battle = BattleManager::Instance();
    const PropSystem* props = battle.GetPropSystem();
    // With more levels gained than chosen the game stays paused for the next choice.
    if (props == nullptr || m_Level == props->GetNowLevel()) {
        if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
        if (PlayerSystem* hero = battle.GetMainRole()) hero->SetInvincible(ResumeInvincibleSeconds);
    }
    ExecuteCallback("CheckNextOpen");
}

void BattleFormSelectSkillPanel::UnloadAsset() {
    // Set while an unload is recent, so several choices in quick succession unload unused
    // resources once per UnloadInterval at most.
    if (*m_IsOpen) return;
    *m_IsOpen = true;
    if (fw::ResourceComponent* resources = GameEntry::Resource()) resources->UnloadUnused(false);
    // The delayed reset holds only a weak copy, so it does nothing if the panel has gone by then.
    std::weak_ptr<bool> held = m_IsOpen;
    CommonUtility::DelayExecute(
        UnloadInterval,
        [held] {
            if (auto flag = held.lock()) *flag = false;
        },
        true);
}

} // namespace game
