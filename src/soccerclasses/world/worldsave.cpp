// A saved game: the marker, the new game's country selection, a header, the
// clock, then every list's section in one fixed order, the markers between
// them guarding against a misaligned read.
#include <algorithm>
#include <filesystem>
#include <new>
#include <optional>
#include <string_view>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/msgformat.h"
#include "platform/random.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worldcheck.h"
#include "soccerclasses/world/worlddata.h"
#include "soccerclasses/world/worldrepair.h"

namespace {

constexpr unsigned kSaveFilterText = 403;
constexpr unsigned kSaveTitleText = 404;
constexpr unsigned kOverwriteText = 405;
constexpr unsigned kNotSavedText = 406;
constexpr unsigned kNotFoundText = 410;
constexpr unsigned kNotASaveText = 411;
constexpr unsigned kContinueCareerText = 412;
constexpr unsigned kSavingText = 938;
constexpr unsigned kLoadingText = 939;
constexpr unsigned kSaveFolderIsAFileText = 64011;
constexpr unsigned kNewerFormatText = 64012;
constexpr unsigned kWouldNotLoadText = 64040;
constexpr unsigned kNotLoadedText = 64042;
constexpr unsigned kOutOfMemoryText = 64043;
constexpr unsigned kDataFileMissingText = 64045;  // "the game data file %s is missing"
constexpr unsigned kDataFileDamagedText = 64046;  // "the game data file %s is damaged"
// The largest saved game, all 71 countries seasons on, is tens of
// megabytes: a file of this size is no saved game and is not read through.
constexpr uint64_t kMaxSaveBytes = uint64_t(1) << 30;
constexpr const char* kSaveExtension = "qzs";
// The texts a game writes are names, news and messages, none near this
// long; a longer one, or one with a NUL inside, was never written by it.
constexpr int32_t kLongestSavedText = 2000;
// The header text names the file's format: empty in the first, which has
// nothing after the closing marker; from the second on, the number, then
// after a ';' the date of the latest weekly accounts. The second format
// ends with the CRC-32 of every byte before it; the third adds the
// countries' free players, the fourth the users' bids to the fraction, the
// fifth the questions each user was asked, the sixth each man's league and
// friendly games: his friendlies of the season and his league starts and
// friendlies for his club; the seventh each club's games of the season.
constexpr int kFirstFormat = 1;
constexpr int kChecksumFormat = 2;
constexpr int kFreePlayersFormat = 3;
constexpr int kExactBidsFormat = 4;
constexpr int kAskedQuestionsFormat = 5;
constexpr int kLeagueAndFriendlyGamesFormat = 6;
constexpr int kClubSeasonGamesFormat = 7;
constexpr int kSaveFormat = kClubSeasonGamesFormat;
// From this format on, every release took a club's scouts and its borrowed
// men's lenders along when the club changed places at a season end; a file
// of an earlier format may come from one that did not, and is put right as
// it loads (worldrepair.h).
constexpr int kClubMovesCarriedFormat = kExactBidsFormat;

// One section of the saved game: a marker before it or not, its list's
// save and load, whether the progress page steps after it, and the first
// format that has it. A list whose section is not written yet has no
// functions; its place stays.
struct SavedSection {
    const char* name;
    bool marker;
    void (*save)(const CWorldData&, FILE*);
    void (*load)(CWorldData&, FILE*);
    bool step;
    int since = kFirstFormat;
};

CWorldData& Mutable(const CWorldData& w) { return const_cast<CWorldData&>(w); }

// Items 5 to 35 of the file, in their order.
constexpr SavedSection kSections[] = {
    {"marker", true, nullptr, nullptr, false},  // 5
    {"federations", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetFederationList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetFederationList().Load(f); }, false},  // 6
    {"countries", false, [](const CWorldData& w, FILE* f) { w.GetCountryList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetCountryList().Load(f); }, true},  // 7
    {"marker", true, nullptr, nullptr, false},   // 8
    {"federation cups", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetFederationCupList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetFederationCupList().Load(f); }, true},  // 9
    {"marker", true, nullptr, nullptr, false},   // 10
    {"players", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetPlayerList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetPlayerList().Load(f); }, true},  // 11
    {"marker", true, nullptr, nullptr, false},  // 12
    {"managers", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetManagerList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetManagerList().Load(f); }, true},  // 13
    {"marker", true, nullptr, nullptr, false},  // 14
    {"clubs", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetClubList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetClubList().Load(f); }, false},  // 15
    {"non-league clubs", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetNonLeagueClubList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetNonLeagueClubList().Load(f); }, true},  // 16
    {"marker", true, nullptr, nullptr, false},   // 17
    {"human managers", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetUserList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetUserList().Load(f); }, false},  // 18
    {"injuries", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetInjuryList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetInjuryList().Load(f); }, false},  // 19
    {"contract clauses", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetContractClauseList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetContractClauseList().Load(f); }, true},  // 20
    {"marker", true, nullptr, nullptr, false},   // 21
    {"play-offs", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetPlayOffList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetPlayOffList().Load(f); }, false},  // 22
    {"marker", true, nullptr, nullptr, false},   // 23
    {"shields", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetCharityShieldList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetCharityShieldList().Load(f); }, false},  // 24
    {"marker", true, nullptr, nullptr, false},   // 25
    {"referees", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetRefereeList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetRefereeList().Load(f); }, true},  // 26
    {"marker", true, nullptr, nullptr, false},  // 27
    {"divisions", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetDivisionList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetDivisionList().Load(f); }, true},  // 28
    {"friendlies", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetFriendlyMatchList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetFriendlyMatchList().Load(f); }, true},  // 29
    {"stadiums", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetStadiumList().Save(f); },
     [](CWorldData& w, FILE* f) { w.GetStadiumList().Load(f); }, true},  // 30
    {"free players", false, [](const CWorldData& w, FILE* f) { w.GetCountryList().SaveFreePlayers(f); },
     [](CWorldData& w, FILE* f) { w.GetCountryList().LoadFreePlayers(f); }, false, kFreePlayersFormat},  // 31
    {"exact bids", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetUserList().SaveExactBidFees(f); },
     [](CWorldData& w, FILE* f) { w.GetUserList().LoadExactBidFees(f); }, false, kExactBidsFormat},  // 32
    {"asked questions", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetUserList().SaveAskedQuestions(f); },
     [](CWorldData& w, FILE* f) { w.GetUserList().LoadAskedQuestions(f, w.GetPlayerList().GetSize()); }, false,
     kAskedQuestionsFormat},  // 33
    {"league and friendly games", false,
     [](const CWorldData& w, FILE* f) { Mutable(w).GetPlayerList().SaveLeagueAndFriendlyGames(f); },
     [](CWorldData& w, FILE* f) { w.GetPlayerList().LoadLeagueAndFriendlyGames(f); }, false,
     kLeagueAndFriendlyGamesFormat},  // 34
    {"club season games", false, [](const CWorldData& w, FILE* f) { Mutable(w).GetClubList().SaveSeasonGames(f); },
     [](CWorldData& w, FILE* f) { w.GetClubList().LoadSeasonGames(f); }, false, kClubSeasonGamesFormat},  // 35
};
constexpr size_t kSectionCount = std::size(kSections);
// Items 27 to 30: the divisions, friendlies and stadiums.
constexpr size_t kCompetitionSectionsFrom = 22;
constexpr size_t kCompetitionSectionsTo = 26;
static_assert(kSectionCount == 31 && kSections[kCompetitionSectionsFrom].marker);

