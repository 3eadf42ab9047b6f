// The page's side of the surface widgets: buttons, the table cells' texts,
// the one edit field, the delayed tool tip and the shared pictures.
#include <algorithm>
#include <map>

#include "platform/gfx/canvas.h"
#include "platform/trace.h"
#include "platform/window/messages.h"
#include "shell/screen.h"
#include "shell/soundengine.h"

using platform::gfx::Surface;

// Only pictures that loaded enter the map, so a returned pointer stays valid for the rest of the
// run. The map owns each picture, so callers must not delete it.
Surface* CScreen::SharedPicture(const std::string& path) {
    // Loaded once for the whole run; a picture that could not be had is
    // asked for again next time, so a later archive can still give it.
    static std::map<std::string, std::unique_ptr<Surface>> pictures;
    auto it = pictures.find(path);
    if (it != pictures.end()) return it->second.get();
    std::unique_ptr<Surface> s;
    if (BuildSurfaceFromBitmap(path, s) != 0 || !s) return nullptr;
    // Stores the picture and returns its address in one step. Later insertions into the std::map
    // move neither the node nor the surface.
    return (pictures[path] = std::move(s)).get();
}

// Each button that is not hidden is drawn as picture, then caption, then overlay, so the overlay
// lies on top. Disabled buttons are still drawn; only their caption colour changes.
void CScreen::DrawSurfaceButtons(Surface* surface, SurfaceButton* buttons, int count) {
    if (!surface || !buttons) return;
    for (int i = 0; i < count; ++i) {
        SurfaceButton& b = buttons[i];
        if (b.flags & kSbHidden) continue;
        // A pressed button shifts down-right by one pixel unless kSbNoOffset is set. For example,
        // a pressed button at (40, 60) draws at (41, 61).
        const int d = (b.state == 1 && !(b.flags & kSbNoOffset)) ? 1 : 0;
        if (b.flags & kSbPicture) {
            Surface* pic = b.state == 1 ? b.pressed.get() : b.released.get();
            if (pic) BlitSurfaceKeyedAt(b.x + d, b.y + d, pic, surface);
        }
        if (b.flags & kSbCaption) {
            SurfaceRgb c = b.state == 1 ? b.pressedColour : b.releasedColour;
            // Grey overrides both the pressed and the released colour.
            if (b.flags & kSbDisabled) c = {128, 128, 128};
            // Centred on the point: across by the alignment, down by half the text's height.
            int half = 0;
            if (platform::gfx::FontRef f = GetPageFont(1)) {
                platform::gfx::Canvas dc(*surface);
                dc.SelectFont(f);
                // An empty caption is measured as "X", so the offset is still half a line. With a
                // text height of 16, the text's top sits 8 pixels above captionY. Without font 1
                // the offset stays 0.
                half = dc.GetTextExtent(b.caption.empty() ? std::string("X") : b.caption).cy / 2;
            }
            DrawColourText(1, platform::gfx::TA_CENTER, surface, b.caption, b.x + b.captionX + d,
                           b.y + b.captionY - half + d, c.red, c.green, c.blue);
        }
        if ((b.flags & kSbOverlay) && b.overlay) BlitSurfaceKeyedAt(b.x + d, b.y + d, b.overlay.get(), surface);
    }
}

