#pragma once
// A clip for the tests of whatever plays one: its size, frame count and frame
// time as given, each frame painted by a function of its index, and a count
// of the times its sound was started.
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/window/video.h"

namespace testsupport {

class PaintedClip : public platform::win::ClipSource {
public:
    using Paint = std::function<void(int index, platform::win::Picture& target)>;
    PaintedClip(platform::gfx::Size size, int frames, uint32_t frameMs, Paint paint,
                int* soundStarts = nullptr)
        : size_(size),
          frames_(frames),
          frameMs_(frameMs),
          paint_(std::move(paint)),
          soundStarts_(soundStarts) {}
    platform::gfx::Size FrameSize() const override { return size_; }
    int FrameCount() const override { return frames_; }
    uint32_t FrameMs() const override { return frameMs_; }
    bool DecodeFrame(int index, platform::win::Picture& target) override {
        paint_(index, target);
        return true;
    }
    void StartSound() override {
        if (soundStarts_) ++*soundStarts_;
    }

private:
    platform::gfx::Size size_;
    int frames_;
    uint32_t frameMs_;
    Paint paint_;
    int* soundStarts_;
};

}  // namespace testsupport
