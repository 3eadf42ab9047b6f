/*
 * Builds, parses and checks the manifest of start-up files. EncodeDataManifest writes the header
 * line and then one tab-separated line per file; DecodeDataManifest turns that text back into
 * entries and rejects the whole text if any line is malformed. CheckDataManifest compares every
 * file of GameDataFiles with its entry by path, size and CRC-32, then keeps the entries of the
 * files that passed in a static map keyed by the full path each was found at.
 * CheckDataFileAsAtStartUp later uses that map to re-read a file, and ForgetStartUpDataCheck
 * empties it.
 */
#include "soccerclasses/world/datamanifest.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

#include "platform/files.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"

namespace {

// The first line: a manifest of another kind, or a zeroed one, is no manifest.
constexpr std::string_view kHeader = "Vantorel 2000 game data: file, bytes, CRC-32";

// True only when from_chars uses up the whole text: "12 " fails on its trailing byte, and a value
// too large for T fails on its error code.
template <typename T>
bool ParseNumber(std::string_view text, T& out, int base) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out, base);
    return ec == std::errc() && ptr == end && !text.empty();
}

// "Data\\Clubs.bin<TAB>52340<TAB>0a1b2c3d"
std::optional<DataManifestEntry> ParseLine(std::string_view line) {
    // a is the first tab and b the second; with no first tab, b stays npos. For
    // "Data\Clubs.bin<TAB>52340<TAB>0a1b2c3d", a is 14, b is 20, the size text is "52340" and the
    // CRC text runs from 21 to the end of the line.
    const size_t a = line.find('\t');
    const size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
    // A line that starts with a tab has no path. A third tab ends up in the CRC text, which then
    // fails to parse.
    if (b == std::string_view::npos || a == 0) return std::nullopt;
    DataManifestEntry e;
    e.gamePath = std::string(line.substr(0, a));
    if (!ParseNumber(line.substr(a + 1, b - a - 1), e.size, 10) || !ParseNumber(line.substr(b + 1), e.crc, 16))
        return std::nullopt;
    return e;
}

// Each file the start-up check passed, where it was found, with what it
// held: the game's data as the running game was built from it.
std::map<std::string, DataManifestEntry>& CheckedAtStartUp() {
    // One map for the whole program, built on first use. Every check reads it, and only
    // CheckDataManifest and ForgetStartUpDataCheck change it.
    static std::map<std::string, DataManifestEntry> checked;
    return checked;
}

}  // namespace

const std::vector<std::string>& GameDataFiles() {
    static const std::vector<std::string> files = {
        "Data\\CareerPaths.bin", "Data\\Clubs.bin",    "Data\\Country.bin",  "Data\\Currency.bin",
        "Data\\DivStren.bin",    "Data\\Division.bin", "Data\\FedCups.bin",  "Data\\GameInfo.bin",
        "Data\\Plans.bin",       "Data\\PlayOffs.bin", "Data\\PlayerValue.bin", "Data\\Referees.bin",
        "Data\\Shields.bin",     "Data\\Stadiums.bin", "Data\\cups.bin",     "Data\\fed.bin",
        "Data\\fixtures.bin",    "Data\\players.bin",  "Data\\popularity.bin",
    };
    return files;
}

DataManifestEntry DescribeDataFile(std::string gamePath, const std::vector<uint8_t>& bytes) {
    // The path is part of the entry, so comparing two entries with == needs the same game path as
    // well as the same size and CRC.
    return {std::move(gamePath), bytes.size(), ChecksumOf(bytes.data(), bytes.size())};
}

std::string EncodeDataManifest(std::vector<DataManifestEntry> entries) {
    // Sorting copies of the entries keeps the text in path order whatever order the caller passes.
    // Duplicate paths are kept side by side.
    std::sort(entries.begin(), entries.end(),
              [](const DataManifestEntry& x, const DataManifestEntry& y) { return x.gamePath < y.gamePath; });
    std::string text(kHeader);
    text += '\n';
    for (const DataManifestEntry& e : entries) {
        // 8 hex digits plus the terminator; %08x pads with zeros, so 0xa1b2c3d is written as
        // "0a1b2c3d".
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08x", e.crc);
        text += e.gamePath + '\t' + std::to_string(e.size) + '\t' + crc + '\n';
    }
    return text;
}

std::optional<std::vector<DataManifestEntry>> DecodeDataManifest(std::string_view text) {
    // The header must be followed by exactly "\n", so a text with "\r\n" line ends is not a
    // manifest.
    if (text.substr(0, kHeader.size()) != kHeader || text.substr(kHeader.size(), 1) != "\n") return std::nullopt;
    text.remove_prefix(kHeader.size() + 1);
    std::vector<DataManifestEntry> entries;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // Every line, the last one included, must end in '\n'.
        if (end == std::string_view::npos) return std::nullopt;
        auto e = ParseLine(text.substr(0, end));
        if (!e) return std::nullopt;
        entries.push_back(std::move(*e));
        text.remove_prefix(end + 1);
    }
    // A header with no lines after it is rejected.
    if (entries.empty()) return std::nullopt;
    return entries;
}

void CheckDataManifest() {
    // A missing manifest throws kMissing from FindDataFile. A manifest that cannot be read or
    // decoded is reported as damaged.
    const auto manifestBytes = platform::ReadWholeFile(FindDataFile(kDataManifestFile));
    const auto entries = manifestBytes ? DecodeDataManifest(std::string_view(
                                             reinterpret_cast<const char*>(manifestBytes->data()), manifestBytes->size()))
                                       : std::nullopt;
    if (!entries) ThrowDamagedDataFile(kDataManifestFile);
    std::map<std::string, DataManifestEntry> checked;
    // The program's list drives the check. Manifest lines for other files are ignored, and a
    // listed file with no line blames the manifest.
    for (const std::string& file : GameDataFiles()) {
        const auto want = std::find_if(entries->begin(), entries->end(),
                                       [&](const DataManifestEntry& e) { return e.gamePath == file; });
        if (want == entries->end()) ThrowDamagedDataFile(kDataManifestFile);
        const std::string path = FindDataFile(file);
        const auto bytes = platform::ReadWholeFile(path);
        if (!bytes || DescribeDataFile(file, *bytes) != *want) ThrowDamagedDataFile(file);
        // Keyed by the path where the file was found, which is the key CheckDataFileAsAtStartUp
        // looks up.
        checked.emplace(path, *want);
    }
    // The map is replaced only after every file has passed. If a check throws, the map keeps what
    // it held before.
    CheckedAtStartUp() = std::move(checked);
}

void CheckDataFileAsAtStartUp(const std::string& gamePath, const std::string& path) {
    const auto& checked = CheckedAtStartUp();
    const auto entry = checked.find(path);
    // A path the check never passed, or any path before the check has run, is not checked again.
    if (entry == checked.end()) return;
    const auto bytes = platform::ReadWholeFile(path);
    // The whole file is read and its CRC computed again on each open.
    if (!bytes || DescribeDataFile(gamePath, *bytes) != entry->second) ThrowDamagedDataFile(gamePath);
}

void ForgetStartUpDataCheck() { CheckedAtStartUp().clear(); }
