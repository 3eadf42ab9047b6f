/*
 * Runs a modal open or save box drawn into its own pictures: m_Back holds the tiled background,
 * title and dark panels, and m_Work is a copy that the buttons, the list and the field draw over
 * and that OnPaint copies to the screen. ShowFolder lists a folder into m_Entries and into the
 * list rows in the same order, so a row number is an index into m_Entries. Clicks arrive relayed
 * from the list or on the two drawn buttons. OK goes through Choose, which turns the field or the
 * selected game into a path and ends the dialog with 1; Cancel ends it with 2.
 */
#include "ui/filedialogwnd.h"

#include <algorithm>
#include <cctype>

#include "platform/cp1252.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/colour.h"
#include "platform/gfx/font.h"
#include "platform/stringtable.h"
#include "platform/window/headless.h"
#include "platform/window/services.h"
#include "platform/window/ui.h"
#include "shell/soundengine.h"
#include "ui/listcontrol.h"
#include "ui/xedit.h"
#include "ui/xmessages.h"

using namespace platform::win;
using platform::gfx::Canvas;
using platform::gfx::RGB;

namespace {

namespace fs = std::filesystem;

constexpr unsigned kOkText = 488;
constexpr unsigned kCancelText = 38001;
constexpr unsigned kSaveText = 38002;
constexpr unsigned kOpenText = 38003;
constexpr unsigned kBlankNameText = 64010;

// A function-local static, so it exists before first use; InstallGameFileDialog sets or clears it,
// and Choose calls it only when set.
std::function<void(const std::string&)>& FileDialogTeller() {
    static std::function<void(const std::string&)> tell;
    return tell;
}
constexpr uint32_t kFolderColour = 0x00FFFF;  // yellow, as 0x00BBGGRR
constexpr uint32_t kGameColour = 0xFFFFFF;
// The list's rectangle in dialog pixels; its rightmost kBarWidth pixels, 476 to 490, hold the
// scroll bar.
constexpr Rect kListRect{20, 58, 490, 198};
constexpr int kBarWidth = 14;
constexpr Rect kNameRect{20, 206, 490, 232};

platform::gfx::FontRef FileDialogTitleFont() { return platform::gfx::Font::Create("Arial Black", 20, 600); }
platform::gfx::FontRef FileDialogFolderFont() { return platform::gfx::Font::Create("Arial", 14, 400); }
platform::gfx::FontRef FileDialogButtonFont() { return platform::gfx::Font::Create("Arial Narrow", 20, 600); }

// Compares byte by byte through tolower on the unsigned value, so a 1252 letter above 127 is never
// passed as a negative char; different lengths are never equal.
bool FileDialogSameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A game's name as the field shows it: without the extension the dialog
// would add again.
std::string FileDialogFieldName(const std::string& file, const std::string& defaultExt) {
    const fs::path p(file);
    // With defaultExt "dat" the extension becomes ".dat", so "cup.DAT" shows as "cup"; with an
    // empty defaultExt or another extension the name comes back unchanged.
    const std::string ext = defaultExt.empty() || defaultExt[0] == '.' ? defaultExt : "." + defaultExt;
    if (!ext.empty() && FileDialogSameNoCase(p.extension().string(), ext)) return p.stem().string();
    return file;
}

// Names on disc are UTF-8; the dialog shows and takes Windows-1252 text like
// every other field. A name 1252 cannot show stays as its bytes.
std::string ShownName(const std::string& onDisc) { return platform::Utf8ToCp1252(onDisc).value_or(onDisc); }

}  // namespace

CFileDialogWnd::CFileDialogWnd(FileDialogRequest request) : m_Request(std::move(request)) {
    const std::vector<FileFilter> filters = ParseFileFilter(m_Request.filter);
    // Only the first filter the request names is used.
    if (!filters.empty()) m_Filter = filters.front();
    // A request with no folder starts in the process's current directory.
    m_Folder = m_Request.folder.empty() ? fs::current_path() : fs::path(m_Request.folder);
}

