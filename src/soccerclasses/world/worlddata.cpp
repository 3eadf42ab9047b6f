/*
 * Builds, installs and owns the single world, and answers questions about the chosen user's part
 * of it. Both constructors first build the fixed tables. The full one then reads currencies,
 * strengths, popularity, aggression, schedules, career paths and skill money from start-up files,
 * while the Empty one makes those lists without reading anything. A global pointer names the
 * installed world; AdoptWorld hands the object to a set owner or keeps it in a static slot, and
 * ResetModuleState clears both. Each "current" accessor follows user slot to manager to club to
 * country or division, and returns null or empty where a link is missing.
 */
#include "soccerclasses/world/worlddata.h"

#include <unistd.h>

#include "platform/files.h"
#include "platform/msgformat.h"
#include "platform/random.h"
#include "platform/stringtable.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/divisionstrength.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/match/matchevent.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/careerpath.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/people/skillmoneyvalue.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/datamanifest.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/userport.h"

namespace worlddata_detail {
// The installed world. It is null before SetWorldData, after ResetModuleState, and once the
// installed world is destroyed.
CWorldData* g_installed = nullptr;
}  // namespace worlddata_detail

namespace {

// Every read and write of the installed world goes through this reference to the one global
// pointer.
CWorldData*& InstalledWorld() {
    return worlddata_detail::g_installed;
}

// BuildTables copies these into m_FinanceIds in this order.
constexpr unsigned kFinanceIds[17] = {379, 381, 382, 383, 384, 385, 386, 387, 388,
                                      389, 390, 391, 392, 393, 394, 748, 945};

// Packs red into the low byte, green into the next and blue above them: Rgb(255, 0, 0) is 0xFF and
// Rgb(0, 0, 255) is 0xFF0000.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

// Entries 0 to 3 are the positions' colours, the same on the surface pages
// (the midfielders' green is 179 there and here).
constexpr uint32_t kColours[21] = {
    Rgb(142, 255, 159), Rgb(255, 255, 128), Rgb(131, 179, 255), Rgb(255, 205, 132), Rgb(255, 221, 240),
    Rgb(221, 250, 255), Rgb(248, 248, 160), Rgb(150, 210, 150), Rgb(250, 180, 100), Rgb(255, 221, 240),
    Rgb(221, 250, 255), Rgb(248, 248, 160), Rgb(150, 210, 150), Rgb(250, 180, 100), Rgb(255, 221, 240),
    Rgb(21, 250, 255),  Rgb(248, 248, 160), Rgb(150, 210, 150), Rgb(250, 180, 100), Rgb(150, 220, 100),
    Rgb(250, 180, 100),
};

// IsPositionCompatible reads this as row a, column b, where a zero means compatible. The table is
// not symmetric: [9][10] is 0 but [10][9] is 1, and [14][1] is 0 but [1][14] is 1.
constexpr uint8_t kPositionMatrix[16][16] = {
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1},
    {1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1},
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1},
    {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},
};

}  // namespace

void SetWorldData(CWorldData* world) {
    InstalledWorld() = world;
}

namespace {

// An optional callback that takes ownership of an adopted world. It stays empty until
// SetWorldOwner gives one, and ResetModuleState empties it again.
WorldOwner& InstalledOwner() {
    static WorldOwner owner;
    return owner;
}

// Holds the adopted world when no owner is set. The world lives here until another adoption
// replaces it or ResetModuleState destroys it.
std::unique_ptr<CWorldData>& KeptWorld() {
    static std::unique_ptr<CWorldData> world;
    return world;
}

}  // namespace

void SetWorldOwner(WorldOwner owner) { InstalledOwner() = std::move(owner); }

// The raw pointer is installed both before and after the hand-over. The second call makes the
// adopted world the installed one, whatever the owner callback or the replaced kept world's
// destruction did to the pointer in between.
void AdoptWorld(std::unique_ptr<CWorldData> world) {
    CWorldData* raw = world.get();
    SetWorldData(raw);
    if (InstalledOwner())
        InstalledOwner()(std::move(world));
    else
        KeptWorld() = std::move(world);
    SetWorldData(raw);
}

