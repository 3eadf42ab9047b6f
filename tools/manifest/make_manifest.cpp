// Writes "Data\\Manifest.txt": the size and CRC-32 of every start-up file
// the other tools wrote, named on the command line as game paths, so that
// the program can tell a whole data set from a damaged one when it starts.
#include <algorithm>
#include <string>
#include <vector>

#include "../common/toolio.h"
#include "platform/files.h"
#include "soccerclasses/world/datamanifest.h"

int main(int argc, char** argv) {
    if (argc < 3) toolio::Fail("usage: make_manifest <game dir> <Data/file>...");
    const std::filesystem::path gameDir = argv[1];
    std::vector<DataManifestEntry> entries;
    for (int i = 2; i < argc; ++i) {
        std::string gamePath = argv[i];
        std::replace(gamePath.begin(), gamePath.end(), '/', '\\');
        const auto path = platform::MapPath(gameDir, gamePath);
        const auto bytes = platform::ReadWholeFile(path);
        if (!bytes) toolio::Fail("cannot read " + path.string());
        entries.push_back(DescribeDataFile(std::move(gamePath), *bytes));
    }
    const std::string text = EncodeDataManifest(std::move(entries));
    toolio::WriteGameFile(gameDir, kDataManifestFile, std::vector<uint8_t>(text.begin(), text.end()));
    return 0;
}
