#pragma once
// Raised (queued) when a data table was loaded.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class TableLoadedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.TableLoadedEvent";
    static int EventId() { return EventIdOf<TableLoadedEvent>(); }
    int Id() const override { return EventId(); }

    static TableLoadedEvent* Create(const std::string& dataTableAssetName, float duration,
                                    const std::any& userData) {
        auto* e = ReferencePool::Acquire<TableLoadedEvent>();
        e->DataTableAssetName = dataTableAssetName;
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        DataTableAssetName = {};
        Duration = 0.f;
        UserData = {};
    }

    std::string DataTableAssetName;
    float Duration = 0.f;
    std::any UserData;
};

} // namespace fw
