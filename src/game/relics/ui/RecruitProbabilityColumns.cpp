/*
 * Turns recruit rules and hero lists into the texts and rows of the odds columns. Each Show
 * receives the column object from its caller, and the column classes keep nothing between calls,
 * so temporaries will do. The two hero columns first sort their input into star groups and then
 * give each group's row to RecruitRoleItemList, which fills the star icons and the heroes. Lists
 * get their item count first, then their contents, and are fitted last; the inner lists of a row
 * are fitted before the list that holds the row.
 */
#include "game/relics/ui/RecruitProbabilityColumns.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>

#include "game/heroes/ItemIdEnum.h"
#include "game/relics/RecruitManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/LocalizedText.h"
#include "uikit/ListView.h"

namespace game {

using childviews::At;
using childviews::SetText;

namespace {

// The chance every rate-up row shows.
constexpr const char* RateUpPercent = "50";

// Meant as the last step on a list, once its rows are filled, because a fit made earlier would not
// take their final size into account.
void FitList(uikit::ListView* list) {
    if (list != nullptr) list->ResizeToFit();
}

} // namespace

std::string RecruitPercentText(float percent) {
    // Halves go to the even hundredth, as the round-to-nearest mode does.
    const int saved = std::fegetround();
    // nearbyint obeys the current rounding mode, so the mode is set for this one call and put back
    // afterwards, which keeps other floating-point code unaffected. For 0.125 the product 12.5
    // goes to 12, not 13.
    std::fesetround(FE_TONEAREST);
    const double hundredths = std::nearbyint(static_cast<double>(percent) * 100.0);
    std::fesetround(saved);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", hundredths / 100.0);
    std::string s = text;
    // Zeros are taken off only behind a decimal point, and the loop stops at the point itself: 100
    // goes from "100.00" to "100." to "100" and keeps its own zeros.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // A small negative value such as -0.001 rounds to negative zero, which prints with its sign.
    if (s == "-0") s = "0";
    return s + "%";
}

void RecruitProbabilityColumn::Show(uikit::GComponent* ui, int group) {
    if (ui == nullptr) return;
    RecruitManager& recruit = RecruitManager::Instance();
    // The normal group has one guarantee to show, other groups two; this picks the page of the
    // text item and whether the big guarantee is asked for.
    const bool normal = group == RecruitManager::NormalRecruitGroup;
    SetText(ui, "subTitle", LocalizedText("text_recruit_1_title_2"));
    auto* rule1 = At<uikit::GComponent>(ui, "rule1");
    SetText(rule1, "subTitleSub1", LocalizedText("text_recruit_1_title_3"));
    auto* item1 = At<uikit::GComponent>(rule1, "TextItem");
    childviews::SetPage(item1, normal ? 0 : 1, "isOne");
    // Puts a number into rich-text tags, so 7 becomes "[size=24][b]7[/b][/size]" inside the
    // localized sentence.
    auto bold = [](int n) { return "[size=24][b]" + std::to_string(n) + "[/b][/size]"; };
    SetText(item1, "content1",
            LocalizedText("text_recruit_1_info_1", bold(recruit.GetSmallGuarantRestTimes(group))));
    SetText(item1, "content2",
            normal ? std::string("xxx")
                   : LocalizedText("text_recruit_1_info_2", bold(recruit.GetBigGuarantRestTimes(group))));
    auto* rule2 = At<uikit::GComponent>(ui, "rule2");
    SetText(rule2, "subTitleSub1", LocalizedText("text_recruit_1_title_4"));
    auto* item2 = At<uikit::GComponent>(rule2, "TextItem");
    SetText(item2, "content1", LocalizedText("text_recruit_1_info_3"));
    SetText(item2, "content2", LocalizedText("text_recruit_1_info_4"));
}

void RecruitRoleProbabilityIncreaseColumn::Show(uikit::GComponent* ui,
                                                const std::vector<VONewRoleInfo>& heroes) {
    if (ui == nullptr) return;
    SetText(ui, "subTitle", LocalizedText("text_recruit_1_title_5"));
    // A vector of pairs keeps the groups in the order they are added, highest star first, and
    // heroes within a group stay in input order. Stars 2, 3, 3 give two rows: star 3 with two
    // heroes, then star 2 with one. A hero with a star outside 1 to 3 gets no row.
    std::vector<std::pair<int, std::vector<VONewRoleInfo>>> groups;
    for (const int star : {3, 2, 1}) {
        std::vector<VONewRoleInfo> of;
        for (const VONewRoleInfo& hero : heroes)
            if (hero.RoleStar == star) of.push_back(hero);
        if (!of.empty()) groups.emplace_back(star, std::move(of));
    }
    auto* list = At<uikit::ListView>(ui, "probabilityList");
    if (list == nullptr) return;
    list->SetItemCount(static_cast<int>(groups.size()));
    // Bounded by both counts, so a list with more items than asked for can't lead past the end of
    // groups.
    for (int i = 0; i < list->ItemCount() && i < static_cast<int>(groups.size()); ++i) {
        auto* row = list->ChildAt(i)->AsCom();
        SetText(row, "probability", std::string(RateUpPercent) + "%");
        RecruitRoleItemList().Show(row, groups[static_cast<size_t>(i)].second,
                                   groups[static_cast<size_t>(i)].first);
    }
    FitList(list);
}

void RecruitRoleProbabilityColumn::Show(uikit::GComponent* ui,
                                        const std::vector<VORecruitRuleRoleInfo>& rules) {
    if (ui == nullptr) return;
    SetText(ui, "subTitle", LocalizedText("text_recruit_1_title_7"));
    // Pointers into rules spare copying the hero lists while sorting; they are used only within
    // this call, during which rules stays in place.
    std::vector<const VORecruitRuleRoleInfo*> buckets;
    for (const VORecruitRuleRoleInfo& rule : rules)
        if (!rule.RoleInfoList.empty()) buckets.push_back(&rule);
    // The stable sort leaves buckets of equal star in the order of the rules, so the rows don't
    // change places between openings with the same data.
    std::stable_sort(
        buckets.begin(), buckets.end(),
        [](const VORecruitRuleRoleInfo* a, const VORecruitRuleRoleInfo* b) { return a->Star > b->Star; });
    auto* list = At<uikit::ListView>(ui, "probabilityList");
    if (list == nullptr) return;
    list->SetItemCount(static_cast<int>(buckets.size()));
    for (int i = 0; i < list->ItemCount() && i < static_cast<int>(buckets.size()); ++i) {
        const VORecruitRuleRoleInfo& bucket = *buckets[static_cast<size_t>(i)];
        auto* row = list->ChildAt(i)->AsCom();
        SetText(row, "probability", RecruitPercentText(bucket.Percent));
        RecruitRoleItemList().Show(row, bucket.RoleInfoList, bucket.Star);
    }
    FitList(list);
}

void RecruitOtherProbabilitiesColumn::Show(uikit::GComponent* ui,
                                           const std::vector<VORecruitRuleItemInfo>& rules) {
    if (ui == nullptr) return;
    struct Row {
        const char* title;
        ItemTypeEnum type;
    };
    // The order here is the order on screen. Each type has its row whether or not a rule mentions
    // it.
    static constexpr Row rows[] = {
        {"text_recruit_1_title_item_1", ItemTypeEnum::ROLE_FRAG},
        {"text_recruit_1_title_item_2", ItemTypeEnum::WEAPON_FRAG},
        {"text_recruit_1_title_item_3", ItemTypeEnum::ROLE_BREACH},
        {"text_recruit_1_title_item_4", ItemTypeEnum::ROLE_EXP},
        {"text_recruit_1_title_item_5", ItemTypeEnum::WEAPON_EXP},
        {"text_recruit_1_title_item_6", ItemTypeEnum::Bill},
    };
    SetText(ui, "subTitle", LocalizedText("text_recruit_1_title_6"));
    auto* list = At<uikit::ListView>(ui, "otherItemList");
    if (list == nullptr) return;
    list->SetItemCount(static_cast<int>(std::size(rows)));
    for (int i = 0; i < list->ItemCount(); ++i) {
        const Row& row = rows[static_cast<size_t>(i)];
        // A type without a rule shows "0%"; if several rules name the same type, the last one
        // counts.
        float percent = 0.f;
        for (const VORecruitRuleItemInfo& rule : rules)
            if (rule.ItemType == row.type) percent = rule.Percent;
        auto* item = list->ChildAt(i)->AsCom();
        SetText(item, "title", LocalizedText(row.title));
        SetText(item, "value", RecruitPercentText(percent));
    }
}

void RecruitRoleItemList::Show(uikit::GComponent* ui, const std::vector<VONewRoleInfo>& heroes, int star) {
    m_VORoleInfos = heroes;
    if (ui == nullptr) return;
    if (auto* stars = At<uikit::ListView>(ui, "starList")) {
        // The star value is used directly as the item count, so star 3 gives three icons.
        stars->SetItemCount(star);
        FitList(stars);
    }
    auto* roles = At<uikit::ListView>(ui, "roleList");
    if (roles == nullptr) return;
    roles->SetItemCount(static_cast<int>(m_VORoleInfos.size()));
    for (int i = 0; i < roles->ItemCount(); ++i) {
        const VONewRoleInfo& hero = m_VORoleInfos[static_cast<size_t>(i)];
        uikit::GObject* item = roles->ChildAt(i);
        childviews::SetUrl(item, "roleIcon", hero.RoleIcon);
        SetText(item, "roleName", hero.RoleName);
    }
    FitList(roles);
}

} // namespace game
