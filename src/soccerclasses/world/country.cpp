/*
 * Holds a country's league data together with its startup and saved-game records. The startup
 * record is read and written field by field in one fixed order. The saved-game part is framed by
 * markers, which Load checks one by one, abandoning the rest of the country at the first mismatch.
 * The follow level decides whether the country owns youth and staff markets, and a change of level
 * runs the club-activation hook. Divisions, clubs and players are reached through indexes into the
 * world data, money goes through the world's currency list, and CCountryList builds the countries
 * from the country data file and keeps free players as country-and-index pairs.
 */
#include "soccerclasses/world/country.h"

#include <algorithm>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// A function-local static, so the hook exists on first use whatever order static setup runs in. It
// stays empty until SetClubActivationHook is called.
ClubActivationHook& Hook() {
    static ClubActivationHook hook;
    return hook;
}

// Does nothing while no hook is set.
void RunHook(CCountry& c, bool followed) {
    if (Hook()) Hook()(c, followed);
}

// Save and Load frame the sections with entries 1 to 16 in the same order; entry 0 is not used.
const char* const kMarkers[17] = {"",       "TEST1",  "TEST2",  "TEST3",  "TEST4",  "TEST5",
                                  "TEST6",  "TEST7",  "TEST8",  "TEST9",  "TEST10", "TEST11",
                                  "TEST12", "TEST13", "TEST14", "TEST15", "TEST16"};

}  // namespace

void SetClubActivationHook(ClubActivationHook hook) { Hook() = std::move(hook); }

// Markets are built only for a country that starts followed.
CCountry::CCountry(const CountryRecord& r)
    : m_Name(r.name),
      m_SecondName(r.secondName),
      m_ThirdName(r.thirdName),
      m_Text1(r.text1),
      m_Text2(r.text2),
      m_Text3(r.text3),
      m_FirstFileValue(r.firstFileValue),
      m_SeasonKind(r.seasonKind),
      m_BoardReviewSwitch(r.boardReviewSwitch),
      m_SeasonStartDay(r.seasonStartDay),
      m_SeasonEndDay(r.seasonEndDay),
      m_BaseRaceRow(r.baseRaceRow),
      m_FirstFileByte(r.firstFileByte),
      m_SecondFileByte(r.secondFileByte),
      m_Id(r.id),
      m_Currency(r.currency),
      m_Federation(r.federation),
      m_FollowLevel(r.followLevel),
      m_WageFactor(r.wageFactor),
      m_FederationRank(r.federationRank),
      m_ThirdFileByte(r.thirdFileByte) {
    for (uint8_t d : r.deadlineDays) m_DeadlineDays.Add(d);
    if (IsFollowed()) CreateMarkets();
}

CCountry::~CCountry() = default;

// The field order, including the third name before the second, must match WriteStartupRecord byte
// for byte. m_FixedValue and m_TransferWindow are not in the record and are set here instead.
void CCountry::ReadStartupRecord(FILE* file) {
    m_Id = LoadByte(file);
    m_Name.Load(file);
    m_ThirdName.Load(file);
    m_SecondName.Load(file);
    m_Federation = LoadByte(file);
    m_FirstFileValue = LoadInt32(file);
    m_Currency = LoadByte(file);
    m_ThirdFileByte = LoadByte(file);
    m_FollowLevel = LoadByte(file);
    m_WageFactor = LoadByte(file);
    m_BoardReviewSwitch = LoadByte(file);
    m_FederationRank = LoadByte(file);
    m_SeasonKind = LoadInt32(file);
    LoadInt32(file);  // a value the game never used
    m_SeasonStartDay = LoadByte(file);
    m_SeasonEndDay = LoadByte(file);
    m_BaseRaceRow = LoadByte(file);
    m_Text1.Load(file);
    m_Text2.Load(file);
    m_Text3.Load(file);
    m_FirstFileByte = LoadByte(file);
    m_SecondFileByte = LoadByte(file);
    m_DeadlineDays.Load(file);
    m_FixedValue = 11;
    m_TransferWindow = 1;
}

