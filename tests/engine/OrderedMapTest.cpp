/*
 * Checks that OrderedMap keeps insertion order through inserts, erasures and reinsertion, that
 * lookups leave it unchanged, and that entries may be erased during a walk. Expectations compare
 * whole key lists, so a misplaced key fails just as a missing one does. The first test checks
 * Keys() against a plain iteration, and the later ones rely on Keys().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

using engine::OrderedMap;

namespace {
// Collects the keys through begin() and end(), as a check on Keys() that does not use it.
template <class M> std::vector<typename M::key_type> KeysByIteration(const M& m) {
    std::vector<typename M::key_type> keys;
    for (const auto& e : m)
        keys.push_back(e.first);
    return keys;
}
} // namespace

TEST(OrderedMap, IteratesInInsertionOrderAndInsertNeverOverwrites) {
    OrderedMap<std::string, int> m;
    EXPECT_TRUE(m.Insert("c", 1));
    EXPECT_TRUE(m.Insert("a", 2));
    EXPECT_TRUE(m.Insert("b", 3));
    EXPECT_FALSE(m.Insert("a", 99));
    EXPECT_EQ(m.At("a"), 2);
    // The new value starts at 0, so it ends as 5.
    m["z"] += 5; // added default-constructed at the end
    EXPECT_EQ(KeysByIteration(m), (std::vector<std::string>{"c", "a", "b", "z"}));
    EXPECT_EQ(m.Keys(), KeysByIteration(m));
    EXPECT_EQ(m.Values(), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(m.Size(), 4u);
}

TEST(OrderedMap, EraseKeepsOrderAndReinsertGoesToTheEnd) {
    OrderedMap<int, std::string> m{{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}};
    EXPECT_TRUE(m.Erase(2));
    EXPECT_FALSE(m.Erase(2));
    EXPECT_EQ(m.Keys(), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(m.Insert(2, "again"));
    EXPECT_EQ(m.Keys(), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(m.At(2), "again");
    m.InsertOrAssign(1, "first"); // an existing key keeps its place
    EXPECT_EQ(m.Keys(), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(m.At(1), "first");
}

TEST(OrderedMap, LookupsOnMissingKeys) {
    OrderedMap<int, int> m;
    m.Insert(5, 50);
    ASSERT_NE(m.Find(5), nullptr);
    EXPECT_EQ(*m.Find(5), 50);
    EXPECT_EQ(m.Find(6), nullptr);
    EXPECT_FALSE(m.Contains(6));
    EXPECT_THROW(m.At(6), std::out_of_range);
    EXPECT_EQ(m.FindIter(6), m.end());
    EXPECT_FALSE(m.Contains(6)) << "lookups must not add keys";
    // Key 5 exists, so the 7 is not stored and the iterator points at the entry that holds 50.
    auto [it, added] = m.TryEmplace(5, 7);
    EXPECT_FALSE(added);
    EXPECT_EQ(it->second, 50);
}

TEST(OrderedMap, ErasingWhileWalkingVisitsEveryOtherEntryOnce) {
    OrderedMap<int, int> m;
    for (int i = 0; i < 10; ++i)
        m.Insert(i, i * 10);
    // Erase through the iterator, the last entry included.
    for (auto it = m.begin(); it != m.end();) {
        // Removes 0, 3, 6 and 9. Erase returns the entry after the removed one, so stepping again
        // would skip an entry; for 9 it returns end().
        if (it->first % 3 == 0)
            it = m.Erase(it);
        else
            ++it;
    }
    EXPECT_EQ(m.Keys(), (std::vector<int>{1, 2, 4, 5, 7, 8}));
    // Erase by key inside a range-for, including the entry being visited and the last one.
    std::vector<int> seen;
    for (auto& e : m) {
        seen.push_back(e.first);
        if (e.first == 4) m.Erase(4);
        // Removes 8 before the walk reaches it, so it is missing from seen, while 7 is still
        // visited.
        if (e.first == 5) m.Erase(8);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 5, 7}));
    EXPECT_EQ(m.Keys(), (std::vector<int>{1, 2, 5, 7}));
}

TEST(OrderedMap, ManyErasuresAndInsertsKeepOrderAndLookups) {
    // Enough churn to make the storage compact itself several times.
    OrderedMap<int, std::unique_ptr<int>> m;
    std::vector<int> expected;
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 20; ++i) {
            int key = round * 100 + i;
            m.TryEmplace(key, std::make_unique<int>(key));
            expected.push_back(key);
        }
        // Leaves one key of each round, the one ending in 19, so 50 remain: 19, 119 and so on up
        // to 4919.
        for (int i = 0; i < 19; ++i) {
            int key = round * 100 + i;
            m.Erase(key);
            std::erase(expected, key);
        }
    }
    EXPECT_EQ(m.Keys(), expected);
    for (int key : expected) {
        ASSERT_NE(m.Find(key), nullptr);
        // The first star reaches the unique_ptr and the second its int, so a value lost or swapped
        // in a move would show.
        EXPECT_EQ(**m.Find(key), key);
    }
    m.Clear();
    EXPECT_TRUE(m.Empty());
    EXPECT_EQ(m.begin(), m.end());
}
