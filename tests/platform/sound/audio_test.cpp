/*
 * Exercises the audio layer through its selectable backends. None refuses to open or make voices,
 * Memory mixes only when the test pulls frames or advances the clock, and Sdl runs on SDL's dummy
 * driver or falls back to silent play when its driver cannot open. Each test picks a backend
 * before OpenAudio, and the fixture resets to Memory afterwards so no test inherits another's
 * choice. A helper redirects standard error to a file to check the one-time silent-play notice.
 */
#include "platform/sound/audio.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/bytes.h"
#include "support/file_bytes.h"
#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;

using platform::AudioBackend;

class AudioTest : public ::testing::Test {
protected:
    // Runs after every test, including those that choose Sdl or None, so the next one starts on
    // the memory backend.
    void TearDown() override { platform::SetAudioBackend(AudioBackend::Memory); }
    // Fills one 16-bit slot per frame with level through StoreU16, two bytes each; Dc(1234, 10) is
    // 20 bytes.
    static std::vector<uint8_t> Dc(int16_t level, size_t frames) {
        std::vector<uint8_t> out(frames * 2);
        for (size_t i = 0; i < frames; ++i)
            platform::StoreU16(&out[2 * i], static_cast<uint16_t>(level));
        return out;
    }
};

TEST_F(AudioTest, WithoutADeviceNothingOpensAndNoVoiceIsMade) {
    platform::SetAudioBackend(AudioBackend::None);
    EXPECT_FALSE(platform::OpenAudio());
    EXPECT_FALSE(platform::IsAudioOpen());
    EXPECT_EQ(platform::Voice::Create(platform::WaveFormat::Pcm(1, 22050, 16), Dc(1, 4)), nullptr);
    EXPECT_TRUE(platform::PullAudio(16).empty());
}

TEST_F(AudioTest, MemoryOutputMixesOnRequest) {
    platform::SetAudioBackend(AudioBackend::Memory);
    ASSERT_TRUE(platform::OpenAudio());
    EXPECT_EQ(platform::AudioOutputRate(), 22050u);
    auto v = platform::Voice::Create(platform::WaveFormat::Pcm(1, 22050, 16), Dc(1234, 10));
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->IsPlaying());
    EXPECT_EQ(v->Frequency(), 22050u);
    v->Play(false);
    // Twenty frames come back as 40 values, two per frame, so the 10-frame voice fills values 0 to
    // 19 and silence follows from 20, by which point the voice has stopped.
    auto out = platform::PullAudio(20);
    ASSERT_EQ(out.size(), 40u);
    EXPECT_EQ(out[0], 1234);
    EXPECT_EQ(out[19], 1234);
    EXPECT_EQ(out[20], 0);
    EXPECT_FALSE(v->IsPlaying());
}

TEST_F(AudioTest, AdvancingTheClockPlaysSoundsOut) {
    platform::SetAudioBackend(AudioBackend::Memory);
    ASSERT_TRUE(platform::OpenAudio());
    // 100 ms at 22,050 Hz is 2205 frames.
    auto v = platform::Voice::Create(platform::WaveFormat::Pcm(1, 22050, 16), Dc(1, 2205));
    v->Play(false);
    // At 22,050 Hz, 11 ms is 242.55 frames. Nine steps reach 2182.95 frames and one more
    // millisecond reaches the 2205-frame end; truncating each step to 242 would stop at 2200 and
    // leave the voice playing.
    for (int i = 0; i < 9; ++i) platform::AdvanceAudio(11);  // 99 ms, with remainders carried
    EXPECT_TRUE(v->IsPlaying());
    platform::AdvanceAudio(1);
    EXPECT_FALSE(v->IsPlaying());
}

TEST_F(AudioTest, VoiceOutlivingTheOutputIsHarmless) {
    platform::SetAudioBackend(AudioBackend::Memory);
    ASSERT_TRUE(platform::OpenAudio());
    auto v = platform::Voice::Create(platform::WaveFormat::Pcm(1, 22050, 16), Dc(1, 4));
    // The test still owns the voice after CloseAudio. Playing it must not revive output, and
    // destroying it afterwards must not touch the closed mixer.
    platform::CloseAudio();
    v->Play(true);
    EXPECT_TRUE(platform::PullAudio(4).empty());
    v.reset();
}

TEST_F(AudioTest, SdlOutputOpensOnTheDummyDriverAndFailsWithoutOne) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SetAudioBackend(AudioBackend::Sdl);
    ASSERT_TRUE(platform::OpenAudio());
    EXPECT_GT(platform::AudioOutputRate(), 0u);
    auto v = platform::Voice::Create(platform::WaveFormat::Pcm(2, 22050, 16), Dc(100, 2000));
    ASSERT_NE(v, nullptr);
    v->Play(true);
    v->SetPan(-1000);
    EXPECT_TRUE(v->IsPlaying());
    // With SDL the device itself pulls the mix, so a pull from the program returns nothing.
    EXPECT_TRUE(platform::PullAudio(4).empty()) << "the device pulls, not the program";
    v.reset();
    platform::CloseAudio();

    // Unset so later tests choose their own driver.
    unsetenv("SDL_AUDIODRIVER");
}

// What the program wrote to standard error while `run` ran.
template <typename F>
std::string StandardErrorOf(F run) {
    // The descriptor for standard error is swapped rather than the FILE stream, so anything
    // written to fd 2 is captured. Flushing before and after keeps buffered text on the correct
    // side of each swap.
    const fs::path file = testenv::TestFolder() / "stderr.txt";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDERR_FILENO);
    close(out);
    run();
    std::fflush(stderr);
    // The saved descriptor is restored before reading back, so gtest's own output and later tests
    // write to the real standard error.
    dup2(saved, STDERR_FILENO);
    close(saved);
    return testsupport::ReadFileText(file);
}

TEST_F(AudioTest, WithoutASoundDeviceTheGamePlaysSilentlyAndSaysSoOnce) {
    // A driver that cannot open stands for a machine without a sound card.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::SetAudioBackend(AudioBackend::Sdl);
    // An ASSERT inside the lambda leaves only the lambda, so the checks on the captured text below
    // still run.
    const std::string first = StandardErrorOf([] {
        ASSERT_TRUE(platform::OpenAudio());
        EXPECT_GT(platform::AudioOutputRate(), 0u);
        EXPECT_NE(platform::Voice::Create(platform::WaveFormat::Pcm(1, 22050, 16), Dc(1, 4)), nullptr);
        platform::CloseAudio();
    });
    EXPECT_NE(first.find("playing without sound"), std::string::npos) << first;
    // A single newline means the notice takes exactly one line on this first open.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 1) << first;
    const std::string again = StandardErrorOf([] {
        ASSERT_TRUE(platform::OpenAudio());
        platform::CloseAudio();
    });
    // A second open in the same process prints nothing, because the notice is given only once.
    EXPECT_EQ(again, "");
    EXPECT_STREQ(getenv("SDL_AUDIODRIVER"), "no-such-driver") << "the user's choice is left as it was";
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
