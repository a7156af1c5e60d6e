#pragma once
// Form 202, the banner before a boss (Type 0), an elite enemy (1) or a new horde wave (2), opened with
// BossWarningFormData. It takes no touch, plays the warning sound, shows the picture of its type and closes
// when its animation "t0" ends (four child animations start with it). A type outside the three has no
// picture and no animation to wait for: it is logged and the form closes at its first update.
#include <any>
#include <array>
#include <string>

#include "game/ui/UIFormBase.h"

namespace uikit {
class Loader;
class Transition;
} // namespace uikit

namespace game {

struct BossWarningFormData {
    int Type = 0;
    int MonsterID = 0;
};

class BossWarningForm : public UIFormBase {
public:
    static constexpr int WarningSound = 20100;

    BossWarningForm() = default;
    BossWarningForm(const BossWarningForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    // The localized picture's name of a type; empty for a type outside 0..2.
    static std::string ImageOf(int type);

    const BossWarningFormData& Data() const { return m_Data; }
    uikit::Loader* Warning() const { return m_Warning; }
    uikit::Transition* Animation() const { return m_BossWarningAnim; }

private:
    void PlayAnimation();
    void OnPlayCallBack();

    BossWarningFormData m_Data;
    uikit::Loader* m_Warning = nullptr;
    uikit::Transition* m_BossWarningAnim = nullptr;
    std::array<uikit::Transition*, 4> m_ChildAnims{};
    bool m_CloseAtUpdate = false;
};

} // namespace game