CFileDialogWnd::~CFileDialogWnd() {
    // The children go before the main window is repainted, so the area the dialog covered is drawn
    // again without them; with the UI stopped nothing is repainted.
    m_pName.reset();
    m_pList.reset();
    Ui& ui = Ui::Get();
    if (!ui.Started()) return;
    if (Window* main = ui.MainWindow()) {
        main->Invalidate(true);
        main->UpdateNow();
    }
}

std::optional<std::string> CFileDialogWnd::Run() {
    if (!Ui::Get().Started() || !Ui::Get().MainWindow()) return std::nullopt;
    // Only OnOK's EndDialog(1) yields a path; Cancel's 2, or any other end, yields nothing.
    if (DoModal(Ui::Get().MainWindow(), {kWidth, kHeight}) != 1) return std::nullopt;
    return m_Chosen;
}

bool CFileDialogWnd::OnInitDialog() {
    m_Labels[0] = platform::LoadString(m_Request.save ? kSaveText : kOpenText);
    // A save or open caption that loads empty falls back to the OK text.
    if (m_Labels[0].empty()) m_Labels[0] = platform::LoadString(kOkText);
    m_Labels[1] = platform::LoadString(kCancelText);
    m_ButtonRects[0] = {181, 244, 332, 272};
    m_ButtonRects[1] = {343, 244, 494, 272};
    m_Background.Load("gfx\\messagebox\\message_box_text.bmp");
    m_Button.Load("gfx\\messagebox\\button.bmp");
    BuildBackground();

    m_pList = std::make_unique<CListControl>();
    // A list that cannot be created fails the whole dialog.
    if (!m_pList->Create(kListRect, this, kListId, kListRect.right - kBarWidth, kListRect.top, kListRect.Height(),
                         kBarWidth, 0, true))
        return false;
    m_pList->SetRowFont("Arial", 9, true, false, false);
    m_pList->SetHeaderFont("Arial", 9, true, false, false);
    m_pList->AddColumn("", 0);
    // One column spans the list less the bar and four pixels: 470 - 14 - 4 = 452.
    m_pList->SetColumnWidth(0, kListRect.Width() - kBarWidth - 4);
    m_pList->SetSortable(false);
    m_pList->m_bSelectable = 1;
    // With hover selection off, the selection moves only on a click, so Choose reads the row the
    // player picked.
    m_pList->m_bHoverSelects = 0;
    m_pList->Show(true);

    m_pName = std::make_unique<CXEdit>();
    if (!m_pName->Create(WS_VISIBLE, kNameRect, this, kNameId, 0, kEditDigits | kEditLetters | kEditNameMarks, "", 0xFFFFFF,
                          this))
        return false;
    m_pName->SetFont("Arial", 10, true, false, false);
    m_pName->m_crBackground = RGB(0, 0, 0);
    m_pName->m_nMaxLength = 40;

    ShowFolder(m_Folder);
    Ui::Get().SetCursor(0);
    Ui::Get().SetFocus(m_pName.get());
    Invalidate(true);
    return true;
}

void CFileDialogWnd::BuildBackground() {
    m_Back = platform::gfx::Surface(kWidth, kHeight);
    {
        Canvas dc(m_Back);
        // Tiles the bitmap from the top-left across the whole box; without it a plain fill stands
        // in.
        if (m_Background.IsLoaded()) {
            const int bw = m_Background.GetWidth(), bh = m_Background.GetHeight();
            for (int y = 0; y < kHeight; y += bh)
                for (int x = 0; x < kWidth; x += bw) m_Background.Draw(dc, x, y);
        } else {
            dc.FillSolidRect(Rect{0, 0, kWidth, kHeight}, RGB(20, 30, 70));
        }
        dc.SetBkMode(platform::gfx::TRANSPARENT);
        dc.SelectFont(FileDialogTitleFont());
        dc.SetTextColor(RGB(0, 0, 0));
        // Black one pixel right and down, then white over it, gives the title a shadow.
        dc.TextOut(21, 11, m_Request.title);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.TextOut(20, 10, m_Request.title);
        // The list and the field sit on dark panels.
        dc.FillSolidRect(kListRect.Inflate(2, 2), RGB(0, 0, 0));
        dc.FillSolidRect(kNameRect.Inflate(2, 2), RGB(0, 0, 0));
    }
    // m_Work starts as a copy of the finished m_Back, so anything later restored from m_Back
    // matches what lay under the widgets.
    m_Work = m_Back;
    DrawButtons();
}

