#pragma once
// What the item store answers and does for every other feature: gain, use and count items. The
// overloads by ItemIdEnum only forward to those by id.
#include <string>
#include <vector>

#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/VOItemInfo.h"

namespace game {

class IItemManager {
public:
    virtual ~IItemManager() = default;

    virtual void Init() = 0;
    virtual void AddItem(ItemIdEnum itemId, int addNum, const std::string& method) = 0;
    virtual void AddItem(int itemId, int addNum, const std::string& method) = 0;
    virtual bool RemoveItem(ItemIdEnum itemId, int removeNum, const std::string& reason, bool isSave) = 0;
    virtual bool RemoveItem(int itemId, int removeNum, const std::string& reason, bool isSave) = 0;
    virtual bool RemoveItemHas(int itemId, const std::string& reason) = 0;
    virtual bool IsEnoughItem(ItemIdEnum itemId, int checkNum) const = 0;
    virtual bool IsEnoughItem(int itemId, int checkNum) const = 0;
    virtual bool IsEnoughRoleFrag(int roleId, int checkNum) const = 0;
    virtual int GetItemNum(ItemIdEnum itemId) const = 0;
    virtual int GetItemNum(int itemId) const = 0;
    virtual VOItemInfo GetItemInfo(int itemId) const = 0;
    virtual std::vector<VOItemInfo> GetAllItemInfo() const = 0;

protected:
    IItemManager() = default;
    IItemManager(const IItemManager&) = default;
    IItemManager& operator=(const IItemManager&) = default;
};

} // namespace game
