#pragma once
// What the waiting mask says while it covers the screen; the mask form chooses the text of each kind.
namespace game {

enum class MaskType {
    NONE = 0,
    WAITAD = 1,
    WAITPAY = 2,
    USEARCHIVES = 3,
    DOWNLOADARCHIVES = 4,
    UPLOADARCHIVES = 5,
};

} // namespace game
