#pragma once
// Form 202, the warning before a boss (Type 0, with its monster) or a horde of enemies (Type 2, no
// monster), opened with BossWarningFormData. The warning's animation comes with the battle screen; the
// form closes on the frame after it opened.
#include <any>

#include "game/ui/UIFormBase.h"

namespace game {

struct BossWarningFormData {
    int Type = 0;
    int MonsterID = 0;
};

class BossWarningForm : public UIFormBase {
public:
    BossWarningForm() = default;
    BossWarningForm(const BossWarningForm& other) : UIFormBase(other) {}

    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    const BossWarningFormData& Data() const { return m_Data; }

private:
    BossWarningFormData m_Data;
    bool m_IsOpen = false;
};

} // namespace game
