#pragma once
#include <string_view>
#include <vector>

namespace whittle::fuzz {

// Each runs one input through a reader the game feeds from outside. A refused input is fine; a
// crash, an abort or a sanitizer report is a finding.
void SceneWithPrefabs(std::string_view input);
void SettingsFile(std::string_view input);
void InputScriptFile(std::string_view input);
void ObjMesh(std::string_view input);

struct Target {
    const char* name;  // also the folder of its seeds in tests/fuzz/
    void (*run)(std::string_view input);
};
const std::vector<Target>& Targets();

}  // namespace whittle::fuzz
