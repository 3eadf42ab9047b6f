// What a man says when his manager turns down his request to leave. His
// words are drawn whatever his place in the side and whatever the papers
// printed: none may say he wants his chance in the first team while he is
// in it, nor that he told the press, whose news of the day says nothing of
// him. Human managers join clubs as a new game's managers do, the season is
// played on with the day step, and each request is refused with its box's
// own button.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/msgformat.h"
#include "platform/random.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "support/forwarding_port.h"
#include "support/game_driver.h"

namespace {

constexpr uint8_t kRequestsScotland = 150;
// The man's answers to a refusal.
constexpr unsigned kReactionTexts[] = {123, 124, 125, 126, 127, 129, 130};

// A refused man's answer as the box showed it, and what the world held of
// him as it was shown and by the end of its day.
struct Reaction {
    std::string text, name, date;
    bool inTheTeam = false;       // among the first eleven of his club's squad
    bool inTheDaysNews = false;   // named by the country's news of the day
};

bool NotInTheTeam(const Reaction& r) { return !r.inTheTeam; }
bool InTheDaysNews(const Reaction& r) { return r.inTheDaysNews; }

// Words of an answer, and when they hold.
struct ReactionClaim {
    const char* words;
    bool (*holds)(const Reaction&);
};
const ReactionClaim kReactionClaims[] = {
    {"chance in the first team", NotInTheTeam},
    {"told the press", InTheDaysNews},
};

std::string Lowered(const std::string& text) {
    std::string out;
    for (char c : text) out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The player at his desk: a request to leave refused with its first
// button; a question whose first button shows more, asked again, answered
// with the next; a question that would give a man away turned down.
class RefusingPort : public testsupport::ForwardingPort {
public:
    using ForwardingPort::ForwardingPort;
    std::vector<Reaction> reactions;
    int requests = 0;

    int ShowMessageBox(const MessageBoxRequest& request) override {
        CWorldData& w = *GetWorldData();
        if (const CPlayer* p = w.GetPlayer(request.picture); p && request.type == kBoxNotice) {
            for (unsigned id : kReactionTexts)
                if (request.text == platform::FormatMessageId(id, {p->GetName()}))
                    reactions.push_back(Seen(w, *p, request.text));
        }
        if (request.type == kBoxThreeButtons) {
            requests += request.text.find(" requests a transfer. ") != std::string::npos;
            static constexpr int kButtons[] = {kAnswerYes, kAnswerNo, 2};
            asked_ = request.text == last_ ? asked_ + 1 : 0;
            last_ = request.text;
            return kButtons[asked_ % 3];
        }
        last_.clear();
        if (request.type & kBoxEnterDeclines) return kAnswerNo;
        return ForwardingPort::ShowMessageBox(request);
    }

private:
    static Reaction Seen(CWorldData& w, const CPlayer& p, const std::string& text) {
        Reaction r{text, p.GetName(), w.GetDateText()};
        if (const CClub* club = p.GetClub()) {
            const int index = CClub::FindWorldIndex(p);
            for (int s = 0; s < 11; ++s) r.inTheTeam = r.inTheTeam || club->GetPlayerId(s) == index;
        }
        return r;
    }
    std::string last_;
    int asked_ = 0;
};

// The top division's clubs, as many as there are user slots, taken by
// human managers through the new game's own joining; the player at each
// desk refuses every request.
class RequestWords : public ::testing::Test {
protected:
    void SetUp() override {
        const CCountry& country = *W().GetCountry(kRequestsScotland);
        const CDivision& top = *country.GetDivision(0);
        for (int slot = 0; slot < CUserList::kSlots && slot < top.GetClubCount(); ++slot) {
            CHumanManager& h = *W().GetUser(slot);
            h.SetManager(W().GetManagerList().AddManager(country));
            h.TakeFirstClub(top.GetFirstClub() + slot);
        }
        W().RestoreCurrentUser(0);
        SetUserPort(&port);
    }
    void TearDown() override { SetUserPort(&game.Port()); }
    CWorldData& W() { return game.World(); }

    // The answers shown since the last judged, each judged against its
    // facts and the claims its words make once the day's news is known.
    void JudgeAnswers() {
        std::vector<std::string> news;
        W().GetCountry(kRequestsScotland)->FillNewsStrings(news, W().GetDateText());
        for (; judged < port.reactions.size(); ++judged) {
            Reaction& r = port.reactions[judged];
            for (const std::string& line : news)
                r.inTheDaysNews = r.inTheDaysNews || line.find(r.name) != std::string::npos;
            ++shown[r.inTheTeam ? "in the team" : "out of it"];
            for (const ReactionClaim& claim : kReactionClaims)
                EXPECT_TRUE(Lowered(r.text).find(claim.words) == std::string::npos || claim.holds(r))
                    << r.date << ": \"" << claim.words << "\" of "
                    << (r.inTheTeam ? "a man in the team" : "a man out of it")
                    << (r.inTheDaysNews ? ", named in the day's news" : ", whom the day's news does not name")
                    << ": " << r.text;
        }
    }

    testsupport::GameDriver game{{kRequestsScotland}};
    RefusingPort port{game.Port()};
    size_t judged = 0;
    std::map<std::string, int> shown;
};

// A season of requests, each refused in its box on the day the weekly step
// hears it: the men in the team and out of it answer as their draw falls.
TEST_F(RequestWords, ARefusedMansAnswerClaimsNothingHisPlaceOrTheDaysNewsContradicts) {
    const int season = W().GetSeason();
    while (W().GetSeason() == season) {
        game.RunDays(1);
        JudgeAnswers();
    }
    // Every request was refused, and men in the team and out of it asked.
    EXPECT_EQ(static_cast<int>(port.reactions.size()), port.requests);
    EXPECT_GE(shown["in the team"], 10);
    EXPECT_GE(shown["out of it"], 10);
}

// The last answer comes when the draw over the seven gives its top value,
// once in 32,768 draws: a season does not meet it. A request heard on the
// draw that gives it, refused in its box, answers with it.
TEST_F(RequestWords, TheAnswerOfTheRareDrawClaimsNothingEither) {
    constexpr int kLast = int(std::size(kReactionTexts)) - 1;
    uint32_t seed = 1;
    for (;; ++seed) {
        platform::SeedRandom(seed);
        if (Random(kLast) == kLast) break;
    }
    CClub& club = *W().GetUser(0)->GetClub();
    // A man in the team.
    const uint16_t id = club.GetPlayerId(5);
    CPlayer& man = *W().GetPlayer(id);
    platform::SeedRandom(seed);
    club.HandleTransferRequest(id, &man);
    JudgeAnswers();
    ASSERT_EQ(port.reactions.size(), 1u);
    EXPECT_EQ(port.reactions[0].text, platform::FormatMessageId(kReactionTexts[kLast], {man.GetName()}));
    EXPECT_TRUE(port.reactions[0].inTheTeam);
}

}  // namespace
