/*
 * Shows modal message boxes drawn into one offscreen picture. The base dialog lays out the text
 * beside a face or trophy, or across the box; it adds a scroll bar when the text runs below the
 * buttons, and it draws buttons and text with a one-pixel shadow. The OK, question and help boxes
 * each supply their own buttons and their own handling of a release. OnInitDialog fixes the order:
 * SetButtons first, because TextFloor measures down to the buttons' top; then LayoutText and its
 * scroll layout; then LoadBitmaps, which makes one button picture per button rect.
 * ShowUserMessageBox chooses the box from the low four bits of the request type, sets the picture
 * fields, runs the box, and maps the result to an answer, using AnswerWhenNotShown when no box
 * could be run.
 */
#include "shell/gameui/usermessagebox.h"

#include <algorithm>
#include <cstdio>

#include "platform/gfx/canvas.h"
#include "platform/stringtable.h"
#include "platform/window/services.h"
#include "platform/window/ui.h"
#include "shell/soundengine.h"
#include "soccerclasses/people/person.h"
#include "ui/xmessages.h"

using namespace platform::win;
using platform::gfx::Canvas;
using platform::gfx::Font;
using platform::gfx::RGB;

namespace {

// DT_NOPREFIX keeps '&' in a message as a plain character.
constexpr unsigned kWrap = platform::gfx::DT_WORDBREAK | platform::gfx::DT_NOPREFIX;
constexpr int kPageLimit = 206;  // a help page measures less than this
// A scrolled text's bar stands right of the text, its right edge on the
// buttons'.
constexpr int kBarWidth = 14;
// 494 is the right edge of the rightmost OK and question buttons, so the bar covers x 480 to 494.
constexpr int kBarRight = 494;
constexpr uint32_t kBarId = 100;  // no dialog command (1 and 2 are OK and Cancel)
constexpr int kWheelLines = 3;  // a notch of the wheel
// Windows reports one wheel notch as a delta of 120.
constexpr int kWheelNotch = 120;

// Each call creates its font anew.
platform::gfx::FontRef TextFont() { return Font::Create("Arial Black", 20, 600); }
platform::gfx::FontRef MessageFont() { return Font::Create("AriBlk", 20, 400); }
platform::gfx::FontRef HelpFont() { return Font::Create("AriBlk", 18, 600); }
platform::gfx::FontRef ButtonFont() { return Font::Create("Arial Narrow", 20, 600); }
platform::gfx::FontRef HelpButtonFont() { return Font::Create("SSerife", 24, 600, true); }

// Returns the height a DT_CALCRECT pass gives for the text wrapped to the given width. A 1x1
// scratch surface is enough because nothing is drawn.
int MeasureHeight(const platform::gfx::FontRef& f, const std::string& text, int width) {
    platform::gfx::Surface scratch(1, 1);
    Canvas c(scratch);
    c.SelectFont(f);
    Rect r{0, 0, width, 0};
    c.DrawText(text, r, kWrap | platform::gfx::DT_CALCRECT);
    return r.Height();
}

// The label is drawn black one pixel to the right, then white on top, or grey when pressed, at 2,2
// further on. With a rect height of 28, a font height of 20 and lift 0, y = top + 14 - 10 = top +
// 4.
void DrawLabel(Canvas& dc, const platform::gfx::FontRef& f, const std::string& text, Rect r, bool pressed, int lift) {
    if (pressed) r = r.Offset(2, 2);
    dc.SelectFont(f);
    dc.SetBkMode(platform::gfx::TRANSPARENT);
    dc.SetTextAlign(platform::gfx::TA_CENTER);
    const int y = r.top + r.Height() / 2 - f->Metrics().height / 2 - lift;
    const int x = r.left + r.Width() / 2;
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(x + 1, y, text);
    dc.SetTextColor(pressed ? RGB(128, 128, 128) : RGB(255, 255, 255));
    dc.TextOut(x, y, text);
    dc.SetTextAlign(platform::gfx::TA_LEFT);
}

}  // namespace

