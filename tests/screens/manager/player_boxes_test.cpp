// The boxes a manager meets in the running program over real days: a box
// about one of his men shows that man's face, and the day's questions and
// warnings come again only when something they are about has changed. The
// manager joins his club as a new game's manager does; days move on with the
// tool bar's button; every box is answered by its key or a click on its
// button.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/window/ui.h"
#include "screens/pages.h"
#include "screens/player/playerscreen.h"
#include "shell/faces/photofit.h"
#include "shell/gameui/usermessagebox.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "ui/listcontrol.h"
#include "support/app_fixture.h"
#include "support/game_driver.h"
#include "support/scripted_match_driver.h"

using namespace platform::win;

namespace {

constexpr uint8_t kPlayerBoxesScotland = 150;
constexpr uint32_t kPlayerBoxesHalfWeekButton = 19423;

// One box as the player saw it.
struct SeenBox {
    std::string text;
    std::vector<std::string> buttons;
    std::optional<PhotofitFace> face;
};

class PlayerBoxes : public testsupport::HeadlessAppTest {
protected:
    void SetUp() override {
        game =
            std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kPlayerBoxesScotland});
        CWorldData& w = W();
        CCountry& scotland = *w.GetCountry(kPlayerBoxesScotland);
        club = w.GetClub(scotland.GetDivision(0)->GetFirstClub());
        ASSERT_NE(club, nullptr);
        // He takes the club as a new game's manager does.
        CHumanManager& user = *w.GetUser(0);
        user.SetManager(w.GetManagerList().AddManager(scotland));
        user.JoinClub(w.GetClubList().GetIndex(club));
        ASSERT_EQ(club->GetHumanManager(), &user);
        // A contract that outlasts the season: its end does not release him.
        user.GetManager()->Person().SetContractYears(4);
        w.RestoreCurrentUser(0);
        CWorldData::SelectedUserSlot() = 0;
        RegisterGamePages();
        StartApp();
        scope = std::make_unique<testsupport::ScopedMatchDriver>(&driver);
        AnswerBoxes();
        Command(19410);
    }
    void TearDown() override {
        StopApp();
        scope.reset();
        game.reset();
    }
    CWorldData& W() { return game->World(); }

    // A box's button clicked with the mouse.
    void ClickBoxButton(const CUserMessageBoxDlg& box, size_t button) {
        const Rect b = box.GetButtonRects()[button];
        const Point p = app->GetMainFrame()->ScreenToClient(box.ClientToScreen(Point{b.left + 10, b.top + 10}));
        backend->Click(p, MouseButton::Left, 10);
    }
    // A question is turned down as a manager keeping his men would: "Refuse"
    // or "Reject Offer" clicked where a box offers it, No (Escape) on other
    // questions, Return on a notice. `onBox` sees each box first, while it is
    // up and the day waits on it.
    void AnswerBoxes() {
        answer = [this] {
            auto* box = dynamic_cast<CUserMessageBoxDlg*>(Ui::Get().GetActiveWindow());
            if (!box) {
                ++otherModals;
                backend->Key(VK_ESCAPE, 10);
            } else {
                SeenBox seen{box->ShownText(), box->GetButtonLabels(), std::nullopt};
                if (const PhotofitFace* f = box->GetFace()) seen.face = *f;
                if (onBox) onBox(seen);
                seenBoxes.push_back(seen);
                size_t turnDown = seen.buttons.size();
                for (size_t i = 0; i < seen.buttons.size(); ++i)
                    if (seen.buttons[i] == platform::LoadString(133) || seen.buttons[i] == platform::LoadString(521))
                        turnDown = i;
                if (turnDown < seen.buttons.size())
                    ClickBoxButton(*box, turnDown);
                else
                    backend->Key(box->GetButtonRects().size() > 1 ? VK_ESCAPE : VK_RETURN, 10);
            }
            backend->OnModalShown(answer);
        };
        backend->OnModalShown(answer);
        backend->SetEndWhenScriptDone(false);
    }
    // One press of the tool bar's day button, the side as the assistant
    // picks it.
    void NextDay() {
        club->SelectTeam(5);
        W().GetUser(0)->ResetSelection();
        ASSERT_TRUE(ClickToolBarCommand(kPlayerBoxesHalfWeekButton));
    }
    // The man of his squad a text names first.
    const CPlayer* SquadManNamed(const std::string& text) const {
        const CPlayer* best = nullptr;
        size_t at = std::string::npos;
        for (int s = 0; s < kSquadSlots; ++s)
            if (const CPlayer* p = club->GetPlayer(s)) {
                const size_t found = text.find(p->GetName());
                if (found != std::string::npos && (found < at || (found == at && p->GetName().size() > best->GetName().size())))
                    best = p, at = found;
            }
        return best;
    }

    std::function<void()> answer;
    std::function<void(const SeenBox&)> onBox;
    std::vector<SeenBox> seenBoxes;
    int otherModals = 0;
    std::unique_ptr<testsupport::GameDriver> game;
    testsupport::ScriptedMatchDriver driver;
    std::unique_ptr<testsupport::ScopedMatchDriver> scope;
    CClub* club = nullptr;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A man of the team sheet is injured on the match day: the box that stops
