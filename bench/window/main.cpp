// What a player feels in the real window: the program runs in its SDL
// window under a virtual X server of its own; this program presses its
// buttons through the X server (XTest), as a hand does, and watches the
// window's picture (XGetImage) to time each press to the first changed
// frame and to the settled page (the last change before a second of
// stillness). A benchmark, not a test: the figures go to bench/HISTORY.md and
// bench/README.md.
//   vt_windowbench [program] [rounds]
// Two runs of the program: one on a saved game of all 71 countries with the
// player at England's first club (the tool bar's sections, every page button
// of their hubs, the day's two buttons, the match day's page from its
// opening to the result after Play at the full-time whistle, a save and a
// load), one from the title page to a new game of all 71 countries. The
// summary gives each press's first time in the run (a first opening)
// beside the later ones. Environment:
//   VT_WINDOWBENCH_SHOTS=DIR   every frame of the first round as PNG files
//   VT_WINDOWBENCH_FRAMES=1    every frame's time and how much of it is the
//                              old page and how much the settled one
//   VT_WINDOWBENCH_FADE=0      the "Fade" option off (page wipes off)
//   VT_WINDOWBENCH_SECTIONS=1  the tool bar's sections and their hubs' page
//                              buttons only
//   VT_WINDOWBENCH_HUBS=Squad,Club  the page buttons of these sections' hubs
//                              only
//   VT_WINDOWBENCH_WRAP="perf record -o FILE --"   the program run under it
//   VT_WINDOWBENCH_SAVE=FILE   only writes the bench's saved game to FILE (to
//                              play the same game headless under a profiler)
// The game's headers first: X11's macros would rename their members.
#include "platform/window/frame_png.h"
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
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr uint8_t kEngland = 55;
constexpr int kClientWidth = 792, kClientHeight = 573;
// The view's tool bar starts two pixels into the window's client, the page
// 81 pixels below it.
constexpr int kViewEdge = 2, kPageTop = kViewEdge + 81;
constexpr auto kStill = std::chrono::milliseconds(1000);
constexpr auto kGiveUp = std::chrono::seconds(20);
// A picture that differs from the last in fewer pixels is the same page: a
// text caret's blink changes about twenty.
constexpr size_t kMinChange = 64;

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
    // The number and its newline come in two writes: a pipe closed between
    // them ends the server, which cannot write the second.
    std::string number;
    char c = 0;
    while (number.size() < 16 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    return c == '\n' && !number.empty() ? std::atoi(number.c_str()) : -1;
}

// A window that goes between its listing and a look at it (the program
// makes and drops some as it starts) is no reason to stop: the call that
// met it returns nothing, and Xlib's own handler would end the bench.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// One picture of the window as the X server held it, and when.
struct Frame {
    Clock::time_point at;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows top-down
};

size_t Differing(const Frame& a, const Frame& b) {
    if (a.pixels.size() != b.pixels.size()) return std::max(a.pixels.size(), b.pixels.size());
    size_t n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
}

bool Changed(const Frame& a, const Frame& b) { return Differing(a, b) >= kMinChange; }

// When the hand last let a mouse button go: a button that acts on its
// release answers from then. Written by the hand's thread, read once it
// has been joined.
Clock::time_point g_released;

// How long each picture took to come: the watch's resolution.
std::vector<double> g_grabs;

