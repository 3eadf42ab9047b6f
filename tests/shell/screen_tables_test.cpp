// The one check of the compiled screen tables: every row and definition
// points at something that exists, fits its page and its pools, and the
// rows the game's design gives hold as given.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "platform/stringtable.h"
#include "platform/window/geometry.h"
#include "shell/archive/archive.h"
#include "shell/screentables.h"
#include "ui/xbitmap.h"

namespace st = screentables;

namespace {

// Ids of zero or below never count; any other id must be a key in the platform string table.
bool HasString(int id) { return id > 0 && platform::StringTable().count(static_cast<uint32_t>(id)) != 0; }

// A face is usable only if its index lies inside kFaceSlots and its name is not empty.
bool FaceNamed(int face) { return face >= 0 && face < st::kFaceSlots && st::kFaceNames[face][0] != '\0'; }

// A null or empty path fails before the archive lookup. The lookup needs the archive indexes
// loaded, which the fixture does before each test.
bool Resolves(const char* path) { return path && path[0] && FindArchiveEntry(path).has_value(); }

// Gives the row relative to its page's first control row, so a failure reads as the page's own row
// number rather than an index into kControls.
std::string Where(int page, int row) { return "page " + std::to_string(page) + " row " + std::to_string(row); }

// Allowed labelStyle bits for text definitions. Bits 0x1 and 0x40 are absent, so a text definition
// using either fails the check below.
constexpr uint32_t kLabelStyles = 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800;

class ScreenTablesTest : public ::testing::Test {
protected:
    // The ASSERT stops the test if the indexes cannot be loaded, since every Resolves call depends
    // on them. TearDown frees them again after each test.
    void SetUp() override { ASSERT_TRUE(LoadArchiveIndexes()); }
    void TearDown() override { FreeArchiveIndexes(); }
};

// Besides captions, colours and backgrounds, this checks that each page's rows follow straight
// after the previous page's rows in kControls. Page 0 has no rows and page 1 has four, so
// FirstControlRow(1) is 0 and FirstControlRow(2) is 4.
TEST_F(ScreenTablesTest, ScreenRowsNameTheirCaptionsColoursAndBackgrounds) {
    int rows = 0;
    for (int page = 0; page < st::kPageCount; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const st::ScreenRow& s = st::kScreens[page];
        EXPECT_TRUE(HasString(s.caption)) << s.caption;
        EXPECT_GE(s.colour, 0);
        EXPECT_LT(s.colour, st::kColours);
        ASSERT_GE(s.background, 0);
        // Pages marked kNoBackground skip the name check. Any other index must be below 75,
        // because kBackgroundNames[75] is the empty entry checked at the end of the given-rows
        // test.
        if (s.background != st::kNoBackground) {
            ASSERT_LT(s.background, 75);
            EXPECT_TRUE(Resolves(st::kBackgroundNames[s.background])) << st::kBackgroundNames[s.background];
        }
        EXPECT_EQ(st::FirstControlRow(page), rows);
        rows += s.controlCount;
    }
    EXPECT_EQ(rows, st::kControlCount);
    // Page numbers outside the table give -1 rather than a row index.
    EXPECT_EQ(st::FirstControlRow(-1), -1);
    EXPECT_EQ(st::FirstControlRow(120), -1);
}

// Each row's flags choose which definition table it must be found in. The definition supplies the
// size that is checked against the page area and counted against the page's pools.
TEST_F(ScreenTablesTest, EveryControlRowFindsItsDefinitionFitsItsPageAndItsPools) {
    for (int page = 0; page < st::kPageCount; ++page) {
        const st::ScreenRow& s = st::kScreens[page];
        // Full pages allow 788 by 550 and normal pages 599 by 469. A control may end exactly on
        // the right or bottom edge.
        const platform::win::Rect area = s.fullPage ? platform::win::Rect{0, 0, 788, 550}
                                                    : platform::win::Rect{0, 0, 599, 469};
        int lists = 0, edits = 0, labels = 0, buttons = 0, records = 0;
        const int first = st::FirstControlRow(page);
        for (int r = first; r < first + s.controlCount; ++r) {
            SCOPED_TRACE(Where(page, r - first));
            const st::ControlRow& row = st::kControls[r];
            const uint32_t f = row.flags;
            int w = 0, h = 0;
            bool needsString = false;
            // The list bit is tested first, so it wins over any other bits on the row.
            if (f & 0x40) {
                const st::ListDefinition* d = st::FindList(row.definition);
                ASSERT_NE(d, nullptr);
                w = d->width, h = d->height;
                ++lists;
                // The bar is placed on the page and lies inside the list; the
                // columns end left of it.
                int right = row.x;
                // Columns stop at the first zero format. For list 0 at x 28, the columns give 28 +
                // 190 + 4 + 324 + 4 = 550, which is no more than barLeft 557. The bar then ends at
                // 571, inside the list's right edge at 28 + 550 = 578.
                for (int c = 0; c < st::kMaxColumns && d->columns[c].format; ++c) right += d->columns[c].width + d->gap;
                EXPECT_LE(right, d->barLeft);
                EXPECT_GE(d->barLeft, row.x);
                EXPECT_GE(d->barTop, row.y);
                EXPECT_LE(d->barLeft + d->barWidth, row.x + w);
                EXPECT_LE(d->barTop + d->barHeight, row.y + h);
            } else if (f & 0x200) {
                const st::EditDefinition* d = st::FindEdit(row.definition);
                ASSERT_NE(d, nullptr);
                w = d->width, h = d->height;
                ++edits;
            } else if ((f & 0x1) && !(f & 0x2)) {
                const st::TextDefinition* d = st::FindText(row.definition);
                ASSERT_NE(d, nullptr) << "text definitions lie below 500";
                w = d->width, h = d->height;
                needsString = true;
                ++((f & 0x4) ? buttons : labels);
            } else {
                // Every row reaching this branch counts as a record, whatever else it is also
                // counted as.
                ++records;
                // Either 0x10 or 0x400 makes an animated button. These are checked before 0x2, so
                // they need no other bit.
                if (f & (0x10 | 0x400)) {
                    const st::AnimButtonDefinition* d = st::FindAnimButton(row.definition);
                    ASSERT_NE(d, nullptr);
                    w = d->width, h = d->height;
                    ++buttons;
                } else if (!(f & 0x2)) {
                    needsString = true;  // a tool-tip area
                } else if (f & 0x100) {
                    const st::PushButtonDefinition* d = st::FindCheckButton(row.definition);
                    ASSERT_NE(d, nullptr);
                    w = d->width, h = d->height;
                    ++buttons;
                } else if (f & 0x4) {
                    const st::PushButtonDefinition* d = st::FindPushButton(row.definition);
                    ASSERT_NE(d, nullptr);
                    w = d->width, h = d->height;
                    needsString = (f & 0x1) != 0;
                    ++buttons;
                } else {
                    const st::NormalButtonDefinition* d = st::FindNormalButton(row.definition);
                    ASSERT_NE(d, nullptr);
                    w = d->width, h = d->height;
                    ++buttons;
                }
            }
            if (needsString) {
                EXPECT_TRUE(HasString(row.stringId)) << row.stringId;
            }
            // Bounds use the size taken from the definition, so a row that fits but whose
            // definition overflows the page still fails.
            EXPECT_GE(row.x, area.left);
            EXPECT_GE(row.y, area.top);
            EXPECT_LE(row.x + w, area.right) << "page " << page << " is " << (s.fullPage ? "full" : "normal");
            EXPECT_LE(row.y + h, area.bottom);
        }
        // Limits are checked per page, not across all pages.
        EXPECT_LE(lists, 8);
        EXPECT_LE(edits, 20);
        EXPECT_LE(labels, 500);
        EXPECT_LE(buttons, 60);
        EXPECT_LE(records, 1000);
    }
}

TEST_F(ScreenTablesTest, ListDefinitionsFitTheirColumnsAndScrollBar) {
    CXBitmap arrow;
    // The arrow bitmap is loaded once. Every list's bar width must equal the arrow's width, which
    // is 14 for list 0.
    ASSERT_TRUE(arrow.Load("gfx\\scroll\\uparrow.bmp"));
    for (int i = 0; i < st::kListCount; ++i) {
        const st::ListDefinition& d = st::kLists[i];
        SCOPED_TRACE("list " + std::to_string(d.number));
        int columns = 0;
        for (int c = 0; c < st::kMaxColumns && d.columns[c].format; ++c) {
            const st::ColumnDefinition& col = d.columns[c];
            // Columns with format bits 0x6 must name a header bitmap that is in range and
            // resolves. All other columns must hold -1.
            if (col.format & 0x6) {
                ASSERT_GE(col.headerBitmap, 0);
                ASSERT_LT(col.headerBitmap, st::kHeaderSlots);
                EXPECT_TRUE(Resolves(st::kHeaderNames[col.headerBitmap]));
            } else {
                EXPECT_EQ(col.headerBitmap, -1) << "only picture and blob columns name a header bitmap";
            }
            EXPECT_TRUE(HasString(col.heading));
            EXPECT_TRUE(HasString(col.text2));
            ++columns;
        }
        EXPECT_GE(columns, 1);
        EXPECT_EQ(d.barWidth, arrow.GetWidth()) << "the bar draws the scroll arrows";
        // For list 0, 3 × 14 + 1 = 43, well under its bar height of 288.
        EXPECT_GE(d.barHeight, 3 * d.barWidth + 1);
        // Row size is in points and is turned into pixels at 96 per 72. Size 11 gives 14.67,
        // rounded up to 15, which fits the row height of 23.
        EXPECT_GE(d.rowHeight, static_cast<int>(std::ceil(d.rowSize * 96.0 / 72.0)));
        EXPECT_TRUE(FaceNamed(d.rowFace));
        EXPECT_TRUE(FaceNamed(d.headerFace));
    }
}

TEST_F(ScreenTablesTest, EditTextAndButtonDefinitionsResolve) {
    std::set<int> numbers;
    for (int i = 0; i < st::kEditCount; ++i) {
        EXPECT_TRUE(FaceNamed(st::kEdits[i].face)) << "edit " << st::kEdits[i].number;
        // insert reports false on a duplicate, so two edits with the same number fail.
        EXPECT_TRUE(numbers.insert(st::kEdits[i].number).second);
    }
    for (int i = 0; i < st::kTextDefinitions; ++i) {
        const st::TextDefinition& t = st::kTexts[i];
        // A negative number marks an empty place and is skipped. Every other entry must sit at the
        // index equal to its number.
        if (t.number < 0) continue;
        EXPECT_EQ(t.number, i);
        EXPECT_TRUE(FaceNamed(t.face)) << "text " << i;
        // Any bit outside kLabelStyles fails. For example, 0x22 passes as 0x2 | 0x20.
        EXPECT_EQ(t.labelStyle & ~kLabelStyles, 0u) << "text " << i;
    }
    // The index is bounds-checked before kBitmapNames is read.
    auto resolves = [](int index) {
        return index >= 0 && index < st::kBitmapSlots && Resolves(st::kBitmapNames[index]);
    };
    numbers.clear();
    for (int i = 0; i < st::kNormalButtonCount; ++i) {
        EXPECT_TRUE(resolves(st::kNormalButtons[i].number));
        EXPECT_TRUE(numbers.insert(st::kNormalButtons[i].number).second);
    }
    using Table = std::pair<const st::PushButtonDefinition*, int>;
    // Push and check buttons share one definition type but are checked as separate tables. A
    // number may repeat across the two tables but not within one. The number, second and third
    // fields are all bitmap indexes.
    for (auto [table, count] : {Table{st::kPushButtons, st::kPushButtonCount},
                                Table{st::kCheckButtons, st::kCheckButtonCount}}) {
        numbers.clear();
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE("button " + std::to_string(table[i].number));
            EXPECT_TRUE(resolves(table[i].number));
            EXPECT_TRUE(resolves(table[i].second));
            EXPECT_TRUE(resolves(table[i].third));
            EXPECT_TRUE(numbers.insert(table[i].number).second);
        }
    }
    numbers.clear();
    for (int i = 0; i < st::kAnimButtonCount; ++i) {
        const st::AnimButtonDefinition& a = st::kAnimButtons[i];
        SCOPED_TRACE("animated " + std::to_string(a.number));
        EXPECT_GE(a.frames, 1);
        // The pass time in milliseconds must be at least the frame count.
        EXPECT_GE(a.passMs, a.frames);
        ASSERT_GE(a.number, 0);
        ASSERT_LT(a.number, st::kBitmapSlots);
        // Each bitmap name is used as a printf format with the frame number. A name ending in
        // %02d.bmp gives 00.bmp for frame 0 and 01.bmp for frame 1. Paths longer than 199
        // characters are cut short.
        for (int f = 0; f < a.frames; ++f) {
            char path[200];
            std::snprintf(path, sizeof path, st::kBitmapNames[a.number], f);
            EXPECT_TRUE(Resolves(path)) << path;
        }
        EXPECT_TRUE(numbers.insert(a.number).second);
    }
}

