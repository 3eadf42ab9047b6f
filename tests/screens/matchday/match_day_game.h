#pragma once
// The whole program over a new game of one country in which a human manager
// has the top club, for his match days on the page with the two-frame
// clips: the days run from the tool bar, every box is answered with its
// first button, and his penalty takers are chosen on the player cards.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "platform/random.h"
#include "screens/matchday/highscreen.h"
#include "screens/pages.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/people/manager.h"
#include "support/app_fixture.h"
#include "support/game_driver.h"
#include "support/test_env.h"

namespace hstest {

class MatchDayGame : public testsupport::HeadlessAppTest {
protected:
    static constexpr uint8_t kMatchDayCountry = 150;
    static constexpr uint32_t kPlayMatch = 19423, kSkipToNextMatchDate = 19424;
    static constexpr int kNewspaper = 86;

    // `takeClub` makes the country's top club his and returns it.
    void StartGame(const std::function<CClub*(testsupport::GameDriver&)>& takeClub) {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kMatchDayCountry});
        club = takeClub(*game);
        ASSERT_NE(club, nullptr);
        platform::SetInstallFolder(testenv::GameDir() / "shortclips");
        platform::SetDiscFolder(testenv::GameDir());
        RegisterGamePages();
        StartApp();
        answerBox = [this] {
            backend->Key(platform::win::VK_RETURN, 10);
            backend->OnModalShown(answerBox);
        };
        backend->OnModalShown(answerBox);
        backend->SetEndWhenScriptDone(false);
        Command(19410);
    }
    void EndGame() {
        if (!game) return;
        backend->SetTimerAction({});
        StopApp();
        game.reset();
    }
    void TearDown() override { EndGame(); }
    CWorldData& W() { return game->World(); }
    bool PlaysToday() {
        CManager* m = W().GetManagerList().GetAt(club->GetManager());
        CFixtureInfo info;
        return m && m->FindMatchOn(W().GetMatchDay(), info);
    }
    CHighScreen* Page() { return manager ? dynamic_cast<CHighScreen*>(manager->GetCurrentPage()) : nullptr; }
    platform::win::Point OnMain(CHighScreen& p, int x, int y) {
        return app->GetMainFrame()->ScreenToClient(p.ClientToScreen(platform::win::Point{x, y}));
    }
    void Click(CHighScreen& p, int x, int y) { backend->Click(OnMain(p, x, y)); }
    static int RowY(int row) { return 225 + 36 + 17 * row + 8; }

    // "Play Match" on his match day with the day's draws from the clock's
    // seed; `tick` runs at each tick of the page's timer while the match is
    // on.
    void PlayMatch(int64_t clockSeed, const std::function<void(CHighScreen&)>& tick) {
        backend->SetTimerAction([&](uint32_t, uint32_t id) {
            CHighScreen* p = Page();
            if (p && id == p->GetTimerId() && id != 0 && p->GetMatchPlay()->GetState() < CMatchPlay::kLeft) tick(*p);
        });
        platform::SetRandomClock([clockSeed] { return int64_t(936000000) + clockSeed; });
        Command(kPlayMatch);
        backend->SetTimerAction({});
    }

    // One click a tick towards his side's taker: a starter's card (from row
    // 10 down, each shoot-out kicker once), then "Take Penalty". The row
    // "Take Penalty" was pressed for, or -1.
    int ChooseTakerStep(CHighScreen& p, int side) {
        const CMatchPlay& e = *p.GetMatchPlay();
        int want = -1;
        for (int r = 10; r >= 1 && want < 0; --r) {
            if (!e.CanPlayerContinue(side, r)) continue;
            bool chosen = false;
            for (int k = 0; k < p.m_nTakersChosen; ++k) chosen = chosen || p.m_Takers[static_cast<size_t>(k)].player == r;
            if (p.m_nChoiceState == 0 || !chosen) want = r;
        }
        if (want < 0) return -1;
        const size_t sd = static_cast<size_t>(side);
        const int left = side == 0 ? 0 : 575;
        if (p.m_nPanelView[sd] == 0) {
            Click(p, left + 100, RowY(want));
        } else if (p.m_nCardPlayer[sd] != want) {
            Click(p, left + 100, 225 + 100);
        } else {
            const SurfaceButton& b = p.m_CardButtons[sd][2];
            Click(p, left + b.x + 20, 225 + b.y + 8);
            return want;
        }
        return -1;
    }

    std::function<void()> answerBox;
    std::unique_ptr<testsupport::GameDriver> game;
    CClub* club = nullptr;
};

}  // namespace hstest