// The progress page's steps: one after the clock, one after each section
// that steps it, one after the closing marker.
constexpr int CountSaveProgressSteps() {
    int steps = 2;
    for (const SavedSection& s : kSections) steps += s.step ? 1 : 0;
    return steps;
}
// A load of an older file skips the rows its format lacks; with no such row
// stepping, its bar fills as a new file's does.
static_assert(std::none_of(std::begin(kSections), std::end(kSections),
                           [](const SavedSection& s) { return s.step && s.since != kFirstFormat; }));
// The page counts its places from empty to full, one more than the steps:
// the last step, after the closing marker, fills the bar and no step
// before it does.
constexpr int kSaveProgressCount = CountSaveProgressSteps() + 1;
// A save's bar covers its writing and then the load of the file it wrote
// (LoadsAsWritten), which takes as many steps as a load's own page: after
// the clock, after each section that steps, and the last once the check
// is over and its world gone. The bar is full only then.
constexpr int kSaveBarCount = kSaveProgressCount + CountSaveProgressSteps();

void StepSaveProgress() { GetUserPort().StepProgress(); }

// The game being saved, while its save loads the file it wrote: what the
// load put in its place (the world installed, the currency display, the
// game-in-progress flag) is the world half read.
struct SavingGame {
    CWorldData* world;
    CurrencyDisplay* display;
    uint8_t inProgress;
};
SavingGame* g_SavingGame = nullptr;

