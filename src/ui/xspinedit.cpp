/*
 * Implements a number field: a decrease and an increase arrow picture on either side of an inner
 * CXEdit, with a label or currency symbol beside the figure. Values are held in field units: whole
 * numbers, a currency's local amount, or thousands of it when the currency abbreviates. GetValue
 * and GetBaseValue convert back from these units. Arrow presses step on release and repeat on a
 * timer with a growing multiplier. Typed text is read back before each step and on the edit's
 * confirm command, and the parent is told through kMsgSpinStepped or kMsgSpinTyped. The edit's
 * drawing reaches the page through this field's OnMessage, which shifts coordinates by the field's
 * place.
 */
#include "ui/xspinedit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gfx/canvas.h"
#include "platform/msgformat.h"
#include "platform/trace.h"
#include "platform/window/ui.h"
#include "shell/soundengine.h"
#include "ui/xmessages.h"

using namespace platform::win;
using platform::gfx::Canvas;

// Without double clicks: a quick second click on an arrow is a press like
// the first, so the arrows step as often as they are clicked.
CXSpinedit::CXSpinedit() : m_pEdit(std::make_unique<CXEdit>()) { SetClassStyle(ClassStyle() & ~CS_DBLCLKS); }

CXSpinedit::~CXSpinedit() = default;

// Without a currency there is nothing to abbreviate, so this is false.
bool CXSpinedit::Abbreviates() const { return m_pCurrency && m_pCurrency->Abbreviates(); }

// This default figure has no unit after its digits, so ValueText finds an empty unit.
std::string CSpinCurrency::MoneyFigure(double localAmount) const { return platform::StrPrintf("%.0f", localAmount); }