void CCountry::WriteStartupRecord(FILE* file) const {
    SaveByte(file, m_Id);
    m_Name.Save(file);
    m_ThirdName.Save(file);
    m_SecondName.Save(file);
    SaveByte(file, m_Federation);
    SaveInt32(file, m_FirstFileValue);
    SaveByte(file, m_Currency);
    SaveByte(file, m_ThirdFileByte);
    SaveByte(file, m_FollowLevel);
    SaveByte(file, m_WageFactor);
    SaveByte(file, m_BoardReviewSwitch);
    SaveByte(file, m_FederationRank);
    SaveInt32(file, m_SeasonKind);
    // Writes the int32 that ReadStartupRecord reads and discards, so the record keeps its length.
    SaveInt32(file, 0);
    SaveByte(file, m_SeasonStartDay);
    SaveByte(file, m_SeasonEndDay);
    SaveByte(file, m_BaseRaceRow);
    m_Text1.Save(file);
    m_Text2.Save(file);
    m_Text3.Save(file);
    SaveByte(file, m_FirstFileByte);
    SaveByte(file, m_SecondFileByte);
    m_DeadlineDays.Save(file);
}

void CCountry::Save(FILE* file) const {
    // A country without divisions writes nothing, and Load skips it the same way, so both sides
    // must see the same division count.
    if (GetDivisionCount() == 0) return;
    SaveMarker(file, kMarkers[1]);
    SaveByte(file, m_FollowLevel);
    m_ClubRanking.Save(file);
    // Markets are written only for a followed country, which is why Load sets the follow level
    // before reading them.
    if (IsFollowed()) {
        SaveMarker(file, kMarkers[2]);
        m_YouthMarket->Save(file);
        SaveMarker(file, kMarkers[3]);
        m_StaffMarket->Save(file);
    }
    SaveMarker(file, kMarkers[4]);
    m_Cups.Save(file);
    SaveMarker(file, kMarkers[5]);
    m_News.Save(file);
    SaveMarker(file, kMarkers[6]);
    m_DeadlineDays.Save(file);
    SaveMarker(file, kMarkers[7]);
    m_RefereeNote.Save(file);
    SaveMarker(file, kMarkers[8]);
    SaveByte(file, m_TransferWindow);
    SaveMarker(file, kMarkers[9]);
    SaveByte(file, m_FederationRank);
    SaveMarker(file, kMarkers[10]);
    SaveInt32(file, m_CupFinalistA);
    SaveMarker(file, kMarkers[11]);
    SaveInt32(file, m_CupFinalistB);
    SaveMarker(file, kMarkers[12]);
    SaveInt32(file, m_CupQualifiers[0]);
    SaveInt32(file, m_CupQualifiers[1]);
    SaveMarker(file, kMarkers[13]);
    SaveInt32(file, m_SecondCupFinalistA);
    SaveMarker(file, kMarkers[14]);
    SaveInt32(file, m_SecondCupFinalistB);
    SaveMarker(file, kMarkers[15]);
    SaveInt32(file, m_CupPairFirst);
    SaveMarker(file, kMarkers[16]);
    SaveInt32(file, m_CupPairSecond);
}

void CCountry::Load(FILE* file) {
    if (GetDivisionCount() == 0) return;
    // A missing marker ends this country's load and keeps whatever was already read.
    if (!LoadMarker(file, kMarkers[1])) return;
    uint8_t level = LoadByte(file);
    // Only the two known levels are accepted.
    if (level != kFollowed && level != kNotFollowed) {
        MarkGameFileDamaged("follow level");
        return;
    }
    // Calls SetFollowLevel instead of assigning the field, so a change of level builds the markets
    // before they are read and runs the hook.
    SetFollowLevel(level);
    m_ClubRanking.Load(file);
    if (IsFollowed()) {
        if (!LoadMarker(file, kMarkers[2])) return;
        m_YouthMarket->Load(file);
        if (!LoadMarker(file, kMarkers[3])) return;
        m_StaffMarket->Load(file);
    }
    if (!LoadMarker(file, kMarkers[4])) return;
    m_Cups.Load(file);
    if (!LoadMarker(file, kMarkers[5])) return;
    m_News.Load(file);
    if (!LoadMarker(file, kMarkers[6])) return;
    m_DeadlineDays.Load(file);
    if (!LoadMarker(file, kMarkers[7])) return;
    m_RefereeNote.Load(file);
    if (!LoadMarker(file, kMarkers[8])) return;
    m_TransferWindow = LoadByte(file);
    if (!LoadMarker(file, kMarkers[9])) return;
    m_FederationRank = LoadByte(file);
    if (!LoadMarker(file, kMarkers[10])) return;
    m_CupFinalistA = LoadInt32(file);
    if (!LoadMarker(file, kMarkers[11])) return;
    m_CupFinalistB = LoadInt32(file);
    if (!LoadMarker(file, kMarkers[12])) return;
    m_CupQualifiers[0] = LoadInt32(file);
    m_CupQualifiers[1] = LoadInt32(file);
    if (!LoadMarker(file, kMarkers[13])) return;
    m_SecondCupFinalistA = LoadInt32(file);
    if (!LoadMarker(file, kMarkers[14])) return;
    m_SecondCupFinalistB = LoadInt32(file);
    if (!LoadMarker(file, kMarkers[15])) return;
    m_CupPairFirst = LoadInt32(file);
    if (!LoadMarker(file, kMarkers[16])) return;
    m_CupPairSecond = LoadInt32(file);
}

