#pragma once
// Loads everything the game reads without waiting later: every data table of the table list, the
// localization table, the description files of the UI packages and the baked animation data of the enemy
// models; fills the tap-effect and floating-text pools. A sprite atlas loaded meanwhile sets its flag
// ("SpriteAtlas.{name}") when preload waits for it, and a failed one is logged. Every started load is a flag,
// set when it succeeds; the procedure moves on in the first update that finds every flag set. A failed load
// is logged and keeps its flag unset, so the start-up stays here.
#include <string>
#include <vector>

#include "framework/EventHandler.h"
#include "framework/GameEventArgs.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/entry/procedures/PendingWaitReport.h"
#include "game/entry/procedures/ProcedureBase.h"

namespace game {

class ProcedurePreload : public ProcedureBase {
public:
    std::string ProcedureName() const override { return "预加载流程"; }

    // The class name of the procedure that follows preload.
    static constexpr const char* NextProcedureClass = "ProcedurePrepare";

    // One entry per started load, in the order started; false until that load succeeds.
    const std::vector<std::pair<std::string, bool>>& LoadedFlags() const { return m_LoadedFlag; }
    bool AllLoaded() const;
    std::vector<std::string> WaitingFor() const override;

    // The parsed table list (member name, table name), in document order.
    std::vector<std::pair<std::string, std::string>> m_DataTableDict;
    std::vector<std::string> m_FGUIPackageList;
    std::vector<std::string> m_AnimBakedDataList;

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    // Adds a flag; false when the key is already there (a name that repeats in its list loads once).
    bool AddFlag(const std::string& key);
    void SetFlag(const std::string& key);
    void LoadList(const std::string& assetName, void (ProcedurePreload::*onLoaded)(const std::string& text));
    void OnDataTableListLoaded(const std::string& text);
    void OnFGUIPackageListLoaded(const std::string& text);
    void OnAnimBakedDataListLoaded(const std::string& text);
    bool IsMine(const std::any& userData) const;

    void OnLoadDataTableSuccess(void* sender, const fw::GameEventArgs& e);
    void OnLoadDataTableFailure(void* sender, const fw::GameEventArgs& e);
    void OnLoadDictionarySuccess(void* sender, const fw::GameEventArgs& e);
    void OnLoadDictionaryFailure(void* sender, const fw::GameEventArgs& e);
    void OnFguiDescDataLoadSuccess(void* sender, const fw::GameEventArgs& e);
    void OnFguiDescDataLoadFailure(void* sender, const fw::GameEventArgs& e);
    void OnAnimGPUDataLoadSuccess(void* sender, const fw::GameEventArgs& e);
    void OnAnimGPUDataLoadFailure(void* sender, const fw::GameEventArgs& e);
    void OnSpriteAtlasLoadSuccess(void* sender, const fw::GameEventArgs& e);
    void OnSpriteAtlasLoadFailure(void* sender, const fw::GameEventArgs& e);
    GameEventSubscriptions::HandlerList Handlers();

    std::vector<std::pair<std::string, bool>> m_LoadedFlag;
    GameEventSubscriptions m_Subscriptions{Handlers()};
    bool m_Finished = false;
    // The skill tables are checked against the controller classes once everything has loaded; rows short
    // of what their classes read fail the load and hold the start-up here.
    bool m_SkillRowsChecked = false;
    bool m_SkillRowsFailed = false;
    PendingWaitReport m_Wait;
};

} // namespace game
