/*
 * Tests scroll bars, the file dialog and URL services, and two helpers used by the SDL backend.
 * ScrollTest gives a 116×216 list a vertical bar with range 0–99 and a 10-unit page. Scripted
 * clicks, presses and drags then check the WM_VSCROLL codes and positions the list receives. The
 * other tests check the scripted file dialog answers, the whole-number scale factor, and how text
 * for the system box is wrapped to a number of columns.
 */
#include <algorithm>
#include <string>

#include "platform/window/notify.h"
#include "platform/window/sdl_backend.h"
#include "platform/window/services.h"
#include "support/test_env.h"
#include "window_fixture.h"

namespace wintest {
namespace {

class ScrollTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(list.Create(&main, {0, 0, 116, 216}, WS_CHILD | WS_VISIBLE | WS_VSCROLL));
        // The fields read as min 0, max 99, page 10; the geometry numbers in BarGeometry follow
        // from them.
        list.SetScrollInfo(SB_VERT, {0, 99, 10, 0, 0});
    }
    std::vector<std::pair<uint32_t, int>> Scrolls() const {
        std::vector<std::pair<uint32_t, int>> out;
        for (auto& s : list.seen)
            if (s.msg == WM_VSCROLL) out.emplace_back(LowWord(s.w), int16_t(HighWord(s.w)));
        return out;
    }
    Recorder list;
};

TEST_F(ScrollTest, BarGeometry) {
    // The 16-pixel bar comes off the client width: 116 - 16 = 100.
    EXPECT_EQ(list.ClientRect(), (Rect{0, 0, 100, 216}));
    EXPECT_EQ(list.ScrollBarRect(SB_VERT), (Rect{100, 0, 116, 216}));
    // A 184-px track, a tenth of the range a page: an 18-px thumb at the top.
    EXPECT_EQ(list.ScrollThumbRect(SB_VERT), (Rect{100, 16, 116, 34}));
    // The position clamps to max - page + 1 = 99 - 10 + 1 = 90, which puts the thumb's bottom at
    // 216 - 16 = 200, just above the lower arrow.
    list.SetScrollPos(SB_VERT, 500);
    EXPECT_EQ(list.GetScrollPos(SB_VERT), 90);  // the last page
    EXPECT_EQ(list.ScrollThumbRect(SB_VERT).bottom, 200);
    list.ShowScrollBar(SB_VERT, false);
    EXPECT_EQ(list.ClientRect(), (Rect{0, 0, 116, 216}));
    EXPECT_TRUE(list.ScrollBarRect(SB_VERT).IsEmpty());
}

TEST_F(ScrollTest, ArrowsPagesAndHeldRepeat) {
    // y 210 lies in the lower arrow (200–216), and y 100 lies below the thumb (16–34), so these
    // produce a line down and then a page down.
    backend->Click({108, 210});           // the lower arrow
    backend->Click({108, 100}, MouseButton::Left, 50);  // below the thumb
    backend->Press({108, 5}, MouseButton::Left, 50);    // the upper arrow, held 760 ms
    backend->Release({108, 5}, MouseButton::Left, 760);
    RunToEnd();
    auto s = Scrolls();
    ASSERT_GE(s.size(), 6u);
    EXPECT_EQ(s[0].first, SB_LINEDOWN);
    EXPECT_EQ(s[1].first, SB_ENDSCROLL);
    EXPECT_EQ(s[2].first, SB_PAGEDOWN);
    EXPECT_EQ(s[3].first, SB_ENDSCROLL);
    int ups = 0;
    for (auto& p : s) ups += p.first == SB_LINEUP;
    EXPECT_EQ(ups, 1 + 3);  // the press, then repeats at 500, 600 and 700 ms
    EXPECT_EQ(s.back().first, SB_ENDSCROLL);
    // Releasing the held arrow frees the mouse capture taken when it was pressed.
    EXPECT_EQ(Ui::Get().GetCapture(), nullptr);
}

TEST_F(ScrollTest, ThumbDrag) {
    // y 20 falls inside the thumb (16–34), so the press starts a drag.
    backend->Press({108, 20});
    // The free track is 184 - 18 = 166 pixels, so 83 is half of it; half of the position range
    // 0–90 gives 45.
    backend->MoveTo({108, 20 + 83}, 20);  // half the free track down
    backend->Release({108, 20 + 83}, MouseButton::Left, 20);
    RunToEnd();
    auto s = Scrolls();
    ASSERT_GE(s.size(), 3u);
    EXPECT_EQ(s[0], (std::pair<uint32_t, int>{SB_THUMBTRACK, 45}));
    EXPECT_EQ(s[1], (std::pair<uint32_t, int>{SB_THUMBPOSITION, 45}));
    EXPECT_EQ(s[2].first, SB_ENDSCROLL);
    EXPECT_EQ(list.GetScrollPos(SB_VERT), 0);  // the window moves it itself when it likes
}