// Each call replaces any existing markets with empty ones.
void CCountry::CreateMarkets() {
    m_YouthMarket = std::make_unique<CAvailableYouthList>();
    m_StaffMarket = std::make_unique<CAvailableEmployeeList>();
}

void CCountry::DeleteMarkets() {
    m_YouthMarket.reset();
    m_StaffMarket.reset();
}

void CCountry::SetFollowLevel(uint8_t level) {
    // When the new level keeps the country on the same side of followed, only the value is stored.
    bool was = IsFollowed();
    m_FollowLevel = level;
    if (was == IsFollowed()) return;
    // A country that stops being followed takes its clubs' detailed records
    // away; one that starts gives them.
    if (IsFollowed())
        CreateMarkets();
    else
        DeleteMarkets();
    RunHook(*this, IsFollowed());
}

// Unlike SetFollowLevel, runs no hook and rebuilds or drops the markets even when the level has
// not changed.
void CCountry::SetInitialFollowLevel(uint8_t level) {
    m_FollowLevel = level;
    if (IsFollowed())
        CreateMarkets();
    else
        DeleteMarkets();
}

void CCountry::Activate() {
    // The follow level's change gives the clubs of every division their
    // accounts and full records: one path for a load and for a joining.
    if (!IsFollowed()) SetFollowLevel(kFollowed);
}

void CCountry::RefreshSeasonText() {
    if (CWorldData* w = GetWorldData()) m_SeasonText = w->GetSeasonText(m_SeasonKind);
}

// Returns false when there is no world data.
bool CCountry::IsSeasonStartDay() const {
    const CWorldData* w = GetWorldData();
    return w && m_SeasonStartDay == w->GetMatchDay();
}

// m_Divisions holds indexes into the world's division list, top division first. An out-of-range i
// gives nullptr.
CDivision* CCountry::GetDivision(int i) const {
    CWorldData* w = GetWorldData();
    if (!w || i < 0 || i >= GetDivisionCount()) return nullptr;
    return w->GetDivision(static_cast<int>(m_Divisions.GetAt(i)));
}

// A null division is never the top one.
bool CCountry::IsTopDivision(const CDivision* division) const { return division && division == GetDivision(0); }

// Division i's runner-up goes up when the division above has two or more promotion places. The top
// division has none above it, so it always answers false.
bool CCountry::PromotesRunnerUp(int i) const {
    const CDivision* above = i >= 1 && i < GetDivisionCount() ? GetDivision(i - 1) : nullptr;
    return above && above->GetPromotionPlaces() >= 2;
}

// Returns the world index of the lowest division, or -1 when there are none.
int CCountry::GetLastDivision() const {
    return GetDivisionCount() ? static_cast<int>(m_Divisions.GetAt(GetDivisionCount() - 1)) : -1;
}

int CCountry::FirstClubIndex() const {
    const CDivision* top = GetDivision(0);
    return top ? top->GetFirstClub() : -1;
}

// Counts as if every division's clubs follow on from the top division's first club: a first club
// of 40 with divisions of 20 and 24 clubs gives 40 + 44 - 1 = 83.
int CCountry::LastClubIndex() const {
    const CDivision* top = GetDivision(0);
    if (!top) return -1;
    int count = 0;
    for (int i = 0; i < GetDivisionCount(); ++i)
        if (const CDivision* d = GetDivision(i)) count += d->GetClubCount();
    return top->GetFirstClub() + count - 1;
}

void CCountry::SetPaperStory(const std::string& text) {
    // The story day is the match-time day count, or 0 without world data, and the story is marked
    // unprinted.
    m_PaperStory = text;
    const CWorldData* w = GetWorldData();
    m_PaperStoryDay = w ? w->GetMatchTime().GetDays() : 0;
    m_PaperStoryPrinted = false;
}

