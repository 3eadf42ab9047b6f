/*
 * Reads whole files through the platform's one-call reader, giving empty bytes or text when it
 * yields nothing; the text keeps every byte, including embedded nulls.
 */
#include "support/file_bytes.h"

#include "platform/files.h"

namespace testsupport {

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    return platform::ReadWholeFile(path).value_or(std::vector<uint8_t>{});
}

std::string ReadFileText(const std::filesystem::path& path) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace testsupport