struct Watcher {
    Display* dpy = nullptr;  // the pictures
    Display* in = nullptr;   // the hand: presses come from another thread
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
    Frame Grab() {
        Frame f;
        const auto asked = Clock::now();
        XImage* img = XGetImage(dpy, win, 0, 0, kClientWidth, kClientHeight, AllPlanes, ZPixmap);
        f.at = Clock::now();
        g_grabs.push_back(Ms(f.at - asked));
        if (!img) return f;
        f.pixels.resize(size_t(kClientWidth) * kClientHeight);
        for (int yy = 0; yy < kClientHeight; ++yy) {
            const auto* row = reinterpret_cast<const uint32_t*>(img->data + size_t(yy) * size_t(img->bytes_per_line));
            for (int xx = 0; xx < kClientWidth; ++xx) f.pixels[size_t(yy) * kClientWidth + xx] = row[xx] & 0xFFFFFFu;
        }
        XDestroyImage(img);
        return f;
    }
    // Waits until the page has not changed for `still`; the last picture.
    // A page that never stands still (a clip, a ticking clock) is taken as
    // it is after `giveUp`.
    Frame Settle(std::chrono::milliseconds still, Clock::duration giveUp = kGiveUp) {
        Frame last = Grab();
        const auto start = last.at;
        auto since = start;
        while (Clock::now() - since < still && Clock::now() - start < giveUp) {
            Frame now = Grab();
            if (Changed(now, last)) since = now.at;
            last = std::move(now);
        }
        return last;
    }
    void MoveTo(int cx, int cy) {
        XTestFakeMotionEvent(in, -1, x + cx, y + cy, 0);
        XSync(in, False);
    }
    // Out of the window, where no hover follows the pointer.
    void MoveAway() { MoveTo(-x + 1020, -y + 760); }
    void Button(bool down) {
        XTestFakeButtonEvent(in, 1, down ? True : False, 0);
        XSync(in, False);
        if (!down) g_released = Clock::now();
    }
    // A click as a hand makes it: down, and up 40 ms later.
    void Click() {
        Button(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        Button(false);
    }
    void ClickAt(int cx, int cy) {
        MoveTo(cx, cy);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Click();
    }
    void Key(KeySym sym) {
        const KeyCode code = XKeysymToKeycode(in, sym);
        XTestFakeKeyEvent(in, code, True, 0);
        XTestFakeKeyEvent(in, code, False, 0);
        XSync(in, False);
    }
};

// Where the frames of the first round go (VT_WINDOWBENCH_SHOTS), as PNG.
std::string g_shots;

void WritePng(const Frame& f, const std::string& path) {
    if (f.pixels.empty()) return;
    platform::gfx::Surface s(kClientWidth, kClientHeight);
    std::copy(f.pixels.begin(), f.pixels.end(), s.Data());
    platform::win::WritePngFile(path, s);
}

struct Timing {
    double first = -1, settled = -1;
    double fromRelease = -1;  // the first changed picture after the button's release
    int between = 0;  // frames that are neither the page before nor the settled one
};

// Times what follows `act` from the picture before it: the first changed
// picture, and the last one before a second without change. The clock
// starts with `act`, which runs beside the watching. `shot` names the
// frames' files.
// `pageChange`: the first changed picture is the first that differs from
// the one before the press in at least so many pixels (a pressed button's
// own look is less).
template <class Act>
Timing TimeAfter(Watcher& w, const Frame& before, const std::string& shot, Act act,
                 std::chrono::milliseconds giveUp = kGiveUp, size_t pageChange = kMinChange) {
    g_released = {};
    const auto t0 = Clock::now();
    std::thread hand(act);
    std::vector<Frame> frames;
    const Frame* last = &before;
    auto lastChange = t0;
    while (Clock::now() - t0 < giveUp) {
        Frame now = w.Grab();
        if (Changed(now, *last)) {
            lastChange = now.at;
            frames.push_back(std::move(now));
            last = &frames.back();
            continue;
        }
        if (!frames.empty() && now.at - lastChange >= kStill) break;
    }
    hand.join();
    Timing t;
    const auto firstPage = std::find_if(frames.begin(), frames.end(),
                                        [&](const Frame& f) { return Differing(f, before) >= pageChange; });
    if (firstPage == frames.end()) return t;
    t.first = Ms(firstPage->at - t0);
    if (g_released > t0) t.fromRelease = Ms(firstPage->at - g_released);
    t.settled = Ms(lastChange - t0);
    const Frame& after = frames.back();
    for (const Frame& f : frames) t.between += Changed(f, before) && Changed(f, after);
    // Each picture from the first change to the settled page, told by how
    // much of it is the old page and how much the new one.
    if (std::getenv("VT_WINDOWBENCH_FRAMES")) {
        const double n = double(after.pixels.size());
        for (const Frame& f : frames)
            std::printf("    %7.1f ms  old page %5.1f %%  settled page %5.1f %%\n", Ms(f.at - t0),
                        100.0 - 100.0 * double(Differing(f, before)) / n, 100.0 - 100.0 * double(Differing(f, after)) / n);
    }
    if (!shot.empty() && !g_shots.empty()) {
        WritePng(before, g_shots + "/" + shot + "-0.png");
        for (size_t i = 0; i < frames.size(); ++i) WritePng(frames[i], g_shots + "/" + shot + "-" + std::to_string(i + 1) + ".png");
    }
    return t;
}

// A press on a button: the pointer rests on it (its hover look is part of
// the page before), the button goes down and up, the pointer leaves the
// window. Timed from the button going down.
Timing Press(Watcher& w, int cx, int cy, const std::string& shot, size_t pageChange = kMinChange,
             std::chrono::milliseconds giveUp = kGiveUp) {
    w.MoveTo(cx, cy);
    const Frame before = w.Settle(std::chrono::milliseconds(300), giveUp);
    return TimeAfter(
        w, before, shot,
        [&] {
            w.Click();
            w.MoveAway();
        },
        giveUp, pageChange);
}

// A key, timed from its going down.
Timing TimeKey(Watcher& w, KeySym key, const std::string& shot, std::chrono::milliseconds giveUp = kGiveUp) {
    w.MoveAway();
    const Frame before = w.Settle(std::chrono::milliseconds(300));
    return TimeAfter(w, before, shot, [&] { w.Key(key); }, giveUp);
}

struct Target {
    const char* name;
    int x, y;  // the button's middle in the window's client
};

// How long a page may take to come on a busy machine before the run gives
// up on it.
constexpr auto kPageComes = std::chrono::seconds(120);
// Where the pointer rests while a page is awaited: the status bar, which
// answers no pointer on any page.
constexpr Target kRest = {"rest", 600, 563};

// A rectangle of the window's client.
struct Area {
    int left, top, right, bottom;
};

Area Around(const Target& t, int halfWidth, int halfHeight) {
    return {t.x - halfWidth, t.y - halfHeight, t.x + halfWidth, t.y + halfHeight};
}

size_t DifferingIn(const Frame& a, const Frame& b, const Area& r) {
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return size_t(-1);
    size_t n = 0;
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, kClientHeight); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, kClientWidth); ++x) {
            const size_t i = size_t(y) * kClientWidth + size_t(x);
            n += a.pixels[i] != b.pixels[i];
        }
    return n;
}