class SavingGameSet {
public:
    explicit SavingGameSet(SavingGame& g) { g_SavingGame = &g; }
    ~SavingGameSet() { g_SavingGame = nullptr; }
    SavingGameSet(const SavingGameSet&) = delete;
    SavingGameSet& operator=(const SavingGameSet&) = delete;
};

// Swaps the game being saved and the one installed, and back when it goes:
// by swaps, which ask for no memory.
class SavingGameShown {
public:
    explicit SavingGameShown(SavingGame& g) : g_(g) { Swap(); }
    ~SavingGameShown() { Swap(); }
    SavingGameShown(const SavingGameShown&) = delete;
    SavingGameShown& operator=(const SavingGameShown&) = delete;

private:
    void Swap() noexcept {
        CWorldData* installed = GetWorldData();
        SetWorldData(g_.world);
        g_.world = installed;
        std::swap(GetCurrencyDisplay(), *g_.display);
        std::swap(g_bGameInProgress, g_.inProgress);
    }
    SavingGame& g_;
};

// A step of a load's own page (`progress`), or of the bar of the save whose
// file the load checks: drawn over the game being saved, as the page, the
// tree and the bars showed it before the check began.
void StepLoadProgress(bool progress) {
    if (progress) {
        StepSaveProgress();
    } else if (g_SavingGame) {
        const SavingGameShown shown(*g_SavingGame);
        StepSaveProgress();
    }
}

// While a world is built beside the running one, its players are made in
// blocks of their own (player.cpp), so that the blocks of whichever world
// goes can be given back whole.
class PlayersMadeApart {
public:
    PlayersMadeApart() { CPlayer::MakeApart(true); }
    ~PlayersMadeApart() { CPlayer::MakeApart(false); }
    PlayersMadeApart(const PlayersMadeApart&) = delete;
    PlayersMadeApart& operator=(const PlayersMadeApart&) = delete;
};

// A save's or a load's failure, with what it names.
SaveLoadFailure Failure(SaveLoadFailure::Kind kind, std::string detail = {}) { return {kind, std::move(detail)}; }

// Running out of memory anywhere in `step` is a failure like any other:
// the channel lets go of the file it held (a temporary file goes), and the
// game goes on as it was.
template <typename Step>
SaveLoadFailure OutOfMemoryCaught(Step&& step) {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        ResetGameFileChannel();
        return Failure(SaveLoadFailure::kOutOfMemory);
    }
}

std::string DataFileReason(unsigned text, const std::string& gamePath) {
    return platform::StrPrintf(platform::LoadString(text).c_str(), DataFileShownPath(gamePath).c_str());
}