// Acts on the first visible, enabled button under the point and returns its index, or -1.
// m_SurfaceWidgets.currentButton holds the index of the pressed button; -1 means none, and -2
// means a press moved onto another button.
int CScreen::HitTestSurfaceButtons(SurfaceButton* buttons, int count, int x, int y, bool onRelease) {
    if (!buttons) return -1;
    for (int i = 0; i < count; ++i) {
        SurfaceButton& b = buttons[i];
        if (b.flags & (kSbHidden | kSbDisabled)) continue;
        if (!b.HitRect().Contains(platform::gfx::Point{x, y})) continue;
        int& current = m_SurfaceWidgets.currentButton;
        // When a press is already held on a different button, that button is not acted on: the
        // state records the move as -2.
        if (current >= 0 && current != i) {
            current = -2;  // a press that moved off its button
            return -1;
        }
        // On release only momentary buttons act. Any other button returns -1 with its state
        // unchanged.
        if (onRelease && !(b.flags & kSbMomentary)) return -1;
        // A toggle flips on its own. A plain button first clears every non-toggle button, then
        // sets itself, so at most one non-toggle button stays pressed.
        if (b.IsToggle()) {
            b.state = b.state ? 0 : 1;
        } else {
            for (int j = 0; j < count; ++j)
                if (!buttons[j].IsToggle()) buttons[j].state = 0;
            b.state = 1;
        }
        PlaySample(kSampleButtonPress, 0);
        current = i;
        return i;
    }
    return -1;
}

// The first visible, enabled button under the point becomes the tip candidate. Its source is
// sourceBase plus its index; for example, base 100 with the third button gives 102. TrackToolTip
// consumes the candidate.
int CScreen::HoverSurfaceButtons(SurfaceButton* buttons, int count, int x, int y, int sourceBase) {
    if (!buttons) return 0;
    for (int i = 0; i < count; ++i) {
        const SurfaceButton& b = buttons[i];
        if (b.flags & (kSbHidden | kSbDisabled)) continue;
        if (!b.HitRect().Contains(platform::gfx::Point{x, y})) continue;
        m_SurfaceWidgets.tip.candidate = b.tip;
        m_SurfaceWidgets.tip.candidateSource = sourceBase + i;
        return 1;
    }
    return 0;
}

void CScreen::ReleaseSurfaceButtons(SurfaceButton* buttons, int count) {
    if (buttons)
        for (int i = 0; i < count; ++i)
            if (!buttons[i].IsToggle()) buttons[i].state = 0;
    // Cleared even when buttons is null, so the next press starts fresh.
    m_SurfaceWidgets.currentButton = -1;
}

void CScreen::SetSurfaceTableCell(SurfaceTable& table, int column, int row, const std::string& text, int colourIndex) {
    // Checked against the table's capacity, not against columnCount and rowCount. A cell outside
    // the capacity is only traced.
    if (column < 0 || column >= SurfaceTable::kMaxColumns || row < 0 || row >= SurfaceTable::kMaxRows) {
        platform::TraceF("SetSurfaceTableCell: no cell at column %d, row %d\n", column, row);
        return;
    }
    SurfaceTableCell& cell = table.cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
    cell.text = text;
    cell.normal = SurfaceCellColour(colourIndex);
    // The highlight colour is fixed to red whatever colour index is given.
    cell.highlight = {255, 0, 0};
}

int CScreen::TrackSurfaceTableHeaderTip(const SurfaceTable& table, int x, int y, int sourceBase) {
    SurfaceToolTip& tip = m_SurfaceWidgets.tip;
    // Only the band from headerTop up to, but not including, bodyTop counts. A suppressed tip
    // ignores the header entirely.
    if (tip.suppress || y < table.headerTop || y >= table.bodyTop) return 0;
    const int column = table.ColumnAt(x);
    if (column < 0) return 0;
    tip.candidate = table.columns[static_cast<size_t>(column)].longHeader;
    tip.candidateSource = sourceBase + column;
    return 1;
}

