#pragma once
// The service of the "NewGuide" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"

namespace game {

class NewGuideService : public BaseService<NewGuideService> {
    friend class SingletonBase<NewGuideService>;

public:
    int WillGuideId = 0;
    int CurrentGuideId = 0;
    int CurrentGuideGroupId = 0;
    DBList<int> CompleteGuideIdList;
    DBList<int> CompleteGuideGroupIdList;

    std::string ServiceName() const override { return Constant::DBModule::NewGuide; }

    // Refuses to load from the file when the file is missing. A text handed in (a cloud restore of a
    // module that is missing locally) loads without a file.
    void LoadData(std::optional<std::string_view> dataSource) override {
        RequireModuleFile(dataSource, "NewGuideService");
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

    template <class V> void VisitKeys(V& v) {
        v("WillGuideId", WillGuideId);
        v("CurrentGuideId", CurrentGuideId);
        v("CurrentGuideGroupId", CurrentGuideGroupId);
        v("CompleteGuideIdList", CompleteGuideIdList);
        v("CompleteGuideGroupIdList", CompleteGuideGroupIdList);
    }

private:
    NewGuideService() = default;
};

} // namespace game