CUserMessageBoxDlg::CUserMessageBoxDlg(std::string text)
    : m_strText(std::move(text)), m_WorkDC(std::make_unique<Canvas>(m_Work)) {
    // OnInitDialog sets cursor 0. This records whether cursor 1 or the wait cursor was up before,
    // so the destructor can set cursor 1 again.
    m_bHadBusyCursor = Ui::Get().Started() && (Ui::Get().CurrentCursor() == 1 || Ui::Get().WaitCursorShown());
}

// The main window is repainted and presented at once, because no message loop runs before the
// caller's work goes on. None of this happens if the UI has not started.
CUserMessageBoxDlg::~CUserMessageBoxDlg() {
    Ui& ui = Ui::Get();
    if (!ui.Started()) return;
    if (Window* main = ui.MainWindow()) {
        main->Invalidate(true);
        main->UpdateNow();
        // The work that asked goes on without the loop: the box is seen gone.
        ui.PresentNow();
    }
    if (m_bHadBusyCursor) ui.SetCursor(1);
}

int CUserMessageBoxDlg::Run() {
    // Gives -1 when the UI has not started. ShowUserMessageBox turns any negative result into
    // AnswerWhenNotShown's answer.
    if (!Ui::Get().Started()) return -1;
    return DoModal(Ui::Get().MainWindow(), {kWidth, kHeight});
}

// A box with a help topic of its own opens it on F1 and stays up. A
// scrolled text moves with the arrow keys, Page Up and Down, Home and End.
bool CUserMessageBoxDlg::PreTranslateKey(uint32_t msg, uint32_t vk) {
    // F1 is swallowed only when the box has a positive help context. Otherwise it goes on like any
    // other key.
    if (msg == platform::win::WM_KEYDOWN && vk == platform::win::VK_F1 && m_nHelpContext > 0) {
        platform::win::ShowHelp(static_cast<uint32_t>(m_nHelpContext));
        return true;
    }
    if (msg == platform::win::WM_KEYDOWN && !m_Lines.empty()) {
        switch (vk) {
            case platform::win::VK_UP: ScrollTo(m_nTopLine - 1); return true;
            case platform::win::VK_DOWN: ScrollTo(m_nTopLine + 1); return true;
            case platform::win::VK_PRIOR: ScrollTo(m_nTopLine - m_nVisibleLines); return true;
            case platform::win::VK_NEXT: ScrollTo(m_nTopLine + m_nVisibleLines); return true;
            case platform::win::VK_HOME: ScrollTo(0); return true;
            case platform::win::VK_END: ScrollTo(static_cast<int>(m_Lines.size())); return true;
            default: break;
        }
    }
    return Dialog::PreTranslateKey(msg, vk);
}

bool CUserMessageBoxDlg::OnInitDialog() {
    SetButtons();
    LayoutText();
    LoadBitmaps();
    Ui::Get().SetCursor(0);
    Invalidate(true);
    // The pressed flags are cleared after SetButtons has sized them to the buttons.
    std::fill(m_Pressed.begin(), m_Pressed.end(), 0);
    return true;
}

void CUserMessageBoxDlg::LayoutText() {
    // The text area depends on whether a picture is shown. Without one it is fixed. With one, a
    // text taller than 117 grows its area by half the excess above and below. For h = 157, d = 20,
    // giving top 41 and bottom 198. For h = 300, the area stops at 36 and 233.
    const int h = MeasureHeight(TextFont(), m_strText, m_bHasPicture ? 278 : 443);
    if (!m_bHasPicture) {
        m_TextRect = {32, 25, 476, 215};
    } else {
        int top = 61, bottom = 178;
        if (h > 117) {
            const int d = (h - 117) / 2;
            top = std::max(36, 61 - d);
            bottom = std::min(233, 178 + d);
        }
        m_TextRect = {194, top, 470, bottom};
    }
    m_ShadowRect = m_TextRect.Offset(1, 1);
    // LayoutScroll needs the final text area, so it runs last.
    LayoutScroll();
}

