#pragma once
// What a season looked like as football, read from the world after each day
// step and never touching it: the league matches of the countries whose
// season ended, the abilities by tier and by age, discipline, cups, money
// and the people. One block a season, for the soak and the other long runs.
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CWorldData;
class CCountry;
class CClub;

namespace balance {

// The figures of one season block; what the block prints, kept for a caller
// that wants to compare seasons.
struct SeasonFigures {
    long matches = 0;
    double goals = 0, nilNil = 0, fivePlus = 0;                   // per match; shares in %
    double homeWins = 0, draws = 0, awayWins = 0;                 // %
    double yellows = 0, reds = 0, penaltyGoals = 0, injuries = 0;  // per match
    double firstHalfGoals = 0, lastFifteenGoals = 0;              // % of the timed goals
    double lines[4] = {0, 0, 0, 0};
    double squadByPosition[4] = {0, 0, 0, 0};   // a club's keepers, defenders, midfielders, attackers
    double elevenByPosition[4] = {0, 0, 0, 0};  // the same in slots 0 to 10
    double abilityByPosition[4] = {0, 0, 0, 0};  // squad players' mean, by the same positions
    double formByPosition[4] = {0, 0, 0, 0};     // their form factor: last six ratings over ability  // the sides' keeper, defence, midfield and attack figures at kick-off
    std::vector<double> tierAbility;                               // squad players' mean, tier 1 first
    double worldAbility = 0;
    double ladder = 0;  // top tier minus the lowest, countries with three tiers or more
    std::map<int, double> abilityByAge;  // the first age of each band -> mean ability
    std::map<int, double> gainByAge;     // the same bands -> mean change since the last block
    double suspended = 0;                // % of the squad players
    // Squad players of every club without a forename or a wage; of them,
    // those at clubs of countries played by results alone (their
    // federation-cup squads).
    int unnamed = 0, squadsTotal = 0, unnamedResultsOnly = 0, resultsOnlyTotal = 0;
    double topClubsInCup = -1;           // % of top-division clubs with a domestic cup tie; -1 no cup
    double championRank = 0;             // mean pre-season strength rank of the champions, 1 the strongest
    double strongestWins = 0;            // % of top divisions the strongest club won
    double rankCorrelation = 0;          // mean Spearman, pre-season strength against the final place
    double biggestFee = 0, topWage = 0;  // the base money unit
    int millionFees = 0;                 // transfers of the season at £1m or more
    // Top divisions: different champions per league over the seasons so far.
    double championsPerLeague = 0;
    int fewestChampions = 0, mostChampions = 0;
    // Each top division over the seasons so far: its titles by club, the clubs
    // that played in it, how often its pre-season strongest club won, and the
    // pre-season strength gaps of its best clubs.
    struct LeagueTitles {
        std::string country;
        int clubs = 0, strengthClass = 0, seasons = 0, clubsSeen = 0, strongestWon = 0;
        double firstGap = 0, fourthGap = 0;  // mean strongest minus the second, minus the fourth
        std::vector<std::pair<std::string, int>> titles;  // most titles first
        // The most titles one club won in a row, and the club (the first to reach it).
        int longestRun = 0;
        std::string longestRunClub;
    };
    std::vector<LeagueTitles> leagues;
    // Top divisions since the start, by the club's formation: titles won and
    // seasons played.
    std::map<int, std::pair<int, int>> formationTitles;
    double squadOld = 0, squadYoung = 0;  // % of squad players aged 33+ and under 21
    // Top divisions' squad players' mean ability by their division's strength class 0..3; -1 none.
    double classAbility[4] = {-1, -1, -1, -1};
    // The federation cups' holders: the cup, the holder's country and its rank among its
    // federation's followed countries by the top division's mean ability (1 the strongest).
    struct CupWinner {
        std::string cup, country;
        int rank = 0, of = 0;
    };
    std::vector<CupWinner> cupWinners;
    int players = 0;
    double meanAge = 0, share33 = 0;
    double extraTimeShootouts = -1;  // % of the cup ties into extra time decided on penalties
    double goalBands[6] = {0, 0, 0, 0, 0, 0};  // % of the timed goals by 15 minutes, the last band from 76 on
    double cupExtraTimes = -1;      // % of the cup ties played that went to extra time
    double shootoutHomeWins = -1;   // % of the shoot-outs won by the home side
    double shootoutStrongerWins = -1;  // % won by the side with the stronger best eleven
    std::vector<double> tierBalance;  // clubs' mean bank balance, tier 1 first
    std::vector<double> tierAge;      // squad players' mean age, tier 1 first
    // League clubs at their season's end, tier 1 first: the mean of their
    // average home gates, and of their ticket prices in base money.
    std::vector<double> tierGate, tierTicket;
    // League crowds: this season's mean average gate of the divisions of each
    // strength class (-1 none), and each followed country's by tier since the
    // start, with its top tier's lowest and highest season.
    double classGate[4] = {-1, -1, -1, -1};
    struct CountryGates {
        std::string country;
        int strengthClass = 0;           // of its top division
        std::vector<double> tierGate;    // tier 1 first
        double lowestTop = 0, highestTop = 0;
    };
    std::vector<CountryGates> countryGates;
    double clubsInRed = 0, lowestBalance = 0;  // % of league clubs below 0 on a day of the season; the lowest seen
    double topValue = 0;                       // top-division squad players' mean quoted value
    // Countries played by results alone: their league, their clubs' squads.
    long unfollowedMatches = 0;
    double unfollowedGoals = 0, unfollowedHome = 0, unfollowedDraws = 0, unfollowedAway = 0;
    double unfollowedSquad = 0;  // mean squad of their clubs
    int unfollowedPlayers = 0;   // players in those squads
    double unfollowedWithSquad = 0;  // % of their clubs with any player
    // Money of the top divisions' squad players and of the season's fees, in
    // the base money unit. A man's wage is measured against the middle of
    // what the skill-money table asks for his ability and age today at his
    // club's wage factor; "new" are the men whose wage or name changed since
    // the last block (a move, a regenerated man), "kept" the rest.
    struct Money {
        double medianWage = 0, englandWage = 0, medianValue = 0, medianFee = 0;
        int fees = 0;  // fee-paying moves of the season
        double wageToTable = 0, newToTable = 0, keptToTable = 0;  // medians of wage over the table's middle
        double newShare = 0;                                       // % of the men on a new wage
        double youngToTable = 0, oldToTable = 0;                   // the same ratio under 24, and 24 and over
        double medianAbility = 0, topAbility = 0;                  // the median and the 95th percentile
        double englandToTable = 0, englandAbility = 0;             // England's top division: ratio and median ability
        double englandWage60 = 0, englandWage70 = 0;              // median wage of its men at 60-69 and at 70-79
        int stars80 = 0, stars85 = 0;  // squad players of every followed league at 80 and 85 or over
    } money;
};

class SeasonBalance {
public:
    explicit SeasonBalance(CWorldData& world);
    void AfterDay(CWorldData& world);
    // The figures since the last block; starts the next one.
    SeasonFigures Close(CWorldData& world);
    static void Print(FILE* out, int season, const SeasonFigures& f);
    // The run's seasons after the start-up block: what each figure did over them.
    static void PrintSummary(FILE* out, const std::vector<SeasonFigures>& seasons);
    static void PrintMoney(FILE* out, const SeasonFigures& f);
    static void PrintMoneySummary(FILE* out, const std::vector<SeasonFigures>& blocks);
    // Each top division's longest run of titles in a row and its number of
    // champions, the longest runs first, and a line of the worst.
    static void PrintRuns(FILE* out, const SeasonFigures& f);
    static void PrintWorstRun(FILE* out, const SeasonFigures& f);

private:
    struct PreSeason {
        std::vector<int> clubs;  // strongest first
        std::vector<double> strengths;  // theirs, in the same order
    };
    void CountLeague(CWorldData& world, const CCountry& country);
    void CountUnfollowedLeague(const CCountry& country);
    void WatchCups(CWorldData& world, int day);
    void WatchPeople(CWorldData& world);
    void CountGates(const CCountry& country, int tier, double gateSum, int clubs);
    void CloseGates(SeasonFigures& f);
    static void PrintGates(FILE* out, const SeasonFigures& f);
    static void PrintGateSummary(FILE* out, const std::vector<SeasonFigures>& seasons);
    SeasonFigures::Money CloseMoney(CWorldData& world);

