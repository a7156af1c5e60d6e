#pragma once
// Form 283, the relic codex: every relic at star 3 in rows by quality, tabs that filter by quality, and
// a pop-up with a relic's properties at each of its three stars. It only reads.
#include <any>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/relics/RelicViews.h"
#include "game/relics/ui/RelicWidgets.h"
#include "game/ui/FGuiForm.h"

namespace uikit {
class Controller;
class GComponent;
class GObject;
class ListView;
class Transition;
} // namespace uikit

namespace game {

class RelicPokedexMainPanel {
public:
    void Init(uikit::GComponent* root, std::function<void(const VORelicItemInfo&)> onRelicClick);
    void Open();
    // 0: every row; 1 to 5: the row of that quality.
    void ShowType(int type);
    const std::vector<VORelicPokedexInfo>& Shown() const { return m_ViewData; }
    uikit::ListView* List() const { return m_List; }

private:
    void OnItemRender(int index, uikit::GObject* item);

    bool m_Open = false;
    std::function<void(const VORelicItemInfo&)> m_OnRelicClick;
    std::array<uikit::Transition*, 3> m_OpenAnim{};
    uikit::ListView* m_List = nullptr;
    std::map<uikit::GObject*, RelicItem> m_Pool;
    std::optional<std::vector<VORelicPokedexInfo>> m_AllData;
    std::vector<VORelicPokedexInfo> m_ViewData;
};

class RelicPokedexItemPopupPanel : public RelicInfoPopupPanelBase {
public:
    void Init(uikit::GComponent* root) override;
    void Open(const VORelicItemInfo& relic, bool showWear) override;
    void OnStarBtn(int star);
    int StarPage() const;

private:
    uikit::Controller* m_StarCtrl = nullptr;
    std::array<std::optional<VORelicPropertyInfo>, 3> m_RelicList;
};

class RelicPokedexForm : public FGuiForm {
public:
    RelicPokedexForm() = default;
    RelicPokedexForm(const RelicPokedexForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void OnTypeBtn(int type);
    void OnRelicClick(const VORelicItemInfo& relic);
    void PlayOpenAni();
    RelicPokedexMainPanel& MainPanel() { return m_MainPanel; }
    RelicPokedexItemPopupPanel& Popup() { return m_RelicInfoPopup; }

private:
    RelicPokedexMainPanel m_MainPanel;
    RelicPokedexItemPopupPanel m_RelicInfoPopup;
};

} // namespace game
