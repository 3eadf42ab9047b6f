// The scripted port answers a box its answer never ends by ending the run,
// saying which box, instead of asking for ever.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace scriptedport {
namespace {

// Stops a run the port itself would let go on for ever, so that the test
// fails rather than eats the machine.
class BoundedPort : public ScriptedUserPort {
public:
    int ShowMessageBox(const MessageBoxRequest& request) override {
        if (++m_Asked > 3 * kEndlessRepeats) std::_Exit(3);
        return ScriptedUserPort::ShowMessageBox(request);
    }

private:
    int m_Asked = 0;
};

// A club and an 18-year-old of its youth squad, whom it may sign; nothing
// written to disc, as the death test's own run has no test folder.
class ScriptedPortLoop : public ::testing::Test {
protected:
    void SetUp() override {
        auto club = std::make_unique<CClub>();
        club->SetName("Harwick Albion");
        world.GetClubList().AddRealClub(std::move(club));
        youth.m_Person.SetForename("Tom");
        youth.m_Person.SetSurname("Weston");
        youth.m_Person.SetAge(18);
    }
    const CClub& Club() { return *world.GetClub(0); }

    CWorldData world{CWorldData::Empty{}};
    ScopedWorld installed{&world};
    CYouth youth;
};

// The youth's box answered with its first button, "Youth Info.", shows his
// details and asks again: the port ends the run and names the box.
TEST_F(ScriptedPortLoop, ABoxItsAnswerNeverEndsEndsTheRunSayingWhichBox) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            BoundedPort port;
            // He is asked about one time in five.
            for (int k = 0; k < 500; ++k) youth.OfferContractPrompt(Club(), 20);
            std::_Exit(0);
        },
        "a box asked " + std::to_string(ScriptedUserPort::kEndlessRepeats + 1) +
            " times running, its answer never ends it:.*Youth player .*Weston is nearing the end of his contract");
}

// The same notice day after day, a progress line between, goes on: only a
// box asked again within one step is taken for one that never ends.
TEST_F(ScriptedPortLoop, TheSameNoticeOnEveryDayGoesOn) {
    ScriptedUserPort port;
    const int days = 2 * ScriptedUserPort::kEndlessRepeats;
    for (int d = 0; d < days; ++d) {
        port.ShowProgress(9, "a day", 0, 1);
        UserMessageBoxText("The same notice every day", kBoxNotice, kNoPicture);
    }
    EXPECT_EQ(int(port.Boxes().size()), days);
}

}  // namespace
}  // namespace scriptedport
