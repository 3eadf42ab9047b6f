// Clearing the day's boxes with Enter never parts with a player: a bid for
// him, a loan request, a free transfer the board suggests and a loan's
// extension are answered with the second button by Enter, while the first
// button with the mouse still agrees; a question that gives nothing away
// keeps Enter on its first answer.
#include <functional>
#include <optional>
#include <string>

#include "screens/competitions/competitions_fixture.h"
#include "shell/mainframe.h"
#include "shell/faces/photofit.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/userport.h"

namespace competitionstest {
namespace {

class EnterOnTheBoxes : public CompetitionPages {
protected:
    CClub* Bidder() {
        for (int i = 0; i < W().GetClubList().GetSize(); ++i)
            if (CClub* c = W().GetClub(i); c != club && c->GetDivision() == top) return c;
        return nullptr;
    }
    CPlayer* Player() { return club->GetPlayer(5); }
};

TEST_F(EnterOnTheBoxes, EnterTurnsDownWhatWouldGiveAPlayerAwayAndTheMouseStillAgrees) {
    CClub* bidder = Bidder();
    ASSERT_NE(bidder, nullptr);
    ASSERT_NE(Player(), nullptr);
    struct Case {
        const char* what;
        std::function<bool()> agreed;  // asks the human manager, true when he agreed
    };
    const Case cases[] = {
        {"a bid", [&] { return club->OfferBidToHuman(*Player(), 250000, *bidder, 0); }},
        {"a loan request", [&] { return club->EvaluateLoanRequest(Player(), *bidder, 8).IsAccepted(); }},
        {"a loan's extension", [&] { return club->WillExtendLoan(*Player(), bidder->GetName()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxButton = -1;
        AnswerEveryBox(platform::win::VK_RETURN);
        const int before = boxes;
        EXPECT_FALSE(c.agreed()) << "Enter";
        EXPECT_EQ(boxes, before + 1);
        boxButton = 0;  // the first button, clicked
        EXPECT_TRUE(c.agreed()) << "a click on the first button";
    }
    // A question that gives nothing away: Enter is its first answer.
    boxButton = -1;
    EXPECT_EQ(UserMessageBoxText("Continue?", kBoxYesNo, -1), kAnswerYes);
}

}  // namespace
}  // namespace competitionstest

namespace competitionstest {
namespace {

// The board's boxes to the manager show his face, drawn from his person
// rather than left an empty frame beside the text.
TEST_F(EnterOnTheBoxes, TheBoardsBoxesShowTheManagersFace) {
    const PhotofitFace face = PhotofitFace::FromFace(W().GetCurrentManager()->Person().GetFace());
    ASSERT_NE(club->Staff().FindKind(CBasicEmployee::kHeadCoach), nullptr) << "a coach to replace";
    struct Case {
        const char* what;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"a coach's compensation", [&] { club->ConfirmHireEmployee(CBasicEmployee::kHeadCoach); }},
        {"relegation avoided", [&] { W().GetUser(0)->OnRelegationAvoided(); }},
    };
    bool pictured = false;
    std::optional<PhotofitFace> shown;
    answerBox = [&] {
        auto* box = dynamic_cast<CUserMessageBoxDlg*>(platform::win::Ui::Get().GetActiveWindow());
        if (box) {
            pictured = box->HasPicture();
            if (box->GetFace()) shown = *box->GetFace();
        }
        // A question is declined, a notice closed.
        const bool question = box && box->GetButtonRects().size() > 1;
        backend->Key(question ? platform::win::VK_ESCAPE : platform::win::VK_RETURN, 10);
        backend->OnModalShown(answerBox);
    };
    UserMessageBoxText("The answerer above takes the next boxes.", kBoxPlain, -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pictured = false;
        shown.reset();
        c.ask();
        Drain();
        EXPECT_TRUE(pictured);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(*shown, face);
    }
    // A bid for one of his men pictures the man.
    CClub* bidder = Bidder();
    ASSERT_NE(bidder, nullptr);
    pictured = false;
    shown.reset();
    club->OfferBidToHuman(*Player(), 250000, *bidder, 0);
    Drain();
    EXPECT_TRUE(pictured);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, PhotofitFace::FromFace(Player()->Person().GetFace()));
}

}  // namespace
}  // namespace competitionstest
