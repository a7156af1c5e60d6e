#pragma once
// An item cell: shows one item view record (its icon and its count) in a component with the children
// "icon" (a loader) and "count" (a text). A refresh shows the origin record and remembers the new one
// when it differs in type, id or count; PlayEffect then shows the new one.
#include <optional>

#include "game/heroes/VOUIItemInfo.h"

namespace uikit {
class GComponent;
class Loader;
class TextField;
} // namespace uikit

namespace game {

class PropItem {
public:
    void Init(uikit::GComponent* component);
    // newInfo null: nothing changes on PlayEffect.
    void Refresh(const VOUIItemInfo& origin, const VOUIItemInfo* newInfo, int propSituation);
    void PlayEffect();

    uikit::GComponent* Component() const { return m_Component; }
    const VOUIItemInfo& Shown() const { return m_Shown; }
    int PropSituation() const { return m_PropSituation; }
    bool HasChange() const { return m_New.has_value(); }

private:
    void Show(const VOUIItemInfo& info);

    uikit::GComponent* m_Component = nullptr;
    uikit::Loader* m_Icon = nullptr;
    uikit::TextField* m_Count = nullptr;
    VOUIItemInfo m_Shown;
    std::optional<VOUIItemInfo> m_New;
    int m_PropSituation = 0;
};

} // namespace game
