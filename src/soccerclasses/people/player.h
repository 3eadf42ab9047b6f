#pragma once
// A professional footballer: a person, his football part and his own
// contract, transfer, loan, injury and statistics fields. Every player lives
// in the world's player list and is known everywhere by his index there.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/market/transferhistory.h"
#include "soccerclasses/people/person.h"
#include "soccerclasses/people/soccerplayer.h"

class CClub;
class CCountry;
class CCountryList;
class CInjury;
class CListRows;
class CPlayerSearch;

// Whose knowledge of players is read: the current user and his club,
// found once for a walk over many players; or a computer club's, which
// judges men as they are (what a human manager has seen is his alone).
struct CPlayerViewer {
    int user = -1;
    CClub* club = nullptr;
    bool seesAll = false;
    static CPlayerViewer Current();
    static CPlayerViewer ComputerClub() { return {-1, nullptr, true}; }
};

class CPlayer {
public:
    static constexpr uint16_t kNoPlayer = 0xFFFF;
    static constexpr uint8_t kMatchBooked = 3;
    static constexpr uint8_t kMatchSentOff = 6;

    CPlayer() { MakeBlank(); }
    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;

    // The world's players are made side by side, each on a cache line's
    // edge, rather than scattered through the heap (player.cpp).
    static void* operator new(size_t size);
    static void operator delete(void* p, size_t size) noexcept;
    // While on, players are made in blocks of their own, apart from those
    // in use: for a world made beside the running one (a load, a save's
    // check of its file).
    static void MakeApart(bool on) noexcept;
    // The store's blocks that hold no player go back to the heap: called
    // once the world made apart, or the one it replaced, has gone, so that
    // neither world's blocks are kept for good.
    static void GiveBackFreePlaces() noexcept;
    // The blocks the store holds (none under a sanitizer).
    static size_t StoreBlocks();

    // Person cleared, football part reset, no price, no injury, no loan,
    // every counter 0, an empty history.
    void MakeBlank();
    // Football part and identity from `source`; contract and counters blank.
    void MakeCopyOf(const CPlayer& source);
    // The same object becomes `source`, signed on the offer's terms.
    void ReplaceWith(const CPlayer& source, const CContractOffer& offer);

    void Save(FILE* file) const;
    void Load(FILE* file);
    // The fields of a players.bin record after its club index.
    void ReadDatabase(FILE* file);
    void WriteDatabase(FILE* file) const;

    CPerson& Person() { return m_Person; }
    const CPerson& Person() const { return m_Person; }
    CSoccerPlayer& Football() { return m_Football; }
    const CSoccerPlayer& Football() const { return m_Football; }
    std::string GetName() const { return m_Person.GetName(); }
    int GetPosition() const { return m_Football.GetPosition(); }
    uint8_t GetAbility() const { return m_Football.GetAbility(); }
    uint8_t GetAge() const { return m_Person.GetAge(); }
    bool IsOnLoan() const { return m_LoanWeeks != 0; }
    bool IsListed() const { return m_AskingPrice > -1.0; }
    // What a division's market counts: asking a fee (in whole money), or out of contract.
    bool IsOnMarket() const { return static_cast<int64_t>(m_AskingPrice) > 0 || m_Person.GetContractYears() < 1; }
    // Free to sign without a fee: a man his club released, whatever his age;
    // a man whose contract runs out at his club only from 24 on.
    bool IsFreeAgent() const {
        return m_Person.GetContractYears() == 0 && (m_Released != 0 || m_Person.GetAge() >= 24);
    }

