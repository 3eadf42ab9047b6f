#include "support/file_bytes.h"

#include <fstream>
#include <system_error>

namespace testsupport {
namespace {

template <class Bytes>
Bytes ReadAll(const std::filesystem::path& path) {
    Bytes out;
    std::ifstream in(path, std::ios::binary);
    if (!in) return out;
    // The size is a hint only: pipes and /proc files report none.
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > 0 && size <= out.max_size()) {
        out.resize(static_cast<size_t>(size));
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
        out.resize(static_cast<size_t>(in.gcount()));
    }
    char chunk[16 * 1024];
    while (in) {
        in.read(chunk, sizeof chunk);
        out.insert(out.end(), chunk, chunk + in.gcount());
    }
    return out;
}

}  // namespace

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    return ReadAll<std::vector<uint8_t>>(path);
}

std::string ReadFileText(const std::filesystem::path& path) { return ReadAll<std::string>(path); }

}  // namespace testsupport
