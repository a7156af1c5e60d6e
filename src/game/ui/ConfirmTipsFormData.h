#pragma once
// The open data of the shared confirmation dialog (CommonConfirmTipsForm): its texts and the two
// answers. The dialog calls exactly one of the callbacks, then closes.
#include <functional>
#include <string>

namespace game {

struct ConfirmTipsFormData {
    std::string Title;
    std::string Content;
    std::string CancelText;
    std::string OkText;
    std::function<void()> ConfirmCallBack;
    std::function<void()> CancelCallback;
};

} // namespace game