TEST(FileDialogTest, ScriptedAnswersAndFolderCheck) {
    auto b = std::make_unique<HeadlessBackend>();
    HeadlessBackend* backend = b.get();
    // This test has no fixture, so it starts the UI with its own backend and stops it at the end.
    Ui::Get().Start(std::move(b));
    std::string existing = (testenv::TestFolder() / "game.qzs").string();
    backend->QueueFilePath(existing);
    // This folder does not exist, so the dialog's answer is rejected and returns nullopt, as the
    // second call checks.
    backend->QueueFilePath("/no/such/folder/game.qzs");
    backend->QueueFilePath(std::nullopt);
    FileDialogRequest req;
    req.save = true;
    req.title = "Save";
    EXPECT_EQ(RunFileDialog(req), existing);
    EXPECT_EQ(RunFileDialog(req), std::nullopt);  // the path's folder must exist
    EXPECT_EQ(RunFileDialog(req), std::nullopt);  // cancelled
    // Three dialogs are recorded, including the one whose path was rejected.
    ASSERT_EQ(backend->FileDialogs().size(), 3u);
    EXPECT_TRUE(backend->FileDialogs()[0].save);
    // A handler set here answers in place of the backend's queue until it is cleared with nullptr.
    SetFileDialogHandler([](const FileDialogRequest&) { return std::optional<std::string>("x.qzs"); });
    EXPECT_EQ(RunFileDialog(req), "x.qzs");
    SetFileDialogHandler(nullptr);
    OpenUrl("https://example.org/");
    EXPECT_EQ(backend->Urls(), (std::vector<std::string>{"https://example.org/"}));
    Ui::Get().Stop();
}

TEST(SdlBackendTest, WholeScaleFactor) {
    struct Case {
        Size usable;
        int scale;
    };
    // These cases give the smaller whole ratio of usable size to 800×600, never below 1. For
    // example, 3840×2160 gives 4 across but 3 down, so the factor is 3, and 640×480 still gives 1.
    for (const Case& c : {Case{{800, 600}, 1}, Case{{1599, 1200}, 1}, Case{{1600, 1200}, 2},
                          Case{{3840, 2160}, 3}, Case{{640, 480}, 1}}) {
        EXPECT_EQ(WholeScale(c.usable, {800, 600}), c.scale) << c.usable.cx << "x" << c.usable.cy;
    }
}

// The system box's text in lines a screen holds: between words, a long path
// after one of its '/', a word without one where it must; the text's own
// line breaks kept.
TEST(SdlBackendTest, SystemBoxTextIsBrokenIntoLinesTheScreenHolds) {
    struct Case {
        const char* text;
        size_t columns;
        const char* wrapped;
    };
    const Case cases[] = {
        {"short enough", 20, "short enough"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"first\n\nthird line here", 10, "first\n\nthird line\nhere"},
        {"read from /home/player/games/vantorel/data, the folder", 20,
         "read from\n/home/player/games/\nvantorel/data, the\nfolder"},
        {"abcdefghijklmnopqrstuvwxyz", 10, "abcdefghij\nklmnopqrst\nuvwxyz"},
        {"", 10, ""},
    };
    // A long path is split after a '/', a word with no break point is cut at the column limit, the
    // text's own blank lines are kept, and empty text stays empty.
    for (const Case& c : cases) EXPECT_EQ(WrapSystemBoxText(c.text, c.columns), c.wrapped) << c.text;
    // The start-up box's own words, at the box's width.
    const std::string box = WrapSystemBoxText(
        "ERROR! Cannot find file : /tmp/a-long-folder-for-tests/test_app/ProgramTest.AStartUpFailureShowsItsBoxInTheRealWindow/"
        "game-real/Data/CareerPaths.bin\n\nIts game data is read from /tmp/a-long-folder-for-tests, the folder "
        "VANTOREL_GAME_DIR names.\nVantorel 2000 cannot start without it. Install the game again, or set "
        "VANTOREL_GAME_DIR to the folder that holds its Data folder.");
    size_t longest = 0;
    // Using <= lets the last line be measured even when it has no trailing newline; find then
    // returns npos, which min turns into the text's size.
    for (size_t at = 0; at <= box.size();) {
        const size_t end = std::min(box.find('\n', at), box.size());
        longest = std::max(longest, end - at);
        at = end + 1;
    }
    EXPECT_LE(longest, kSystemBoxColumns) << box;
    EXPECT_NE(box.find("Data folder."), std::string::npos) << "the last words are kept";
}

}  // namespace
}  // namespace wintest
