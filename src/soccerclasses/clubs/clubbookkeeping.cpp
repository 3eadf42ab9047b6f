// A club's bookkeeping over its seasons: match records, the season series
// the graphs draw, squad helpers of the match engine, the season-end
// reviews and a human manager's resignation.
#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/people/peopledeletion.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

constexpr int kFirstEleven = 11;

// Goalkeeper, 4 defenders, 3 midfielders, 3 attackers; then a goalkeeper,
// 3 defenders, 4 midfielders and 3 attackers on the bench.
constexpr int kResultsOnlyPositions[22] = {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3};

// The match's line for the records: opponent, ground, score, date.
struct MatchTexts {
    std::string ground, score, date;
};

MatchTexts TextsOf(const CFixture& f, const std::string& ground) {
    return {ground, std::to_string(f.m_HomeGoals) + " - " + std::to_string(f.m_AwayGoals),
            GetWorldData()->GetDayMonthYearText()};
}

}  // namespace

// Most matches set no record: their texts (dates, names, the score) are
// made only for one that does.
void CClub::UpdateRecordsFromMatch(const CFixture& f) {
    const bool gate = f.m_Attendance > 0 && f.m_Attendance < GetStadiumCapacity();
    const bool gateRecord = gate && (records_.IsHighestGate(f.m_Attendance) || records_.IsLowestGate(f.m_Attendance) ||
                                     records_.IsRecordReceipts(f.m_Attendance * ticketPrice_));
    if (!gateRecord && !records_.IsBiggestWin(f.m_HomeGoals, f.m_AwayGoals) &&
        !records_.IsHeaviestDefeat(f.m_HomeGoals, f.m_AwayGoals))
        return;
    const std::string date = GetWorldData()->GetDateText();
    const std::string opponent = f.GetAwayTeamName();
    // Only crowds below the ground's places are records: a sell-out's figure
    // is the capacity, not a count of who came.
    if (gate) {
        records_.AddGate(f.m_Attendance, date, opponent);
        records_.AddReceipts(f.m_Attendance * ticketPrice_, date, opponent);
    }
    const MatchTexts t = TextsOf(f, GetStadiumName());
    if (f.m_HomeGoals > f.m_AwayGoals)
        records_.AddWin(f.m_HomeGoals, f.m_AwayGoals, opponent, t.ground, t.score, t.date);
    else if (f.m_HomeGoals < f.m_AwayGoals)
        records_.AddDefeat(f.m_HomeGoals, f.m_AwayGoals, opponent, t.ground, t.score, t.date);
}

void CClub::UpdateRecordsFromAwayMatch(const CFixture& f) {
    if (!records_.IsBiggestWin(f.m_AwayGoals, f.m_HomeGoals) && !records_.IsHeaviestDefeat(f.m_AwayGoals, f.m_HomeGoals))
        return;
    const CClub* home = f.m_Home >= 0 ? GetWorldData()->GetClub(f.m_Home) : nullptr;
    const MatchTexts t = TextsOf(f, home ? home->GetStadiumName() : std::string());
    const std::string opponent = f.GetHomeTeamName();
    if (f.m_HomeGoals > f.m_AwayGoals)
        records_.AddDefeat(f.m_AwayGoals, f.m_HomeGoals, opponent, t.ground, t.score, t.date);
    else if (f.m_AwayGoals > f.m_HomeGoals)
        records_.AddWin(f.m_AwayGoals, f.m_HomeGoals, opponent, t.ground, t.score, t.date);
}

uint8_t CClub::GetLeaguePositionAfterGame(int game) const {
    if (game < 0 || game >= static_cast<int>(leaguePositions_.size())) return 0;
    return leaguePositions_[size_t(game)];
}

void CClub::SetLeaguePositionAfterGame(int game, uint8_t position) {
    if (game >= 0 && game < static_cast<int>(leaguePositions_.size())) leaguePositions_[size_t(game)] = position;
}

int32_t CClub::GetGameSeries1(int i) const {
    if (i < 0 || i >= static_cast<int>(series1_.size())) return 0;
    return static_cast<int32_t>(series1_[size_t(i)]);
}

void CClub::SetGameSeries1(int i, int32_t value) {
    if (i >= 0 && i < static_cast<int>(series1_.size()) && value >= 0) series1_[size_t(i)] = uint32_t(value);
}

void CClub::SetGameSeries2(int i, int32_t value) {
    if (i >= 0 && i < static_cast<int>(series2_.size()) && value >= 0) series2_[size_t(i)] = uint32_t(value);
}

int32_t CClub::GetGraphScale() const {
    int32_t scale = GetWorldData()->GetPopularityList().GetBaseCount(popularity_);
    for (uint32_t v : series1_) scale = std::max(scale, static_cast<int32_t>(v));
    return scale;
}

