#pragma once
// One addition of relics: how many copies of which relic, and whether they take over a worn slot.
namespace game {

class AddRelicData {
public:
    AddRelicData(int relicId, int number, bool wear) : RelicId(relicId), Number(number), Wear(wear) {}

    int RelicId = 0;
    int Number = 0;
    bool Wear = false;
};

} // namespace game
