/*
 * Routes the program's system services through the Ui session: message boxes go to Ui::MessageBox,
 * file dialogs to an installed handler or else to the backend once the session has started, web
 * addresses to the backend, and help requests to a recorded list plus an optional handler. Control
 * text is drawn and measured with one shared 8-point font, created on first use. The instance lock
 * opens a file in XDG_RUNTIME_DIR, or the temp folder when that is unset or empty, and tries a
 * non-blocking exclusive flock on it, keeping the descriptor until Close.
 */
#include "platform/window/services.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/cp1252.h"
#include "platform/trace.h"
#include "platform/window/filedialog.h"
#include "platform/window/ui.h"

namespace platform::win {

namespace {
std::function<void(uint32_t)> g_helpHandler;
std::vector<uint32_t> g_helpRequests;
std::function<std::optional<std::string>(const FileDialogRequest&)> g_fileDialog;
}  // namespace

int PlainMessageBox(std::string_view text, std::string_view caption, uint32_t type) {
    return Ui::Get().MessageBox(text, caption, type);
}

void FailureMessageBox(std::string_view text, std::string_view caption) {
    Ui& ui = Ui::Get();
    // Standard error gets the text when no session has started or the backend does not echo boxes
    // itself, so the text appears there once either way.
    if (!ui.Started() || !ui.GetBackend().EchoesBoxes()) {
        std::fprintf(stderr, "vantorel: %s\n", Cp1252ToUtf8(text).c_str());
        std::fflush(stderr);
    }
    PlainMessageBox(text, caption, MB_OK | MB_ICONERROR);
}

void ShowHelp(uint32_t context) {
    // Each request is recorded before the handler runs, including when no handler is installed.
    g_helpRequests.push_back(context);
    TraceF("Help context %u\n", context);
    if (g_helpHandler) g_helpHandler(context);
}

void SetHelpHandler(std::function<void(uint32_t)> handler) {
    g_helpHandler = std::move(handler);
}

const std::vector<uint32_t>& HelpRequests() {
    return g_helpRequests;
}

std::optional<std::string> RunFileDialog(const FileDialogRequest& request) {
    std::optional<std::string> path;
    Ui& ui = Ui::Get();
    // An installed handler takes precedence over the backend. Before the session starts with no
    // handler installed, path stays empty and the call returns nothing.
    if (g_fileDialog) path = g_fileDialog(request);
    else if (ui.Started()) path = ui.GetBackend().ChooseFile(request);
    if (!path) return std::nullopt;
    // The dialog's going is seen before the caller's work with the file: a
    // load reads and checks the whole file before its progress shows.
    if (ui.Started())
        if (Window* main = ui.MainWindow()) {
            main->UpdateNow();
            ui.ShowPending();
        }
    return ResolveChosenPath(request, request.folder, *path);
}

void SetFileDialogHandler(std::function<std::optional<std::string>(const FileDialogRequest&)> handler) {
    g_fileDialog = std::move(handler);
}

void OpenUrl(std::string_view url) {
    if (Ui::Get().Started()) Ui::Get().GetBackend().OpenUrl(url);
}

namespace {
const gfx::FontRef& ControlFont() {
    static const gfx::FontRef font = gfx::Font::CreatePoint(80, "MS Sans Serif");
    return font;
}
}  // namespace

int MeasureText(std::string_view text) { return ControlFont() ? ControlFont()->Measure(text) : 0; }

void PaintText(const PaintContext& pc, const Rect& box, std::string_view text, uint32_t colour) {
    if (!pc.picture || text.empty()) return;
    gfx::Canvas canvas = pc.MakeCanvas();
    canvas.SelectFont(ControlFont());
    canvas.SetBkMode(gfx::TRANSPARENT);
    canvas.SetTextColor(gfx::RGB(int(colour >> 16) & 255, int(colour >> 8) & 255, int(colour) & 255));
    Rect r = box;
    canvas.DrawText(text, r, gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX);
}

InstanceLock::InstanceLock(std::string_view name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::filesystem::path dir = (runtime && *runtime) ? std::filesystem::path(runtime)
                                                      : std::filesystem::temp_directory_path();
    auto path = dir / std::string(name);
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // alone_ stays false both when the file cannot be opened and when another descriptor holds the
    // lock, so HeldAlone cannot tell these apart.
    if (fd_ >= 0) alone_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

InstanceLock::~InstanceLock() {
    Close();
}

void InstanceLock::Close() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing releases the lock
        fd_ = -1;
    }
}

}  // namespace platform::win
