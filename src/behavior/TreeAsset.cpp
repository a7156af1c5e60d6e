/*
 * Turns the JSON text of a tree file into a shared asset and makes instances from it. Parse checks
 * the frame of the file, copies the variables and the root node, and makes a trial instance, in
 * which the entries and tasks themselves are checked. Instantiate fills the variables, builds the
 * tasks recursively with Build, then calls OnLoad on them, and leaves size hints in the asset for
 * the next instance. TreeLibrary parses a path once and hands out the same asset afterwards.
 */
#include "behavior/TreeAsset.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "behavior/Composites.h"
#include "engine/AssetDatabase.h"
#include "engine/ContentError.h"
#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/core/JsonText.h"

namespace bt {

namespace {

constexpr std::string_view kFormat = "bt/1";

// The kinds a tree variable may be declared with, and how its authored value is read.
struct VariableKind {
    std::string_view name;
    void (*fill)(Variables& variables, const std::string& name, const nlohmann::json* value);
};

// Without a value the variable starts as T{}: an int as 0, a string as empty text.
template <class T, T (*Read)(const nlohmann::json&, std::string_view)>
void FillWith(Variables& variables, const std::string& name, const nlohmann::json* value) {
    variables.Set<T>(name, value == nullptr ? T{} : Read(*value, name));
}
// Object references take no value from a tree file, so the variable starts empty. An explicit null
// still passes, since FillVariables hands it on as nullptr.
template <class T>
void FillEmpty(Variables& variables, const std::string& name, const nlohmann::json* value) {
    if (value != nullptr) throw std::runtime_error(engine::JsonText::Quoted(name) + " takes no value");
    variables.Set<T>(name, T{});
}

// Names are compared exactly, so "Int" is an unknown type. A new kind needs its own row, with a
// fill function that accepts nullptr for a missing value.
constexpr std::array kVariableKinds{
    VariableKind{"float", &FillWith<float, &engine::content::ReadFloat>},
    VariableKind{"int", &FillWith<int, &engine::content::ReadInt>},
    VariableKind{"bool", &FillWith<bool, &engine::content::ReadBool>},
    VariableKind{"string", &FillWith<std::string, &engine::content::ReadString>},
    VariableKind{"Vector3", &FillWith<engine::Vector3, &engine::content::ReadVector3>},
    VariableKind{"GameObject", &FillEmpty<engine::Ref<engine::GameObject>>},
    VariableKind{"GameObjectList", &FillEmpty<std::vector<engine::Ref<engine::GameObject>>>},
};

const VariableKind* FindKind(std::string_view name) {
    for (const VariableKind& kind : kVariableKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

// The members a task node may have besides its fields.
bool IsNodeMember(std::string_view key) {
    // Through this list a misspelt member such as "childs" fails the load instead of being
    // ignored. A member that Build starts to read has to be added here as well.
    return key == "type" || key == "id" || key == "fields" || key == "children" || key == "abort";
}

// The match is exact: "self" throws just as a number does. A node without 'abort' never gets here
// and keeps the composite's own setting.
AbortType ReadAbort(const nlohmann::json& value, const std::string& where) {
    if (value.is_string()) {
        const std::string& name = value.get_ref<const std::string&>();
        if (name == "None") return AbortType::None;
        if (name == "Self") return AbortType::Self;
        if (name == "Lower") return AbortType::Lower;
        if (name == "Both") return AbortType::Both;
    }
    throw engine::ContentError(where + ": 'abort' is not None, Self, Lower or Both.");
}

} // namespace

void RegisterBuiltInTasks(TaskRegistry& registry) {
    registry.Register<Sequence>("bt.Sequence");
    registry.Register<Selector>("bt.Selector");
}

std::shared_ptr<const TreeAsset> TreeAsset::Parse(std::string_view text, const std::string& sourceName,
                                                  const TaskRegistry& registry) {
    nlohmann::json doc;
    try {
        doc = engine::JsonText::Parse(text);
    } catch (const engine::JsonTextError& e) {
        throw engine::ContentError(sourceName + ": " + e.what());
    }
    if (!doc.is_object()) throw engine::ContentError(sourceName + ": a tree file is one JSON object.");
    auto format = doc.find("format");
    // Comes before the other members are read, so a file of another format is refused for its
    // format and not for some detail of its contents.
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormat)
        throw engine::ContentError(sourceName + ": format is not \"" + std::string(kFormat) + "\".");

    std::shared_ptr<TreeAsset> asset(new TreeAsset(registry));
    asset->m_Source = sourceName;
    // get throws when a member is of another kind. A missing member is no fault and leaves the
    // asset's initial value.
    try {
        if (auto name = doc.find("name"); name != doc.end()) asset->m_Name = name->get<std::string>();
        if (auto restart = doc.find("restartOnComplete"); restart != doc.end())
            asset->m_RestartOnComplete = restart->get<bool>();
    } catch (const nlohmann::json::exception&) {
        throw engine::ContentError(sourceName +
                                   ": 'name' must be text and 'restartOnComplete' true or false.");
    }
    // Only the list itself is checked here; its entries are judged by FillVariables during the
    // trial instance.
    if (auto variables = doc.find("variables"); variables != doc.end()) {
        if (!variables->is_array()) throw engine::ContentError(sourceName + ": 'variables' is not a list.");
        asset->m_Variables = *variables;
    }
    auto root = doc.find("root");
    if (root == doc.end()) throw engine::ContentError(sourceName + ": the tree has no root task.");
    asset->m_Root = *root;

    // Made once here so that every fault shows at load rather than when a monster first runs it.
    asset->Instantiate(nullptr);
    return asset;
}

void TreeAsset::FillVariables(Variables& variables) const {
    for (size_t i = 0; i < m_Variables.size(); ++i) {
        const nlohmann::json& entry = m_Variables[i];
        std::string where = m_Source + ": variables/" + std::to_string(i);
        // Each contains has to precede its [], because operator[] on a const JSON object requires
        // the key to exist.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("type") || !entry["type"].is_string())
            throw engine::ContentError(where + ": a variable needs a name and a type.");
        std::string name = entry["name"].get<std::string>();
        std::string type = entry["type"].get<std::string>();
        const VariableKind* kind = FindKind(type);
        if (kind == nullptr)
            throw engine::ContentError(where + ": variable " + engine::JsonText::Quoted(name) +
                                       " has the unknown type " + engine::JsonText::Quoted(type) + ".");
        if (variables.Has(name))
            throw engine::ContentError(where + ": variable " + engine::JsonText::Quoted(name) +
                                       " is declared twice.");
        auto value = entry.find("value");
        try {
            kind->fill(variables, name, value == entry.end() || value->is_null() ? nullptr : &*value);
        } catch (const std::exception& e) {
            // Adds the file and the entry's index, counted from 0, to the message of the reader:
            // the third variable is reported at variables/2.
            throw engine::ContentError(where + ": variable " + engine::JsonText::Quoted(name) + ": " +
                                       e.what() + ".");
        }
    }
}

// Makes the task of one node and, through itself, all those below it. Add comes before the
// children and Close after them, so the calls nest: a root with children A and B gives Add root,
// Add A, Close A, Add B, Close B, Close root. On a throw the unique_ptrs free the tasks made so
// far.
std::unique_ptr<Task> TreeAsset::Build(const nlohmann::json& node, const std::string& place,
                                       TreeInstance& instance, engine::GameObject* owner,
                                       TaskIds& ids) const {
    std::string where = m_Source + ": " + place;
    if (!node.is_object()) throw engine::ContentError(where + ": a task is a JSON object.");
    auto type = node.find("type");
    if (type == node.end() || !type->is_string())
        throw engine::ContentError(where + ": the task names no type.");
    const std::string& typeName = type->get_ref<const std::string&>();
    std::unique_ptr<Task> task = m_Registry.Create(typeName);
    if (!task)
        throw engine::ContentError(where + ": the task " + engine::JsonText::Quoted(typeName) +
                                   " is not registered.");
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!IsNodeMember(it.key()))
            throw engine::ContentError(where + ": the task has the unknown member " +
                                       engine::JsonText::Quoted(it.key()) + ".");
    // Set ahead of Describe, so Describe can already ask for Owner; during the trial instance that
    // is null.
    task->SetOwner(owner);