void ShowFailureBox(bool save, const SaveLoadFailure& f) {
    using K = SaveLoadFailure;
    const unsigned notDone = save ? kNotSavedText : kNotLoadedText;
    switch (f.kind) {
    case K::kNone:
    case K::kCancelled: return;
    case K::kOutOfMemory:
        UserMessageBoxWithReason(notDone, platform::LoadString(kOutOfMemoryText), kBoxNotice, -1);
        return;
    case K::kSystem: UserMessageBoxWithReason(notDone, f.detail, kBoxNotice, -1); return;
    case K::kWouldNotLoad:
        UserMessageBoxWithReason(notDone, platform::LoadString(kWouldNotLoadText), kBoxNotice, -1);
        return;
    case K::kSaveFolderIsAFile:
        UserMessageBoxText(platform::StrPrintf(platform::LoadString(kSaveFolderIsAFileText).c_str(),
                                               platform::Utf8ToCp1252(f.detail).value_or(f.detail).c_str()),
                           kBoxNotice, -1);
        return;
    case K::kNotFound: UserMessageBoxWithReason(kNotFoundText, f.detail, kBoxNotice, -1); return;
    case K::kNotASave: UserMessageBox(kNotASaveText, kBoxNotice, -1); return;
    case K::kNewerFormat: UserMessageBox(kNewerFormatText, kBoxNotice, -1); return;
    case K::kDataFileMissing:
        UserMessageBoxWithReason(notDone, DataFileReason(kDataFileMissingText, f.detail), kBoxNotice, -1);
        return;
    case K::kDataFileDamaged:
        UserMessageBoxWithReason(notDone, DataFileReason(kDataFileDamagedText, f.detail), kBoxNotice, -1);
        return;
    }
}

// The one box of a save's (`save`) or a load's failure; out of memory
// for its own text, that is said instead.
void ShowFailure(bool save, const SaveLoadFailure& f) {
    try {
        ShowFailureBox(save, f);
    } catch (const std::bad_alloc&) {
        ShowFailureBox(save, Failure(SaveLoadFailure::kOutOfMemory));
    }
}

void SaveSectionRange(const CWorldData& w, FILE* f, size_t from, size_t to, bool progress) {
    for (size_t i = from; i < to; ++i) {
        const SavedSection& s = kSections[i];
        if (s.marker) w.GetSaveMarker().Save(f);
        if (s.save) s.save(w, f);
        if (progress && s.step) StepSaveProgress();
    }
}

bool LoadSectionRange(CWorldData& w, FILE* f, size_t from, size_t to, bool progress, int format) {
    for (size_t i = from; i < to && !GameFileDamaged(); ++i) {
        const SavedSection& s = kSections[i];
        if (s.since > format) continue;
        NoteGameFileSection(s.name);
        if (s.marker && !LoadMarker(f, w.GetSaveMarker().c_str())) return false;
        if (s.load) s.load(w, f);
        if (s.step) StepLoadProgress(progress);
    }
    return !GameFileDamaged();
}

struct SaveHeader {
    int format = kFirstFormat;
    std::string accountsDate;
};

std::string HeaderText(int format, const std::string& accountsDate) {
    std::string text = std::to_string(format);
    if (!accountsDate.empty()) text += ";" + accountsDate;
    return text;
}

// A header text of a format after this program's.
bool IsNewerFormat(const std::string& text) {
    size_t digits = 0;
    while (digits < text.size() && digits < 4 && text[digits] >= '0' && text[digits] <= '9') ++digits;
    return digits > 0 && (digits == text.size() || text[digits] == ';') && std::stoi(text.substr(0, digits)) > kSaveFormat;
}

// Nothing for a header this program cannot read: damaged, or a later format.
std::optional<SaveHeader> ParseHeader(const std::string& text) {
    SaveHeader h;
    if (text.empty()) return h;
    size_t digits = 0;
    while (digits < text.size() && digits < 4 && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == 0 || (digits < text.size() && text[digits] != ';')) return std::nullopt;
    h.format = std::stoi(text.substr(0, digits));
    if (h.format < kChecksumFormat || h.format > kSaveFormat) return std::nullopt;
    if (digits < text.size()) h.accountsDate = text.substr(digits + 1);
    return h;
}

// After the closing marker: the checksum of everything before it, and then
// nothing.
bool ReadChecksum(FILE* f, const SaveHeader& header) {
    if (header.format >= kChecksumFormat) {
        NoteGameFileSection("checksum");
        const uint32_t computed = GameFileChecksum();
        if (LoadUInt32(f) != computed) MarkGameFileDamaged("checksum");
    }
    return !GameFileDamaged() && GameFileBytesLeft() == 0;
}

// The first check reads no more than the marker's four characters, whatever
// the length says.
bool ReadFirstMarker(FILE* f, const CExtString& marker) {
    const int32_t length = LoadInt32(f);
    std::string read;
    if (length == static_cast<int32_t>(marker.size())) {
        read.resize(marker.size());
        ReadGameFile(read.data(), read.size(), f);
    }
    return !GameFileDamaged() && read == marker.c_str();
}