// The lowest row a text may reach: the top of the highest button.
int CUserMessageBoxDlg::TextFloor() const {
    // With no buttons, or only empty rects such as the help box's hidden one, the floor is the
    // full box height.
    int floor = kHeight;
    for (const Rect& b : m_ButtonRects)
        if (!b.IsEmpty()) floor = std::min(floor, b.top);
    return floor;
}

// A text that runs past the floor from the top of its area shows as many
// whole lines as stand above it, from the first; the bar beside them moves
// them. A text that stands is drawn as it always was.
void CUserMessageBoxDlg::LayoutScroll() {
    // The lines are cleared on every layout, so a help box that changes page builds its scrolled
    // lines again.
    m_Lines.clear();
    m_nTopLine = 0;
    auto f = MessageFont();
    const std::string text = ShownText();
    const int lineHeight = f->Metrics().height;
    const int room = TextFloor() - m_TextRect.top;
    if (!text.empty() && lineHeight > 0) {
        std::vector<std::string> lines = platform::gfx::BreakTextLines(*f, text, m_TextRect.Width(), kWrap);
        // The text scrolls only if its lines overrun the room. For example, with a room of 219 and
        // a line height of 24, ten lines make 240 and scroll, and 219 / 24 = 9 of them show.
        if (static_cast<int>(lines.size()) * lineHeight > room) {
            m_Lines = std::move(lines);
            m_nLineHeight = lineHeight;
            // At least one line shows, even when the room is smaller than a line.
            m_nVisibleLines = std::max(1, room / lineHeight);
        }
    }
    // A text that fits hides any bar it had, and never creates one.
    if (m_Lines.empty()) {
        if (m_Bar.IsAlive()) m_Bar.Show(false);
        return;
    }
    // The bar is exactly as tall as the whole visible lines.
    const Rect bar{kBarRight - kBarWidth, m_TextRect.top, kBarRight,
                   m_TextRect.top + m_nVisibleLines * m_nLineHeight};
    if (!m_Bar.IsAlive())
        m_Bar.Create("", WS_VISIBLE, bar, this, kBarId, "gfx\\scroll\\uparrow.bmp", "gfx\\scroll\\downarrow.bmp",
                     "gfx\\scroll\\scrollball.bmp", this);
    else
        m_Bar.Move(bar);
    // The range is the number of hidden lines: ten lines with nine visible give a range of 1.
    const int range = static_cast<int>(m_Lines.size()) - m_nVisibleLines;
    m_Bar.SetScrollInfo(0, range, 0, m_nVisibleLines, 0);
    m_Bar.Show(true);
}

void CUserMessageBoxDlg::ScrollTo(int top) {
    const int range = static_cast<int>(m_Lines.size()) - m_nVisibleLines;
    // The top line is clamped to 0 and the range. A value already current causes neither a bar
    // update nor a repaint.
    top = std::clamp(top, 0, std::max(0, range));
    if (top == m_nTopLine) return;
    m_nTopLine = top;
    m_Bar.SetScrollInfo(0, range, top, m_nVisibleLines, top);
    Invalidate(false);
}

void CUserMessageBoxDlg::OnScroll(bool vertical, uint32_t code, int pos, Window*) {
    if (!vertical || m_Lines.empty()) return;
    // No value means the scroll code moves nothing, so the event is ignored. Horizontal scrolls
    // are ignored earlier.
    const std::optional<int> moved = ScrolledTopLine(code, pos, m_nTopLine, m_nVisibleLines);
    if (!moved) return;
    const int top = *moved;
    // The bar has put its thumb where it wants it already.
    const int range = static_cast<int>(m_Lines.size()) - m_nVisibleLines;
    m_nTopLine = std::clamp(top, 0, std::max(0, range));
    // Only the position is set, to the clamped line.
    m_Bar.SetPos(m_nTopLine);
    Invalidate(false);
    // The bar took the focus when pressed; the wheel turns for the box.
    if (Ui::Get().GetFocus() != this) Ui::Get().SetFocus(this);
}

