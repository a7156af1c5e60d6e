#pragma once
// What the scene triggers did, for the run's report: the enters and exits each trigger object sent
// to its executers, and how often each executer class's enter action ran. Reset when a battle starts.
#include <map>
#include <string>

namespace game {

class SceneTriggerTally {
public:
    struct Trigger {
        int enter = 0;
        int exit = 0;
    };

    static void Reset();
    static void CountEnter(const std::string& trigger);
    static void CountExit(const std::string& trigger);
    static void CountRun(const std::string& executerClass);

    static const std::map<std::string, Trigger>& Triggers();
    static const std::map<std::string, int>& Executers();
};

} // namespace game