// Returns the module to its starting state. The installed pointer is cleared before the kept world
// is destroyed and again once it is gone. The random generator is reseeded with 1, so play after a
// reset draws the same numbers each time.
void ResetModuleState() {
    ResetGameFileChannel();
    ResetCurrencyDisplay();
    platform::ClearRandomScript();
    SetMatchDriver(nullptr);
    platform::SeedRandom(1);
    SetWorldData(nullptr);
    KeptWorld().reset();
    SetWorldData(nullptr);
    InstalledOwner() = nullptr;
    SetUserPort(nullptr);
    SetClubActivationHook(nullptr);
    ResetGameFlags();
    ForgetStartUpDataCheck();
}

// Both constructors share this step. It sets up everything that needs no start-up file: no current
// user (-1), the match engines, the save marker, the start folder, the finance ids and colours,
// each schedule zero-filled to the byte size its club count needs, the empty pools and the empty
// game lists.
void CWorldData::BuildTables() {
    m_CurrentUser = -1;
    m_MatchPlay = std::make_unique<CMatchPlay>();
    m_MatchVars = std::make_unique<CMatchVars>();
    m_SubstitutionVars = std::make_unique<CSubstitutionVars>();
    m_SaveMarker = "BXQT";
    char cwd[4096];
    // If getcwd fails, for instance because the path is longer than the 4096-byte buffer,
    // m_StartFolder is left as it was.
    if (getcwd(cwd, sizeof cwd)) m_StartFolder = cwd;
    for (unsigned id : kFinanceIds) m_FinanceIds.Add(id);
    std::copy(std::begin(kColours), std::end(kColours), m_Colours.begin());
    for (int i = 0; i < kScheduleCount; ++i)
        m_Schedules[static_cast<size_t>(i)].SetSizeAndFill(ScheduleBytes(kScheduleClubCounts[i]), 0);
    m_FixturePool = std::make_unique<CFixtureList>();
    m_MatchEventPool = std::make_unique<CMatchEventList>();
    CreateGameLists();
}

CWorldData::CWorldData() {
    BuildTables();
    // The order the tables were always built in.
    m_Currencies = std::make_unique<CCurrencyList>();
    m_DivisionStrengths = std::make_unique<CDivisionStrengthList>();
    m_Popularity = std::make_unique<CPopularityList>(CPopularityList::kFile);
    m_Aggression = std::make_unique<CAggressionList>();
    // The fixtures file is opened only around ReadSchedules. ReadSchedules itself marks the file
    // damaged if bytes are left after the schedules.
    FILE* f = OpenDataFile(kFixturesFile);
    ReadSchedules(f);
    CloseDataFile(f, kFixturesFile);
    m_CareerPaths = std::make_unique<CSoccerPlayerCareerPathList>(CSoccerPlayerCareerPathList::kFile);
    m_SkillMoney = std::make_unique<CSkillMoneyValueList>(CSkillMoneyValueList::kFile);
}

// Builds the same world without reading any start-up file. Each table list is made empty, no
// division strength list is made, and the schedules stay zero-filled as BuildTables left them.
CWorldData::CWorldData(Empty) {
    BuildTables();
    m_Currencies = std::make_unique<CCurrencyList>(CCurrencyList::Empty{});
    m_Popularity = std::make_unique<CPopularityList>();
    m_Aggression = std::make_unique<CAggressionList>();
    m_CareerPaths = std::make_unique<CSoccerPlayerCareerPathList>();
    m_SkillMoney = std::make_unique<CSkillMoneyValueList>();
}

// A world that is still installed clears the pointer as it dies, so the pointer never names freed
// memory. If another world is installed, that pointer is left alone.
CWorldData::~CWorldData() {
    if (InstalledWorld() == this) InstalledWorld() = nullptr;
}

// Replaces every game list with a fresh empty one and resets the clock. The constant tables and
// what the start-up files filled are untouched, which is why ClearGame can call this.
void CWorldData::CreateGameLists() {
    m_Friendlies = std::make_unique<CFriendlyMatchList>();
    m_Federations = std::make_unique<CFederationList>(CFederationList::Empty{});
    m_Countries = std::make_unique<CCountryList>(CCountryList::Empty{});
    m_Divisions = std::make_unique<CDivisionList>();
    m_Clubs = std::make_unique<CClubList>();
    m_Stadiums = std::make_unique<CStadiumList>();
    m_Players = std::make_unique<CPlayerList>();
    m_Managers = std::make_unique<CManagerList>();
    m_Referees = std::make_unique<CSoccerRefereeList>();
    m_FederationCups = std::make_unique<CFederationCupList>();
    m_Injuries = std::make_unique<CInjuryList>();
    m_Users = std::make_unique<CUserList>();
    m_StadiumPlans = std::make_unique<CStadiumPlanList>();
    m_PlayOffs = std::make_unique<CPlayOffList>();
    m_Shields = std::make_unique<CCharityShieldList>();
    m_NonLeagueClubs = std::make_unique<CNonLeagueClubList>();
    m_ContractClauses = std::make_unique<CContractClauseList>();
    m_Clock = CMatchTime();
}

