// The small vector that keeps its first values inside itself: values survive growth, copies and moves
// whether they sit inline or on the heap.
#include <gtest/gtest.h>

#include <vector>

#include "engine/navigation/InlineVector.h"

using engine::InlineVector;

namespace {

using Small = InlineVector<int, 4>;

Small Filled(int count, int base) {
    Small v;
    for (int i = 0; i < count; ++i)
        v.push_back(base + i);
    return v;
}

std::vector<int> Values(const Small& v) {
    return std::vector<int>(v.begin(), v.end());
}

} // namespace

TEST(InlineVector, KeepsItsValuesThroughGrowthCopiesAndMoves) {
    // Sizes inside the inline storage, at its edge, and past it onto the heap.
    for (int count : {0, 1, 4, 5, 11}) {
        SCOPED_TRACE(count);
        std::vector<int> expected;
        for (int i = 0; i < count; ++i)
            expected.push_back(100 + i);
        const Small source = Filled(count, 100);
        EXPECT_EQ(Values(source), expected);

        Small copied(source);
        EXPECT_EQ(Values(copied), expected);
        copied.push_back(-1);
        EXPECT_EQ(Values(source), expected) << "a copy owns its values";

        // Assigned over a smaller and over a larger vector (one that has grown onto the heap).
        for (int before : {2, 9}) {
            Small target = Filled(before, 0);
            target = source;
            EXPECT_EQ(Values(target), expected) << "copied over " << before;
            Small moveTarget = Filled(before, 0);
            Small moving(source);
            moveTarget = std::move(moving);
            EXPECT_EQ(Values(moveTarget), expected) << "moved over " << before;
            EXPECT_TRUE(moving.empty());
            moving.push_back(7);
            EXPECT_EQ(Values(moving), std::vector<int>{7}) << "a moved-from vector is usable";
        }

        Small moving(source);
        const Small moved(std::move(moving));
        EXPECT_EQ(Values(moved), expected);
        EXPECT_TRUE(moving.empty());

        Small cleared(source);
        cleared.clear();
        EXPECT_TRUE(cleared.empty());
        cleared.push_back(3);
        EXPECT_EQ(Values(cleared), std::vector<int>{3});
    }
}

TEST(InlineVector, PushingItsOwnValueWhileGrowingCopiesItFirst) {
    Small v = Filled(4, 10);
    v.push_back(v[0]); // the storage moves to the heap during this call
    v.push_back(v.back());
    EXPECT_EQ(Values(v), (std::vector<int>{10, 11, 12, 13, 10, 10}));
    v.pop_back();
    EXPECT_EQ(v.back(), 10);
    EXPECT_EQ(v.size(), 5u);
}