    // The binder keeps a reference to the fields, so the empty object must outlive it; a temporary
    // would not.
    static const nlohmann::json kNoFields = nlohmann::json::object();
    auto fields = node.find("fields");
    if (fields != node.end() && !fields->is_object())
        throw engine::ContentError(where + ": 'fields' is not an object.");
    FieldBinder binder(fields == node.end() ? kNoFields : *fields, instance.variables,
                       where + " (" + typeName + ")", &ids);
    try {
        task->Describe(binder);
    } catch (const std::invalid_argument& e) {
        // Passed on without a prefix, because the binder's messages already begin with the place
        // and type name it was given.
        throw engine::ContentError(e.what());
    }
    // Only meaningful after Describe, which records the known names as it runs.
    std::vector<std::string> unknown = binder.Unknown();
    if (!unknown.empty())
        throw engine::ContentError(where + ": the task " + engine::JsonText::Quoted(typeName) +
                                   " has no field " + engine::JsonText::Quoted(unknown.front()) + ".");

    uint32_t slot = 0;
    try {
        slot = instance.plan.Add(*task);
    } catch (const std::length_error& e) {
        throw engine::ContentError(where + ": " + e.what() + ".");
    }
    // The id is entered after Describe and before the children are built. A task therefore cannot
    // link to itself, but its descendants and later siblings can link to it. The map holds plain
    // pointers, which stay valid while the unique_ptr moves to the parent.
    if (auto id = node.find("id"); id != node.end()) {
        if (!id->is_string()) throw engine::ContentError(where + ": 'id' is not text.");
        if (!ids.emplace(id->get<std::string>(), task.get()).second)
            throw engine::ContentError(where + ": the id " +
                                       engine::JsonText::Quoted(id->get<std::string>()) + " is given twice.");
    }