// Grabs pictures until one passes `done`, for at most `giveUp`.
template <class Done>
bool WaitForPicture(Watcher& w, Done done, Clock::duration giveUp) {
    const auto start = Clock::now();
    while (Clock::now() - start < giveUp)
        if (done(w.Grab())) return true;
    return false;
}

// Whether the page on display answers the pointer at `on`: the control
// there takes its hover look when the pointer comes from kRest and drops it
// when the pointer goes back, `area` showing the same picture as before. A
// clip playing there never shows the same picture twice, and a page still
// coming shows no hover look. The pointer is left on the control, its hover
// look shown.
bool AnswersPointer(Watcher& w, const Target& on, const Area& area) {
    constexpr auto kAnswer = std::chrono::seconds(3);
    w.MoveTo(kRest.x, kRest.y);
    const Frame away = w.Settle(std::chrono::milliseconds(300), kAnswer);
    auto hovered = [&](const Frame& f) { return DifferingIn(f, away, area) >= kMinChange; };
    auto left = [&](const Frame& f) { return DifferingIn(f, away, area) == 0; };
    w.MoveTo(on.x, on.y);
    if (!WaitForPicture(w, hovered, kAnswer)) return false;
    w.MoveTo(kRest.x, kRest.y);
    if (!WaitForPicture(w, left, kAnswer)) return false;
    w.MoveTo(on.x, on.y);
    return WaitForPicture(w, hovered, kAnswer);
}