void CWorldData::ClearGame() {
    // Players go first: the other lists refer to them by index only.
    m_Players.reset();
    CreateGameLists();
    // The pools are remade too, so fixtures and events recycled from the old game are dropped.
    m_FixturePool = std::make_unique<CFixtureList>();
    m_MatchEventPool = std::make_unique<CMatchEventList>();
    m_CurrentUser = -1;
    m_NewGameFlag = 0;
    g_bGameInProgress = 0;
}

// Reads the schedules from the last one to the first, each exactly ScheduleBytes of its club
// count.
void CWorldData::ReadSchedules(FILE* file) {
    for (int i = kScheduleCount - 1; i >= 0; --i)
        m_Schedules[static_cast<size_t>(i)].LoadFixed(file, ScheduleBytes(kScheduleClubCounts[i]));
    // fixtures.bin holds exactly the schedules.
    if (GameFileBytesLeft() != 0) MarkGameFileDamaged("fixtures file longer than its schedules");
}

// Writes the schedules in the array's order and skips empty ones, so an empty schedule leaves no
// bytes in the file.
void CWorldData::WriteSchedules(FILE* file, const std::array<CExtByteArray, kScheduleCount>& smallestFirst) {
    for (const CExtByteArray& s : smallestFirst)
        if (s.GetSize() > 0) WriteGameFile(s.GetData(), 1, static_cast<size_t>(s.GetSize()), file);
}

// Looks a schedule up by its club count, not its index. A count missing from kScheduleClubCounts
// gives null.
const CExtByteArray* CWorldData::GetSchedule(int clubs) const {
    for (int i = 0; i < kScheduleCount; ++i)
        if (kScheduleClubCounts[i] == clubs) return &m_Schedules[static_cast<size_t>(i)];
    return nullptr;
}

// A non-negative i is a club index. A negative i names a non-league club: -1 is non-league club 0,
// and -2 is non-league club 1. A missing club of either kind gives an empty name.
std::string CWorldData::GetTeamName(int i) const {
    if (i >= 0) {
        const CClub* c = GetClub(i);
        return c ? std::string(c->GetName()) : std::string();
    }
    const CNonLeagueClub* n = GetNonLeagueClub(-i - 1);
    return n ? std::string(n->GetName()) : std::string();
}

std::string CWorldData::GetDateText() const {
    std::string s;
    m_Clock.GetDateText(s);
    return s;
}

std::string CWorldData::GetDayMonthYearText() const {
    std::string s;
    m_Clock.GetDayMonthYearText(s);
    return s;
}

std::string CWorldData::GetMonthEndText() const {
    std::string s;
    m_Clock.GetPreviousMonthName(s);
    return s;
}

std::string CWorldData::GetSeasonText(int kind) const {
    std::string s;
    m_Clock.GetSeasonText(s, kind);
    return s;
}

// Steps a copy of the clock, so the world's clock never moves. An n of zero or less gives today's
// date.
std::string CWorldData::GetFutureDateText(int n) const {
    CMatchTime t = m_Clock;
    for (int i = 0; i < n; ++i) t.NextMatchDay();
    std::string s;
    t.GetDateText(s);
    return s;
}

// Any position outside 0 to 15 is never compatible. The order of a and b matters; see the table.
bool CWorldData::IsPositionCompatible(int a, int b) {
    if (a < 0 || a > 15 || b < 0 || b > 15) return false;
    return kPositionMatrix[a][b] == 0;
}

void CWorldData::SelectCountry(int id, bool selected) {
    // Slot 0 and ids past the selection are ignored. A selected country stores its own id in its
    // slot, and an unselected one stores 0.
    if (id <= 0 || id >= kCountrySelectionSize) return;
    m_CountrySelection[static_cast<size_t>(id)] = selected ? static_cast<uint8_t>(id) : 0;
}