void CScreen::BeginSurfaceTableEdit(SurfaceTable& table, const SurfaceScrollBar& bar, int column, int row) {
    // Checked against the columns and rows in use, so an unused cell never opens the field.
    if (column < 0 || column >= table.columnCount || row < 0 || row >= table.rowCount) return;
    SurfaceEditField& e = m_SurfaceWidgets.edit;
    SurfaceTableCell& cell = table.cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
    e.x = table.x + table.columnStart[static_cast<size_t>(column)];
    e.width = table.ColumnEnd(column) - table.columnStart[static_cast<size_t>(column)];
    // Takes the scroll position into account. For example, bodyTop 50, rowHeight 20, row 7 and
    // position 5 give y 90.
    e.y = table.bodyTop + (row - bar.position) * table.rowHeight;
    e.height = table.rowHeight;
    e.colour = table.selected[static_cast<size_t>(row)] ? cell.highlight : cell.normal;
    e.text = cell.text.substr(0, SurfaceEditField::kMaxText);
    // The cell is emptied while the field holds its text. Only Return in OnSurfaceEditKey writes
    // the field's text back.
    cell.text.clear();
    e.table = &table;
    e.column = column;
    e.row = row;
    e.caret = 0;
    e.active = 1;
    PlaySample(kSampleScroll, 0);
}

// Draws the text, then a 2×21 yellow caret after the part before the caret, measured with font 0.
// Without that font the caret stands at the field's start.
void CScreen::DrawSurfaceEdit(Surface* surface) {
    const SurfaceEditField& e = m_SurfaceWidgets.edit;
    if (!e.active || !surface) return;
    DrawColourText(0, platform::gfx::TA_LEFT, surface, e.text, e.x, e.y, e.colour.red, e.colour.green, e.colour.blue);
    int caretX = e.x;
    if (platform::gfx::FontRef f = GetPageFont(0)) {
        platform::gfx::Canvas dc(*surface);
        dc.SelectFont(f);
        caretX += dc.GetTextExtent(e.text.substr(0, static_cast<size_t>(e.caret))).cx;
    }
    FillSurfaceRect(surface, caretX, e.y, 2, 21, 255, 255, 0);
}

bool CScreen::OnSurfaceEditKey(uint32_t key, uint32_t /*repeat*/, uint32_t /*flags*/, bool isCharacter) {
    SurfaceEditField& e = m_SurfaceWidgets.edit;
    if (!e.active) return false;
    // The caret is brought back into the text first. For example, a caret of 20 on a 5-character
    // text becomes 5.
    e.caret = std::clamp(e.caret, 0, static_cast<int>(e.text.size()));
    const size_t caret = static_cast<size_t>(e.caret);
    // The field holds at most 16 characters, wherever the caret stands.
    auto insert = [&](char ch) {
        if (e.text.size() >= SurfaceEditField::kMaxText) return;
        e.text.insert(caret, 1, ch);
        ++e.caret;
    };
    using namespace platform::win;
    if (isCharacter) {
        // Control and non-ASCII characters are not consumed, so the caller can handle them.
        if (key < 32 || key > 127) return false;
        insert(static_cast<char>(key));
    } else {
        switch (key) {
            case VK_SPACE: insert(' '); break;
            case VK_BACK:
                if (caret > 0) {
                    e.text.erase(caret - 1, 1);
                    --e.caret;
                }
                break;
            case VK_DELETE:
                if (caret < e.text.size()) e.text.erase(caret, 1);
                break;
            case VK_LEFT:
                if (e.caret > 0) --e.caret;
                break;
            case VK_RIGHT:
                // Moves one place, but never past the end of the text or past kMaxText.
                e.caret = std::min({e.caret + 1, static_cast<int>(SurfaceEditField::kMaxText), static_cast<int>(e.text.size())});
                break;
            case VK_HOME: e.caret = 0; break;
            case VK_END: e.caret = static_cast<int>(e.text.size()); break;
            // Writes the text into the cell being edited, closes the field and plays the confirm
            // sound instead of the scroll sound.
            case VK_RETURN:
                if (e.table && e.row >= 0 && e.column >= 0)
                    e.table->cells[static_cast<size_t>(e.row)][static_cast<size_t>(e.column)].text = e.text;
                e.active = 0;
                PlaySample(kSampleEditConfirmed, 0);
                return true;
            // Keys not listed here are left to the caller.
            default: return false;
        }
    }
    // Plays for every handled key, even one that changed nothing, such as Back at caret 0 or
    // typing into a full field.
    PlaySample(kSampleScroll, 0);
    return true;
}