bool CXSpinedit::Create(const std::string& windowName, uint32_t style, const Rect& rect, Window* parent, uint32_t id,
                        const char* decreasePicture, const char* increasePicture, int minimum, int maximum,
                        std::unique_ptr<CSpinCurrency> currency, int labelGap, int initialValue, double step,
                        const std::string& fontFace, int fontPoints, const std::string& label) {
    // If the window cannot be made, false is returned and no member is set.
    if (!Window::Create(parent, rect, style | WS_CHILD, id, windowName)) return false;
    m_pCurrency = std::move(currency);
    m_strLabel = label;
    m_nLabelGap = labelGap;
    if (!m_pCurrency) {
        m_dMin = minimum;
        m_dMax = maximum;
        // A negative initial value means that the field starts at its minimum.
        m_dValue = initialValue < 0 ? m_dMin : initialValue;
        m_nStep = static_cast<int32_t>(step);
    } else {
        const double scale = Abbreviates() ? 1000.0 : 1.0;
        // Abbreviating bounds become whole thousands. For example, a local maximum of 2,500,000
        // becomes 2500.
        m_dMin = std::round(m_pCurrency->ToLocal(minimum) / scale);
        m_dMax = std::round(m_pCurrency->ToLocal(maximum) / scale);
        // The amount itself to the currency's whole unit, a fraction of a
        // thousand kept: the field shows what it will give.
        m_dValue = initialValue < 0 ? m_dMin : std::round(m_pCurrency->ToLocal(initialValue)) / scale;
        // The step never drops below 1, so an arrow always moves a currency value.
        m_nStep = std::max(1, static_cast<int32_t>(std::round(m_pCurrency->ToLocal(step) / scale)));
    }
    // Capping at max(min, max) collapses an inverted range onto the minimum instead of breaking
    // clamp.
    m_dValue = std::clamp(m_dValue, m_dMin, std::max(m_dMin, m_dMax));

    // The negative height asks for a character height in pixels from points. At 96 pixels per
    // inch, 12 points give -16.
    m_pFont = platform::gfx::Font::Create(fontFace.empty() ? std::string("MS Sans Serif") : fontFace,
                                          -platform::gfx::MulDiv(fontFace.empty() ? 12 : fontPoints,
                                                                 platform::gfx::kLogPixelsY, 72),
                                          700);
    if (!decreasePicture || !increasePicture) platform::Trace("CXSpinedit::Create: an arrow without a picture\n");
    if (decreasePicture) m_Decrease.Load(decreasePicture);
    if (increasePicture) m_Increase.Load(increasePicture);
    // Both arrows are laid out with the decrease picture's size.
    m_nArrowWidth = m_Decrease.GetWidth();
    m_nArrowHeight = m_Decrease.GetHeight();
    const Rect c = ClientRect();
    m_nClientWidth = c.Width();
    m_nClientHeight = c.Height();

    // The edit sits between the arrows with 3 pixels on each side. A symbol takes its width plus 2
    // from the side it stands on, and a label takes its gap plus its width from the left.
    int left = m_nArrowWidth + 3;
    int right = m_nClientWidth - m_nArrowWidth - 3;
    if (m_pCurrency) {
        m_bSymbolAfter = m_pCurrency->SymbolAfter() ? 1 : 0;
        // The thousands' "t" stands next to the figure, as in the money
        // texts: "£t" before it, "tPts" after it.
        const std::string suffix = Abbreviates() ? m_pCurrency->Suffix() : std::string();
        m_strSymbol = SymbolWith(suffix);
        int w = m_pFont->Measure(m_strSymbol) + 2;
        // A money text's unit comes and goes with the amount: room for the widest.
        if (WritesMoneyText())
            for (const char* unit : {"", "t", "m"}) w = std::max(w, m_pFont->Measure(SymbolWith(unit)) + 2);
        if (m_bSymbolAfter)
            right -= w;
        else
            left += w;
    } else if (!m_strLabel.empty()) {
        left += m_nLabelGap + m_pFont->Measure(m_strLabel);
    }
    m_strValue = ValueText();
    m_nEditWidth = std::max(right - left, 1);
    m_pEdit->SetFont("MS Sans Serif", 10, false, false, false);
    m_pEdit->Create(WS_VISIBLE, Rect{left, 0, left + m_nEditWidth, m_nClientHeight}, this, 1, 0,
                    kEditDigits | kEditTransparent | kEditRight, "", 0xFFFFFF, this);
    // Without money text, the edit accepts as many characters as the maximum has digits.
    m_pEdit->m_nMaxLength = static_cast<int>(platform::StrPrintf("%.0f", m_dMax).size());
    if (WritesMoneyText()) {
        // Every unit of the largest amount, with its thousands' marks.
        const int digits = static_cast<int>(platform::StrPrintf("%.0f", Abbreviates() ? m_dMax * 1000 : m_dMax).size());
        // For example, 7 digits take 7 + 6 / 3 = 9 characters, as in 1,234,567.
        m_pEdit->m_nMaxLength = digits + (digits - 1) / 3;
    }
    m_pEdit->SetText(m_strValue);

    m_DecreaseRect = {0, 0, m_nArrowWidth + 1, m_nArrowHeight + 1};
    m_IncreaseRect = {m_nClientWidth - m_nArrowWidth - 1, 0, m_nClientWidth, m_nArrowHeight + 1};
    // Each field gets a pair of tool-tip ids from the low 12 bits of its id, even for the decrease
    // arrow and odd for the increase arrow. GetToolTipText sends that id to the parent.
    m_nDecreaseSpot = AddHotSpot(m_DecreaseRect, kSpotToolTip, kArrowIdBase + 2 * (id & 0xFFF));
    m_nIncreaseSpot = AddHotSpot(m_IncreaseRect, kSpotToolTip, kArrowIdBase + 2 * (id & 0xFFF) + 1);
    return true;
}

std::string CXSpinedit::SymbolWith(const std::string& unit) const {
    return m_bSymbolAfter ? unit + m_pCurrency->Symbol() : m_pCurrency->Symbol() + unit;
}

std::string CXSpinedit::ValueText() {
    if (WritesMoneyText()) {
        const std::string figure = m_pCurrency->MoneyFigure(GetValue());
        // The unit is whatever follows the last digit, and the symbol is rebuilt around it. A
        // figure with no digit gives an empty number and puts the whole figure into the unit.
        const size_t digits = figure.find_last_of("0123456789") + 1;
        m_strUnit = figure.substr(digits);
        m_strSymbol = SymbolWith(m_strUnit);
        return figure.substr(0, digits);
    }
    if (!Abbreviates()) return platform::StrPrintf("%.0f", m_dValue);
    // Three decimals are written, then trailing zeros and a bare point are removed. For example,
    // 1234.5 gives "1234.500" and then "1234.5", and 2000 gives "2000". The decimal mark replaces
    // the point last.
    std::string t = platform::StrPrintf("%.3f", std::round(m_dValue * 1000) / 1000);
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    if (t == "-0") t = "0";
    std::replace(t.begin(), t.end(), '.', m_pCurrency->DecimalMark());
    return t;
}