// Waits until the page with the control at `on` is on display and answers
// the pointer; `nudge` runs between tries.
template <class Nudge>
bool WaitForPage(Watcher& w, const Target& on, const Area& area, Nudge nudge) {
    for (const auto start = Clock::now(); Clock::now() - start < kPageComes; nudge())
        if (AnswersPointer(w, on, area)) return true;
    std::fprintf(stderr, "vt_windowbench: no page answered at %s in %lld s\n", on.name,
                 static_cast<long long>(kPageComes.count()));
    return false;
}

// Whether a click on `t` changes the picture within `giveUp`.
bool ClickShows(Watcher& w, const Target& t, Clock::duration giveUp) {
    w.MoveTo(t.x, t.y);
    const Frame before = w.Settle(std::chrono::milliseconds(300), kPageComes);
    w.Click();
    auto changed = [&](const Frame& f) { return Changed(f, before); };
    return WaitForPicture(w, changed, giveUp);
}

bool ClickAndSee(Watcher& w, const Target& t) {
    if (ClickShows(w, t, kPageComes)) return true;
    std::fprintf(stderr, "vt_windowbench: %s changed nothing\n", t.name);
    return false;
}

// The title page's menu items: their words take another colour under the
// pointer.
constexpr Target kTitleNewGame = {"New Game", 602, 52};
constexpr Target kTitleLoadGame = {"Load Game", 604, 132};
Area TitleItemArea(const Target& t) {
    return {440, t.y - 30, 744, t.y + 30};
}
// A click on the intro cuts it short; on the title page, nothing is there.
constexpr Target kIntroClick = {"intro", 300, 300};
// The file dialog or the country selection in place of the menu.
constexpr size_t kPageChangeFromTitle = 12000;

// The title page with its menu, waited for through the intro, and the item
// `item` chosen: the pointer is on it, its hover look shown, when the click
// comes.
bool ChooseOnTitlePage(Watcher& w, const Target& item) {
    auto cutIntro = [&] { w.ClickAt(kIntroClick.x, kIntroClick.y); };
    if (!WaitForPage(w, item, TitleItemArea(item), cutIntro)) return false;
    const Frame menu = w.Grab();
    w.Click();
    // Whatever comes next (the file dialog, the country selection) covers
    // most of the menu.
    auto gone = [&](const Frame& f) { return Differing(f, menu) >= kPageChangeFromTitle; };
    if (WaitForPicture(w, gone, kPageComes)) return true;
    std::fprintf(stderr, "vt_windowbench: %s on the title page changed nothing\n", item.name);
    return false;
}

// The tool bar's buttons (set 0).
constexpr Target kSections[] = {
    {"Manager", kViewEdge + 151, kViewEdge + 37}, {"Squad", kViewEdge + 216, kViewEdge + 37},
    {"Club", kViewEdge + 281, kViewEdge + 37},    {"Player", kViewEdge + 346, kViewEdge + 37},
    {"Finance", kViewEdge + 411, kViewEdge + 37}, {"Fixtures", kViewEdge + 476, kViewEdge + 37},
    {"Info", kViewEdge + 541, kViewEdge + 37},    {"News", kViewEdge + 606, kViewEdge + 37},
    {"Discipline", kViewEdge + 671, kViewEdge + 37}};
constexpr Target kNextDay = {"Next Day", kViewEdge + 752, kViewEdge + 23};
constexpr Target kSkip = {"Skip", kViewEdge + 752, kViewEdge + 50};
constexpr Target kSave = {"Save", kViewEdge + 57, kViewEdge + 23};
constexpr Target kOptions = {"Options", kViewEdge + 28, kViewEdge + 23};
// The Game Options page's "Load Game" push button.
constexpr Target kLoadGame = {"Load Game", kViewEdge + 303 + 60, kPageTop + 417 + 12};
// A question box's second button.
constexpr Target kNo = {"No", 559, 385};
// The match-day page covers the whole view: its "Proceed" (intro and result
// pages), and the score panel's play and skip-to-the-end buttons.
constexpr Target kMatchProceed = {"Proceed", kViewEdge + 682, kViewEdge + 487};
constexpr Target kMatchPlay = {"Play", kViewEdge + 25, kViewEdge + 96};
constexpr Target kMatchSkip = {"Skip to the end", kViewEdge + 25, kViewEdge + 148};
// The result page replaces the match's panels: far more than the banner
// that goes or the buttons' looks.
constexpr size_t kWholePageChange = 150000;
// The file dialog's first file (the saved game the bench made): the list
// holds the save folder's games only, no folders above them.
constexpr Target kFirstFile = {"bench.qzs", 190, 193};

