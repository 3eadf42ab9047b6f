// A capital's accent on the match-day squad lists: the marks over an "Ö"
// stand out from the row behind them, as the marks under a "Ç" and over an
// "á" do, so "K.Özkan" is not read as "K.Ozkan".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "screens/matchday/highscreen_fixture.h"
#include "soccerclasses/people/player.h"

namespace hstest {
namespace {

using platform::gfx::Surface;
using namespace highscreen;

class HighScreenMarks : public HighScreenPage {};

// The largest step of brightness between two pictures, over the pixels
// where they differ, and how many differ.
struct MarkContrast {
    int pixels = 0;
    int strongest = 0;
};

MarkContrast MarksBetween(const Surface& plain, const Surface& marked, int y0, int y1, int x0, int x1) {
    MarkContrast c;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto a = plain.Get(x, y), b = marked.Get(x, y);
            if ((a & 0xFFFFFF) == (b & 0xFFFFFF)) continue;
            ++c.pixels;
            const int step = std::abs(platform::gfx::PixelR(a) - platform::gfx::PixelR(b)) +
                             std::abs(platform::gfx::PixelG(a) - platform::gfx::PixelG(b)) +
                             std::abs(platform::gfx::PixelB(a) - platform::gfx::PixelB(b));
            c.strongest = std::max(c.strongest, step / 3);
        }
    return c;
}

// Each list's first rows hold a name with a mark, drawn once with it and
// once with the bare letter of the same width: the mark's pixels differ,
// and at least one of them by half the step from the row's band to white
// (a thin accent is drawn softer than a dot; on a lit edge a mark shows
// less than a third of it).
TEST_F(HighScreenMarks, TheMarksOfTheSquadListsNamesStandOutFromTheirRows) {
    MakeHuman(Club(0));
    OpenAndInspect([&](CHighScreen& p) {
        p.Proceed();
        struct Case {
            const char* what;
            int side, slot;
            const char *marked, *bare;
        };
        // The marked capitals and small letters the names of the world hold.
        const Case cases[] = {
            {"home, O with two dots", 0, 0, "\xD6zkan", "Ozkan"},
            {"home, C with a cedilla", 0, 1, "\xC7" "etin", "Cetin"},
            {"home, a with an acute", 0, 2, "Guly\xE1s", "Gulyas"},
            {"home, A with an acute", 0, 3, "\xC1lvarez", "Alvarez"},
            {"home, S with a caron", 0, 4, "\x8Aimek", "Simek"},
            {"away, O with two dots", 1, 0, "\xD6zer", "Ozer"},
            {"away, E with an acute", 1, 5, "\xC9lber", "Elber"},
            {"away, I with an acute", 1, 6, "\xCDndio", "Indio"},
            {"away, O with an acute", 1, 7, "\xD3lafsson", "Olafsson"},
            {"away, Z with a caron", 1, 8, "\x8Eukauskas", "Zukauskas"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            CPlayer* player = Club(c.side).GetPlayer(c.slot);
            ASSERT_NE(player, nullptr);
            const std::string surname = player->Person().GetSurname();
            auto paint = [&](const char* name) {
                player->Person().SetSurname(name);
                p.m_nPanelView[static_cast<size_t>(c.side)] = 0;
                p.m_bDirty[static_cast<size_t>(c.side == 0 ? kHomePanel : kAwayPanel)] = 1;
                p.PaintPlayersPanel(c.side, false);
                return *p.PanelSurface(c.side);
            };
            const Surface bare = paint(c.bare), marked = paint(c.marked);
            player->Person().SetSurname(surname);
            // The row and the one above it, over the name's room.
            const int top = 35 + 17 * c.slot;
            const MarkContrast m =
                MarksBetween(bare, marked, top - 17, top + 17, c.side == 0 ? 38 : 68, c.side == 0 ? 145 : 176);
            EXPECT_GE(m.pixels, 2) << "the mark was drawn";
            EXPECT_GE(m.strongest, 120) << "the mark stands out from the row behind it";
        }
    });
}

}  // namespace
}  // namespace hstest
