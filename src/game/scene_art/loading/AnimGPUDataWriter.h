#pragma once
// Writes baked animation files, in the layout the reader reads (AnimGPUDataLayout.h), and reads their
// authored source, bakeanim/1 JSON, which tools/bake_anim and the content build turn into the files:
//
//   {"format":"bakeanim/1",
//    "animations":[{"name":"ZB001_Run_1", "frames":24, "fps":30, "wrap":2, "rootMotion":false,
//                   "events":[{"time":0.4, "function":"PlayAudio_Event_1", "float":0, "int":30101,
//                              "string":"", "object":""}]}],
//    "extraBones":[], "textures":[{"width":4, "height":4}]}
//
// - An animation needs "name", "frames" (0 or more) and "fps" (1 or more). "wrap" is a number or one of
//   Default, Once, Loop, PingPong, ClampForever (Default when absent). "animationIndex" defaults to the
//   clip's position in the list, "textureIndex" to 0. With "rootMotion" true, "velocity" and
//   "angularVelocity" may give one [x,y,z] a frame (zeros otherwise).
// - An event needs "time" and "function"; "float", "int", "string" and "object" default to 0 or "".
// - "extraBones": [{"name":..., "bindPose":[16 numbers, column by column]}]; absent or empty: none.
// - "blockWidth" and "blockHeight" default to 0. A texture gives "width" and "height"; its pixels are
//   zeros of the half-float size (8 bytes a pixel).
// An unknown member or a value of the wrong kind fails with the source and the member's path
// ("animations[3].frames: not an integer").
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/scene_art/loading/AnimGPUDataLayout.h"

namespace game {

class AnimGPUDataWriter {
public:
    // Where the baked files of the enemy models live, under the content root.
    static constexpr const char* BakedDataFolder = "Assets/GameMain/Animations/AnimaData/EnemyBakeData";

    // The file's bytes. Throws std::invalid_argument when the record cannot be written: a count beyond
    // the int32 range, a negative size, root-motion lists or bind poses of another length than counted.
    static std::vector<uint8_t> Write(BakedAnimationFile file);

    // Reads a bakeanim/1 document; throws std::runtime_error naming `source` and the member at fault (or
    // the byte offset of a syntax error).
    static BakedAnimationFile FromBakeJson(std::string_view text, const std::string& source);

    // Bakes every *.json of the baked-data folder of srcContentDir into a .bytes file of the same name
    // in that folder of outContentDir. Returns how many were baked; throws on the first broken source.
    static int BuildContent(const std::filesystem::path& srcContentDir,
                            const std::filesystem::path& outContentDir);
};

} // namespace game
