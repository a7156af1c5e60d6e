#pragma once
// Raised (queued) when a data table failed to load.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class TableLoadFailedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.TableLoadFailedEvent";
    static int EventId() { return EventIdOf<TableLoadFailedEvent>(); }
    int Id() const override { return EventId(); }

    static TableLoadFailedEvent* Create(const std::string& dataTableAssetName,
                                        const std::string& errorMessage, const std::any& userData) {
        auto* e = ReferencePool::Acquire<TableLoadFailedEvent>();
        e->DataTableAssetName = dataTableAssetName;
        e->ErrorMessage = errorMessage;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        DataTableAssetName = {};
        ErrorMessage = {};
        UserData = {};
    }

    std::string DataTableAssetName;
    std::string ErrorMessage;
    std::any UserData;
};

} // namespace fw
