#pragma once
// The service of the "Vault" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBVaultInfo.h"

namespace game {

class VaultService : public TypedFieldService<VaultService> {
    friend class SingletonBase<VaultService>;

public:
    DBDict<int, DBRef<DBVaultInfo>> VaultInfos;

    std::string ServiceName() const override { return Constant::DBModule::Vault; }

    template <class V> void VisitKeys(V& v) { v("VaultInfos", VaultInfos); }

private:
    VaultService() = default;
};

} // namespace game
