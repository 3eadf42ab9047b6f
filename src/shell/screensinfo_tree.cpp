// The navigator's set-up for each page, chosen by the page's caption.
#include <string_view>

#include "platform/stringtable.h"
#include "platform/trace.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/screensinfo.h"
#include "shell/screentables.h"
#include "shell/view.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/tree.h"

namespace {

// Which data word ShowTreeBranch receives, as TreeNodeData works it out from the world; None sends
// 0.
enum class TreeNode { None, Division, Club, Country, ViewedClub };

// Picture paths for the tab's branch, passed on to ShowTreeBranch as its icon.
constexpr const char* kManagerIcon = "gfx\\tree\\manager.bmp";
constexpr const char* kSquadIcon = "gfx\\tree\\squad.bmp";
constexpr const char* kClubIcon = "gfx\\tree\\club.bmp";
constexpr const char* kPlayerIcon = "gfx\\tree\\player.bmp";
constexpr const char* kFinancialIcon = "gfx\\tree\\financial.bmp";
constexpr const char* kFixturesIcon = "gfx\\tree\\fixtures.bmp";
constexpr const char* kInfoIcon = "gfx\\tree\\info.bmp";
constexpr const char* kNewsIcon = "gfx\\tree\\news.bmp";
constexpr const char* kDisciplineIcon = "gfx\\tree\\discipline.bmp";
constexpr const char* kIntroIcon = "gfx\\tree\\intro.bmp";
// The one picture drawn once rather than tiled.
constexpr const char* kIntroLogo = "gfx\\tree\\intro_logo.bmp";

// How SetUpTree sets the navigator for one page. Icon and suffix go to ShowTreeBranch, expanded is
// sent as 1 or 0, and dataFlag goes to SetTreeTabData.
struct TreeSetUp {
    int mode;  // -1: the mode stays
    int kind;  // the depth the tree allows; 0 switches it off for the panels
    const char* icon;
    const char* suffix;
    TreeNode node;
    bool expanded;
    int dataFlag;
};

struct TreeSetUpRow {
    std::string_view caption;
    TreeSetUp setUp;
};

// Set-ups shared by several captions. SetUpTree also puts kManagerTab and kPlayerTab in place of a
// page's own row, and it later tells kManagerTab apart by its address, so these must stay single
// named objects.
constexpr TreeSetUp kManagerTab{-1, 0, kManagerIcon, "manager", TreeNode::None, false, 1};
constexpr TreeSetUp kManagerTabMode0{0, 0, kManagerIcon, "manager", TreeNode::None, false, 1};
constexpr TreeSetUp kSquadTab{-1, 0, kSquadIcon, "squad", TreeNode::None, false, 1};
constexpr TreeSetUp kClubTab{-1, 0, kClubIcon, "club", TreeNode::None, false, 1};
constexpr TreeSetUp kPlayerTab{-1, 0, kPlayerIcon, "player", TreeNode::None, false, 1};
constexpr TreeSetUp kFinancialTab{-1, 0, kFinancialIcon, "financial", TreeNode::None, false, 1};
constexpr TreeSetUp kFixturesTab{-1, 0, kFixturesIcon, "fixtures", TreeNode::None, false, 1};
// The two logo set-ups are the only rows with kIntroLogo, which makes ShowTreeBranch's third
// argument false.
constexpr TreeSetUp kLogoTab{-1, 0, kIntroLogo, "", TreeNode::None, false, 0};
constexpr TreeSetUp kLogoTabMode0{0, 0, kIntroLogo, "", TreeNode::None, false, 0};

// Rows with a non-zero kind also name a node, whose data word the branch receives. A page whose
// caption is absent keeps the tree as it was. A duplicate caption further down would never be
// reached.
constexpr TreeSetUpRow kTreeSetUps[] = {
    {"Manager Screen", kManagerTab},
    {"Manager Profile", kManagerTabMode0},
    {"Manager Honours", kManagerTabMode0},
    {"Squad Screen", kSquadTab},
    {"Youth Training", kSquadTab},
    {"Youth Team Coach", kSquadTab},
    {"Tactics Editor", kSquadTab},
    {"Training", kSquadTab},
    {"Physio", kSquadTab},
    {"Youth Squad", kSquadTab},
    {"Title", {0, 0, kSquadIcon, "squad", TreeNode::None, false, 1}},
    {"Club Screen", kClubTab},
    {"Stand Development", kClubTab},
    {"Kit Editor", kClubTab},
    {"Player Screen", kPlayerTab},
    {"Player Transfer History", kPlayerTab},
    {"Transfer Negotiations", kPlayerTab},
    {"Player Purchase Negotiations", kPlayerTab},
    {"Player Sale Negotiations", kPlayerTab},
    {"Scouts", kPlayerTab},
    {"Financial Screen", kFinancialTab},
    {"Accounts Chart", kFinancialTab},
    {"Payroll", kFinancialTab},
    {"Manager Funding", kFinancialTab},
    {"Accounts", kFinancialTab},
    {"Job Centre", kFinancialTab},
    {"Contract Negotiations", kFinancialTab},
    {"Fixtures Screen", kFixturesTab},
    {"Match Results", {0, 0, kFixturesIcon, "fixtures", TreeNode::None, false, 1}},
    {"Match Summary", {0, 0, kFixturesIcon, "fixtures", TreeNode::None, false, 1}},
    {"Information Screen", {-1, 0, kInfoIcon, "info", TreeNode::None, false, 1}},
    {"News Screen", {-1, 0, kNewsIcon, "news", TreeNode::None, false, 1}},
    {"Club Messages", {-1, 0, kNewsIcon, "news", TreeNode::None, false, 1}},
    {"Discipline Screen", {-1, 0, kDisciplineIcon, "discipline", TreeNode::None, false, 1}},
    {"Options Screen", kLogoTab},
    {"Language Selection Screen", kLogoTab},
    {"Game Options", kLogoTab},
    {"Credits", kLogoTab},
    {"Manager Confirmation", kLogoTabMode0},
    {"Manager Selection", kLogoTabMode0},
    {"Progress", kLogoTab},
    {"Cup Schedule", {2, 3, kFixturesIcon, "", TreeNode::None, false, 0}},
    {"Cup Fixtures", {2, 3, kFixturesIcon, "", TreeNode::None, false, 0}},
    {"Next 7 Day Fixtures", {-1, 3, kFixturesIcon, "", TreeNode::Division, false, 0}},
    {"League Fixtures", {-1, 3, kFixturesIcon, "", TreeNode::Division, false, 0}},
    {"Cup Route", {-1, 4, kFixturesIcon, "", TreeNode::Club, false, 0}},
    {"League Schedule", {-1, 4, kFixturesIcon, "", TreeNode::Club, false, 0}},
    {"Friendlies", {-1, 4, kFixturesIcon, "", TreeNode::None, false, 0}},
    {"Team Selection", {-1, 4, kSquadIcon, "", TreeNode::Club, false, 0}},
    {"Club Information", {-1, 4, kClubIcon, "", TreeNode::Club, false, 0}},
    {"Club Transfers", {-1, 4, kClubIcon, "", TreeNode::Club, false, 0}},
    {"Stadium Development", {-1, 4, kClubIcon, "", TreeNode::Club, false, 0}},
    {"Club Honours", {-1, 4, kClubIcon, "", TreeNode::Club, false, 1}},
    {"View Stadium", {-1, 4, kClubIcon, "", TreeNode::ViewedClub, false, 0}},
    {"Manager Ratings", {0, 3, kManagerIcon, "", TreeNode::Division, false, 0}},
    {"Manager of the Month", {0, 3, kManagerIcon, "", TreeNode::Division, false, 0}},
    {"Manager Vacancies", {0, 4, kManagerIcon, "", TreeNode::Division, false, 0}},
    {"Leading Goal Scorers", {-1, 4, kPlayerIcon, "", TreeNode::Division, true, 0}},
    {"Transfer List", {-1, 4, kPlayerIcon, "", TreeNode::Division, true, 0}},
    {"Man of the Match", {-1, 4, kPlayerIcon, "", TreeNode::Division, true, 0}},
    {"Highest Gates", {0, 3, kInfoIcon, "", TreeNode::Division, true, 0}},
    {"Average Gates", {0, 3, kInfoIcon, "", TreeNode::Division, true, 0}},
    {"Attendance Graph", {-1, 4, kInfoIcon, "", TreeNode::Club, false, 0}},
    {"League Graph", {-1, 4, kInfoIcon, "", TreeNode::Club, false, 0}},
    {"League Table", {5, 4, kInfoIcon, "", TreeNode::Division, false, 0}},
    {"Cup & League Information", {5, 3, kInfoIcon, "", TreeNode::Division, false, 0}},
    {"Player Discipline", {-1, 4, kDisciplineIcon, "", TreeNode::Club, true, 0}},
    {"Club Discipline", {-1, 3, kDisciplineIcon, "", TreeNode::Division, true, 0}},
    {"Referee Tables", {-1, 3, kDisciplineIcon, "", TreeNode::Division, true, 0}},
    {"Referee Information", {1, 3, kDisciplineIcon, "", TreeNode::Division, false, 0}},
    {"League Messages", {-1, 2, kNewsIcon, "", TreeNode::Country, false, 0}},
    {"Newspaper", {-1, 2, kNewsIcon, "", TreeNode::Country, false, 0}},
    {"Employee Information", {-1, 4, kFinancialIcon, "", TreeNode::None, false, 0}},
    {"Club Negotiation", {0, 4, kIntroIcon, "", TreeNode::None, false, 0}},
    {"Manager Generation", {4, 2, kIntroIcon, "", TreeNode::None, false, 0}},
    {"Person Information", {-1, 5, kPlayerIcon, "", TreeNode::None, false, 0}},
};

// Linear search from the top for a caption equal, byte for byte, to the loaded caption string; the
// first match wins, and the result is null when no row has it.
const TreeSetUp* FindTreeSetUp(std::string_view caption) {
    for (const TreeSetUpRow& row : kTreeSetUps)
        if (row.caption == caption) return &row.setUp;
    return nullptr;
}

// Returns 0 with no world and for None. For ViewedClub, a navigator selection that is a club of
// this world wins. Otherwise the current club is both returned and written into
// g_nTreeSelectionData; only the data word changes, and the selection's level and kind stay as
// they were.
uintptr_t TreeNodeData(TreeNode node) {
    CWorldData* world = GetWorldData();
    if (!world) return 0;
    switch (node) {
        case TreeNode::Division: return reinterpret_cast<uintptr_t>(world->GetCurrentDivision());
        case TreeNode::Club: return reinterpret_cast<uintptr_t>(world->GetCurrentClub());
        case TreeNode::Country: return reinterpret_cast<uintptr_t>(world->GetCurrentCountry());
        case TreeNode::ViewedClub: {
            if (CClub* selected = SelectedTreeClub()) return reinterpret_cast<uintptr_t>(selected);
            // The current club then stands as the selection the stadium page reads.
            const uintptr_t current = reinterpret_cast<uintptr_t>(world->GetCurrentClub());
            g_nTreeSelectionData = current;
            return current;
        }
        case TreeNode::None: break;
    }
    return 0;
}

}  // namespace

