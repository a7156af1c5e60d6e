/*
 * Starts the preloads and holds the start-up until they have reported. m_LoadedFlag is the shared
 * ledger: OnEnter registers the three lists and the dictionary, a list that arrives registers a
 * key for each distinct entry it loads, and the load events mark keys done. OnUpdate goes on when
 * no key is left open, after one check of the skill rows. A key must be spelled the same where it
 * is added and where it is set, or the wait does not end.
 */
#include "game/entry/procedures/ProcedurePreload.h"

#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "framework/events/DictionaryLoadFailedEvent.h"
#include "framework/events/DictionaryLoadedEvent.h"
#include "framework/events/TableLoadFailedEvent.h"
#include "framework/events/TableLoadedEvent.h"
#include "game/core/AssetUtility.h"
#include "game/core/FlyTextComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/ScreenClickEffectComponent.h"
#include "game/core/SpriteAtlasLoadFailureEventArgs.h"
#include "game/core/SpriteAtlasLoadSuccessEventArgs.h"
#include "game/data/DataTableExtension.h"
#include "game/entry/FGuiComponent.h"
#include "game/scene_art/loading/AnimGPUComponent.h"
#include "game/scene_art/loading/AnimGPUDataLoadFailureEventArgs.h"
#include "game/scene_art/loading/AnimGPUDataLoadSuccessEventArgs.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"
#include "game/ui/FguiDescDataLoadFailureEventArgs.h"
#include "game/ui/FguiDescDataLoadSuccessEventArgs.h"

