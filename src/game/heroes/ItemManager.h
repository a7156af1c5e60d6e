#pragma once
// The store of everything countable the player owns outside battle: currencies, tickets, fragments,
// materials and boxes, one record per item id, kept in the "Item" module. Player experience (4001)
// goes to the player manager and VIP experience (1009) to the VIP feature; neither is stored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/database/DBItemModule.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class ItemManager : public SingletonBase<ItemManager> {
    friend class SingletonBase<ItemManager>;

public:
    // Loads the "Item" module; a missing module starts an empty store and saves it.
    void Init();
    // Takes the store from the module file, or from a module text (a cloud restore).
    void LoadData(std::optional<std::string_view> dataSource = std::nullopt);
    bool SaveData();

    // Adds addNum of an item (nothing below 1), converting fragments of a star-capped hero into star
    // dust; saves the item module and fires DBItemUpdateEvent. reason names the source.
    void AddItem(int itemId, long long addNum, const std::string& reason);
    void AddItem(ItemIdEnum itemId, long long addNum, const std::string& reason) {
        AddItem(static_cast<int>(itemId), addNum, reason);
    }
    // Grants every record at one save and one DBItemUpdateEvent (item id 0): chips are skipped, a hero
    // record is granted as that many heroes only with isRoleChip (and skipped otherwise), the rest added
    // as items.
    void AddItemList(const std::vector<VOUIItemInfo>& items, const std::string& reason, bool isRoleChip);
    // Removes removeNum when at least that many are held; a record that falls below 1 is deleted.
    bool RemoveItem(int itemId, long long removeNum, const std::string& reason, bool isSave = true);
    bool RemoveItem(ItemIdEnum itemId, long long removeNum, const std::string& reason, bool isSave = true) {
        return RemoveItem(static_cast<int>(itemId), removeNum, reason, isSave);
    }

    // The held count, 0 when not held.
    long long GetItemNum(int itemId) const;
    long long GetItemNum(ItemIdEnum itemId) const { return GetItemNum(static_cast<int>(itemId)); }
    // True when checkNum is 0 or less, or at least checkNum are held.
    bool IsEnoughItem(int itemId, long long checkNum) const;

    // The item a gain of itemId actually adds: fragments of a hero at its star limit become star dust.
    // Sets num to the count to add.
    int GetTransformItemId(int itemId, long long& num) const;

    // The held item ids in store order.
    std::vector<int> GetAllItemIds() const;
    // True when a select box (an item of the table's type 21) is held.
    bool HasSelectBox() const;

private:
    ItemManager() = default;
    // Adds to the store (or to the VIP or player experience) without saving.
    void Store(int itemId, long long addNum, const std::string& reason);

    DBItemModule::ItemMap m_DBItemInfoDict;
};

} // namespace game
