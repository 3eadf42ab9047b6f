// The club's lookups through the world, its formation as a manager sees
// it, honours, the non-league opponent, the match engine's pickers and the
// remaining rows of the list screens.
#include <algorithm>

#include "platform/cp1252.h"
#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/clubs/nonleagueclub.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/divisionstrength.h"
#include "soccerclasses/match/soccertactic.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/playersearch.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/matchtime.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/worlddata.h"

namespace {
constexpr uint32_t kSummaryWhite = 16777215;
constexpr uint32_t kSummaryRed = 255;
constexpr uint32_t kOrange = 1085951;
// A non-league club copied with fewer players than this makes SetFromNonLeagueClub fail.
constexpr int kNonLeagueMinimum = 17;
// Stands for "the user who manages this club" in MarkSquadKnownToUser and is resolved to a real
// user slot there.
constexpr uint8_t kManagingUser = 255;
// Calendar codes below this mark league match days in FillLeagueFixtureList.
constexpr int kLeagueCodes = 200;
}  // namespace

// Lookups.

std::string CClub::GetNameConverted() const { return platform::Cp1252Upper(name_); }

// Returns the country's follow level, or kNotFollowed when the club has no country.
uint8_t CClub::IsCountryInactive() const {
    const CCountry* c = GetCountry();
    return c ? c->GetFollowLevel() : kNotFollowed;
}

const CDivisionStrength* CClub::GetDivisionStrength() const {
    const CDivision* d = GetDivision();
    return d ? d->GetDivisionStrength() : nullptr;
}

CFederation* CClub::GetFederation() const {
    const CCountry* c = GetCountry();
    CWorldData* w = GetWorldData();
    // The country's federation index is checked against the federation list's size before it is
    // looked up.
    return c && w && c->GetFederation() < w->GetFederationList().GetSize() ? w->GetFederation(c->GetFederation())
                                                                           : nullptr;
}

uint8_t CClub::GetCountryMoneyScale() const {
    const CCountry* c = GetCountry();
    return c ? c->GetWageFactor() : 0;
}

int CClub::CountStandsInWork() const {
    const CStadium* s = GetStadium();
    return s ? s->CountStandsInWork() : 0;
}

void CClub::ReduceStadiumCapacity(int32_t n) {
    CStadium* s = GetStadium();
    if (!s || n < 0) return;
    // The capacity never drops below zero, and a negative n changes nothing.
    s->stands.totalCapacity = std::max(0, s->stands.totalCapacity - n);
}

CNewsPaperEvents* CClub::GetDivisionNewsEvents() const {
    CDivision* d = GetDivision();
    return d ? &d->m_NewsPaperEvents : nullptr;
}

// Both figures read 0.0 while the club has no accounts.
double CClub::GetSeasonTransferIncome() const { return accounts_ ? accounts_->GetSeasonFigure(2) : 0.0; }
double CClub::GetSeasonTransferSpending() const { return accounts_ ? accounts_->GetSeasonFigure(3) : 0.0; }

void CClub::SetManager(int32_t manager) {
    // The manager id is stored whatever follows. Only a human-managed club with a country and a
    // popularity row also refreshes the country's staff lists.
    manager_ = manager;
    if (!IsHumanManaged()) return;
    CCountry* c = GetCountry();
    const CPopularity* row = GetPopularity();
    if (c && row) c->UpdateStaffLists(*row, static_cast<uint8_t>(GetDivisionStrengthIndex()), *this);
}

void CClub::MarkSquadKnownToUser(uint8_t user) {
    // The sentinel becomes the user slot holding this club's human manager. If several slots
    // match, the last one wins.
    if (user == kManagingUser) {
        const CHumanManager* human = GetHumanManager();
        CUserList& users = GetWorldData()->GetUserList();
        for (int u = 0; human && u < CUserList::kSlots; ++u)
            if (users.GetAt(u) == human) user = static_cast<uint8_t>(u);
        // It is still the sentinel when the club has no human manager or he sits in no user slot:
        // the call is traced and does nothing.
        if (user == kManagingUser) {
            platform::Trace("squad made known to the managing user of a club without one: " + name_);
            return;
        }
    }
    // Any other user number outside the slot range is ignored without a trace.
    if (user >= CUserList::kSlots) return;
    for (int s = 0; s < kSquadSlots; ++s)
        if (squad_[size_t(s)] != kEmptySlot)
            if (CPlayer* p = GetWorldData()->GetPlayer(squad_[size_t(s)])) p->Football().SetKnownBy(user);
}

