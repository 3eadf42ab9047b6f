// Names too long for their room in the running program, on pages opened
// with the real mouse: Club Transfers ends a long club name with "." inside
// its column, and Team Selection keeps the front of a marked man's name and
// cuts its end, as every list and label of the game cuts a name.
#include <gtest/gtest.h>

#include <string>

#include "platform/window/ui.h"
#include "screens/player/playerscreen.h"
#include "screens/squad/squadselectscreen.h"
#include "shell/screenglobals.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/player.h"
#include "support/drawn_text.h"
#include "support/human_game_app.h"
#include "ui/cuttext.h"
#include "ui/listcontrol.h"

namespace {

using namespace platform::win;
using testsupport::InkOfColour;
using testsupport::InkOfText;
using testsupport::SameInk;

constexpr uint32_t kSquadHub = 19411, kClubHub = 19412;

class CutNames : public testsupport::HumanGameApp {
protected:
    // A hub opened from the tool bar, then its section button `button`.
    void HubSection(uint32_t hub, Point button) {
        ASSERT_TRUE(ClickToolBarCommand(hub));
        ClickAt(button);
    }
    // What the frame shows in a rectangle of the page.
    testsupport::TextInk Shown(const Rect& onPage, platform::gfx::ColourRef colour) {
        Ui::Get().PresentNow();
        const Point topLeft = ToMain(Point{onPage.left, onPage.top});
        return InkOfColour(backend->LastFrame(),
                           Rect::XYWH(topLeft.x, topLeft.y, onPage.Width(), onPage.Height()),
                           colour);
    }
    int PageToMainX(int x) { return ToMain(Point{x, 0}).x; }
};

// A buyer whose name is too long for Club Transfers' first column, cut
// where the letter before the cut is a "š": the name ends with "." inside
// the column and keeps every letter that fits.
TEST_F(CutNames, ClubTransfersEndsALongClubNameWithADotInsideItsColumn) {
    CPlayer* man = club->GetPlayer(20);
    ASSERT_NE(man, nullptr);

    HubSection(kClubHub, {23 + 98 * 4 + 42, 378 + 42});  // "Club Transfers"
    auto* page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetPage(), CPlayerScreen::kClubTransfersPage);
    CListControl& list = *page->GetPageList(0);
    const platform::gfx::FontRef font = list.GetRowFont();
    ASSERT_TRUE(font);
    const int room = list.GetColumnWidth(0) - 4;

    // The longest start of the filler that fits with its dot, then an "š"
    // that does not.
    const std::string filler = "Nogometni Klub Gornji Vranjevci Podravski";
    std::string start;
    for (char c : filler)
        if (font->Measure(start + c + ".") <= room)
            start += c;
        else
            break;
    const std::string name = start + '\x9A' + "ice";
    ASSERT_GT(font->Measure(start + "\x9A."), room) << "the cut falls on the \x9A";
    ASSERT_NE(start.back(), ' ');
    // The sale's line in the club's log, as a sale writes it.
    club->TransferHistory(1).Add(man->GetName(), club->GetName(), 250000, name,
                                 CClub::FindWorldIndex(*man));

    // Players Sold, opened again with the sale.
    HubSection(kClubHub, {23 + 98 * 4 + 42, 378 + 42});
    page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    CListControl& shown = *page->GetPageList(0);
    int row = -1;
    for (int r = 0; r < shown.GetRowCount(); ++r)
        if (name == shown.GetItemText(r, 0)) row = r;
    ASSERT_GE(row, 0) << "the sale is listed";
    // The row's band, found by hit testing the list as the mouse does.
    const Rect area = shown.GetListRect();
    const int x = area.left + 2;
    int top = -1, bottom = -1;
    for (int y = area.top; y < area.bottom; ++y)
        if (shown.RowFromPoint(x, y) == row) {
            if (top < 0) top = y;
            bottom = y + 1;
        }
    ASSERT_GE(top, 0) << "the row is in view";
    const std::string expected = start + ".";
    const testsupport::TextInk ink =
        Shown(Rect{area.left, top, area.left + shown.GetColumnWidth(0), bottom}, 0xFFFFFF);
    ASSERT_GE(ink.left, 0) << "the name was drawn";
    EXPECT_LT(ink.left + static_cast<int>(ink.height.size()), PageToMainX(area.left + room + 2))
        << "the letters stop short of the column's edge";
    EXPECT_TRUE(SameInk(ink, InkOfText(font, expected, 0xFFFFFF, PageToMainX(area.left + 2))))
        << "drawn as \"" << expected << "\"";
}

// A suspended man's name beside his mark: the front of the name stays and
// its end gives way to ".".
TEST_F(CutNames, TeamSelectionCutsAMarkedMansNameAtItsEnd) {
    CPlayer* man = nullptr;
    for (int s = 1; s < 12 && !man; ++s) man = club->GetPlayer(s);
    ASSERT_NE(man, nullptr);
    man->Person().SetForename("D");
    man->Person().SetSurname("Van der Walderhoven-Brinkman");
    man->m_Suspension = 2;
    const std::string name = man->GetName();

    HubSection(kSquadHub, {27 + 42, 378 + 42});  // "Team Selection"
    auto* page = dynamic_cast<CSquadSelectScreen*>(manager->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    const int slot = club->FindSlotOfPlayer(static_cast<uint16_t>(CClub::FindWorldIndex(*man)));
    int index = -1;
    for (size_t r = 0; r < page->GetRows().size(); ++r)
        if (page->GetRows()[r].slot == slot) index = static_cast<int>(r);
    const int onScreen = index - page->GetScrollBar().position;
    ASSERT_GE(onScreen, 0);
    ASSERT_LT(onScreen, page->GetTable().visibleRows);
    ASSERT_NE(page->GetRowIcon(index), nullptr) << "his mark is drawn";

    using Select = CSquadSelectScreen;
    const auto& starts = page->GetTable().columnStart;
    const int left = Select::kTableX + starts[1];
    const int room = starts[2] - starts[1] - 10 - Select::kIconWidth;
    const platform::gfx::FontRef font = page->GetPageFont(0);
    ASSERT_TRUE(font);
    ASSERT_GT(font->Measure(name), room) << "too long beside the mark";
    const std::string expected = CutWithDot(font, name, room);
    EXPECT_EQ(expected.rfind("D.Van der", 0), 0u) << expected;
    EXPECT_EQ(expected.back(), '.');

    const SurfaceTableCell& cell = page->GetTable().cells[size_t(index)][1];
    const bool lit = page->GetScrollBar().requested == index;
    const SurfaceRgb rgb = lit ? cell.highlight : cell.normal;
    const platform::gfx::ColourRef colour = platform::gfx::RGB(rgb.red, rgb.green, rgb.blue);
    const int top = Select::kTableTop + onScreen * Select::kRowHeight;
    const testsupport::TextInk ink = Shown(
        Rect{left, top, Select::kTableX + starts[2] - Select::kIconWidth, top + Select::kRowHeight},
        colour);
    ASSERT_GE(ink.left, 0) << "the name was drawn";
    // The table writes a left-aligned cell two pixels into its column.
    EXPECT_TRUE(SameInk(ink, InkOfText(font, expected, colour, PageToMainX(left + 2))))
        << "drawn as \"" << expected << "\"";
}

}  // namespace
