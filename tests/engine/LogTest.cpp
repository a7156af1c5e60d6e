/*
 * Checks that log records reach a sink unchanged, that a guard turns an exception into a record,
 * and how the console lays out a record. The first two put a memory sink in place for a scope and
 * read its lines back; the layout is checked on the returned text alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // The exception ends inside RunGuarded, which reports it as false.
    bool ok = RunGuarded("Timer.Update", [] { throw std::runtime_error("boom"); });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Timer.Update: boom"));
}

TEST(ConsoleSink, ARecordOfSeveralLinesIndentsItsFurtherLinesUnderItsText) {
    struct Case {
        LogLevel level;
        std::string text;
        std::string stamp;
        std::string printed;
    };
    // Further lines are padded to the width of stamp and tag: 7 columns for "[Info] ", 10 for
    // "[Warning] ". Empty lines get no padding, and "\r\n" comes out as "\n".
    const std::vector<Case> cases = {
        {LogLevel::Info, "Game started.", "", "[Info] Game started.\n"},
        {LogLevel::Info, "登录回调：\n{\"Code\":200}", "", "[Info] 登录回调：\n       {\"Code\":200}\n"},
        {LogLevel::Warning, "first\r\nsecond\n\nthird", "",
         "[Warning] first\n          second\n\n          third\n"},
        {LogLevel::Error, "one\ntwo", "    12     0.200s ",
         "    12     0.200s [Error] one\n                          two\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsoleSink::Format(c.level, c.text, c.stamp), c.printed) << c.text;
}
