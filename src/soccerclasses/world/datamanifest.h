#pragma once
// What a whole set of start-up files is: each file of the game's Data
// folder with its size and CRC-32, written by the data build beside them
// ("Data\\Manifest.txt") and checked when the program starts. A file zeroed,
// cut short or changed is named there, before a game is built from it: most
// of the files are read only when a new game starts, and several readers
// cannot tell a damaged table from a small one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kDataManifestFile = "Data\\Manifest.txt";

struct DataManifestEntry {
    std::string gamePath;  // "Data\\Clubs.bin"
    uint64_t size = 0;
    uint32_t crc = 0;
    bool operator==(const DataManifestEntry&) const = default;
};

// The entry of a file's bytes.
DataManifestEntry DescribeDataFile(std::string gamePath, const std::vector<uint8_t>& bytes);

// The manifest's text, its entries in name order whatever order they come in
// (the build's output must not depend on the order the files are named).
std::string EncodeDataManifest(std::vector<DataManifestEntry> entries);
// The entries of a manifest's text; nullopt when it is not one.
std::optional<std::vector<DataManifestEntry>> DecodeDataManifest(std::string_view text);

// The start-up files the game reads, as game paths: the manifest must give
// each its size and CRC-32. The list is the program's own, so that a
// manifest cut short or missing a line cannot leave a file unchecked.
const std::vector<std::string>& GameDataFiles();

// Reads the manifest and checks every file of the game's list against it;
// throws DataFileError naming the manifest (not one, or without a line for
// one of the files), or the first file that is missing or differs from its
// entry.
void CheckDataManifest();
// A start-up file read after that check (by a new game, a load, a season)
// is checked again as it was then: one that has changed since throws
// DataFileError naming it, rather than being read as the game's data.
// Nothing for a file the check did not pass, or before it ran.
void CheckDataFileAsAtStartUp(const std::string& gamePath, const std::string& path);
// The check is as if never run (tests that start afresh).
void ForgetStartUpDataCheck();