void CUserMessageBoxDlg::OnMouseWheel(uint32_t, int delta, Point) {
    if (m_Lines.empty()) return;
    // The integer division rounds toward zero. A delta of 120 moves 3 lines up, -120 moves 3 lines
    // down, and a delta of 30 moves nothing.
    ScrollTo(m_nTopLine - delta * kWheelLines / kWheelNotch);
}

// The scroll bar draws into the box's composed picture.
intptr_t CUserMessageBoxDlg::OnMessage(uint32_t msg, uintptr_t w, intptr_t l) {
    switch (msg) {
        // The bar draws into m_Work through this canvas, so OnPaint's copy shows it.
        case ui::kMsgGetWorkDC: return reinterpret_cast<intptr_t>(m_WorkDC.get());
        case ui::kMsgRestoreBackground: {
            Canvas dc(m_Work);
            // w carries a pointer to a Rect. The background is restored only inside that rect, so
            // the bar can clear its own area.
            dc.IntersectClipRect(*reinterpret_cast<const Rect*>(w));
            DrawBackground(dc);
            return 0;
        }
        case ui::kMsgDrawingDone: return 0;
        default: return Dialog::OnMessage(msg, w, l);
    }
}

void CUserMessageBoxDlg::LoadBitmaps() {
    // Chooses the background from whether a picture is shown. Four-button layouts use the narrower
    // button picture.
    m_strBackground = m_bHasPicture ? "gfx\\messagebox\\message_box_pic.bmp" : "gfx\\messagebox\\message_box_text.bmp";
    m_Background.Load(m_strBackground);
    const bool four = m_ButtonRects.size() == 4;
    // There is one picture per button rect, so SetButtons must run first.
    m_Up.resize(m_ButtonRects.size());
    for (auto& b : m_Up) b.Load(four ? "gfx\\messagebox\\4button.bmp" : "gfx\\messagebox\\button.bmp");
    if (m_nTrophy != -1) {
        char path[64];
        // The trophy number is written with two digits: trophy 7 loads trophy07.bmp from the
        // division or cup folder.
        std::snprintf(path, sizeof path, m_bDivisionTrophy ? "gfx\\trophies\\division\\trophy%02d.bmp"
                                                           : "gfx\\trophies\\cup\\trophy%02d.bmp",
                      m_nTrophy);
        m_Picture.Load(path);
    }
}

int CUserMessageBoxDlg::ButtonAt(Point pt) const {
    // The first rect that holds the point wins. -1 means the point is on no button.
    for (size_t i = 0; i < m_ButtonRects.size(); ++i)
        if (m_ButtonRects[i].Contains(pt)) return static_cast<int>(i);
    return -1;
}

void CUserMessageBoxDlg::DrawBackground(Canvas& dc) {
    // With no background picture, the box is filled with a solid colour.
    if (!m_Background.IsLoaded()) {
        dc.FillSolidRect(ClientRect(), RGB(20, 30, 70));
        return;
    }
    const Rect c = ClientRect();
    const int bw = m_Background.GetWidth(), bh = m_Background.GetHeight();
    // The tiles run from the origin. Each loop goes one tile past the quotient to cover the
    // partial edge: a width of 512 with 100-pixel tiles draws columns 0 to 5.
    for (int row = 0; row <= c.Height() / bh; ++row)
        for (int col = 0; col <= c.Width() / bw; ++col) m_Background.Draw(dc, col * bw, row * bh);
}

void CUserMessageBoxDlg::DrawButtons(Canvas& dc) {
    for (size_t i = 0; i < m_ButtonRects.size(); ++i) {
        const Rect& r = m_ButtonRects[i];
        // A pressed button's picture moves 2 pixels right and down, and DrawLabel moves the label
        // the same way.
        const int d = m_Pressed[i] ? 2 : 0;
        if (i < m_Up.size()) m_Up[i].DrawTransparent(dc, r.left + d, r.top + d, platform::gfx::kKeyColourRef);
        // A label is drawn even where no button picture was loaded.
        DrawLabel(dc, ButtonFont(), m_Labels[i], r, m_Pressed[i] != 0, 0);
    }
}

