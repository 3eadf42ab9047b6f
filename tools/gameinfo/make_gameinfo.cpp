// Writes "Data\\GameInfo.bin" from assets/gameinfo.txt.
#include <string>

#include "../common/toolio.h"
#include "soccerclasses/world/gameinfo.h"

// Takes exactly two arguments: the assets directory holding gameinfo.txt and the game directory
// that receives the encoded file.
int main(int argc, char** argv) {
    if (argc != 3) toolio::Fail("usage: make_gameinfo <assets dir> <game dir>");
    std::filesystem::path src = std::filesystem::path(argv[1]) / "gameinfo.txt";
    GameInfo info;
    for (const auto& l : toolio::ReadAssetLines(src)) {
        // The line is split at its first '=', so a value may itself contain '='.
        auto eq = l.text.find('=');
        if (eq == std::string::npos) toolio::Fail(src.string() + ":" + std::to_string(l.number) + ": expected key=value");
        std::string key = l.text.substr(0, eq);
        // The value is converted to CP1252, and the file name and line number are passed along for
        // its error messages.
        std::string value = toolio::ToCp1252(src, l.number, l.text.substr(eq + 1));
        // A repeated key overwrites the earlier value.
        if (key == "title") info.title = value;
        else if (key == "version") info.version = value;
        else toolio::Fail(src.string() + ":" + std::to_string(l.number) + ": unknown key " + key);
    }
    toolio::WriteGameFile(argv[2], kGameInfoFile, EncodeGameInfo(info));
    return 0;
}