// Scouts of the current user's club.

CScout* CClub::FindFreeScout() {
    // The scouts searched belong to the current user's club, not to this object.
    CClub* club = GetWorldData()->GetCurrentClub();
    if (!club) return nullptr;
    // The first scout that is assigned and not away is returned.
    for (CScout& s : club->scouts_)
        if (s.IsAssigned() && !s.IsAway()) return &s;
    return nullptr;
}

std::string CClub::GetScoutReport(const CPlayer& player) {
    const CClub* club = GetWorldData()->GetCurrentClub();
    // The first non-empty report among the current club's scouts wins. The result is empty when
    // there is no current club or no scout reports.
    for (int i = 0; club && i < static_cast<int>(club->scouts_.size()); ++i)
        if (std::string report = club->scouts_[size_t(i)].MakeReport(player); !report.empty()) return report;
    return {};
}

// A player counts as scouted exactly when some scout of the current club gives a non-empty report.
bool CClub::IsPlayerScouted(const CPlayer& player) { return !GetScoutReport(player).empty(); }

std::string CClub::GetScoutGrade(const CPlayer& player) {
    const CClub* club = GetWorldData()->GetCurrentClub();
    for (int i = 0; club && i < static_cast<int>(club->scouts_.size()); ++i)
        if (std::string grade = club->scouts_[size_t(i)].GetGradeText(player); !grade.empty()) return grade;
    // "-" is returned when no scout grades the player.
    return "-";
}

// Tactics.

namespace {

// The formation list the club plays from: its human manager's, or user 0's.
CSoccerTacticList* TacticListFor(const CClub& club) {
    // A club without a human manager borrows user 0's formation list. The result is null when that
    // user is missing too.
    if (CHumanManager* human = club.GetHumanManager()) return &human->GetTacticList();
    CHumanManager* first = GetWorldData()->GetUser(0);
    return first ? &first->GetTacticList() : nullptr;
}

}  // namespace

uint8_t CClub::GetTacticIndex() const {
    // A human manager's current tactic overrides the club's own tactic_.
    if (const CHumanManager* human = GetHumanManager()) return human->GetCurrentTactic();
    return tactic_;
}

void CClub::SetTacticIndex(uint8_t t) {
    // Both copies are written, so the reading stays consistent whether or not the club later gains
    // or loses a human manager.
    if (CHumanManager* human = GetHumanManager()) human->SetCurrentTactic(t);
    tactic_ = t;
}

CSoccerTactic* CClub::GetTacticByIndex(int i) const {
    const CSoccerTacticList* list = TacticListFor(*this);
    // The index is checked against the list size; any index out of range gives null.
    return list && i >= 0 && i < list->GetSize() ? list->GetAt(i) : nullptr;
}

CSoccerTactic* CClub::GetTacticObject() const { return GetTacticByIndex(GetTacticIndex()); }

std::string CClub::GetTacticName() const {
    const CSoccerTactic* t = GetTacticObject();
    return t ? std::string(t->m_Name) : std::string();
}

int CClub::GetTacticPositionX(int i) const {
    const CSoccerTactic* t = GetTacticObject();
    // X comes from the tactic's depth and Y from its width. Either is 0 for no tactic or an index
    // outside the player range.
    return t && i >= 0 && i < CSoccerTactic::kPlayers ? t->m_Depth[size_t(i)] : 0;
}

int CClub::GetTacticPositionY(int i) const {
    const CSoccerTactic* t = GetTacticObject();
    return t && i >= 0 && i < CSoccerTactic::kPlayers ? t->m_Width[size_t(i)] : 0;
}

// Honours.

namespace {

std::string SeasonTextOf(const CClub& club) {
    const CCountry* c = club.GetCountry();
    // The season text is empty when the club has no country.
    return c ? GetWorldData()->GetSeasonText(c->GetSeasonKind()) : std::string();
}

}  // namespace

void CClub::AddWinHonour(const std::string& competition, uint8_t kind, uint8_t flag) {
    const std::string season = SeasonTextOf(*this);
    // The club's trophies always get the win. A human manager also gets a cup honour when the flag
    // is 1, and a division honour otherwise.
    trophies_.AddWinnerHonour(competition, name_, season, kind, flag);
    if (CHumanManager* human = GetHumanManager()) {
        if (flag == 1) human->AddCupHonour(competition, name_, season, kind);
        else human->AddDivisionHonour(competition, name_, season, kind);
    }
}