// the day names him and shows his face, not the manager's.
TEST_F(PlayerBoxes, TheInjuredManOnTheTeamSheetShowsHisOwnFace) {
    CFixtureInfo info;
    for (int day = 0; day < 60 && !W().GetUser(0)->GetManager()->FindMatchOn(W().GetMatchDay(), info); ++day)
        W().ProcessDay(0, 0);
    ASSERT_TRUE(W().GetUser(0)->GetManager()->FindMatchOn(W().GetMatchDay(), info));
    // Back on a page of the game, as the day's pages leave him.
    Command(19410);
    ASSERT_EQ(g_bHumanMatchToday, 1);
    club->SelectTeam(5);
    W().GetUser(0)->ResetSelection();
    CPlayer* striker = club->GetPlayer(9);
    ASSERT_NE(striker, nullptr);
    const int injury = W().GetInjuryList().NewInjury();
    W().GetInjuryList().GetAt(injury)->SetSeverity(100);
    striker->m_Injury = injury;
    ASSERT_TRUE(striker->IsInjured());

    const size_t before = seenBoxes.size();
    ASSERT_TRUE(ClickToolBarCommand(kPlayerBoxesHalfWeekButton));
    const std::string said = platform::FormatMessageId(117, {10, striker->GetName(), club->GetName()});
    const SeenBox* box = nullptr;
    for (size_t i = before; i < seenBoxes.size(); ++i)
        if (seenBoxes[i].text == said) box = &seenBoxes[i];
    ASSERT_NE(box, nullptr) << "the team sheet was refused";
    ASSERT_TRUE(box->face.has_value());
    EXPECT_EQ(*box->face, PhotofitFace::FromFace(striker->Person().GetFace())) << "his face";
    EXPECT_NE(*box->face, PhotofitFace::FromFace(W().GetUser(0)->GetManager()->Person().GetFace()));
}