void CWorldData::ReadFederationsAndCountries() {
    ReadFederations();
    ReadCountries();
}

void CWorldData::ReadFederations() { m_Federations = std::make_unique<CFederationList>(); }

// Needs the currency and federation lists made beforehand, which ReadFederationsAndCountries
// ensures by reading federations first. The list is read into a local and moved in after the file
// is closed. m_ClubCount takes the size of the country list just read.
void CWorldData::ReadCountries() {
    FILE* f = OpenDataFile(kCountryFile);
    auto countries = std::make_unique<CCountryList>(CCountryList::Empty{});
    countries->Read(f, m_Currencies->GetSize(), *m_Federations, m_CountrySelection.data());
    CloseDataFile(f, kCountryFile);
    m_ClubCount = countries->GetSize();
    m_Countries = std::move(countries);
}

// The stored exchange choice is taken modulo 10 to index kExchangeTable. If the country or its
// currency is missing, the display currency is left unchanged.
void CWorldData::SetDisplayCurrencyFromExchange() {
    const CurrencyDisplay& d = GetCurrencyDisplay();
    const CCountry* c = GetCountry(kExchangeTable[d.exchangeChoice % 10]);
    if (!c) return;
    if (const CCurrency* cur = GetCurrency(c->GetCurrency())) SetDisplayCurrency(*cur);
}

// Any non-zero option becomes 1, and option 1 forces the exchange choice to 1. Otherwise the
// choice is clamped to at most 9, so option 0 with choice 12 stores 9. The display currency then
// follows, and the options are written out.
void CWorldData::ChangeCurrencyOptions(uint8_t option, uint8_t exchangeChoice) {
    CurrencyDisplay& d = GetCurrencyDisplay();
    d.option = option != 0 ? 1 : 0;
    d.exchangeChoice = d.option == 1 ? 1 : static_cast<uint8_t>(exchangeChoice > 9 ? 9 : exchangeChoice);
    SetDisplayCurrencyFromExchange();
    WriteCurrencyOptions();
}

uint8_t& CWorldData::SelectedUserSlot() { return g_nActiveUser; }

// Out-of-range slots are refused. A slot without a manager is refused as well, but the first slot
// that has one becomes current instead. The caller can therefore get false while the current user
// has still changed.
bool CWorldData::SetCurrentUser(int i) {
    if (i < 0 || i >= CUserList::kSlots) return false;
    if (m_Users->GetAt(i)->HasManager()) {
        m_CurrentUser = i;
        GetUserPort().UpdateStatusBar();
        return true;
    }
    int first = m_Users->FindFirstWithManager();
    if (first >= 0) SetCurrentUser(first);
    return false;
}

void CWorldData::SelectFirstHumanUser() {
    int first = m_Users->FindFirstWithManager();
    if (first < 0) return;
    m_CurrentUser = first;
    GetUserPort().UpdateStatusBar();
}

// m_PreviousUser is saved even when the manager is negative and nothing else changes. If two slots
// hold the same manager, the later slot wins.
void CWorldData::SetCurrentUserByManager(int32_t manager) {
    m_PreviousUser = m_CurrentUser;
    if (manager < 0) return;
    for (int i = 0; i < CUserList::kSlots; ++i)
        if (m_Users->GetAt(i)->GetManagerIndex() == manager) m_CurrentUser = i;
}

// The walks over every user show each on the status bar as they pass; the
// bar must end on the user the screens have chosen.
void CWorldData::ResetCurrentUser() { RestoreCurrentUser(SelectedUserSlot()); }

void CWorldData::RestoreCurrentUser(int32_t user) {
    m_CurrentUser = user;
    GetUserPort().UpdateStatusBar();
}

// The -1 that BuildTables and ClearGame leave in m_CurrentUser is passed to GetAt as it stands.
CHumanManager* CWorldData::GetCurrentUser() { return m_Users->GetAt(m_CurrentUser); }

namespace {

// The manager of a user slot; NULL without one.
CManager* ManagerOf(CWorldData& w, const CHumanManager* user) {
    return user && user->HasManager() ? w.GetManagerList().GetAt(user->GetManagerIndex()) : nullptr;
}

}  // namespace

