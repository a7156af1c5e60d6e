#pragma once
// The pieces every relic screen shares: the relic widget (frame, icon, stars, the hero and the talents
// it carries), the relic detail pop-up and the wear form's kind of it (wear, take off, level up), and
// the level-up pop-up that shows the copies a level-up consumes.
#include <functional>
#include <optional>
#include <vector>

#include "game/relics/RelicViews.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class ListView;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class RelicItem {
public:
    // showRole: the talent row starts with the icon of the relic's hero.
    void Init(uikit::GComponent* root, bool showRole);
    void Show(const VORelicItemInfo& data);
    const VORelicItemInfo& Data() const { return m_Data; }
    uikit::GComponent* Root() const { return m_Root; }

private:
    void OnTalentListRender(int index, uikit::GObject* item);

    uikit::GComponent* m_Root = nullptr;
    bool m_ShowRole = false;
    uikit::Controller* m_Star = nullptr;
    uikit::ListView* m_TalentList = nullptr;
    VORelicItemInfo m_Data;
};

class RelicInfoPopupPanelBase {
public:
    virtual ~RelicInfoPopupPanelBase() = default;
    virtual void Init(uikit::GComponent* root);
    virtual void Open(const VORelicItemInfo& relic, bool showWear);
    void Close();
    bool IsShown() const;
    uikit::GComponent* Root() const { return m_Root; }
    uikit::GComponent* Panel() const { return m_Panel; }
    const std::optional<VORelicPropertyInfo>& PropertyData() const { return m_PropertyData; }

protected:
    void Refresh();
    void OnCloseBtn();
    void OnTalentClick(int talentType);

    uikit::GComponent* m_Root = nullptr;
    uikit::GComponent* m_Panel = nullptr;
    uikit::Controller* m_TipCtrl = nullptr;
    uikit::ListView* m_PropertyList = nullptr;
    uikit::ListView* m_TalentList = nullptr;
    RelicItem m_RelicItem;
    std::optional<VORelicPropertyInfo> m_PropertyData;
};

class RelicWearInfoPopupPanel : public RelicInfoPopupPanelBase {
public:
    using LevelUpAction = std::function<void(const VORelicPropertyInfo&)>;
    using SelectAction = std::function<void(const VORelicItemInfo&)>;

    void Init(uikit::GComponent* root) override;
    // showWear: the relic is worn, so the pop-up offers take-off instead of wear.
    void Open(const VORelicItemInfo& relic, bool showWear) override;
    void BindCallBack(LevelUpAction openLevelUpPanel, SelectAction openSelectRelicPanel);
    void OnWearBtn();
    void OnUpLevelBtn();
    void OnUninstallBtn();
    int BtnStatus() const;

private:
    uikit::Controller* m_BtnStatusCtrl = nullptr;
    std::optional<VORelicItemInfo> m_Relic;
    LevelUpAction m_OpenLevelUp;
    SelectAction m_OpenSelect;
};

class RelicLevelUpPopupPanel {
public:
    void Init(uikit::GComponent* root);
    // The relic must have a next row.
    void Open(const VORelicPropertyInfo& relic);
    void Close();
    bool IsShown() const;
    void OnLevelUpBtn();
    uikit::GComponent* Root() const { return m_Root; }
    uikit::ListView* ResList() const { return m_ResList; }
    int TipPage() const;

private:
    void CloseBtn();
    void OnPropertyRender(int index, uikit::GObject* item);
    void OnResRender(int index, uikit::GObject* item);

    uikit::GComponent* m_Root = nullptr;
    uikit::GComponent* m_Panel = nullptr;
    uikit::Controller* m_TipCtrl = nullptr;
    uikit::ListView* m_Property = nullptr;
    uikit::ListView* m_ResList = nullptr;
    RelicItem m_CurrentRelic;
    RelicItem m_NextRelic;
    std::vector<RelicItem> m_LevelUpConsume;
    std::optional<VORelicLevelUpInfo> m_Data;
};

} // namespace game