    // --- Availability, discipline, statistics (match side) ---
    CInjury* GetInjury() const;
    // Out, at severity 100; inline for the daily walk of every player.
    bool IsInjured() const { return m_Injury >= 0 && GetInjurySeverity() >= 100; }
    uint8_t GetInjurySeverity() const;
    bool IsAvailable() const;
    bool CanPlay() const;
    bool IsOnPitch() const;
    // The skills the match engine uses, 10..99 (0 for a player who is out).
    int GetMatchAbility() const;
    int GetMatchGoalkeeping() const;
    int GetMatchDefending() const;
    int GetMatchMidfield() const;
    int GetMatchSkill68() const;
    int GetMatchAttacking() const;
    // The figures above that a side's set-up reads, from one look at him.
    struct MatchFigures {
        int ability, defending, midfield, skill68, attacking;
    };
    MatchFigures GetMatchFigures() const;
    void Book(const CClub& club);
    void SendOff(const CClub& club);
    void Suspend(int matches, const CClub& club);
    void WeeklySuspensionStep(const CClub& club);
    void RecordFirstElevenAppearance();
    // One of the eleven of a league match: a season start and a game of his
    // career and of his club's. The runs and club appearances a cup tie
    // raises decide loans and contract talks, which the league day has never
    // moved.
    void RecordLeagueStart();
    // One of the eleven of a friendly, counted as a league start is: its
    // cards count on every page, so its game does too.
    void RecordFriendly();
    void RecordAppearance();
    void RecordNonAppearance();
    void RecordGoal(int kind);
    void RecordKeeperAppearance();
    void RecordKindTally(int kind);
    void RecordManOfTheMatch();
    void LiftMorale() { m_Person.RaiseMorale(5); }
    // His games of the season: league starts, cup ties and friendlies.
    int GetSeasonGames() const { return m_SeasonStarts + m_SeasonAppearances + m_SeasonFriendlies; }
    // His points of the season as Player Discipline shows them, three a
    // booking and six a sending-off; a suspension takes nothing off them,
    // unlike the discipline points that bring the next one.
    int GetSeasonDisciplinePoints() const { return (m_SeasonBookings + 2 * m_SeasonSendingsOff) * 3; }
    // His games for his club since he joined it: cup ties, league starts
    // and friendlies, none of them on loan.
    int GetClubGames() const { return m_ClubAppearances + m_ClubLeagueAndFriendlyGames; }

    // --- Injuries, player side ---
    // A football injury of a group (4 any); false when he is out already.
    bool Injure(const CClub& club, int group);
    bool InjureInTraining(const CClub& club, int group);
    bool StartAbsence(const CClub& club);
    uint8_t GetInjuryTimeEstimate() const;
    void HealNow();
    void SetInjurySeverity(uint8_t severity);
    std::string GetSurgeryText(const CClub& club) const;
    // A day of his injury's course, his morale lifted when it heals; the
    // human manager of his club (none for a free player) hears the news.
    void InjuryDayStep(const CClub* club);
    // His record in the world's injury list is freed; he has none after.
    void DropInjury();

    // --- Daily, weekly and season processing ---
    // humanClub: the club's IsHumanManaged(), asked once for its whole squad.
    // Most days of a computer club's man change nothing and draw nothing (no
    // injury, not listed, fully rested, no training): those days stop here,
    // inline in the daily walk of every squad.
    void Update(const CClub& club, bool humanClub, bool newWeek, bool train) {
        if (!humanClub && !newWeek && m_Injury < 0 && !(m_AskingPrice > 0.0) && m_Football.m_Energy == 99) return;
        UpdateDay(club, humanClub, newWeek, train);
    }
    void AnnounceRetirement(const CClub& club);
    void UpdateAfterMatch(const CClub& club, uint8_t matchValue);
    // True only when he has just retired from a human-managed club.
    bool EndSeason(const CClub& club);
    // A man without a club: 36 and more retire, 32 to 35 three times in
    // ten, younger men play on. Draws only from 32 to 35.
    bool RetiresWithoutClub() const;
    // A free player's season end: a year older, no contract; true when he
    // retires (as he announced, or by age).
    bool EndSeasonWithoutClub();
    void Regenerate(const CClub& club, int position);
    void StartNewSeason();
    bool LateCareerRetirementDraw() const;

