/*
 * Expands the GAME_MANAGERS list at compile time into one constexpr array of rows, each holding a
 * manager's name, its positions and plain function pointers to the operations it takes part in.
 * The static_asserts prove the positions consistent before anything runs. At run time the
 * accessors sort the rows into lists: the set-up steps follow row order, while the ticked and
 * cleared lists follow the position numbers. Each list is built on first use and kept for the rest
 * of the program. The pointers reach a manager through M::Instance() only when called, so building
 * a list touches no manager.
 */
#include "game/entry/ManagerTable.h"

#include <array>
#include <cstddef>

#include "engine/InstancedAnimationManager.h"
#include "game/activities/DailyMissionManager.h"
#include "game/activities/MonsterManualManager.h"
#include "game/activities/OffLineRewardManager.h"
#include "game/activities/SevenDayAdRewardManager.h"
#include "game/activities/SigninManager.h"
#include "game/activities/SurviveWayManager.h"
#include "game/activities/TaskManager.h"
#include "game/activities/TrialLandManager.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/battle/RoleTalentManager.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/NewGuideManager.h"
#include "game/campaign/SettingManager.h"
#include "game/heroes/ChipSystemManager.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/relics/RecruitManager.h"
#include "game/relics/RelicManager.h"
#include "game/shop/AdsRewardManager.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/BattlePassManager.h"
#include "game/shop/LushBenefitPackageManager.h"
#include "game/shop/MagnetEffectManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/SuperCardGiftBagManager.h"
#include "game/shop/VaultManager.h"
#include "game/shop/VipManager.h"
#include "game/ui/QuickBuyOrGetItemManager.h"