void CXSpinedit::ShowValue() {
    m_strValue = ValueText();
    // Before Create the edit is not a window yet, so only the text is kept.
    if (m_pEdit->IsAlive()) m_pEdit->SetText(m_strValue);
}

void CXSpinedit::SetValue(double value, bool redraw) {
    m_dValue = std::clamp(value, m_dMin, std::max(m_dMin, m_dMax));
    ShowValue();
    if (redraw) Redraw();
}

bool CXSpinedit::GetToolTipText(int index, std::string& text) {
    text.clear();
    const CHotSpot* spot = GetHotSpot(index);
    Window* parent = Parent();
    if (!spot || !parent || !m_bEnabled) return false;
    return parent->Send(kMsgSpinArrowTip, spot->Id(), reinterpret_cast<intptr_t>(&text)) != 0;
}

// The bounds are taken in field units as given, without conversion. The value is rewritten only if
// it had to move, and nothing is redrawn.
void CXSpinedit::SetShownRange(double minimum, double maximum) {
    m_dMin = minimum;
    m_dMax = std::max(minimum, maximum);
    const double kept = std::clamp(m_dValue, m_dMin, m_dMax);
    if (kept != m_dValue) {
        m_dValue = kept;
        ShowValue();
    }
}

// Undoes the thousands, so 1234.567 gives 1234567.
double CXSpinedit::GetValue() const { return Abbreviates() ? std::round(m_dValue * 1000) : m_dValue; }

void CXSpinedit::SetBaseValue(double amount, bool redraw) {
    const double local = m_pCurrency ? m_pCurrency->ToLocal(amount) : amount;
    // The base amount is converted to local and rounded to a whole unit. When abbreviating it is
    // then divided, so 1234567 gives 1234.567.
    SetValue(Abbreviates() ? std::round(local) / 1000.0 : std::round(local), redraw);
}

double CXSpinedit::GetBaseValue() const { return m_pCurrency ? m_pCurrency->ToBase(GetValue()) : GetValue(); }

std::string CXSpinedit::GetText() const {
    // Abbreviated and money-text fields give the whole local amount instead of the shown text.
    return Abbreviates() || WritesMoneyText() ? platform::StrPrintf("%.0f", GetValue()) : m_strValue;
}

void CXSpinedit::SetStyle(uint8_t readOnly) {
    // Only 1 makes the edit read-only; any other value leaves it writable.
    m_pEdit->m_dwFlags = readOnly == 1 ? (kEditReadOnly | kEditDigits | kEditTransparent | kEditRight)
                                       : (kEditDigits | kEditTransparent | kEditRight);
}

void CXSpinedit::Enable(bool enable) {
    // The flag also turns off arrow handling, tool tips and drawing.
    m_bEnabled = enable ? 1 : 0;
    Show(enable);
    if (m_pEdit->IsAlive()) m_pEdit->Show(enable);
}

// The typed number in the field's units, NaN when nothing was typed.
double CXSpinedit::TypedValue(std::string t) const {
    if (WritesMoneyText()) {
        // Typed in the unit the symbol shows; the marks between thousands are the field's.
        t.erase(std::remove_if(t.begin(), t.end(), [](char c) { return c < '0' || c > '9'; }), t.end());
        if (t.empty()) return std::nan("");
        // For example, "1,250" under the unit "t" is 1,250,000 local; an abbreviating field then
        // keeps 1250.
        const double local = std::strtod(t.c_str(), nullptr) * (m_strUnit == "m" ? 1e6 : m_strUnit == "t" ? 1e3 : 1);
        return Abbreviates() ? local / 1000 : local;
    }
    // A fraction of a thousand comes from the field itself, never the keys.
    if (Abbreviates()) std::replace(t.begin(), t.end(), m_pCurrency->DecimalMark(), '.');
    // Only empty text gives NaN; strtod reads text without a leading number as 0.
    return t.empty() ? std::nan("") : std::strtod(t.c_str(), nullptr);
}

void CXSpinedit::TakeTypedText() {
    const std::string t = m_pEdit->GetText();
    // The text as the field wrote it is its exact amount: only typing changes it.
    if (WritesMoneyText() && t == m_strValue) return;
    double v = TypedValue(t);
    // Nothing typed, or anything below the minimum, gives the minimum. The rewrite that follows
    // puts the clamped value back in the edit.
    if (std::isnan(v) || v < m_dMin) v = m_dMin;
    if (v > m_dMax) v = m_dMax;
    m_dValue = v;
    ShowValue();
}

