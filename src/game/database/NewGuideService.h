/*
 * Keeps the guide progress as three ids and two lists of completed ids. VisitKeys hands each field
 * by reference to the visitor, so one list of keys serves for filling the fields as well as for
 * reading them.
 */
#pragma once
// The service of the "NewGuide" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"

namespace game {

class NewGuideService : public CheckedFieldService<NewGuideService> {
    friend class SingletonBase<NewGuideService>;

public:
    int WillGuideId = 0;
    int CurrentGuideId = 0;
    int CurrentGuideGroupId = 0;
    DBList<int> CompleteGuideIdList;
    DBList<int> CompleteGuideGroupIdList;

    static constexpr const char* CheckedName = "NewGuideService";

    std::string ServiceName() const override { return Constant::DBModule::NewGuide; }

    template <class V> void VisitKeys(V& v) {
        // The text is what ties a stored value to its field: changing it loses the link to values
        // saved under the old key.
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
