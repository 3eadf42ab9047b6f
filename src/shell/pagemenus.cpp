/*
 * Decides which pop-up menu a page opens and which of that menu's commands are offered for the
 * person it is about. PageMenuGroup maps a page number to a menu group through the fixed table.
 * BuildPageMenuItems then walks that group's menu resource and greys out or drops each command by
 * checking the subject's player or employee against the user's club and manager.
 */
#include "shell/pagemenus.h"

#include <array>

#include "platform/stringtable.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "ui/xmenu.h"

namespace {

struct MenuGroupRow {
    int group;
    std::array<int, 9> pages;  // 0 ends a short row
};

constexpr MenuGroupRow kMenuGroups[] = {
    {2, {8, 45, 70, 95, 99, 116}},             // manager
    {3, {4, 26, 35, 36, 40, 80, 94, 100}},     // squad
    {4, {9, 24, 34, 71, 72, 101, 109, 110}},   // club
    {5, {22, 32, 37, 47, 60, 78, 93, 102, 117}},  // player
    {6, {7, 21, 25, 38, 62, 103, 113}},        // finances
    {7, {1, 2, 17, 18, 53, 104}},              // fixtures
    {8, {28, 33, 42, 49, 77, 105, 119}},       // information
    {9, {10, 13, 86, 106}},                    // news
    {10, {43, 84, 87, 107}},                   // discipline
    {11, {kPlayerMenuCode}},
    {12, {kEmployeeMenuCode}},
    {13, {kOptionsMenuCode}},
};

}  // namespace

int PageMenuGroup(int page) {
    // Page 0 would match the 0 padding of every short row, and the range check keeps it out. For
    // example, page 45 finds group 2, while page 3 is in no row and gives -1.
    if (page < 1 || page > 122) return -1;
    for (const MenuGroupRow& row : kMenuGroups)
        for (int p : row.pages)
            if (p == page) return row.group;
    return -1;
}


namespace {

constexpr uint32_t kCmdToggleTreeItem = 32771;
constexpr uint32_t kCmdRelease = 32898, kCmdLoan = 32899, kCmdBuy = 32900, kCmdScout = 32901;
constexpr uint32_t kCmdSack = 32903, kCmdRenewPlayer = 32904, kCmdRenewEmployee = 32905, kCmdOfferContract = 32906;
constexpr uint32_t kOffTransferListText = 598;

// The user's own player, not one borrowed from another club.
bool PopupOwnsPlayer(const PageMenuSubject& s) {
    return s.player && s.userClub && s.player->GetClub() == s.userClub && !s.player->IsOnLoan();
}

// A player can be bought or loaned only when every check passes in turn: he is at another club or
// has none, the window is open, the club may sign him, a price is set, no talks or bid are
// running, and the seller can spare him.
bool PopupMaySignPlayer(const PageMenuSubject& s) {
    const CPlayer* p = s.player;
    if (!p || !s.userClub) return false;
    const CClub* seller = p->GetClub();
    if (seller == s.userClub) return false;
    if (!market::TransferWindowOpenFor(s.userClub)) return false;
    if (s.userClub->CanSignPlayer(p, false) != 0) return false;
    // Only a positive asking price or exactly -1 lets him be approached; 0 and any other negative
    // value refuse.
    if (!(p->m_AskingPrice > 0.0 || p->m_AskingPrice == -1.0)) return false;
    if (s.user && s.user->IsNegotiatingFor(p)) return false;
    const int index = CClub::FindWorldIndex(*p);
    if (index >= 0 && s.userClub->HasBidForPlayer(static_cast<uint32_t>(index))) return false;
    // A seller with no more fit players in his position than the minimum keeps him; with no seller
    // at all, only a free agent passes.
    const bool spare = seller && seller->CountFitPlayersInPosition(p->GetPosition()) >
                                     CClub::GetMinPlayersInPosition(p->GetPosition());
    if (!spare && !p->IsFreeAgent()) return false;
    return p->GetRefusalText(*s.userClub, false).IsAccepted();
}

// Null when the subject's employee is absent or not a CEmployee, so every staff check below fails
// for it.
CEmployee* PopupStaff(const PageMenuSubject& s) { return dynamic_cast<CEmployee*>(s.employee); }

bool PopupWorksForUser(const PageMenuSubject& s) {
    const CEmployee* e = PopupStaff(s);
    return e && s.userClub && e->GetClub() == s.userClub;
}

}  // namespace

std::vector<PageMenuChoice> BuildPageMenuItems(int group, const PageMenuSubject& subject) {
    std::vector<PageMenuChoice> out;
    const MenuResourceSub* sub = group >= 0 ? GetSubMenu(group) : nullptr;
    if (!sub) return out;
    if (group == 12) {
        if (const CEmployee* e = PopupStaff(subject); e && e->IsContact()) return out;
    }
    // A one-item menu is shown only when that item is the tree toggle; an empty menu never is.
    if (sub->items.size() < 2 && !(sub->items.size() == 1 && sub->items[0].id == kCmdToggleTreeItem)) return out;
    const bool personMenu = group == 11 || group == 12;
    for (const MenuResourceItem& item : sub->items) {
        PageMenuChoice c{item.id, item.text, false};
        // Separators, and every item of a non-person menu while the subject is employed, go in
        // enabled and unchanged.
        if (item.text.empty() || (subject.employed && !personMenu)) {
            out.push_back(c);
            continue;
        }
        switch (item.id) {
            case kCmdRelease: c.disabled = !PopupOwnsPlayer(subject); break;
            case kCmdRenewPlayer:
                c.disabled = !(PopupOwnsPlayer(subject) && subject.player->Person().GetContractYears() <= 4);
                break;
            case kTransferListCommand:
                c.disabled = !PopupOwnsPlayer(subject);
                // A player already listed (asking price 0 or more) gets the other wording from the
                // string table.
                if (subject.player && subject.player->m_AskingPrice >= 0.0)
                    c.text = platform::LoadString(kOffTransferListText);
                break;
            case kCmdLoan:
            case kCmdBuy: c.disabled = !PopupMaySignPlayer(subject); break;
            case kCmdScout: {
                const CClub* owner = subject.player ? subject.player->GetClub() : nullptr;
                c.disabled = !(owner && subject.userClub && owner != subject.userClub && CClub::FindFreeScout());
                break;
            }
            case kCmdSack: c.disabled = !PopupWorksForUser(subject); break;
            case kCmdRenewEmployee: {
                const CEmployee* e = PopupStaff(subject);
                c.disabled = !(PopupWorksForUser(subject) && e->m_JobKind <= 2 && e->m_Spare == 0);
                break;
            }
            case kCmdOfferContract:
                if (!subject.employee) {
                    c.disabled = true;
                } else if (!subject.userClub || !subject.userClub->AcceptsLevel(subject.employee->m_Ability)) {
                    // The offer is left out of the menu altogether, not greyed, when there is no
                    // user club or it would not take this ability.
                    continue;
                }
                break;
            // Any other command is greyed only when the subject is unemployed and the command
            // needs a club.
            default: c.disabled = !subject.employed && CommandNeedsClub(item.id); break;
        }
        out.push_back(std::move(c));
    }
    return out;
}
