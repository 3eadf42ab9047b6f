#pragma once
// The one vocabulary of the advisors' inbox: every code any model code
// posts, and what the advisors' texts for it say. Inbox codes are not
// string ids; each advisor screen picks its own text for a code.
#include <cstdint>

namespace inbox {

// Result streaks.
inline constexpr uint8_t kTenWithoutWin = 1, kPoorRun = 2, kTenWins = 3, kGoodRun = 4;
inline constexpr uint8_t kTenHomeWins = 5, kTenAwayWins = 7, kTenHomeWithoutWin = 9, kTenAwayWithoutWin = 11;
// Cup draws: quarter-finals, semi-final, final, any other round.
inline constexpr uint8_t kDrawnQuarterFinal = 15, kDrawnSemiFinal = 18, kDrawnFinal = 21, kDrawnRound = 24;
// Cup ties won and lost: a round before the quarter-finals, the
// quarter-final, the semi-final, the final.
inline constexpr uint8_t kWonRound = 13, kLostRound = 14, kWonQuarterFinal = 16, kLostQuarterFinal = 17,
                         kWonSemiFinal = 19, kLostSemiFinal = 20, kWonFinal = 22, kLostFinal = 23;
// League position: top, second, strong, near the bottom, bottom.
inline constexpr uint8_t kLeagueTop = 25, kLeagueSecond = 26, kLeagueStrong = 27, kLeagueLow = 28,
                         kLeagueBottom = 29;
// The season's end.
inline constexpr uint8_t kPromoted = 33, kChampions = 34, kAutoPromoted = 35, kRelegated = 37, kBottomOfAll = 38,
                         kBottomRelegated = 39, kRelegatedByDivision = 40;
// The manager's own bank account: overdrawn a lot, overdrawn, just
// overdrawn, back in credit, in credit.
inline constexpr uint8_t kBankJustOverdrawn = 48, kBankOverdrawn = 49, kBankDeepOverdrawn = 50,
                         kBankBackInCredit = 52, kBankInCredit = 53;
// His health, calm (54) to breaking down (59).
inline constexpr uint8_t kStressFirst = 54;
// The board's confidence, total (69) to lost (76): posted to a manager in
// post, so 76 speaks of his position in danger, never of a sacking.
inline constexpr uint8_t kBoardFirst = 69, kBoardLostConfidence = 76, kFansFirst = 77;
inline constexpr uint8_t kScoutReport = 85;
inline constexpr uint8_t kMissedTen = 104, kMissedTwenty = 105;
// Fitness: 106 the worst, then 107 the best down to 115.
inline constexpr uint8_t kFitnessWorst = 106, kFitnessBest = 107;
// The club's bank balance, rich to deep in debt.
inline constexpr uint8_t kClubVeryRich = 116, kClubRich = 117, kClubComfortable = 118, kClubInCredit = 119,
                         kClubOverdrawn = 122, kClubDeepOverdrawn = 123;
inline constexpr uint8_t kPopularityDown = 124, kPopularityUp = 125;
// Today's league opponents: leaders, top, bottom part, last; by form:
// no wins, few, some, many.
inline constexpr uint8_t kOpponentLeaders = 126, kOpponentTop = 127, kOpponentLow = 128, kOpponentLast = 129,
                         kOpponentFormFirst = 130;
// Any other opponents by the clubs' popularity, far weaker (134) to far
// stronger (140).
inline constexpr uint8_t kOpponentStrengthFirst = 134;
inline constexpr uint8_t kRemarkFirst = 151;
inline constexpr uint8_t kSuspended = 161, kDisciplineNineteen = 168;
// Season counters of a player, three per counter (20, 10, 5).
inline constexpr uint8_t kSeasonCounterFirst = 169, kAppearanceRunFirst = 184, kSeasonAppearancesFirst = 187;
inline constexpr uint8_t kManagerSacked = 192;
inline constexpr uint8_t kTodaysMatch = 197, kWelcomeSaturday = 198, kWelcomeMidweek = 199;
// The new season after the last: champions, promoted by place, promoted as
// a lower division's champions, play-offs won, relegated from the bottom,
// bottom of the bottom division, relegated from above the bottom.
inline constexpr uint8_t kNextSeasonChampions = 201, kNextSeasonPromoted = 203, kNextSeasonPromotedChampions = 204,
                         kNextSeasonPlayOffs = 205, kNextSeasonRelegatedBottom = 206, kNextSeasonBottomOfAll = 207,
                         kNextSeasonRelegated = 208;
inline constexpr uint8_t kFriendlyToday = 212, kNoFriendliesSlot2 = 222, kNoFriendliesSlot3 = 223;
inline constexpr uint8_t kOpeningGame = 224;
inline constexpr uint8_t kSupportersView = 248;

// A run of codes and what the advisors' texts for them say.
struct CodeRange {
    uint8_t first, last;
    const char* meaning;
};

// The whole vocabulary, in code order; codes between ranges are unused.
extern const CodeRange kCodes[];
extern const int kCodeRangeCount;
// The range holding the code; NULL for an unused code.
const CodeRange* FindCode(uint8_t code);

}  // namespace inbox
