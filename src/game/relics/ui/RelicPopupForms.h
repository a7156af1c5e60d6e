#pragma once
// Form 282, a talent's steps for one hero; form 284, the relics a box opening or a level-up gave,
// popping in one by one, with buttons to open more boxes of the same key.
#include <any>
#include <map>
#include <optional>

#include "game/core/GameEventSubscriptions.h"
#include "game/relics/RelicViews.h"
#include "game/relics/ui/RelicWidgets.h"
#include "game/ui/FGuiForm.h"
#include "tween/Sequence.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class ListView;
class Transition;
} // namespace uikit

namespace game {

class RelicTalentInfoForm : public FGuiForm {
public:
    RelicTalentInfoForm() = default;
    RelicTalentInfoForm(const RelicTalentInfoForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    uikit::ListView* NumberList() const { return m_NumberList; }

private:
    void CloseBtn();
    void OnItemRender(int index, uikit::GObject* item);

    uikit::GComponent* m_Panel = nullptr;
    uikit::ListView* m_NumberList = nullptr;
    std::optional<VORelicTalentPopupInfo> m_Data;
};

class RelicGetPopupForm : public FGuiForm {
public:
    static constexpr float m_ItemBigScal = 1.2f;
    static constexpr float m_ItemScal = 0.88f;
    // The reveal waits this long after the open.
    static constexpr float RevealDelay = 0.2f;
    static constexpr float PopTime = 0.1f;
    // Every this many relics the list scrolls the next one to the top.
    static constexpr int ScrollEvery = 11;

    RelicGetPopupForm();
    RelicGetPopupForm(const RelicGetPopupForm& other);
    ~RelicGetPopupForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnOpenBtn(int count);
    void CloseBtn();
    int PanelPage() const;
    uikit::ListView* List() const { return m_List; }
    uikit::Button* OpenBtn(int i) const { return i == 0 ? m_OpenBtn0 : m_OpenBtn1; }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void RefreshOpenBtn();
    void OnItemRender(int index, uikit::GObject* item);
    void OnRelicBoxOpen(void* sender, const fw::GameEventArgs& e);
    void SetButtonsTouchable(bool on);

    uikit::GComponent* m_Panel = nullptr;
    uikit::Transition* m_OpenAnim0 = nullptr;
    uikit::Transition* m_OpenAnim1 = nullptr;
    uikit::Controller* m_PanelStatus = nullptr;
    uikit::ListView* m_List = nullptr;
    uikit::Button* m_OpenBtn0 = nullptr;
    uikit::Button* m_OpenBtn1 = nullptr;
    std::map<uikit::GObject*, RelicItem> m_ItemPool;
    std::optional<VORelicGetPopupInfo> m_Data;
    tween::Sequence m_Sequence;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
