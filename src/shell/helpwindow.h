#pragma once
// The in-game help: topics by context number, from the help text compiled
// into the program, shown in a modal window.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/window/button.h"
#include "platform/window/dialog.h"

struct HelpTopic {
    std::string title;  // Windows-1252
    std::string text;   // Windows-1252; "\n\n" between paragraphs
};

// Parses the help text; lines that make no sense are skipped.
std::map<int, HelpTopic> ParseHelpTopics(std::string_view utf8);
// Every topic of the help, by context.
const std::map<int, HelpTopic>& HelpTopics();
// The topic of a context, or topic 1 when it has none.
const HelpTopic& HelpTopicFor(int context);

// The topic's text on a white page, wrapped to its width and scrolled a
// line at a time by the window's scroll bar, the wheel and the keys.
class CHelpText : public platform::win::Window {
public:
    static constexpr int kMarginX = 8, kMarginY = 6;
    static constexpr int kWheelLines = 3;  // a notch of the wheel

    bool CreateText(const platform::win::Rect& rect, platform::win::Window* parent, std::string text);
    static const platform::gfx::FontRef& Font();
    const std::vector<std::string>& Lines() const { return m_lines; }
    int LineHeight() const;
    int TopLine() const { return m_nTop; }
    // Whole lines the page shows at once.
    int LinesInView() const;
    // Where a line's top is drawn, in client coordinates (outside the client
    // when it is scrolled out of view).
    int LineTop(int line) const { return kMarginY + (line - m_nTop) * LineHeight(); }
    void ScrollTo(int line);
    // Up, Down, Page Up, Page Down, Home and End; false for any other key.
    bool ScrollKey(uint32_t vk);
    // A turn of the wheel, 120 a notch, up positive.
    void Wheel(int delta);

protected:
    void OnPaint(const platform::win::PaintContext& pc) override;
    bool OnEraseBackground(const platform::win::PaintContext&) override { return true; }
    void OnScroll(bool vertical, uint32_t code, int pos, platform::win::Window* bar) override;
    void OnMouseWheel(uint32_t flags, int delta, platform::win::Point screenPt) override;

private:
    void Layout();
    int LastTop() const;

    std::string m_text;  // Windows-1252
    std::vector<std::string> m_lines;
    int m_nTop = 0;
};

class CHelpWindow : public platform::win::Dialog {
public:
    static constexpr platform::win::Size kSize{460, 340};
    int Show(platform::win::Window* owner, int context);
    CHelpText& Text() { return m_text; }

protected:
    bool OnInitDialog() override;
    bool PreTranslateKey(uint32_t msg, uint32_t vk) override;
    void OnMouseWheel(uint32_t flags, int delta, platform::win::Point screenPt) override;

private:
    const HelpTopic* m_pTopic = nullptr;
    CHelpText m_text;
    platform::win::Button m_ok;
};
