#pragma once
// Form 254, the guide's finger, highlight and dialogue over a guide step (NewGuideFormData): a
// placeholder that opens with its step and stays open until the guide completes the step and closes it.
#include <any>
#include <optional>

#include "game/campaign/VONewGuideInfo.h"
#include "game/ui/UIFormBase.h"

namespace game {

struct NewGuideFormData {
    VONewGuideInfo GuideInfo;
};

class NewGuideForm : public UIFormBase {
public:
    NewGuideForm() = default;
    NewGuideForm(const NewGuideForm& other) : UIFormBase(other) {}

    void OnOpen(const std::any& userData) override;

    // The step shown, when the form was opened with one.
    const std::optional<VONewGuideInfo>& GuideInfo() const { return m_GuideInfo; }

private:
    std::optional<VONewGuideInfo> m_GuideInfo;
};

} // namespace game