std::string Extension(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string SaveFolderPath() {
    std::error_code ec;
    const std::filesystem::path folder = platform::SaveFolder();
    std::filesystem::create_directories(folder, ec);
    return folder.string();
}

// A save folder that cannot be one (a file holds its name) is said, with
// where, before a dialog opens on nothing.
SaveLoadFailure SaveFolderFailure(const std::string& folder) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return {};
    return Failure(SaveLoadFailure::kSaveFolderIsAFile, folder);
}

SaveFileRequest SaveDialogRequest(bool save) {
    SaveFileRequest r;
    r.save = save;
    r.folder = SaveFolderPath();
    r.filter = platform::LoadString(kSaveFilterText);
    r.title = platform::LoadString(save ? kSaveTitleText : kContinueCareerText);
    return r;
}

// The checksum of the competitions' definitions, one text after another.
uint32_t DefinitionsSum(const std::vector<std::string>& definitions) {
    uint32_t sum = 0;
    for (const std::string& d : definitions) {
        sum = ChecksumOf(d.data(), d.size()) ^ (sum * 31u + 1u);
    }
    return sum;
}

}  // namespace

uint32_t CWorldData::CompetitionDefinitionsSum() const { return DefinitionsSum(CompetitionDefinitions(Mutable(*this))); }

void CWorldData::SaveSections(FILE* file) const { SaveSectionRange(*this, file, 0, kSectionCount, true); }

bool CWorldData::LoadSections(FILE* file, int format) {
    return LoadSectionRange(*this, file, 0, kSectionCount, true, format);
}

void CWorldData::SaveCompetitionSections(FILE* file) const {
    SaveSectionRange(*this, file, kCompetitionSectionsFrom, kCompetitionSectionsTo, false);
}

bool CWorldData::LoadCompetitionSections(FILE* file) {
    return LoadSectionRange(*this, file, kCompetitionSectionsFrom, kCompetitionSectionsTo, false, kSaveFormat);
}

bool CWorldData::ReadSavedGame(FILE* f, bool progress) {
    LimitGameFileTexts(kLongestSavedText);
    NoteGameFileSection("marker");
    bool ok = ReadFirstMarker(f, m_SaveMarker);
    NoteGameFileSection("country selection");
    ReadGameFile(m_CountrySelection.data(), m_CountrySelection.size(), f);
    NoteGameFileSection("header");
    m_HeaderString.Load(f);
    const std::optional<SaveHeader> header = ParseHeader(m_HeaderString.c_str());
    if (!header) MarkGameFileDamaged("header text");
    NoteGameFileSection("clock");
    m_Clock.Load(f);
    StepLoadProgress(progress);
    // What the start-up files define of the competitions, as built for this
    // load: the file carries it again and must not change it.
    const std::vector<std::string> definitions = CompetitionDefinitions(*this);
    ok = ok && header && LoadSectionRange(*this, f, 0, kSectionCount, progress, header->format);
    NoteGameFileSection("marker");
    ok = ok && LoadMarker(f, m_SaveMarker.c_str());
    if (progress) StepSaveProgress();
    if (!ok || !ReadChecksum(f, *header)) return false;
    m_AccountsDate = header->accountsDate;
    // Fields that each fit but name what does not exist or contradict each
    // other: the file was damaged, or made by a faulty program, or belongs
    // with other game data; either way it is not this game.
    std::string fault = CompetitionDefinitions(*this) != definitions ? "competitions unlike the game data's" : "";
    m_Injuries->DropUnheld(*m_Players);
    if (header->format < kClubMovesCarriedFormat)
        for (const std::string& repair : RepairEarlierReleases(*this))
            platform::TraceF("== load: %s ==\n", repair.c_str());
    // Without the clubs' own counts, a club's games of the season are those
    // its competitions still hold.
    if (header->format < kClubSeasonGamesFormat) m_Clubs->CountSeasonGamesInCompetitions();
    if (fault.empty()) fault = FindWorldReferenceFault(*this);
    if (!fault.empty()) {
        MarkGameFileDamaged(fault.c_str());
        return false;
    }
    return true;
}

