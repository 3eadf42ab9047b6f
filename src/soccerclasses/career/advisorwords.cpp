#include "soccerclasses/career/advisorwords.h"

#include <algorithm>
#include <cctype>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/people/injury.h"

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Whether `name` holds `word` as a word of its own, in any case.
bool HoldsWord(std::string_view name, std::string_view word) {
    for (size_t at = 0; at + word.size() <= name.size(); ++at)
        if ((at == 0 || !IsLetter(name[at - 1])) && SameLetters(name.substr(at, word.size()), word) &&
            (at + word.size() == name.size() || !IsLetter(name[at + word.size()])))
            return true;
    return false;
}

// Whether a competition's name already says it is a cup: a shield, a super
// cup or the play-offs is a cup of its own.
bool SaysCup(std::string_view name) {
    static constexpr std::string_view kCupNames[] = {"Cup", "Supercup", "Shield", "Play-offs"};
    return std::any_of(std::begin(kCupNames), std::end(kCupNames),
                       [&](std::string_view cup) { return HoldsWord(name, cup); });
}

// Whether the text at `at` reads ` word` as a whole word, in any case.
bool FollowedBy(std::string_view text, size_t at, std::string_view word) {
    const size_t end = at + 1 + word.size();
    return end <= text.size() && text[at] == ' ' && SameLetters(text.substr(at + 1, word.size()), word) &&
           (end == text.size() || !IsLetter(text[end]));
}

// The word a text puts after a name, left out where the name says it.
void FitWordAfterName(std::string& format, size_t after, const std::string& name) {
    if (FollowedBy(format, after, "Cup") && SaysCup(name)) format.erase(after, 4);
    else if (FollowedBy(format, after, "division")) format.erase(after, 9);
}

void FitCountAfter(std::string& format, size_t after, const std::string& count) {
    if (count != "1" || !FollowedBy(format, after, "weeks")) return;
    // "in 1 weeks time" reads "in 1 week's time".
    const bool time = FollowedBy(format, after + 6, "time");
    format.replace(after, 6, time ? " week's" : " week");
}

// Fits an "a" right before the insert at `at`; returns how far the insert moved.
int FitArticleBefore(std::string& format, size_t at, const std::string& name) {
    if (at < 2 || format.compare(at - 2, 2, "a ") != 0 || (at > 2 && IsLetter(format[at - 3]))) return 0;
    std::string_view article;
    if (!CInjury::FindArticle(name, article) || article == "a") return 0;
    if (article.empty()) {
        format.erase(at - 2, 2);
        return -2;
    }
    format.replace(at - 2, 1, article);
    return static_cast<int>(article.size()) - 1;
}

}  // namespace

std::string FormatAdvisorMessage(std::string_view format, const std::string& t1, const std::string& t2,
                                 const std::string& t3) {
    const std::string* inserts[3] = {&t1, &t2, &t3};
    std::string f(format);
    for (int n = 1; n <= 3; ++n) {
        const std::string& insert = *inserts[n - 1];
        // Written in place: GCC 12 at -O3 warns falsely on "%" + to_string(n).
        std::string mark = "%1!s!";
        mark[1] = static_cast<char>('0' + n);
        for (size_t at = f.find(mark); at != std::string::npos; at = f.find(mark, at + 1)) {
            FitWordAfterName(f, at + mark.size(), insert);
            FitCountAfter(f, at + mark.size(), insert);
            at = static_cast<size_t>(static_cast<long>(at) + FitArticleBefore(f, at, insert));
        }
    }
    return platform::FormatMessageText(f, {t1, t2, t3});
}

std::string FormatAdvisorMessageId(uint32_t id, const std::string& t1, const std::string& t2, const std::string& t3) {
    return FormatAdvisorMessage(platform::LoadString(id), t1, t2, t3);
}
