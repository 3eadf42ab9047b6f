// Ctrl+P on Team Selection under a file-size limit the printout passes, as
// `ulimit -f 5` sets it: the status bar says the page could not be printed
// and the print folder keeps no file, however often it is tried; with the
// limit lifted the same keys print the page.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx/png.h"
#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/squad/squadselectscreen.h"
#include "shell/mainframe.h"
#include "shell/view.h"
#include "support/human_game_app.h"
#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;

class FailedPrint : public testsupport::HumanGameApp {
protected:
    void SetUp() override {
        HumanGameApp::SetUp();
        if (HasFatalFailure()) return;
        documents = testenv::TestFolder() / "failed-print-documents";
        fs::remove_all(documents);
        const char* was = std::getenv("XDG_DOCUMENTS_DIR");
        documentsBefore = was ? was : "";
        ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    }
    void TearDown() override {
        Lift();
        ::setenv("XDG_DOCUMENTS_DIR", documentsBefore.c_str(), 1);
        HumanGameApp::TearDown();
    }
    // The soft limit a shell's `ulimit -f` sets (its blocks of 1,024
    // bytes); the program ignores the signal a write past it would raise.
    void Limit(rlim_t blocks) {
        oldXfsz = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit low = before;
        low.rlim_cur = blocks * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
        limited = true;
    }
    void Lift() {
        if (!limited) return;
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldXfsz);
        limited = false;
    }
    // Ctrl+P, as a player prints the page on display.
    void PressCtrlP() {
        backend->KeyDown(platform::win::VK_CONTROL, 10);
        backend->Key('P', 10);
        backend->KeyUp(platform::win::VK_CONTROL, 10);
        Run(600);
    }
    std::string StatusText() { return app->GetMainFrame()->GetStatusBar().GetPaneText(0); }
    std::vector<fs::path> Printed() {
        std::vector<fs::path> files;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(documents, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file()) files.push_back(it->path());
        return files;
    }

    fs::path documents;
    std::string documentsBefore;
    rlimit before{};
    void (*oldXfsz)(int) = SIG_DFL;
    bool limited = false;
};

TEST_F(FailedPrint, UnderAFileSizeLimitNoFileIsLeftAndTheStatusBarSaysSo) {
    const std::string failed = platform::LoadString(CBrixholmView::kPrintFailedText);
    ASSERT_FALSE(failed.empty());
    // A page with a table to print: the tool bar's squad section, then its
    // first button.
    Command(19411);
    ClickAt({27 + 42, 378 + 42});
    ASSERT_NE(dynamic_cast<CSquadSelectScreen*>(manager->GetCurrentPage()), nullptr);
    ASSERT_NO_FATAL_FAILURE(Limit(5));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        PressCtrlP();
        EXPECT_EQ(StatusText(), failed);
        EXPECT_TRUE(Printed().empty()) << "no printout, whole or cut: " << Printed().front();
    }
    Lift();

    PressCtrlP();
    const std::vector<fs::path> files = Printed();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_GT(fs::file_size(files[0]), 5u * 1024) << "larger than the limit it failed under";
    EXPECT_TRUE(platform::gfx::ReadPng(files[0]).has_value());
    const std::string said = StatusText();
    EXPECT_TRUE(said == platform::FormatMessageId(CBrixholmView::kPrintedText, {files[0].string()}) ||
                said == platform::FormatMessageId(CBrixholmView::kPrintSpooledText, {files[0].string()}))
        << said;
}

}  // namespace
