#pragma once
// Form 201, the battle screen. It shows the stage it was opened with (BattleFormData) and carries the
// hero revive panel: on the notification ShowRoleRevivePanel the panel pauses the game and offers a
// revive; a stage whose row allows none (Resurrection 0) ends at once with all heroes dead, else the
// offer counts down BATTLE_REVIVE_CUTDOWN seconds of unscaled time and then ends the same way. Paying
// for a revive, the squad, skills, bosses and combat text come with the battle screen. Giving up opens
// the finish form with GIVE_UP for the form's stage and asks for the kill statistics; the battle mode
// is not told.
//
// As it opens, the form asks the battle for the dialogue of its random events (drawn as the battle
// phase began) and, when there is one, keeps it as its talk panel: the events' texts in order, the title
// and the speaking hero.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/menu/VOStageInfo.h"
#include "game/ui/UIFormBase.h"

namespace fw {
class GameEventArgs;
}

namespace game {

struct BattleFormData {
    VOStageInfo Stage;
};

// The random events' dialogue the battle form shows.
struct BattleTalkPanel {
    std::vector<std::string> talks;
    std::string title;
    std::string roleID;
};

class BattleForm : public UIFormBase {
public:
    BattleForm() = default;
    BattleForm(const BattleForm& other) : UIFormBase(other) {}

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    // The player confirmed the pause form's give-up.
    void GiveUp();

    const VOStageInfo& Stage() const { return m_Stage; }
    bool IsRevivePanelOpen() const { return m_Revive.has_value(); }
    // Seconds left on the revive offer (0 when none is open).
    float ReviveCountdown() const { return m_Revive ? m_Revive->secondsLeft : 0.f; }
    int RevivesLeft() const { return m_Revive ? m_Revive->revivesLeft : 0; }
    // The random events' dialogue shown since the form opened; none when the battle drew no event.
    const std::optional<BattleTalkPanel>& TalkPanel() const { return m_TalkPanel; }

private:
    struct ReviveOffer {
        int roleId = 0;
        engine::Vector3 position;
        int revivesLeft = 0;
        float secondsLeft = 0.f;
        int shownSecond = 0;
    };

    void OnUINotify(void* sender, const fw::GameEventArgs& e);
    void ShowRoleRevivePanel(int roleId, const engine::Vector3& position, int revivesLeft);
    // Closes the offer, resumes the game and tells the battle that all heroes are dead.
    void ReviveRefused();

    VOStageInfo m_Stage;
    std::optional<ReviveOffer> m_Revive;
    std::optional<BattleTalkPanel> m_TalkPanel;
};

} // namespace game
