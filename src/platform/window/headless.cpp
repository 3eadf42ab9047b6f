/*
 * Runs the program without a screen on a virtual millisecond clock. Input comes from a queue of
 * timed steps, built by the scripting methods or parsed from script text, and the backend records
 * what the program shows or asks. Poll hands due input to the running loop and holds back at a
 * frame or test call. Wait runs when the loop is idle: it writes those frames and runs those
 * calls, and otherwise jumps the clock to the next step or deadline, ending the run when nothing
 * is left to wait for. Present keeps the last picture, which is the one frames are written from.
 * Message boxes and file dialogs take queued answers.
 */
#include "platform/window/headless.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/sound/audio.h"
#include "platform/cp1252.h"
#include "platform/window/frame_png.h"
#include "platform/window/messages.h"
#include "platform/window/ui.h"

namespace platform::win {

HeadlessBackend::HeadlessBackend(Size desktop) : desktop_(desktop) {}

void HeadlessBackend::Add(uint64_t afterMs, InputEvent e) {
    // When nothing is queued, the step counts from now, or from the last step's time if that is
    // later, so a step added mid-run never lands in the past; otherwise it counts from the step
    // before it. Example: now 500, empty queue, lastAt_ 300, afterMs 100 gives a step at 600.
    uint64_t base = script_.empty() ? std::max(now_, lastAt_) : lastAt_;
    lastAt_ = base + afterMs;
    script_.push_back({lastAt_, std::move(e), {}, {}});
    // Marks that a script exists, so Wait may end the run once it is used up; without one, the run
    // ends only at the time limit or when nothing would wake the loop.
    scriptGiven_ = true;
}

void HeadlessBackend::MoveTo(Point p, uint64_t afterMs) {
    InputEvent e{InputEvent::Kind::MouseMove};
    e.pt = p;
    Add(afterMs, e);
}

void HeadlessBackend::Press(Point p, MouseButton b, uint64_t afterMs) {
    InputEvent e{InputEvent::Kind::ButtonDown};
    e.pt = p;
    e.button = b;
    Add(afterMs, e);
}

void HeadlessBackend::Release(Point p, MouseButton b, uint64_t afterMs) {
    InputEvent e{InputEvent::Kind::ButtonUp};
    e.pt = p;
    e.button = b;
    Add(afterMs, e);
}

void HeadlessBackend::Click(Point p, MouseButton b, uint64_t afterMs) {
    // The press comes at the same moment as the move and the release 20 ms later, so the window
    // sees the pointer arrive before the button.
    MoveTo(p, afterMs);
    Press(p, b, 0);
    Release(p, b, 20);
}

void HeadlessBackend::KeyDown(uint32_t vk, uint64_t afterMs) {
    InputEvent e{InputEvent::Kind::KeyDown};
    e.key = vk;
    Add(afterMs, e);
}

void HeadlessBackend::KeyUp(uint32_t vk, uint64_t afterMs) {
    InputEvent e{InputEvent::Kind::KeyUp};
    e.key = vk;
    Add(afterMs, e);
}

void HeadlessBackend::Key(uint32_t vk, uint64_t afterMs) {
    KeyDown(vk, afterMs);
    KeyUp(vk, 20);
}

void HeadlessBackend::HoldKey(uint32_t vk, uint64_t holdMs, uint64_t afterMs) {
    KeyDown(vk, afterMs);
    // Repeats start kKeyRepeatDelayMs after the down and follow every kKeyRepeatIntervalMs while
    // still before holdMs; each is added relative to the one before, so t - last is the gap. The
    // gaps add up to holdMs, so the up comes exactly holdMs after the down; a hold shorter than
    // the delay has no repeats and last stays 0.
    uint64_t t = kKeyRepeatDelayMs, last = 0;
    for (; t < holdMs; t += kKeyRepeatIntervalMs) {
        InputEvent e{InputEvent::Kind::KeyDown};
        e.key = vk;
        e.repeat = true;
        Add(t - last, e);
        last = t;
    }
    KeyUp(vk, holdMs - last);
}

void HeadlessBackend::Type(std::string utf8, uint64_t afterMs) {
    InputEvent e{InputEvent::Kind::Text};
    e.text = std::move(utf8);
    Add(afterMs, e);
}

void HeadlessBackend::Close(uint64_t afterMs) {
    Add(afterMs, {InputEvent::Kind::CloseRequest});
}

void HeadlessBackend::SaveFrame(std::filesystem::path path, uint64_t afterMs) {
    // The Expose kind is only a placeholder: Poll routes the step by its path and never hands this
    // event to the loop.
    Add(afterMs, {InputEvent::Kind::Expose});
    script_.back().frame = std::move(path);
}

void HeadlessBackend::Call(std::function<void()> fn, uint64_t afterMs) {
    Add(afterMs, {InputEvent::Kind::Expose});
    script_.back().call = std::move(fn);
}

void HeadlessBackend::Poll(std::vector<InputEvent>& out) {
    // A frame shows everything before it, and nothing after: the steps after
    // it wait until the loop has gone idle and the frame is written. A
    // test's call waits the same way.
    while (pendingFrames_.empty() && pendingCalls_.empty() && !script_.empty() && script_.front().at <= now_) {
        // A frame or call holds back while events are already collected this round, so those are
        // handled and painted first; a later Poll, after Wait has run, takes it.
        const bool waits = !script_.front().frame.empty() || script_.front().call;
        if (waits && !out.empty()) break;
        Step s = std::move(script_.front());
        script_.pop_front();
        if (!s.frame.empty()) pendingFrames_.push_back(std::move(s.frame));
        else if (s.call) pendingCalls_.push_back(std::move(s.call));
        else if (s.event.kind != InputEvent::Kind::Expose) out.push_back(std::move(s.event));
    }
    // Once past the limit the run is over, and every Poll from then on adds Terminate after
    // whatever input it collected.
    if (now_ > limit_) ended_ = true;
    if (ended_) {
        out.push_back({InputEvent::Kind::Terminate});
    }
}

void HeadlessBackend::WritePendingFrames() {
    for (auto& p : pendingFrames_) {
        // Every path gets the same picture, the last one presented; a failed write is only
        // reported and the run goes on.
        if (!WritePngFile(p, last_)) std::fprintf(stderr, "cannot write frame %s\n", p.string().c_str());
    }
    pendingFrames_.clear();
}

void HeadlessBackend::Wait(uint64_t deadlineMs) {
    // The loop is idle: everything up to now is handled and shown.
    WritePendingFrames();
    if (!pendingCalls_.empty()) {
        // What a call posts is handled before the clock moves on.
        auto calls = std::move(pendingCalls_);
        pendingCalls_.clear();
        for (auto& fn : calls) fn();
        // The loop that waited looks again at whether it should go on.
        Ui::Get().Post(nullptr, WM_NULL, 0, 0);
        // Returns without moving the clock, so input the calls posted is handled at the same
        // virtual time.
        return;
    }
    uint64_t next = deadlineMs;
    if (!script_.empty()) next = std::min(next, script_.front().at);
    // The run ends when a given script is used up (with ending on it switched on), when nothing
    // would ever wake the loop, or when the next wake-up lies beyond a set limit.
    bool scriptOver = scriptGiven_ && script_.empty() && endWhenDone_;
    if (scriptOver || next == UINT64_MAX || now_ > limit_ || (limit_ != UINT64_MAX && next > limit_)) {
        // With a limit and a finite next time the clock is left at the limit: limited to 5000 with
        // the next step at 8000, the run ends reading 5000. An ended script leaves the clock where
        // it was.
        if (limit_ != UINT64_MAX && !scriptOver && next != UINT64_MAX) now_ = std::max(now_, limit_);
        ended_ = true;
        return;
    }
    uint64_t before = now_;
    // The max keeps the clock from going back when the deadline has already passed.
    now_ = std::max(now_, next);
    // Sounds play out on the virtual clock, so they end and loops move on.
    platform::AdvanceAudio(static_cast<uint32_t>(std::min<uint64_t>(now_ - before, UINT32_MAX)));
}

void HeadlessBackend::PlaceMainWindow(const Rect& clientOnDesktop, Size minClient, Size maxClient) {
    client_ = clientOnDesktop;
    minClient_ = minClient;
    maxClient_ = maxClient;
}

void HeadlessBackend::Present(const Picture& picture) {
    last_ = picture;
    ++presents_;
    // Taken before presentMs_ is added, so it marks when the present began.
    lastPresentAt_ = now_;
    if (presentAction_) presentAction_(picture, now_);
    // A nonzero presentMs_ makes each present cost virtual time, which the audio plays out too.
    if (presentMs_) {
        now_ += presentMs_;
        platform::AdvanceAudio(static_cast<uint32_t>(presentMs_));
    }
    if (!frameFolder_.empty()) {
        char name[32];
        // presents_ is already counted, so the first picture becomes frame-00001.png.
        std::snprintf(name, sizeof name, "frame-%05llu.png", static_cast<unsigned long long>(presents_));
        WritePngFile(frameFolder_ / name, picture);
    }
}

int HeadlessBackend::MessageBox(std::string_view text, std::string_view caption, uint32_t type) {
    int answer;
    // Queued answers are used in order whatever the box's type. Only when none is left does the
    // buttons' kind decide: IDYES for yes/no boxes, IDRETRY for retry/cancel, IDOK for the rest.
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    } else {
        switch (type & MB_TYPEMASK) {
        case MB_YESNO:
        case MB_YESNOCANCEL: answer = IDYES; break;
        case MB_RETRYCANCEL: answer = IDRETRY; break;
        default: answer = IDOK; break;
        }
    }
    // Every box is recorded with the answer it got, scripted or default.
    boxes_.push_back({std::string(text), std::string(caption), type, answer});
    // Texts are CP1252 and are converted to UTF-8 for the echo.
    if (echoBoxes_)
        std::fprintf(stderr, "[%s] %s -> %d\n", Cp1252ToUtf8(caption).c_str(), Cp1252ToUtf8(text).c_str(), answer);
    return answer;
}

