#pragma once
// Form 305, the rating request: the player picks one to five stars; a low rating finishes at once, a
// high one asks the platform for a store review first. Finishing pays 200 diamonds once, marks the
// request as done for good ("IsShowFiveStarEvaluation") and closes the form.
#include <any>
#include <memory>

#include "game/ui/UIFormBase.h"

namespace uikit {
class Button;
class Controller;
class Transition;
} // namespace uikit

namespace game {

class FiveStarEvaluationForm : public UIFormBase {
public:
    static constexpr int Stars = 5;
    static constexpr int RewardDiamonds = 200;
    static constexpr int StarSound = 70400;
    static constexpr int CloseSound = 50202;
    // Star pages from this one up ask for the store review before finishing.
    static constexpr int ReviewPage = 4;

    FiveStarEvaluationForm() = default;
    FiveStarEvaluationForm(const FiveStarEvaluationForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnStarBtn(int star);
    void OnEvaluateBtn();
    // Pays the reward, marks the request as answered and closes, whatever the review's result; once per
    // opening.
    void LaunchFinish(bool isSuccess);

    int StarIndex() const { return m_StarIndex; }

private:
    uikit::Button* m_EvaluateBtn = nullptr;
    uikit::Controller* m_StarCtrl = nullptr;
    int m_StarIndex = 0;
    uikit::Transition* m_Trans = nullptr;
    bool m_Finished = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace game