void CClub::AddRunnerUpHonour(const std::string& competition, uint8_t kind, uint8_t flag) {
    const std::string season = SeasonTextOf(*this);
    trophies_.AddRunnerUpHonour(competition, name_, season, kind, flag);
    if (CHumanManager* human = GetHumanManager())
        human->GetHonours().AddRunnerUpHonour(competition, name_, season, kind, flag);
}

// A shield counts twice in the manager's own history: as a win of the club
// and as his own shield.
void CClub::AddShieldWinHonour(const std::string& competition, uint8_t kind, uint8_t flag) {
    // AddWinHonour already credits the human manager by the flag, so the cup honour below is added
    // on top of that entry.
    AddWinHonour(competition, kind, flag);
    if (CHumanManager* human = GetHumanManager())
        human->AddCupHonour(competition, name_, SeasonTextOf(*this), kind);
}

// The non-league opponent. Of the non-league club's open fields the tactic
// is setting byte 1, the area code the first word; its popularity index is
// both popularity and reputation, as for a league club at its start.
bool CClub::SetFromNonLeagueClub(const CNonLeagueClub* club, int32_t division) {
    if (!club) return false;
    CWorldData* w = GetWorldData();
    // Every identity field is overwritten and the squad emptied before any player is copied, so no
    // earlier opponent's data remains.
    division_ = division;
    name_ = club->GetName();
    stadium_ = club->GetStadium();
    areaCode_ = club->m_FirstWord;
    const int popularity = std::min<int>(club->m_Popularity, 255);
    popularity_ = static_cast<uint8_t>(popularity);
    // Popularity is capped at 255 and reputation at 99: a popularity of 300 gives popularity_ 255
    // and reputation_ 99.
    reputation_ = static_cast<uint8_t>(std::min(popularity, 99));
    homeKit_ = club->m_HomeKit;
    awayKit_ = club->m_AwayKit;
    // Taking the byte modulo kBuiltIn keeps the index inside the built-in tactics.
    SetTacticIndex(static_cast<uint8_t>(club->m_Settings[0] % CSoccerTacticList::kBuiltIn));
    positionFigures_ = {0, 0, 0, 0};
    std::fill(squad_.begin(), squad_.end(), kEmptySlot);
    const CCountry* country = GetCountry();
    // For an unfollowed country (or none) the club keeps an empty squad and still counts as set.
    if (!country || country->GetFollowLevel() >= kNotFollowed) return true;
    int slot = 0;
    for (int i = 0; i < club->m_Squad.GetSize() && slot < kSquadSlots; ++i) {
        const CNonLeaguePlayer* source = club->m_Squad.GetAt(i);
        if (!source) continue;
        // Each source player becomes a new world player carrying copies of the source's person and
        // football data.
        auto player = std::make_unique<CPlayer>();
        player->Person() = source->m_Person;
        player->Football() = source->m_Football;
        const int index = w->GetPlayerList().Add(std::move(player));
        // A failed add, or an index too large to hold as a squad id, stops the copying. Players
        // already added stay in the world list and the squad.
        if (index < 0 || index >= kEmptySlot) break;
        squad_[size_t(slot++)] = static_cast<uint16_t>(index);
    }
    // Fewer than 17 copied men fails the tie; the men already copied stay in place.
    if (slot < kNonLeagueMinimum) {
        platform::Trace("non-league club with too few players for a tie: " + name_);
        return false;
    }
    return true;
}

// Rows.

int CClub::FindYouthByPosition(int position, int n) const {
    // Returns the youth-list index of the n-th youth (counted from 0) of the position, with -1
    // meaning any position. It returns -1 when there are not enough.
    for (int i = 0; i < youths_.GetSize(); ++i) {
        const CYouth* y = youths_.GetAt(i);
        if (!y || (position != -1 && y->m_Football.GetPosition() != position)) continue;
        // Only matching youths count down n: n = 2 returns the third match.
        if (n-- == 0) return i;
    }
    return -1;
}

void CClub::AddPlayerCountRows(CListRows& list) const {
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = PlayerInSlot(s)) p->AddManOfTheMatchRow(list, GetName());
}

void CClub::AddMatchingPlayers(const CPlayerSearch& search, CPlayerList& players, std::vector<std::string>& names,
                               CListRows* list) const {
    for (int s = 0; s < kSquadSlots; ++s) {
        // Empty slots and ids with no world player are skipped.
        CPlayer* p = squad_[size_t(s)] == kEmptySlot ? nullptr : GetWorldData()->GetPlayer(squad_[size_t(s)]);
        if (!p) continue;
        // players and names grow together, so each appended player has his club's name at the same
        // index.
        players.Append(p);
        names.push_back(name_);
        if (list) p->AddTransferRow(*list, name_, false, search);
    }
}

