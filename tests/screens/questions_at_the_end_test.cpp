// The game's questions with an information button ask again after the
// information page. Once the program is ending (a script run out, its time
// limit, a termination signal) no box is answered and no page waits: each
// question must then end at once, unanswered, rather than open the page and
// ask again for ever.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/window/ui.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/market/transfernegotiation.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "support/forwarding_port.h"
#include "support/human_game_app.h"

namespace {

// The shell's port, counting the boxes it is asked for. A question asked
// over and over is let go after `kLimit` boxes, so that the test fails
// instead of hanging.
class CountingPort : public testsupport::ForwardingPort {
public:
    static constexpr int kLimit = 20;
    using ForwardingPort::ForwardingPort;
    int ShowMessageBox(const MessageBoxRequest& r) override {
        answers.push_back(++boxes > kLimit ? kAnswerOk : ForwardingPort::ShowMessageBox(r));
        return answers.back();
    }
    int RunScreenModal(int screen, void* object, intptr_t a, intptr_t b, intptr_t c) override {
        ++pages;
        return ForwardingPort::RunScreenModal(screen, object, a, b, c);
    }

    int boxes = 0, pages = 0;
    std::vector<int> answers;
};

class QuestionsAtTheEnd : public testsupport::HumanGameApp {};

TEST_F(QuestionsAtTheEnd, EachEndsUnansweredOnceTheProgramEnds) {
    CClub& own = *club;
    CWorldData& w = World();
    CPlayer* player = w.GetPlayer(own.GetPlayerId(0));
    ASSERT_NE(player, nullptr);
    // Another club with a player the human bid for, the bid due today.
    CClub* other = nullptr;
    CPlayer* wanted = nullptr;
    for (int i = 0; i < w.GetClubList().GetSize() && !wanted; ++i) {
        other = w.GetClub(i);
        if (other != &own && other->GetPlayerId(0) != kEmptySlot) wanted = w.GetPlayer(other->GetPlayerId(0));
    }
    ASSERT_NE(wanted, nullptr);
    CEmployee* coach = nullptr;
    for (int i = 0; i < own.Staff().GetSize() && !coach; ++i) coach = own.Staff().GetAt(i);
    ASSERT_NE(coach, nullptr);
    own.SetBankBalance(1e9);
    const int wantedIndex = [&] {
        for (int i = 0; i < w.GetPlayerList().GetSize(); ++i)
            if (w.GetPlayer(i) == wanted) return i;
        return -1;
    }();
    ASSERT_GE(wantedIndex, 0);

    struct Case {
        const char* name;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"a staff member's renewal", [&] { coach->AskHuman("Renew?"); }},
        {"a transfer request", [&] { own.HandleTransferRequest(own.GetPlayerId(0), player); }},
        {"a bid for his player", [&] { own.OfferBidToHuman(*player, 1e6, *other, 0); }},
        {"his bid accepted", [&] {
             CTransferNegotiation bid(wantedIndex, 1000, w.GetClubList().GetIndex(other), 0, 1);
             bid.Decide(own);
         }},
    };
    UserPort& shell = GetUserPort();
    // What the end of a script, the time limit or a termination request
    // leaves: the program quitting.
    platform::win::Ui::Get().PostQuitMessage(0);
    for (const Case& c : cases) {
        CountingPort counting(shell);
        SetUserPort(&counting);
        c.ask();
        SetUserPort(&shell);
        EXPECT_EQ(counting.boxes, 1) << c.name;
        EXPECT_EQ(counting.pages, 0) << c.name;
        if (!counting.answers.empty()) {
            EXPECT_EQ(counting.answers.front(), kAnswerNone) << c.name;
        }
    }
}

}  // namespace
