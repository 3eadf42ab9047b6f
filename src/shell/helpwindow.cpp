/*
 * Reads the help text compiled into the program into topics keyed by context number, once and on
 * first use, and looks a context up with fallbacks to topic 1 and then to a fixed topic with no
 * text. CHelpWindow::Show picks the topic before the modal window runs, so that OnInitDialog can
 * hand its text to the CHelpText page. The page wraps the text to its width and keeps a top line
 * that ScrollTo always clamps. Its scroll bar, the wheel and the keys all move it through that one
 * method, and the window passes keys and wheel turns on to it.
 */
#include "shell/helpwindow.h"

#include <algorithm>
#include <sstream>

#include "platform/cp1252.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/system.h"
#include "platform/stringtable.h"
#include "platform/window/notify.h"
#include "platform/window/ui.h"

extern const unsigned char vt_help_txt[];
extern const unsigned long vt_help_txt_size;

using namespace platform::win;

// '#' lines are skipped, and '@N title' starts topic N. A header whose number is missing or not
// positive stops collecting until the next good header, so its body lines are dropped. A repeated
// id reuses the entry and clears it, so the later block wins.
std::map<int, HelpTopic> ParseHelpTopics(std::string_view utf8) {
    std::map<int, HelpTopic> topics;
    std::istringstream in{std::string(utf8)};
    std::string line;
    HelpTopic* current = nullptr;
    bool paragraphBreak = false;
    auto to1252 = [](const std::string& s) { return platform::Utf8ToCp1252(s).value_or(std::string()); };
    while (std::getline(in, line)) {
        // Strips the carriage return of CRLF line ends so that it never reaches a title or the
        // text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '#') continue;
        if (!line.empty() && line[0] == '@') {
            char* end = nullptr;
            long id = std::strtol(line.c_str() + 1, &end, 10);
            if (end == line.c_str() + 1 || id <= 0) {
                current = nullptr;
                continue;
            }
            // Only one space after the number is dropped; '@12 Tactics' gives topic 12 with the
            // title 'Tactics'.
            std::string title = *end == ' ' ? std::string(end + 1) : std::string(end);
            current = &topics[int(id)];
            current->title = to1252(title);
            current->text.clear();
            paragraphBreak = false;
            continue;
        }
        if (!current) continue;
        if (line.empty()) {
            // Any run of blank lines becomes one paragraph break, and blank lines before a topic's
            // first text line are ignored.
            paragraphBreak = !current->text.empty();
            continue;
        }
        // Lines 'A', 'B', '', 'C' give 'A B\n\nC'.
        if (!current->text.empty()) current->text += paragraphBreak ? "\n\n" : " ";
        current->text += to1252(line);
        paragraphBreak = false;
    }
    return topics;
}

const std::map<int, HelpTopic>& HelpTopics() {
    // A function-local static, so the parse runs once and the returned reference stays valid for
    // the program's life.
    static const std::map<int, HelpTopic> topics =
        ParseHelpTopics(std::string_view(reinterpret_cast<const char*>(vt_help_txt), vt_help_txt_size));
    return topics;
}

const HelpTopic& HelpTopicFor(int context) {
    const std::map<int, HelpTopic>& topics = HelpTopics();
    // Built once, with a title from the string table and no text; it is returned only when neither
    // the context nor topic 1 exists.
    static const HelpTopic none{platform::LoadString(843), {}};
    auto it = topics.find(context);
    if (it == topics.end()) it = topics.find(1);
    return it == topics.end() ? none : it->second;
}

namespace {
constexpr unsigned kTextFormat = platform::gfx::DT_WORDBREAK | platform::gfx::DT_NOPREFIX;
}  // namespace

const platform::gfx::FontRef& CHelpText::Font() {
    static const platform::gfx::FontRef font = platform::gfx::Font::Create("Arial", -13);
    return font;
}

bool CHelpText::CreateText(const Rect& rect, Window* parent, std::string text) {
    m_text = std::move(text);
    m_nTop = 0;
    if (!Create(parent, rect, WS_CHILD | WS_VISIBLE | WS_VSCROLL)) return false;
    Layout();
    return true;
}

int CHelpText::LineHeight() const {
    return Font()->Metrics().height;
}

int CHelpText::LinesInView() const {
    // At least 1, so that paging and LastTop still work on a client shorter than one line; 200
    // pixels high with 16-pixel lines gives (200-12)/16 = 11.
    return std::max(1, (ClientRect().Height() - 2 * kMarginY) / LineHeight());
}

int CHelpText::LastTop() const {
    return std::max(0, int(m_lines.size()) - LinesInView());
}

