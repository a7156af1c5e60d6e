#pragma once
// The open data of the teaching form (265): the page to show (3 the mini-gun, 4 the spider mode, 5 a
// stage's monster tip), the monster tip's picture number (page 5) and the action the page's button runs
// before the form closes (none: the button only closes it).
#include <functional>

namespace game {

class BattleTeachingFormData {
public:
    static constexpr int MiniGunPage = 3;
    static constexpr int SpiderPage = 4;
    static constexpr int MonsterTipPage = 5;

    int ShowMode = 0;
    int ImageId = 0;
    std::function<void()> CompleteAction;
};

} // namespace game
