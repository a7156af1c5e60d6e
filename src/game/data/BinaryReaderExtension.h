#pragma once
// Readers of the composite column types over a binary reader positioned inside a table row. Each reads
// one column value and moves past it. Every list level has its own count; a count that is negative or
// more than the rest of the row can hold fails the read (engine::FormatError) before anything is made.
#include "engine/core/BinaryReader.h"
#include "game/data/DataColumnTraits.h"

namespace game {

class BinaryReaderExtension {
public:
    static ListInt ReadListInt(engine::BinaryReader& r) { return ColumnTraits<ListInt>::Read(r); }
    static ListFloat ReadListFloat(engine::BinaryReader& r) { return ColumnTraits<ListFloat>::Read(r); }
    static ListString ReadListString(engine::BinaryReader& r) { return ColumnTraits<ListString>::Read(r); }
    static ListListInt ReadListListInt(engine::BinaryReader& r) { return ColumnTraits<ListListInt>::Read(r); }
    static ListListFloat ReadListListFloat(engine::BinaryReader& r) {
        return ColumnTraits<ListListFloat>::Read(r);
    }
    static ListListString ReadListListString(engine::BinaryReader& r) {
        return ColumnTraits<ListListString>::Read(r);
    }
    static ListListListInt ReadListListListInt(engine::BinaryReader& r) {
        return ColumnTraits<ListListListInt>::Read(r);
    }
    static ListListListFloat ReadListListListFloat(engine::BinaryReader& r) {
        return ColumnTraits<ListListListFloat>::Read(r);
    }
    static ListListListString ReadListListListString(engine::BinaryReader& r) {
        return ColumnTraits<ListListListString>::Read(r);
    }
    static engine::Color32 ReadColor32(engine::BinaryReader& r) {
        return ColumnTraits<engine::Color32>::Read(r);
    }
    static engine::Color ReadColor(engine::BinaryReader& r) { return ColumnTraits<engine::Color>::Read(r); }
    static DataDateTime ReadDateTime(engine::BinaryReader& r) { return ColumnTraits<DataDateTime>::Read(r); }
    static engine::Quaternion ReadQuaternion(engine::BinaryReader& r) {
        return ColumnTraits<engine::Quaternion>::Read(r);
    }
    static engine::Rect ReadRect(engine::BinaryReader& r) { return ColumnTraits<engine::Rect>::Read(r); }
    static engine::Vector2 ReadVector2(engine::BinaryReader& r) {
        return ColumnTraits<engine::Vector2>::Read(r);
    }
    static engine::Vector3 ReadVector3(engine::BinaryReader& r) {
        return ColumnTraits<engine::Vector3>::Read(r);
    }
    static engine::Vector4 ReadVector4(engine::BinaryReader& r) {
        return ColumnTraits<engine::Vector4>::Read(r);
    }
};

} // namespace game
