#pragma once
// The interface side of the shared helpers: floating toasts, the locked-feature toast, the order of
// the reward forms, red-dot ids per hero, localized picture addresses and the hero-to-button table of
// the analytics reports. Main thread only.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/localization/Language.h"

namespace game {

class CommonUtilityUI {
public:
    // The reward entry type of a hero (a hero won is presented before the reward list).
    static constexpr int RoleItemType = 3;
    // The UI package that holds the localized pictures.
    static constexpr const char* LocalizationPackage = "Location";

    // ---- Toasts ----
    // Fires the floating toast (UIFlyTextEventArgs, fly flag set) from the UI component; layer is
    // not used.
    static void FlyUIText(const std::string& content, int layer = 0);
    // The toast of a locked feature from its unlock condition: [difficulty, chapter, stage] shows the
    // chapter-stage unlock text, [level] the player-level unlock text, an empty condition the plain
    // unlock text, and any other length an empty toast.
    static std::string UnLockText(const std::vector<int>& conditional);
    static void FlyUI_UnLock_Text(const std::vector<int>& conditional, int layer = 0);

    // ---- Reward forms ----
    // How the reward forms are opened. By default through the UI component: the common reward form
    // (111) with the reward data, and the hero reveal form (216) with a HeroRevealRequest.
    struct HeroRevealRequest {
        std::vector<int> RoleIds;       // the heroes to present, in reward order
        std::function<void()> CallBack; // run by the reveal once it closes: opens the reward list
    };
    struct RewardFormOpeners {
        std::function<void(const std::any& data)> openCommonReward;
        std::function<void(HeroRevealRequest request)> openHeroReveal;
    };
    static void SetRewardFormOpeners(RewardFormOpeners openers);
    static void ResetRewardFormOpeners();

    // The ids of the heroes among the reward entries (entries or pointers to entries with Type and
    // ID), in order.
    template <class Entries> static std::vector<int> RoleIdsOf(const Entries& entries) {
        std::vector<int> ids;
        for (const auto& entry : entries) {
            const auto* item = AsPointer(entry);
            if (item != nullptr && static_cast<int>(item->Type) == RoleItemType) ids.push_back(item->ID);
        }
        return ids;
    }
    // Opens the reward forms for the data (a reward form record with OriginUIItemInfos, by value or
    // behind a pointer): only the common reward form when no hero was won; otherwise the hero reveal
    // first, whose call-back opens the common reward form with the same data.
    template <class Data> static void ShowGetReward(const Data& data) {
        const auto* record = AsPointer(data);
        std::vector<int> roleIds =
            record != nullptr ? RoleIdsOf(record->OriginUIItemInfos) : std::vector<int>{};
        ShowGetRewardForms(std::any(data), std::move(roleIds));
    }
    // Opens the common reward form with the data.
    static void ShowRecruitGetRewardForm(const std::any& data);
    // The core of ShowGetReward, for callers that already know the heroes.
    static void ShowGetRewardForms(std::any data, std::vector<int> roleIds);

    // ---- Ids and addresses ----
    // The red-dot id of the hero at roleIdIndex for the dot kind suffix (a red-dot type value):
    // (roleIdIndex + 1) * 10000 + suffix.
    template <class Kind> static int RoleId2RedTagId(int roleIdIndex, Kind suffix) {
        return (roleIdIndex + 1) * 10000 + static_cast<int>(suffix);
    }
    // The button position of a hero in the analytics reports: add + 0..5 for the heroes 1001, 1002,
    // 1004, 1006, 1008 and 1011, pos + 80 for 1010, else -1.
    static int GetRoleId2Index(int roleId, int add, int pos);
    // The picture suffix of a language: "_cn", "_tw", "_en", "_kr"; "_en" for any other.
    static std::string LanguageSuffix(fw::Language language);
    // The UI address of the picture resName in the game's language, from the localized pictures
    // package; the English picture when the language has none.
    static std::string GetLocalizationImgUrl(std::string_view resName);

private:
    template <class T> static auto AsPointer(const T& v) {
        if constexpr (std::is_pointer_v<T>) {
            return v;
        } else if constexpr (requires { v.get(); }) {
            return v.get();
        } else if constexpr (requires { v.Get(); }) {
            return v.Get();
        } else {
            return &v;
        }
    }
};

// Plays a UI sound by its row, when there is a sound component.
void PlayFormSound(int uiSoundId);

} // namespace game