void CUserMessageBoxDlg::DrawMessage(Canvas& dc) {
    // Scrolled text is drawn line by line instead.
    if (!m_Lines.empty()) return DrawLines(dc);
    const std::string text = ShownText();
    if (text.empty()) return;
    auto f = MessageFont();
    dc.SelectFont(f);
    dc.SetBkMode(platform::gfx::TRANSPARENT);
    dc.SetTextAlign(platform::gfx::TA_LEFT);
    // A little above the middle of the area, as the boxes always sat.
    const int h = MeasureHeight(f, text, m_ShadowRect.Width());
    // The shift changes the stored rects, so it takes effect once. A 190-high area with 60 of text
    // shifts 35 and becomes 120 high, and the next paint's shift is 0. LayoutText sets the rects
    // again when a help page changes.
    const int shift = m_ShadowRect.Height() / 2 - h;
    if (shift > 0) {
        m_TextRect.top += shift;
        m_TextRect.bottom -= shift;
        m_ShadowRect.top += shift;
        m_ShadowRect.bottom -= shift;
    }
    Rect s = m_ShadowRect, t = m_TextRect;
    dc.SetTextColor(RGB(0, 0, 0));
    dc.DrawText(text, s, kWrap | platform::gfx::DT_CENTER | platform::gfx::DT_NOCLIP);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.DrawText(text, t, kWrap | platform::gfx::DT_CENTER | platform::gfx::DT_NOCLIP);
}

// The lines shown of a scrolled text, each where the whole text drawn from
// the top of its area would put it.
void CUserMessageBoxDlg::DrawLines(Canvas& dc) {
    dc.SelectFont(MessageFont());
    dc.SetBkMode(platform::gfx::TRANSPARENT);
    dc.SetTextAlign(platform::gfx::TA_LEFT);
    constexpr unsigned kLine = platform::gfx::DT_CENTER | platform::gfx::DT_SINGLELINE | platform::gfx::DT_NOPREFIX |
                               platform::gfx::DT_NOCLIP;
    // The last page can be short, so the count stops at the number of lines.
    const int last = std::min(static_cast<int>(m_Lines.size()), m_nTopLine + m_nVisibleLines);
    for (int i = m_nTopLine; i < last; ++i) {
        const int y = m_TextRect.top + (i - m_nTopLine) * m_nLineHeight;
        Rect t{m_TextRect.left, y, m_TextRect.right, y + m_nLineHeight};
        Rect s = t.Offset(1, 1);
        const std::string& line = m_Lines[static_cast<size_t>(i)];
        dc.SetTextColor(RGB(0, 0, 0));
        dc.DrawText(line, s, kLine);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.DrawText(line, t, kLine);
    }
}

void CUserMessageBoxDlg::OnPaint(const PaintContext& pc) {
    {
        Canvas dc(m_Work);
        DrawBackground(dc);
        DrawButtons(dc);
        DrawMessage(dc);
        // A face, drawn at 50,58, takes the place of a trophy, which would be drawn at 57,76.
        if (m_bHasFace)
            DrawPhotofitFace(dc, m_Face, 50, 58);
        else if (m_Picture.IsLoaded())
            m_Picture.DrawTransparent(dc, 57, 76, platform::gfx::kKeyColourRef);
    }
    Canvas out = pc.MakeCanvas();
    out.BitBlt(0, 0, kWidth, kHeight, m_Work, 0, 0);
}

void CUserMessageBoxDlg::OnLButtonDown(uint32_t, Point pt) {
    const int i = ButtonAt(pt);
    // A press outside every button is ignored.
    if (i < 0) return;
    m_Pressed[i] = 1;
    // Capture makes the release arrive here even if it happens outside the box.
    Ui::Get().SetCapture(this);
    // The repaint rect is 2 pixels larger on each side, so it covers the pressed offset.
    InvalidateRect(m_ButtonRects[i].Inflate(2, 2), false);
}

