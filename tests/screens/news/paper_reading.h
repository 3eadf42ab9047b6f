#pragma once
// Reading the paper as its pages draw it: every page of the day's page list
// turned to, by its number or by a press of its button, and its labels
// taken down; and how often a headline is printed on a page: in one label,
// in the two lines of its box, or as an item of the back page's news in
// brief. A headline's shadow is not counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/geometry.h"
#include "screens/news/newsscreen.h"

namespace papertest {

// Words that claim a fact of the paper (`Fact`: its shape, its day), and
// whether the fact holds them.
template <class Fact>
struct WordClaim {
    const char* words;
    bool (*holds)(const Fact&);
};

// The claims of `text` that `fact` does not hold, read as whole words in
// any case. Longer words go first in `claims`: each word of the text is
// read by the first claim that takes it.
template <class Fact, size_t N>
std::vector<std::string> FalseWordClaims(const std::string& text, const Fact& fact,
                                         const WordClaim<Fact> (&claims)[N]) {
    std::string words = " ";
    for (char c : text) words += std::isalpha(static_cast<unsigned char>(c)) ? char(std::tolower(c)) : ' ';
    words += ' ';
    std::vector<std::string> wrong;
    for (const WordClaim<Fact>& claim : claims) {
        const std::string w = std::string(" ") + claim.words + " ";
        for (size_t at = words.find(w); at != std::string::npos; at = words.find(w)) {
            if (!claim.holds(fact)) wrong.push_back(claim.words);
            words.replace(at + 1, w.size() - 2, w.size() - 2, ' ');
        }
    }
    return wrong;
}

struct ShownLabel {
    std::string text;
    platform::win::Rect at;
};
using ShownPage = std::vector<ShownLabel>;

// The page number a page button shows.
inline int PageNumberOf(int code) {
    return code == 1 ? 0 : code == 2 ? 9 : code >= 20 ? 1 + 2 * (code - 20) : 2 + 2 * (code - 10);
}

// The pages of the day's page list in its order, front first; the paper is
// left on its front page.
inline std::vector<ShownPage> ReadEveryPage(CNewsScreen& paper) {
    std::vector<ShownPage> pages;
    for (int code : std::vector<int>(paper.GetPageList())) {
        paper.ShowPaperPage(PageNumberOf(code));
        ShownPage shown;
        for (CXStatic* l : paper.GetShownPaperLabels()) shown.push_back({l->GetText(), l->WindowRect()});
        pages.push_back(std::move(shown));
    }
    paper.ShowPaperPage(0);
    return pages;
}

// The page list's pages, each turned to by a press of its button (`click`
// presses at a point of the paper's page), and the labels it shows, by
// page number.
template <class ClickAt>
std::vector<std::pair<int, ShownPage>> ReadByButtons(CNewsScreen& paper, ClickAt&& click) {
    std::vector<std::pair<int, ShownPage>> pages;
    std::vector<int> codes = paper.GetPageList();
    // The front page is on show: a press of its button does nothing, so it
    // is read last, when the back page's button has turned away from it.
    std::rotate(codes.begin(), codes.begin() + 1, codes.end());
    for (int code : codes) {
        const int number = PageNumberOf(code);
        const uint32_t id = code == 1   ? CNewsScreen::kFrontPage
                            : code == 2 ? CNewsScreen::kBackPage
                            : code >= 20 ? 20652 + 2 * uint32_t(code - 20)
                                         : 20653 + 2 * uint32_t(code - 10);
        const platform::win::Rect r = paper.GetPageButton(int(id - CNewsScreen::kFrontPage)).WindowRect();
        click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        EXPECT_EQ(paper.GetPaperPage(), number) << "the button of page " << number;
        ShownPage shown;
        for (CXStatic* l : paper.GetShownPaperLabels()) shown.push_back({l->GetText(), l->WindowRect()});
        pages.emplace_back(number, std::move(shown));
    }
    return pages;
}

// A label printed a pixel down and right of another of the same text.
inline bool IsShadow(const ShownPage& page, const ShownLabel& l) {
    for (const ShownLabel& o : page)
        if (o.text == l.text && o.at.left == l.at.left - 1 && o.at.top == l.at.top - 1) return true;
    return false;
}

inline int TimesPrinted(const ShownPage& page, const std::string& text) {
    if (text.empty()) return 0;
    int n = 0;
    for (const ShownLabel& l : page) {
        // News in brief: items each followed by " ** ".
        const std::string item = text + " ** ";
        for (size_t at = l.text.find(item); at != std::string::npos; at = l.text.find(item, at + 1))
            n += at == 0 || (at >= 4 && l.text.compare(at - 4, 4, " ** ") == 0);
        if (IsShadow(page, l) || l.text.empty()) continue;
        if (l.text == text) {
            ++n;
            continue;
        }
        // A headline box's two lines, the second under the first: split at
        // the first blank from the middle on, or, for a lead, wherever its
        // lines take the larger size.
        if (text.rfind(l.text + " ", 0) != 0) continue;
        const std::string rest = text.substr(l.text.size() + 1);
        for (const ShownLabel& b : page)
            if (b.text == rest && !IsShadow(page, b) && b.at.left == l.at.left && b.at.top > l.at.top &&
                b.at.top < l.at.top + 60) {
                ++n;
                break;
            }
    }
    return n;
}

inline int TimesPrinted(const std::vector<ShownPage>& pages, const std::string& text) {
    int n = 0;
    for (const ShownPage& p : pages) n += TimesPrinted(p, text);
    return n;
}

// Whether the page prints the headline as an item of its news in brief.
inline bool InBrief(const ShownPage& page, const std::string& text) {
    for (const ShownLabel& l : page)
        if (l.text.rfind(text + " ** ", 0) == 0 || l.text.find(" ** " + text + " ** ") != std::string::npos)
            return true;
    return false;
}

}  // namespace papertest
