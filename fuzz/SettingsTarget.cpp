#include "FuzzScratch.h"
#include "FuzzTargets.h"
#include "platform/core/Paths.h"
#include "platform/settings/Settings.h"

namespace whittle::fuzz {

void SettingsFile(std::string_view input) {
    Paths::SetDataDir(FuzzScratch::Dir() / "settings");
    FuzzScratch::Write(Settings::filePath(), input);
    Settings::Reload();
    Settings::GetInt("Level", 1);
    Settings::HasKey("vibration");
    Settings::SetInt("Level", Settings::GetInt("Level") / 2);  // and written back
    Settings::Reload();
}

}  // namespace whittle::fuzz
