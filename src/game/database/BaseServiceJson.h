#pragma once
// The members of BaseService that turn key texts into typed fields and back. They need the JSON
// library, so they are compiled once for every service (DBServiceFields.cpp) rather than in every file
// that uses a service.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/database/BaseService.h"
#include "game/database/DBJson.h"
#include "game/database/DBLoadWatch.h"

namespace game {

template <class T> struct BaseService<T>::KeyReader {
    BaseService& self;
    std::string damagedKey;
    std::string problem;
    template <class X> void operator()(const char* key, X& field) { Read(key, field, true); }
    template <class X> void operator()(const char* key, X& field, DBKeyMayBeAbsent) {
        Read(key, field, false);
    }

    // Every key and every member of its records is written by each save, so one that is absent from a
    // module text that is a key table is damage (a changed byte in a name would otherwise read as an
    // empty module in silence), as is a value of the wrong type.
    template <class X> void Read(const char* key, X& field, bool required) {
        const std::string* text = self.KeyValuePairs.Find(key);
        if (text == nullptr) {
            field = db_detail::AbsentValue<X>();
            if (required && self.m_TextIsTable) Damaged(key, std::string("键") + key + "缺失");
            return;
        }
        try {
            std::vector<std::string> missing;
            field = DBJson::FromText<X>(*text, &missing);
            if (!missing.empty()) {
                std::string what = std::string("键") + key + "的成员" + missing.front() + "缺失";
                if (missing.size() > 1) what += "（共" + std::to_string(missing.size()) + "个成员缺失）";
                Damaged(key, what);
            }
        } catch (const std::exception& e) {
            field = db_detail::AbsentValue<X>();
            Damaged(key, std::string("键") + key + "无法读取：" + e.what());
        }
    }

    void Damaged(const char* key, const std::string& what) {
        // Under a start-up's watch the start-up says in one line what became of the module.
        if (DBLoadWatch::Current() == nullptr)
            engine::Logger::Write(engine::LogLevel::Error,
                                  "DBService => 模块" + self.ServiceName() + "的" + what);
        if (damagedKey.empty()) {
            damagedKey = key;
            problem = what;
        }
    }
};

template <class T> struct BaseService<T>::KeyWriter {
    BaseService& self;
    template <class X> void operator()(const char* key, const X& field) {
        self.KeyValuePairs[key] = DBJson::ToText(field);
    }
    template <class X> void operator()(const char* key, const X& field, DBKeyMayBeAbsent) {
        (*this)(key, field);
    }
};

template <class T> std::string BaseService<T>::FirstDamagedKey(std::string_view text) const {
    std::optional<DBKeyTable> table = DBKeyTableText::Parse(text);
    if (!table) return "(键值表)";
    std::unique_ptr<T> copy = SingletonBase<T>::MakeSeparate();
    BaseService& scratch = *copy;
    scratch.KeyValuePairs = std::move(*table);
    scratch.m_TextIsTable = true;
    if constexpr (requires(T & t, KeyReader & r) { t.VisitKeys(r); }) {
        // Under a watch the reader logs nothing: the caller says what was wrong.
        DBLoadWatch watch;
        KeyReader reader{scratch, {}, {}};
        copy->VisitKeys(reader);
        return reader.damagedKey;
    }
    return "";
}

template <class T> template <class X> X BaseService<T>::GetData(const std::string& key) const {
    if (const std::string* text = KeyValuePairs.Find(key)) return DBJson::FromText<X>(*text);
    return db_detail::AbsentValue<X>();
}

template <class T> void BaseService<T>::ReadTypedFields() {
    KeyReader reader{*this, {}, {}};
    static_cast<T*>(this)->VisitKeys(reader);
    if (!reader.damagedKey.empty()) ReportDamaged(reader.damagedKey, reader.problem);
}

template <class T> void BaseService<T>::WriteTypedFields() {
    KeyValuePairs.Clear();
    KeyWriter writer{*this};
    static_cast<T*>(this)->VisitKeys(writer);
}

} // namespace game