// Newspaper texts are numbered 1 to 3; any other number gives an empty string.
std::string CCountry::GetNewspaperText(int i) const {
    switch (i) {
        case 1: return m_Text1;
        case 2: return m_Text2;
        case 3: return m_Text3;
        default: return {};
    }
}

// Picks a random division, then a random club in it, then random slots until a filled one turns
// up. Checking all slots first means an empty squad returns nullptr instead of looping for ever.
CPlayer* CCountry::GetRandomPlayer() const {
    CWorldData* w = GetWorldData();
    if (!w || GetDivisionCount() == 0) return nullptr;
    const CDivision* d = w->GetDivision(static_cast<int>(m_Divisions.GetRandomElement()));
    if (!d || d->GetClubCount() == 0) return nullptr;
    const CClub* club = w->GetClub(d->GetFirstClub() + Random(d->GetClubCount() - 1));
    if (!club) return nullptr;
    auto playerIn = [&](int slot) -> CPlayer* {
        uint16_t id = club->GetPlayerId(slot);
        return id == kEmptySlot ? nullptr : w->GetPlayer(id);
    };
    bool any = false;
    for (int s = 0; s < kSquadSlots && !any; ++s) any = playerIn(s) != nullptr;
    if (!any) return nullptr;
    for (;;)
        if (CPlayer* p = playerIn(Random(kSquadSlots - 1))) return p;
}

int CCountry::AddPlayOff(uint8_t playOff) {
    // A play-off already listed is not added again; its existing index is returned instead.
    int at = m_PlayOffs.Find(playOff);
    return at >= 0 ? at : m_PlayOffs.Add(playOff);
}

void CCountry::AddNews(const std::string& text, uint8_t category) {
    const CWorldData* w = GetWorldData();
    m_News.Add(text, category, w ? w->GetDateText() : std::string());
}

void CCountry::AddNewsById(unsigned textId, uint8_t category) {
    const CWorldData* w = GetWorldData();
    m_News.Add(textId, category, w ? w->GetDateText() : std::string());
}

void CCountry::FillNewsStrings(std::vector<std::string>& out, const std::string& date) const {
    m_News.GetLines(out, date);
}

// Every stored club index equal to one of the two becomes the other. With finalists 5 and 9,
// swapping a=5 and b=9 makes them 9 and 5. The cups apply the same swap.
void CCountry::SwapClubIndexes(int32_t a, int32_t b) {
    for (int32_t* f : {&m_CupFinalistA, &m_CupFinalistB, &m_CupQualifiers[0], &m_CupQualifiers[1],
                       &m_SecondCupFinalistA, &m_SecondCupFinalistB, &m_CupPairFirst, &m_CupPairSecond}) {
        if (*f == a)
            *f = b;
        else if (*f == b)
            *f = a;
    }
    for (const auto& c : m_Cups) c->SwapClubIndexes(a, b);
}

// Each conversion uses this country's currency index in the world's currency list.
double CCountry::ToBaseMoney(double amount) const {
    return GetWorldData()->GetCurrencyList().ToBaseMoney(m_Currency, amount);
}
double CCountry::ToLocalMoney(double amount) const {
    return GetWorldData()->GetCurrencyList().ToLocalMoney(m_Currency, amount);
}
int32_t CCountry::ToBaseWhole(uint32_t amount) const {
    return GetWorldData()->GetCurrencyList().ToBaseWhole(m_Currency, amount);
}
void CCountry::FormatMoney(std::string& out, double amount) const {
    GetWorldData()->GetCurrencyList().FormatMoney(out, m_Currency, amount);
}
void CCountry::FormatMoneyDecimals(std::string& out, double amount) const {
    GetWorldData()->GetCurrencyList().FormatMoneyDecimals(out, m_Currency, amount);
}

// The world's currency and federation lists must already be filled, because Read checks each
// record against them.
CCountryList::CCountryList() {
    CWorldData* w = GetWorldData();
    FILE* f = OpenDataFile(kCountryFile);
    Read(f, w->GetCurrencyList().GetSize(), w->GetFederationList(), w->GetCountrySelection());
    CloseDataFile(f, kCountryFile);
}

