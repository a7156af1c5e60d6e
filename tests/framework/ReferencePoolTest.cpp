/*
 * Checks two framework basics: the reuse of objects through fw::ReferencePool and the ids that
 * events get from their names. Pool tests acquire, release and acquire again, comparing addresses
 * and counts to see which object comes back and in what state. The pool is shared by the whole
 * process, so the fixture empties it around each test. The event tests compare ids with known hash
 * values and let two classes claim one name.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/EventId.h"
#include "framework/FrameworkError.h"
#include "framework/ReferencePool.h"

namespace {

struct Note final : fw::IReference {
    int clears = 0;
    int kept = 0; // never reset: the next user sees the last value
    std::string text;
    // Resets only text, so the test can tell what Clear did from what the pool itself might have
    // done.
    void Clear() override {
        ++clears;
        text.clear();
    }
};
struct OtherNote final : fw::IReference {
    void Clear() override {}
};

class ReferencePoolTest : public ::testing::Test {
protected:
    // Counts left by an earlier test would break the exact PooledCount checks.
    void SetUp() override { fw::ReferencePool::ClearAll(); }
    void TearDown() override { fw::ReferencePool::ClearAll(); }
};

TEST_F(ReferencePoolTest, ReleasedObjectIsReusedWithOnlyClearApplied) {
    Note* first = fw::ReferencePool::Acquire<Note>();
    first->kept = 42;
    first->text = "hello";
    fw::ReferencePool::Release(first);
    EXPECT_EQ(fw::ReferencePool::PooledCount<Note>(), 1u);

    Note* again = fw::ReferencePool::Acquire<Note>();
    // The same address proves that the object was reused and not created anew.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->kept, 42); // not zeroed
    EXPECT_EQ(again->text, ""); // what Clear resets
    // A full round of release and acquire calls Clear once, not once on each side.
    EXPECT_EQ(again->clears, 1);
    EXPECT_EQ(fw::ReferencePool::PooledCount<Note>(), 0u);
    fw::ReferencePool::Release(again);
}

TEST_F(ReferencePoolTest, EachClassHasItsOwnFreeList) {
    Note* note = fw::ReferencePool::Acquire<Note>();
    fw::ReferencePool::Release(note);
    OtherNote* other = fw::ReferencePool::Acquire<OtherNote>();
    // The classes are unrelated, so their addresses can only be compared as void pointers.
    EXPECT_NE(static_cast<void*>(other), static_cast<void*>(note));
    EXPECT_EQ(fw::ReferencePool::PooledCount<Note>(), 1u);
    fw::ReferencePool::Release(other);
    EXPECT_EQ(fw::ReferencePool::PooledCount<OtherNote>(), 1u);
}

TEST_F(ReferencePoolTest, NullOrSecondReleaseThrowsInsteadOfSharingOneObject) {
    EXPECT_THROW(fw::ReferencePool::Release(nullptr), fw::FrameworkError);
    Note* note = fw::ReferencePool::Acquire<Note>();
    fw::ReferencePool::Release(note);
    // If the second release went through, the list would hold the object twice and two later users
    // would get the same one. The count of 1 below shows it was added once.
    EXPECT_THROW(fw::ReferencePool::Release(note), fw::FrameworkError);
    EXPECT_EQ(fw::ReferencePool::PooledCount<Note>(), 1u);
}

struct FirstEvent {
    static constexpr const char* EventName = "Test.SameNameEvent";
};
// Shares its name with FirstEvent, and therefore its hash.
struct SecondEvent {
    static constexpr const char* EventName = "Test.SameNameEvent";
};

TEST(EventIdTest, IdIsFnv1aOfTheRegisteredName) {
    // With no input the hash is simply the FNV-1a offset basis.
    EXPECT_EQ(fw::Fnv1a32(""), 0x811c9dc5u);
    EXPECT_EQ(fw::Fnv1a32("a"), 0xe40c292cu);
    EXPECT_EQ(fw::Fnv1a32("foobar"), 0xbf9cf968u);
    // The unsigned hash is cast to int, so an id may be negative: 0xe40c292c, for one, lies above
    // INT32_MAX.
    EXPECT_EQ(fw::EventIdOf<FirstEvent>(), static_cast<int>(fw::Fnv1a32("Test.SameNameEvent")));
    EXPECT_EQ(fw::EventIdOf<FirstEvent>(), fw::EventIdOf<FirstEvent>());
    EXPECT_EQ(fw::EventClassName(fw::EventIdOf<FirstEvent>()), "Test.SameNameEvent");
}

TEST(EventIdTest, TwoClassesOnOneIdAreRefused) {
    (void)fw::EventIdOf<FirstEvent>();
    // The call above gives the id to FirstEvent, so this test also works when it runs alone. A
    // second class on that id throws, because handlers cast event arguments by id.
    EXPECT_THROW((void)fw::EventIdOf<SecondEvent>(), fw::FrameworkError);
}

} // namespace
