#pragma once
// Each test runs with its own empty configuration and data folders, so no
// test reads or writes the user's real profile or saved games.
#include <filesystem>

namespace testenv {

// The temporary folder of the running test (holds its XDG folders).
std::filesystem::path TestFolder();
// The source tree and the build tree, as ctest gives them.
std::filesystem::path SourceDir();
std::filesystem::path BuildDir();
std::filesystem::path GameDir();

// True where the run sets VT_SHORT_RUNS (CI's sanitizer stage): suites that
// repeat the same pages many times then run a sample of the repetition, as
// each says; the ordinary run has run the whole of it.
bool ShortRuns();

}  // namespace testenv
