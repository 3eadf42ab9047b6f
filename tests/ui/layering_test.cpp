// The widgets link below the shell: they may use only the shell's base
// services (sound, archives, timer, the screen globals), and those reach
// neither the widgets nor the rest of the shell. Neither knows the model:
// the one model header a widget sees is the list port, an interface of
// standard types only that the list control implements.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The base library's sources, as the shell's build file lists them.
std::set<std::string> BaseSources() {
    const std::string cmake = ReadAll(testenv::SourceDir() / "src/shell/CMakeLists.txt");
    std::set<std::string> names;
    const std::string key = "set(_base_names";
    const size_t at = cmake.find(key);
    if (at == std::string::npos) return names;
    const size_t end = cmake.find(')', at);
    std::stringstream list(cmake.substr(at + key.size(), end - at - key.size()));
    for (std::string n; list >> n;) names.insert(n);
    return names;
}

// The headers of `layer` a source file includes ("shell/archive/archive.h"
// gives "archive/archive.h").
std::vector<std::string> Includes(const fs::path& file, const std::string& layer) {
    std::vector<std::string> found;
    std::stringstream text(ReadAll(file));
    const std::string prefix = "#include \"" + layer + "/";
    for (std::string line; std::getline(text, line);) {
        if (line.rfind(prefix, 0) != 0) continue;
        const size_t close = line.find('"', prefix.size());
        if (close != std::string::npos) found.push_back(line.substr(prefix.size(), close - prefix.size()));
    }
    return found;
}

TEST(Layering, WidgetsUseOnlyTheShellsBaseAndTheBaseStaysBelowThem) {
    const std::set<std::string> base = BaseSources();
    ASSERT_TRUE(base.count("soundengine.cpp"));
    ASSERT_TRUE(base.count("archive/archive.cpp"));
    ASSERT_TRUE(base.count("screenglobals.cpp"));
    std::set<std::string> baseStems;
    for (const auto& n : base) baseStems.insert(fs::path(n).replace_extension().string());

    int widgetFiles = 0;
    for (const auto& e : fs::recursive_directory_iterator(testenv::SourceDir() / "src/ui")) {
        if (e.path().extension() != ".h" && e.path().extension() != ".cpp") continue;
        ++widgetFiles;
        for (const std::string& h : Includes(e.path(), "shell"))
            EXPECT_TRUE(baseStems.count(fs::path(h).replace_extension().string()))
                << e.path().filename() << " reaches shell/" << h;
    }
    EXPECT_GT(widgetFiles, 10);

    int baseFiles = 0;
    for (const std::string& stem : baseStems) {
        for (const char* ext : {".h", ".cpp"}) {
            const fs::path p = testenv::SourceDir() / "src/shell" / (stem + ext);
            if (!fs::exists(p)) continue;
            ++baseFiles;
            EXPECT_TRUE(Includes(p, "ui").empty()) << p.filename() << " reaches the widgets";
            EXPECT_TRUE(Includes(p, "screens").empty()) << p.filename() << " reaches the pages";
            for (const std::string& h : Includes(p, "shell"))
                EXPECT_TRUE(baseStems.count(fs::path(h).replace_extension().string()))
                    << p.filename() << " reaches shell/" << h;
        }
    }
    // Every listed source exists where the list says.
    EXPECT_GE(baseFiles, static_cast<int>(baseStems.size()));
}

// The model's headers the widgets may see: interfaces the model fills lists
// through, which need nothing of the model to link.
const std::set<std::string> kModelPorts = {"world/listrows.h"};

TEST(Layering, TheWidgetsAndTheShellsBaseKnowNothingOfTheModel) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(testenv::SourceDir() / "src/ui"))
        if (e.path().extension() == ".h" || e.path().extension() == ".cpp") files.push_back(e.path());
    const size_t widgetFiles = files.size();
    for (const std::string& n : BaseSources()) {
        const fs::path cpp = testenv::SourceDir() / "src/shell" / n;
        files.push_back(cpp);
        files.push_back(fs::path(cpp).replace_extension(".h"));
    }
    ASSERT_GT(files.size(), widgetFiles);
    int checked = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        if (!fs::exists(files[i])) continue;
        ++checked;
        const bool widget = i < widgetFiles;
        for (const std::string& h : Includes(files[i], "soccerclasses"))
            EXPECT_TRUE(widget && kModelPorts.count(h)) << files[i].filename() << " reaches soccerclasses/" << h;
    }
    EXPECT_GT(checked, 20);
    // A port stays an interface: standard headers only, nothing to link.
    for (const std::string& port : kModelPorts) {
        const fs::path h = testenv::SourceDir() / "src/soccerclasses" / port;
        ASSERT_TRUE(fs::exists(h)) << port;
        std::stringstream text(ReadAll(h));
        for (std::string line; std::getline(text, line);)
            EXPECT_NE(line.rfind("#include \"", 0), 0u) << port << ": " << line;
        EXPECT_FALSE(fs::exists(fs::path(h).replace_extension(".cpp"))) << port;
    }
}

}  // namespace

TEST(Layering, NeitherTheShellNorTheWidgetsReachThePages) {
    int files = 0;
    for (const char* layer : {"src/shell", "src/ui"}) {
        for (const auto& e : fs::recursive_directory_iterator(testenv::SourceDir() / layer)) {
            if (e.path().extension() != ".h" && e.path().extension() != ".cpp") continue;
            ++files;
            EXPECT_TRUE(Includes(e.path(), "screens").empty()) << e.path().filename() << " reaches the pages";
        }
    }
    EXPECT_GT(files, 40);
}
