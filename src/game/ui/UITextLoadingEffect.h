#pragma once
// A "loading" caption on a canvas text that grows by one character at a time: the fixed text, then the
// fixed text with one, two, ... of the tween text's characters, one more every interval (counted in
// physics steps), and over again. With the defaults: "LOADING.", "LOADING..", "LOADING...", once a
// second. Without a text on its object it logs "没得text" and removes itself.
//
// Authored fields: "fixedString" ("LOADING."), "tweenString" (".."), "intervals" (seconds, 1).
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace game {

class UITextLoadingEffect : public engine::Behaviour {
public:
    void Load(const nlohmann::json& fields) override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    // One step of the caption with the step's time.
    void Advance(float deltaTime);

    engine::Ref<engine::ui::Label> m_Text;
    std::string m_FixedString = "LOADING.";
    std::string tweenString = "..";
    std::vector<std::string> m_TweenString; // its characters
    std::string m_NowTweenString;
    int m_NowIndex = 0;
    float Intervals = 1.f;
    float m_PassTime = 0.f;

private:
    void Show();
};

} // namespace game