void CUserMessageBoxDlg::OnLButtonUp(uint32_t, Point pt) {
    const int i = ButtonAt(pt);
    // Every button is released, and Released gets the button under the pointer at release time,
    // which may not be the one pressed.
    std::fill(m_Pressed.begin(), m_Pressed.end(), 0);
    if (Ui::Get().GetCapture() == this) Ui::Get().ReleaseCapture();
    Invalidate(false);
    if (i >= 0) Released(i);
}

// Losing the focus clears the pressed state without a repaint.
void CUserMessageBoxDlg::OnKillFocus(Window*) { std::fill(m_Pressed.begin(), m_Pressed.end(), 0); }

// --- the OK box ---

void COkayUserMessageBoxDlg::SetButtons() {
    // One button, on the right of the row.
    m_ButtonRects = {{343, 244, 494, 272}};
    m_Labels = {platform::LoadString(488)};
    m_Pressed.assign(1, 0);
}

void COkayUserMessageBoxDlg::OnLButtonDown(uint32_t flags, Point pt) {
    // A press is taken only on button 0 and only while the box is enabled. It plays sample 0
    // first.
    if (!m_bEnabled || ButtonAt(pt) != 0) return;
    PlaySample(0, 0);
    CUserMessageBoxDlg::OnLButtonDown(flags, pt);
}

void COkayUserMessageBoxDlg::Released(int button) {
    if (button != 0 || !m_bEnabled) return;
    // Clearing the flag first makes any later release do nothing. It also stops DrawButtons from
    // drawing the button.
    m_bEnabled = false;
    EndDialog(1);
}

void COkayUserMessageBoxDlg::DrawButtons(Canvas& dc) {
    if (m_bEnabled) CUserMessageBoxDlg::DrawButtons(dc);
}

// --- the question box ---

CYesNoUserMessageBoxDlg::CYesNoUserMessageBoxDlg(std::string text, std::vector<std::string> labels)
    : CUserMessageBoxDlg(std::move(text)) {
    // The labels are stored before OnInitDialog calls SetButtons, which lays the buttons out by
    // their count.
    m_Labels = std::move(labels);
}

void CYesNoUserMessageBoxDlg::SetButtons() {
    // Two or three labels take 151-wide buttons aligned to the right. Any other count becomes four
    // 115-wide buttons, with the labels padded with empty strings or cut to four.
    switch (m_Labels.size()) {
        case 2: m_ButtonRects = {{181, 244, 332, 272}, {343, 244, 494, 272}}; break;
        case 3: m_ButtonRects = {{19, 244, 170, 272}, {181, 244, 332, 272}, {343, 244, 494, 272}}; break;
        default:
            m_Labels.resize(4);
            m_ButtonRects = {{19, 244, 134, 272}, {139, 244, 254, 272}, {259, 244, 374, 272}, {379, 244, 494, 272}};
            break;
    }
    m_Pressed.assign(m_ButtonRects.size(), 0);
}

// --- the help box ---

CHelpUserMessageBoxDlg::CHelpUserMessageBoxDlg(unsigned firstId, int count) : CUserMessageBoxDlg({}) {
    // A count below 1 still loads one string. Consecutive ids from firstId are joined by single
    // spaces, so firstId 100 with count 3 joins 100, 101 and 102.
    for (int i = 0; i < std::max(count, 1); ++i) {
        if (!m_strText.empty()) m_strText += " ";
        m_strText += platform::LoadString(firstId + static_cast<unsigned>(i));
    }
}