    // --- Contracts, fees and willingness ---
    double YearsFactor(double amount) const;
    double GetTransferFee(const CCountry& country) const;
    double GetAskingPrice(const CCountry& country) const;
    int GetAdjustedValue(uint8_t percent) const;
    std::string GetAskingPriceText(const CCountry& country) const;
    double GetWageDemand(const CClub& club) const;
    double GetRemainingWages() const;
    std::string GetPayOffText(const CCountry& country) const;
    bool SetTransferPrice(int price, const CCountry& country);
    void ListAtPrice(double amount, const CCountry& country);
    void RemoveFromTransferList();
    bool ListAtComputedFee(const CCountry& country);
    void WithdrawFromList();
    void Unsettle();
    bool CanBeApproached() const;
    bool IsWillingToMove() const;
    bool FitsClub(const CClub& club) const;
    // Accepted when he will talk to the club; else his refusal to show.
    market::DealAnswer GetRefusalText(const CClub& club, bool renewal) const;
    bool IsWillingToSignFor(const CClub& club, bool show) const;
    bool IsAboveValue(double amount, const CCountry& country) const;
    bool IsWithinClubStanding(const CClub& club) const;
    bool AgeChanceTest() const;
    void GetContractDemands(CContractOffer& offer, const CClub& buyer, const CClub* current) const;
    // Accepted, or refused with his objection; the page writes the
    // acceptance itself.
    market::DealAnswer AnswerOffer(const CContractOffer& demands, const CClub& club, const CContractOffer& offer) const;
    bool AskToRenewContract(const CClub& club);
    // His own request for a new contract, raised in his last contract year
    // at a human-managed club; true when the human was asked.
    bool RequestContractRenewal(CClub& club);
    // Where he looks for a club: home, or for some 22-year-olds a random
    // league country.
    CCountry* PickDestinationCountry(CCountry* home, const CCountryList& countries) const;
    // His value of a kind (0 known ability, 1..7 an attribute) against the
    // average of the club's squad players of his position (the current
    // user's club when null); 0 when there is nobody to compare with.
    int CompareWithSquad(const CClub* club, int kind) const;
    void CompleteMove(const CContractOffer& offer);
    void StartLoan(int lendingClub, int weeks);
    bool LoanWeekPasses();
    // His own answer to a loan to the club, where he would take slot slotAtClub.
    market::DealAnswer GetLoanAnswer(const CClub& club, int slotAtClub) const;
    bool IsLoanCandidate() const;

    // --- His club ---
    // The club whose squad holds him in the world; null when none does.
    CClub* GetClub() const;
    CCountry* GetClubCountry() const;
    std::string GetPositionText() const { return m_Football.GetPositionText(); }
    // Empty when no club holds him.
    std::string GetClubName() const;
    std::string GetClubNameConverted() const;
    // The user slot of the human who manages his club, -1 when none does.
    int GetClubUser() const;

    // --- Screen rows and texts ---
    // The true ability, or what the current user knows of it (0 nothing).
    uint8_t GetKnownAbility(bool actual) const { return GetKnownAbility(actual, CPlayerViewer::Current()); }
    uint8_t GetKnownAbility(bool actual, const CPlayerViewer& viewer) const;
    std::string GetKnownAbilityText(bool actual) const;
    std::string GetFootText() const;
    bool MatchesSearch(const CPlayerSearch& search) const { return MatchesSearch(search, CPlayerViewer::Current()); }
    bool MatchesSearch(const CPlayerSearch& search, const CPlayerViewer& viewer) const;
    void AddTransferRow(CListRows& list, const std::string& text, bool actual, const CPlayerSearch& search) const;
    // His discipline row: his own games of the season beside his bookings.
    void AddDisciplineRow(CListRows& list) const;
    void AddInjuryRow(CListRows& list) const;
    void AddScorerRow(CListRows& list, const std::string& text) const;
    void AddManOfTheMatchRow(CListRows& list, const std::string& text) const;