// The price is held in base money like every amount; the plain figure is the
// one the club's own supporters pay, in their currency.
std::string CClub::FormatTicketPrice(bool asMoney) const {
    if (asMoney) return FormatMoney(ticketPrice_);
    const CCountry* c = GetCountry();
    return platform::StrPrintf("%.0f", c ? c->ToLocalMoney(ticketPrice_) : ticketPrice_);
}

int CClub::CountStrongMidfielders() const {
    int n = 0;
    for (int s = 0; s < kFirstEleven; ++s) {
        const CPlayer* p = PlayerInSlot(s);
        if (p && p->GetPosition() == 2 && CanPlayerPlay(*p) && p->Football().m_Flair >= kStrongMidfielderFlair) ++n;
    }
    return n;
}

void CClub::DeleteSquadPlayers() {
    CWorldData* w = GetWorldData();
    int gone[kSquadSlots];
    int n = 0;
    for (int s = 0; s < kSquadSlots; ++s) {
        const uint16_t id = squad_[size_t(s)];
        if (id == kEmptySlot) continue;
        squad_[size_t(s)] = kEmptySlot;
        if (!w->GetPlayer(id) || std::find(gone, gone + n, int(id)) != gone + n) continue;
        gone[n++] = id;
    }
    // Forgotten together, deleted in slot order: the list's free places
    // are then reused as they were when each man went in turn.
    ForgetPlayerIndexes(std::span<const int>(gone, size_t(n)));
    for (int i = 0; i < n; ++i) w->GetPlayerList().DeleteAt(gone[i]);
}

void CClub::PrepareForNewHumanManager() {
    CWorldData* w = GetWorldData();
    for (int s = 0; s < kSquadSlots; ++s)
        if (CPlayer* p = w->GetPlayer(squad_[size_t(s)])) p->RemoveFromTransferList();
    const CCountry* c = GetCountry();
    if (const CPopularity* row = GetPopularity(); c && row)
        youths_.GenerateYouths(*c, *row, GetDivisionStrengthIndex());
    SelectTeam(5);
    // The sheet is laid out for the club's formation: he plays it, as a
    // manager the club was set up with does.
    if (CHumanManager* h = GetHumanManager()) h->SetCurrentTactic(tactic_);
}

void CClub::PrepareForFederationCup() {
    if (CManager* m = GetManagerObject()) m->AddFederationCupEntry();
    const CCountry* c = GetCountry();
    if (c && c->GetFollowLevel() == 2) FillResultsOnlySquad();
}

void CClub::FillResultsOnlySquad() {
    CWorldData* w = GetWorldData();
    const CCountry* country = GetCountry();
    const CPopularity* row = GetPopularity();
    if (!country || !row) return;
    CHumanManager* human = GetHumanManager();
    const int user = w->GetUserList().IndexOf(human);
    const auto strength = static_cast<uint8_t>(GetDivisionStrengthIndex());
    for (int s = 0; s < 22; ++s) {
        if (squad_[size_t(s)] != kEmptySlot) continue;
        const int id = w->GetPlayerList().AddGeneratedPlayer(*country, *row, strength,
                                                             static_cast<uint8_t>(kResultsOnlyPositions[s]));
        CPlayer* p = w->GetPlayer(id);
        if (!p || id >= kEmptySlot) return;
        squad_[size_t(s)] = static_cast<uint16_t>(id);
        if (user >= 0) p->Football().SetKnownBy(static_cast<uint8_t>(user));
    }
}

int CClub::GetDivisionClubCount() const {
    const CDivision* d = GetDivision();
    return d ? d->GetClubCount() : 0;
}

void CClub::BuildFirstElevenPickWeights(std::vector<uint8_t>& weights) const {
    static constexpr uint8_t kOffset[4] = {0, 10, 5, 5};
    for (int s = 0; s < kFirstEleven; ++s) {
        const CPlayer* p = PlayerInSlot(s);
        if (!p) continue;
        const int position = std::clamp(p->GetPosition(), 0, 3);
        weights.push_back(static_cast<uint8_t>(kOffset[position] + p->Person().GetTemperament()));
    }
}

void CClub::ResetForNewDivision(uint8_t position) {
    ClearSeasonArrays();
    leagueRow_.Reset(position);
    disciplinePoints_ = bookings_ = sendingsOff_ = seasonGames_ = 0;
    if (CManager* m = GetManagerObject(); m && HasManager()) m->ResetRecord();
    lowestGate_ = 0;
}

// A play-off winner going up.
void CClub::SeasonEndHumanReview() {
    if (CHumanManager* h = GetHumanManager()) h->OnPlayOffsWon(GetNeighbourDivisionName(-1));
    SeasonEndMoveUp(true);
}

// A play-off winner who stays where he is has avoided relegation.
void CClub::SeasonEndHumanNotice() {
    if (CHumanManager* h = GetHumanManager()) h->OnRelegationAvoided();
}