// When the current user has no manager, this falls back to the first user that has one and makes
// that user current. It returns null only when no slot has a manager.
CManager* CWorldData::GetCurrentManager() {
    const CHumanManager* user = GetCurrentUser();
    if (!user || !user->HasManager()) {
        int first = m_Users->FindFirstWithManager();
        if (first < 0) return nullptr;
        SetCurrentUser(first);
    }
    return ManagerOf(*this, GetCurrentUser());
}

CCountry* CWorldData::GetCurrentCountry() {
    const CManager* m = GetCurrentManager();
    const CClub* club = m ? GetClub(m->GetClubIndex()) : nullptr;
    return club ? club->GetCountry() : nullptr;
}

CDivision* CWorldData::GetCurrentDivision() {
    const CManager* m = GetCurrentManager();
    const CClub* club = m ? GetClub(m->GetClubIndex()) : nullptr;
    return club ? club->GetDivision() : nullptr;
}

// Unlike GetCurrentManager, this never falls back: a current user without a manager gives null.
CClub* CWorldData::GetCurrentClub() {
    const CManager* m = ManagerOf(*this, GetCurrentUser());
    return m ? GetClub(m->GetClubIndex()) : nullptr;
}

std::string CWorldData::GetCurrentManagerName() {
    const CManager* m = ManagerOf(*this, GetCurrentUser());
    return m ? m->GetName() : std::string();
}

std::string CWorldData::GetCurrentClubName() {
    const CClub* c = GetCurrentClub();
    return c ? std::string(c->GetName()) : std::string();
}

// A name that is not found gives 65535 rather than -1, so callers must compare against 65535.
int CWorldData::FindClubByName(const std::string& name) const {
    int i = m_Clubs->FindByName(name);
    return i >= 0 ? i : 65535;
}

void CWorldData::RefreshTree() {
    GetUserPort().FillTree(5);
    GetUserPort().SetTreeMode(0);
}

void CWorldData::ShowProgress(int total, const std::string& text, int step, int flag) {
    GetUserPort().ShowProgress(total, text, step, flag);
}

// Reuses the last pooled fixture in whatever state it was freed; only an empty pool allocates a
// new one.
std::unique_ptr<CFixture> CWorldData::NewFixture() {
    if (auto f = m_FixturePool->TakeLast()) return f;
    return std::make_unique<CFixture>();
}

void CWorldData::FreeFixture(std::unique_ptr<CFixture> fixture) {
    // A null fixture is ignored. OwningList's Add is called by name, so any Add the fixture list
    // declares for itself is not used.
    if (fixture) m_FixturePool->OwningList<CFixture>::Add(std::move(fixture));
}

std::unique_ptr<CMatchEvent> CWorldData::NewMatchEvent() {
    if (auto e = m_MatchEventPool->TakeLast()) return e;
    return std::make_unique<CMatchEvent>();
}

void CWorldData::FreeMatchEvent(std::unique_ptr<CMatchEvent> event) {
    if (event) m_MatchEventPool->OwningList<CMatchEvent>::Add(std::move(event));
}

int CWorldData::GetFixturePoolSize() const { return m_FixturePool->GetSize(); }
int CWorldData::GetMatchEventPoolSize() const { return m_MatchEventPool->GetSize(); }

// A DataFileError from the manifest check or from any start-up file the constructor reads resets
// the game file channel, shows the failure text and gives null. Reading the currency options comes
// before the try, so it is outside this handling.
std::unique_ptr<CWorldData> StartWorld() {
    ReadCurrencyOptions();
    try {
        // Most start-up files are read only when a new game starts, and a
        // zeroed table reads as a small one: the whole set is checked first.
        CheckDataManifest();
        return std::make_unique<CWorldData>();
    } catch (const DataFileError& e) {
        ResetGameFileChannel();
        UserMessageBoxText(StartupFailureText(e.what()), kBoxNotice, -1);
        return nullptr;
    }
}

