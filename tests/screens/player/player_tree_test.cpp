// The person page's work in the navigator of the running program: the
// player's club node holds his squad while the page shows, expanding and
// collapsing rebuild it, and leaving the page puts the placeholder back,
// also after the tree was filled again underneath.
#include <gtest/gtest.h>

#include <memory>

#include "platform/window/ui.h"
#include "screens/pages.h"
#include "screens/player/playerscreen.h"
#include "shell/gameui/treewindow.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/view.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "support/app_fixture.h"
#include "support/game_driver.h"
#include "support/open_page.h"
#include "ui/tree.h"

using namespace platform::win;

namespace {

constexpr uint8_t kTreeTestScotland = 150;

// Fixture: a one-country game whose first top-division club gets the human manager, so `other`,
// the club after it, is one the user does not run.
class PersonPageTree : public testsupport::HeadlessAppTest {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kTreeTestScotland});
        CWorldData& w = game->World();
        const CDivision* top = w.GetCountry(kTreeTestScotland)->GetDivision(0);
        ASSERT_NE(top, nullptr);
        // `own` and `other` are adjacent club indices, so the division must hold at least two
        // clubs; the +1 is not checked.
        own = w.GetClub(top->GetFirstClub());
        other = w.GetClub(top->GetFirstClub() + 1);
        // Marking the manager human and giving user slot 0 his index before StartApp makes the
        // program open on that user's game.
        w.GetManagerList().GetAt(own->GetManager())->m_IsHuman = 1;
        w.GetUser(0)->SetManagerIndex(own->GetManager());
        w.RestoreCurrentUser(0);
        CWorldData::SelectedUserSlot() = 0;
        RegisterGamePages();
        StartApp();
        // The page is shown, then RefreshTree(0) fills the navigator and Drain runs the queued
        // work, so each test starts with club nodes holding only their placeholder.
        Command(19410);
        manager->RefreshTree(0);
        Drain();
    }
    void TearDown() override {
        StopApp();
        game.reset();
    }
    CPlayer* FirstPlayer(CClub* club) {
        // Takes the lowest filled squad slot; nullptr when every slot is empty.
        for (int s = 0; s < kSquadSlots; ++s)
            if (CPlayer* p = club->GetPlayer(s)) return p;
        return nullptr;
    }
    // The navigator keys club nodes by the club's address, so the pointer is cast to the uintptr_t
    // the tree stores; nullptr when no node carries it.
    CTreeNode* ClubNode(const CClub* club) { return manager->FindTreeItem(reinterpret_cast<uintptr_t>(club)); }
    int Children(const CTreeNode* node) {
        int n = 0;
        // Counts direct children only, walking the sibling list; a null node counts as 0.
        for (const CTreeNode* c = node ? node->firstChild : nullptr; c; c = c->next) ++n;
        return n;
    }
    void OpenPerson(CPlayer* p) {
        PersonPageParams params;
        params.subject = p;
        params.kind = kPersonListPlayers;
        // The factory builds the Player page and hands it the subject before OpenPage shows it as
        // the person page.
        testsupport::OpenPage<CScreen>(*manager, CPlayerScreen::kPersonPage, [&] {
            CScreen* page = MakePage(PageClass::Player);
            page->SetPageParams(params);
            return page;
        });
        Drain();
    }
    TreeNotice ClubNotice(const CClub* club) {
        TreeNotice n;
        // The notice names `other`'s node by its address in `data`; one notice serves both the
        // collapse and the expand handler.
        n.level = 4;
        n.kind = 0;
        n.data = reinterpret_cast<uintptr_t>(club);
        n.word = 2;
        return n;
    }

    std::unique_ptr<testsupport::GameDriver> game;
    CClub* own = nullptr;
    CClub* other = nullptr;
};

TEST_F(PersonPageTree, TheClubNodeHoldsTheSquadWhileThePageShows) {
    CPlayer* p = FirstPlayer(other);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(ClubNode(other), nullptr);
    EXPECT_EQ(Children(ClubNode(other)), 1) << "the placeholder";
    OpenPerson(p);
    auto* page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    int filled = 0;
    // At least two filled slots are needed, or the squad count could not be told from the single
    // child left after collapsing.
    for (int s = 0; s < kSquadSlots; ++s) filled += other->GetPlayer(s) != nullptr;
    ASSERT_GT(filled, 1);
    EXPECT_EQ(Children(ClubNode(other)), filled);
    EXPECT_NE(manager->FindTreeItem(reinterpret_cast<uintptr_t>(p)), nullptr) << "his own node";

    // Collapsed: one player stays, so that it can open again; expanded: the squad.
    const TreeNotice notice = ClubNotice(other);
    page->OnTreeNotify2(&notice);
    EXPECT_EQ(Children(ClubNode(other)), 1);
    // The child kept is a player node, so its data is nonzero, unlike the placeholder's 0.
    EXPECT_NE(ClubNode(other)->firstChild->data, 0u);
    page->OnTreeNotify1(&notice);
    EXPECT_EQ(Children(ClubNode(other)), filled);

    // The tree filled again while the page shows: Close finds the new node.
    manager->RefreshTree(0);
    // Refilling can replace the club nodes, so ClubNode is looked up afresh after leaving instead
    // of being kept from before.
    Drain();
    Command(19410);
    ASSERT_NE(ClubNode(other), nullptr);
    EXPECT_EQ(Children(ClubNode(other)), 1);
    EXPECT_EQ(ClubNode(other)->firstChild->data, 0u) << "the placeholder is back";
}

TEST_F(PersonPageTree, SelectingAPlayerNodeShowsHimAndLeavingRestoresThePlaceholder) {
    CPlayer* first = FirstPlayer(other);
    ASSERT_NE(first, nullptr);
    OpenPerson(first);
    auto* page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    CTreeNode* node = ClubNode(other);
    ASSERT_NE(node, nullptr);
    ASSERT_GE(Children(node), 2);
    // The second child is another player than `first`, so a change of subject shows.
    const CTreeNode* second = node->firstChild->next;
    TreeNotice pick;
    // Level 5, one below the club notice's 4, with the player's address as data, is how a player
    // row's selection reaches the page.
    pick.level = 5;
    pick.kind = 0;
    pick.data = second->data;
    page->OnTreeSelect(&pick);
    EXPECT_EQ(page->m_pSubject, reinterpret_cast<void*>(second->data));
    // Leaving after a selection changed the subject must still bring back the lone placeholder.
    Command(19410);
    EXPECT_EQ(Children(ClubNode(other)), 1);
    EXPECT_EQ(ClubNode(other)->firstChild->data, 0u);
}

}  // namespace