// The bar shows only for a topic longer than the page; the text is wrapped
// again to the width it leaves.
void CHelpText::Layout() {
    auto wrap = [&] {
        m_lines = platform::gfx::BreakTextLines(*Font(), m_text, ClientRect().Width() - 2 * kMarginX, kTextFormat);
    };
    // Wraps first at full width without the bar. Only when the lines overflow is the bar shown and
    // the text wrapped again to the narrower client it leaves.
    ShowScrollBar(SB_VERT, false);
    wrap();
    if (int(m_lines.size()) > LinesInView()) {
        ShowScrollBar(SB_VERT, true);
        wrap();
    }
    // Clamps the kept top line against the new line count.
    ScrollTo(m_nTop);
}

void CHelpText::ScrollTo(int line) {
    m_nTop = std::clamp(line, 0, LastTop());
    if (HasScrollBar(SB_VERT)) {
        ScrollInfo info;
        info.min = 0;
        // With max set to the last index and page set to LinesInView, the thumb's furthest
        // position equals LastTop.
        info.max = std::max(0, int(m_lines.size()) - 1);
        info.page = LinesInView();
        info.pos = m_nTop;
        SetScrollInfo(SB_VERT, info, true);
    }
    Invalidate();
}

bool CHelpText::ScrollKey(uint32_t vk) {
    // With 11 lines in view, Page Down moves 10.
    const int page = std::max(1, LinesInView() - 1);  // a line of the last page stays in view
    switch (vk) {
    case VK_UP: ScrollTo(m_nTop - 1); return true;
    case VK_DOWN: ScrollTo(m_nTop + 1); return true;
    case VK_PRIOR: ScrollTo(m_nTop - page); return true;
    case VK_NEXT: ScrollTo(m_nTop + page); return true;
    case VK_HOME: ScrollTo(0); return true;
    case VK_END: ScrollTo(LastTop()); return true;
    default: return false;
    }
}

void CHelpText::OnScroll(bool vertical, uint32_t code, int pos, Window*) {
    if (!vertical) return;
    switch (code) {
    case SB_LINEUP: ScrollKey(VK_UP); break;
    case SB_LINEDOWN: ScrollKey(VK_DOWN); break;
    case SB_PAGEUP: ScrollKey(VK_PRIOR); break;
    case SB_PAGEDOWN: ScrollKey(VK_NEXT); break;
    case SB_THUMBTRACK:
    // The thumb's position still passes through ScrollTo's clamp.
    case SB_THUMBPOSITION: ScrollTo(pos); break;
    default: break;
    }
}

void CHelpText::Wheel(int delta) {
    // Up, away from the player, shows the lines above.
    ScrollTo(m_nTop - delta / 120 * kWheelLines);
}

void CHelpText::OnMouseWheel(uint32_t, int delta, Point) {
    Wheel(delta);
}

void CHelpText::OnPaint(const PaintContext& pc) {
    Rect c = ClientRect();
    // The whole client is filled here because OnEraseBackground does no erasing.
    pc.Fill(c, platform::gfx::MakePixel(255, 255, 255));
    platform::gfx::Canvas dc = pc.MakeCanvas();
    dc.SelectFont(Font());
    dc.SetBkMode(platform::gfx::TRANSPARENT);
    dc.SetTextColor(platform::gfx::RGB(0, 0, 0));
    // The margins stay white: a line is drawn only where it shows whole.
    const int bottom = c.bottom - kMarginY;
    for (int i = m_nTop; i < int(m_lines.size()) && LineTop(i) + LineHeight() <= bottom; ++i)
        dc.TextOut(kMarginX, LineTop(i), m_lines[size_t(i)]);
}

int CHelpWindow::Show(Window* owner, int context) {
    m_pTopic = &HelpTopicFor(context);
    // The topic must be set before DoModal, because OnInitDialog reads it.
    return DoModal(owner, kSize, m_pTopic->title);
}

bool CHelpWindow::OnInitDialog() {
    Rect c = ClientRect();
    // Leaves 45 pixels at the bottom for the OK button row.
    Rect page{12, kCaptionBar + 12, c.right - 12, c.bottom - 45};
    if (!m_text.CreateText(page, this, m_pTopic ? m_pTopic->text : std::string())) return false;
    if (!m_ok.CreateButton(platform::LoadString(64002), WS_VISIBLE | BS_DEFPUSHBUTTON,
                           Rect::XYWH(c.right - 85, c.bottom - 35, 75, 23), this, 1))
        return false;
    // Focus goes to the page so the wheel reaches it directly.
    platform::win::Ui::Get().SetFocus(&m_text);
    return true;
}

// The reading keys scroll the topic wherever the focus is in the window.
bool CHelpWindow::PreTranslateKey(uint32_t msg, uint32_t vk) {
    // The page is asked only while it exists; keys it does not take go on to the dialog.
    if (msg == WM_KEYDOWN && m_text.IsAlive() && m_text.ScrollKey(vk)) return true;
    return Dialog::PreTranslateKey(msg, vk);
}

// The wheel reaches the window with the focus: the page's when the window
// itself has it.
void CHelpWindow::OnMouseWheel(uint32_t, int delta, Point) {
    if (m_text.IsAlive()) m_text.Wheel(delta);
}
