// The program as a user starts it: the headless runs, a run without a
// display, the quit question on a scripted close, and a termination signal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/font.h"
#include "platform/gfx/png.h"
#include "platform/gfx/system.h"
#include "support/file_bytes.h"
#include "support/pixel_digest.h"
#include "support/test_env.h"

#ifdef VT_TEST_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif
#ifdef VT_TEST_XTEST
#include <X11/extensions/XTest.h>
#endif

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;       // exit code; -1 when it did not exit by itself
    std::string errors;  // what it wrote to standard error
};

class Program {
public:
    // Starts the program with `args`; `drop` names variables left out of its
    // environment, `add` ones put in ("NAME=value").
    Program(const std::vector<std::string>& args, const std::vector<std::string>& drop = {},
            const std::vector<std::string>& add = {}, const std::string& program = VT_PROGRAM) {
        errFile_ = testenv::TestFolder() / ("stderr-" + std::to_string(++count_));
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string kv = *e;
            bool dropped = false;
            for (const std::string& d : drop) dropped |= kv.rfind(d + "=", 0) == 0;
            if (!dropped) env.push_back(kv);
        }
        env.insert(env.end(), add.begin(), add.end());
        std::vector<std::string> argv = {program};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> a, e;
        for (auto& s : argv) a.push_back(s.data());
        a.push_back(nullptr);
        for (auto& s : env) e.push_back(s.data());
        e.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, a.data(), e.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Program() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    bool StillRunning() {
        if (exited_) return false;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == 0) return true;
        Finish(status);
        return false;
    }
    void Signal(int sig) { ::kill(pid_, sig); }
    // Waits until the program has written `fragment` to standard error (true),
    // or has ended, or `limitMs` of real time have passed (false). Waiting for
    // what the program says, rather than for a fixed time, keeps a busy
    // machine from changing the outcome.
    bool WaitForOutput(const std::string& fragment, int limitMs = 120000) {
        for (int waited = 0; waited < limitMs; waited += 10) {
            const std::string text = testsupport::ReadFileText(errFile_);
            if (text.find(fragment) != std::string::npos) return true;
            if (!StillRunning()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // Waits for the end, at most `limitMs` of real time (then it is killed).
    Outcome Wait(int limitMs = 120000) {
        for (int waited = 0; StillRunning() && waited < limitMs; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!exited_) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            exited_ = true;
        }
        run_.errors = testsupport::ReadFileText(errFile_);
        return run_;
    }

private:
    void Finish(int status) {
        exited_ = true;
        run_.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static inline int count_ = 0;
    pid_t pid_ = -1;
    bool exited_ = false;
    Outcome run_;
    fs::path errFile_;
};

fs::path Script(const std::string& name, const std::string& text) {
    fs::path p = testenv::TestFolder() / name;
    std::ofstream(p) << text;
    return p;
}

TEST(ProgramTest, WithoutADisplayAndWithoutHeadlessItSaysSoAndFails) {
    Program p({}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    ASSERT_TRUE(p.Started());
    Outcome r = p.Wait();
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.code, -1);
    EXPECT_NE(r.errors.find("needs a display"), std::string::npos) << r.errors;
}

TEST(ProgramTest, HeadlessWithNothingToDriveItSaysSoAndEnds) {
    Program p({"--headless"});
    Outcome r = p.Wait();
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.errors.find("without --headless"), std::string::npos) << r.errors;
}

// A run time that is not a whole number of milliseconds is refused with
// what was wrong, instead of being read as 0 and ending the run at once.
TEST(ProgramTest, ARunTimeThatIsNoNumberIsRefused) {
    for (const char* bad : {"abc", "5s", "-3", ""}) {
        Program p({"--headless", "--run-ms", bad});
        Outcome r = p.Wait();
        EXPECT_EQ(r.code, 2) << bad << ": " << r.errors;
        EXPECT_NE(r.errors.find("--run-ms takes a whole number of milliseconds, not \"" + std::string(bad) + "\""),
                  std::string::npos) << r.errors;
        EXPECT_NE(r.errors.find("usage: vantorel"), std::string::npos) << r.errors;
    }
}

TEST(ProgramTest, AnInstalledGameStartsFromItsPrefixToTheTitlePage) {
    const fs::path prefix = testenv::TestFolder() / "prefix";
    const fs::path log = testenv::TestFolder() / "install.log";
    const std::string install = std::string("\"") + VT_CMAKE + "\" --install \"" + testenv::BuildDir().string() +
                                "\" --prefix \"" + prefix.string() + "\" >\"" + log.string() + "\" 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;
    const fs::path share = prefix / "share";
    EXPECT_TRUE(fs::is_directory(share / "vantorel2000" / "Data"));
    const std::string desktop =
        testsupport::ReadFileText(share / "applications" / "vantorel2000.desktop");
    EXPECT_NE(desktop.find("\nExec=vantorel\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("\nIcon=vantorel2000\n"), std::string::npos) << desktop;
    auto icon = platform::gfx::ReadPng(share / "icons" / "hicolor" / "32x32" / "apps" / "vantorel2000.png");
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->Width(), 32);

    // The same road into the title page, once by the installed program (with
    // no other place to find its data) and once by the build's own.
    const fs::path script = Script("to-title", "wait 1000\nclick 300 300\nwait 1500\n");
    const fs::path installedShot = testenv::TestFolder() / "installed.png", builtShot = testenv::TestFolder() / "built.png";
    Program installed({"--headless", "--script", script.string(), "--screenshot", installedShot.string()},
                      {"VANTOREL_GAME_DIR"}, {"VANTOREL_TRACE=1", "XDG_DATA_DIRS=/nonexistent"},
                      (prefix / "bin" / "vantorel").string());
    Outcome r = installed.Wait();
    ASSERT_EQ(r.code, 0) << r.errors;
    const std::string found = "Game data: " + (share / "vantorel2000").string() + " (found)";
    EXPECT_NE(r.errors.find(found), std::string::npos) << r.errors;
    Program built({"--headless", "--script", script.string(), "--screenshot", builtShot.string()});
    ASSERT_EQ(built.Wait().code, 0);
    auto a = platform::gfx::ReadPng(installedShot), b = platform::gfx::ReadPng(builtShot);
    ASSERT_TRUE(a.has_value() && b.has_value());
    ASSERT_EQ(a->Width(), b->Width());
    ASSERT_EQ(a->Height(), b->Height());
    int differing = 0;
    for (int y = 0; y < a->Height(); ++y)
        for (int x = 0; x < a->Width(); ++x) differing += a->Get(x, y) != b->Get(x, y);
    EXPECT_EQ(differing, 0);
}

TEST(ProgramTest, HeadlessRunsItsTimeWritesFramesAndEnds) {
    const fs::path frames = testenv::TestFolder() / "frames", shot = testenv::TestFolder() / "shot.png";
    fs::create_directories(frames);
    Program p({"--headless", "--run-ms", "1500", "--frames", frames.string(), "--screenshot", shot.string()});
    Outcome r = p.Wait();
    EXPECT_EQ(r.code, 0) << r.errors;
    EXPECT_FALSE(fs::is_empty(frames));
    auto picture = platform::gfx::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Width(), 792);   // the frame's client: the view and the status bar
    EXPECT_EQ(picture->Height(), 573);
    EXPECT_EQ(picture->Get(300, 573 - 8), platform::gfx::MakePixel(192, 192, 192));  // the status bar's face
}

TEST(ProgramTest, AScriptedCloseAsksTheQuitQuestion) {
    // Escape answers "No": the frame stays and a later frame is written;
    // Return answers "Yes": the program ends at once, with code 0.
    struct Case {
        const char* key;
        bool stays;
    };
    for (Case c : {Case{"escape", true}, Case{"return", false}}) {
        const fs::path after = testenv::TestFolder() / (std::string("after-") + c.key + ".png");
        fs::path script = Script(std::string("close-") + c.key,
                                 "wait 300\nclose\nwait 300\nkey " + std::string(c.key) + "\nwait 300\nframe " +
                                     after.string() + "\n");
        Program p({"--headless", "--script", script.string()});
        Outcome r = p.Wait();
        EXPECT_EQ(r.code, 0) << c.key << r.errors;
        EXPECT_EQ(fs::exists(after), c.stays) << c.key;
    }
}

// A close of the window while one of the game's boxes is up (here the
// refusal of a file that is no saved game) takes the box down unanswered
// and then asks the quit question: Return answers it Yes and the run ends.
// Were the close lost, Return would answer the box and the run go on.
TEST(ProgramTest, ACloseWhileABoxIsUpEndsTheBoxThenAsksToQuit) {
    const fs::path notASave = testenv::TestFolder() / "not-a-save.qzs";
    std::ofstream(notASave) << "no game";
    const fs::path box = testenv::TestFolder() / "box.png", after = testenv::TestFolder() / "after-close.png";
    const fs::path script = Script("close-over-box", "wait 1000\nclick 300 300\nwait 1500\nfile " + notASave.string() +
                                                         "\nclick 600 130\nwait 800\nframe " + box.string() +
                                                         "\nclose\nwait 300\nkey return\nwait 300\nframe " +
                                                         after.string() + "\nwait 300\n");
    Program p({"--headless", "--script", script.string()});
    const Outcome r = p.Wait();
    EXPECT_EQ(r.code, 0) << r.errors;
    // The box was up; the run ended at the quit question's Yes.
    auto shot = platform::gfx::ReadPng(box);
    ASSERT_TRUE(shot.has_value()) << r.errors;
    EXPECT_FALSE(fs::exists(after)) << r.errors;
}

// The SDL backend's trace line once the program is up: its loop runs and its
// signal handlers are in place.
constexpr const char* kUp = "sdl: presenting frames";

TEST(ProgramTest, ATerminationSignalEndsItWithoutTheQuitQuestion) {
    // A real window on SDL's dummy video driver runs on the real clock until told to stop.
    Program p({}, {"DISPLAY", "WAYLAND_DISPLAY"},
              {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "VANTOREL_TRACE=1"});
    ASSERT_TRUE(p.Started());
    if (!p.WaitForOutput(kUp)) {
        if (!p.StillRunning()) GTEST_SKIP() << "SDL's dummy video driver is not available here: " << p.Wait().errors;
        FAIL() << "not up after two minutes";
    }
    p.Signal(SIGTERM);
    Outcome r = p.Wait();
    EXPECT_EQ(r.code, 0) << r.errors;
    EXPECT_EQ(r.errors.find("quit"), std::string::npos) << r.errors;
}

TEST(ProgramTest, AScriptPlaysInTheRealWindowWritesItsFrameAndEnds) {
    // Without --headless the script plays on the real clock in the SDL window
    // (here on the dummy video driver) and the run ends with the script.
    const fs::path shot = testenv::TestFolder() / "real-window.png";
    fs::remove(shot);
    fs::path script = Script("real-window", "wait 1500\nframe " + shot.string() + "\n");
    Program p({"--script", script.string(), "--run-ms", "60000"}, {"DISPLAY", "WAYLAND_DISPLAY"},
              {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(p.Started());
    Outcome r = p.Wait();
    if (r.code != 0 && r.errors.find("cannot open the display") != std::string::npos)
        GTEST_SKIP() << "SDL's dummy video driver is not available here: " << r.errors;
    EXPECT_EQ(r.code, 0) << r.errors;
    auto picture = platform::gfx::ReadPng(shot);
    ASSERT_TRUE(picture.has_value()) << r.errors;
    EXPECT_EQ(picture->Width(), 792);
    EXPECT_EQ(picture->Height(), 573);
    EXPECT_EQ(picture->Get(300, 573 - 8), platform::gfx::MakePixel(192, 192, 192));
}

// A box or a dialog up when the run is told to end: its own loop sees the
// script run out, the time limit pass and a termination signal (in the real
// window, on the real clock), and the program ends with code 0. Each
// script shows its modal loop, writes a frame from inside it, and then
// either ends or waits far past the limit.
TEST(ProgramTest, ABoxOrADialogUpEndsWithTheScriptTheTimeLimitOrASignal) {
    const fs::path notASave = testenv::TestFolder() / "not-a-save.qzs";
    std::ofstream(notASave) << "no game";
    struct Modal {
        const char* name;
        std::string steps;  // from the title page
    };
    const Modal modals[] = {
        {"the refusal of a file that is no saved game", "file " + notASave.string() + "\nclick 600 130\n"},
        {"the load dialog", "click 600 130\n"},
    };
    enum End { kScriptEnds, kTimeLimit, kSignal };
    int n = 0;
    for (const Modal& m : modals) {
        for (End end : {kScriptEnds, kTimeLimit, kSignal}) {
            SCOPED_TRACE(std::string(m.name) + ", end " + std::to_string(end));
            const fs::path shot = testenv::TestFolder() / ("modal-" + std::to_string(n) + ".png");
            const fs::path script = Script("modal-" + std::to_string(n++),
                                           "wait 1000\nclick 300 300\nwait 1500\n" + m.steps + "wait 800\nframe " +
                                               shot.string() + "\n" + (end == kScriptEnds ? "" : "wait 600000\n"));
            if (end == kSignal) {
                Program p({"--script", script.string()}, {"DISPLAY", "WAYLAND_DISPLAY"},
                          {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
                ASSERT_TRUE(p.Started());
                for (int waited = 0; !fs::exists(shot) && p.StillRunning() && waited < 120000; waited += 10)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (!p.StillRunning()) {
                    const Outcome early = p.Wait();
                    if (early.errors.find("cannot open the display") != std::string::npos)
                        GTEST_SKIP() << "SDL's dummy video driver is not available here: " << early.errors;
                    FAIL() << "ended before the signal: " << early.code << " " << early.errors;
                }
                ASSERT_TRUE(fs::exists(shot)) << "the modal loop never showed";
                p.Signal(SIGTERM);
                const Outcome r = p.Wait();
                EXPECT_EQ(r.code, 0) << "-1: still running after two minutes: " << r.errors;
                continue;
            }
            std::vector<std::string> args = {"--headless", "--script", script.string()};
            if (end == kTimeLimit) args.insert(args.end(), {"--run-ms", "20000"});
            Program p(args);
            const Outcome r = p.Wait();
            EXPECT_EQ(r.code, 0) << "-1: still running after two minutes: " << r.errors;
            EXPECT_TRUE(fs::exists(shot)) << r.errors;
        }
    }
}

// An X server of our own, for a display that goes away under the program.
// The server picks a free display itself and names it once it takes
// connections: two tests starting servers at once never meet on one display.
class XServer {
public:
    XServer() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        std::vector<std::string> argv = {"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
        std::vector<char*> a;
        for (auto& s : argv) a.push_back(s.data());
        a.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, a.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // The display number, ended by a new line; the end of the pipe
        // without it means the server did not start.
        std::string number;
        for (int waited = 0; pid_ > 0 && waited < 60000;) {
            pollfd p{fds[0], POLLIN, 0};
            const int ready = ::poll(&p, 1, 100);
            if (ready == 0) {
                waited += 100;
                continue;
            }
            char c = 0;
            if (ready < 0 || ::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        ready_ = pid_ > 0 && !number.empty();
        display_ = ready_ ? std::atoi(number.c_str()) : -1;
    }
    ~XServer() { Stop(); }
    bool Ready() const { return ready_; }
    std::string Display() const { return "DISPLAY=:" + std::to_string(display_); }
    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int display_ = 0;
    bool ready_ = false;
};

TEST(ProgramTest, ALostDisplayEndsItInsteadOfHangingOnTheDeadConnection) {
    XServer x;
    if (!x.Ready()) GTEST_SKIP() << "no Xvfb here";
    // The X library ends the program from inside; leaks at that point are
    // the system's to reclaim, not ours to report.
    Program p({}, {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ASAN_OPTIONS"},
              {x.Display(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0", "VANTOREL_TRACE=1"});
    ASSERT_TRUE(p.Started());
    if (!p.WaitForOutput(kUp)) {
        if (!p.StillRunning()) GTEST_SKIP() << "SDL could not open the X display: " << p.Wait().errors;
        FAIL() << "not up after two minutes";
    }
    x.Stop();
    Outcome r = p.Wait();
    EXPECT_EQ(r.code, 1) << "-1: still running, or ended by a signal: " << r.errors;
    EXPECT_NE(r.errors.find("lost the connection to its display"), std::string::npos) << r.errors;
}

}  // namespace

namespace {

// A folder of links to what `from` holds.
void LinkEach(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) fs::create_symlink(e.path(), to / e.path().filename());
}

// A game folder like the build's, of links, with what `damage` does to it;
// its Data and SND folders are its own, so that their files can go.
fs::path GameFolderWith(const std::string& name, const std::function<void(const fs::path& data)>& damage) {
    const fs::path folder = testenv::TestFolder() / name;
    fs::create_directories(folder);
    for (const auto& e : fs::directory_iterator(testenv::GameDir())) {
        const fs::path own = folder / e.path().filename();
        if (e.path().filename() == "Data" || e.path().filename() == "SND") LinkEach(e.path(), own);
        else fs::create_symlink(e.path(), own);
    }
    damage(folder / "Data");
    return folder;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

void Replace(const fs::path& link, const std::string& bytes) {
    fs::remove(link);
    std::ofstream(link, std::ios::binary) << bytes;
}

// The file's bytes, as many, all zero.
void Zero(const fs::path& link) { Replace(link, std::string(fs::file_size(link), '\0')); }

// The file with one byte changed, its size kept.
void ChangeByte(const fs::path& link, size_t at) {
    std::string bytes = testsupport::ReadFileText(link);
    bytes.at(at) = static_cast<char>(bytes[at] ^ 0x20);
    Replace(link, bytes);
}

}  // namespace

// Every start-up file the world cannot do without, missing or damaged, the
// intro clip missing, and game data looked for in the wrong place: the
// program says which file and what to do, in the plain box (it needs none of
// the game's pictures) and on standard error, and ends with code 1 instead
// of a black window.
TEST(ProgramTest, AStartUpFailureNamesTheFileAndWhatToDo) {
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> damage;
        std::string file;   // named in the message; {game} is the game's folder
        std::string where;  // the folder's origin, as the message gives it
        bool viaSettings = false;
    };
    std::vector<Case> cases = {
        {"CareerPaths", [](const fs::path& d) { fs::remove(d / "CareerPaths.bin"); }, "CareerPaths.bin", "VANTOREL_GAME_DIR"},
        {"Currency", [](const fs::path& d) { fs::remove(d / "Currency.bin"); }, "Currency.bin", "VANTOREL_GAME_DIR"},
        {"DivStren", [](const fs::path& d) { fs::remove(d / "DivStren.bin"); }, "DivStren.bin", "VANTOREL_GAME_DIR"},
        {"PlayerValue", [](const fs::path& d) { fs::remove(d / "PlayerValue.bin"); }, "PlayerValue.bin", "VANTOREL_GAME_DIR"},
        {"popularity", [](const fs::path& d) { fs::remove(d / "popularity.bin"); }, "popularity.bin", "VANTOREL_GAME_DIR"},
        {"fixtures", [](const fs::path& d) { fs::remove(d / "fixtures.bin"); }, "fixtures.bin", "VANTOREL_GAME_DIR"},
        {"damaged CareerPaths", [](const fs::path& d) { Replace(d / "CareerPaths.bin", "\x07\x00"); }, "CareerPaths", "VANTOREL_GAME_DIR"},
        {"damaged fixtures", [](const fs::path& d) { Replace(d / "fixtures.bin", std::string(40, '\xff')); }, "fixtures", "VANTOREL_GAME_DIR"},
        {"no Data folder", [](const fs::path& d) { fs::remove_all(d); }, "Data", "VANTOREL_GAME_DIR"},
        {"install.ini names the wrong folder", [](const fs::path&) {}, "Data", "install.ini", true},
        // Files read only when a new game starts, and files whose readers
        // cannot tell damage from a small table: the data set's manifest
        // names them at the start.
        {"a letter of GameInfo", [](const fs::path& d) { ChangeByte(d / "GameInfo.bin", 8); }, "Damaged file : {game}/Data/GameInfo.bin", "VANTOREL_GAME_DIR"},
        {"a byte of players", [](const fs::path& d) { ChangeByte(d / "players.bin", 100000); }, "Damaged file : {game}/Data/players.bin", "VANTOREL_GAME_DIR"},
        {"Clubs cut short", [](const fs::path& d) { Replace(d / "Clubs.bin", testsupport::ReadFileText(d / "Clubs.bin").substr(0, 1000)); }, "Damaged file : {game}/Data/Clubs.bin", "VANTOREL_GAME_DIR"},
        {"no manifest", [](const fs::path& d) { fs::remove(d / "Manifest.txt"); }, "Manifest.txt", "VANTOREL_GAME_DIR"},
        {"damaged manifest", [](const fs::path& d) { Zero(d / "Manifest.txt"); }, "Damaged file : {game}/Data/Manifest.txt", "VANTOREL_GAME_DIR"},
        // The files are the game's own list; the manifest only gives their
        // sizes and sums: one cut at a line's end, or missing a line, is
        // damaged whatever the files it still names.
        {"manifest cut at a line's end, players zeroed",
         [](const fs::path& d) {
             const std::string text = testsupport::ReadFileText(d / "Manifest.txt");
             Replace(d / "Manifest.txt", text.substr(0, text.find('\n', text.size() / 2) + 1));
             Zero(d / "players.bin");
         },
         "Damaged file : {game}/Data/Manifest.txt", "VANTOREL_GAME_DIR"},
    };
    for (const char* file : {"fixtures.bin", "cups.bin", "players.bin"})
        cases.push_back({std::string("manifest without the line of ") + file + ", zeroed",
                         [file](const fs::path& d) {
                             std::string text = testsupport::ReadFileText(d / "Manifest.txt");
                             const size_t at = text.find(std::string("Data\\") + file + "\t");
                             text.erase(at, text.find('\n', at) + 1 - at);
                             Replace(d / "Manifest.txt", text);
                             Zero(d / file);
                         },
                         "Damaged file : {game}/Data/Manifest.txt", "VANTOREL_GAME_DIR"});
    for (const char* file : {"fixtures.bin", "cups.bin", "FedCups.bin", "PlayOffs.bin", "Shields.bin", "players.bin",
                             "Plans.bin", "Division.bin", "Stadiums.bin", "Clubs.bin", "GameInfo.bin"})
        cases.push_back({std::string("zeroed ") + file, [file](const fs::path& d) { Zero(d / file); },
                         std::string("Damaged file : {game}/Data/") + file, "VANTOREL_GAME_DIR"});
    int n = 0;
    for (const Case& c : cases) {
        const fs::path game = GameFolderWith("game-" + std::to_string(n++), c.damage);
        std::vector<std::string> add = {"VANTOREL_GAME_DIR=" + game.string()};
        const fs::path config = testenv::TestFolder() / ("config-" + std::to_string(n));
        if (c.viaSettings) {
            fs::create_directories(config / "vantorel2000");
            std::ofstream(config / "vantorel2000" / "install.ini")
                << "[Vantorel 2000]\nDirectory=" << (testenv::TestFolder() / "elsewhere").string() << "\n";
        }
        add.push_back("XDG_CONFIG_HOME=" + config.string());
        Program p({"--headless", "--run-ms", "2000"}, {"VANTOREL_GAME_DIR", "XDG_CONFIG_HOME"}, add);
        const Outcome r = p.Wait();
        EXPECT_EQ(r.code, 1) << c.name << ": " << r.errors;
        // Standard error: the box as shown, once (the headless backend
        // writes its boxes there; the real window's says it itself).
        const size_t box = r.errors.find("[Vantorel 2000] ERROR! ");
        EXPECT_NE(box, std::string::npos) << c.name << ": " << r.errors;
        EXPECT_EQ(Count(r.errors, "ERROR! "), 1u) << c.name << ": " << r.errors;
        // A damaged file is named by the path opened, written as the folder.
        std::string file = c.file;
        if (const size_t at = file.find("{game}"); at != std::string::npos) file.replace(at, 6, game.string());
        EXPECT_NE(r.errors.find(file, box == std::string::npos ? 0 : box), std::string::npos) << c.name << ": " << r.errors;
        EXPECT_NE(r.errors.find(c.where), std::string::npos) << c.name << ": " << r.errors;
        EXPECT_NE(r.errors.find("Install the game again, or set VANTOREL_GAME_DIR"), std::string::npos)
            << c.name << ": " << r.errors;
        // A player who changed the data on purpose is told how it is made again.
        EXPECT_NE(r.errors.find("--target gamedata"), std::string::npos) << c.name << ": " << r.errors;
    }
}

// The intro clip is a greeting, not the game: missing or damaged, it is
// skipped with a line on standard error, and the title page comes up.
TEST(ProgramTest, AMissingOrDamagedIntroIsSkippedWithALine) {
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> cases = {
        {"missing", [](const fs::path& snd) { fs::remove(snd / "intro.avi"); }},
        {"damaged", [](const fs::path& snd) { Replace(snd / "intro.avi", std::string(5000, '\x5a')); }},
    };
    for (const auto& c : cases) {
        const std::string& name = c.first;
        const auto& damage = c.second;
        const fs::path game = GameFolderWith("intro-" + name, [&damage](const fs::path& d) { damage(d.parent_path() / "SND"); });
        const fs::path shot = testenv::TestFolder() / ("intro-" + name + ".png");
        Program p({"--headless", "--run-ms", "3000", "--screenshot", shot.string()}, {"VANTOREL_GAME_DIR"},
                  {"VANTOREL_GAME_DIR=" + game.string()});
        const Outcome r = p.Wait();
        EXPECT_EQ(r.code, 0) << name << ": " << r.errors;
        EXPECT_EQ(r.errors.find("ERROR!"), std::string::npos) << name << ": " << r.errors;
        const size_t line = r.errors.find("vantorel: the intro ");
        EXPECT_NE(line, std::string::npos) << name << ": " << r.errors;
        EXPECT_NE(r.errors.find("intro.avi", line), std::string::npos) << name << ": " << r.errors;
        EXPECT_NE(r.errors.find("skipped", line), std::string::npos) << name << ": " << r.errors;
        EXPECT_TRUE(fs::exists(shot)) << name << ": " << r.errors;
    }
}

// A shell's `ulimit -f` for the programs started while it stands: this
// process's soft file-size limit, which a started program keeps. Nothing
// but the start happens under it here.
class LowFileSizeLimit {
public:
    explicit LowFileSizeLimit(rlim_t bytes) {
        ok_ = ::getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        rlimit low = saved_;
        low.rlim_cur = std::min(bytes, saved_.rlim_max);
        ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &low) == 0;
    }
    ~LowFileSizeLimit() {
        if (ok_) ::setrlimit(RLIMIT_FSIZE, &saved_);
    }
    bool Set() const { return ok_; }

private:
    rlimit saved_{};
    bool ok_ = false;
};

// 2,000 KB, as `ulimit -f 2000`: room for a frame's picture, not for a
// saved game.
constexpr rlim_t kSmallFileSizeLimit = 2000 * 1024;

std::unique_ptr<Program> StartUnderSmallFileSizeLimit(const std::vector<std::string>& args,
                                                      const std::vector<std::string>& drop = {},
                                                      const std::vector<std::string>& add = {}) {
    LowFileSizeLimit limit(kSmallFileSizeLimit);
    EXPECT_TRUE(limit.Set());
    return std::make_unique<Program>(args, drop, add);
}

// Started from a shell with a small file-size limit, the program comes up
// in its window and shows its title page. The sound library's client makes
// a large shared pool at its start; past the limit that is an error it
// handles (a private pool, or no sound), not a signal that ends the game.
TEST(ProgramTest, ASmallFileSizeLimitLetsTheGameStartToItsTitlePage) {
    const fs::path titleScript = Script("title", "wait 500\nclick 300 300\nwait 3000\n");
    const fs::path title = testenv::TestFolder() / "title.png";
    ASSERT_EQ(Program({"--headless", "--script", titleScript.string(), "--screenshot", title.string()}).Wait().code, 0);
    const auto titlePage = platform::gfx::ReadPng(title);
    ASSERT_TRUE(titlePage.has_value());

    // The real window (on SDL's dummy video driver) with the sound library's
    // own driver, every frame it shows written; it runs until told to stop.
    const fs::path frames = testenv::TestFolder() / "frames";
    fs::create_directories(frames);
    const fs::path script = Script("title-and-stay", "wait 500\nclick 300 300\nwait 600000\n");
    auto p = StartUnderSmallFileSizeLimit({"--script", script.string(), "--frames", frames.string()},
                                          {"DISPLAY", "WAYLAND_DISPLAY"},
                                          {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=pulseaudio"});
    ASSERT_TRUE(p->Started());
    // Waits for the title page among the frames shown, not for a fixed time.
    bool shown = false;
    std::set<std::string> read;
    for (int waited = 0; !shown && p->StillRunning() && waited < 120000; waited += 50) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (const auto& e : fs::directory_iterator(frames)) {
            if (read.count(e.path().filename().string())) continue;
            const auto frame = platform::gfx::ReadPng(e.path());
            if (!frame) continue;  // still being written
            read.insert(e.path().filename().string());
            shown = shown || testsupport::PixelDigest(*frame) == testsupport::PixelDigest(*titlePage);
        }
    }
    if (!shown && !p->StillRunning()) {
        const Outcome early = p->Wait();
        if (early.errors.find("cannot open the display") != std::string::npos)
            GTEST_SKIP() << "SDL's dummy video driver is not available here: " << early.errors;
        FAIL() << "ended before its title page, code " << early.code << " (-1: by a signal): " << early.errors;
    }
    ASSERT_TRUE(shown) << "no title page after two minutes; frames shown: " << read.size();
    EXPECT_TRUE(p->StillRunning());
    p->Signal(SIGTERM);
    const Outcome r = p->Wait();
    EXPECT_EQ(r.code, 0) << r.errors;
}

// Under the same limit a new game is saved from the tool bar, the name
// typed in the game's own dialog: the save does not fit under the limit,
// and the game says so, keeps no file, gives the page back and plays on
// (NEXT DAY moves the date on the status bar).
// A new game of Scotland alone, from the title page, with a manager at its
// first club: the script's steps.
std::string NewScotlandGameSteps() {
    return "wait 500\nclick 300 300\nwait 1500\nmove 602 52\nwait 100\nclick 602 52\nwait 600\n"
           "click 48 532\nwait 200\nclick 118 298\nwait 200\nclick 452 105\nwait 300\nclick 48 532\nwait 200\n"
           "click 704 68\nwait 4000\n"
           "click 438 207\nwait 100\ntext Ian Rook\nwait 100\nclick 440 254\nwait 100\ntext Scottish\nwait 100\n"
           "click 370 517\nwait 1000\n"
           "click 632 107\nwait 300\nclick 649 123\nwait 300\nclick 673 139\nwait 300\nclick 740 155\nwait 500\n"
           "click 370 519\nwait 1000\nclick 456 516\nwait 1000\n";
}

TEST(ProgramTest, UnderASmallFileSizeLimitASaveIsRefusedAndPlayGoesOn) {
    const fs::path shots = testenv::TestFolder() / "shots";
    fs::create_directories(shots);
    auto shot = [&](const char* name) { return (shots / (std::string(name) + ".png")).string(); };
    // A new game, saved at once: the boxes of a day played before would
    // depend on the world the new game draws from the clock.
    std::string steps = NewScotlandGameSteps();
    steps += "frame " + shot("before") + "\n";
    // The tool bar's save button, a name typed, OK; then the box's OK.
    steps += "click 57 25\nwait 1000\nclick 395 345\nwait 100\ntext driver\nwait 100\nclick 397 384\nwait 3000\n";
    steps += "frame " + shot("box") + "\nkey return\nwait 500\nframe " + shot("after") + "\n";
    // Next Day, and Return for every box the day may show (more than it
    // shows: Return on the paper does nothing).
    steps += "click 753 25\nwait 1500\n";
    for (int k = 0; k < 6; ++k) steps += "key return\nwait 500\n";
    steps += "frame " + shot("next") + "\n";
    const fs::path script = Script("save-under-limit", steps);

    auto p = StartUnderSmallFileSizeLimit({"--headless", "--script", script.string(), "--run-ms", "600000"});
    const Outcome r = p->Wait(300000);
    ASSERT_EQ(r.code, 0) << "-1: ended by a signal or still running: " << r.errors;
    const auto before = platform::gfx::ReadPng(shot("before")), box = platform::gfx::ReadPng(shot("box")),
               after = platform::gfx::ReadPng(shot("after")), next = platform::gfx::ReadPng(shot("next"));
    ASSERT_TRUE(before && box && after && next) << r.errors;
    // Below the tool bar (whose buttons light under the mouse) and above
    // the status bar, whose last pane holds the date.
    const platform::gfx::Rect page{0, 80, 792, 554}, date{686, 554, 792, 573};
    EXPECT_NE(testsupport::PixelDigest(*box, page), testsupport::PixelDigest(*before, page)) << "the refusal's box stands over the page";
    EXPECT_EQ(testsupport::PixelDigest(*after, page), testsupport::PixelDigest(*before, page)) << "the page as it was before the save";
    EXPECT_EQ(testsupport::PixelDigest(*after, date), testsupport::PixelDigest(*before, date));
    EXPECT_NE(testsupport::PixelDigest(*next, date), testsupport::PixelDigest(*after, date)) << "the next day's date";
    const fs::path saves = testenv::TestFolder() / "data" / "vantorel2000" / "save";
    ASSERT_TRUE(fs::is_directory(saves));
    EXPECT_TRUE(fs::is_empty(saves)) << "neither the game nor a part of it is left";
}

// The first pane of the status bar in a picture of the frame begins with
// the text `cp1252`, drawn as the pane draws it.
bool StatusBarSays(const platform::gfx::Surface& frame, const std::string& cp1252) {
    namespace gfx = platform::gfx;
    const int top = frame.Height() - 19, width = 4 + gfx::Font::CreatePoint(80, "MS Sans Serif")->Measure(cp1252);
    gfx::Surface pane(frame.Width(), 19, gfx::ToPixel(gfx::GetSysColor(gfx::COLOR_3DFACE)));
    gfx::Canvas dc(pane);
    dc.SelectFont(gfx::Font::CreatePoint(80, "MS Sans Serif"));
    dc.SetBkMode(gfx::TRANSPARENT);
    dc.SetTextColor(gfx::GetSysColor(gfx::COLOR_BTNTEXT));
    gfx::Rect box{4, 3, frame.Width() - 4, 18};
    dc.DrawText(cp1252, box, gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX);
    return testsupport::PixelDigest(frame, gfx::Rect{4, top + 3, width, top + 18}) ==
           testsupport::PixelDigest(pane, gfx::Rect{4, 3, width, 18});
}

// The files a folder holds, by name; none when it does not exist.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Ctrl+P on Team Selection of a new game, twice, from a shell with a
// 5-block file-size limit (`ulimit -f 5`), which a printout passes: both
// tries fail and the print folder keeps no file of either, whole or cut,
// and the game plays on to its end. (No picture of the frame can be written
// under such a limit: the status bar's words are read in the page tests.)
// Without the limit the same keys print both pages, and the status bar does
// not say they failed.
TEST(ProgramTest, UnderAFileSizeLimitAFailedPrintLeavesNoFile) {
    struct Case {
        const char* name;
        bool limited;
    };
    for (const Case c : {Case{"limited", true}, Case{"unlimited", false}}) {
        SCOPED_TRACE(c.name);
        const fs::path documents = testenv::TestFolder() / (std::string("documents-") + c.name);
        const fs::path shot = testenv::TestFolder() / (std::string("printed-") + c.name + ".png");
        // The tool bar's squad section, then its Team Selection button.
        std::string steps = NewScotlandGameSteps() + "click 216 37\nwait 1500\nclick 69 500\nwait 1500\n" +
                            "key control+p\nwait 1000\nkey control+p\nwait 1000\n";
        if (!c.limited) steps += "frame " + shot.string() + "\n";
        const fs::path script = Script(std::string("print-") + c.name, steps);
        std::unique_ptr<Program> p;
        {
            LowFileSizeLimit limit(c.limited ? 5 * 1024 : RLIM_INFINITY);
            ASSERT_TRUE(limit.Set());
            p = std::make_unique<Program>(std::vector<std::string>{"--headless", "--script", script.string()},
                                          std::vector<std::string>{"XDG_DOCUMENTS_DIR"},
                                          std::vector<std::string>{"XDG_DOCUMENTS_DIR=" + documents.string(),
                                                                   "VANTOREL_TRACE=1"});
        }
        const Outcome r = p->Wait(300000);
        ASSERT_EQ(r.code, 0) << "-1: ended by a signal: " << r.errors;
        const fs::path folder = documents / "Vantorel 2000";
        size_t failures = 0;
        for (size_t at = r.errors.find("Printing: cannot write"); at != std::string::npos;
             at = r.errors.find("Printing: cannot write", at + 1))
            ++failures;
        if (c.limited) {
            EXPECT_EQ(failures, 2u) << r.errors;
            EXPECT_EQ(FilesIn(folder), std::vector<std::string>{}) << "neither printout nor a part of one";
        } else {
            EXPECT_EQ(failures, 0u) << r.errors;
            const std::vector<std::string> files = FilesIn(folder);
            ASSERT_EQ(files.size(), 2u);
            for (const std::string& file : files) {
                const auto page = platform::gfx::ReadPng(folder / file);
                ASSERT_TRUE(page.has_value()) << file << ": a whole picture";
                EXPECT_GT(fs::file_size(folder / file), 5u * 1024) << "larger than the limit it fails under";
            }
            const auto frame = platform::gfx::ReadPng(shot);
            ASSERT_TRUE(frame.has_value()) << r.errors;
            // The headless program hands its pages to a printer of its own.
            EXPECT_TRUE(StatusBarSays(*frame, "Printed to"));
            EXPECT_FALSE(StatusBarSays(*frame, "The page could not be printed"));
        }
    }
}

// Ctrl+P on the title page, which has nothing to print: no file is
// written, and the status bar says so instead of naming a blank sheet.
TEST(ProgramTest, ThePrintKeysOnTheTitlePageWriteNoFileAndSaySo) {
    const fs::path documents = testenv::TestFolder() / "documents-title";
    const fs::path shot = testenv::TestFolder() / "print-title.png";
    const fs::path script = Script("print-title", "wait 500\nclick 300 300\nwait 1500\nkey control+p\nwait 1000\nframe " +
                                                      shot.string() + "\n");
    Program p({"--headless", "--script", script.string()}, {"XDG_DOCUMENTS_DIR"},
              {"XDG_DOCUMENTS_DIR=" + documents.string()});
    const Outcome r = p.Wait();
    ASSERT_EQ(r.code, 0) << "-1: ended by a signal: " << r.errors;
    EXPECT_EQ(FilesIn(documents / "Vantorel 2000"), std::vector<std::string>{}) << "no blank sheet";
    const auto frame = platform::gfx::ReadPng(shot);
    ASSERT_TRUE(frame.has_value()) << r.errors;
    EXPECT_TRUE(StatusBarSays(*frame, "This page has nothing to print"));
    EXPECT_FALSE(StatusBarSays(*frame, "Printed to"));
}

#ifdef VT_TEST_X11
bool IsDialogWindow(Display* display, Window w) {
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    Atom actual = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, w, type, 0, 8, False, XA_ATOM, &actual, &format, &items, &after, &data) ==
            Success && data) {
        for (unsigned long i = 0; i < items; ++i) found |= reinterpret_cast<Atom*>(data)[i] == dialog;
        XFree(data);
    }
    return found;
}

// The first mapped top-level window `wanted` takes, within a minute; 0 when
// none came.
Window WaitForMappedWindow(Display* display, const std::function<bool(Window)>& wanted) {
    for (int waited = 0; waited < 60000; waited += 50) {
        Window root = 0, parent = 0, *children = nullptr, found = 0;
        unsigned count = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && !found; ++i) {
                XWindowAttributes a{};
                if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && wanted(children[i]))
                    found = children[i];
            }
            if (children) XFree(children);
        }
        if (found) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

// The program in the real window on `x`, its game folder `folder` without
// the career paths: it stops at the start-up failure's box. SDL's X11 box
// leaves a buffer of the system's message bus behind at exit: not ours to
// report.
std::unique_ptr<Program> StartWithoutCareerPaths(const XServer& x, const std::string& folder) {
    const fs::path game = GameFolderWith(folder, [](const fs::path& d) { fs::remove(d / "CareerPaths.bin"); });
    return std::make_unique<Program>(
        std::vector<std::string>{}, std::vector<std::string>{"WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "VANTOREL_GAME_DIR", "ASAN_OPTIONS"},
        std::vector<std::string>{x.Display(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                                 "VANTOREL_GAME_DIR=" + game.string()});
}

// The same box in the real window, under an X server of our own: the
// system's box stands over the window with the file's name in it, and the
// program ends once the window manager closes it.
TEST(ProgramTest, AStartUpFailureShowsItsBoxInTheRealWindow) {
    XServer x;
    if (!x.Ready()) GTEST_SKIP() << "no Xvfb here";
    // Where a player might keep it: the folder's name makes the box's lines long.
    const std::unique_ptr<Program> started =
        StartWithoutCareerPaths(x, "home/player/Games/Football management/Vantorel 2000, installed from the disc");
    Program& p = *started;
    ASSERT_TRUE(p.Started());
    if (!p.WaitForOutput("vantorel: ERROR! Cannot find file")) {
        if (!p.StillRunning()) GTEST_SKIP() << "SDL could not open the X display: " << p.Wait().errors;
        FAIL() << "no start-up message after two minutes";
    }
    // The box is a window of its own, a dialog for the program's window.
    Display* display = XOpenDisplay(x.Display().substr(8).c_str());
    ASSERT_NE(display, nullptr);
    auto isDialog = [&](Window w) { return IsDialogWindow(display, w); };
    const Window box = WaitForMappedWindow(display, isDialog);
    ASSERT_NE(box, 0u) << "no box on the display";
    std::string title;
    {
        Atom actual = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, box, XInternAtom(display, "_NET_WM_NAME", False), 0, 64, False,
                               XInternAtom(display, "UTF8_STRING", False), &actual, &format, &items, &after,
                               &data) == Success && data) {
            title.assign(reinterpret_cast<char*>(data), items);
            XFree(data);
        }
    }
    EXPECT_EQ(title, "Vantorel 2000");
    // Something is drawn in it: the box's picture is not of one colour.
    XWindowAttributes a{};
    XGetWindowAttributes(display, box, &a);
    // Its lines are broken to fit the 1024-pixel screen, the last words in it.
    EXPECT_LE(a.width, 1024);
    // The box is mapped before it is painted: look again until its text is
    // there, or a minute has passed.
    platform::gfx::Surface shot(a.width, a.height);
    int colours = 0;
    for (int waited = 0;; waited += 50) {
        XImage* image = XGetImage(display, box, 0, 0, unsigned(a.width), unsigned(a.height),
                                  AllPlanes, ZPixmap);
        ASSERT_NE(image, nullptr);
        colours = 0;
        const unsigned long first = XGetPixel(image, 0, 0);
        for (int y = 0; y < a.height; ++y)
            for (int xx = 0; xx < a.width; ++xx) {
                const unsigned long v = XGetPixel(image, xx, y);
                colours += v != first;
                shot.Set(
                    xx, y,
                    platform::gfx::MakePixel(int(v >> 16) & 255, int(v >> 8) & 255, int(v) & 255));
            }
        XDestroyImage(image);
        if (colours > 50 || waited >= 60000) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_GT(colours, 50);
    platform::gfx::WritePng(shot, testenv::TestFolder() / "startup-box.png");
    // The window manager's close.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = box;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, box, False, NoEventMask, &close);
    XFlush(display);
    XCloseDisplay(display);
    const Outcome r = p.Wait();
    EXPECT_EQ(r.code, 1) << r.errors;
    EXPECT_NE(r.errors.find("CareerPaths.bin"), std::string::npos) << r.errors;
    EXPECT_EQ(Count(r.errors, "ERROR! "), 1u) << r.errors;
}
#endif

#ifdef VT_TEST_X11
// The processes whose parent is `parent`.
std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    DIR* proc = ::opendir("/proc");
    if (!proc) return children;
    while (const dirent* e = ::readdir(proc)) {
        const pid_t pid = std::atoi(e->d_name);
        if (pid <= 0) continue;
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        const std::string stat = testsupport::ReadFileText(fs::path("/proc") / e->d_name / "stat");
        const size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        if (std::atoi(stat.c_str() + std::min(stat.size(), close + 4)) == parent) children.push_back(pid);
    }
    ::closedir(proc);
    return children;
}

// This test's process takes in the orphans of the processes it starts, so
// that it can wait for them as for its own children.
class OrphansComeHere {
public:
    OrphansComeHere() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~OrphansComeHere() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
};

// The process has ended: it is no more, or only its exit status is left.
bool Ended(pid_t pid) {
    const std::string stat = testsupport::ReadFileText(fs::path("/proc") / std::to_string(pid) / "stat");
    const size_t close = stat.rfind(')');
    return close == std::string::npos || stat.substr(close + 2, 1) == "Z";
}

// True when the process `pid` (this process's child, or another's) has
// ended within a minute of real time; killed otherwise.
bool EndsWithinAMinute(pid_t pid) {
    for (int waited = 0; waited < 60000; waited += 10) {
        const pid_t r = ::waitpid(pid, nullptr, WNOHANG);
        if (r == pid || (r < 0 && errno == ECHILD && Ended(pid))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return false;
}

// The start-up failure's box is the system's own, with a loop of its own:
// a termination signal while it stands ends the program at once (code 1,
// as the failure gives), as it ends the game at any other time, and the
// box (SDL shows it from a process of its own) ends with it.
TEST(ProgramTest, ATerminationSignalEndsTheStartUpFailureBox) {
    XServer x;
    if (!x.Ready()) GTEST_SKIP() << "no Xvfb here";
    const OrphansComeHere orphans;
    const std::unique_ptr<Program> started = StartWithoutCareerPaths(x, "signal-at-box");
    Program& p = *started;
    ASSERT_TRUE(p.Started());
    if (!p.WaitForOutput("vantorel: ERROR! Cannot find file")) {
        if (!p.StillRunning()) GTEST_SKIP() << "SDL could not open the X display: " << p.Wait().errors;
        FAIL() << "no start-up message after two minutes";
    }
    Display* display = XOpenDisplay(x.Display().substr(8).c_str());
    ASSERT_NE(display, nullptr);
    const Window box = WaitForMappedWindow(display, [&](Window w) { return IsDialogWindow(display, w); });
    XCloseDisplay(display);
    ASSERT_NE(box, 0u) << "no box on the display";
    ASSERT_TRUE(p.StillRunning());
    const std::vector<pid_t> boxProcesses = ChildrenOf(p.Pid());
    EXPECT_FALSE(boxProcesses.empty()) << "the box is the program's own process";
    p.Signal(SIGTERM);
    const Outcome r = p.Wait();
    EXPECT_EQ(r.code, 1) << "-1: still running after two minutes: " << r.errors;
    for (pid_t pid : boxProcesses) EXPECT_TRUE(EndsWithinAMinute(pid)) << "the box's process " << pid << " stayed";
}
#endif

#ifdef VT_TEST_XTEST
// A click that gives the window the focus presses the button under it: a
// window manager's click-to-focus hands the window its focus and the press
// together, as this test does by setting the focus and pressing through
// XTest in one go. The title page's Credits opens its panel over the page.
TEST(ProgramTest, TheClickThatGivesTheWindowItsFocusPressesTheButton) {
    XServer x;
    if (!x.Ready()) GTEST_SKIP() << "no Xvfb here";
    // The script skips the intro and writes the title page's picture; the
    // rest of the run is the test's hand.
    const fs::path title = testenv::TestFolder() / "focus-click-title.png";
    fs::remove(title);
    const fs::path script = Script("focus-click", "wait 1500\nclick 300 300\nwait 3000\nframe " + title.string() +
                                                      "\nwait 600000\n");
    Program p({"--script", script.string(), "--run-ms", "600000"}, {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ASAN_OPTIONS"},
              {x.Display(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(p.Started());
    for (int waited = 0; !fs::exists(title) && p.StillRunning() && waited < 120000; waited += 50)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!fs::exists(title)) {
        if (!p.StillRunning()) GTEST_SKIP() << "SDL could not open the X display: " << p.Wait().errors;
        FAIL() << "no title page after two minutes";
    }
    std::optional<platform::gfx::Surface> before = platform::gfx::ReadPng(title);
    ASSERT_TRUE(before.has_value());
    Display* display = XOpenDisplay(x.Display().substr(8).c_str());
    ASSERT_NE(display, nullptr);
    const Window root = DefaultRootWindow(display);
    Window game = 0;
    {
        Window r = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, root, &r, &parent, &children, &count))
            for (unsigned i = 0; i < count; ++i) {
                XWindowAttributes a{};
                if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
                    a.width == before->Width() && a.height == before->Height())
                    game = children[i];
            }
        if (children) XFree(children);
    }
    ASSERT_NE(game, 0u) << "the game's window is not on the display";
    int gx = 0, gy = 0;
    Window child = 0;
    XTranslateCoordinates(display, game, root, 0, 0, &gx, &gy, &child);
    // The focus elsewhere first, the pointer resting on Credits.
    XSetInputFocus(display, root, RevertToPointerRoot, CurrentTime);
    XTestFakeMotionEvent(display, -1, gx + 594, gy + 202, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XSetInputFocus(display, game, RevertToPointerRoot, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    // The credits' panel stands over most of the page between the lights:
    // wait for it, or for the run's end.
    const int left = 102, top = 92, right = 702, bottom = 512;
    auto panelShown = [&] {
        XImage* image = XGetImage(display, game, left, top, unsigned(right - left), unsigned(bottom - top), AllPlanes,
                                  ZPixmap);
        if (!image) return false;
        size_t changed = 0;
        for (int y = top; y < bottom; ++y)
            for (int xx = left; xx < right; ++xx) {
                const unsigned long v = XGetPixel(image, xx - left, y - top);
                changed += platform::gfx::MakePixel(int(v >> 16) & 255, int(v >> 8) & 255, int(v) & 255) !=
                           before->Get(xx, y);
            }
        XDestroyImage(image);
        return changed * 2 > size_t(right - left) * size_t(bottom - top);
    };
    bool shown = false;
    for (int waited = 0; !shown && p.StillRunning() && waited < 20000; waited += 100) {
        shown = panelShown();
        if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    XCloseDisplay(display);
    EXPECT_TRUE(shown) << "the click that gave the window its focus was lost";
}
#endif