// VT_WINDOWBENCH_SECTIONS=1: the sections only, to profile them.
bool g_sectionsOnly = false;

// Every press's timings over the rounds, for the summary.
std::map<std::string, std::vector<Timing>> g_results;
std::vector<std::string> g_order;

void Report(const std::string& name, const Timing& t) {
    std::printf("%-16s first changed frame %7.1f ms   settled %7.1f ms   frames between %2d   from the release %7.1f ms\n",
                name.c_str(), t.first, t.settled, t.between, t.fromRelease);
    std::fflush(stdout);
    if (!g_results.count(name)) g_order.push_back(name);
    g_results[name].push_back(t);
}

void Summary() {
    if (!g_grabs.empty()) {
        std::sort(g_grabs.begin(), g_grabs.end());
        std::printf("\na picture took %.1f ms (median), %.1f ms (9 in 10 within)\n", g_grabs[g_grabs.size() / 2],
                    g_grabs[g_grabs.size() * 9 / 10]);
    }
    std::printf("\n%-16s %-24s %-24s %-16s %-34s %s\n", "press", "first frame, ms", "settled, ms", "frames between",
                "first frame from the release, ms", "first time / later (median), ms");
    for (const std::string& name : g_order) {
        const std::vector<Timing>& ts = g_results[name];
        // Lowest-highest (median).
        auto spread = [&](auto field) {
            std::vector<double> v;
            for (const Timing& t : ts) v.push_back(double(field(t)));
            std::sort(v.begin(), v.end());
            const double median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
            char buf[48];
            std::snprintf(buf, sizeof buf, "%.0f-%.0f (%.0f)", v.front(), v.back(), median);
            return std::string(buf);
        };
        // The run's first press of a button opens its page for the first
        // time in the program's life: what it decodes and makes first shows
        // there. From the release where the button acts on it.
        auto answer = [](const Timing& t) { return t.fromRelease >= 0 ? t.fromRelease : t.first; };
        std::vector<double> later;
        for (size_t i = 1; i < ts.size(); ++i) later.push_back(answer(ts[i]));
        std::sort(later.begin(), later.end());
        char firstLater[48];
        if (later.empty()) std::snprintf(firstLater, sizeof firstLater, "%.0f / -", answer(ts[0]));
        else std::snprintf(firstLater, sizeof firstLater, "%.0f / %.0f", answer(ts[0]), later[later.size() / 2]);
        std::printf("%-16s %-24s %-24s %-16s %-34s %s\n", name.c_str(), spread([](const Timing& t) { return t.first; }).c_str(),
                    spread([](const Timing& t) { return t.settled; }).c_str(),
                    spread([](const Timing& t) { return t.between; }).c_str(),
                    spread([](const Timing& t) { return t.fromRelease; }).c_str(), firstLater);
    }
}

// A section hub's page buttons: up to six in a row along the foot of the
// page, 98 pixels apart. A hub button shows itself pressed at once; the
// page it opens is the first picture that differs from the hub in more
// than a button's square.
constexpr int kHubButtons = 6;
constexpr size_t kPageChange = 12000;
// A page button's page is timed to its first picture: a page that moves
// on its own is not waited for to the full 20 s, twice a button.
constexpr auto kPageGiveUp = std::chrono::seconds(3);
Target HubButton(int i) { return {"", kViewEdge + 23 + 98 * i + 42, kPageTop + 378 + 42}; }

// Every page button inside every section: the section is pressed and left
// to settle, then the button is timed. A place where a hub has no button
// changes nothing and is not reported.
// VT_WINDOWBENCH_HUBS: the sections whose hubs are pressed (all if unset).
std::string g_hubs;

