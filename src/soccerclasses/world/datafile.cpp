#include "soccerclasses/world/datafile.h"

#include "platform/files.h"
#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "soccerclasses/world/datamanifest.h"
#include "soccerclasses/world/gamefile.h"

namespace {

std::string Joined(const platform::fs::path& folder, const std::string& gamePath) {
    return platform::MapPath(folder, gamePath).string();
}

std::optional<std::string> Existing(const platform::fs::path& folder, const std::string& gamePath) {
    if (folder.empty()) return std::nullopt;
    auto found = platform::FindPath(folder, gamePath);
    if (!found) return std::nullopt;
    std::error_code ec;
    if (!platform::fs::is_regular_file(*found, ec)) return std::nullopt;
    return found->string();
}

std::optional<std::string> Lookup(const std::string& gamePath) {
    if (auto p = Existing(platform::InstallFolder(), gamePath)) return p;
    return Existing(platform::DiscFolder(), gamePath);
}

}  // namespace

std::string FindDataFile(const std::string& gamePath) {
    if (auto p = Lookup(gamePath)) {
        platform::Trace(*p + "\n");
        return *p;
    }
    throw DataFileError(DataFileError::kMissing, gamePath,
                        platform::StrPrintf(kCannotFindFileText, DataFileShownPath(gamePath).c_str()));
}

std::string DataFileShownPath(const std::string& gamePath) {
    // A reader handed a path of the system's own (a tool's, a test's) shows
    // it as it came.
    if (platform::fs::path(gamePath).is_absolute()) return gamePath;
    if (auto p = Lookup(gamePath)) return *p;
    // Where the player should look: the disc's folder, or without one the
    // game's.
    const platform::fs::path folder =
        platform::DiscFolder().empty() ? platform::InstallFolder() : platform::DiscFolder();
    return Joined(folder, gamePath);
}

std::string FindDataFilePath(const std::string& gamePath) {
    std::string path = Lookup(gamePath).value_or(Joined(platform::DiscFolder(), gamePath));
    platform::Trace(path + "\n");
    return path;
}

std::string DamagedDataFileText(const std::string& gamePath) {
    return platform::StrPrintf(platform::LoadString(kDamagedFileStringId).c_str(), DataFileShownPath(gamePath).c_str());
}

void ThrowDamagedDataFile(const std::string& gamePath) {
    throw DataFileError(DataFileError::kDamaged, gamePath, DamagedDataFileText(gamePath));
}

FILE* OpenDataFile(const std::string& gamePath) {
    std::string path = FindDataFile(gamePath);
    CheckDataFileAsAtStartUp(gamePath, path);
    // The order in which a new game reads its files matters (a country joins
    // its federation as it is read; players name their clubs): traced.
    platform::Trace("Start-up file " + gamePath + "\n");
    FILE* f = OpenGameFile(path, "rb");
    if (!f) ThrowDamagedDataFile(gamePath);
    return f;
}

void CloseDataFile(FILE* file, const std::string& gamePath) {
    if (CloseGameFile(file) != kGameFileClosed) ThrowDamagedDataFile(gamePath);
}
