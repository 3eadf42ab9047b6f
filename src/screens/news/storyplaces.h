#pragma once
// The story places of the paper's pages: the page that prints each, the
// story table and entry it prints, where its headline box stands and what
// it takes. The pages print their stories from this table and in its boxes,
// and the day's headlines are placed by it, so that a headline placed is a
// headline printed in the box it was chosen to fit.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "screens/news/newsscreen.h"

namespace newspaper {

enum class StoryTable : uint8_t { kLong, kShort, kFeature };
// The entries of the long, short and feature tables.
inline constexpr size_t kTableEntries[3] = {24, 10, 10};

enum class StoryPage : uint8_t { kFront, kBack, kFixtures, kTable };

// A place on its page. The spreads' places stand once for each division.
enum class StoryPlace : uint8_t {
    kFrontLead,     // across the front page's top, unless the country's story leads
    kFrontSecond,   // across the page under the lead (layouts 0 and 1)
    kFrontShort,    // the second story of two side by side (layouts 2 to 4)
    kFrontFeature,  // the narrow third beside it
    kBackLead,
    kBackSecond,
    kBackShort,
    kBackFeature,
    kOverFixtures,  // above the fixtures list, when it leaves room
    kOverResults,   // above the results list, when it leaves room
    kTableRight,    // the table spread's right page, on a day without results
    kTableFeature,  // beside the leading scorers, on a day with results
    kCount
};

// The longest headline a place takes. A long box's two lines keep their
// size and leave room for the byline and the picture under them; the lead
// takes any headline whose two lines fit its box, smaller.
inline constexpr uint8_t kLongChars = 49, kShortChars = 23, kFeatureChars = 20;
inline constexpr uint8_t kAnyLength = 0;

// A long box may take any of the headline faces.
inline constexpr unsigned kAnyFace = 1u << CNewsScreen::kArial | 1u << CNewsScreen::kHaettenschweiler |
                                     1u << CNewsScreen::kTimes | 1u << CNewsScreen::kArialBlack;
// The lead takes one of two faces by the day's rolls.
inline constexpr unsigned kLeadFace = 1u << CNewsScreen::kArial | 1u << CNewsScreen::kHaettenschweiler;
inline constexpr unsigned kShortFace = 1u << CNewsScreen::kArialBlack;
inline constexpr unsigned kFeatureFace = 1u << CNewsScreen::kHaettenschweiler;

// A headline box's left and right edges on its page, in pixels.
struct StoryBox {
    int left, right;
    constexpr int Width() const { return right - left; }
};

// The two stories side by side under the lead (layouts 2 to 4) stand one
// way round or the other: the short story first and the narrow feature
// beside it, or the feature at the page's left.
enum SideBySide : uint8_t { kShortFirst, kFeatureFirst };

struct StoryPlaceRow {
    StoryPlace place;
    StoryPage page;
    StoryTable table;
    uint8_t entry;        // the page's entry, or division 0's spread's
    uint8_t perDivision;  // entries from one division's spread to the next's
    StoryBox box[2];      // its box, by SideBySide for the stories side by side
    unsigned faces;       // the faces the box may take, a bit for each
    uint8_t maxChars;     // the longest headline it takes, or kAnyLength
};

inline constexpr StoryPlaceRow kStoryPlaces[] = {
    // place                    page                  table                 entry, per division, boxes, faces, chars
    {StoryPlace::kFrontLead,    StoryPage::kFront,    StoryTable::kLong,     0, 0, {{159, 444}, {159, 444}}, kLeadFace,    kAnyLength},
    {StoryPlace::kFrontSecond,  StoryPage::kFront,    StoryTable::kLong,     1, 0, {{159, 444}, {159, 444}}, kAnyFace,     kLongChars},
    {StoryPlace::kFrontShort,   StoryPage::kFront,    StoryTable::kShort,    0, 0, {{159, 328}, {278, 444}}, kShortFace,   kShortChars},
    {StoryPlace::kFrontFeature, StoryPage::kFront,    StoryTable::kFeature,  0, 0, {{333, 444}, {159, 270}}, kFeatureFace, kFeatureChars},
    {StoryPlace::kBackLead,     StoryPage::kBack,     StoryTable::kLong,     2, 0, {{159, 444}, {159, 444}}, kAnyFace,     kLongChars},
    {StoryPlace::kBackSecond,   StoryPage::kBack,     StoryTable::kLong,     3, 0, {{159, 444}, {159, 444}}, kAnyFace,     kLongChars},
    {StoryPlace::kBackShort,    StoryPage::kBack,     StoryTable::kShort,    1, 0, {{159, 328}, {278, 444}}, kShortFace,   kShortChars},
    {StoryPlace::kBackFeature,  StoryPage::kBack,     StoryTable::kFeature,  1, 0, {{333, 444}, {159, 270}}, kFeatureFace, kFeatureChars},
    {StoryPlace::kOverFixtures, StoryPage::kFixtures, StoryTable::kLong,     4, 2, {{11, 296}, {11, 296}},   kAnyFace,     kLongChars},
    {StoryPlace::kOverResults,  StoryPage::kFixtures, StoryTable::kLong,     5, 2, {{309, 594}, {309, 594}}, kAnyFace,     kLongChars},
    {StoryPlace::kTableRight,   StoryPage::kTable,    StoryTable::kLong,    12, 1, {{309, 594}, {309, 594}}, kAnyFace,     kLongChars},
    {StoryPlace::kTableFeature, StoryPage::kTable,    StoryTable::kFeature,  2, 1, {{309, 420}, {309, 420}}, kFeatureFace, kFeatureChars},
};
static_assert(std::size(kStoryPlaces) == static_cast<size_t>(StoryPlace::kCount));

// The spreads of the paper's four divisions at most.
inline constexpr int kSpreadDivisions = 4;

constexpr const StoryPlaceRow& PlaceRow(StoryPlace place) { return kStoryPlaces[static_cast<size_t>(place)]; }

// A place's headline box: the stories side by side stand as `side` has them.
constexpr StoryBox PlaceBox(StoryPlace place, SideBySide side = kShortFirst) { return PlaceRow(place).box[side]; }

// The narrowest box a place's headline is set in, whichever way round.
constexpr int NarrowestWidth(const StoryPlaceRow& row) {
    return row.box[0].Width() < row.box[1].Width() ? row.box[0].Width() : row.box[1].Width();
}

constexpr size_t PlaceEntry(const StoryPlaceRow& row, int division) {
    const bool spread = row.page == StoryPage::kFixtures || row.page == StoryPage::kTable;
    return row.entry + static_cast<size_t>(spread ? division : 0) * row.perDivision;
}

// The text of the front and back pages, and of each half of a spread.
inline constexpr StoryBox kSinglePage{159, 444}, kLeftHalf{11, 296}, kRightHalf{309, 594};

constexpr bool Within(StoryBox box, StoryBox page) { return box.left >= page.left && box.right <= page.right; }

// Each row stands at its place's index, its boxes on its page; every place
// of every division's spread reads an entry of its table that no other
// place reads.
constexpr bool StoryPlacesHold() {
    for (size_t i = 0; i < std::size(kStoryPlaces); ++i) {
        const StoryPlaceRow& a = kStoryPlaces[i];
        if (static_cast<size_t>(a.place) != i) return false;
        const bool spread = a.page == StoryPage::kFixtures || a.page == StoryPage::kTable;
        if (!spread && a.perDivision != 0) return false;
        for (const StoryBox& box : a.box) {
            const bool onPage = spread ? Within(box, kLeftHalf) || Within(box, kRightHalf) : Within(box, kSinglePage);
            if (box.Width() <= 0 || !onPage) return false;
        }
        for (int d = 0; d < kSpreadDivisions; ++d) {
            if (PlaceEntry(a, d) >= kTableEntries[static_cast<size_t>(a.table)]) return false;
            for (size_t j = 0; j < std::size(kStoryPlaces); ++j)
                for (int e = 0; e < kSpreadDivisions; ++e) {
                    const StoryPlaceRow& b = kStoryPlaces[j];
                    if ((i != j || d != e) && a.table == b.table && PlaceEntry(a, d) == PlaceEntry(b, e) &&
                        (i != j || spread))
                        return false;
                }
        }
    }
    return true;
}
static_assert(StoryPlacesHold());

}  // namespace newspaper