void CFileDialogWnd::DrawButtons() {
    if (m_Work.IsEmpty()) return;
    Canvas dc(m_Work);
    for (int i = 0; i < 2; ++i) {
        Rect r = m_ButtonRects[i];
        // Each button's area, two pixels wider and taller, is first restored from m_Back, so a
        // button drawn two pixels down and right while pressed leaves nothing behind when it
        // rises.
        dc.BitBlt(r.left, r.top, r.Width() + 2, r.Height() + 2, m_Back, r.left, r.top);
        const int d = m_nPressed == i ? 2 : 0;
        if (m_Button.IsLoaded()) m_Button.DrawTransparent(dc, r.left + d, r.top + d, platform::gfx::kKeyColourRef);
        else dc.FillSolidRect(r.Offset(d, d), RGB(60, 60, 120));
        auto f = FileDialogButtonFont();
        dc.SelectFont(f);
        dc.SetBkMode(platform::gfx::TRANSPARENT);
        dc.SetTextAlign(platform::gfx::TA_CENTER);
        // For OK's rect, x = 181 + 151 / 2 = 256; y sets the font's height centred on the rect's
        // middle, and a press adds 2 to both.
        const int x = r.left + r.Width() / 2 + d, y = r.top + r.Height() / 2 - f->Metrics().height / 2 + d;
        dc.SetTextColor(RGB(0, 0, 0));
        dc.TextOut(x + 1, y, m_Labels[i]);
        dc.SetTextColor(m_nPressed == i ? RGB(128, 128, 128) : RGB(255, 255, 255));
        dc.TextOut(x, y, m_Labels[i]);
        dc.SetTextAlign(platform::gfx::TA_LEFT);
    }
}

void CFileDialogWnd::ShowFolder(const fs::path& folder) {
    std::error_code ec;
    // weakly_canonical resolves ".." steps, so a parent opened from the list shows as a plain
    // path; on error the path stays as given.
    fs::path shown = fs::weakly_canonical(folder, ec);
    if (ec) shown = folder;
    m_Folder = shown;
    m_Entries = ListFolder(m_Folder, m_Filter);
    // A confined request drops every folder entry, so neither a subfolder nor the parent can be
    // opened from the list.
    if (m_Request.confined)
        m_Entries.erase(std::remove_if(m_Entries.begin(), m_Entries.end(), [](const FolderEntry& e) { return e.folder; }),
                        m_Entries.end());
    if (!m_Work.IsEmpty()) {
        // The folder's path under the title, cut from the left to fit.
        Canvas dc(m_Work);
        const Rect line{20, 36, 490, 54};
        dc.BitBlt(line.left, line.top, line.Width(), line.Height(), m_Back, line.left, line.top);
        auto f = FileDialogFolderFont();
        dc.SelectFont(f);
        dc.SetBkMode(platform::gfx::TRANSPARENT);
        dc.SetTextColor(RGB(255, 255, 255));
        // Each pass swaps the first four characters for "...", a net loss of one: "C:\abc\def"
        // becomes "...bc\def", then "...c\def", until it fits or four characters remain.
        std::string text = m_Folder.string();
        while (text.size() > 4 && f->Measure(text) > line.Width()) text = "..." + text.substr(4);
        dc.TextOut(line.left, line.top, text);
        InvalidateRect(line, false);
    }
    if (!m_pList) return;
    m_pList->ResetContent();
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        const FolderEntry& e = m_Entries[i];
        const std::string shown = ShownName(e.name);
        // Row i carries i as its item data and, with sorting off, stays at row i; folders show in
        // brackets.
        const int row = m_pList->AddRow(e.folder ? "[" + shown + "]" : shown, 0, i, 0);
        m_pList->SetRowColour(row, e.folder ? kFolderColour : kGameColour);
    }
    m_pList->ResetScroll();
    m_pList->Redraw();
}

