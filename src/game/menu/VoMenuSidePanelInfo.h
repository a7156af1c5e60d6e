#pragma once
// One entry of a side column of the home page: its red dot (0: none), its localized picture (which
// also names the entry), its caption key (empty: no caption), whether it is highlighted, its click, and
// whether it is a gift pack (preferred as the head button, with the glow).
#include <functional>
#include <string>
#include <utility>

namespace game {

class VoMenuSidePanelInfo {
public:
    int RedTagId = 0;
    std::string Icon;
    std::string Name;
    bool ShowEffect = false;
    bool isShowEff = false;
    std::function<void()> BtnCallBack;

    VoMenuSidePanelInfo(std::string icon, std::string name, int redTagId, bool showEffect,
                        std::function<void()> btnCallBack, bool isShowEffect = false)
        : RedTagId(redTagId), Icon(std::move(icon)), Name(std::move(name)), ShowEffect(showEffect),
          isShowEff(isShowEffect), BtnCallBack(std::move(btnCallBack)) {}
};

} // namespace game
