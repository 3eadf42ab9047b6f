// What a player feels in the real window: the program runs in its SDL
// window under a virtual X server of its own, on a saved game of all 71
// countries with the player at England's first club; this program presses
// the tool bar through the X server (XTest), as a hand does, and watches the
// window's picture (XGetImage) to time each press to the first changed
// frame and to the settled page (the last change before a second of
// stillness). A benchmark, not a test: the figures go to bench/README.md.
//   vt_windowbench [program] [rounds]
// The game's headers first: X11's macros would rename their members.
#include "soccerclasses/world/selectablecountries.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr uint8_t kEngland = 55;
constexpr int kClientWidth = 792, kClientHeight = 573;
// The view's tool bar starts two pixels into the window's client.
constexpr int kViewEdge = 2;
constexpr auto kStill = std::chrono::milliseconds(1000);
constexpr auto kGiveUp = std::chrono::seconds(20);

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int keepFd = -1) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    for (const std::string& e : env) putenv(strdup(e.c_str()));
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd) close(fd);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// A virtual X server on a display of its own; its number.
int StartXvfb(pid_t& pid) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                {}, fds[1]);
    close(fds[1]);
    char buf[16] = {};
    const ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    return n > 0 ? std::atoi(buf) : -1;
}

struct Watcher {
    Display* dpy = nullptr;
    Window win = 0;
    int x = 0, y = 0;  // the window's client on the screen

    // The game's window: the top-level one of the frame's client size.
    bool Find() {
        Window root = DefaultRootWindow(dpy), parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(dpy, root, &root, &parent, &children, &count)) return false;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable && a.width == kClientWidth &&
                a.height == kClientHeight) {
                win = children[i];
                Window child;
                XTranslateCoordinates(dpy, win, root, 0, 0, &x, &y, &child);
            }
        }
        if (children) XFree(children);
        return win != 0;
    }
    // A digest of the window's picture as the X server holds it.
    uint64_t Grab() {
        XImage* img = XGetImage(dpy, win, 0, 0, kClientWidth, kClientHeight, AllPlanes, ZPixmap);
        if (!img) return 0;
        uint64_t h = 1469598103934665603ULL;
        const auto* p = reinterpret_cast<const uint64_t*>(img->data);
        const size_t words = size_t(img->bytes_per_line) * size_t(img->height) / 8;
        for (size_t i = 0; i < words; ++i) h = (h ^ p[i]) * 1099511628211ULL;
        XDestroyImage(img);
        return h;
    }
    // The window's picture as a PPM file, to see where a run stands.
    void Write(const std::string& path) {
        XImage* img = XGetImage(dpy, win, 0, 0, kClientWidth, kClientHeight, AllPlanes, ZPixmap);
        if (!img) return;
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << kClientWidth << " " << kClientHeight << "\n255\n";
        for (int yy = 0; yy < kClientHeight; ++yy)
            for (int xx = 0; xx < kClientWidth; ++xx) {
                const unsigned long p = XGetPixel(img, xx, yy);
                const char rgb[3] = {char(p >> 16), char(p >> 8), char(p)};
                out.write(rgb, 3);
            }
        XDestroyImage(img);
    }
    // Waits until the picture has not changed for `still`; its digest.
    uint64_t Settle(std::chrono::milliseconds still = kStill) {
        uint64_t last = Grab();
        auto since = Clock::now();
        const auto start = since;
        while (Clock::now() - since < still && Clock::now() - start < kGiveUp) {
            const uint64_t now = Grab();
            if (now != last) last = now, since = Clock::now();
        }
        return last;
    }
    void MoveTo(int cx, int cy) {
        XTestFakeMotionEvent(dpy, -1, x + cx, y + cy, 0);
        XSync(dpy, False);
    }
    void Button(bool down) {
        XTestFakeButtonEvent(dpy, 1, down ? True : False, 0);
        XSync(dpy, False);
    }
    void Key(KeySym sym) {
        const KeyCode code = XKeysymToKeycode(dpy, sym);
        XTestFakeKeyEvent(dpy, code, True, 0);
        XTestFakeKeyEvent(dpy, code, False, 0);
        XSync(dpy, False);
    }
};

struct Timing {
    double first = -1, settled = -1;
};

// One press as a hand makes it: the pointer rests on the button, the
// button goes down and up 40 ms later, the pointer leaves the window.
// Timed from the button going down.
// Times what follows `act` (which starts the clock) from the picture before it.
template <class Act>
Timing TimeAfter(Watcher& w, uint64_t before, Act act) {
    const auto t0 = Clock::now();
    act();
    Timing t;
    uint64_t last = before;
    auto lastChange = t0;
    while (Clock::now() - t0 < kGiveUp) {
        const uint64_t now = w.Grab();
        const auto at = Clock::now();
        if (now != last) {
            last = now;
            lastChange = at;
            if (t.first < 0) t.first = Ms(at - t0);
        }
        if (t.first >= 0 && at - lastChange >= kStill) break;
    }
    t.settled = Ms(lastChange - t0);
    return t;
}