namespace game {

namespace {

using engine::InstancedAnimationManager;

// Init and AllowUpdate name the method the set-up step calls on the manager; None gives the row a
// null pointer, which PrepareSteps leaves out.
enum class Step { Init, AllowUpdate, None };
// Always and MenuTime are numbered separately, so position 1 may occur once in each of the two
// lists.
enum class Tick { Never, Always, MenuTime };
using Call = void (*)();

// Only the calls a row names are made, so a manager needs only the operations it takes part in.
template <class M, Step S> constexpr Call StepCall() {
    // The branches not taken are discarded when the template is instantiated, so a manager whose
    // row says AllowUpdate compiles without having an Init method. An ordinary if would demand
    // both.
    if constexpr (S == Step::Init) {
        return [] { M::Instance().Init(); };
    } else if constexpr (S == Step::AllowUpdate) {
        return [] { M::Instance().AllowUpdate(); };
    } else {
        return nullptr;
    }
}

// Both ticked kinds give the same Update call; the kind decides just which list the row lands in.
template <class M, Tick T> constexpr Call TickCall() {
    if constexpr (T == Tick::Never) {
        return nullptr;
    } else {
        return [] { M::Instance().Update(); };
    }
}

// Position 0 means the manager is not cleared. The null pointer made here is what the clear list
// filters on, so clear membership follows from the position and needs no matching check of its
// own, unlike the ticks.
template <class M, int Position> constexpr Call ClearCall() {
    if constexpr (Position == 0) {
        return nullptr;
    } else {
        return [] { M::Instance().Clear(); };
    }
}

// One manager's entry. A null call pointer marks an operation the manager has no part in, and goes
// with position 0 for ticks and clears.
struct Row {
    std::string_view name;
    Call step;
    Tick tick;
    int tickPosition;
    Call tickCall;
    int clearPosition;
    Call clear;
};

// The array's length is deduced from the rows the macro expands to, so adding a manager to the
// list is enough. The row order is kept and becomes the order of the set-up steps.
constexpr std::array kRows = {
#define GAME_MANAGER_ROW(Manager, StepKind, TickKind, TickPosition, ClearPosition)                           \
    Row{#Manager,                                                                                            \
        StepCall<Manager, Step::StepKind>(),                                                                 \
        Tick::TickKind,                                                                                      \
        TickPosition,                                                                                        \
        TickCall<Manager, Tick::TickKind>(),                                                                 \
        ClearPosition,                                                                                       \
        ClearCall<Manager, ClearPosition>()},
    GAME_MANAGERS(GAME_MANAGER_ROW)
#undef GAME_MANAGER_ROW
};

// The positions of one list run from 1 without a gap or a repeat.
template <class InList, class PositionOf>
constexpr bool PositionsAreExact(InList inList, PositionOf positionOf) {
    // Counts the members, then demands that each number from 1 to that count occurs exactly once.
    // Positions 1 and 3 fail because 2 is seen zero times; 1, 1 and 2 fail because 1 is seen
    // twice. An empty list passes.
    size_t count = 0;
    for (const Row& row : kRows)
        if (inList(row)) ++count;
    for (size_t position = 1; position <= count; ++position) {
        size_t seen = 0;
        for (const Row& row : kRows)
            if (inList(row) && static_cast<size_t>(positionOf(row)) == position) ++seen;
        if (seen != 1) return false;
    }
    return true;
}

constexpr bool IsTicked(const Row& row, Tick tick) {
    return row.tick == tick;
}

// A row has a tick position exactly when it is ticked.
constexpr bool TickPositionsMatchTheirKind() {
    // Comparing the two tests with != rejects a row when just one of them holds: a ticked row at
    // position 0, or an unticked row with a position.
    for (const Row& row : kRows)
        if ((row.tick == Tick::Never) != (row.tickPosition == 0)) return false;
    return true;
}
static_assert(TickPositionsMatchTheirKind(),
              "a ticked manager of Managers.h needs a tick position, an unticked one 0");
static_assert(PositionsAreExact([](const Row& r) { return IsTicked(r, Tick::Always); },
                                [](const Row& r) { return r.tickPosition; }),
              "the always-ticked positions of Managers.h must run 1, 2, 3 ... once each");
static_assert(PositionsAreExact([](const Row& r) { return IsTicked(r, Tick::MenuTime); },
                                [](const Row& r) { return r.tickPosition; }),
              "the menu-time positions of Managers.h must run 1, 2, 3 ... once each");
static_assert(PositionsAreExact([](const Row& r) { return r.clear != nullptr; },
                                [](const Row& r) { return r.clearPosition; }),
              "the clear positions of Managers.h must run 1, 2, 3 ... once each");

template <class InList, class PositionOf, class CallOf>
std::vector<ManagerCall> Ordered(InList inList, PositionOf positionOf, CallOf callOf) {
    std::vector<ManagerCall> list;
    // Collects positions 1, 2, 3 and so on, and stops at the first one no row holds. With a gap
    // the rows behind it would be dropped silently, which the static_asserts above rule out.
    for (int position = 1;; ++position) {
        const Row* found = nullptr;
        for (const Row& row : kRows)
            if (inList(row) && positionOf(row) == position) found = &row;
        if (found == nullptr) return list;
        list.push_back({found->name, callOf(*found)});
    }
}

std::vector<ManagerCall> Ticked(Tick tick) {
    return Ordered([tick](const Row& r) { return IsTicked(r, tick); },
                   [](const Row& r) { return r.tickPosition; }, [](const Row& r) { return r.tickCall; });
}

} // namespace

const std::vector<ManagerCall>& ManagerTable::PrepareSteps() {
    // The static local is built once, on the first call, and initialised thread-safely by the
    // language, so the returned reference stays valid for later callers.
    static const std::vector<ManagerCall> steps = [] {
        std::vector<ManagerCall> list;
        for (const Row& row : kRows)
            if (row.step != nullptr) list.push_back({row.name, row.step});
        return list;
    }();
    return steps;
}

const std::vector<ManagerCall>& ManagerTable::AlwaysTicked() {
    static const std::vector<ManagerCall> list = Ticked(Tick::Always);
    return list;
}

const std::vector<ManagerCall>& ManagerTable::MenuTimeTicked() {
    static const std::vector<ManagerCall> list = Ticked(Tick::MenuTime);
    return list;
}

const std::vector<ManagerCall>& ManagerTable::Clears() {
    static const std::vector<ManagerCall> list =
        Ordered([](const Row& r) { return r.clear != nullptr; }, [](const Row& r) { return r.clearPosition; },
                [](const Row& r) { return r.clear; });
    return list;
}

std::vector<std::function<void()>> ManagerTable::CallsOf(const std::vector<ManagerCall>& list) {
    std::vector<std::function<void()>> calls;
    calls.reserve(list.size());
    for (const ManagerCall& entry : list)
        calls.emplace_back(entry.call);
    return calls;
}

} // namespace game
