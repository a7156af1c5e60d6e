#pragma once
// Relic records of the "Relic" module: the relic box, the grid slots of each hero and the relics held.
#include "game/database/DBTypes.h"

namespace game {

class DBRelicBoxInfo {
public:
    int BoxLevel = 0;
    int CurrentExp = 0;
    // Box levels whose reward was received.
    DBList<int> BoxLevleReward;

    template <class V> void Visit(V& v) {
        v("BoxLevel", BoxLevel);
        v("CurrentExp", CurrentExp);
        v("BoxLevleReward", BoxLevleReward);
    }
};

// One grid slot of a hero. The game makes it with its grid id; the parameterless form is what a save
// file is read into (a file without "Status" reads as locked).
class DBRelicGridInfo {
public:
    DBRelicGridInfo() = default;
    explicit DBRelicGridInfo(int id) : Id(id) {}

    // The values of Status.
    static constexpr int StatusOpen = 0;   // unlocked and empty
    static constexpr int StatusWorn = 1;   // holding a relic
    static constexpr int StatusLocked = 2; // not unlocked yet

    int Id = 0;
    int Status = StatusLocked;
    // The worn relic, 0 for none.
    int RelicId = 0;

    template <class V> void Visit(V& v) {
        v("Id", Id);
        v("Status", Status);
        v("RelicId", RelicId);
    }
};

// The copies held of one relic, keyed by relic id in "AllHaveRelic".
class DBRelicInfo {
public:
    DBRelicInfo() = default;
    DBRelicInfo(int relicId, int haveNumber, bool wear)
        : RelicId(relicId), HaveNumber(haveNumber), Wear(wear) {}

    int RelicId = 0;
    int HaveNumber = 0;
    // Worn by some hero.
    bool Wear = false;

    template <class V> void Visit(V& v) {
        v("RelicId", RelicId);
        v("HaveNumber", HaveNumber);
        v("Wear", Wear);
    }
};

} // namespace game
