#pragma once
// The store of everything countable the player owns outside battle: currencies, tickets, fragments,
// materials and boxes, one record per item id, kept in the "Item" module. Player experience (4001)
// goes to the player manager and VIP experience (1009) to the VIP feature; neither is stored.
//
// Counts are 32-bit: a gain stops at 2147483647 rather than wrapping into a negative store, and no
// gain of less than 1 changes anything. A list of gains is checked whole (every item row) before any
// of it is added, so a broken entry leaves the store and its file as they were.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/base/SingletonBase.h"
#include "game/database/DBItemModule.h"
#include "game/heroes/IItemManager.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/VOItemInfo.h"
#include "game/heroes/VOSelectBoxPopupInfo.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class ItemManager : public SingletonBase<ItemManager>, public IItemManager {
    friend class SingletonBase<ItemManager>;

public:
    // The analytics source and reward source of a select-box exchange.
    static constexpr const char* SelectBoxExchangeReason = "自选宝箱兑换";

    // Loads the "Item" module; a missing module starts an empty store and saves it.
    void Init() override;
    // Takes the store from the module file, or from a module text (a cloud restore).
    void LoadData(std::optional<std::string_view> dataSource = std::nullopt);
    // Writes the store and keeps its text in SourceData.
    bool SaveData();

    // Adds addNum of an item (nothing below 1), converting fragments of a star-capped hero into star
    // dust; saves the item module and fires DBItemUpdateEvent. method names the source.
    void AddItem(int itemId, int addNum, const std::string& method) override;
    void AddItem(ItemIdEnum itemId, int addNum, const std::string& method) override {
        AddItem(static_cast<int>(itemId), addNum, method);
    }
    // Battle gains, [item id, count] pairs: one save, no event.
    void AddItemList(const std::vector<std::vector<int>>& itemsAndNumList, const std::string& method);
    // Gains of item records: one save and one DBItemUpdateEvent (item id 0).
    void AddItemList(const std::vector<VOItemInfo>& itemList, const std::string& method);
    // Gains of reward cells: one save and one DBItemUpdateEvent (item id 0). Chips are skipped; a hero
    // cell is granted as that many heroes only with isRoleChip (skipped otherwise); the rest are items.
    void AddItemList(const std::vector<VOUIItemInfo>& itemList, const std::string& method, bool isRoleChip);

    // Removes removeNum when at least that many are held; a record that falls below 1 is deleted.
    bool RemoveItem(int itemId, int removeNum, const std::string& reason, bool isSave = true) override;
    bool RemoveItem(ItemIdEnum itemId, int removeNum, const std::string& reason,
                    bool isSave = true) override {
        return RemoveItem(static_cast<int>(itemId), removeNum, reason, isSave);
    }
    // Removes the whole held count, saving.
    bool RemoveItemHas(int itemId, const std::string& reason) override;

    // The held count, 0 when not held.
    int GetItemNum(int itemId) const override;
    int GetItemNum(ItemIdEnum itemId) const override { return GetItemNum(static_cast<int>(itemId)); }
    // True when checkNum is 0 or less, or at least checkNum are held.
    bool IsEnoughItem(int itemId, int checkNum) const override;
    bool IsEnoughItem(ItemIdEnum itemId, int checkNum) const override {
        return IsEnoughItem(static_cast<int>(itemId), checkNum);
    }
    // The same, with msg set to the item's name first.
    bool IsEnoughItem(int itemId, int checkNum, std::string& msg) const;
    // Enough fragments of the hero.
    bool IsEnoughRoleFrag(int roleId, int checkNum) const override;

    // The held record, or a record of count 0 that is not stored.
    VOItemInfo GetItemInfo(int itemId) const override;
    // The held item ids in store order.
    std::vector<int> GetAllItemIds() const { return m_DBItemInfoDict.Keys(); }
    // Every held record in store order.
    std::vector<VOItemInfo> GetAllItemInfo() const override;
    // The held records the backpack lists, by their backpack order (ties keep store order).
    std::vector<VOItemInfo> GetBackpackInfo() const;

    // The record a gain of the given one actually adds: fragments of a hero at its star limit become
    // star dust (without the reward marks); anything else is returned as it is.
    VOItemInfo GetTransformItemInfo(const VOItemInfo& originItemInfo) const;

    // True when a select box (an item of the table's type 21) is held.
    bool HasSelectBox() const;
    // The pop-up record of a select box.
    VOSelectBoxPopupInfo GetSelectBoxInfo(int boxId) const;
    // The choices of a select box, each one entry of its Optionalrewards.
    std::vector<VOItemInfo> GetSelectBoxReward(int id) const;
    // Opens boxnum boxes for the chosen rewards: the boxes are removed, the rewards granted, and one
    // DBSelectBoxExchangeEvent tells how it went (a failure grants nothing).
    void UseSelectBox(int boxid, int boxnum, const std::vector<VOItemInfo>& reward);
    // The item's ways to get it, each [text id, get-way code]; a first entry of text id 0 means none.
    std::vector<std::vector<int>> GetItemGotoInfo(int itemId) const;

    // Module name to the last text written or loaded, for the cloud save.
    std::map<std::string, std::string> SourceData{{"Item", ""}};

private:
    ItemManager() = default;

    // Adds to the store (or to the VIP or player experience) without saving.
    void AddItemToDB(const VOItemInfo& gain, const std::string& method);
    // Conversion and store of one gain, nothing below 1.
    void Store(int itemId, int addNum, const std::string& method);
    void RebuildViews();

    DBItemModule::ItemMap m_DBItemInfoDict;
    engine::OrderedMap<int, VOItemInfo> m_VOItemInfoDict;
};

} // namespace game
