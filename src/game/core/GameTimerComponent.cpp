#include "game/core/GameTimerComponent.h"

#include <string>

#include "engine/Time.h"
#include "engine/core/Guard.h"
#include "game/core/CustomComponentOrder.h"

namespace game {

int GameTimerComponent::s_SerialId = 0;

GameTimerComponent::GameTimerComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("GameTimerComponent"));
}

int GameTimerComponent::CreateTimerId() {
    return s_SerialId++;
}

std::shared_ptr<GameTimer> GameTimerComponent::CreateTimer() {
    const int id = CreateTimerId();
    auto timer = std::make_shared<GameTimer>(id);
    m_WaitToAddGameTimerDict[id] = timer;
    return timer;
}

void GameTimerComponent::OnStart() {
    // The maps already exist; timers that other components made before this start are kept.
    m_IsRunning = true;
}

void GameTimerComponent::OnFrameUpdate() {
    UpdateTimers(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

void GameTimerComponent::UpdateTimers(float deltaTime, float realDeltaTime) {
    if (!m_IsRunning) return;

    m_DestryedTimerIdList.clear();
    for (const auto& [id, timer] : m_GameTimerDict) {
        if (timer->IsDestroyed()) m_DestryedTimerIdList.push_back(id);
    }
    for (int id : m_DestryedTimerIdList)
        m_GameTimerDict.erase(id);

    for (auto& [id, timer] : m_WaitToAddGameTimerDict)
        m_GameTimerDict[id] = timer;
    m_WaitToAddGameTimerDict.clear();

    std::lock_guard<std::mutex> lock(m_GameTimerDictLock);
    // Handlers add new timers only to the waiting map and destroy by marking, so the live map does
    // not change during the visit.
    for (auto& [id, timer] : m_GameTimerDict) {
        if (timer->IsDestroyed()) continue;
        try {
            timer->Update(deltaTime, realDeltaTime);
        } catch (...) {
            engine::ReportUnitException("GameTimer " + std::to_string(id), std::current_exception());
        }
    }
}

} // namespace game
