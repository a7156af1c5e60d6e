#pragma once
// A reward or price icon: quality frame, icon, count, VIP mark and a hero's stars. A refresh shows the
// origin record and remembers the new one when it differs in type, id or count; PlayEffect (or
// ShowNewItem) then shows the new one. A tap opens the item's details: a hero's cultivation form, any
// other item's information form.
#include "game/ui/ItemBase.h"

namespace game {

class PropItem : public ItemBase {
public:
    static constexpr int ClickSound = 10102;
    // The free-advertisement passes, shown without a count.
    static constexpr int NormalFreeAd = 1007;
    static constexpr int DifficultFreeAd = 1011;

    // The cell shown on a component: made and bound on first use, then kept in the component's data
    // (list items are pooled, not destroyed, while their list lives). Null when it is no component.
    static PropItem* On(uikit::GObject* object);

    // Binds the children; a tap on the root opens the details of the record shown.
    void Init(uikit::GComponent* ui) override;
    // newItem null: the origin is shown and nothing changes on PlayEffect.
    void Refresh(const VOUIItemInfo& originItem, const VOUIItemInfo* newItem, int propSituation);
    void PlayEffect();
    void ShowNewItem();
    void SetItemShow(const VOUIItemInfo& item);
    void SetShowNumber(bool enable);
    void Close();
    void OnClickItem();

    uikit::GComponent* Component() const { return m_RewarShow; }
    const VOUIItemInfo& Shown() const { return m_Shown; }
    int PropSituation() const { return m_PropSituation; }
    bool HasChange() const { return m_IsChange; }

    int m_PropSituation = 0;

private:
    VOUIItemInfo m_Shown;
};

} // namespace game
