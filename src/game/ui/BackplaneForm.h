#pragma once
// The base of forms over an animated backdrop: UI effects 10005 and 10006 play in the graphs "bg2" and
// "bg3", centred on the screen. The second one's scrolling edges start still; SetScroll switches them.
// LoadComplete is set once the second effect's load has answered, whether it showed or not.
#include <any>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/FGuiForm.h"
#include "game/ui/ScrollEdgeControl.h"

namespace engine {
class GameObject;
}

namespace game {

class BackplaneForm : public FGuiForm {
public:
    static constexpr int BackEffectId = 10005;
    static constexpr int EdgeEffectId = 10006;

    BackplaneForm() = default;
    BackplaneForm(const BackplaneForm& other) : FGuiForm(other) {}
    ~BackplaneForm() override;

    void OnInit(const std::any& userData) override;
    void SetScroll(bool on);

    bool LoadComplete = false;
    const std::vector<engine::Ref<ScrollEdgeControl>>& ScrollEdges() const { return m_ScrollEdges; }

private:
    void OnEdgeEffectLoaded(engine::GameObject* effect);

    std::vector<engine::Ref<ScrollEdgeControl>> m_ScrollEdges;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace game