bool HubChosen(std::string_view name) {
    if (g_hubs.empty()) return true;
    for (size_t at = 0; at <= g_hubs.size();) {
        const size_t end = std::min(g_hubs.find(',', at), g_hubs.size());
        if (std::string_view(g_hubs).substr(at, end - at) == name) return true;
        at = end + 1;
    }
    return false;
}

void PressPageButtons(Watcher& w, bool shots) {
    for (const Target& s : kSections)
        for (int b = 0; b < kHubButtons; ++b) {
            if (!HubChosen(s.name)) continue;
            w.ClickAt(s.x, s.y);
            w.MoveAway();
            w.Settle(std::chrono::milliseconds(700), kPageGiveUp);
            const Target t = HubButton(b);
            const std::string name = std::string(s.name) + " " + std::to_string(b + 1);
            const Timing timing = Press(w, t.x, t.y, shots ? name : std::string(), kPageChange, kPageGiveUp);
            if (timing.first >= 0) Report(name, timing);
        }
}

// Answers each box the days bring with its first button (Return), timed,
// until Return changes nothing: the days go on after each answer.
void AnswerBoxes(Watcher& w, const std::string& name) {
    for (int k = 0; k < 20; ++k) {
        const Timing t = TimeKey(w, XK_Return, {}, std::chrono::milliseconds(1500));
        if (t.first < 0) break;
        Report(name, t);
    }
}

// The day Skip reached is the club's match day: Next Day opens the
// match-day page, Proceed starts the match, the skip button plays it out
// to the full-time banner, and Play there brings the result page, timed
// to the first picture that is another page; its Proceed ends the day.
template <class Shot>
void PlayMatchDay(Watcher& w, Shot shot) {
    Report("Match day", Press(w, kNextDay.x, kNextDay.y, shot("MatchDay")));
    AnswerBoxes(w, "Match day, a box");
    Report("Match Proceed", Press(w, kMatchProceed.x, kMatchProceed.y, shot("MatchProceed")));
    // The closing clips play out before the banner stands.
    Report("Match skip", Press(w, kMatchSkip.x, kMatchSkip.y, shot("MatchSkip"), kMinChange, std::chrono::seconds(8)));
    w.Settle(std::chrono::milliseconds(1000), std::chrono::seconds(8));
    Report("Full time Play", Press(w, kMatchPlay.x, kMatchPlay.y, shot("FullTimePlay"), kWholePageChange,
                                   std::chrono::seconds(5)));
    Report("Result Proceed", Press(w, kMatchProceed.x, kMatchProceed.y, shot("ResultProceed")));
    AnswerBoxes(w, "Result, a box");
}

// The program in its window on a display of its own, playing `script`.
struct Session {
    pid_t xvfb = 0, game = 0;
    Watcher w;

    bool Start(const std::string& program, const std::string& script) {
        int display = -1;
        // A server that gave no display number is started again.
        for (int tries = 0; display < 0 && tries < 3; ++tries) {
            if (xvfb > 0) kill(xvfb, SIGTERM), waitpid(xvfb, nullptr, 0);
            display = StartXvfb(xvfb);
        }
        if (display < 0) {
            std::fprintf(stderr, "vt_windowbench: Xvfb did not start\n");
            return false;
        }
        const std::string name = ":" + std::to_string(display);
        std::vector<std::string> args;
        if (const char* wrap = std::getenv("VT_WINDOWBENCH_WRAP"))
            for (const char* p = wrap; *p;) {
                const char* e = std::strchr(p, ' ');
                const size_t len = e ? size_t(e - p) : std::strlen(p);
                if (len) args.emplace_back(p, len);
                p += len + (e ? 1 : 0);
            }
        for (const std::string& a : {program, std::string("--script"), script, std::string("--run-ms"), std::string("3600000")})
            args.push_back(a);
        game = Spawn(args, {"DISPLAY=" + name, "SDL_AUDIODRIVER=dummy"});
        w.dpy = XOpenDisplay(name.c_str());
        w.in = XOpenDisplay(name.c_str());
        for (const auto start = Clock::now();
             w.dpy && w.in && Clock::now() - start < kPageComes && !w.Find();)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!w.win) std::fprintf(stderr, "vt_windowbench: the game's window did not appear\n");
        return w.win != 0;
    }
    ~Session() {
        if (w.dpy) XCloseDisplay(w.dpy);
        if (w.in) XCloseDisplay(w.in);
        if (game > 0) kill(game, SIGTERM), waitpid(game, nullptr, 0);
        if (xvfb > 0) kill(xvfb, SIGTERM), waitpid(xvfb, nullptr, 0);
    }
};