std::vector<std::string> CHelpUserMessageBoxDlg::MakePages(const std::string& text, int width) {
    auto f = HelpFont();
    std::vector<std::string> pages;
    std::string rest = text;
    // A page is split off while the rest measures kPageLimit or more. Once kMaxPages - 1 pages
    // exist, the loop stops.
    while (!rest.empty() && MeasureHeight(f, rest, width) >= kPageLimit) {
        if (static_cast<int>(pages.size()) == kMaxPages - 1) break;  // the rest goes on the last page
        // The longest head that fits: after a full stop, else at a space,
        // else at the last character that fits.
        size_t fit = 0;
        // fit ends as the longest head that still measures under the limit. The check is made one
        // character at a time.
        for (size_t n = 1; n <= rest.size(); ++n) {
            if (MeasureHeight(f, rest.substr(0, n), width) >= kPageLimit) break;
            fit = n;
        }
        // At least one character is taken, so the loop advances even when a single character is
        // too tall.
        fit = std::max<size_t>(fit, 1);
        // A search from fit - 1 finds a full stop inside the head that fits. The cut falls after
        // it: a stop at 150 in a 180-character head gives a 151-character page.
        size_t cut = rest.rfind('.', fit - 1);
        if (cut != std::string::npos) {
            cut += 1;
        } else {
            cut = rest.rfind(' ', fit - 1);
            // With no space, or a space only at position 0, the cut falls at fit itself.
            cut = (cut == std::string::npos || cut == 0) ? fit : cut;
        }
        pages.push_back(rest.substr(0, cut));
        rest = rest.substr(cut);
        // Leading spaces of the rest are removed. A rest made only of spaces becomes empty.
        rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
    }
    // A text that fits, or an empty text, still gives one page.
    if (!rest.empty() || pages.empty()) pages.push_back(rest);
    return pages;
}

std::string CHelpUserMessageBoxDlg::ShownText() const {
    // Before SetButtons builds the pages, the whole text is shown. After that, only the current
    // page.
    if (m_Pages.empty()) return m_strText;
    return m_Pages[static_cast<size_t>(m_nPage)];
}

void CHelpUserMessageBoxDlg::SetButtons() {
    // The help buttons are taller than the others. The pages are made at width 443 here, before
    // LayoutText measures them.
    m_ButtonRects = {{180, 249, 337, 294}, {342, 249, 499, 294}};
    m_Labels = {platform::LoadString(604), platform::LoadString(488)};
    m_Pressed.assign(2, 0);
    m_Pages = MakePages(m_strText, 443);
    // An empty rect also drops out of TextFloor and ButtonAt.
    if (m_Pages.size() == 1) m_ButtonRects[0] = {};  // one page: no "More"
}

// The help box always uses the text background and its own pressed and unpressed pictures, and
// never loads a trophy.
void CHelpUserMessageBoxDlg::LoadBitmaps() {
    m_strBackground = "gfx\\messagebox\\message_box_text.bmp";
    m_Background.Load(m_strBackground);
    m_Up.resize(2);
    m_Down.resize(2);
    m_Up[0].Load("gfx\\messagebox\\3upmiddle.bmp");
    m_Down[0].Load("gfx\\messagebox\\3downmiddle.bmp");
    m_Up[1].Load("gfx\\messagebox\\3upright.bmp");
    m_Down[1].Load("gfx\\messagebox\\3downright.bmp");
}

void CHelpUserMessageBoxDlg::DrawButtons(Canvas& dc) {
    for (size_t i = 0; i < 2; ++i) {
        const Rect& r = m_ButtonRects[i];
        // The hidden button is skipped.
        if (r.IsEmpty()) continue;
        const CXBitmap& pic = m_Pressed[i] ? m_Down[i] : m_Up[i];
        pic.DrawTransparent(dc, r.left, r.top, platform::gfx::kKeyColourRef);
        // A lift of 5 raises the label above the middle of the button picture.
        DrawLabel(dc, HelpButtonFont(), m_Labels[i], r, m_Pressed[i] != 0, 5);
    }
}