void CFileDialogWnd::ClickRow(int row) {
    if (row < 0 || static_cast<size_t>(row) >= m_Entries.size()) return;
    // A copy, as ShowFolder replaces m_Entries and a reference would point into the old vector.
    const FolderEntry e = m_Entries[static_cast<size_t>(row)];
    if (e.folder) {
        // ".." opens the parent; any other folder opens by name under the current one.
        ShowFolder(e.name == ".." ? m_Folder.parent_path() : m_Folder / e.name);
        return;
    }
    if (m_pName) {
        // The field gets the game's 1252 name without its default extension.
        m_pName->SetText(FileDialogFieldName(ShownName(e.name), m_Request.defaultExt));
        m_pName->Redraw();
    }
}

bool CFileDialogWnd::Choose() {
    const std::string name = m_pName ? m_pName->GetText() : std::string();

    std::string onDisc;
    const int row = m_pList ? m_pList->GetCurSel() : -1;
    if (row >= 0 && static_cast<size_t>(row) < m_Entries.size() && !m_Entries[static_cast<size_t>(row)].folder) {
        // The selected game as it is named on disc, whatever case its
        // extension has, while the field still shows it.
        const std::string& file = m_Entries[static_cast<size_t>(row)].name;
        // Kept when the field is blank or still equals the game's field form; once the player
        // types a different name, that name is used instead.
        if (name.find_first_not_of(' ') == std::string::npos ||
            name == FileDialogFieldName(ShownName(file), m_Request.defaultExt))
            onDisc = file;
    }
    // A typed name becomes a UTF-8 file name.
    if (onDisc.empty()) onDisc = platform::Cp1252ToUtf8(name);
    // Only a save needs a name; an open with a blank name goes on to ResolveChosenPath.
    if (m_Request.save && onDisc.find_first_not_of(' ') == std::string::npos) {
        // Nothing to save under: said, and the dialog stays.
        if (FileDialogTeller()) FileDialogTeller()(platform::LoadString(kBlankNameText));
        return false;
    }
    // No path from ResolveChosenPath, or an open of something that is not a regular file, keeps
    // the dialog open with m_Chosen unchanged.
    const std::optional<std::string> path = ResolveChosenPath(m_Request, m_Folder, onDisc);
    if (!path) return false;
    std::error_code ec;
    if (!m_Request.save && !fs::is_regular_file(*path, ec)) return false;
    m_Chosen = path;
    return true;
}

void CFileDialogWnd::OnOK() {
    if (Choose()) EndDialog(1);
}

int CFileDialogWnd::ButtonAt(Point pt) const {
    // Index 0 is OK and 1 Cancel, as in m_ButtonRects and m_Labels.
    for (int i = 0; i < 2; ++i)
        if (m_ButtonRects[i].Contains(pt)) return i;
    return -1;
}

void CFileDialogWnd::OnLButtonDown(uint32_t flags, Point pt) {
    // Relayed flags mark a message forwarded by the list, its point already in dialog coordinates.
    if (flags == ui::kRelayedFlags) {
        // The list tells of a click on one of its rows.
        if (m_pList) ClickRow(m_pList->RowFromPoint(pt.x, pt.y));
        return;
    }
    const int i = ButtonAt(pt);
    if (i < 0) return;
    PlaySample(0, 0);
    m_nPressed = i;
    // Capture brings the release here even off the button, so the press is always cleared.
    Ui::Get().SetCapture(this);
    DrawButtons();
    // Inflated by two to cover the pressed drawing's shift.
    InvalidateRect(m_ButtonRects[i].Inflate(2, 2), false);
}

