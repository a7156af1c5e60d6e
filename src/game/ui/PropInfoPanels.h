#pragma once
// The three panels of the item information form (214): the plain description with the count owned,
// the contents of a select box, and the ways to get an item a level step lacks, with the step's
// purchase and the level-up offer's advertisement.
#include <map>
#include <memory>
#include <vector>

#include "game/heroes/VOItemInfo.h"
#include "game/ui/PropDetailsItem.h"
#include "game/ui/PropInfoFormData.h"
#include "tween/Sequence.h"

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

class BackpackItem;

class PropInfoPanelBase {
public:
    virtual ~PropInfoPanelBase();

    virtual void Init(uikit::GComponent* root);
    // Plays the panel's transition and shows the item's name, description and icon (count hidden).
    virtual void Open(const VOUIItemInfo& item);
    virtual void Open(const VOUIItemInfo& item, bool isShowNum);
    virtual void OnUpdate(float elapse, float realElapse);

    uikit::GComponent* Root() const { return m_Root; }
    const VOUIItemInfo& ItemData() const { return m_ItemData; }

protected:
    uikit::GComponent* m_Root = nullptr;
    uikit::Transition* m_OpenAnim = nullptr;
    uikit::TextField* m_ItemName = nullptr;
    uikit::TextField* m_ItemDetail = nullptr;
    PropDetailsItem m_Item;
    VOUIItemInfo m_ItemData;
};

class PropInfoNormalPanel : public PropInfoPanelBase {
public:
    void Init(uikit::GComponent* root) override;
    using PropInfoPanelBase::Open;
    void Open(const VOUIItemInfo& item) override;

    uikit::TextField* m_Number = nullptr;
};

class PropInfoBoxPanel : public PropInfoPanelBase {
public:
    PropInfoBoxPanel();
    ~PropInfoBoxPanel() override;
    void Init(uikit::GComponent* root) override;
    using PropInfoPanelBase::Open;
    void Open(const VOUIItemInfo& item) override;

    uikit::TextField* m_ItemNum = nullptr;
    uikit::ListView* m_List = nullptr;
    const std::vector<VOItemInfo>& BoxReward() const { return m_BoxReward; }

private:
    void DrawChoice(int index, uikit::GObject* entry);

    std::map<uikit::GObject*, std::unique_ptr<BackpackItem>> m_Pool;
    std::vector<VOItemInfo> m_BoxReward;
};

class PropInfoGoToPanel : public PropInfoPanelBase {
public:
    static constexpr int ClickSound = 140001;
    static constexpr int EntrySound = 10001;
    static constexpr int BoughtSound = 50106;
    // The entries' reveal: the sequence waits this long, then entry i starts i x EntryStep later.
    static constexpr float RevealDelay = 0.3f;
    static constexpr float EntryStep = 0.1f;
    static constexpr float EntryStartX = -80.f;
    // Pages of the advertisement button's first controller.
    static constexpr int AdPageWatch = 1;
    static constexpr int AdPageCooldown = 2;
    static constexpr int AdPageNoneLeft = 3;

    ~PropInfoGoToPanel() override;
    void Init(uikit::GComponent* root) override;
    using PropInfoPanelBase::Open;
    // Opens on the form's data and the item's get-way entries ([text id, code] each).
    void Open(const PropInfoFormData& data, const std::vector<std::vector<int>>& goToData);
    void OnUpdate(float elapse, float realElapse) override;
    void Refresh();
    // Whether an advertisement can be shown now, from the form's subscription.
    void OnAdsLoaded(bool isLoaded);
    void OnAdBtn();
    void OnBuyBtn();

    // The product that buys the step shown (0: none sold).
    int ProductId() const;

    uikit::ListView* m_GoToList = nullptr;
    uikit::Button* BuyBtn = nullptr;
    uikit::Button* AdBtn = nullptr;
    uikit::TextField* Tips2 = nullptr;
    uikit::Controller* m_ShowAdLoading = nullptr;
    int LevelUpType = 0;
    int LevelUpId = 0;

private:
    void DrawEntry(int index, uikit::GObject* entry);
    bool CoolingDown() const;
    void ShowCountdown();

    tween::Sequence m_Sequence;
    std::vector<std::vector<int>> m_GoToData;
    std::vector<UIFormId> m_CloseForm;
    float m_TimeCount = 0.f;
    bool m_IsCanRefresh = false;
    int m_ItemId = 0;
    int m_ItemNum = 0;
};

} // namespace game