// The program's script only keeps it running: every press comes from here,
// each page waited for, so that a slow start (a loaded machine, a profiler)
// loses no click to the page before.
std::string IdleScript(const fs::path& scratch) {
    const std::string script = (scratch / "idle.txt").string();
    std::ofstream(script) << "wait 3600000\n";
    return script;
}

// From the title page, the bench's saved game loaded through the file
// dialog: its first file, and Return. The game is on display when the tool
// bar's first section answers the pointer.
bool LoadTheSavedGame(Watcher& w) {
    if (!ChooseOnTitlePage(w, kTitleLoadGame) || !ClickAndSee(w, kFirstFile)) return false;
    w.Key(XK_Return);
    if (!WaitForPage(w, kSections[0], Around(kSections[0], 30, 25), [] {})) return false;
    // The pointer back where the file's click left it.
    w.MoveTo(kFirstFile.x, kFirstFile.y);
    return true;
}

// The saved game's run: the rounds of presses.
bool PlaySavedGame(const std::string& program, const fs::path& scratch, int rounds) {
    Session s;
    if (!s.Start(program, IdleScript(scratch))) return false;
    Watcher& w = s.w;
    if (!LoadTheSavedGame(w)) return false;
    w.Settle(std::chrono::milliseconds(3000));
    std::printf("window at %d,%d; game loaded\n", w.x, w.y);
    for (int r = 0; r < rounds; ++r) {
        std::printf("round %d\n", r + 1);
        // The frames of the first round only.
        auto shot = [&](const std::string& n) { return r == 0 ? n : std::string(); };
        for (const Target& t : kSections) {
            const Timing timing = Press(w, t.x, t.y, shot(t.name));
            // A section that changes nothing: the game is not on display (a
            // load that failed leaves the title page), and every press
            // after it would wait its full time for nothing.
            if (timing.first < 0) {
                std::fprintf(stderr, "vt_windowbench: %s changed nothing; the saved game is not on display\n", t.name);
                return false;
            }
            Report(t.name, timing);
        }
        PressPageButtons(w, r == 0);
        if (g_sectionsOnly) continue;
        // A second section pressed 150 ms after the first: the program takes
        // it once the ambient set's wait after the first page is over.
        {
            w.MoveTo(kSections[1].x, kSections[1].y);
            const Frame before = w.Settle(std::chrono::milliseconds(300));
            Timing t = TimeAfter(w, before, shot("Second"), [&] {
                w.Click();
                std::this_thread::sleep_for(std::chrono::milliseconds(110));
                w.MoveTo(kSections[2].x, kSections[2].y);
                w.Click();
                w.MoveAway();
            });
            Report("Squad+Club", t);
        }
        int n = 0;
        for (const Target* t : {&kNextDay, &kNextDay, &kSkip}) {
            Report(t->name, Press(w, t->x, t->y, shot(t->name + std::to_string(++n))));
            AnswerBoxes(w, t->name + std::string(", a box"));
        }
        PlayMatchDay(w, shot);
        // The save: the button opens the file dialog, a name and Return save.
        Report("Save", Press(w, kSave.x, kSave.y, shot("Save")));
        for (char c : "saved" + std::to_string(r)) w.Key(XStringToKeysym(std::string(1, c).c_str()));
        Report("Save Return", TimeKey(w, XK_Return, shot("SaveReturn")));
        // The load of the bench's saved game, through the Game Options page:
        // every round starts from the same day.
        Report("Options", Press(w, kOptions.x, kOptions.y, shot("Options")));
        // It asks first whether to save the game on display: No.
        Report("Load Game", Press(w, kLoadGame.x, kLoadGame.y, shot("LoadGame")));
        w.ClickAt(kNo.x, kNo.y);
        w.Settle(std::chrono::milliseconds(300));
        w.ClickAt(kFirstFile.x, kFirstFile.y);
        Report("Load Return", TimeKey(w, XK_Return, shot("LoadReturn")));
        AnswerBoxes(w, "Load, a box");
    }
    return true;
}

