/*
 * Draws cards in two weighted steps: a library position from the pool's LibWeight, then a row
 * within that library. ExtractCard leaves the second step to RewardUtility, while ExtractCardData
 * filters the library by unlocked heroes and picks the row here through DealSingleData.
 * ExtractCardOnlyRole goes straight to the hero-fragment library. Each draw is independent, and
 * nothing is stored between calls.
 */
#include "game/relics/CardUtility.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "framework/text/Text.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/data/meta/LibWeight.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/RewardUtility.h"

namespace game {

namespace {

constexpr float NoScaling = 1.f;

// One weight per row, in row order. A row too short to hold a weight gets 0 instead of being
// skipped, because the picked index is used on the rows themselves.
std::vector<int> WeightsOf(const ListListInt& rows) {
    std::vector<int> weights;
    weights.reserve(rows.size());
    for (const ListInt& row : rows)
        weights.push_back(row.size() > LibWeight::ItemWeightIndex ? row[LibWeight::ItemWeightIndex] : 0);
    return weights;
}

// The library at a picked position; a pick past the five libraries takes the first.
const ListListInt& LibraryAt(const DRCardPool& pool, int position) {
    const ListListInt* library = LibWeight::Library(pool, position);
    return library != nullptr ? *library : pool.NormalLib();
}

} // namespace

const DRCardPool& CardUtility::PoolOf(int CardGroup) {
    return DataTableUtility::GetDrCardPool(CardGroup, PlayerManager::Instance().GetPlayerLevel());
}

// Uses the same group and level as PoolOf, so it tells beforehand whether PoolOf will find a row.
bool CardUtility::HasPoolRow(int CardGroup) {
    return DataTableUtility::FindDrCardPool(CardGroup, PlayerManager::Instance().GetPlayerLevel()) != nullptr;
}

std::vector<VOUIItemInfo> CardUtility::ExtractCard(int CardGroup, int times) {
    const DRCardPool& pool = PoolOf(CardGroup);
    std::vector<VOUIItemInfo> cards;
    for (int i = 0; i < times; ++i) {
        const int position = CommonUtility::GetRandomIndexByWeight(pool.LibWeight());
        switch (static_cast<LibPosition>(position)) {
        case LibPosition::RoleCardLib:
            cards.push_back(RewardUtility::PropWeightReward(
                RewardUtility::FilterRoleFragLib(pool.RoleCardLib()), NoScaling));
            break;
        case LibPosition::EquipCardLib:
            cards.push_back(RewardUtility::PropWeightReward(
                RewardUtility::FilterWeaponFragLib(pool.EquipCardLib()), NoScaling));
            break;
        default:
            cards.push_back(RewardUtility::PropWeightReward(LibraryAt(pool, position), NoScaling));
            break;
        }
    }
    return cards;
}

VOUIItemInfo CardUtility::ExtractCardOnlyRole(int CardGroup) {
    const DRCardPool& pool = PoolOf(CardGroup);
    return RewardUtility::PropWeightReward(RewardUtility::FilterRoleFragLib(pool.RoleCardLib()), NoScaling);
}

std::vector<ExtractCardItemInfo> CardUtility::ExtractCardData(int CardGroup, int times) {
    const DRCardPool& pool = PoolOf(CardGroup);
    // An optional marks a library as not filtered yet; an empty list could not, since a library
    // may itself be empty.
    std::array<std::optional<ListListInt>, LibWeight::CardPoolPositionCount> filtered;
    std::vector<ExtractCardItemInfo> cards;
    for (int i = 0; i < times; ++i) {
        int position = CommonUtility::GetRandomIndexByWeight(pool.LibWeight());
        // Position indexes the array below, so it is brought into range first: a pick of -1
        // becomes 0, the same library LibraryAt would fall back to.
        if (position < 0 || position >= LibWeight::CardPoolPositionCount) position = 0;
        std::optional<ListListInt>& library = filtered[static_cast<size_t>(position)];
        if (!library) library = FilterRelicFragLib(LibraryAt(pool, position));
        cards.push_back(DealSingleData(*library, CardGroup, position));
    }
    return cards;
}

ExtractCardItemInfo CardUtility::DealSingleData(const ListListInt& library, int CardGroup, int position) {
    // Must come before the weighted pick, which would have no row to choose from.
    if (library.empty())
        throw std::runtime_error(
            fw::Text::Format("卡池表.xlsx中{0}组卡池的第{1}个库为空，无法抽取", CardGroup, position));
    const ListInt& row =
        library[static_cast<size_t>(CommonUtility::GetRandomIndexByWeight(WeightsOf(library)))];
    if (row.size() < 4)
        throw std::runtime_error(
            fw::Text::Format("卡池表.xlsx中{0}组卡池的第{1}个库有不足4个值的条目", CardGroup, position));
    // The first value is the id, the next two bound the random count: a row starting 1001, 2, 5
    // gives item 1001 with a count drawn between those bounds.
    return ExtractCardItemInfo(row[0], CommonUtility::GetMathRandomLR(row[1], row[2]));
}

ListListInt CardUtility::FilterRelicFragLib(const ListListInt& rows) {
    ListListInt kept;
    for (const ListInt& row : rows) {
        if (row.empty()) continue;
        const DRRelicStarLevelLib& relic = DataTableUtility::GetDRRelicStarLevelLibById(row[0]);
        if (NewRoleManager::Instance().IsRoleUnLock(relic.RelicRole())) kept.push_back(row);
    }
    // With three rows and one locked hero, two rows remain; with all three locked, the original
    // three come back, rows without values included.
    return kept.empty() ? rows : kept;
}

} // namespace game