    // The football part first, then the fields the day's walks of every
    // squad read, then the person (his numbers before his names): the
    // football part's last bytes, these fields and the person's age,
    // contract and status then share the object's second cache line, the
    // only one a player's ordinary day touches (checked after the class).
    CSoccerPlayer m_Football;
    double m_AskingPrice = -1.0;
    int32_t m_Injury = -1;
    int32_t m_LoanClub = -1;

private:
    // Where the owning list that holds him put him, so that finding his
    // index needs no walk of the whole list; checked against the list
    // before it is believed. Not saved. The cache check's test spoils it.
    friend struct CacheSpoiler;
    int32_t listSlot_ = -1;

public:
    uint8_t m_Suspension = 0;
    uint8_t m_MatchStatus = 0;
    uint8_t m_LoanWeeks = 0;
    uint8_t m_WeeksListed = 0;
    uint8_t m_DisciplinePoints = 0;
    uint8_t m_MinutesLastMatch = 0;
    // The sell-on agreed with the spare price; not saved, -1 none.
    int8_t m_SpareSellOn = -1;
    // 1 while he stands on his country's free list. Not saved: the free
    // lists are, and mark their men again when they are read.
    uint8_t m_Released = 0;
    CPerson m_Person;
    // The appearance record on one line, the one a match reads besides the
    // day's line.
    uint16_t m_CareerAppearances = 0;
    uint16_t m_ClubAppearances = 0;
    uint16_t m_CareerGoals = 0;
    uint16_t m_ClubGoals = 0;
    uint16_t m_ClubMotm = 0;
    uint16_t m_ClubBookings = 0;
    uint16_t m_ClubSendingsOff = 0;
    uint16_t m_CareerMotm = 0;
    uint16_t m_CareerBookings = 0;
    uint16_t m_CareerSendingsOff = 0;
    uint8_t m_SeasonAppearances = 0;
    uint8_t m_SeasonClubAppearances = 0;
    uint8_t m_LastSeasonAppearances = 0;
    uint8_t m_SeasonStarts = 0;
    uint8_t m_AppearanceRun = 0;
    uint8_t m_MissedRun = 0;
    uint8_t m_SeasonClubGoals = 0;
    uint8_t m_SeasonGoals = 0;
    uint8_t m_LastSeasonGoals = 0;
    uint8_t m_SeasonKindGoals = 0;
    uint8_t m_Kind0Tally = 0;
    uint8_t m_KindsTally = 0;
    uint8_t m_ScoringRun = 0;
    uint8_t m_GoalDrought = 0;
    uint8_t m_SeasonMotm = 0;
    uint8_t m_SeasonBookings = 0;
    uint8_t m_SeasonSendingsOff = 0;
    uint8_t m_SeasonSuspensions = 0;
    // Games only the pages read, saved in a section of their own: the
    // season's friendlies, and his league starts and friendlies for his club
    // (m_ClubAppearances counts its cup ties).
    uint8_t m_SeasonFriendlies = 0;
    uint16_t m_ClubLeagueAndFriendlyGames = 0;
    double m_SigningOnDemand = -1.0;
    double m_SparePrice = -1.0;
    CPlayerTransferHistoryList m_TransferHistory;

private:
    friend class CPlayerList;
    void ClearCounters();
    // The rest of Update's day, and the week's training within it: the
    // club's daily walk reaches them only through Update.
    void UpdateDay(const CClub& club, bool humanClub, bool newWeek, bool train);
    void WeeklyTraining(const CClub& club, bool humanClub);
    // A fresh record of the world's injury list, in place of any he held.
    CInjury* NewInjury();
    void ForgetRecoveryToday(const CClub& club) const;
    // A human manager's man trains and his coach reports what moved.
    [[gnu::noinline]] void TrainAndReport(const CClub& club, double general, double specific);
};

// The order above, held (the player store starts each object on a line's
// edge). Offsets into a class with private and public fields are the
// compiler's extension, which g++ and clang both give.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(CPlayer, m_Football) == 0);
static_assert(offsetof(CPlayer, m_Person) + CPerson::DayNumbersEnd() <= 128,
              "the day's fields outgrow the second cache line");
static_assert(offsetof(CPlayer, m_CareerAppearances) / 64 ==
                  offsetof(CPlayer, m_SeasonSuspensions) / 64,
              "the appearance record straddles two cache lines");
#pragma GCC diagnostic pop

// The player's index in the world's player list; -1 when he is not in it.
int WorldIndexOf(const CPlayer& player);

// The world's players by index (an empty slot holds nothing), and the
// non-owning lists that screens and clubs fill and sort.
class CPlayerList {
public:
    static constexpr int kMaxSlots = CPlayer::kNoPlayer;

    // An owning list deletes its players; a local one only forgets them.
    explicit CPlayerList(bool owning = true) : owning_(owning) {}
    ~CPlayerList();
    CPlayerList(const CPlayerList&) = delete;
    CPlayerList& operator=(const CPlayerList&) = delete;

