#pragma once

#include <string>
#include <vector>

namespace scenewriter {

// Compiles a readable JSON description of a scene file into its binary form. The description:
//   {"version": 10, "magic": [4 bytes], "strings": [...], "flags": [false, false],
//    "sequences": [{"duration", "name", "id", "chained", "callbacks": [{"time", "selector", "target"}],
//                   "sounds": [{"time", "file", "pitch", "pan", "gain"}]}],
//    "autoplay": -1, "root": NODE, "joints": [{"class", "properties": [PROP]}],
//    "truncate": n, "patch": [{"at": n, "bytes": [...]}], "append": [...]}
//   NODE: {"class", "member": {"type", "name"}, "animated": [{"sequence", "properties":
//          [{"name", "type", "keyframes": [{"time", "easing", "option", "value"}]}]}], "ref",
//          "properties": [PROP], "extra": [PROP], "body": BODY, "children": [NODE]}
//   PROP: {"type": name or code, "name", "value": scalar or array in the type's layout, "raw": [bytes]}
//   BODY: {"shape", "radius", "polygons": [[[x, y], ...]], "center": [x, y], "dynamic", "gravity",
//          "rotation", "density", "friction", "elasticity", "category", "contact", "collision"}
// Without "root" the file ends after the timelines. Returns false with a message on a bad one.
bool compile(const std::string& json, std::vector<unsigned char>& out, std::string& error);

bool compileFile(const std::string& inputPath, const std::string& outputPath, std::string& error);

}  // namespace scenewriter
