// The source, build and game folders, apart from the rest of the tests'
// set-up so that the benchmarks can link them without GoogleTest.
#include "support/test_env.h"

namespace testenv {

std::filesystem::path SourceDir() { return VT_SOURCE_DIR; }
std::filesystem::path BuildDir() { return VT_BUILD_DIR; }
std::filesystem::path GameDir() { return VT_GAME_DIR; }

}  // namespace testenv
