#pragma once
// The open data of the shared confirmation dialog (CommonConfirmTipsForm): its layout page, texts and
// answers. Cancel runs its callback before the dialog closes, confirm after it closed (so a confirm may
// open the dialog again); empty button texts give the dialog's default labels.
#include <functional>
#include <string>

namespace game {

struct ConfirmTipsFormData {
    std::function<void()> ConfirmCallBack;
    std::function<void()> CancelCallback;
    std::function<void()> OpenCompleteCallback;
    int PanelStatus = 0;
    std::string Title;
    std::string Content;
    std::string CancelText;
    std::string OkText;
};

} // namespace game
