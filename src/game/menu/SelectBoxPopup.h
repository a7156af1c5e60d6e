#pragma once
// The pop-ups of a choice box inside the backpack: the choice panel lists what one box kind offers and
// lets the player share the boxes held among the choices (several boxes) or pick one choice (a single
// box); the confirmation panel lists the items that result and, on confirmation, has the item store
// spend the boxes and grant the items. Both drive children of the backpack form's package.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/heroes/VOItemInfo.h"
#include "game/heroes/VOSelectBoxPopupInfo.h"
#include "tween/Sequence.h"

namespace uikit {
class Controller;
class GComponent;
class GObject;
class ListView;
class Loader;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class BackpackItem;

// Pops list entries in one after another: each is hidden, then shown at a larger scale and shrunk to
// its size.
class ListPopIn {
public:
    ~ListPopIn();
    void Start(float delay);
    void Stop();
    void Add(uikit::GObject& entry, float scale, float seconds);

private:
    tween::Sequence m_Sequence;
};

class SelectBoxConfirmPopup {
public:
    static constexpr int ClickSound = 10102;
    static constexpr float PopScale = 1.5f;
    static constexpr float PopSeconds = 0.03f;
    static constexpr float OpenDelay = 0.1f;

    SelectBoxConfirmPopup();
    ~SelectBoxConfirmPopup();
    SelectBoxConfirmPopup(const SelectBoxConfirmPopup&) = delete;
    SelectBoxConfirmPopup& operator=(const SelectBoxConfirmPopup&) = delete;

    void Init(uikit::GComponent* root);
    void Open(const VOSelectBoxPopupInfo& data);
    // The items of the choices picked, in choice order: each choice's count per box times the boxes
    // assigned to it, with neither reward mark.
    static std::vector<VOItemInfo> GetData(const std::vector<VOSelectBoxItemInfo>& reward);
    void PlayOpenAni();
    void OnItemRender(int index, uikit::GObject* obj);
    // Asks the item store to open the assigned boxes for the listed items; the panel stays until the
    // choice panel refreshes or closes.
    void Confirm();
    void CloseBtn();
    void Close();

    bool IsShown() const;
    uikit::GComponent* Root() const { return m_Root; }
    const std::vector<VOItemInfo>& Reward() const { return m_Reward; }

private:
    uikit::GComponent* m_Root = nullptr;
    uikit::Transition* m_OpenAnim = nullptr;
    uikit::ListView* m_RewardList = nullptr;
    std::map<uikit::GObject*, std::unique_ptr<BackpackItem>> m_RewardPool;
    std::optional<VOSelectBoxPopupInfo> m_Data;
    std::vector<VOItemInfo> m_Reward;
    ListPopIn m_SequenceAnim;
};

class SelectBoxPopup {
public:
    static constexpr int ClickSound = 10102;
    static constexpr float PopScale = 1.5f;
    static constexpr float PopSeconds = 0.03f;
    static constexpr float OpenDelay = 0.1f;
    // Pages of the panel's and the choices' "status": one box (pick a choice), several (share them).
    static constexpr int PageSingle = 0;
    static constexpr int PageShare = 1;

    SelectBoxPopup();
    ~SelectBoxPopup();
    SelectBoxPopup(const SelectBoxPopup&) = delete;
    SelectBoxPopup& operator=(const SelectBoxPopup&) = delete;

    void Init(uikit::GComponent* root);
    // Opens on a fresh record of the box: every counter at 0.
    void Open(int boxId);
    void Refresh();
    void PlayOpenAnim();
    void OnItemRender(int index, uikit::GObject* obj);
    // The choice buttons' handlers; the choice is the index the button carries as its data.
    void Add(uikit::GObject* context);
    void Reduce(uikit::GObject* context);
    void SelectBox(uikit::GObject* context);
    void UseBox();
    void Close();
    // After a successful exchange: the boxes opened are gone; none left closes the panel, else the
    // counters return to 0.
    void OnSelectBoxExchange();

    bool IsShown() const;
    uikit::GComponent* Root() const { return m_Root; }
    uikit::ListView* ItemList() const { return m_ItemList; }
    const std::optional<VOSelectBoxPopupInfo>& Data() const { return m_Data; }
    SelectBoxConfirmPopup& ConfirmPopup() { return m_ConfirmPopup; }

private:
    VOSelectBoxItemInfo* ChoiceOf(uikit::GObject* context);

    uikit::GComponent* m_Root = nullptr;
    uikit::Transition* m_OpenAnim = nullptr;
    uikit::Controller* m_PanelStatus = nullptr;
    uikit::TextField* m_BoxName = nullptr;
    uikit::TextField* m_BoxNum = nullptr;
    uikit::Loader* m_BoxIcon = nullptr;
    uikit::Loader* m_BoxIcon_Small = nullptr;
    uikit::Loader* m_BoxLevel = nullptr;
    uikit::ListView* m_ItemList = nullptr;
    std::map<uikit::GObject*, std::unique_ptr<BackpackItem>> m_BackpackItemPool;
    SelectBoxConfirmPopup m_ConfirmPopup;
    std::optional<VOSelectBoxPopupInfo> m_Data;
    bool m_Open = false;
    ListPopIn m_SequenceAnim;
};

} // namespace game