void CWorldData::WriteSavedGame(FILE* f) const {
    m_SaveMarker.Save(f);
    WriteGameFile(m_CountrySelection.data(), 1, m_CountrySelection.size(), f);
    CExtString(HeaderText(kSaveFormat, m_AccountsDate)).Save(f);
    m_Clock.Save(f);
    StepSaveProgress();
    SaveSections(f);
    m_SaveMarker.Save(f);
    SaveUInt32(f, GameFileChecksum());
    StepSaveProgress();
}

bool CWorldData::SaveGame(const std::string& path) const {
    const SaveLoadFailure failure = WriteGame(path);
    ShowFailure(true, failure);
    return !failure;
}

SaveLoadFailure CWorldData::WriteGame(const std::string& path) const {
    return OutOfMemoryCaught([&] {
        // What a save of this file cut short left behind goes before this
        // one adds its own.
        RemoveStaleGameFileTemporaries(path);
        // A world its own load would refuse is not written: lists that
        // contradict each other (some would stop the writing itself), or
        // competitions unlike those the game data defines.
        std::string fault = FindWorldReferenceFault(Mutable(*this));
        if (fault.empty() && m_StartUpCompetitionsSum && CompetitionDefinitionsSum() != *m_StartUpCompetitionsSum)
            fault = "competitions unlike the game data's";
        if (!fault.empty()) {
            platform::TraceF("== not saved: %s ==\n", fault.c_str());
            return Failure(SaveLoadFailure::kWouldNotLoad);
        }
        FILE* f = OpenGameFile(path, "wb");
        if (!f) return Failure(SaveLoadFailure::kSystem, GameFileFailureReason());
        // The fields a load refuses are refused as they are written.
        LimitGameFileTexts(kLongestSavedText);
        GetUserPort().ShowProgress(kSaveBarCount, platform::LoadString(kSavingText), 0, 0);
        WriteSavedGame(f);
        // The old file is replaced only by a temporary one written in full,
        // read back from the disc as written, and taken by the game's own
        // load: whatever that load refuses, the save refuses too.
        SaveLoadFailure loads;
        const auto accept = [&loads](const std::string& written) {
            loads = LoadsAsWritten(written);
            return !loads;
        };
        if (CloseGameFile(f, accept) == kGameFileClosed) return SaveLoadFailure{};
        if (loads) return loads;
        // No reason from the system: a field no reader takes.
        if (GameFileFailureReason().empty()) return Failure(SaveLoadFailure::kWouldNotLoad);
        return Failure(SaveLoadFailure::kSystem, GameFileFailureReason());
    });
}

std::unique_ptr<CWorldData> CWorldData::ReadIntoFreshWorld(const std::string& path, const uint8_t* selection,
                                                           bool progress, SaveLoadFailure* failure) {
    // The running world stays untouched; the fresh one is built only as far
    // as the file does not carry it.
    CWorldData* running = GetWorldData();
    const CurrencyDisplay display = GetCurrencyDisplay();
    const uint8_t inProgress = g_bGameInProgress;
    std::unique_ptr<CWorldData> fresh;
    SaveLoadFailure refused;
    {
        const PlayersMadeApart apart;
        refused = OutOfMemoryCaught([&] {
            try {
                fresh = std::make_unique<CWorldData>();
                SetWorldData(fresh.get());
                std::copy(selection, selection + kCountrySelectionSize, fresh->m_CountrySelection.begin());
                fresh->BuildForLoad();
                FILE* f = OpenGameFile(path, "rb");
                if (!f) return Failure(SaveLoadFailure::kNotASave);
                if (progress) fresh->ShowProgress(kSaveProgressCount, platform::LoadString(kLoadingText), 0, 0);
                bool ok = fresh->ReadSavedGame(f, progress);
                ok = ok && std::equal(selection, selection + kCountrySelectionSize, fresh->m_CountrySelection.begin());
                ok = CloseGameFile(f) == kGameFileClosed && ok;
                return ok ? SaveLoadFailure{} : Failure(SaveLoadFailure::kNotASave);
            } catch (const DataFileError& e) {
                ResetGameFileChannel();
                // A start-up file the build for the load reads, not the game's
                // own: the game data may have gone or changed since the start.
                if (e.GetPath().empty() || e.GetPath() == path) return Failure(SaveLoadFailure::kNotASave);
                return Failure(e.GetKind() == DataFileError::kMissing ? SaveLoadFailure::kDataFileMissing
                                                                      : SaveLoadFailure::kDataFileDamaged,
                               e.GetPath());
            }
        });
    }
    if (failure) *failure = refused;
    if (!refused) return fresh;
    SetWorldData(running);
    GetCurrencyDisplay() = display;
    g_bGameInProgress = inProgress;
    fresh.reset();
    CPlayer::GiveBackFreePlaces();
    return nullptr;
}

