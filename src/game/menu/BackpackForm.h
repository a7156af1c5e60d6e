#pragma once
// The backpack (form 272): the items the item table marks for the backpack, in backpack order (equal
// places in the order they entered the store), as a grid of item icons that pop in one after another
// when the form opens. A tap on an item opens its information; a tap on a choice box opens the
// choice pop-up inside the form, whose exchange shows the reward and redraws the grid.
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "game/core/GameEventSubscriptions.h"
#include "game/heroes/VOItemInfo.h"
#include "game/menu/SelectBoxPopup.h"
#include "game/ui/FGuiForm.h"

namespace fw {
class GameEventArgs;
}

namespace uikit {
class GObject;
class ListView;
class Transition;
} // namespace uikit

namespace game {

class BackpackItem;

class BackpackForm : public FGuiForm {
public:
    static constexpr int CloseSound = 10102;
    static constexpr float OpenDelay = 0.2f;
    static constexpr float PopScale = 1.2f;
    static constexpr float PopSeconds = 0.03f;

    BackpackForm();
    BackpackForm(const BackpackForm& other);
    ~BackpackForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void Refresh();
    void PlayOpenAnim();
    void CloseBtn();

    const std::vector<VOItemInfo>& Items() const { return m_Data; }
    uikit::ListView* List() const { return m_GListCom; }
    SelectBoxPopup& Popup() { return m_SelectBoxPopup; }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnItemRender(int index, uikit::GObject* obj);
    void OnSelectBoxExchange(void* sender, const fw::GameEventArgs& e);

    bool m_Open = false;
    ListPopIn m_SequenceAnim;
    uikit::Transition* m_OpenAnim = nullptr;
    uikit::ListView* m_GListCom = nullptr;
    SelectBoxPopup m_SelectBoxPopup;
    std::map<uikit::GObject*, std::unique_ptr<BackpackItem>> m_BackpackItemPool;
    std::vector<VOItemInfo> m_Data;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
