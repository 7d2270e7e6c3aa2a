#include "FuzzScratch.h"
#include "FuzzTargets.h"
#include "platform/core/Paths.h"
#include "platform/settings/AtomicFile.h"
#include "platform/settings/Settings.h"

namespace whittle::fuzz {

void SettingsFile(std::string_view input) {
    AtomicFile::SetSyncForTests(false);  // scratch files: thousands of fsyncs would be the whole cost
    // Each run starts from an empty folder: corrupt files kept aside would pile up, and every
    // later set-aside would walk past all of them.
    std::filesystem::remove_all(FuzzScratch::Dir() / "settings");
    Paths::SetDataDir(FuzzScratch::Dir() / "settings");
    FuzzScratch::Write(Settings::filePath(), input);
    Settings::Reload();
    Settings::GetInt("Level", 1);
    Settings::HasKey("vibration");
    Settings::SetInt("Level", Settings::GetInt("Level") / 2);  // and written back
    Settings::Reload();
    AtomicFile::SetSyncForTests(true);
}

}  // namespace whittle::fuzz