int CWorldData::LoadGame(const std::string& path) {
    const SaveLoadFailure failure = ReadGame(path);
    ShowFailure(false, failure);
    return failure ? 0 : 1;
}

// The load's first look at a file, before any world is built for it: its
// size, the marker, the countries the game was played with and, from the
// format that has one, the checksum of every byte.
SaveLoadFailure CWorldData::FirstLook(const std::string& path,
                                      std::array<uint8_t, kCountrySelectionSize>& selection) {
    FILE* f = OpenGameFile(path, "rb");
    if (!f) return Failure(SaveLoadFailure::kNotFound, GameFileFailureReason());
    const bool marked = GameFileBytesLeft() <= kMaxSaveBytes && ReadFirstMarker(f, CExtString("BXQT"));
    bool ok = marked;
    bool newer = false;
    if (marked) {
        ReadGameFile(selection.data(), selection.size(), f);
        CExtString headerText;
        headerText.Load(f);
        const std::optional<SaveHeader> header = ParseHeader(headerText.c_str());
        newer = !GameFileDamaged() && IsNewerFormat(headerText.c_str());
        // A damaged file is refused before any world is built for it, and
        // the readers of the sections see only bytes that summed well (the
        // read checks the sum again, for a file changed since).
        if (header && header->format >= kChecksumFormat) {
            const uint64_t left = GameFileBytesLeft();
            if (left >= 4) SkipGameFile(nullptr, left - 4, f);
            ok = left >= 4 && ReadChecksum(f, *header);
        }
        ok = ok && header && !GameFileDamaged();
    }
    CloseGameFile(f);
    if (!ok) return Failure(newer ? SaveLoadFailure::kNewerFormat : SaveLoadFailure::kNotASave);
    return {};
}

std::unique_ptr<CWorldData> CWorldData::ReadWholeGame(const std::string& path, bool progress,
                                                      SaveLoadFailure& failure) {
    std::array<uint8_t, kCountrySelectionSize> selection{};
    failure = FirstLook(path, selection);
    if (failure) return nullptr;
    // The loaded game seeds as in a fresh process: two loads of one file
    // play on alike, however long the program ran before them.
    platform::RestartSeedHistory();
    return ReadIntoFreshWorld(path, selection.data(), progress, &failure);
}

SaveLoadFailure CWorldData::ReadGame(const std::string& path) {
    return OutOfMemoryCaught([&] {
        const platform::RandomSnapshot drawsBefore = platform::TakeRandomSnapshot();
        SaveLoadFailure failure;
        std::unique_ptr<CWorldData> fresh = ReadWholeGame(path, true, failure);
        if (!fresh) {
            platform::RestoreRandomSnapshot(drawsBefore);
            return failure;
        }
        CWorldData* loaded = fresh.get();
        AdoptWorld(std::move(fresh));
        CPlayer::GiveBackFreePlaces();
        const int first = loaded->GetUserList().FindFirstWithManager();
        loaded->m_CurrentUser = first;
        SelectedUserSlot() = static_cast<uint8_t>(first < 0 ? 0 : first);
        if (first >= 0) GetUserPort().UpdateStatusBar();
        g_bGameInProgress = 1;
        g_bGameLoaded = 1;
        // The rolls of the game that ran before are never reused.
        g_bNewspaperRefresh = 1;
        return SaveLoadFailure{};
    });
}

