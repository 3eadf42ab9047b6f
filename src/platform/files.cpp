/*
 * Resolves game paths, written with backslashes and Windows-1252 names, to real files by matching
 * each component case-insensitively. It also decides where the game data, the user's settings and
 * saved games live. InstallFolder runs its search once and caches the folder and where it came
 * from in file-scope state; SetInstallFolder overrides that state and ResetFolders clears it.
 * FindGameFile tries the install folder, then the disc folder. WriteFileAtomic replaces a file
 * through a temporary file and a rename.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/cp1252.h"
#include "platform/profile.h"
#include "platform/trace.h"

#ifndef VT_BUILD_GAME_DIR
#define VT_BUILD_GAME_DIR ""
#endif

namespace platform {
namespace {

// An empty optional means no search has run yet. g_install may hold an empty path when nothing was
// found, and that still counts as decided.
std::optional<fs::path> g_install;
std::string g_installSource;
std::optional<fs::path> g_disc;

std::vector<std::string> SplitGamePath(std::string_view gamePath) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : gamePath) {
        if (c == '\\' || c == '/') {
            // Empty parts from doubled or leading separators are dropped, and so are "." parts, so
            // "./Data//Clubs.bin" gives Data and Clubs.bin; ".." is kept.
            if (!cur.empty() && cur != ".") parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty() && cur != ".") parts.push_back(cur);
    // Game paths are Windows-1252; names on disk are UTF-8.
    for (auto& p : parts) p = Cp1252ToUtf8(p);
    return parts;
}

char32_t Fold(char32_t cp) {
    // Only code points below 0x100 go through the Windows-1252 lower-casing; all others compare
    // unchanged.
    if (cp < 0x100) return Cp1252ToCodePoint(Cp1252ToLower(static_cast<uint8_t>(cp)));
    return cp;
}

bool SameNameNoCase(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        auto ca = DecodeUtf8(a, i);
        auto cb = DecodeUtf8(b, j);
        // If either name is not valid UTF-8, the whole pair falls back to an exact byte
        // comparison.
        if (!ca || !cb) return a == b;
        if (Fold(*ca) != Fold(*cb)) return false;
    }
    // Both names must run out together, so a name that is a prefix of the other does not match.
    return i == a.size() && j == b.size();
}

// The entry of `dir` named `name` in any case, exact match first.
std::optional<fs::path> FindEntry(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    // ".." is joined without a lookup, because the directory iterator never lists it.
    if (name == "..") return dir / name;
    fs::path exact = dir / name;
    if (fs::exists(exact, ec)) return exact;
    // An unreadable directory ends the scan with no match rather than an error. The first
    // case-insensitive match in iteration order wins.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameNameNoCase(it->path().filename().string(), name)) return it->path();
    }
    return std::nullopt;
}

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

fs::path HomeFolder() { return EnvOr("HOME", "."); }

}  // namespace

std::optional<fs::path> FindPath(const fs::path& base, std::string_view gamePath) {
    if (base.empty()) return std::nullopt;
    fs::path cur = base;
    std::error_code ec;
    // An empty or missing base gives nothing, which is why an unset disc folder finds no files.
    if (!fs::is_directory(cur, ec)) return std::nullopt;
    for (const auto& part : SplitGamePath(gamePath)) {
        auto next = FindEntry(cur, part);
        if (!next) return std::nullopt;
        cur = *next;
    }
    return cur;
}

fs::path MapPath(const fs::path& base, std::string_view gamePath) {
    fs::path cur = base;
    bool matching = true;
    for (const auto& part : SplitGamePath(gamePath)) {
        std::optional<fs::path> next;
        // Once one component is missing, nothing below it can exist, so the rest are appended as
        // given without further directory scans.
        if (matching) next = FindEntry(cur, part);
        if (next) {
            cur = *next;
        } else {
            matching = false;
            cur /= part;
        }
    }
    return cur;
}

namespace {

// A folder holds the game when its start-up files are there.
bool HoldsGameData(const fs::path& dir) {
    std::error_code ec;
    return !dir.empty() && FindPath(dir, "Data").has_value() && fs::is_directory(dir, ec);
}

// Where an installed or a freshly built program keeps its data beside it:
// <prefix>/bin/vantorel reads <prefix>/share/vantorel2000, the build tree's
// program its game/ folder.
std::vector<fs::path> FoldersBesideTheProgram() {
    std::error_code ec;
    // The running program's own path, read through the Linux /proc link.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    const fs::path dir = exe.parent_path();
    return {dir.parent_path() / "share" / "vantorel2000", dir / "game"};
}

std::vector<fs::path> XdgDataFolders() {
    std::string dirs = EnvOr("XDG_DATA_DIRS", "");
    if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
    std::vector<fs::path> out;
    size_t from = 0;
    // The <= lets the text after the last colon be handled. Empty and relative entries are
    // skipped, so "/usr/share:rel:/opt" gives /usr/share/vantorel2000 and /opt/vantorel2000.
    while (from <= dirs.size()) {
        const size_t colon = std::min(dirs.find(':', from), dirs.size());
        // Relative entries are invalid by the base-directory rules.
        if (colon > from && dirs[from] == '/') out.push_back(fs::path(dirs.substr(from, colon - from)) / "vantorel2000");
        from = colon + 1;
    }
    return out;
}

}  // namespace

fs::path InstallFolder() {
    // Only the first call searches; later calls return the cached folder, even an empty one.
    if (g_install) return *g_install;
    std::string how = ProfilePath().string();
    std::string dir = GetProfileString("Install", "InstallDir", "");
    if (dir.empty()) {
        how = InstallSettingsPath().string();
        dir = GetInstallSetting("Directory", "");
    }
    if (dir.empty()) {
        how = "VANTOREL_GAME_DIR";
        dir = EnvOr("VANTOREL_GAME_DIR", "");
    }
    if (dir.empty()) {
        std::vector<fs::path> candidates = FoldersBesideTheProgram();
        for (const fs::path& p : XdgDataFolders()) candidates.push_back(p);
        // The compiled-in folder may be empty, and HoldsGameData rejects an empty path.
        candidates.push_back(VT_BUILD_GAME_DIR);
        for (const fs::path& p : candidates) {
            if (!HoldsGameData(p)) continue;
            how = "found";
            dir = p.string();
            break;
        }
    }
    // Nothing was found, so no source is reported, although how was set along the way.
    if (dir.empty()) how.clear();
    TraceF("Game data: %s (%s)", dir.c_str(), how.c_str());
    g_install = fs::path(dir);
    g_installSource = how;
    return *g_install;
}

void SetInstallFolder(const fs::path& folder, const std::string& source) {
    g_install = folder;
    g_installSource = source;
}

const std::string& InstallFolderSource() {
    // Called so that the search has run before the source is read.
    InstallFolder();
    return g_installSource;
}

fs::path DiscFolder() { return g_disc ? *g_disc : fs::path(); }

void SetDiscFolder(const fs::path& folder) { g_disc = folder; }

void ResetFolders() {
    g_install.reset();
    g_installSource.clear();
    g_disc.reset();
}

std::optional<fs::path> FindGameFile(std::string_view gamePath) {
    if (auto p = FindPath(InstallFolder(), gamePath)) return p;
    return FindPath(DiscFolder(), gamePath);
}

fs::path ConfigFolder() {
    // Through EnvOr, a variable that is set but empty counts as unset.
    return fs::path(EnvOr("XDG_CONFIG_HOME", (HomeFolder() / ".config").string())) / "vantorel2000";
}

fs::path DataFolder() {
    return fs::path(EnvOr("XDG_DATA_HOME", (HomeFolder() / ".local" / "share").string())) /
           "vantorel2000";
}

fs::path SaveFolder() { return DataFolder() / "save"; }

std::optional<std::vector<uint8_t>> ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes;
    // The size is a hint only: pipes and /proc files report none, and a
    // file may grow after it is taken.
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    // A zero or failed size is not trusted, and reading then goes straight to the chunk loop.
    if (!ec && size > 0 && size <= bytes.max_size()) {
        bytes.resize(static_cast<size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Trims to what was actually read, in case the file shrank after its size was taken.
        bytes.resize(static_cast<size_t>(in.gcount()));
    }
    char chunk[16 * 1024];
    // Picks up anything past the reported size. Reaching end of file ends the loop without being
    // an error; only badbit makes the whole read fail.
    while (in) {
        in.read(chunk, sizeof chunk);
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool WriteFileAtomic(const fs::path& path, const void* data, size_t size) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp";
    // O_TRUNC overwrites a temporary left by an earlier failed attempt.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const auto* p = static_cast<const char*>(data);
    size_t left = size;
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        // A zero or negative return stops the write; a short write continues from where it
        // stopped.
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data is flushed before the rename, so the file that takes the name is complete on disk.
    // close is still checked after a failure, so the descriptor is released either way.
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    // On any failure the partial temporary is removed, and the file at path keeps its old
    // contents.
    if (!ok) fs::remove(tmp, ec);
    return ok;
}

}  // namespace platform
