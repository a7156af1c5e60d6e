#pragma once
// The service of the "Recruit" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"
#include "game/database/DBRecruitProgress.h"

namespace game {

class RecruitService : public BaseService<RecruitService> {
    friend class SingletonBase<RecruitService>;

public:
    DBList<DBRef<DBRecruitProgress>> RecruitProgressList;
    bool IsFarstRecruit = false;
    fw::DateTime RefreshFreeTime;

    std::string ServiceName() const override { return Constant::DBModule::Recruit; }

    // Refuses to load from the file when the file is missing. A text handed in (a cloud restore of a
    // module that is missing locally) loads without a file.
    void LoadData(std::optional<std::string_view> dataSource) override {
        RequireModuleFile(dataSource, "RecruitService");
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

    template <class V> void VisitKeys(V& v) {
        v("RecruitProgressList", RecruitProgressList);
        v("IsFarstRecruit", IsFarstRecruit);
        v("RefreshFreeTime", RefreshFreeTime);
    }

private:
    RecruitService() = default;
};

} // namespace game
