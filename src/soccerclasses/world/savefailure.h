#pragma once
// Why a save or a load did not go through: named where it failed and
// carried back to the one place that shows its box (none when the player
// cancelled). Empty (kNone) when it went through.
#include <cstdint>
#include <string>

struct SaveLoadFailure {
    enum Kind : uint8_t {
        kNone,
        kCancelled,
        kOutOfMemory,
        // The system's words for a file that could not be opened, written
        // or replaced (`detail`).
        kSystem,
        // A world, or a field of it, that its own load would refuse.
        kWouldNotLoad,
        // The save folder's name is held by a file (`detail`: the folder).
        kSaveFolderIsAFile,
        // The file to load could not be opened (`detail`: why).
        kNotFound,
        kNotASave,
        kNewerFormat,
        // A start-up file the load reads over (`detail`: its game path).
        kDataFileMissing,
        kDataFileDamaged,
    };
    Kind kind = kNone;
    std::string detail;

    explicit operator bool() const { return kind != kNone; }
};
