#pragma once
// One stack of an item in the "Item" module, keyed by item id. Currencies are items too.
namespace game {

class DBItemInfo {
public:
    int id = 0;
    int num = 0;

    template <class V> void Visit(V& v) {
        v("id", id);
        v("num", num);
    }
};

} // namespace game