SaveLoadFailure CWorldData::LoadsAsWritten(const std::string& written) {
    CWorldData* running = GetWorldData();
    CurrencyDisplay display = GetCurrencyDisplay();
    platform::RandomSnapshot draws = platform::TakeRandomSnapshot();
    const uint8_t inProgress = g_bGameInProgress;
    SavingGame saving{running, &display, inProgress};
    SaveLoadFailure failure;
    std::unique_ptr<CWorldData> back;
    {
        const SavingGameSet set(saving);
        back = ReadWholeGame(written, false, failure);
    }
    // Put back by moves, which ask for no memory: running out here would
    // leave the game another's.
    SetWorldData(running);
    GetCurrencyDisplay() = std::move(display);
    back.reset();
    CPlayer::GiveBackFreePlaces();
    platform::RestoreRandomSnapshot(std::move(draws));
    g_bGameInProgress = inProgress;
    switch (failure.kind) {
    case SaveLoadFailure::kNone: StepSaveProgress(); return {};
    // The game data gone or changed since the start stops every load, this
    // file's or any other, until it is whole again; the file is as sound as
    // the checks before the writing found it, and is kept.
    case SaveLoadFailure::kDataFileMissing:
    case SaveLoadFailure::kDataFileDamaged:
        platform::TraceF("== saved without its load: the game data file %s ==\n", failure.detail.c_str());
        return {};
    case SaveLoadFailure::kOutOfMemory: return failure;
    // The file written could not be opened again: the system's words.
    case SaveLoadFailure::kNotFound: return Failure(SaveLoadFailure::kSystem, failure.detail);
    default:
        platform::TraceF("== not saved: the load refuses the file written ==\n");
        return Failure(SaveLoadFailure::kWouldNotLoad);
    }
}

bool CWorldData::SaveGameDialog() const {
    const SaveLoadFailure failure = SaveThroughDialog();
    ShowFailure(true, failure);
    return !failure;
}

SaveLoadFailure CWorldData::SaveThroughDialog() const {
    std::string path;
    const SaveLoadFailure chosen = OutOfMemoryCaught([&] {
        for (;;) {
            const SaveFileRequest request = SaveDialogRequest(true);
            if (SaveLoadFailure folder = SaveFolderFailure(request.folder)) return folder;
            if (!GetUserPort().ChooseSaveFile(request, path)) return Failure(SaveLoadFailure::kCancelled);
            if (Extension(path) != kSaveExtension) path += std::string(".") + kSaveExtension;
            std::error_code ec;
            if (std::filesystem::exists(path, ec) &&
                UserMessageBoxEx(kOverwriteText, kBoxExYesNo, 0, "", "", "", kNoPicture, kOneHelpEntry, kNoTrophy,
                                 kDivisionTrophy) == kAnswerNo)
                continue;
            return SaveLoadFailure{};
        }
    });
    return chosen ? chosen : WriteGame(path);
}

int CWorldData::ChooseSavedGame(std::string& path) {
    const SaveFileRequest request = SaveDialogRequest(false);
    const SaveLoadFailure folder = SaveFolderFailure(request.folder);
    ShowFailure(false, folder);
    return !folder && GetUserPort().ChooseSaveFile(request, path) ? 1 : 0;
}

int CWorldData::LoadGameDialog() {
    const SaveLoadFailure failure = LoadThroughDialog();
    ShowFailure(false, failure);
    return failure ? 0 : 1;
}

SaveLoadFailure CWorldData::LoadThroughDialog() {
    std::string path;
    const SaveLoadFailure chosen = OutOfMemoryCaught([&] {
        SaveFileRequest request = SaveDialogRequest(false);
        request.defaultExt = kSaveExtension;
        if (SaveLoadFailure folder = SaveFolderFailure(request.folder)) return folder;
        if (!GetUserPort().ChooseSaveFile(request, path)) return Failure(SaveLoadFailure::kCancelled);
        if (Extension(path) != kSaveExtension) return Failure(SaveLoadFailure::kNotASave);
        return SaveLoadFailure{};
    });
    return chosen ? chosen : ReadGame(path);
}
