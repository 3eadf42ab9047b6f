/*
 * Turns drawn pages into printouts. Each StartPage hands out a canvas on a new white page, and the
 * pages stay in memory until Finish. Finish closes the last page, can show a preview first, writes
 * each page as its own PNG under the user's documents and passes each file to lp. The result
 * reports a cancel, a failed write, or whether any page was spooled. lp and lpstat are found on
 * PATH and run as child processes, and file names get a running number so an earlier printout is
 * never overwritten.
 */
#include "platform/window/print.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/gfx/png.h"
#include "platform/gfx/system.h"
#include "platform/trace.h"
#include "platform/window/button.h"
#include "platform/window/dialog.h"
#include "platform/window/services.h"
#include "platform/window/ui.h"

// The current environment, passed to posix_spawnp so the child process sees the same PATH and
// printer variables.
extern char** environ;

namespace platform::win {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both come back as an empty string, and every caller here
// treats them alike.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Searches PATH the way a shell does: each colon-separated entry is a folder, and an empty entry
// means the current folder. Because the loop runs while start <= size, a trailing colon still
// yields one last empty entry, so PATH "/usr/bin:" checks /usr/bin/lp and then ./lp. An unset PATH
// checks only the current folder, and only execute permission is tested.
bool OnPath(const char* program) {
    std::string path = Env("PATH");
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        fs::path dir = path.substr(start, end - start);
        if (dir.empty()) dir = ".";
        if (::access((dir / program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Runs a program found on the path with its output thrown away; its exit
// status, or -1 when it could not be started.
int RunQuietly(const std::vector<std::string>& args) {
    // The pointers borrow the strings held in args, which outlive the spawn. The list ends with
    // the null pointer that exec-style calls require.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both output streams are sent to /dev/null in the child only, so lp's messages never reach
    // this program's terminal.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp searches PATH for argv[0] itself. A nonzero rc means no child was created, so
    // there is nothing to wait for.
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    // The wait is retried when a signal interrupts it, so the child is reaped. A child killed by a
    // signal counts as -1, the same as one that never started.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A page made smaller by averaging the pixels each target pixel covers, so
// text stays readable in the preview.
gfx::Surface Shrink(const gfx::Surface& page, Size to) {
    gfx::Surface out(to.cx, to.cy);
    for (int y = 0; y < to.cy; ++y) {
        // Each target row averages source rows y0 up to y1, and the max keeps at least one row
        // when enlarging, so n is never zero. Shrinking 1000 rows to 481, target row 0 takes rows
        // 0 and 1 (1000 / 481 = 2) and target row 1 takes rows 2 and 3.
        const int y0 = y * page.Height() / to.cy, y1 = std::max(y0 + 1, (y + 1) * page.Height() / to.cy);
        for (int x = 0; x < to.cx; ++x) {
            const int x0 = x * page.Width() / to.cx, x1 = std::max(x0 + 1, (x + 1) * page.Width() / to.cx);
            uint32_t r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    // Pixels are read as 0xRRGGBB, and each channel is summed separately before
                    // the integer average.
                    uint32_t p = page.Get(sx, sy);
                    r += (p >> 16) & 255;
                    g += (p >> 8) & 255;
                    b += p & 255;
                    ++n;
                }
            out.Set(x, y, gfx::MakePixel(int(r / n), int(g / n), int(b / n)));
        }
    }
    return out;
}

// Print and Close use 1 and 2; Finish treats a dialog answer of 1 as the go-ahead to print.
constexpr uint32_t kPrintButton = 1;
constexpr uint32_t kCloseButton = 2;
constexpr uint32_t kNextButton = 3;
constexpr uint32_t kPreviousButton = 4;

// The look at the pages before printing: one page at a time, "Print" ends
// with 1 and "Close" with 2; the arrow keys and two buttons turn the pages.
class PreviewDialog : public Dialog {
public:
    // Only a reference is kept, so the job must outlive the dialog. It does in Finish, where the
    // dialog lives on the stack of the job's own method.
    explicit PreviewDialog(const PrintJob& job) : job_(job) {}
    static constexpr Size kSize{500, 540};
    static constexpr Rect kPageBox{12, Dialog::kCaptionBar + 12, 12 + 340, Dialog::kCaptionBar + 12 + 481};
    int Shown() const { return page_; }

protected:
    bool OnInitDialog() override {
        // The buttons share one column to the right of the page box: x = 352 + 16 = 368 and the
        // width is 500 - 368 - 12 = 120.
        const int x = kPageBox.right + 16, w = kSize.cx - x - 12;
        auto add = [&](std::unique_ptr<Button>& b, const char* text, int y, uint32_t id) {
            b = std::make_unique<Button>();
            return b->CreateButton(text, WS_CHILD | WS_VISIBLE, Rect::XYWH(x, y, w, 24), this, id);
        };
        // The && chain stops at the first button that cannot be created, and the dialog then fails
        // to initialise.
        return add(print_, "Print", kPageBox.top, kPrintButton) && add(close_, "Close", kPageBox.top + 32, kCloseButton) &&
               add(next_, "Next Page", kPageBox.top + 80, kNextButton) &&
               add(previous_, "Prev Page", kPageBox.top + 112, kPreviousButton);
    }
    // Left and Right arrow presses turn pages here and are not passed on; every other key gets the
    // dialog's usual handling.
    bool PreTranslateKey(uint32_t msg, uint32_t vk) override {
        if (msg == WM_KEYDOWN && (vk == VK_RIGHT || vk == VK_LEFT)) {
            Turn(vk == VK_RIGHT ? 1 : -1);
            return true;
        }
        return Dialog::PreTranslateKey(msg, vk);
    }
    // Next and Prev are handled here; Print, Close and anything else go to the base dialog, which
    // decides what they do.
    bool OnCommand(uint32_t id, uint32_t code, Window* control) override {
        if (code == BN_CLICKED && (id == kNextButton || id == kPreviousButton)) {
            Turn(id == kNextButton ? 1 : -1);
            return true;
        }
        return Dialog::OnCommand(id, code, control);
    }
    void OnPaint(const PaintContext& pc) override {
        Dialog::OnPaint(pc);
        if (job_.PageCount() == 0) return;
        // Shrinking a whole page is costly, so the thumbnail is rebuilt only when the shown page
        // has changed. thumbPage_ starts at -1, so the first paint always builds one.
        if (thumbPage_ != page_) {
            thumb_ = Shrink(job_.Page(page_), {kPageBox.Width(), kPageBox.Height()});
            thumbPage_ = page_;
        }
        gfx::Canvas dc = pc.MakeCanvas();
        dc.StretchBlt(kPageBox, thumb_, thumb_.Bounds());
        Rect frame = {kPageBox.left - 1, kPageBox.top - 1, kPageBox.right + 1, kPageBox.bottom + 1};
        dc.DrawEdge(frame, gfx::EDGE_SUNKEN, gfx::BF_RECT);
        char line[48];
        // page_ counts from zero, while the label counts from one.
        std::snprintf(line, sizeof line, "Page %d of %d", page_ + 1, job_.PageCount());
        PaintText(pc, Rect::XYWH(kPageBox.right + 16, kPageBox.top + 150, 120, 20), line,
                  gfx::ToPixel(gfx::GetSysColor(gfx::COLOR_BTNTEXT)));
    }

private:
    void Turn(int by) {
        // Clamped between the first and last page. With three pages, Right on page index 2 gives
        // clamp(3, 0, 2) = 2, so nothing is repainted. With no pages the upper bound is max(0, -1)
        // = 0.
        const int to = std::clamp(page_ + by, 0, std::max(0, job_.PageCount() - 1));
        if (to == page_) return;
        page_ = to;
        Invalidate(false);
    }

    const PrintJob& job_;
    int page_ = 0;
    int thumbPage_ = -1;
    // Replaced on the first paint that has a page to show.
    gfx::Surface thumb_{1, 1};
    std::unique_ptr<Button> print_, close_, next_, previous_;
};

}  // namespace

// Uses XDG_DOCUMENTS_DIR when it is set, otherwise ~/Documents if that is a folder, otherwise the
// program's data folder, and appends the program's own subfolder. A failed folder check counts as
// no Documents folder. The folder is not created here.
fs::path PrintFolder() {
    fs::path base;
    if (std::string docs = Env("XDG_DOCUMENTS_DIR"); !docs.empty()) {
        base = docs;
    } else {
        std::error_code ec;
        fs::path home = Env("HOME");
        if (!home.empty() && fs::is_directory(home / "Documents", ec)) base = home / "Documents";
        else base = DataFolder();
    }
    return base / "Vantorel 2000";
}

bool PrinterConfigured() {
    // Printing needs lp. A destination named in PRINTER or LPDEST is accepted without asking
    // lpstat.
    if (!OnPath("lp")) return false;
    if (!Env("PRINTER").empty() || !Env("LPDEST").empty()) return true;
    if (!OnPath("lpstat")) return false;
    // With no named destination, lpstat -d is asked for a system default. Its whole output is
    // read, and only output that starts with the default-destination text counts; rfind at
    // position 0 is a prefix test.
    FILE* p = ::popen("lpstat -d 2>/dev/null", "r");
    if (!p) return false;
    char buf[256];
    std::string out;
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
    // "system default destination: NAME"; without one, "no system default destination".
    return out.rfind("system default destination:", 0) == 0;
}

bool SendToPrinter(const fs::path& file, std::string_view title) {
    if (!OnPath("lp")) return false;
    // The title is converted from CP1252 to UTF-8 and passed as lp's job name. "--" ends option
    // parsing, so a file name starting with a dash is still read as a file. Only exit status 0
    // counts as sent.
    return RunQuietly({"lp", "-t", Cp1252ToUtf8(title), "--", file.string()}) == 0;
}

// The plain backend's printing: with no printer configured it returns false without a trace, while
// a printer that refuses the file is traced.
bool Backend::SpoolPrint(const std::string& file, std::string_view title) {
    if (!PrinterConfigured()) return false;
    if (SendToPrinter(file, title)) return true;
    TraceF("Printing: lp refused %s\n", file.c_str());
    return false;
}

fs::path NextPrintFile(const fs::path& folder, std::string_view title) {
    std::string name;
    for (char c : title) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Only ASCII letters and digits, space, '-' and '_' are kept; everything else, including
        // bytes from 128 up, becomes '_'. The title "Map: North" gives "Map_ North".
        name += (std::isalnum(u) && u < 128) || c == ' ' || c == '-' || c == '_' ? c : '_';
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.empty()) name = "Printout";
    // The first free number wins: if "Map_ North 001.png" exists, "Map_ North 002.png" is
    // returned. The count has no upper bound, and %03d widens past 999. An error while checking
    // existence counts as free.
    for (int n = 1;; ++n) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, " %03d.png", n);
        fs::path candidate = folder / (name + suffix);
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

PrintJob::PrintJob(std::string title) : title_(std::move(title)) {}

PrintJob::~PrintJob() = default;

// Any page still open is closed first. Each page is a white surface of kPrintPageSize, held by
// unique_ptr so its address stays fixed while pages_ grows. The returned canvas is only for the
// page just added.
gfx::Canvas& PrintJob::StartPage() {
    if (canvas_) EndPage();
    pages_.push_back(std::make_unique<gfx::Surface>(kPrintPageSize.cx, kPrintPageSize.cy, gfx::MakePixel(255, 255, 255)));
    canvas_ = std::make_unique<gfx::Canvas>(*pages_.back());
    return *canvas_;
}

void PrintJob::EndPage() {
    // Dropping the canvas ends drawing, but the page stays in pages_. With no page open, this does
    // nothing.
    canvas_.reset();
}

PrintResult PrintJob::Finish(PrintMode mode) {
    // The last page is closed even if the caller did not close it. A job with no pages is reported
    // as cancelled, and nothing is written.
    EndPage();
    PrintResult result;
    if (pages_.empty()) {
        result.cancelled = true;
        return result;
    }
    // Only Preview mode asks. Any answer other than 1, the Print button, cancels before any file
    // is written.
    if (mode == PrintMode::Preview) {
        PreviewDialog preview(*this);
        const int answer = preview.DoModal(Ui::Get().MainWindow(), PreviewDialog::kSize, title_);
        if (answer != 1) {
            result.cancelled = true;
            return result;
        }
    }
    const fs::path folder = PrintFolder();
    std::error_code ec;
    // A failure to create the folder is not checked here; it shows up as a failed write of the
    // first page.
    fs::create_directories(folder, ec);
    for (const auto& page : pages_) {
        // A name is asked for afresh for each page after the previous page is on disk, so the
        // pages get consecutive numbers: 001, 002 and so on.
        fs::path file = NextPrintFile(folder, title_);
        if (!gfx::WritePng(*page, file)) {
            TraceF("Printing: cannot write %s\n", file.c_str());
            // A printout is whole or not at all: its pages written so far go too.
            for (const fs::path& written : result.files) fs::remove(written, ec);
            result.files.clear();
            result.failed = true;
            return result;
        }
        result.files.push_back(file);
    }
    for (const fs::path& file : result.files) {
        // Once the UI has started, spooling goes through the backend, which a scripted run answers
        // itself; before that, lp is used directly. spooled ends true if any one page was
        // accepted, and the files stay in the folder either way.
        const bool spooled = Ui::Get().Started() ? Ui::Get().GetBackend().SpoolPrint(file.string(), title_)
                                                 : PrinterConfigured() && SendToPrinter(file, title_);
        result.spooled = spooled || result.spooled;
    }
    return result;
}

}  // namespace platform::win
