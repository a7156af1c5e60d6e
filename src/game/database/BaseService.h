#pragma once
// The base of the module services. A module file holds one JSON object whose members are the
// module's keys; each member's value is a JSON string holding the JSON text of one field. The base
// turns such a text into the key table and back; each service copies the keys into its typed fields
// after a load (ReadTypedFields) and rebuilds the table from them before a save (WriteTypedFields),
// listing its keys in VisitKeys:
//
//     template <class V> void VisitKeys(V& v) { v("EnergyNum", EnergyNum); ... }
//
// Every save writes every key and every member of its records, so a module text that lacks one is
// damaged, unless the key is listed as one an older save may lack: v("Key", field, MayBeAbsent).
//
// The key texts are JSON: the members that read and write them are defined in BaseServiceJson.h and
// compiled once for every service, in DBServiceFields.cpp.
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "game/base/SingletonBase.h"
#include "game/database/DBException.h"
#include "game/database/DBKeyTableText.h"
#include "game/database/DBLoadWatch.h"
#include "game/database/DBModule.h"
#include "game/database/DBService.h"
#include "game/database/DBTypes.h"
#include "game/database/IService.h"

namespace game {

// Marks a key that saves of an older version do not hold: absent, it reads as its absent value.
struct DBKeyMayBeAbsent {};
inline constexpr DBKeyMayBeAbsent MayBeAbsent{};

namespace db_detail {

template <class X> struct IsRef : std::false_type {};
template <class X> struct IsRef<DBRef<X>> : std::true_type {};

// The value of a key that is absent: a new record, an empty list or map, 0, false or the default date.
template <class X> X AbsentValue() {
    if constexpr (IsRef<X>::value) {
        return std::make_shared<typename X::element_type>();
    } else {
        return X{};
    }
}

} // namespace db_detail

template <class T> class BaseService : public SingletonBase<T>, public IService {
public:
    DBKeyTable KeyValuePairs;

    const DBKeyTable& SourceData() const override { return KeyValuePairs; }

    std::string FirstDamagedKey(std::string_view text) const override;

    bool HasModule() const override { return DBService::Instance().HasModule(ServiceName()); }

    // Fills the key table from a module text, read from the module's file when no text is given.
    // A text that is not an object of string members is damaged: the file it came from is kept aside
    // and the previous table stays (empty at start-up), so every key reads as absent.
    void LoadData(std::optional<std::string_view> dataSource) override {
        m_FromFile = !dataSource.has_value();
        std::string text = m_FromFile ? DBService::Instance().Load(ServiceName()) : std::string(*dataSource);
        std::optional<DBKeyTable> table = DBKeyTableText::Parse(text);
        m_TextIsTable = table.has_value();
        if (!table) {
            ReportDamaged(m_FromFile ? "" : "(传入的数据)", "不是键值表");
            return;
        }
        KeyValuePairs = std::move(*table);
    }

    // Writes the key table as it was last built, asking the red dots to refresh.
    bool SaveData() override { return SaveData(true); }

    // Writes the key table as it was last built.
    virtual bool SaveData(bool updateRedTag) {
        return DBService::Instance().Save(ServiceName(), DBKeyTableText::ToText(KeyValuePairs), updateRedTag);
    }

protected:
    BaseService() = default;

    // The value of one key read as type X; an absent key gives AbsentValue. A value that is not JSON
    // of type X throws fw::JsonError.
    template <class X> X GetData(const std::string& key) const;

    // Copies every key into its typed field. A key whose value does not read as its field's type is
    // damaged data: that field takes its absent value, the message is logged, and a file the module
    // came from is kept aside before any later save replaces it. Loading never stops on it.
    void ReadTypedFields();

    // Rebuilds the key table from the typed fields, in the service's key order.
    void WriteTypedFields();

    // A checking service refuses to load from the file when the file is missing. The check is made
    // only when no text is handed in: restoring a module from the cloud works whether or not the
    // module exists locally.
    void RequireModuleFile(const std::optional<std::string_view>& dataSource,
                           std::string_view className) const {
        if (dataSource.has_value() || HasModule()) return;
        throw DBException(std::string(className) + ": => 本地存储数据找不到模块" + ServiceName() + "!");
    }

private:
    struct KeyReader;
    struct KeyWriter;

    void ReportDamaged(const std::string& where, const std::string& problem) {
        if (DBLoadWatch* watch = DBLoadWatch::Current()) {
            watch->Report(problem);
            m_FromFile = false;
            return;
        }
        if (m_FromFile) DBService::Instance().KeepDamagedFile(ServiceName());
        engine::Logger::Write(engine::LogLevel::Error, DBService::DamagedModuleMessage);
        if (!where.empty()) {
            engine::Logger::Write(engine::LogLevel::Error,
                                  "DBService => 模块" + ServiceName() + "：" + where);
        }
        // Only the first damage of one load keeps the file aside.
        m_FromFile = false;
    }

    bool m_FromFile = false;
    // False after a text that is not a key table: its keys are then not reported one by one.
    bool m_TextIsTable = false;
};

// A service whose keys are all typed fields: a load copies the keys into the fields, a save rebuilds the
// key table from them first. The service lists its keys in VisitKeys.
template <class T> class TypedFieldService : public BaseService<T> {
public:
    void LoadData(std::optional<std::string_view> dataSource) override {
        BaseService<T>::LoadData(dataSource);
        this->ReadTypedFields();
    }

    using BaseService<T>::SaveData;
    // The caller chooses whether the red dots refresh.
    bool SaveData(bool updateRedTag) override {
        this->WriteTypedFields();
        return BaseService<T>::SaveData(updateRedTag);
    }

protected:
    TypedFieldService() = default;
};

// A typed-field service that refuses to load from the file when the file is missing (the message
// names T::CheckedName). A text handed in (a cloud restore of a module missing locally) loads
// without a file.
template <class T> class CheckedFieldService : public TypedFieldService<T> {
public:
    void LoadData(std::optional<std::string_view> dataSource) override {
        this->RequireModuleFile(dataSource, T::CheckedName);
        TypedFieldService<T>::LoadData(dataSource);
    }

protected:
    CheckedFieldService() = default;
};

} // namespace game
