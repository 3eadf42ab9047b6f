/*
 * Draws a row of text panes along the bottom of its parent window, laid out from each pane's width
 * and style. Pane content is refreshed from the Ui idle loop: OnCreate registers UpdatePanes as an
 * idle handler, which asks the update_ callback for each pane's enabled state and text and applies
 * only what changed. OnDestroy or the destructor removes that handler. The setters invalidate only
 * when something differs, and a text change repaints just that pane's rectangle from PaneRect.
 */
#include "platform/window/statusbar.h"

#include "platform/gfx/system.h"
#include "platform/window/services.h"
#include "platform/window/ui.h"

namespace platform::win {

namespace {
uint32_t StatusSysPixel(int index) {
    return gfx::ToPixel(gfx::GetSysColor(index));
}

// The old control's spacing: a border at the left, a gap between panes and
// a two-pixel edge inside each pane around its text.
constexpr int kLeftBorder = 2;
constexpr int kTopBorder = 2;
constexpr int kGap = 2;
constexpr int kEdge = 2;
}  // namespace

StatusBar::StatusBar() = default;

StatusBar::~StatusBar() {
    // This covers a bar destroyed without OnDestroy having run; OnDestroy zeroes idleId_, so the
    // handler is not removed twice.
    if (idleId_) Ui::Get().RemoveIdleHandler(idleId_);
}

bool StatusBar::CreateBar(Window* parent, uint32_t id) {
    if (!parent) return false;
    Rect pc = parent->ClientRect();
    return Create(parent, {0, pc.bottom - kStatusBarHeight, pc.right, pc.bottom}, WS_CHILD | WS_VISIBLE, id);
}

int StatusBar::OnCreate() {
    idleId_ = Ui::Get().AddIdleHandler([this] { UpdatePanes(); });
    return 0;
}

void StatusBar::OnDestroy() {
    if (idleId_) Ui::Get().RemoveIdleHandler(idleId_);
    idleId_ = 0;
}

bool StatusBar::SetIndicators(const std::vector<uint32_t>& ids) {
    panes_.clear();
    // Each pane starts with zero width, normal style and no text until SetPaneInfo or SetPaneText
    // fills it.
    for (uint32_t id : ids) panes_.push_back({id, SBPS_NORMAL, 0, {}});
    Invalidate();
    return true;
}

void StatusBar::SetPaneInfo(size_t index, uint32_t id, uint32_t style, int width) {
    if (index >= panes_.size()) return;
    Pane& p = panes_[index];
    if (p.id == id && p.style == style && p.width == width) return;
    p.id = id;
    p.style = style;
    p.width = width;
    Invalidate();
}

void StatusBar::SetPaneStyle(size_t index, uint32_t style) {
    if (index >= panes_.size() || panes_[index].style == style) return;
    panes_[index].style = style;
    Invalidate();
}

bool StatusBar::SetPaneText(size_t index, std::string text) {
    if (index >= panes_.size()) return false;
    if (panes_[index].text != text) {
        panes_[index].text = std::move(text);
        InvalidateRect(PaneRect(index));
    }
    return true;
}

int StatusBar::CommandToIndex(uint32_t id) const {
    for (size_t i = 0; i < panes_.size(); ++i)
        if (panes_[i].id == id) return int(i);
    return -1;
}

Rect StatusBar::PaneRect(size_t index) const {
    if (index >= panes_.size()) return {};
    Rect c = ClientRect();
    int fixed = kLeftBorder;
    int stretchers = 0;
    for (const Pane& p : panes_) {
        fixed += p.width + 2 * kEdge + kGap;
        stretchers += (p.style & SBPS_STRETCH) ? 1 : 0;
    }
    // Example: client width 400, panes of widths 100 and 50: fixed = 2 + 106 + 56 = 164 and spare
    // = 236. The first pane spans x 2 to 106. If the second pane stretches, it starts at 108 and
    // spans to 398.
    int spare = std::max(0, c.Width() - fixed);
    int x = kLeftBorder;
    for (size_t i = 0; i < panes_.size(); ++i) {
        const Pane& p = panes_[i];
        int w = p.width + 2 * kEdge;
        if ((p.style & SBPS_STRETCH) && stretchers > 0) {
            w += spare;
            stretchers = 0;  // the first stretching pane takes it all
        }
        if (i == index) return {x, kTopBorder, std::min(x + w, c.right), c.bottom};
        x += w + kGap;
    }
    return {};
}

void StatusBar::UpdatePanes() {
    if (!update_ || !IsAlive()) return;
    for (size_t i = 0; i < panes_.size(); ++i) {
        PaneUpdate u;
        // The callback starts from the pane's current enabled state, so a callback that leaves
        // u.enabled alone keeps the DISABLED bit as it is. The text changes only when setText is
        // set.
        u.enabled = (panes_[i].style & SBPS_DISABLED) == 0;
        update_(i, panes_[i].id, u);
        uint32_t style = u.enabled ? (panes_[i].style & ~SBPS_DISABLED) : (panes_[i].style | SBPS_DISABLED);
        SetPaneStyle(i, style);
        if (u.setText) SetPaneText(i, u.text);
    }
}

void StatusBar::OnPaint(const PaintContext& pc) {
    Rect c = ClientRect();
    pc.Fill(c, StatusSysPixel(gfx::COLOR_3DFACE));
    pc.Line({0, 0}, {c.right - 1, 0}, StatusSysPixel(gfx::COLOR_3DHIGHLIGHT));
    for (size_t i = 0; i < panes_.size(); ++i) {
        const Pane& p = panes_[i];
        Rect r = PaneRect(i);
        if (r.IsEmpty()) continue;
        if (!(p.style & SBPS_NOBORDERS)) {
            uint32_t dark = StatusSysPixel(gfx::COLOR_3DSHADOW),
                     light = StatusSysPixel(gfx::COLOR_3DHIGHLIGHT);
            // SBPS_POPOUT swaps the bevel colours so the pane looks raised rather than sunken.
            if (p.style & SBPS_POPOUT) std::swap(dark, light);
            pc.Line({r.left, r.top}, {r.right - 1, r.top}, dark);
            pc.Line({r.left, r.top}, {r.left, r.bottom - 1}, dark);
            pc.Line({r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, light);
            pc.Line({r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, light);
        }
        // Disabled panes keep their border but draw no text. Text is inset by kEdge at the sides
        // and by one pixel at the top and bottom.
        if (!(p.style & SBPS_DISABLED))
            PaintText(pc, {r.left + kEdge, r.top + 1, r.right - kEdge, r.bottom - 1}, p.text,
                      StatusSysPixel(gfx::COLOR_BTNTEXT));
    }
}

}  // namespace platform::win