void CXSpinedit::Step(bool up) {
    PlaySample(0, 0);
    if (m_pCurrency) {
        const double next = up ? m_pCurrency->NextUp(m_dValue) : m_pCurrency->NextDown(m_dValue);
        // A currency step that would pass a bound is refused rather than stopped at the bound, and
        // the multiplier is not used.
        if (up ? next <= m_dMax : next >= m_dMin) m_dValue = next;
    } else if (up) {
        // For example, with 95, a step of 5, a multiplier of 6 and a maximum of 100, the result is
        // stopped at 100.
        m_dValue = std::min(m_dValue + static_cast<double>(m_nStep) * m_nMultiplier, m_dMax);
    } else {
        m_dValue = std::max(m_dValue - static_cast<double>(m_nStep) * m_nMultiplier, m_dMin);
    }
    ShowValue();
}

void CXSpinedit::Draw(const PaintContext* pc) {
    Window* parent = Parent();
    if (!parent || !IsAlive()) return;
    auto* dc = reinterpret_cast<Canvas*>(parent->Send(ui::kMsgGetWorkDC));
    if (dc) {
        Rect r = WindowRect();
        parent->Send(ui::kMsgRestoreBackground, reinterpret_cast<uintptr_t>(&r), 0);
        if (m_bEnabled) {
            // The text gets a grey shadow one pixel down and right, then white on top, centred
            // vertically. A symbol that stands after the figure is right-aligned against the
            // increase arrow.
            const std::string& text = m_pCurrency ? m_strSymbol : m_strLabel;
            if (!text.empty()) {
                const int h = m_pFont->Metrics().height;
                int x = r.left + m_nArrowWidth + 3;
                if (m_pCurrency && m_bSymbolAfter)
                    x = r.left + m_nClientWidth - m_nArrowWidth - 3 - m_pFont->Measure(text);
                const int y = r.top + (m_nClientHeight - h) / 2;
                dc->SelectFont(m_pFont);
                dc->SetBkMode(platform::gfx::TRANSPARENT);
                dc->SetTextColor(0x808080);
                dc->TextOut(x + 1, y + 1, text);
                dc->SetTextColor(0xFFFFFF);
                dc->TextOut(x, y, text);
            }
            const auto key = platform::gfx::kKeyColourRef;
            // A pressed flag, 0 or 1, doubles as the pixel offset, so a pressed arrow sinks by one
            // pixel.
            m_Decrease.DrawTransparent(*dc, r.left + m_bDecreasePressed, r.top + m_bDecreasePressed, key);
            m_Increase.DrawTransparent(*dc, r.left + m_IncreaseRect.left + 1 + m_bIncreasePressed,
                                       r.top + m_bIncreasePressed, key);
        }
        if (pc) {
            Canvas out = pc->MakeCanvas();
            out.BitBlt(0, 0, r.Width(), r.Height(), dc->Target(), r.left, r.top);
        }
    }
    // The page gets the drawing-done notice even when it had no buffer.
    parent->Send(ui::kMsgDrawingDone);
}

void CXSpinedit::Redraw() {
    if (!IsAlive() || !IsShownFlag()) return;
    Draw(nullptr);
    // Restoring the background under the field took the number with it.
    m_pEdit->Redraw();
    if (Parent()) Parent()->InvalidateRect(WindowRect(), false);
}

// The inner edit draws into the page through the spin field: the page's
// work buffer with the field's place as its origin, and the background
// restored under the edit's rectangle moved onto the page.
intptr_t CXSpinedit::OnMessage(uint32_t msg, uintptr_t w, intptr_t l) {
    Window* parent = Parent();
    switch (msg) {
        case ui::kMsgGetWorkDC: {
            auto* dc = parent ? reinterpret_cast<Canvas*>(parent->Send(msg, w, l)) : nullptr;
            if (dc) {
                const Rect r = WindowRect();
                // LPtoDP keeps an origin the page had already set, so nested fields add up their
                // offsets.
                dc->SetViewportOrg(dc->LPtoDP(Point{r.left, r.top}));
            }
            return reinterpret_cast<intptr_t>(dc);
        }
        case ui::kMsgRestoreBackground: {
            const auto* given = reinterpret_cast<const Rect*>(w);
            // Without a parent or a rectangle, nothing is restored and 0 is returned.
            if (!parent || !given) return 0;
            const Rect r = WindowRect();
            Rect moved = given->Offset(r.left, r.top);
            return parent->Send(msg, reinterpret_cast<uintptr_t>(&moved), l);
        }
        case ui::kMsgDrawingDone: return parent ? parent->Send(msg, w, l) : 0;
        default: return CXWnd::OnMessage(msg, w, l);
    }
}

