#include "game/heroes/PropItem.h"

#include <string>

#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {

void PropItem::Init(uikit::GComponent* component) {
    m_Component = component;
    if (component == nullptr) return;
    m_Icon = dynamic_cast<uikit::Loader*>(component->Child("icon"));
    m_Count = dynamic_cast<uikit::TextField*>(component->Child("count"));
}

void PropItem::Refresh(const VOUIItemInfo& origin, const VOUIItemInfo* newInfo, int propSituation) {
    m_PropSituation = propSituation;
    m_New.reset();
    if (newInfo != nullptr &&
        (newInfo->Type != origin.Type || newInfo->ID != origin.ID || newInfo->Number() != origin.Number()))
        m_New = *newInfo;
    Show(origin);
}

void PropItem::PlayEffect() {
    if (!m_New) return;
    Show(*m_New);
    m_New.reset();
}

void PropItem::Show(const VOUIItemInfo& info) {
    m_Shown = info;
    if (m_Icon != nullptr) m_Icon->SetUrl(info.Icon);
    if (m_Count != nullptr) m_Count->SetText(std::to_string(info.ShowNumber));
}

} // namespace game
