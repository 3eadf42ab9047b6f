#include "platform/window/video.h"

#include "support/painted_clip.h"
#include "window_fixture.h"

namespace wintest {
namespace {

// Ten red frames of 40 ms, each redder than the last.
std::unique_ptr<ClipSource> Bars(int* soundStarts) {
    return std::make_unique<testsupport::PaintedClip>(
        Size{20, 10}, 10, 40,
        [](int index, Picture& target) { target.Fill(Rgb(uint8_t(index * 20), 0, 0)); },
        soundStarts);
}

TEST_F(WindowTest, VideoPlaysOnTheClockAndStops) {
    int starts = 0;
    VideoWindow video;
    ASSERT_TRUE(video.Open(&main, {10, 10, 30, 20}, Bars(&starts)));
    video.Play();
    EXPECT_FALSE(video.IsStopped());
    int seenAt200 = -1;
    Ui::Get().StartPeriodicTimer(200, [&] {
        if (seenAt200 < 0) seenAt200 = video.CurrentFrame();
    });
    backend->SetTimeLimit(1000);
    RunToEnd();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(seenAt200, 5);
    EXPECT_TRUE(video.IsStopped());  // 10 frames of 40 ms
    EXPECT_EQ(video.CurrentFrame(), 9);
    EXPECT_EQ(backend->LastFrame().Get(15, 15), Rgb(180, 0, 0));
}

// Each pixel tells where in the frame it came from, so a frame drawn out of
// place or cut short shows.
std::unique_ptr<ClipSource> Gradient() {
    return std::make_unique<testsupport::PaintedClip>(
        Size{20, 10}, 3, 40, [](int index, Picture& target) {
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 20; ++x)
                    target.Set(x, y, Rgb(uint8_t(x * 10), uint8_t(y * 20), uint8_t(index)));
        });
}

TEST_F(WindowTest, VideoFrameLandsWhereTheWindowIsAndNoFurther) {
    main.paintColour = Rgb(7, 7, 7);
    VideoWindow video;
    // Larger than the frame: the frame fills its top-left corner, and the
    // rest of the window keeps what it showed before the clip began.
    ASSERT_TRUE(video.Open(&main, {10, 10, 40, 30}, Gradient()));
    Drain();
    const Pixel right = backend->LastFrame().Get(10 + 25, 10 + 5);
    const Pixel below = backend->LastFrame().Get(10 + 5, 10 + 15);
    video.Play();
    backend->SetTimeLimit(1000);
    RunToEnd();
    ASSERT_EQ(video.CurrentFrame(), 2);
    const Picture& shown = backend->LastFrame();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(shown.Get(10 + x, 10 + y), Rgb(uint8_t(x * 10), uint8_t(y * 20), 2))
                << x << "," << y;
    EXPECT_EQ(shown.Get(10 + 25, 10 + 5), right);
    EXPECT_EQ(shown.Get(10 + 5, 10 + 15), below);
    EXPECT_EQ(shown.Get(9, 9), Rgb(7, 7, 7));
    EXPECT_EQ(shown.Get(40, 30), Rgb(7, 7, 7));
}

TEST_F(WindowTest, VideoStopsWhenAsked) {
    int starts = 0;
    VideoWindow video;
    ASSERT_TRUE(video.Open(&main, {0, 0, 20, 10}, Bars(&starts)));
    video.Play();
    video.Stop();
    EXPECT_TRUE(video.IsStopped());
    EXPECT_FALSE(video.Open(&main, {0, 0, 1, 1}, nullptr));
}

}  // namespace
}  // namespace wintest
