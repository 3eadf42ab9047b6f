#pragma once
// Whole files for the tests to compare, read by their size in one call:
// a byte-at-a-time read left unoptimised in the test programs costs the
// sanitizer run more than the tests themselves.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// Empty when the file cannot be opened.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);
std::string ReadFileText(const std::filesystem::path& path);

}  // namespace testsupport