TEST_F(ScreenTablesTest, TheGivenRowsHoldAsGiven) {
    // Page 1, "Cup Schedule": two titles, the list, the empty-list line.
    ASSERT_EQ(st::kScreens[0].controlCount, 0);
    ASSERT_EQ(st::kScreens[1].controlCount, 4);
    // Fields are in the order definition, string id, x, y, flags, matching the comparisons below.
    const st::ControlRow want[4] = {{119, 29000, 30, 61, 0x1},
                                    {119, 10002, 30, 22, 0x1},
                                    {0, 21721, 28, 119, 0x40},
                                    {1, 735, 0, 230, 0x801}};
    for (int i = 0; i < 4; ++i) {
        const st::ControlRow& r = st::kControls[st::FirstControlRow(1) + i];
        EXPECT_EQ(r.definition, want[i].definition);
        EXPECT_EQ(r.stringId, want[i].stringId);
        EXPECT_EQ(r.x, want[i].x);
        EXPECT_EQ(r.y, want[i].y);
        EXPECT_EQ(r.flags, want[i].flags);
    }
    const st::ListDefinition* list = st::FindList(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->width, 550);
    EXPECT_EQ(list->height, 322);
    EXPECT_EQ(list->rowHeight, 23);
    EXPECT_EQ(list->gap, 4);
    EXPECT_EQ(list->rowFace, 6);
    EXPECT_EQ(list->rowSize, 11);
    EXPECT_EQ(list->headerFace, 2);
    EXPECT_EQ(list->barLeft, 557);
    EXPECT_EQ(list->barHeight, 288);
    EXPECT_EQ(list->barWidth, 14);
    // A format of 0 in column 2 ends the list, so list 0 has exactly two columns.
    EXPECT_EQ(list->columns[0].format, 0x101u);
    EXPECT_EQ(list->columns[0].width, 190);
    EXPECT_EQ(list->columns[0].heading, 30100);
    EXPECT_EQ(list->columns[1].format, 0x1u);
    EXPECT_EQ(list->columns[1].width, 324);
    EXPECT_EQ(list->columns[1].heading, 30101);
    EXPECT_EQ(list->columns[2].format, 0u);
    EXPECT_EQ(platform::LoadString(30100), "Date");
    EXPECT_EQ(platform::LoadString(30101), "Round");
    EXPECT_EQ(platform::LoadString(735), "No Data Available");

    const st::TextDefinition* t0 = st::FindText(0);
    ASSERT_NE(t0, nullptr);
    EXPECT_EQ(t0->width, 490);
    EXPECT_EQ(t0->height, 28);
    EXPECT_EQ(t0->labelStyle, 0x22u);
    EXPECT_EQ(t0->background.r, 100);
    // Text definitions are numbered below 500, so 500 finds nothing.
    EXPECT_EQ(st::FindText(500), nullptr);
    EXPECT_EQ(st::FindText(2), nullptr) << "an empty place is no definition";

    const st::PushButtonDefinition* check = st::FindCheckButton(4);
    ASSERT_NE(check, nullptr);
    // The check button's second and third fields index the on and off pictures. The disabled
    // picture is at index 4, the button's own number.
    EXPECT_EQ(std::string(st::kBitmapNames[check->second]), "gfx\\buttons\\check_on.bmp");
    EXPECT_EQ(std::string(st::kBitmapNames[check->third]), "gfx\\buttons\\check_off.bmp");
    EXPECT_EQ(std::string(st::kBitmapNames[4]), "gfx\\buttons\\check_dis.bmp");
    const st::PushButtonDefinition* push = st::FindPushButton(25);
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->width, 126);
    EXPECT_EQ(push->height, 29);
    const st::AnimButtonDefinition* anim = st::FindAnimButton(170);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->frames, 2);
    EXPECT_EQ(anim->passMs, 1500);
    EXPECT_EQ(std::string(st::kBitmapNames[171]), "gfx\\animation\\menuanim\\credits%02d.bmp");

    EXPECT_EQ(std::string(st::FindEditText(2)), "21");
    EXPECT_EQ(std::string(st::FindEditText(5)), "0");
    // String id 0 has no edit text, and neither does any id past the end of the table.
    EXPECT_EQ(st::FindEditText(0), nullptr);
    EXPECT_EQ(st::FindEditText(23239), nullptr) << "string ids past the table are no entry";
    EXPECT_EQ(std::string(st::kFaceNames[4]), "Haettenschweiler");
    EXPECT_EQ(std::string(st::kHeaderNames[2]), "gfx\\temp\\s10trophy.bmp");
    EXPECT_EQ(std::string(st::kHeaderNames[3]), "gfx\\temp\\blank.bmp") << "picture columns without a heading";
    // The three names 68 to 70 are one picture.
    EXPECT_EQ(std::string(st::kBackgroundNames[68]), "gfx\\backgrounds\\114.bmp");
    EXPECT_EQ(std::string(st::kBackgroundNames[70]), "gfx\\backgrounds\\114.bmp");
    EXPECT_EQ(std::string(st::kBackgroundNames[74]), "gfx\\backgrounds\\120.bmp");
    // The entry at 75 is empty, which is why the first test bounds background indexes below 75.
    EXPECT_STREQ(st::kBackgroundNames[75], "");
}

// This is a plain test without the fixture, so no archive indexes are loaded and only table
// strings are compared. The lambda returns an empty string for any index outside the background
// slots. That makes the finance-page check fail both for such an index and for an empty name.
TEST(ScreenTableRows, TheKitEditorAndTheAccountsChartTakeTheirRowsBackgrounds) {
    auto background = [](int page) -> std::string {
        const int b = st::kScreens[page].background;
        return b >= 0 && b < st::kBackgroundSlots ? st::kBackgroundNames[b] : "";
    };
    EXPECT_EQ(background(72), "gfx\\backgrounds\\74.bmp") << "the kit editor's row, not the picture its page names";
    EXPECT_EQ(background(113), "gfx\\backgrounds\\114.bmp");
    EXPECT_EQ(background(116), "gfx\\backgrounds\\114.bmp") << "Manager Vacancies shares the accounts chart's panel";
    for (int page : {7, 21, 25, 38, 103}) EXPECT_NE(background(page), "") << "finance page " << page;
}

}  // namespace
