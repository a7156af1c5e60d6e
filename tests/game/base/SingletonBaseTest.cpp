#include "game/base/SingletonBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

std::vector<std::string>& Destroyed() {
    static std::vector<std::string> names;
    return names;
}

struct Second;

// Its destructor reaches the second singleton again, as a manager's clean-up may reach another manager.
struct First : SingletonBase<First> {
    int value = 0;
    ~First();
};

struct Second : SingletonBase<Second> {
    ~Second() { Destroyed().push_back("Second"); }
};

First::~First() {
    Destroyed().push_back("First");
    Second::Instance();
}

TEST(SingletonBaseTest, InstanceIsMadeOnFirstUseAndStaysTheSame) {
    First& first = First::Instance();
    first.value = 7;
    EXPECT_EQ(&First::Instance(), &first);
    EXPECT_EQ(First::Instance().value, 7);
}

TEST(SingletonBaseTest, ResetAllDestroysTheNewestFirstAndTheNextInstanceIsFresh) {
    SingletonRegistry::ResetAll();
    Destroyed().clear();
    First::Instance().value = 7;
    Second::Instance();
    EXPECT_EQ(SingletonRegistry::LiveCount(), 2u);

    SingletonRegistry::ResetAll();
    // The newer goes first; the instance the older one's destructor made again goes as well.
    EXPECT_EQ(Destroyed(), (std::vector<std::string>{"Second", "First", "Second"}));
    EXPECT_EQ(SingletonRegistry::LiveCount(), 0u);
    EXPECT_EQ(First::Instance().value, 0);
}

} // namespace
} // namespace game
