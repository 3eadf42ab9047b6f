// The tool bar's Save in the whole program, frame by frame: the "Saving
// Game" bar moves on screen while the save loads the file it wrote, and is
// full only once that is over.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "platform/files.h"
#include "platform/gfx/colour.h"
#include "platform/window/picture.h"
#include "screens/title/titlescreen.h"
#include "soccerclasses/world/gamefile.h"
#include "support/human_game_app.h"

namespace save_bar_frames {
namespace {

using namespace platform::win;

constexpr uint32_t kToolBarSave = 19421;
constexpr platform::gfx::Pixel kBarColour = platform::gfx::MakePixel(254, 209, 69);

// Only a load names the sections it reads: here, the save's check of its
// file.
class SaveBarFrames : public testsupport::HumanGameApp, public GameFileWatch {
protected:
    void Field(uint64_t, size_t, bool) override {}
    void Section(const char*) override { ++sectionsRead; }
    void TearDown() override {
        SetGameFileWatch(nullptr);
        backend->SetPresentAction(nullptr);
        HumanGameApp::TearDown();
    }
    int sectionsRead = 0;
};

TEST_F(SaveBarFrames, TheBarMovesWhileTheSaveLoadsItsFileAndIsFullOnlyWhenItIsDone) {
    struct Frame {
        int step, count, filled, full, sectionsRead;
        uint64_t around;  // the page's pixels outside the bar's frame
    };
    std::vector<Frame> frames;
    backend->SetPresentAction([&](const Picture& picture, uint64_t) {
        auto* page = dynamic_cast<CTitleScreen*>(manager->GetProgressPage());
        if (!page) return;
        const CTitleScreen::BarLayout bar = page->GetBarLayout();
        const Point at = ToMain(Point{bar.x + 1, bar.y + 1 + bar.height / 2});
        int filled = 0;
        while (filled < bar.full && (picture.Get(at.x + filled, at.y) & 0xFFFFFF) == kBarColour) ++filled;
        const Point origin = ToMain(Point{0, 0});
        const Rect area = manager->GetCurrentPage()->ClientRect();
        uint64_t around = 0;
        for (int y = 0; y < area.Height(); ++y)
            for (int x = 0; x < area.Width(); ++x) {
                if (x >= bar.x && x < bar.x + bar.full + 2 && y >= bar.y && y < bar.y + bar.height + 2) continue;
                around = around * 1099511628211u + (picture.Get(origin.x + x, origin.y + y) & 0xFFFFFF);
            }
        frames.push_back({page->GetProgressStep(), page->GetProgressCount(), filled, bar.full, sectionsRead, around});
    });
    SetGameFileWatch(this);
    const std::filesystem::path path = platform::SaveFolder() / "frames.qzs";
    std::filesystem::create_directories(path.parent_path());
    backend->QueueFilePath(path.string());
    ASSERT_TRUE(ClickToolBarCommand(kToolBarSave));
    ASSERT_TRUE(std::filesystem::exists(path));
    ASSERT_GT(sectionsRead, 0) << "the save loaded its file";
    ASSERT_FALSE(frames.empty());

    std::set<int> stepsWhileChecking;
    for (const Frame& f : frames) {
        SCOPED_TRACE(::testing::Message() << "step " << f.step << ", sections read " << f.sectionsRead);
        EXPECT_EQ(f.count, 25);
        // What the screen shows is the page's step, on the page as it was
        // once it had come in.
        EXPECT_EQ(f.filled, CTitleScreen::ProgressBarWidth(f.full, f.step, f.count));
        if (f.step > 0) {
            EXPECT_EQ(f.around, frames.back().around) << "the page changed under the bar";
        }
        if (f.sectionsRead > 0 && f.sectionsRead < sectionsRead) {
            stepsWhileChecking.insert(f.step);
            EXPECT_LT(f.filled, f.full) << "full while the check reads";
        }
        if (f.filled == f.full) {
            EXPECT_EQ(f.sectionsRead, sectionsRead) << "full before the check was over";
        }
    }
    // One frame for each step of the check as it reads: after the clock and
    // after each of ten sections.
    for (int step = 13; step <= 23; ++step) EXPECT_EQ(stepsWhileChecking.count(step), 1u) << step;
    EXPECT_EQ(frames.back().step, 24);
    EXPECT_EQ(frames.back().filled, frames.back().full);
}

}  // namespace
}  // namespace save_bar_frames