std::optional<std::string> HeadlessBackend::ChooseFile(const FileDialogRequest& request) {
    // The request is recorded even when cancelled; a queued nullopt cancels just as an empty queue
    // does.
    fileDialogs_.push_back(request);
    if (files_.empty()) return std::nullopt;
    auto path = std::move(files_.front());
    files_.pop_front();
    return path;
}

void HeadlessBackend::ModalLoopShown(int /*depth*/) {
    // Each modal loop that shows a frame takes at most one action, in queue order. The action is
    // removed before it runs, so a modal loop it starts takes the next one.
    if (modalActions_.empty()) return;
    auto action = std::move(modalActions_.front());
    modalActions_.pop_front();
    action();
}

// Script lines (blank lines and '#' comments are skipped):
//   wait MS | move X Y | click X Y | rclick X Y | down X Y | up X Y
//   key VK | key VK+VK (a chord: the keys before the last held down around
//   it, "key control+p") | hold VK MS | text WORDS... | close | frame PATH | answer ID
//   file PATH (the next file dialog's answer; the rest of the line) | nofile
// VK is a number or one of: return escape space back delete tab left right
// up down home end f1, or a single letter or digit.
std::optional<std::string> HeadlessBackend::LoadScript(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    int n = 0;
    uint64_t pending = 0;
    // Turns a key word into a virtual-key code. A name from the table comes first, then a single
    // letter or digit as its upper-case character code ("p" and "P" both give 'P', "5" gives '5',
    // not 5). Last is a number strtoul reads with base 0 ("13", "0x0d"), which must fill the whole
    // word and be below 256.
    auto key = [](const std::string& s) -> std::optional<uint32_t> {
        static const std::pair<const char*, uint32_t> names[] = {
            {"return", VK_RETURN}, {"escape", VK_ESCAPE}, {"space", VK_SPACE}, {"back", VK_BACK},
            {"delete", VK_DELETE}, {"tab", VK_TAB},       {"left", VK_LEFT},   {"right", VK_RIGHT},
            {"up", VK_UP},         {"down", VK_DOWN},     {"home", VK_HOME},   {"end", VK_END},
            {"f1", VK_F1},         {"control", VK_CONTROL}, {"shift", VK_SHIFT}};
        for (auto& [name, vk] : names)
            if (s == name) return vk;
        if (s.size() == 1 && std::isalnum(static_cast<unsigned char>(s[0])))
            return uint32_t(std::toupper(static_cast<unsigned char>(s[0])));
        char* end = nullptr;
        unsigned long v = std::strtoul(s.c_str(), &end, 0);
        if (!s.empty() && end && *end == 0 && v < 256) return uint32_t(v);
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++n;
        // Strips the carriage return of CRLF files, which getline keeps.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream ls(line);
        std::string cmd;
        if (!(ls >> cmd) || cmd[0] == '#') continue;
        // An error stops the parse at that line; steps from earlier lines stay queued.
        auto bad = [&] { return "line " + std::to_string(n) + ": cannot read \"" + line + "\""; };
        int x = 0, y = 0;
        if (cmd == "wait") {
            long long ms;
            if (!(ls >> ms) || ms < 0) return bad();
            // Waits add up and go to the next step that takes a delay; answer, file and nofile
            // leave them for the step after.
            pending += uint64_t(ms);
        } else if (cmd == "move" || cmd == "click" || cmd == "rclick" || cmd == "down" || cmd == "up") {
            if (!(ls >> x >> y)) return bad();
            if (cmd == "move") MoveTo({x, y}, pending);
            else if (cmd == "click") Click({x, y}, MouseButton::Left, pending);
            else if (cmd == "rclick") Click({x, y}, MouseButton::Right, pending);
            else if (cmd == "down") Press({x, y}, MouseButton::Left, pending);
            else Release({x, y}, MouseButton::Left, pending);
            pending = 0;
        } else if (cmd == "key" || cmd == "hold") {
            std::string k;
            if (!(ls >> k)) return bad();
            std::vector<uint32_t> held;
            // Splits "control+shift+p" into the held keys control and shift and the key p. Only
            // key splits, so a hold word with '+' fails in key(), and plus > 0 stops at a leading
            // '+'.
            for (size_t plus; cmd == "key" && (plus = k.find('+')) != std::string::npos && plus > 0;
                 k.erase(0, plus + 1)) {
                auto modifier = key(k.substr(0, plus));
                if (!modifier) return bad();
                held.push_back(*modifier);
            }
            auto vk = key(k);
            if (!vk) return bad();
            // Held keys go down in order, the first after the pending wait and the rest at once;
            // the main key follows, then they come up in reverse, 20 ms apart. For "key
            // control+p": control down, p down, p up 20 ms later, control up 20 ms after that.
            for (uint32_t h : held) {
                KeyDown(h, pending);
                pending = 0;
            }
            if (cmd == "key") Key(*vk, pending);
            else {
                long long ms;
                if (!(ls >> ms) || ms <= 0) return bad();
                HoldKey(*vk, uint64_t(ms), pending);
            }
            for (auto h = held.rbegin(); h != held.rend(); ++h) KeyUp(*h, 20);
            pending = 0;
        } else if (cmd == "text") {
            std::string rest;
            std::getline(ls, rest);
            // Only the space after the command is dropped; further spaces are typed.
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            Type(rest, pending);
            pending = 0;
        } else if (cmd == "close") {
            Close(pending);
            pending = 0;
        } else if (cmd == "frame") {
            std::string path;
            // A frame path is one word, unlike file, which takes the rest of the line after its
            // leading spaces.
            if (!(ls >> path)) return bad();
            SaveFrame(path, pending);
            pending = 0;
        } else if (cmd == "answer") {
            int id;
            if (!(ls >> id)) return bad();
            QueueAnswer(id);
        } else if (cmd == "file") {
            std::string rest;
            std::getline(ls, rest);
            const size_t first = rest.find_first_not_of(' ');
            if (first == std::string::npos) return bad();
            QueueFilePath(rest.substr(first));
        } else if (cmd == "nofile") {
            QueueFilePath(std::nullopt);
        } else {
            return bad();
        }
    }
    // A trailing wait becomes a Pause step, so the run lasts that long past the last input before
    // the script counts as done.
    if (pending) Pause(pending);
    return std::nullopt;
}

}  // namespace platform::win