Timing Press(Watcher& w, int cx, int cy) {
    w.MoveTo(cx, cy);
    const uint64_t before = w.Settle(std::chrono::milliseconds(150));
    return TimeAfter(w, before, [&] {
        w.Button(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        w.Button(false);
        w.MoveTo(-w.x + 1020, -w.y + 760);
    });
}

// Types a file name into the file dialog and times its Return.
Timing TypeAndEnter(Watcher& w, const std::string& name) {
    for (char c : name) w.Key(XStringToKeysym(std::string(1, c).c_str()));
    const uint64_t before = w.Settle(std::chrono::milliseconds(150));
    return TimeAfter(w, before, [&] { w.Key(XK_Return); });
}

struct Target {
    const char* name;
    int x, y;  // the button's middle in the view's tool bar
};
constexpr Target kSections[] = {{"Manager", 151, 37}, {"Squad", 216, 37},   {"Club", 281, 37},
                                {"Player", 346, 37},  {"Finance", 411, 37}, {"Fixtures", 476, 37},
                                {"Info", 541, 37},    {"News", 606, 37},    {"Discipline", 671, 37}};
constexpr Target kNextDay = {"Next Day", 752, 23};
constexpr Target kSkip = {"Skip", 752, 50};
constexpr Target kSave = {"Save", 57, 23};  // the save button

void Report(const char* name, const Timing& t) {
    std::printf("%-12s first changed frame %7.1f ms   settled %7.1f ms\n", name, t.first, t.settled);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 1 ? argv[1] : VT_PROGRAM;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    const fs::path scratch = fs::temp_directory_path() / ("vt_windowbench." + std::to_string(getpid()));
    fs::create_directories(scratch);
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
    // In the save folder, where the game's file dialog opens.
    fs::create_directories(scratch / "vantorel2000" / "save");
    const std::string save = (scratch / "vantorel2000" / "save" / "bench.qzs").string();
    {
        testsupport::GameDriver game(AllSelectableCountries(), VT_GAME_DIR, scratch);
        if (!game.HumanManagesTopClub(kEngland) || !game.World().SaveGame(save)) {
            std::fprintf(stderr, "vt_windowbench: no saved game\n");
            return 1;
        }
    }
    // The script loads the game from the title page, then waits while this
    // program presses.
    const std::string script = (scratch / "script.txt").string();
    {
        std::ofstream s(script);
        s << "wait 1500\nclick 300 300\nwait 2500\nmove 604 132\nwait 300\nclick 604 132\nwait 1000\n"
             "click 190 209\nwait 300\nkey 13\nwait 3600000\nmove 1 1\n";
    }
    pid_t xvfb = 0;
    const int display = StartXvfb(xvfb);
    if (display < 0) {
        std::fprintf(stderr, "vt_windowbench: Xvfb did not start\n");
        return 1;
    }
    const std::string name = ":" + std::to_string(display);
    const pid_t game = Spawn({program, "--script", script, "--run-ms", "3600000"},
                             {"DISPLAY=" + name, "SDL_AUDIODRIVER=dummy"});
    Watcher w;
    w.dpy = XOpenDisplay(name.c_str());
    int code = 1;
    for (int i = 0; w.dpy && i < 300 && !w.Find(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (w.win) {
        // The intro, the title page and the load.
        std::this_thread::sleep_for(std::chrono::seconds(6));
        w.Settle(std::chrono::milliseconds(3000));
        std::printf("window at %d,%d; game loaded\n", w.x, w.y);
        if (const char* shots = std::getenv("VT_WINDOWBENCH_SHOTS")) w.Write(std::string(shots) + "/loaded.ppm");
        for (int r = 0; r < rounds; ++r) {
            std::printf("round %d\n", r + 1);
            for (const Target& s : kSections) {
                Report(s.name, Press(w, kViewEdge + s.x, kViewEdge + s.y));
                if (const char* shots = std::getenv("VT_WINDOWBENCH_SHOTS")) w.Write(std::string(shots) + "/" + s.name + ".ppm");
            }
            Report("Save", Press(w, kViewEdge + kSave.x, kViewEdge + kSave.y));
            Report("Save Return", TypeAndEnter(w, "saved" + std::to_string(r)));
            for (const Target* t : {&kNextDay, &kNextDay, &kSkip}) {
                Report(t->name, Press(w, kViewEdge + t->x, kViewEdge + t->y));
                // A box the days bring is answered with its first button.
                for (int k = 0; k < 3; ++k) {
                    const uint64_t before = w.Settle(std::chrono::milliseconds(300));
                    w.Key(XK_Return);
                    if (w.Settle(std::chrono::milliseconds(600)) == before) break;
                }
            }
        }
        code = 0;
    } else {
        std::fprintf(stderr, "vt_windowbench: the game's window did not appear\n");
    }
    if (w.dpy) XCloseDisplay(w.dpy);
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    fs::remove_all(scratch);
    return code;
}