// The country selection's map tabs and its "All" button under the map.
constexpr Target kEuropeTab = {"Europe", 82, 106}, kWorldTab = {"World", 452, 106};
constexpr Target kAllCountries = {"All", 112, 532};

// "All" on both maps of the country selection. The page takes clicks once
// the World tab, pressed until it does, turns the map; back on Europe, the
// clicks are those a player makes.
bool SelectEveryCountry(Watcher& w) {
    bool turned = false;
    for (const auto start = Clock::now(); !turned && Clock::now() - start < kPageComes;)
        turned = ClickShows(w, kWorldTab, std::chrono::seconds(3));
    if (!turned) std::fprintf(stderr, "vt_windowbench: the country selection took no click\n");
    return turned && ClickAndSee(w, kEuropeTab) && ClickAndSee(w, kAllCountries) &&
           ClickAndSee(w, kWorldTab) && ClickAndSee(w, kAllCountries);
}

// A new game of all 71 countries from the title page: "All" on both maps
// of the country selection, then its "OK" is timed to the first page of
// the manager set-up.
bool PlayNewGame(const std::string& program, const fs::path& scratch) {
    Session s;
    if (!s.Start(program, IdleScript(scratch))) return false;
    Watcher& w = s.w;
    if (!ChooseOnTitlePage(w, kTitleNewGame) || !SelectEveryCountry(w)) return false;
    w.Settle(std::chrono::milliseconds(2000));
    Report("New game OK", Press(w, 704, 68, "NewGame"));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 1 ? argv[1] : VT_PROGRAM;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    if (const char* shots = std::getenv("VT_WINDOWBENCH_SHOTS")) g_shots = shots;
    XSetErrorHandler(IgnoreXError);
    const fs::path scratch = fs::temp_directory_path() / ("vt_windowbench." + std::to_string(getpid()));
    fs::create_directories(scratch);
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
    if (const char* fade = std::getenv("VT_WINDOWBENCH_FADE")) {
        fs::create_directories(scratch / "vantorel2000");
        std::ofstream(scratch / "vantorel2000" / "profile.ini") << "[Options]\nFade=" << std::atoi(fade) << "\n";
    }
    // In the save folder, where the game's file dialog opens.
    fs::create_directories(scratch / "vantorel2000" / "save");
    const std::string save = (scratch / "vantorel2000" / "save" / "bench.qzs").string();
    const char* saveOnly = std::getenv("VT_WINDOWBENCH_SAVE");
    {
        testsupport::GameDriver game(AllSelectableCountries(), VT_GAME_DIR, scratch);
        if (!game.HumanManagesTopClub(kEngland) || !game.World().SaveGame(saveOnly ? saveOnly : save)) {
            std::fprintf(stderr, "vt_windowbench: no saved game\n");
            return 1;
        }
    }
    if (saveOnly) {
        fs::remove_all(scratch);
        return 0;
    }
    g_sectionsOnly = std::getenv("VT_WINDOWBENCH_SECTIONS") != nullptr;
    if (const char* hubs = std::getenv("VT_WINDOWBENCH_HUBS")) g_hubs = hubs;
    bool ok = PlaySavedGame(program, scratch, rounds);
    for (int r = 0; ok && !g_sectionsOnly && r < rounds; ++r) ok = PlayNewGame(program, scratch);
    Summary();
    fs::remove_all(scratch);
    return ok ? 0 : 1;
}
