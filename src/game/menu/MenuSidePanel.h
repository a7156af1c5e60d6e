#pragma once
// A side column of the home page: one entry as the permanent head button ("first") and the rest in a
// list ("itemList") that folds away under the unfold button ("unfoldBtn"); the controller "num" shows
// whether the list has entries. Each button shows its entry's picture, caption, red dot and the texts of
// the recommended gift, the VIP grade and the vault; gift packs glow. The buttons of guide-relevant
// entries are registered by function so the guide and the level-up tips find them.
#include <map>
#include <vector>

#include "game/menu/VoMenuSidePanelInfo.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
class GGraph;
class GObject;
class Image;
class ListView;
class TextField;
} // namespace uikit

namespace game {

enum class FuncitonBtnEnum;

class MenuSidePanel {
public:
    // The glow of gift buttons, and the second glow the package names.
    static constexpr int m_BtnEffect1 = 10022;
    static constexpr int m_BtnEffect2 = 10023;
    // The height of one list row.
    static constexpr float ItemHeight = 112.f;
    // How long the list takes to fold or unfold, in seconds.
    static constexpr float FoldSeconds = 0.1f;

    explicit MenuSidePanel(uikit::GComponent* root) { Init(root); }

    void Init(uikit::GComponent* root);
    // Shows the entries, unfolded or folded at once.
    void Open(std::vector<VoMenuSidePanelInfo> data, bool isUnFold);
    // Rebuilds the column from the entries, keeping the fold state.
    void Refresh(std::vector<VoMenuSidePanelInfo> data);
    // Shows (isOpen) or folds the list, tweened over FoldSeconds when ani.
    void SetUnFold(bool isOpen, bool ani);
    void OpenUnFold() { SetUnFold(true, true); }
    void Close();
    // Copies every guide registration into the map.
    void GetFunctionBtn(std::map<FuncitonBtnEnum, uikit::GObject*>& map) const;
    uikit::TextField* GetGiftBtnTitle() const { return m_GTextGiftRefreshTitle; }
    uikit::TextField* GetVaultBtnTitle() const { return m_GTextVaultEndTitle; }
    uikit::TextField* GetVaultNumTitle() const { return m_GTextVaultNumTitle; }
    uikit::GGraph* HeadEffect() const { return firstEff; }

    // The head entry and the entries of the list.
    const VoMenuSidePanelInfo* Head() const { return m_HeadData.empty() ? nullptr : &m_HeadData.front(); }
    const std::vector<VoMenuSidePanelInfo>& Entries() const { return m_ViewData; }
    bool IsOpen() const { return m_IsOpen; }
    bool IsUnfold() const { return m_IsUnfold; }
    uikit::GComponent* Root() const { return m_Root; }
    uikit::Button* HeadButton() const { return m_BtnHead; }
    uikit::ListView* List() const { return m_GListBtn; }

private:
    void OnItemRenderer(int index, uikit::GObject* item);
    void SetBtnEffect(uikit::Button* btn);
    void SetBtnData(uikit::Button* btn, const VoMenuSidePanelInfo& data);
    void SubscribeRedTags();
    void UnSubscribeRedTags();

    uikit::GComponent* m_Root = nullptr;
    uikit::Button* m_BtnHead = nullptr;
    uikit::ListView* m_GListBtn = nullptr;
    uikit::Button* m_BtnUnfold = nullptr;
    uikit::Controller* m_CtrlNum = nullptr;
    uikit::TextField* m_GTextGiftRefreshTitle = nullptr;
    uikit::TextField* m_GTextVaultEndTitle = nullptr;
    uikit::TextField* m_GTextVaultNumTitle = nullptr;
    uikit::Image* m_VaultBg = nullptr;
    uikit::Image* icon = nullptr;
    uikit::GGraph* firstEff = nullptr;
    // Holds the head entry (one at most).
    std::vector<VoMenuSidePanelInfo> m_HeadData;
    std::vector<VoMenuSidePanelInfo> m_ViewData;
    std::map<FuncitonBtnEnum, uikit::GObject*> m_GuideBtns;
    std::vector<int> m_RedTagIds;
    bool m_IsOpen = false;
    bool m_IsUnfold = false;
};

} // namespace game
