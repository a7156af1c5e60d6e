#pragma once
// The waiting mask as the menu mask component drives it: the form that covers the screen with a
// message while an advertisement, a payment or a cloud-save transfer runs implements this.
#include "game/core/MaskType.h"

namespace game {

class IWaitingMask {
public:
    virtual ~IWaitingMask() = default;
    // Shows (with the text of the kind) or hides the mask; a shown mask hides itself after its
    // default time.
    virtual void MaskControlShow(bool isShow, MaskType maskType) = 0;
    // The same, hiding after waitHideTime seconds.
    virtual void MaskControlShow(bool isShow, float waitHideTime, MaskType maskType) = 0;
};

} // namespace game