void CClub::FillEmployeeRowsSummary(CListRows& list) const { staff_.FillScoutList(list); }
void CClub::FillEmployeeRowsCompact(CListRows& list) const { staff_.FillScoutNameList(list); }

void CClub::AddLeagueTableRow(CListRows& list, uint32_t normalColour, uint32_t promotionColour,
                              uint32_t relegationColour, uint8_t promotionPlayOffClubs, uint8_t relegationPlayOffClubs,
                              uint32_t playOffColour) const {
    const CDivision* d = GetDivision();
    if (!d) return;
    const int p = leagueRow_.m_Position;
    // The row is inserted at the league position, but the list may place it elsewhere. The
    // returned row, not p, is used from here on.
    const int row = list.InsertRow(p, "", 0, reinterpret_cast<uintptr_t>(this), 0);
    const char* picture = "gfx\\listcontrol\\pos_same.bmp";
    const int games = leagueRow_.GetPlayed();
    // leaguePositions_ holds one position per game played. The entry at games - 2 is the position
    // before the latest game: after 5 games, entry 3.
    if (games > 1 && static_cast<size_t>(games - 2) < leaguePositions_.size()) {
        const int q = leaguePositions_[size_t(games - 2)];
        // A smaller number is a higher place, so p < q means the club moved up. 255 marks an
        // unknown earlier position and leaves the arrow level.
        if (q != 255 && p < q) picture = "gfx\\listcontrol\\pos_up.bmp";
        else if (q != 255 && p > q) picture = "gfx\\listcontrol\\pos_down.bmp";
    }
    // The table row fills its columns at the row of its position. A list
    // still shorter than that took the row at its end: the columns are made
    // aside and copied there.
    auto fill = [&](CListRows& target) {
        leagueRow_.AddToListControl(target, normalColour, promotionColour, relegationColour,
                                    d->GetAutoPromotionPlaces(), d->GetTierValue(), d->GetClubCount(), picture,
                                    promotionPlayOffClubs, relegationPlayOffClubs, playOffColour);
    };
    if (row == p) {
        fill(list);
    } else {
        RecordingListRows aside;
        // p + 1 blank rows make sure row p exists for the table row to fill.
        for (int i = 0; i <= p; ++i) aside.AddRow("", 0, 0, 0);
        fill(aside);
        const RecordingListRows::Row& made = aside.Rows()[size_t(p)];
        // Only non-empty cells are copied, so the row's own cells stay where the table row left
        // none.
        for (size_t c = 0; c < made.cells.size(); ++c)
            if (!made.cells[c].empty()) list.SetItem(row, static_cast<int>(c), made.cells[c]);
        list.SetRowColour(row, made.colour);
    }
    // Setting a cell's text sets its data too: the row's club is given
    // again once its cells are written.
    list.SetItemBitmap(row, 1, picture);
    list.SetItem(row, 2, name_);
    list.SetRowData(row, reinterpret_cast<uintptr_t>(this), 0);
    // A human club's row is always red, overriding the colour the table row set.
    if (IsHumanManaged()) list.SetRowColour(row, kSummaryRed);
}

