#include <gtest/gtest.h>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(Log, SinkKeepsLevelAndExactText) {
    MemorySink sink;
    ScopedSink scope(sink);
    Logger::Write(LogLevel::Error, "场景配置数据id=1没找到！");
    ASSERT_EQ(sink.Lines().size(), 1u);
    EXPECT_EQ(sink.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(sink.Lines()[0].text, "场景配置数据id=1没找到！");
}

TEST(Guard, ExceptionIsLoggedWithUnitNameAndWorkGoesOn) {
    MemorySink sink;
    ScopedSink scope(sink);
    bool ok = RunGuarded("Timer.Update", [] { throw std::runtime_error("boom"); });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Timer.Update: boom"));
}