// Meant to run after the hover tests of a move. A new source restores the candidate's text,
// restarts the counter at 1 and hides any shown tip. With no candidate, everything resets.
void CScreen::TrackToolTip(int x, int y) {
    SurfaceToolTip& t = m_SurfaceWidgets.tip;
    if (t.candidateSource >= 0) {
        if (t.candidateSource != t.lastSource) {
            t.text = t.candidate;
            t.lastSource = t.candidateSource;
            t.counter = 1;
            // A tip that was shown needs a redraw to be erased.
            if (t.shown) t.redraw = 1;
            t.shown = 0;
        }
        // The tip follows the pointer, 16 pixels below it, only until the counter reaches kShowAt;
        // after that its place is fixed.
        if (t.counter < SurfaceToolTip::kShowAt) {
            t.x = x;
            t.y = y + 16;
        }
    } else {
        if (t.shown) t.redraw = 1;
        t.shown = 0;
        t.text.clear();
        t.counter = 0;
        t.lastSource = -1;
    }
    // The hover tests name the candidate again on every move.
    t.candidate.clear();
    t.candidateSource = -1;
}

// Each step advances a running counter until it reaches 180; a counter of 0 stays idle. The tip is
// shown at kShowAt and hidden at kHideAt. The result is 1 exactly once for each redraw request.
int CScreen::StepToolTip() {
    SurfaceToolTip& t = m_SurfaceWidgets.tip;
    if (t.counter >= 1 && t.counter < 180) {
        ++t.counter;
        if (t.counter == SurfaceToolTip::kShowAt) {
            t.shown = 1;
            t.redraw = 1;
        } else if (t.counter == SurfaceToolTip::kHideAt) {
            t.shown = 0;
            t.redraw = 1;
        }
    }
    if (!t.redraw) return 0;
    t.redraw = 0;
    return 1;
}

void CScreen::DrawToolTip(Surface* surface) {
    const SurfaceToolTip& t = m_SurfaceWidgets.tip;
    if (!t.shown || !surface || t.text.empty()) return;
    platform::gfx::Size ext{0, 0};
    if (platform::gfx::FontRef f = GetPageFont(3)) {
        platform::gfx::Canvas dc(*surface);
        dc.SelectFont(f);
        ext = dc.GetTextExtent(t.text);
    }
    // Four pixels of padding on every side of the text.
    const int w = ext.cx + 8, h = ext.cy + 8;
    // Beside the navigator the page's window shows less than its surface:
    // the tip keeps inside what is shown.
    const platform::win::Rect shown = ClientRect();
    // The box keeps inside both the surface and the shown client; an empty client falls back to
    // the surface. For example, surface 640, client 500, w 100 and x 450 give right 499 and x 399.
    const int right = std::min(surface->Width(), shown.IsEmpty() ? surface->Width() : shown.Width()) - 1;
    const int bottom = std::min(surface->Height(), shown.IsEmpty() ? surface->Height() : shown.Height()) - 1;
    int x = t.x, y = t.y;
    if (x + w > right) x = right - w;
    if (y + h > bottom) y = bottom - h;
    // Applied after the pull left and up, so a tip wider than the area starts at the left edge.
    x = std::max(0, x);
    y = std::max(0, y);
    // A black fill with a light fill one pixel inside it leaves a one-pixel border.
    FillSurfaceRect(surface, x, y, w, h, 0, 0, 0);
    FillSurfaceRect(surface, x + 1, y + 1, w - 2, h - 2, 255, 255, 223);
    DrawColourText(3, platform::gfx::TA_LEFT, surface, t.text, x + 4, y + 4, 0, 0, 0);
}

// Only the candidate goes. The shown tip and its counter are untouched until the next TrackToolTip
// sees no candidate and hides it.
void CScreen::ClearToolTipText() {
    SurfaceToolTip& t = m_SurfaceWidgets.tip;
    t.candidate.clear();
    t.candidateSource = -1;
}