    int GetSize() const { return static_cast<int>(slots_.size()); }
    CPlayer* GetAt(int i) const {
        return static_cast<unsigned>(i) < slots_.size() ? slots_[static_cast<size_t>(i)] : nullptr;
    }
    // The slots as they stand, for a walk that neither adds nor removes
    // players (the list may move them when it grows).
    std::span<CPlayer* const> Slots() const { return slots_; }
    void SetSize(int n);
    int CountPlayers() const;

    // The creators take the first empty slot, or append.
    int AddNewPlayer();
    int AddCopyOf(const CPlayer& source);
    // A grown man of the country (19 to 34) for a club it only plays by
    // results: ability from the popularity row's entry, paid for his worth at 23.
    int AddGeneratedPlayer(const CCountry& country, const CPopularity& row, uint8_t abilityEntry, uint8_t position);
    int Put(int index, std::unique_ptr<CPlayer> player);
    int Add(std::unique_ptr<CPlayer> player) { return Put(-1, std::move(player)); }
    void DeleteAt(int index);
    void DeleteAll();
    int FindIndex(const CPlayer* player) const;
    // For the cache check (CheckCaches): the slot a player of an owning list
    // was told he stands in, and the leading slots believed filled.
    static int NotedSlot(const CPlayer& player) { return player.listSlot_; }
    int KnownFilled() const;

    // Local lists.
    void Append(CPlayer* player) {
        slots_.push_back(player);
        Place(GetSize() - 1);
    }
    void AddSquad(const std::vector<uint16_t>& ids, const CPlayerList& world);
    void KeepPosition(int position);
    void Swap(int i, int j);
    int AveragePositionSkill() const;
    void SortByPositionSkill();
    void SortByKnownAbility();
    void SortByMatchAbility();
    // Of the first 11 ids: the players of the position (outfield players
    // for -1) who are neither out injured nor sent off.
    void AddFitPlayers(const std::vector<uint16_t>& ids, const CPlayerList& world, int position);

    // A row filler: the player, the list, the caller's extra word and the
    // slot's value from the id array.
    using RowFiller = std::function<void(const CPlayer&, CListRows&, uint16_t extra, uint16_t value)>;
    // Every occupied slot through the filler, with ids[slot] (65535 past
    // the end of the array, which callers may give shorter than the list).
    void FillList(CListRows& list, uint16_t extra, const std::vector<uint16_t>& ids, const RowFiller& filler) const;

    // Every slot as a presence word and, when present, the player's record.
    void Save(FILE* file) const;
    // Slots saved as absent are left empty: a game loaded over a new one
    // keeps no player that had gone from the saved game.
    void Load(FILE* file);
    // The league and friendly games only the pages read: the number of
    // players, then for each in slot order his league starts and friendlies
    // for his club (16 bits) and the season's friendlies (byte). A count
    // that is not the list's number of players marks the file damaged.
    void SaveLeagueAndFriendlyGames(FILE* file) const;
    void LoadLeagueAndFriendlyGames(FILE* file);

    // Builds the world's players from "Data\\players.bin" for the first
    // `clubCount` clubs of the club list; throws DataFileError when the file
    // is missing or breaks a rule.
    void LoadDatabase(int clubCount);
    // The same from an open channel file; false (the file marked damaged)
    // when a record breaks a rule.
    bool ReadDatabase(FILE* file, int clubCount);
    static constexpr const char* kDatabaseFile = "Data\\players.bin";
    // Every club of the player file brings at least this many men: a rule of
    // the data, not the market's squad floor (market::kSquadFloor).
    static constexpr int kMinClubPlayersInFile = 16;
    static constexpr int kMaxSquad = 30;
    // (clubs x 3 + 9) x 10 slots.
    static int DatabaseSlots(int clubCount) { return (clubCount * 3 + 9) * 10; }

    // Every player whose loan club is a gets b, and the reverse.
    void SwapLoanClubs(int a, int b);

private:
    int FirstEmpty() const;
    // An owning list tells the player in slot i where he stands.
    void Place(int i);
    void PlaceAll();
    template <class Key>
    void BubbleSort(Key key, bool highestFirst);

    std::vector<CPlayer*> slots_;
    bool owning_;
};