// The "where" line depends on how the install folder was found. No folder gets one text, the
// VANTOREL_GAME_DIR source another, and an empty or "found" source a third. Any other source gets
// a fourth text that prints the folder together with the source.
std::string StartupFailureText(const std::string& what) {
    // The file, where the game's data was looked for and why there, and
    // what the player can do.
    const std::string folder = platform::InstallFolder().string();
    const std::string& source = platform::InstallFolderSource();
    std::string where;
    if (folder.empty()) where = platform::LoadString(64008);
    else if (source == "VANTOREL_GAME_DIR") where = platform::StrPrintf(platform::LoadString(64005).c_str(), folder.c_str());
    else if (source.empty() || source == "found") where = platform::StrPrintf(platform::LoadString(64007).c_str(), folder.c_str());
    else where = platform::StrPrintf(platform::LoadString(64006).c_str(), folder.c_str(), source.c_str());
    // A player who changed the data on purpose remakes it rather than
    // installing again.
    return what + "\n\n" + where + "\n" + platform::LoadString(64009) + "\n" + platform::LoadString(64044);
}

CAvailableEmployee* CWorldData::GetAvailableEmployee(int i) {
    const CCountry* c = GetCurrentCountry();
    return c ? c->GetAvailableEmployee(i) : nullptr;
}

int CWorldData::FindAvailableEmployee(const CAvailableEmployee* employee) {
    const CCountry* c = GetCurrentCountry();
    return c ? c->FindAvailableEmployee(employee) : -1;
}

void CWorldData::QueryCurrentClub(int tactic) {
    if (CClub* c = GetCurrentClub()) c->SetTacticIndex(static_cast<uint8_t>(tactic));
}

// Equal or out-of-range indexes do nothing. The club list is swapped first, then every list that
// keeps clubs by index, so each one still names the same club after it moves.
void CWorldData::SwapClubs(int a, int b) {
    const int n = m_Clubs->GetRealCount();
    if (a == b || a < 0 || b < 0 || a >= n || b >= n) return;
    m_Clubs->SwapClubs(a, b);
    // Last season's cup finalists and qualifiers are kept by index.
    for (const auto& c : *m_Countries) c->SwapClubIndexes(a, b);
    SwapCompetitionClubIndexes(a, b);
    // The pages the player left name clubs and their staff by place too.
    GetUserPort().ClubsChangedPlaces(a, b);
}

namespace {

// Every member country of every federation, in federation order.
template <typename Visit>
void EachMemberCountry(CWorldData& w, Visit visit) {
    // A country listed in two federations is visited twice, and a country in none is never
    // visited. A missing federation or country is skipped.
    for (int f = 0; f < w.GetFederationList().GetSize(); ++f) {
        const CFederation* fed = w.GetFederation(f);
        for (int i = 0; fed && i < fed->GetCountryCount(); ++i)
            if (CCountry* c = w.GetCountry(static_cast<int>(fed->GetCountryIndex(i)))) visit(*c);
    }
}

}  // namespace

// Rows come in federation, then country, then division order.
void CWorldData::FillDivisionRowsA(CListRows& rows, int flagA, int flagB) {
    EachMemberCountry(*this, [&](CCountry& c) {
        for (int i = 0; i < c.GetDivisionCount(); ++i)
            if (const CDivision* d = c.GetDivision(i)) d->FillClubInfoList(rows, flagA, flagB);
    });
}

void CWorldData::FillDivisionRowsB(CListRows& rows) {
    EachMemberCountry(*this, [&](CCountry& c) {
        for (int i = 0; i < c.GetDivisionCount(); ++i)
            if (const CDivision* d = c.GetDivision(i)) d->FillDisciplineList(rows);
    });
}

void CWorldData::FillRefereeRows(CListRows& rows) {
    EachMemberCountry(*this, [&](CCountry& c) { c.FillRefereeList(rows); });
}

// True when two human managers with a game on this date have different home values, meaning they
// play at different matches. For example, home clubs 4 and 4 give false, while 4 and 9 give true.
// One or no such manager gives false. A game is a league match or, for an employed manager, a cup
// tie that day. Making each slot current updates the status bar as the walk passes.
bool CWorldData::IsHumanMatchDay(const CMatchTime& date) {
    m_PreviousUser = m_CurrentUser;
    bool result = false;
    int32_t firstHome = -1;
    bool seen = false;
    for (int i = 0; i < CUserList::kSlots; ++i) {
        // An empty slot (a manager's game over) hides nobody behind it.
        if (!m_Users->GetAt(i)->HasManager()) continue;
        SetCurrentUser(i);
        const CManager* manager = GetCurrentManager();
        CFixtureInfo info;
        if (!manager) continue;
        if (!manager->FindMatchOn(date.GetMatchDay(), info)) {
            // The step that plays a competition's last day may close its
            // season too: its tie is asked of the day.
            CCupTie tie;
            if (!manager->IsEmployed() || !FindClubCupTie(manager->GetClubIndex(), date, tie)) continue;
            info.home = tie.fixture->m_Home;
        }
        if (!seen) {
            firstHome = info.home;
            seen = true;
        } else if (info.home != firstHome) {
            result = true;
            break;
        }
    }
    // Returns to the slot the screens chose, not to the m_PreviousUser saved above.
    ResetCurrentUser();
    return result;
}