    int m_Yesterday = -1;
    // League matches of the countries whose season ended since the last block.
    long m_Matches = 0, m_Goals = 0, m_NilNil = 0, m_FivePlus = 0, m_Home = 0, m_Draws = 0, m_Away = 0;
    long m_Yellows = 0, m_Reds = 0, m_Penalties = 0, m_TimedGoals = 0, m_FirstHalf = 0, m_LastFifteen = 0;
    long m_Injuries = 0;
    long m_Lines[4] = {0, 0, 0, 0};
    long m_ExtraTimes = 0, m_Shootouts = 0;
    long m_GoalBands[6] = {0, 0, 0, 0, 0, 0};
    long m_CupTies = 0, m_ShootoutHome = 0, m_ShootoutStronger = 0, m_ShootoutRanked = 0;
    std::vector<double> m_TierGate, m_TierTicket, m_TierClubs;  // summed at each season's end
    // Average gates summed by strength class this block, and by country and tier since the start.
    double m_ClassGate[4] = {0, 0, 0, 0}, m_ClassClubs[4] = {0, 0, 0, 0};
    struct CountryGateSums {
        int strengthClass = 0;
        std::vector<double> sum, clubs;   // by tier
        double seasonTop = -1;            // this block's top-tier mean, -1 not yet played
        double lowestTop = 0, highestTop = 0;
        int seasons = 0;
    };
    std::map<std::string, CountryGateSums> m_CountryGates;
    std::set<int> m_InRed;  // league clubs of followed countries below 0 on a day since the last block
    double m_LowestBalance = 0;
    long m_UnfMatches = 0, m_UnfGoals = 0, m_UnfHome = 0, m_UnfDraws = 0, m_UnfAway = 0;
    // Top divisions: the clubs ranked by strength while no fixture is played.
    std::map<const void*, PreSeason> m_PreSeason;
    double m_RankSum = 0, m_CorrelationSum = 0;
    int m_Champions = 0, m_StrongestWon = 0;
    // Each top division since the start: its champions by name (a club's index
    // changes when it goes up or down), every club seen in it, the gaps summed.
    struct League {
        std::string country;
        int clubs = 0, strengthClass = 0, seasons = 0, strongestWon = 0;
        double firstGap = 0, fourthGap = 0;
        std::map<std::string, int> titles;
        std::set<std::string> seen;
        // The champion's run of titles in a row so far, and the longest.
        std::string lastChampion, longestRunClub;
        int run = 0, longestRun = 0;
    };
    static void CountRun(League& league, const std::string& champion);
    std::map<const void*, League> m_Leagues;
    std::map<int, std::pair<int, int>> m_FormationTitles;
    // Clubs that played a domestic cup tie, by country id, this season.
    std::map<int, std::set<int>> m_CupClubs;
    long m_TopClubs = 0, m_TopClubsInCup = 0;
    // People: yesterday's injured, the transfers seen by club, last block's abilities.
    // The transfers are kept by the club itself: its place in the club list
    // changes whenever it goes up or down, and its list of moves goes with it.
    std::vector<uint8_t> m_WasInjured;
    std::map<const CClub*, size_t> m_TransfersSeen;
    double m_BiggestFee = 0;
    int m_MillionFees = 0;
    std::vector<double> m_Fees;  // the fee-paying moves since the last block
    std::vector<std::pair<std::string, double>> m_LastWages;  // by player id: name and wage at the last block
    struct Seen {
        std::string name;
        int age = 0, ability = 0;
    };
    std::vector<Seen> m_LastBlock;
};

// A club's strength for ranking: the mean ability of its best eleven.
double ClubStrength(CWorldData& world, int club);

// Country ids from a list such as "150,27"; stops at the first non-number.
std::vector<uint8_t> ParseCountryIds(const char* ids);

// The countries a bench's argument names: "all" (or nothing), the 71;
// "default", the default selection; else a list of ids.
std::vector<uint8_t> CountriesNamed(const std::string& arg);

}  // namespace balance