namespace game {

namespace {

// Parses a list file: a JSON array of names. Throws with the asset name and the position of the error.
std::vector<std::string> ParseNameArray(const std::string& assetName, const std::string& text) {
    nlohmann::json doc;
    try {
        // The parse error is thrown again with the asset name in front, since the text alone does
        // not say which list it came from.
        doc = engine::JsonText::Parse(text);
    } catch (const engine::JsonTextError& e) {
        throw std::runtime_error(assetName + ": " + e.what());
    }
    if (!doc.is_array()) throw std::runtime_error(assetName + ": the list must be a JSON array of names");
    std::vector<std::string> names;
    for (size_t i = 0; i < doc.size(); ++i) {
        // One wrong element rejects the whole list. Positions count from 0, so ["a", 3] is
        // reported as element 1.
        if (!doc[i].is_string())
            throw std::runtime_error(assetName + ": element " + std::to_string(i) + " is not a name (text)");
        names.push_back(doc[i].get<std::string>());
    }
    return names;
}

} // namespace

// True for an empty ledger too; OnEnter prevents that case by registering its own keys before the
// first update.
bool ProcedurePreload::AllLoaded() const {
    for (const auto& [key, loaded] : m_LoadedFlag)
        if (!loaded) return false;
    return true;
}

std::vector<std::string> ProcedurePreload::WaitingFor() const {
    std::vector<std::string> pending;
    for (const auto& [key, loaded] : m_LoadedFlag)
        if (!loaded) pending.push_back(key);
    return pending;
}

// Returns false for a key already present, which the list handlers use to skip a second load. The
// existing flag is left as it is, so a finished entry is not reopened.
bool ProcedurePreload::AddFlag(const std::string& key) {
    for (const auto& entry : m_LoadedFlag)
        if (entry.first == key) return false;
    m_LoadedFlag.emplace_back(key, false);
    return true;
}

// An unknown key is ignored, so an event for something this procedure did not register changes
// nothing.
void ProcedurePreload::SetFlag(const std::string& key) {
    for (auto& entry : m_LoadedFlag)
        if (entry.first == key) {
            entry.second = true;
            return;
        }
}

// The table and dictionary loads carry std::any(this), which holds a ProcedurePreload*. The cast
// needs exactly that type, and the address comparison then turns away loads started by other
// objects, whose events can arrive at the same handlers.
bool ProcedurePreload::IsMine(const std::any& userData) const {
    const auto* owner = std::any_cast<ProcedurePreload*>(&userData);
    return owner != nullptr && *owner == this;
}

GameEventSubscriptions::HandlerList ProcedurePreload::Handlers() {
    return {
        {fw::TableLoadedEvent::EventId(),
         fw::EventHandler::Of(this, &ProcedurePreload::OnLoadDataTableSuccess)},
        {fw::TableLoadFailedEvent::EventId(),
         fw::EventHandler::Of(this, &ProcedurePreload::OnLoadDataTableFailure)},
        {fw::DictionaryLoadedEvent::EventId(),
         fw::EventHandler::Of(this, &ProcedurePreload::OnLoadDictionarySuccess)},
        {fw::DictionaryLoadFailedEvent::EventId(),
         fw::EventHandler::Of(this, &ProcedurePreload::OnLoadDictionaryFailure)},
        {FguiDescDataLoadSuccessEventArgs::EventId(),
         fw::EventHandler::Of(this, &ProcedurePreload::OnFguiDescDataLoadSuccess)},
        {FguiDescDataLoadFailureEventArgs::EventId(),
         fw::EventHandler::Of(this, &ProcedurePreload::OnFguiDescDataLoadFailure)},
        {AnimGPUDataLoadSuccessEventArgs::EventId(),
         fw::EventHandler::Of(this, &ProcedurePreload::OnAnimGPUDataLoadSuccess)},
        {AnimGPUDataLoadFailureEventArgs::EventId(),
         fw::EventHandler::Of(this, &ProcedurePreload::OnAnimGPUDataLoadFailure)},
        {SpriteAtlasLoadSuccessEventArgs::EventId(),
         fw::EventHandler::Of(this, &ProcedurePreload::OnSpriteAtlasLoadSuccess)},
        {SpriteAtlasLoadFailureEventArgs::EventId(),
         fw::EventHandler::Of(this, &ProcedurePreload::OnSpriteAtlasLoadFailure)},
    };
}

void ProcedurePreload::OnEnter(fw::ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    // Comes before the first load, so a load that finishes inside its own request is still heard.
    m_Subscriptions.SubscribeAll();
    m_LoadedFlag.clear();
    m_DataTableDict.clear();
    m_FGUIPackageList.clear();
    m_AnimBakedDataList.clear();
    m_Finished = false;
    m_SkillRowsChecked = false;
    m_SkillRowsFailed = false;
    m_Wait.Reset();

    LoadList(AssetUtility::GetDataTableListAsset(), &ProcedurePreload::OnDataTableListLoaded);

    const std::string dictionary = AssetUtility::GetLocalizationAsset("Localization");
    // Registered before ReadData, because SetFlag ignores keys that are not yet in the ledger. The
    // key is the asset path that the loaded event must bring back as DictionaryAssetName.
    AddFlag(dictionary);
    if (fw::LocalizationComponent* localization = GameEntry::Localization())
        localization->ReadData(dictionary, 0, std::any(this));

    LoadList(AssetUtility::GetFGUIPackageListAsset(), &ProcedurePreload::OnFGUIPackageListLoaded);
    LoadList(AssetUtility::GetAnimBakedDataListAsset(), &ProcedurePreload::OnAnimBakedDataListLoaded);

    // The effect and text pools have no key in the ledger, so OnUpdate does not wait for them.
    if (ScreenClickEffectComponent* tapEffect = GameEntry::ScreenClickEffect()) tapEffect->CreatePool();
    if (FlyTextComponent* flyText = GameEntry::FlyText()) {
        flyText->CreateObjectPool(FlyTextTypeEnum::ADD, 10);
        flyText->CreateObjectPool(FlyTextTypeEnum::REDUCE, 100);
        flyText->CreateObjectPool(FlyTextTypeEnum::REDUCE_CRIT, 5);
        flyText->CreateObjectPool(FlyTextTypeEnum::INVINCIBLE, 10);
    }
}

// Registers the list under its asset name and hands its text to onLoaded, which sets the flag
// itself once the text proves well formed. A missing component, a null asset or bad text therefore
// leaves the key open, and OnUpdate keeps waiting.
void ProcedurePreload::LoadList(const std::string& assetName,
                                void (ProcedurePreload::*onLoaded)(const std::string& text)) {
    AddFlag(assetName);
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr) {
        fw::Log::Error("预加载: there is no resource component to load '" + assetName + "'.");
        return;
    }
    fw::LoadAssetCallbacks callbacks;
    // The callback captures this, so the procedure must outlive the request.
    callbacks.success = [this, onLoaded](const std::string& name, std::shared_ptr<const fw::Asset> asset,
                                         float, const std::any&) {
        if (!asset) {
            fw::Log::Error("Can not load list '" + name + "': the load gave no asset.");
            return;
        }
        (this->*onLoaded)(std::string(asset->Text()));
    };
    // A list that cannot be loaded holds the start-up here like every other failed load; it is logged
    // with the asset's name so the stop is never silent.
    callbacks.failure = [](const std::string& name, fw::LoadStatus, const std::string& message,
                           const std::any&) {
        fw::Log::Error("Can not load list '" + name + "' with error message '" + message + "'.");
    };
    resource->LoadAsset(assetName, callbacks);
}

