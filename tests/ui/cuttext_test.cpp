// The one cutting rule of lists, labels and the navigator, on the game's
// one-byte texts: every byte is a letter, whatever its value.
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/font.h"
#include "ui/cuttext.h"

namespace {

// Ten pixels a letter and four for the dot, so that each room below says
// exactly which letters fit.
int Measure(const std::string& text) {
    int width = 0;
    for (char c : text) width += c == '.' ? 4 : 10;
    return width;
}

struct CutCase {
    const char* why;
    std::string text;
    int room;
    std::string shown;
};

TEST(CutWithDot, CutsTheGamesOneByteTextsBeforeTheirRoomsEdge) {
    const CutCase cases[] = {
        {"fits whole", "Ajax", 40, "Ajax"},
        {"one pixel short", "Ajax", 39, "Aja."},
        {"cut after \x8A, kept", "KO\x8A" "ICE", 34, "KO\x8A."},
        {"cut before \x8A, the O kept", "KO\x8A" "ICE", 30, "KO."},
        {"cut before \x8E, the O kept", "BO\x8E" "IDAR", 24, "BO."},
        {"cut before \x8C, the C kept", "C\x8C" "UR", 20, "C."},
        {"cut before \x9A, the o kept", "Ko\x9A" "ice", 30, "Ko."},
        {"cut before \x9E, the o kept", "Bo\x9E" "idar", 24, "Bo."},
        {"\xE9 kept at the cut", "Pel\xE9" "ster", 44, "Pel\xE9."},
        {"\xE9 dropped at the cut", "Pel\xE9" "ster", 40, "Pel."},
        {"no space before the dot", "Real Club", 54, "Real."},
        {"no hyphen before the dot", "Saint-Denis", 64, "Saint."},
        {"a space and \x8C dropped", "Club \x8C" "uvre", 60, "Club."},
        {"never empty", "Ajax", 5, "A."},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string shown = CutWithDot(c.text, c.room, Measure);
        EXPECT_EQ(shown, c.shown);
        if (shown.size() > 2) {
            EXPECT_LE(Measure(shown), c.room) << "inside its room";
        }
    }
}

// The font's own widths: a name cut right after its Š keeps the Š.
TEST(CutWithDot, AFontsNameKeepsTheLetterBeforeItsCut) {
    const platform::gfx::FontRef font = platform::gfx::Font::Create("Arial", -12);
    ASSERT_TRUE(font);
    const std::string name = "NK Ko\x8A" "ice Zapad";
    const int room = font->Measure("NK Ko\x8A.");
    EXPECT_EQ(CutWithDot(font, name, room), "NK Ko\x8A.");
    EXPECT_EQ(CutWithDot(font, name, room - 1), "NK Ko.");
    EXPECT_EQ(CutWithDot(font, name, font->Measure(name)), name);
}

}  // namespace
