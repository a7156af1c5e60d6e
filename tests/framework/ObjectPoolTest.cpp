/*
 * Checks when fw::ObjectPoolComponent hands out, keeps and releases pooled objects. Each
 * LabelObject wraps a Label of the fixture and writes its spawn, unspawn and release calls to a
 * shared log, so the tests can compare the exact order of events. Objects enter a pool through
 * Register, go out through Spawn and come back through Unspawn, which takes the wrapped target and
 * not the object. Surplus objects leave only in FrameworkUpdate, and destroying a pool releases
 * what it still holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ObjectPoolComponent.h"

namespace {

struct Label {
    std::string text;
};

// Points to its label and log without owning them, and both are used up to the last Release call.
struct LabelObject final : fw::PooledObject {
    std::vector<std::string>* log;
    LabelObject(std::string name, Label* target, std::vector<std::string>* l) : log(l) {
        Initialize(std::move(name), target);
    }
    void OnSpawn() override { log->push_back("spawn " + TargetAs<Label>()->text); }
    void OnUnspawn() override { log->push_back("unspawn " + TargetAs<Label>()->text); }
    // The flag separates an object dropped by a living pool from one dropped because the pool
    // itself goes away.
    void Release(bool isShutdown) override {
        log->push_back((isShutdown ? "shutdown " : "release ") + TargetAs<Label>()->text);
    }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    std::unique_ptr<LabelObject> Make(Label& label, const char* name = "FlyText") {
        return std::make_unique<LabelObject>(name, &label, &log);
    }
    std::vector<std::string> log;
    Label a{"a"}, b{"b"}, c{"c"};
    // Declared last so that it is destroyed first, while the log and labels its objects point to
    // still exist.
    fw::ObjectPoolComponent pools;
};

TEST_F(ObjectPoolTest, SingleModeHandsAnObjectToOneUserAtATime) {
    auto* pool = pools.CreatePool<LabelObject>("Damage", 10, fw::SpawnMode::Single);
    // Passing true registers the object as already in use. That counts as a spawn, hence the first
    // "spawn a" in the log.
    pool->Register(Make(a), true);
    EXPECT_FALSE(pool->CanSpawn());
    EXPECT_EQ(pool->Spawn(), nullptr);
    pool->Unspawn(&a);
    ASSERT_TRUE(pool->CanSpawn("FlyText"));
    // A free object is only offered under the name it was registered with.
    EXPECT_FALSE(pool->CanSpawn("Other"));
    LabelObject* again = pool->Spawn("FlyText");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Target(), &a);
    EXPECT_EQ(log, (std::vector<std::string>{"spawn a", "unspawn a", "spawn a"}));
}

TEST_F(ObjectPoolTest, MultiModeSpawnsOneObjectManyTimes) {
    auto* pool = pools.CreatePool<LabelObject>("Shared", 1, fw::SpawnMode::Multi);
    pool->Register(Make(a), false);
    EXPECT_EQ(pool->Spawn(), pool->Spawn());
    // Two spawns minus one unspawn leave one use, and the object can still be spawned again.
    pool->Unspawn(&a);
    EXPECT_TRUE(pool->IsSpawned(pool->Spawn()));
}

TEST_F(ObjectPoolTest, UnusedObjectsAboveCapacityAreReleasedAtTheNextUpdateOldestFirst) {
    auto* pool = pools.CreatePool<LabelObject>("Damage", 1);
    pool->Register(Make(a), true);
    pool->Register(Make(b), true);
    pool->Register(Make(c), true);
    // Here b is given back before a, so b counts as the older one although a was registered first.
    pool->Unspawn(&b);
    pool->Unspawn(&a);
    EXPECT_EQ(pool->Count(), 3); // nothing released inside the calls
    log.clear();
    pools.FrameworkUpdate(0.f, 0.f);
    // Three objects against a capacity of 1 make two too many, and both unused ones go.
    EXPECT_EQ(log, (std::vector<std::string>{"release b", "release a"}));
    EXPECT_EQ(pool->Count(), 1); // c is still in use
}

TEST_F(ObjectPoolTest, LockedObjectsStayAndReleaseAllUnusedTakesTheRest) {
    auto* pool = pools.CreatePool<LabelObject>("Damage", 5);
    // Register returns the object, so it can be locked in the same statement.
    pool->Register(Make(a), false)->SetLocked(true);
    pool->Register(Make(b), false);
    pool->Register(Make(c), true);
    log.clear();
    pools.ReleaseAllUnused();
    // Only b qualifies: a is unused but locked, and c is in use.
    EXPECT_EQ(log, (std::vector<std::string>{"release b"}));
    EXPECT_EQ(pool->Count(), 2);
}

TEST_F(ObjectPoolTest, MisuseThrows) {
    auto* pool = pools.CreatePool<LabelObject>("Damage", 5);
    EXPECT_THROW(pools.CreatePool<LabelObject>("Damage", 5), fw::FrameworkError);
    pool->Register(Make(a), false);
    // The new wrapper is a different object around the same label, so the target is what must be
    // unique in a pool.
    EXPECT_THROW(pool->Register(Make(a), false), fw::FrameworkError);
    EXPECT_THROW(pool->Unspawn(&a), fw::FrameworkError); // not spawned
    EXPECT_THROW(pool->Unspawn(&b), fw::FrameworkError); // not in the pool
}

TEST_F(ObjectPoolTest, DestroyingAPoolReleasesEveryObjectForShutdown) {
    auto* pool = pools.CreatePool<LabelObject>("Damage", 5);
    pool->Register(Make(a), true);
    pool->Register(Make(b), false);
    EXPECT_TRUE(pools.HasPool<LabelObject>("Damage"));
    EXPECT_EQ(pools.GetPool<LabelObject>("Damage"), pool);
    log.clear();
    EXPECT_TRUE(pools.DestroyPool<LabelObject>("Damage"));
    // Being in use does not protect a here: both objects are released, with the shutdown flag set.
    EXPECT_EQ(log, (std::vector<std::string>{"shutdown a", "shutdown b"}));
    EXPECT_FALSE(pools.HasPool<LabelObject>("Damage"));
    EXPECT_FALSE(pools.DestroyPool<LabelObject>("Damage"));
}

} // namespace