namespace {

// A null user gives null, so with no current user each tactic getter below returns 0 or empty and
// each setter does nothing.
CSoccerTacticList* TacticsOf(CHumanManager* user) { return user ? &user->GetTacticList() : nullptr; }

CSoccerTactic* CurrentFormation(CHumanManager* user) {
    CSoccerTacticList* t = TacticsOf(user);
    return t ? t->GetCurrentTactic() : nullptr;
}

}  // namespace

int CWorldData::GetTacticCount() {
    CSoccerTacticList* t = TacticsOf(GetCurrentUser());
    return t ? t->GetSize() : 0;
}

int CWorldData::GetCurrentTactic() {
    CSoccerTacticList* t = TacticsOf(GetCurrentUser());
    return t ? t->GetCurrent() : 0;
}

std::string CWorldData::GetTacticName(int i) {
    CSoccerTacticList* t = TacticsOf(GetCurrentUser());
    const CSoccerTactic* f = t ? t->GetAt(i) : nullptr;
    return f ? std::string(f->m_Name) : std::string();
}

void CWorldData::SetTacticName(int i, const std::string& name) {
    CSoccerTacticList* t = TacticsOf(GetCurrentUser());
    if (t && t->GetAt(i)) t->Rename(i, name);
}

std::string CWorldData::GetTacticLabel(int i) {
    CSoccerTacticList* t = TacticsOf(GetCurrentUser());
    const CSoccerTactic* f = t ? t->GetAt(i) : nullptr;
    return f ? f->GetLabel() : std::string();
}

// Levels A and B read instructions 0 and 1, flags A and B read instructions 2 and 3, and level C
// reads the aggression. All read the current formation.
uint8_t CWorldData::GetTacticLevelA() {
    const CSoccerTactic* f = CurrentFormation(GetCurrentUser());
    return f ? f->m_Instructions[0] : 0;
}
uint8_t CWorldData::GetTacticLevelB() {
    const CSoccerTactic* f = CurrentFormation(GetCurrentUser());
    return f ? f->m_Instructions[1] : 0;
}
uint8_t CWorldData::GetTacticLevelC() {
    const CSoccerTactic* f = CurrentFormation(GetCurrentUser());
    return f ? f->m_Aggression : 0;
}
uint8_t CWorldData::GetTacticFlagA() {
    const CSoccerTactic* f = CurrentFormation(GetCurrentUser());
    return f ? f->m_Instructions[2] : 0;
}
uint8_t CWorldData::GetTacticFlagB() {
    const CSoccerTactic* f = CurrentFormation(GetCurrentUser());
    return f ? f->m_Instructions[3] : 0;
}
// Each setter writes the same field its getter reads, in the current formation only.
void CWorldData::SetTacticLevelA(uint8_t v) {
    if (CSoccerTactic* f = CurrentFormation(GetCurrentUser())) f->m_Instructions[0] = v;
}
void CWorldData::SetTacticLevelB(uint8_t v) {
    if (CSoccerTactic* f = CurrentFormation(GetCurrentUser())) f->m_Instructions[1] = v;
}
void CWorldData::SetTacticLevelC(uint8_t v) {
    if (CSoccerTactic* f = CurrentFormation(GetCurrentUser())) f->m_Aggression = v;
}
void CWorldData::SetTacticFlagA(uint8_t v) {
    if (CSoccerTactic* f = CurrentFormation(GetCurrentUser())) f->m_Instructions[2] = v;
}
void CWorldData::SetTacticFlagB(uint8_t v) {
    if (CSoccerTactic* f = CurrentFormation(GetCurrentUser())) f->m_Instructions[3] = v;
}
