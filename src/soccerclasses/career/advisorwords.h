#pragma once
// The advisors' texts are written round their inserts ("the %1!s! Cup",
// "out for %2!s! weeks with a %3!s!"), while an insert may already say the
// word the text adds, count one week, or name an injury that takes another
// article. These words are fitted to the inserts a line carries, so that a
// sentence says a word once, one week is "1 week" and "bruised ribs" take no
// "a".
#include <cstdint>
#include <string>
#include <string_view>

// The text `format` with three text inserts, formatted as a string-table
// text is (counted nouns in the number's form), its words fitted to them:
// - a "Cup" after a name that says a cup of its own (a cup, super cup,
//   shield or the play-offs) is left out, and so is a "division" after a
//   division's name, which says what it is ("Second Division", "Serie A");
// - "weeks" after an insert of 1 is "week";
// - the "a" before an injury's name is the article that name takes.
std::string FormatAdvisorMessage(std::string_view format, const std::string& t1, const std::string& t2,
                                 const std::string& t3);
std::string FormatAdvisorMessageId(uint32_t id, const std::string& t1, const std::string& t2, const std::string& t3);