// A season of days at one club. Each question or warning is counted against
// what it is about:
// - a man's request for contract talks: once a season;
// - a man's request to leave: once a season;
// - the board's "buy a ..." for a position: again only when the fit men of
//   that position are fewer than when it last spoke, or the position had
//   its cover in between;
// - "has resumed training": once for each time the man was out.
// The man a box names is the face it shows.
TEST_F(PlayerBoxes, ASeasonsQuestionsComeAgainOnlyWhenSomethingChanged) {
    std::map<std::string, int> renewals, requests, recoveries;
    std::map<std::string, int> toldFit;  // position name -> fit men when the board last spoke
    std::set<std::string> outNow;         // men seen out of action since their last recovery box
    int thinCover = 0, faceless = 0;
    std::vector<std::string> problems;
    const char* positions[4] = {"Goalkeeper", "Defender", "Midfielder", "Attacker"};
    auto fitIn = [&](int pos) { return club->CountAvailableInPosition(pos); };
    auto lookAtSquad = [&] {
        for (int pos = 0; pos < 4; ++pos)
            if (fitIn(pos) >= club->GetMinPlayersInPosition(pos)) toldFit.erase(positions[pos]);
        for (int s = 0; s < kSquadSlots; ++s)
            if (const CPlayer* p = club->GetPlayer(s); p && p->m_Injury >= 0) outNow.insert(p->GetName());
    };
    onBox = [&](const SeenBox& box) {
        const CPlayer* man = SquadManNamed(box.text);
        if (Contains(box.text, "approaching the end of his contract and wants to negotiate")) {
            if (man) ++renewals[man->GetName()];
        } else if (Contains(box.text, "requests a transfer")) {
            if (man) ++requests[man->GetName()];
        } else if (Contains(box.text, "strongly advise you to buy a")) {
            ++thinCover;
            for (int pos = 0; pos < 4; ++pos) {
                if (!Contains(box.text, std::string("buy a ") + positions[pos])) continue;
                const auto told = toldFit.find(positions[pos]);
                if (told != toldFit.end() && fitIn(pos) >= told->second)
                    problems.push_back(std::string("told again of ") + positions[pos] + " with no fewer fit men");
                toldFit[positions[pos]] = fitIn(pos);
            }
        } else if (Contains(box.text, "resumed training") && man) {
            ++recoveries[man->GetName()];
            if (!outNow.erase(man->GetName())) problems.push_back(man->GetName() + " resumed training twice");
        }
        const bool aboutOneMan = Contains(box.text, "is disappointed") || Contains(box.text, "resumed training") ||
                                 Contains(box.text, "isn't available");
        if (aboutOneMan && man && (!box.face || *box.face != PhotofitFace::FromFace(man->Person().GetFace()))) {
            ++faceless;
            problems.push_back("not his face: " + box.text);
        }
    };
    const int season = W().GetSeason();
    lookAtSquad();
    for (int step = 0; step < 1500 && W().GetSeason() == season && W().GetUser(0)->IsEmployed(); ++step) {
        ASSERT_NO_FATAL_FAILURE(NextDay());
        lookAtSquad();
    }
    ASSERT_NE(W().GetSeason(), season) << "a whole season ran; day " << W().GetMatchDay() << " screen " << g_nCurrentScreen
                                       << " employed " << W().GetUser(0)->IsEmployed() << " other " << otherModals
                                       << " boxes " << seenBoxes.size() << " last " << (seenBoxes.empty() ? "" : seenBoxes.back().text);
    EXPECT_EQ(otherModals, 0) << "no page was opened by a box";
    for (const auto& [name, n] : renewals) EXPECT_LE(n, 1) << name << " asked for contract talks";
    for (const auto& [name, n] : requests) EXPECT_LE(n, 1) << name << " asked to leave";
    for (const std::string& p : problems) ADD_FAILURE() << p;
    EXPECT_EQ(faceless, 0);
    // The season did put its questions: the counts above are about something.
    int asked = 0;
    for (const auto& [name, n] : renewals) asked += n;
    for (const auto& [name, n] : requests) asked += n;
    RecordProperty("renewals", int(renewals.size()));
    RecordProperty("requests", int(requests.size()));
    RecordProperty("thinCover", thinCover);
    EXPECT_GT(asked + thinCover, 0);
}

// A man sold: Club Transfers shows, where the fee stands, what reached the
// club's bank, not the whole fee.
TEST_F(PlayerBoxes, ClubTransfersShowWhatASaleBroughtToTheBank) {
    CPlayer* man = club->GetPlayer(20);
    ASSERT_NE(man, nullptr);
    const std::string name = man->GetName();
    CClub* buyer = W().GetClub(W().GetClubList().GetIndex(club) + 1);
    ASSERT_NE(buyer, nullptr);
    const double before = club->GetBankBalance();
    club->SellPlayer(static_cast<uint16_t>(CClub::FindWorldIndex(*man)), 300000, *buyer, false, false);
    const double banked = club->GetBankBalance() - before;
    ASSERT_GT(banked, 0);
    ASSERT_LT(banked, 300000) << "the deal's costs";

    Command(32805);  // the player menu's Club Transfers
    auto* page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetPage(), 24);
    CListControl& list = *page->GetPageList(0);
    std::string shown;
    for (int r = 0; r < list.GetRowCount(); ++r)
        if (name == list.GetItemText(r, 1)) shown = list.GetItemText(r, 3);
    std::string bank;
    club->GetCountry()->FormatMoney(bank, banked);
    EXPECT_EQ(shown, bank) << "the sale's row shows what the bank received";
}

}  // namespace
