/*
 * Static helpers that reach the game's components through GameEntry. Toasts leave as events, while
 * the reward forms open through a replaceable pair of functions kept in Openers, which the Show
 * methods share. Picture addresses are built from a name plus a language suffix and looked up in
 * the localized package. Most helpers check for a missing component and then log, fall back or do
 * nothing.
 */
#include "game/ui/CommonUtilityUI.h"

#include "framework/EventComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/SoundComponent.h"
#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "game/ui/UIFormId.h"

namespace game {

namespace {

CommonUtilityUI::RewardFormOpeners DefaultOpeners() {
    CommonUtilityUI::RewardFormOpeners openers;
    openers.openCommonReward = [](const std::any& data) {
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::CommonGetRewardForm, data);
    };
    openers.openHeroReveal = [](CommonUtilityUI::HeroRevealRequest request) {
        // The request travels by value inside the std::any, so the receiver has to cast to
        // HeroRevealRequest itself, not to a pointer or to the reward data.
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RecruitGetRoleForm, std::any(std::move(request)));
    };
    return openers;
}

CommonUtilityUI::RewardFormOpeners& Openers() {
    // Built on first use and kept for the whole run; setting or resetting the openers assigns to
    // this one object.
    static CommonUtilityUI::RewardFormOpeners openers = DefaultOpeners();
    return openers;
}

} // namespace

void CommonUtilityUI::FlyUIText(const std::string& content, int layer) {
    (void)layer;
    fw::EventComponent* events = GameEntry::Event();
    if (events == nullptr) {
        fw::Log::Warning("没有事件组件，飘字 '{0}' 无法显示。", content);
        return;
    }
    events->Fire(GameEntry::UI(), UIFlyTextEventArgs::Create(content, true));
}

std::string CommonUtilityUI::UnLockText(const std::vector<int>& conditional) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    if (localization == nullptr) {
        fw::Log::Warning("没有本地化组件，无法取得解锁提示。");
        return {};
    }
    // The length alone selects the text. [12] passes 12 to the level text; [1, 5, 3] passes "5-3",
    // and the leading 1 is not part of the text.
    switch (conditional.size()) {
    case 0:
        return localization->GetString("text_main_prompt_unlock");
    case 1:
        return localization->GetString("text_chip_unlock", conditional[0]);
    case 3:
        return localization->GetString("text_main_prompt_unlock1",
                                       fw::Text::Format("{0}-{1}", conditional[1], conditional[2]));
    default:
        return {};
    }
}

void CommonUtilityUI::FlyUI_UnLock_Text(const std::vector<int>& conditional, int layer) {
    FlyUIText(UnLockText(conditional), layer);
}

void CommonUtilityUI::SetRewardFormOpeners(RewardFormOpeners openers) {
    // Empty members are filled with the defaults, so a caller may replace just one opener. The
    // Show methods call them unchecked, and calling an empty std::function throws.
    RewardFormOpeners defaults = DefaultOpeners();
    if (!openers.openCommonReward) openers.openCommonReward = std::move(defaults.openCommonReward);
    if (!openers.openHeroReveal) openers.openHeroReveal = std::move(defaults.openHeroReveal);
    Openers() = std::move(openers);
}

void CommonUtilityUI::ResetRewardFormOpeners() {
    Openers() = DefaultOpeners();
}

void CommonUtilityUI::ShowRecruitGetRewardForm(const std::any& data) {
    Openers().openCommonReward(data);
}

void CommonUtilityUI::ShowGetRewardForms(std::any data, std::vector<int> roleIds) {
    if (roleIds.empty()) {
        Openers().openCommonReward(data);
        return;
    }
    HeroRevealRequest request;
    request.RoleIds = std::move(roleIds);
    // The data is captured by value because the reveal runs this after the present call has
    // returned. Openers() is looked up at that moment, so an opener replaced in between is the one
    // used.
    request.CallBack = [data = std::move(data)]() { Openers().openCommonReward(data); };
    Openers().openHeroReveal(std::move(request));
}

// The table follows neither a formula nor id order: 1011 comes before 1010, which counts from pos
// instead. With add 10 and pos 2, hero 1006 gives 13 and hero 1010 gives 82.
int CommonUtilityUI::GetRoleId2Index(int roleId, int add, int pos) {
    switch (roleId) {
    case 1001:
        return add + 0;
    case 1002:
        return add + 1;
    case 1004:
        return add + 2;
    case 1006:
        return add + 3;
    case 1008:
        return add + 4;
    case 1011:
        return add + 5;
    case 1010:
        return pos + 80;
    default:
        return -1;
    }
}

std::string CommonUtilityUI::LanguageSuffix(fw::Language language) {
    switch (language) {
    case fw::Language::ChineseSimplified:
        return "_cn";
    case fw::Language::ChineseTraditional:
        return "_tw";
    case fw::Language::Korean:
        return "_kr";
    default:
        return "_en";
    }
}

std::string CommonUtilityUI::GetLocalizationImgUrl(std::string_view resName) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    // English stands in when there is no localization component.
    fw::Language language = localization != nullptr ? localization->Language() : fw::Language::English;
    std::string url =
        DataTableUtility::UiItemUrl(LocalizationPackage, std::string(resName) + LanguageSuffix(language));
    // An empty address means the package has no such picture. For Korean, "battle_img_BOSS" is
    // tried as "battle_img_BOSS_kr" and then as "battle_img_BOSS_en"; the second result is
    // returned unchecked, so callers can still get an empty address.
    if (!url.empty()) return url;
    return DataTableUtility::UiItemUrl(LocalizationPackage, std::string(resName) + "_en");
}

void PlayFormSound(int uiSoundId) {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayUISound(*sound, uiSoundId);
}

} // namespace game