void CFileDialogWnd::OnLButtonUp(uint32_t flags, Point pt) {
    if (flags == ui::kRelayedFlags) return;
    const int pressed = m_nPressed;
    m_nPressed = -1;
    if (Ui::Get().GetCapture() == this) Ui::Get().ReleaseCapture();
    if (pressed < 0) return;
    DrawButtons();
    InvalidateRect(m_ButtonRects[pressed].Inflate(2, 2), false);
    // Released away from the pressed button, the button only rises; the action runs only over the
    // same button.
    if (ButtonAt(pt) != pressed) return;
    if (pressed == 0) OnOK();
    else OnCancel();
}

void CFileDialogWnd::OnLButtonDblClk(uint32_t flags, Point pt) {
    if (flags != ui::kRelayedFlags || !m_pList) return;
    const int row = m_pList->RowFromPoint(pt.x, pt.y);
    // Only a game acts: its name goes into the field, then OK is tried as if clicked; folders and
    // empty space do nothing here.
    if (row < 0 || static_cast<size_t>(row) >= m_Entries.size() || m_Entries[static_cast<size_t>(row)].folder) return;
    ClickRow(row);
    OnOK();
}

void CFileDialogWnd::OnPaint(const PaintContext& pc) {
    // Copies only the dirty rectangle from m_Work; before OnInitDialog builds it, nothing is
    // drawn.
    if (m_Work.IsEmpty()) return;
    Canvas out = pc.MakeCanvas();
    const Rect box = pc.clip;
    out.BitBlt(box.left, box.top, box.Width(), box.Height(), m_Work, box.left, box.top);
}

intptr_t CFileDialogWnd::OnMessage(uint32_t msg, uintptr_t w, intptr_t l) {
    switch (msg) {
        // Children draw into m_Work through canvases kept here; each request pushes one and
        // returns its address, and kMsgDrawingDone pops the newest, so requests and releases pair
        // in reverse order.
        case ui::kMsgGetWorkDC:
            if (m_Work.IsEmpty()) return 0;
            m_WorkDCs.push_back(std::make_unique<Canvas>(m_Work));
            return reinterpret_cast<intptr_t>(m_WorkDCs.back().get());
        case ui::kMsgDrawingDone:
            if (!m_WorkDCs.empty()) m_WorkDCs.pop_back();
            return 1;
        // w carries a Rect; that area of m_Work is reset from m_Back so a child can redraw over
        // clean background.
        case ui::kMsgRestoreBackground: {
            const auto* r = reinterpret_cast<const Rect*>(w);
            if (!r || m_Work.IsEmpty()) return 0;
            Canvas dc(m_Work);
            dc.BitBlt(r->left, r->top, r->Width(), r->Height(), m_Back, r->left, r->top);
            return 1;
        }
        default:
            return Dialog::OnMessage(msg, w, l);
    }
}

std::optional<std::string> RunGameFileDialog(const FileDialogRequest& request) {
    Ui& ui = Ui::Get();
    if (!ui.Started()) return std::nullopt;
    // A headless script that answers the next dialog speaks for the user.
    if (auto* headless = dynamic_cast<HeadlessBackend*>(&ui.GetBackend()); headless && headless->HasFileAnswer())
        return headless->ChooseFile(request);
    CFileDialogWnd dialog(request);
    return dialog.Run();
}

void InstallGameFileDialog(bool install, std::function<void(const std::string&)> tell) {
    // Uninstalling clears the teller too, so a blank save name is then refused without a message.
    FileDialogTeller() = install ? std::move(tell) : nullptr;
    SetFileDialogHandler(install ? std::function<std::optional<std::string>(const FileDialogRequest&)>(RunGameFileDialog)
                                 : nullptr);
}