// A row passes only at the club level, when it is not of the competition kind and has non-zero
// data. The data word is then compared, as an address, with each club in the world's list and is
// never used as a pointer until one matches, so a stale word gives null.
CClub* ClubOfTreeItem(int level, int kind, uintptr_t data) {
    if (level != kContextClub || kind == kTreeKindCompetition || data == 0) return nullptr;
    CWorldData* world = GetWorldData();
    if (!world) return nullptr;
    // A selection may outlive the world it was made in (a load, a new game).
    for (int i = 0; i < world->GetClubList().GetSize(); ++i)
        if (CClub* club = world->GetClub(i); reinterpret_cast<uintptr_t>(club) == data) return club;
    return nullptr;
}

// A null item gives null.
CClub* ClubOfTreeItem(const TreeNotice* item) {
    return item ? ClubOfTreeItem(item->level, item->kind, item->data) : nullptr;
}

// The same test applied to the selection globals, so a selection remembered from an earlier world
// yields null.
CClub* SelectedTreeClub() { return ClubOfTreeItem(g_nTreeSelectionLevel, g_nTreeSelectionKind, g_nTreeSelectionData); }

// Does nothing for a page outside the tables, one without a screen manager parent (traced) or one
// whose caption has no row. Otherwise it settles on a set-up, two captions being able to trade
// theirs for a shared tab. It then applies it to the manager in a fixed order: mode, branch, tab
// data, then the per-caption extras.
void CScreensInfo::SetUpTree(int page) {
    if (page < 0 || page >= screentables::kPageCount) return;
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    if (!manager) {
        platform::TraceF("CScreensInfo::SetUpTree - page %d has no screen manager\n", page);
        return;
    }
    const std::string caption =
        platform::LoadString(static_cast<uint32_t>(screentables::kScreens[page].caption));
    const TreeSetUp* setUp = FindTreeSetUp(caption);
    if (!setUp) return;

    CBrixholmView* view = manager->GetView();
    // A modal wait in the view turns the two pages below back to their tab set-ups.
    const bool modelWaits = view && view->ModalBusy();
    if (caption == "Manager Vacancies") {
        // Only talks with his own board (its manager slot held open) or a
        // model call keep him off the clubs: out of work he picks them here.
        CWorldData* world = GetWorldData();
        const CClub* own = world ? world->GetCurrentClub() : nullptr;
        // Without a world the manager tab is used too.
        if (modelWaits || !world || (own && own->IsInContractTalks())) setUp = &kManagerTab;
    } else if (caption == "Person Information" && modelWaits) {
        setUp = &kPlayerTab;
    }

    // A negative mode leaves the tree's present mode alone, as kManagerTab does.
    if (setUp->mode >= 0) manager->SetTreeMode(setUp->mode);
    const std::string icon = setUp->icon;
    // The icon is copied into a string so the comparison with kIntroLogo is by text, and only the
    // logo is passed false. The node data is worked out here, so for View Stadium this call may
    // also set g_nTreeSelectionData.
    manager->ShowTreeBranch(setUp->kind, icon, icon != kIntroLogo, setUp->suffix, TreeNodeData(setUp->node),
                            setUp->expanded ? 1 : 0);
    manager->SetTreeTabData(setUp->dataFlag);
    // Only the Progress page refreshes the tree, passing whether a game is in progress.
    if (caption == "Progress") manager->RefreshTree(g_bGameInProgress);
    // Compared by address: when Manager Vacancies fell back to kManagerTab the root flag is left
    // alone, and with its own row it is set to 255.
    if (caption == "Manager Vacancies" && setUp != &kManagerTab) manager->SetTreeRootFlag(255);
    // The slots are added after the tree is set, and only on Manager Selection.
    if (caption == "Manager Selection") AddManagerSlots();
}