void CXSpinedit::OnPaint(const PaintContext& pc) { Draw(&pc); }

void CXSpinedit::OnLButtonDown(uint32_t, Point pt) {
    // A second press is ignored until the first has been released or unlocked.
    if (m_bButtonDown) return;
    m_bButtonDown = 1;
    Ui& ui = Ui::Get();
    ui.SetFocus(this);
    const bool dec = m_bEnabled && m_DecreaseRect.Contains(pt);
    // Where the two arrow rectangles overlap, the decrease arrow wins.
    const bool inc = m_bEnabled && !dec && m_IncreaseRect.Contains(pt);
    if (dec || inc) {
        m_bDecreasePressed = dec ? 1 : 0;
        m_bIncreasePressed = inc ? 1 : 0;
        m_nMultiplier = 1;
        m_nTicks = 0;
        ui.SetCapture(this);
        // The timer flag is set only when the timer started, so OnLButtonUp and Unlock kill only a
        // real timer.
        if (SetTimer(kRepeatTimer, kRepeatMs)) m_bTimer = 1;
    } else if (m_pEdit->IsAlive()) {
        // A press off the arrows gives the focus to the edit.
        ui.SetFocus(m_pEdit.get());
    }
    Redraw();
}

void CXSpinedit::OnLButtonUp(uint32_t, Point pt) {
    if (m_bTimer) KillTimer(kRepeatTimer);
    m_bTimer = 0;
    const bool dec = m_bDecreasePressed, inc = m_bIncreasePressed;
    m_bDecreasePressed = m_bIncreasePressed = 0;
    // A step happens only when the button is released over the same arrow it was pressed on. Typed
    // text is taken first, so the step starts from the typed number.
    if (m_bEnabled && ((dec && m_DecreaseRect.Contains(pt)) || (inc && m_IncreaseRect.Contains(pt)))) {
        TakeTypedText();
        Step(inc);
        if (Window* parent = Parent()) parent->Send(kMsgSpinStepped, reinterpret_cast<uintptr_t>(this), 0);
    }
    m_bButtonDown = 0;
    Ui& ui = Ui::Get();
    if (ui.GetCapture() == this) ui.ReleaseCapture();
    Redraw();
}

void CXSpinedit::OnTimer(uint32_t id) {
    if (id != kRepeatTimer) return;
    // Repeats stop once no arrow is held, or while the value lies outside its bounds.
    if (!(m_bDecreasePressed || m_bIncreasePressed) || m_dValue < m_dMin || m_dValue > m_dMax) return;
    // The multiplier grows sixfold after 6 repeats and again after 36. Ticks 0 to 5 step by 1,
    // ticks 6 to 35 by 6, and later ticks by 36. This applies only without a currency.
    if (m_nTicks == 6 * m_nMultiplier) m_nMultiplier *= 6;
    TakeTypedText();
    Step(m_bIncreasePressed != 0);
    Redraw();
    ++m_nTicks;
}

// Cancels a press without stepping, and redraws only if an arrow was drawn pressed.
void CXSpinedit::Unlock() {
    const bool arrow = m_bDecreasePressed || m_bIncreasePressed;
    if (m_bTimer) KillTimer(kRepeatTimer);
    m_bTimer = 0;
    m_bDecreasePressed = m_bIncreasePressed = 0;
    m_bButtonDown = 0;
    if (arrow) Redraw();
}

void CXSpinedit::OnKillFocus(Window* next) {
    // The edit taking the focus from a press is part of the press.
    if (next != m_pEdit.get()) Unlock();
    CXWnd::OnKillFocus(next);
}

void CXSpinedit::OnCaptureChanged(Window* next) {
    // Capture passing to any other window ends the press.
    if (next != this) Unlock();
}

bool CXSpinedit::OnCommand(uint32_t id, uint32_t, Window*) {
    // Only the edit's confirm command is handled here; anything else returns false.
    if (id != kEditConfirmed) return false;
    TakeTypedText();
    if (Window* parent = Parent()) parent->Send(kMsgSpinTyped, reinterpret_cast<uintptr_t>(this), 0);
    return true;
}