// Works in two steps: the text is checked in full into a local list, and the ledger and
// m_DataTableDict change after that. One bad member thus rejects the list before any table is
// requested.
void ProcedurePreload::OnDataTableListLoaded(const std::string& text) {
    const std::string listAsset = AssetUtility::GetDataTableListAsset();
    // The ordered variant keeps the members in file order, where plain nlohmann::json would sort
    // them by key; tables are requested in that order.
    nlohmann::ordered_json doc;
    try {
        doc = engine::JsonText::ParseOrdered(text);
    } catch (const engine::JsonTextError& e) {
        fw::Log::Error("Can not load list '" + listAsset + "': " + e.what());
        return;
    }
    if (!doc.is_object()) {
        fw::Log::Error("Can not load list '" + listAsset +
                       "': the list must be a JSON object of table names.");
        return;
    }
    std::vector<std::pair<std::string, std::string>> dict;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it->is_string()) {
            fw::Log::Error("Can not load list '" + listAsset + "': member '" + it.key() +
                           "' is not a table name (text).");
            return;
        }
        dict.emplace_back(it.key(), it->get<std::string>());
    }
    // Closing the list's key before its tables are registered does not let the start-up slip
    // through, as AllLoaded is asked in OnUpdate and not here.
    SetFlag(listAsset);
    fw::Log::Info("加载数据表列表成功！");
    m_DataTableDict = std::move(dict);
    fw::DataTableComponent* tables = GameEntry::DataTable();
    for (const auto& [member, tableName] : m_DataTableDict) {
        // OnEnter already reads this one as the dictionary.
        if (tableName == "Localization") continue;
        const std::string asset = AssetUtility::GetDataTableAsset(tableName, true);
        // Two members may name the same table: with X and Y both set to Hero, the second finds the
        // key present and is skipped.
        if (!AddFlag(asset)) continue;
        if (tables != nullptr)
            DataTableExtension::LoadDataTable(*tables, tableName, asset, std::any(this), GameEntry::Event());
    }
}

void ProcedurePreload::OnFGUIPackageListLoaded(const std::string& text) {
    const std::string listAsset = AssetUtility::GetFGUIPackageListAsset();
    try {
        m_FGUIPackageList = ParseNameArray(listAsset, text);
    } catch (const std::exception& e) {
        fw::Log::Error(std::string("Can not load list: ") + e.what());
        return;
    }
    SetFlag(listAsset);
    fw::Log::Info("加载FGUI包名列表成功！");
    FGuiComponent* fgui = GameEntry::FGUI();
    for (const std::string& package : m_FGUIPackageList) {
        // A package Common is filed as FGUI.Common, the same spelling the two FGUI handlers build.
        // The prefix keeps it apart from an AnimBakedData.Common.
        if (!AddFlag("FGUI." + package)) continue;
        if (fgui != nullptr) fgui->LoadFguiDescData(package);
    }
}

void ProcedurePreload::OnAnimBakedDataListLoaded(const std::string& text) {
    const std::string listAsset = AssetUtility::GetAnimBakedDataListAsset();
    try {
        m_AnimBakedDataList = ParseNameArray(listAsset, text);
    } catch (const std::exception& e) {
        fw::Log::Error(std::string("Can not load list: ") + e.what());
        return;
    }
    SetFlag(listAsset);
    fw::Log::Info("加载烘培数据列表成功！");
    AnimGPUComponent* animGpu = GameEntry::AnimGPU();
    for (const std::string& model : m_AnimBakedDataList) {
        // The list entry must equal the PrefabName of the loaded event, since
        // OnAnimGPUDataLoadSuccess rebuilds the key from it.
        if (!AddFlag("AnimBakedData." + model)) continue;
        if (animGpu != nullptr) animGpu->LoadAnimData(model);
    }
}