    // Null for a task that is no composite, which then may not have the members at all: even an
    // empty 'children' list or an 'abort' of None is refused.
    auto* composite = dynamic_cast<Composite*>(task.get());
    if (auto abort = node.find("abort"); abort != node.end()) {
        if (composite == nullptr)
            throw engine::ContentError(where + ": only a composite task takes 'abort'.");
        composite->SetAbortType(ReadAbort(*abort, where));
    }
    if (auto children = node.find("children"); children != node.end()) {
        if (composite == nullptr)
            throw engine::ContentError(where + ": the task " + engine::JsonText::Quoted(typeName) +
                                       " takes no children.");
        if (!children->is_array()) throw engine::ContentError(where + ": 'children' is not a list.");
        composite->ReserveChildren(children->size());
        for (size_t i = 0; i < children->size(); ++i)
            composite->AddChild(
                Build((*children)[i], place + "/children/" + std::to_string(i), instance, owner, ids));
    }
    instance.plan.Close(slot);
    return task;
}

// Runs for the trial in Parse with a null owner too, so the Describe and OnLoad of a task must
// cope with having no owner.
std::unique_ptr<TreeInstance> TreeAsset::Instantiate(engine::GameObject* owner) const {
    // One block for the whole instance, as large as the last one needed.
    TreeMemory::Handle memory = TreeMemory::Make(m_InstanceBytes);
    // Taken before the handle moves into the instance, since Used is still needed at the end.
    TreeMemory& filled = *memory;
    TreeMemory::Filling filling(filled);
    auto instance = std::make_unique<TreeInstance>();
    instance->memory = std::move(memory);
    instance->name = m_Name;
    instance->restartOnComplete = m_RestartOnComplete;
    // The slots first, right after the instance, as large as the last instance needed.
    instance->plan.Reserve(m_TaskCount);
    FillVariables(instance->variables);
    TaskIds ids;
    instance->root = Build(m_Root, "root", *instance, owner, ids);
    // Waits until the whole tree stands, so OnLoad can use children and linked tasks whatever
    // their position.
    for (size_t i = 0; i < instance->plan.Size(); ++i)
        instance->plan.TaskAt(i).OnLoad();
    // Measured after OnLoad, so memory it takes from the block counts too. The maximum keeps the
    // hint from shrinking: after 4096 bytes, an instance using 3000 leaves it at 4096. Thanks to
    // the trial, the first real instance already starts with both hints.
    m_InstanceBytes = std::max(m_InstanceBytes, filled.Used());
    m_TaskCount = instance->plan.Size();
    return instance;
}

// The path text is the key, so two spellings of one path give two assets. A load that throws
// stores nothing, and the next call reads the file again.
std::shared_ptr<const TreeAsset> TreeLibrary::Load(std::string_view assetPath) {
    if (auto it = m_Trees.find(assetPath); it != m_Trees.end()) return it->second;
    std::optional<std::string> text = m_Assets.ReadText(assetPath);
    if (!text) throw engine::ContentError(std::string(assetPath) + ": the tree file cannot be read.");
    auto asset = TreeAsset::Parse(*text, std::string(assetPath), m_Registry);
    m_Trees.emplace(std::string(assetPath), asset);
    return asset;
}

} // namespace bt