void CClub::FillLeagueFixtureList(CListRows& list) const {
    list.ResetContent();
    const CDivision* d = GetDivision();
    CWorldData* w = GetWorldData();
    if (!d || !w) return;
    // Fixtures are matched against this club's index in the world club list.
    const int self = w->GetClubList().GetIndex(this);
    CMatchTime t = d->GetScheduleDay();
    // Before the season's opening marker the schedule lies ahead: rewinding
    // from there would walk into last season's dates.
    int opening = -1;
    for (int day = 0; day < CDivision::kSlots && opening < 0; ++day)
        if (d->GetCalendarSlot(day) == 202) opening = day;
    if (opening > t.GetMatchDay()) {
        // Stepping forward is bounded by kSlots, so a marker the date never reaches cannot loop.
        for (int step = 0; t.GetMatchDay() < opening && step < CDivision::kSlots; ++step) t.NextMatchDay();
    } else {
        t.RewindToMarker202(d);
    }
    size_t played = 0;
    // One season has at most 106 match days; the walk never goes round twice.
    for (int step = 0; step < CDivision::kSlots; ++step) {
        const int day = t.GetMatchDay();
        // A day outside the calendar counts as the season's last code, which ends the walk after
        // this step.
        const uint8_t code =
            day >= 0 && day < CDivision::kSlots ? d->GetCalendarSlot(day) : uint8_t(CDivision::kSeasonLast);
        CLeagueMatch match;
        // Only league days (codes below kLeagueCodes) on which this club has a match make a row.
        if (code < kLeagueCodes && d->FindClubMatch(self, t, match)) {
            std::string date;
            t.GetDateText(date);
            const int row = list.AddRow(date, 0, 0, static_cast<uintptr_t>(day));
            const bool home = match.home == self;
            list.SetRowColour(row, home ? kSummaryWhite : kOrange);
            // The home or away text goes in column 1, chosen by whether this club is the home
            // side.
            list.SetItemFromId(row, 1, home ? 52 : 53);
            const CClub* opponent = w->GetClub(home ? match.away : match.home);
            list.SetItem(row, 2, opponent ? opponent->GetName() : std::string());
            if (const CFixture* f = match.played) {
                list.SetItem(row, 3, platform::StrPrintf("%d - %d", f->m_HomeGoals, f->m_AwayGoals));
                // played counts the fixtures already shown with a score and indexes
                // leaguePositions_. A stored position is 0-based and shown 1-based; 255 or a
                // missing entry shows 0.
                const int position = played < leaguePositions_.size() && leaguePositions_[played] != 255
                                         ? leaguePositions_[played] + 1
                                         : 0;
                ++played;
                list.SetItemNumber(row, 4, position);
                list.SetItemNumber(row, 5, f->m_Attendance);
            } else {
                // A new row holds its date in every column.
                for (int c = 3; c <= 5; ++c) list.SetItem(row, c, "", 0, 0, static_cast<uintptr_t>(day));
            }
        }
        // The season's play-off rows come here once play-offs are played.
        if (code == CDivision::kSeasonLast) break;
        // The date advances by the division's own schedule, not simply by one day.
        d->StepForward(t);
    }
}

// Pickers.

int CClub::GetRandomFirstTeamSlot(int position) const {
    // Positions are 0 to 3; -1 accepts any position and 4 or above gives -1.
    if (position >= 4) return -1;
    // Eleven slots at most: kept on the stack, drawn as a list's random element is.
    int slots[11];
    int n = 0;
    for (int s = 0; s <= 10; ++s) {
        const CPlayer* p = PlayerInSlot(s);
        if (p && (position == -1 || p->GetPosition() == position) && CanPlayerPlay(*p)) slots[n++] = s;
    }
    if (n == 0) return -1;
    // A lone candidate is returned directly; otherwise one is drawn with Random(n - 1).
    return n == 1 ? slots[0] : slots[Random(n - 1)];
}

namespace {

// The weakest first; a player hurt beyond a knock goes off first.
int PickFromFit(const CClub& club, int n, int position) {
    CPlayerList fit(false);
    std::vector<uint16_t> ids;
    for (int s = 0; s < kSquadSlots; ++s) ids.push_back(club.GetPlayerId(s));
    // Only players fit for the position (or any position, for -1) enter the list, which is then
    // sorted by match ability.
    fit.AddFitPlayers(ids, GetWorldData()->GetPlayerList(), position);
    fit.SortByMatchAbility();
    const CPlayer* chosen = nullptr;
    for (int i = 0; i < fit.GetSize() && !chosen; ++i)
        if (fit.GetAt(i)->GetInjurySeverity() > 10) chosen = fit.GetAt(i);
    if (!chosen) {
        // With nobody badly hurt, n picks from the sorted list; an n outside it gives -1.
        if (n < 0 || n >= fit.GetSize()) return -1;
        chosen = fit.GetAt(n);
    }
    const int index = GetWorldData()->GetPlayerList().FindIndex(chosen);
    const int slot = index < 0 ? -1 : club.FindSlotOfPlayer(static_cast<uint16_t>(index));
    // A chosen man not found in the squad gives kEmptySlot, not -1, so callers see two different
    // failure values.
    return slot < 0 ? kEmptySlot : slot;
}

}  // namespace

// Any position is allowed, since -1 is passed through to the fit filter.
int CClub::PickPlayerToReplace(int n) const { return PickFromFit(*this, n, -1); }

int CClub::PickPlayerToReplaceInPosition(int n, int position) const { return PickFromFit(*this, n, position); }