void CHelpUserMessageBoxDlg::Released(int button) {
    // Button 1 closes the box with 1 on any page.
    if (button == 1) {
        EndDialog(1);
        return;
    }
    if (button != 0 || m_ButtonRects[0].IsEmpty()) return;
    const int last = GetPageCount() - 1;
    // The direction comes from the label. With three pages, presses go 0, 1, then 2, where the
    // label changes to string 765. Later presses go back to 1 and then 0, where the label returns
    // to string 604.
    const bool back = m_Labels[0] == platform::LoadString(765);
    m_nPage = std::clamp(m_nPage + (back ? -1 : 1), 0, last);
    if (m_nPage == last) m_Labels[0] = platform::LoadString(765);
    if (m_nPage == 0) m_Labels[0] = platform::LoadString(604);
    // LayoutText and its scroll layout read ShownText, so the new page is measured and split into
    // lines again.
    LayoutText();
    Invalidate(true);
}

// --- the entry ---

int AnswerWhenNotShown(unsigned type) {
    switch (type & 0xF) {
        // The third button answers 2, and is often "more information",
        // after which the caller asks again: an unanswered question must
        // not look like it.
        case 3:
        // Types 3 and 6 answer kAnswerNone, type 4 answers kAnswerNo, and every other type answers
        // kAnswerOk.
        case 6: return kAnswerNone;
        case 4: return kAnswerNo;
        default: return kAnswerOk;
    }
}

int ShowUserMessageBox(const MessageBoxRequest& r) {
    const unsigned kind = r.type & 0xF;
    std::unique_ptr<CUserMessageBoxDlg> box;
    // Types 3, 4 and 6 become question boxes with 3, 2 and 4 buttons. Type 5 with a string id
    // becomes a help box. Type 5 without one, and any other type, becomes an OK box showing the
    // request text.
    if (kind == 3 || kind == 4 || kind == 6) {
        std::vector<std::string> labels = r.buttons;
        const size_t n = kind == 4 ? 2 : kind == 3 ? 3 : 4;
        // Missing labels are padded with empty strings and extra labels are dropped. Only the
        // first two get the default strings 487 and 486.
        labels.resize(n);
        if (labels[0].empty()) labels[0] = platform::LoadString(487);
        if (labels[1].empty()) labels[1] = platform::LoadString(486);
        auto question = std::make_unique<CYesNoUserMessageBoxDlg>(r.text, std::move(labels));
        // With kBoxEnterDeclines set in the type, the box records 2 as its Enter button.
        if (r.type & kBoxEnterDeclines) question->m_nEnterButton = 2;
        box = std::move(question);
    } else if (kind == 5 && r.stringId != 0) {
        box = std::make_unique<CHelpUserMessageBoxDlg>(r.stringId, r.helpCount);
    } else {
        box = std::make_unique<COkayUserMessageBoxDlg>(r.text);
    }
    // A person shows his face; a trophy shows only when nobody is pictured.
    // A number without the person behind it shows nothing: the text takes
    // the whole box rather than beside an empty frame.
    const bool person = r.person != nullptr;
    box->m_bHasPicture = person || r.trophy != -1;
    if (r.person) {
        box->m_Face = PhotofitFace::FromFace(r.person->GetFace());
        box->m_bHasFace = true;
    }
    if (!person && r.trophy != -1) {
        box->m_nTrophy = r.trophy;
        box->m_bDivisionTrophy = r.leagueTrophyFlag != 0;
    }
    // A help box never shows a face or frame, even if a person was given.
    if (dynamic_cast<CHelpUserMessageBoxDlg*>(box.get())) box->m_bHasPicture = box->m_bHasFace = false;
    box->m_nHelpContext = r.helpContext;
    const int result = box->Run();
    // A negative result means the box was not shown.
    if (result < 0) return AnswerWhenNotShown(r.type);
    if (kind == 3 || kind == 4 || kind == 6) {
        // Buttons 1 to 4 answer 6, 7, 2 and 9, so the third answers 2 as AnswerWhenNotShown
        // expects. Any other result takes the fallback answer.
        static constexpr int kAnswers[4] = {6, 7, 2, 9};
        return result >= 1 && result <= 4 ? kAnswers[result - 1] : AnswerWhenNotShown(r.type);
    }
    // The OK and help boxes return their EndDialog value as it is.
    return result;
}
