/*
 * Checks the message formatter with whole-string comparisons: numbered inserts in the %n!spec!
 * form filled from a list of mixed-kind arguments, %% escapes, conversion between an insert's kind
 * and its argument's kind, missing arguments, conversions kept away from printf, count-dependent
 * noun endings in texts looked up by id, and the printf-style helper.
 */
#include "platform/msgformat.h"

#include <gtest/gtest.h>

#include "platform/trace.h"

namespace {

// One shared argument list serves every case: position 3 is the integer 7, 4 is 2.5 and 6 is 60,
// so "%3!.2d!" pads 7 to "07" and "%6!d!%%" gives "60%". Two-digit indices such as %10 must read
// as ten, not as %1 followed by a literal 0.
TEST(MessageFormat, FillsNumberedInserts) {
    struct Case {
        const char* format;
        std::string expect;
    } cases[] = {
        {"%1!s! (%2!s!) has resumed training.", "Jan Kowal (Rovers) has resumed training."},
        {"%3!d! weeks", "7 weeks"},
        {"%3!.2d!:%3!.2d!", "07:07"},
        {"%2!s! before %1!s!", "Rovers before Jan Kowal"},
        {"%6!d!%%", "60%"},
        {"100%% sure", "100% sure"},
        {"%1 and %2", "Jan Kowal and Rovers"},
        {"%10!s!-%11!s!", "ten-eleven"},
        {"%4!.1f!", "2.5"},
        {"no inserts", "no inserts"},
        {"trailing %", "trailing %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::FormatMessage(c.format, {"Jan Kowal", "Rovers", 7, 2.5, "five", 60, "7",
                                                     "8", "9", "ten", "eleven"}),
                  c.expect)
            << c.format;
    }
}

// The conversion and the argument may disagree: a number under !s! prints as decimal text, a
// string under !d! prints as written, and the double 2.5 under !d! truncates to 2.
TEST(MessageFormat, ConvertsBetweenKindsInsteadOfMisreading) {
    EXPECT_EQ(platform::FormatMessage("%1!s!/%2!d!", {12, "34"}), "12/34");
    EXPECT_EQ(platform::FormatMessage("%1!s!|%1!d!|%1!i!|%2!s!|%3!s!|%3!d!", {-42, 1234567890123LL, 2.5}),
              "-42|-42|-42|1234567890123|2.5|2");
}

// A message carries three texts while some of its lines name a fourth: the
// inserts beyond the arguments read as empty, and the trace says so.
TEST(MessageFormat, MissingArgumentsAreEmptyAndTraced) {
    // The capture collects trace lines while it lives; the first call, one argument short, must
    // leave exactly one line.
    platform::TraceCapture trace;
    EXPECT_EQ(platform::FormatMessage("%1!s! and %2!d!", {"only"}), "only and ");
    EXPECT_EQ(trace.Lines().size(), 1u);
    EXPECT_EQ(platform::FormatMessage("%1!s!, %2!s!, %3!s! and %4!s!.", {"A", "B", "C"}), "A, B, C and .");
}

// Both specs would make printf write through or read arguments that were never passed; the
// formatter prints the argument as plain text instead.
TEST(MessageFormat, UnsafeConversionsAreNeverPassedToPrintf) {
    EXPECT_EQ(platform::FormatMessage("%1!n!", {"x"}), "x");
    EXPECT_EQ(platform::FormatMessage("%1!%s%s%s!", {"x"}), "x");
}

// "1 match(es)" on a box reads unfinished: the shipped texts' counted
// nouns take the number's form.
TEST(MessageFormat, ACountedNounTakesTheNumbersForm) {
    struct Case {
        int count;
        const char* expected;
    };
    // Counts 1, 3, 11 and 0 cover the singular and the plural; zero takes the plural.
    for (const Case c : {Case{1, "has been suspended for 1 match starting immediately."},
                         Case{3, "has been suspended for 3 matches starting immediately."},
                         Case{11, "has been suspended for 11 matches starting immediately."},
                         Case{0, "has been suspended for 0 matches starting immediately."}}) {
        const std::string text = platform::FormatMessageId(44, {"Smith", c.count, "Rovers"});
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    }
    EXPECT_NE(platform::FormatMessageId(253, {"Smith", "Rovers", 1}).find("approx 1 week."), std::string::npos);
    EXPECT_NE(platform::FormatMessageId(253, {"Smith", "Rovers", 21}).find("approx 21 weeks."), std::string::npos);
    // A marker changes only on a noun that follows a number: "2 season(s)" becomes "seasons",
    // while "player(s)", bare markers and "1(s)" with no noun between stay as written.
    EXPECT_EQ(platform::CountNouns("for 2 season(s) and player(s)"), "for 2 seasons and player(s)");
    EXPECT_EQ(platform::CountNouns("(s) (es) 1(s)"), "(s) (es) 1(s)");
}

TEST(MessageFormat, PrintfStyleTexts) {
    EXPECT_EQ(platform::StrPrintf("ERROR! Cannot find file : %s", "Data\\Clubs.bin"),
              "ERROR! Cannot find file : Data\\Clubs.bin");
    EXPECT_EQ(platform::StrPrintf("Player Not Willing to transfer :- MINWEEKSATCLUB (%d)\n", 12),
              "Player Not Willing to transfer :- MINWEEKSATCLUB (12)\n");
    // Around the length where the text no longer fits a first short buffer.
    for (size_t n : {0u, 1u, 254u, 255u, 256u, 257u, 5000u}) {
        const std::string text = std::string(n, 'a') + "";
        // Each length plus the "|7" suffix must come back whole, whether or not the text fits the
        // first buffer.
        EXPECT_EQ(platform::StrPrintf("%s|%d", text.c_str(), 7), text + "|7") << n;
    }
}

}  // namespace
