#include "soccerclasses/career/advisorwords.h"

#include <gtest/gtest.h>

#include "soccerclasses/people/injury.h"

namespace {

// A word a text puts after a name is said once where the name ends in it or
// holds it, in either case; any other name keeps the text's "Cup". A
// division's name says what it is, whatever it is called.
TEST(AdvisorWords, ANameIsNotFollowedByAWordItHolds) {
    struct Case {
        const char* format;
        const char* name;
        const char* read;
    } cases[] = {
        {"knocked out of the %1!s! Cup so soon.", "Scotland League Cup",
         "knocked out of the Scotland League Cup so soon."},
        {"knocked out of the %1!s! Cup so soon.", "National", "knocked out of the National Cup so soon."},
        {"has lost the %1!s! Cup Final.", "Norway Cup", "has lost the Norway Cup Final."},
        {"the new season in the %1!s! division.", "Second Division", "the new season in the Second Division."},
        {"the new season in the %1!s! division.", "Division 1", "the new season in the Division 1."},
        {"the new season in the %1!s! division.", "Premier League", "the new season in the Premier League."},
        {"the new season in the %1!s! division.", "Serie A", "the new season in the Serie A."},
        {"the %1!s! Cupboard", "Scotland Cup", "the Scotland Cup Cupboard"},
        {"the %1!s! divisional", "Serie A", "the Serie A divisional"},
        {"the %1!s! Cup", "Cupar Athletic", "the Cupar Athletic Cup"},
        {"%2!s! and the %1!s! Cup", "Scotland Cup", "Rovers and the Scotland Cup"},
        // A shield, a super cup and the play-offs are cups of their own.
        {"won the %1!s! Cup.", "Charity Shield", "won the Charity Shield."},
        {"won the %1!s! Cup.", "German Supercup", "won the German Supercup."},
        {"won the %1!s! Cup.", "Greece Super Cup", "won the Greece Super Cup."},
        {"the %1!s! Cup Final.", "First Division Play-offs", "the First Division Play-offs Final."},
        {"the %1!s! division.", "Shield Division", "the Shield Division."},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatAdvisorMessage(c.format, c.name, "Rovers", ""), c.read) << c.format;
    // The advisors' own texts, read through the string table.
    EXPECT_EQ(FormatAdvisorMessageId(33039, "Scotland League Cup", "", ""),
              "The board are disappointed that the club has been knocked out of the Scotland League Cup.  They will be "
              "hoping for far better things next year.");
    EXPECT_EQ(FormatAdvisorMessageId(33247, "Serie A", "", ""),
              "The fans are really looking forwards to the new season in the Serie A.  Let's hope we can make a good "
              "start to boost the teams confidence.");
}

// One week is "1 week"; an injury's name takes its own article: none for a
// plural or a condition, "an" before a vowel. Other names and counts keep
// the text's words.
TEST(AdvisorWords, AnInjuryLineCountsOneWeekAndTakesTheNamesArticle) {
    struct Case {
        const char* weeks;
        const char* injury;
        const char* read;
    } cases[] = {
        {"1", "pulled muscle", "Bad news boss, B.Lund will be out for 1 week with a pulled muscle."},
        {"3", "pulled muscle", "Bad news boss, B.Lund will be out for 3 weeks with a pulled muscle."},
        {"11", "bruised ribs", "Bad news boss, B.Lund will be out for 11 weeks with bruised ribs."},
        {"2", "broken ribs", "Bad news boss, B.Lund will be out for 2 weeks with broken ribs."},
        {"2", "tendonitis", "Bad news boss, B.Lund will be out for 2 weeks with tendonitis."},
        {"1", "abdominal stomach pull", "Bad news boss, B.Lund will be out for 1 week with an abdominal stomach pull."},
        {"4", "pulled hamstring", "Bad news boss, B.Lund will be out for 4 weeks with a pulled hamstring."},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatAdvisorMessageId(48023, "B.Lund", c.weeks, c.injury), c.read);
    EXPECT_EQ(FormatAdvisorMessageId(48026, "B.Lund", "bruised ribs", "1"),
              "B.Lund is responding well to treatment to his bruised ribs and should be fit again in about 1 week's "
              "time.");
    EXPECT_EQ(FormatAdvisorMessageId(48027, "B.Lund", "1", ""), "B.Lund will be match fit in 1 week's time.");
    EXPECT_EQ(FormatAdvisorMessageId(48027, "B.Lund", "2", ""), "B.Lund will be match fit in 2 weeks time.");
    // Only an injury's name changes the article; only a count of one the noun.
    EXPECT_EQ(FormatAdvisorMessage("with a %1!s! for %2!s! weeks", "ostrich", "21", ""), "with a ostrich for 21 weeks");
    EXPECT_EQ(FormatAdvisorMessage("had a %1!s!", "abdominal stomach pull", "", ""), "had an abdominal stomach pull");
    EXPECT_EQ(FormatAdvisorMessage("with a %1!s!, %1!s!", "bruised ribs", "", ""), "with bruised ribs, bruised ribs");
    EXPECT_EQ(FormatAdvisorMessage("Gala %1!s!", "bruised ribs", "", ""), "Gala bruised ribs");
}

// The injury table's own status line takes the same article: the text
// without one carries the name's own.
TEST(AdvisorWords, AnInjurysStatusLineTakesTheNamesArticle) {
    struct Case {
        uint8_t kind;
        uint8_t timeLeft;
        const char* read;
    } cases[] = {
        {6, 3, "is unavailable because of a pulled muscle. He is expected to resume training in 1 week."},
        {1, 3, " is unavailable because of bruised ribs. He is expected to resume training in 1 week."},
        {8, 3, " is unavailable because of an abdominal stomach pull. He is expected to resume training in 1 week."},
        {12, 9, "is unavailable because of broken ribs.  He is expected to resume training in 4 weeks."},
        {13, 9, "is unavailable because of a pulled hamstring. He is expected to resume training in 4 weeks."},
        {16, 9, "is unavailable because of tendonitis.  He is expected to resume training in 4 weeks."},
    };
    for (const Case& c : cases) {
        CInjury injury;
        injury.m_Kind = c.kind;
        injury.m_TimeLeft = c.timeLeft;
        injury.m_Severity = 100;
        EXPECT_EQ(injury.GetStatusText(), c.read);
    }
}

}  // namespace