void CCountryList::Read(FILE* file, int currencyCount, CFederationList& federations, const uint8_t* selection) {
    RemoveAll();
    // The fixed part of a record alone is 37 bytes.
    int32_t n = LoadCount(file, 37);
    // A file naming more countries than the selection array holds is rejected before any record is
    // read.
    if (n > kCountrySelectionSize) {
        MarkGameFileDamaged("more countries than the selection can name");
        return;
    }
    for (int32_t i = 0; i < n && !GameFileDamaged(); ++i) {
        auto c = std::make_unique<CCountry>();
        c->ReadStartupRecord(file);
        if (GameFileDamaged()) break;
        // Ids must run 0, 1, 2 and so on in file order, matching list positions. The currency and
        // federation must also be in range, and the wage factor non-zero.
        if (c->GetId() != i || c->GetCurrency() >= currencyCount || c->GetFederation() >= federations.GetSize() ||
            c->GetWageFactor() == 0) {
            MarkGameFileDamaged("country record");
            break;
        }
        // The federation is told about the country before the country is added to the list.
        federations.AddCountry(c->GetId(), c->GetFederation());
        bool selected = false;
        // Zero entries in the selection select nothing, and with no selection every country starts
        // unfollowed.
        for (int s = 0; s < kCountrySelectionSize && selection; ++s)
            if (selection[s] != 0 && selection[s] == c->GetId()) selected = true;
        // SetInitialFollowLevel builds the markets without running the hook.
        c->SetInitialFollowLevel(selected ? kFollowed : kNotFollowed);
        Add(std::move(c));
    }
}

// Writes the count first, then the records, in the form Read takes.
void CCountryList::WriteStartupFile(FILE* file) const {
    SaveInt32(file, GetSize());
    for (const auto& c : *this) c->WriteStartupRecord(file);
}

void CCountryList::Save(FILE* file) const {
    for (const auto& c : *this) c->Save(file);
}

// Stops at the first country that leaves the file damaged.
void CCountryList::Load(FILE* file) {
    for (const auto& c : *this) {
        if (GameFileDamaged()) return;
        c->Load(file);
    }
}

// Writes the total, then a country-index byte and a player-list index for each free player: five
// bytes per pair, the size LoadFreePlayers passes to LoadCount.
void CCountryList::SaveFreePlayers(FILE* file) const {
    CWorldData* w = GetWorldData();
    int32_t total = 0;
    for (const auto& c : *this) total += static_cast<int32_t>(c->GetFreePlayers().size());
    SaveInt32(file, total);
    for (int c = 0; c < GetSize(); ++c)
        for (const CPlayer* p : GetAt(c)->GetFreePlayers()) {
            SaveByte(file, static_cast<uint8_t>(c));
            SaveInt32(file, w->GetPlayerList().FindIndex(p));
        }
}

void CCountryList::LoadFreePlayers(FILE* file) {
    CWorldData* w = GetWorldData();
    const int32_t total = LoadCount(file, 5);
    for (int32_t i = 0; i < total && !GameFileDamaged(); ++i) {
        const uint8_t country = LoadByte(file);
        const int32_t index = LoadInt32(file);
        CPlayer* p = w->GetPlayer(index);
        // A bad pair marks the file damaged and stops the load; pairs read before it stay added.
        if (country >= GetSize() || !p) {
            MarkGameFileDamaged("a free player who does not exist");
            return;
        }
        GetAt(country)->AddFreePlayer(p);
    }
}

void CCountryList::RemoveFreePlayer(CPlayer* player) {
    for (const auto& c : *this) c->RemoveFreePlayer(player);
}

// A linear search through every country's free players.
bool CCountryList::IsFreePlayer(const CPlayer* player) const {
    for (const auto& c : *this)
        if (std::ranges::find(c->GetFreePlayers(), player) != c->GetFreePlayers().end()) return true;
    return false;
}

// Needs an exact match on the name; returns -1 when no country matches.
int CCountryList::FindByName(const std::string& name) const {
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->GetName() == name) return i;
    return -1;
}

CCountry* CCountryList::GetRandomLeagueCountry() const {
    // Follows the same pattern as GetRandomPlayer: checking first for any followed country with
    // divisions keeps the draw loop from running for ever.
    auto suitable = [](const CCountry* c) { return c && c->GetDivisionCount() > 0 && c->IsFollowed(); };
    bool any = false;
    for (const auto& c : *this) any = any || suitable(c.get());
    if (!any) return nullptr;
    for (;;) {
        CCountry* c = GetAt(Random(GetSize() - 1));
        if (suitable(c)) return c;
    }
}

void CCountryList::AddNews(int country, const std::string& text) {
    // A negative country index sends the story to every country.
    if (country >= 0) {
        if (CCountry* c = GetAt(country)) c->AddNews(text, 0);
        return;
    }
    for (const auto& c : *this) c->AddNews(text, 0);
}