void ProcedurePreload::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds,
                                float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (!AllLoaded()) {
        m_Wait.Tick(realElapseSeconds, *this);
        return;
    }
    if (!m_SkillRowsChecked) {
        // Set before the check, so the rows are examined and their problems logged once per entry
        // and not on each update. The check sits behind AllLoaded because it needs the tables in
        // place.
        m_SkillRowsChecked = true;
        if (const RoleSkillControllerRegistry* controllers = RoleSkillControllerRegistry::Current()) {
            for (const std::string& problem : ShortSkillRows(*controllers)) {
                fw::Log::Error("Can not load the skill tables: {0}.", problem);
                m_SkillRowsFailed = true;
            }
        }
    }
    // Short skill rows stop the start-up here for the rest of this visit; the reasons were logged
    // when they were found.
    if (m_SkillRowsFailed) return;
    // The next procedure is found by class name among the registered states, and typeid(*state)
    // then gives its runtime type for the change. The return keeps the completion step below from
    // running after this procedure has been left.
    for (auto* state : procedureOwner.AllStates()) {
        auto* procedure = dynamic_cast<ProcedureBase*>(state);
        if (procedure != nullptr && procedure->ShortClassName() == NextProcedureClass) {
            procedureOwner.ChangeState(typeid(*state));
            return;
        }
    }
    // A start-up whose procedures leave out the preparation (a test may register fewer) ends here.
    if (!m_Finished) {
        m_Finished = true;
        fw::Log::Info("预加载完成: every load is done.");
    }
}

void ProcedurePreload::OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) {
    m_Subscriptions.UnsubscribeAll();
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedurePreload::OnLoadDataTableSuccess(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const fw::TableLoadedEvent&>(e);
    if (!IsMine(args.UserData)) return;
    SetFlag(args.DataTableAssetName);
}

// The key stays open after the error, so the start-up waits here and WaitingFor keeps naming the
// table.
void ProcedurePreload::OnLoadDataTableFailure(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const fw::TableLoadFailedEvent&>(e);
    if (!IsMine(args.UserData)) return;
    fw::Log::Error("Can not load data table '{0}' from '{1}' with error message '{2}'.",
                   args.DataTableAssetName, args.DataTableAssetName, args.ErrorMessage);
}

void ProcedurePreload::OnLoadDictionarySuccess(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const fw::DictionaryLoadedEvent&>(e);
    if (!IsMine(args.UserData)) return;
    SetFlag(args.DictionaryAssetName);
}

// As with a table, no flag is set, and the start-up does not pass without its dictionary.
void ProcedurePreload::OnLoadDictionaryFailure(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const fw::DictionaryLoadFailedEvent&>(e);
    if (!IsMine(args.UserData)) return;
    fw::Log::Error("Can not load dictionary '{0}' from '{1}' with error message '{2}'.",
                   args.DictionaryAssetName, args.DictionaryAssetName, args.ErrorMessage);
}

void ProcedurePreload::OnFguiDescDataLoadSuccess(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const FguiDescDataLoadSuccessEventArgs&>(e);
    // The package is added before its key closes, so once the last key closes the packages that
    // were read have already been handed to FGUI.
    if (FGuiComponent* fgui = GameEntry::FGUI()) fgui->AddPackage(args.PackageName);
    SetFlag("FGUI." + args.PackageName);
}

void ProcedurePreload::OnFguiDescDataLoadFailure(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const FguiDescDataLoadFailureEventArgs&>(e);
    fw::Log::Error("加载FGUI描述文件失败！包名:" + args.PackageName + " 错误信息：" + args.ErrorMessage);
    // A package that cannot be read is left out, and the start-up goes on without it: what needs it
    // fails on its own, naming itself (a form of the package does not open), rather than the whole
    // start-up waiting here for a package that will never come.
    SetFlag("FGUI." + args.PackageName);
}

void ProcedurePreload::OnAnimGPUDataLoadSuccess(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const AnimGPUDataLoadSuccessEventArgs&>(e);
    SetFlag("AnimBakedData." + args.PrefabName);
}

// Unlike a failed FGUI package, a failed model keeps its key open and holds the start-up.
void ProcedurePreload::OnAnimGPUDataLoadFailure(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const AnimGPUDataLoadFailureEventArgs&>(e);
    fw::Log::Error("无法加载资源： '{0}' ，错误信息： '{1}'.", args.AssetName, args.ErrorMsg);
}

void ProcedurePreload::OnSpriteAtlasLoadSuccess(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const SpriteAtlasLoadSuccessEventArgs&>(e);
    // SetFlag looks for the atlas name with this prefix and does nothing if no such key was
    // registered.
    SetFlag("SpriteAtlas." + args.AtlasName);
}

void ProcedurePreload::OnSpriteAtlasLoadFailure(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const SpriteAtlasLoadFailureEventArgs&>(e);
    fw::Log::Error("Can not load sprite atlas '{0}' from '{1}' with error message '{2}'.", args.AtlasName,
                   args.Assetname, args.ErrorMessage);
}

} // namespace game
