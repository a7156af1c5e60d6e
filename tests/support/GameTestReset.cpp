// Every game test starts with fresh managers and services and an empty reference pool: what a test
// made is dropped when it ends, so no test leans on what another one left behind, in any order.
#include <gtest/gtest.h>

#include "framework/ReferencePool.h"
#include "game/base/SingletonBase.h"
#include "game/scene_art/render/PathLine.h"

namespace {

class GameTestReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        game::SingletonRegistry::ResetAll();
        fw::ReferencePool::ClearAll();
        game::PathLine::ForgetShown();
    }
};

const bool Installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new GameTestReset);
    return true;
}();

} // namespace
