/*
 * Gives each test its own temporary home. A listener appended to GoogleTest makes a fresh folder
 * when each test starts, points HOME, the XDG folders, the documents folder and the game-folder
 * variable into it or at the built game, and deletes it when the test ends. InstallIsolation must
 * run before the tests start. Both hooks call platform::ResetFolders so that folders are worked
 * out again from the new environment.
 */
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"

namespace testenv {
namespace {

std::filesystem::path g_folder;


class IsolationListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vt-test-XXXXXX").string();
        // mkdtemp replaces the X's in place; if it fails, the run aborts rather than running the
        // test unisolated.
        if (!mkdtemp(tmpl.data())) std::abort();
        g_folder = tmpl;
        std::filesystem::create_directories(g_folder / "config");
        std::filesystem::create_directories(g_folder / "data");
        setenv("XDG_CONFIG_HOME", (g_folder / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (g_folder / "data").c_str(), 1);
        setenv("HOME", g_folder.c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", (g_folder / "documents").c_str(), 1);  // printouts
        setenv("VANTOREL_GAME_DIR", GameDir().c_str(), 1);
        platform::ResetFolders();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing inside the end hook.
        std::filesystem::remove_all(g_folder, ec);
        platform::ResetFolders();
    }
};

}  // namespace

std::filesystem::path TestFolder() { return g_folder; }

bool ShortRuns() {
    const char* v = std::getenv("VT_SHORT_RUNS");
    // Unset, empty or "0" mean false; any other value, such as "1", means true.
    return v && *v && std::string(v) != "0";
}

void InstallIsolation() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new IsolationListener);
}

}  // namespace testenv
