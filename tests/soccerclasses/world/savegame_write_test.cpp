// What a save does and touches: it writes the game, reads the file back
// from the disc and loads it into a world of its own, refusing what that
// load refuses; what it writes its load takes, byte for byte, over worlds
// of many kinds; running out of memory in a save or a load says so and
// leaves the game as it was; and a save removes only its own file's
// temporaries.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/files.h"
#include "platform/random.h"
#include "platform/sanitizedheap.h"
#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/trophyhistory.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/selectablecountries.h"
#include "soccerclasses/world/worldcheck.h"
#include "soccerclasses/world/worlddata.h"
#include "support/gone_process.h"
#include "support/failing_allocation.h"
#include "support/file_bytes.h"
#include "support/game_driver.h"
#include "support/test_env.h"

namespace savegame_write {
namespace {

namespace fs = std::filesystem;

constexpr uint8_t kAustralia = 9;  // one small division
constexpr uint8_t kEngland = 55;
constexpr uint8_t kScotland = 150;  // two divisions
constexpr unsigned kNotSaved = 406;
constexpr unsigned kOverwrite = 405;
constexpr unsigned kNotLoaded = 64042;
const char* const kOutOfMemory = "out of memory; close other programs, then try again";

void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Files in the folder whose names hold ".tmp".
int Temporaries(const fs::path& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += e.path().filename().string().find(".tmp") != std::string::npos;
    return n;
}

using testsupport::GoneProcess;

class SaveWrite : public ::testing::Test {
protected:
    void Start(const std::vector<uint8_t>& countries) {
        game = std::make_unique<testsupport::GameDriver>(countries);
        folder = platform::SaveFolder();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    CWorldData& W() { return *GetWorldData(); }
    ScriptedUserPort& Port() { return game->Port(); }
    // The Save dialog's answers: `name`, and Yes to overwriting.
    void PlanSave(const std::string& name) {
        Port().AnswerFile((folder / name).string());
        Port().AnswerId(kOverwrite, kAnswerYes);
    }
    bool SaveAs(const std::string& name) {
        PlanSave(name);
        return W().SaveGameDialog();
    }
    std::vector<uint8_t> Saved(const std::string& name) {
        EXPECT_TRUE(SaveAs(name)) << name;
        return testsupport::ReadFileBytes(folder / (name + ".qzs"));
    }
    const MessageBoxRequest& LastBox() { return Port().Boxes().back(); }

    std::unique_ptr<testsupport::GameDriver> game;
    fs::path folder;
};

// A save is the writing, one read of the bytes written and the game's own
// load of them into a world of its own, built from the game data's files as
// a load builds it; that world goes, and the running game is as it was: the
// world, its draws, its currency display and the game-in-progress flag.
TEST_F(SaveWrite, ASaveLoadsItsFileIntoAWorldOfItsOwnAndTheGameStaysAsItWas) {
    Start({kAustralia});
    game->RunDays(5);
    CWorldData* running = &W();
    const uint32_t draws = platform::RandomState();
    // A display of the player's choosing, not the one a load sets up.
    GetCurrencyDisplay().rate = 2.5;
    GetCurrencyDisplay().symbol = "Kr";
    bool saved = false;
    std::vector<std::string> opened;
    {
        platform::TraceCapture trace;
        saved = SaveAs("game");
        for (const std::string& line : trace.Lines())
            if (line.rfind("Start-up file ", 0) == 0) opened.push_back(line);
    }
    EXPECT_TRUE(saved);
    EXPECT_FALSE(opened.empty());
    EXPECT_EQ(&W(), running);
    EXPECT_EQ(platform::RandomState(), draws);
    EXPECT_EQ(GetCurrencyDisplay().rate, 2.5);
    EXPECT_EQ(GetCurrencyDisplay().symbol, "Kr");
    EXPECT_EQ(g_bGameInProgress, 1);
    EXPECT_EQ(CWorldData::LoadGame((folder / "game.qzs").string()), 1);
}

// The save's bar, step by step, among the sections its check of the file
// reads: what the page is told, the sections the load starts, and at each
// step the world and currency display installed.
class SaveBarLog : public ScriptedUserPort, public GameFileWatch {
public:
    SaveBarLog() { SetGameFileWatch(this); }
    ~SaveBarLog() override { SetGameFileWatch(nullptr); }
    void ShowProgress(int total, const std::string& text, int step, int flag) override {
        ScriptedUserPort::ShowProgress(total, text, step, flag);
        log.push_back("show " + std::to_string(total) + " " + text + " at " + std::to_string(step));
    }
    void StepProgress() override {
        ScriptedUserPort::StepProgress();
        log.push_back("step");
        drawnOver.push_back(GetWorldData());
        drawnSymbols.push_back(GetCurrencyDisplay().symbol);
    }
    void Field(uint64_t, size_t, bool) override {}
    void Section(const char* name) override { log.push_back(name); }
    int Steps() const { return static_cast<int>(std::count(log.begin(), log.end(), "step")); }
    // The steps that came after the first section read: the check's.
    int StepsAfterTheFirstSection() const {
        auto first = std::find_if(log.begin(), log.end(), [](const std::string& e) {
            return e != "step" && e.rfind("show", 0) != 0;
        });
        return static_cast<int>(std::count(first, log.end(), "step"));
    }

    std::vector<std::string> log;
    std::vector<CWorldData*> drawnOver;
    std::vector<std::string> drawnSymbols;
};

// A save's bar covers the writing and then the load of the file written,
// and is full only when that check is over: one page of "Saving Game", 24
// steps over its 25 places, half of them as the check reads the file, the
// last after its last section. Each step is drawn over the game being
// saved, not the world half read. A file the check refuses stops the bar
// where the check stopped. The load's own page is untouched (13 places).
TEST_F(SaveWrite, TheSavesBarCoversTheCheckOfItsFileAndIsFullOnlyWhenItIsOver) {
    Start({kAustralia});
    game->RunDays(5);
    CWorldData* running = &W();
    GetCurrencyDisplay().symbol = "Kr";
    const std::string path = (folder / "career.qzs").string();
    {
        SaveBarLog bar;
        ASSERT_TRUE(W().SaveGame(path));
        ASSERT_FALSE(bar.log.empty());
        EXPECT_EQ(bar.log.front(), "show 25 Saving Game at 0");
        EXPECT_EQ(std::count_if(bar.log.begin(), bar.log.end(),
                                [](const std::string& e) { return e.rfind("show", 0) == 0; }),
                  1);
        EXPECT_EQ(bar.Steps(), 24);
        EXPECT_EQ(bar.StepsAfterTheFirstSection(), 12);
        // The last thing the check reads is the checksum; the last step
        // comes after it.
        const auto checksum = std::find(bar.log.rbegin(), bar.log.rend(), "checksum");
        ASSERT_NE(checksum, bar.log.rend());
        EXPECT_EQ(bar.log.back(), "step");
        EXPECT_EQ(std::count(bar.log.rbegin(), checksum, "step"), 1);
        for (size_t i = 0; i < bar.drawnOver.size(); ++i) {
            EXPECT_EQ(bar.drawnOver[i], running) << "step " << i + 1;
            EXPECT_EQ(bar.drawnSymbols[i], "Kr") << "step " << i + 1;
        }
    }
    EXPECT_EQ(&W(), running);
    EXPECT_EQ(GetCurrencyDisplay().symbol, "Kr");

    // A field only the load's reader refuses, in the clubs' section: the
    // check's steps up to the managers' are seen, and the bar stops short.
    CEmployee* coach = W().GetClub(W().GetCountry(kAustralia)->GetDivision(0)->GetFirstClub())->GetCoach();
    const uint8_t job = coach->m_JobKind;
    coach->m_JobKind = CBasicEmployee::kKinds;
    {
        SaveBarLog bar;
        EXPECT_FALSE(W().SaveGame(path));
        EXPECT_EQ(bar.log.front(), "show 25 Saving Game at 0");
        EXPECT_EQ(bar.StepsAfterTheFirstSection(), 5) << "after the clock and four sections";
        EXPECT_EQ(bar.Steps(), 12 + 5);
        const auto clubs = std::find(bar.log.begin(), bar.log.end(), "clubs");
        EXPECT_EQ(std::find(clubs, bar.log.end(), "step"), bar.log.end());
    }
    coach->m_JobKind = job;

    {
        SaveBarLog bar;
        ASSERT_EQ(CWorldData::LoadGame(path), 1);
        EXPECT_EQ(std::count(bar.log.begin(), bar.log.end(), "show 13 Loading Game at 0"), 1);
        EXPECT_EQ(bar.Steps(), 12);
    }
}

// A save's check and a load each make a world beside the running one, its
// players in blocks of their own: once one of the two worlds has gone, its
// blocks go back rather than being kept for good, save after save and load
// after load.
TEST_F(SaveWrite, NoSaveOrLoadKeepsThePlayersPlacesOfTheWorldThatWent) {
    if (platform::kSanitizedHeap) GTEST_SKIP() << "each player has his own block under a sanitizer";
    Start({kAustralia});
    game->RunDays(5);
    CPlayer::GiveBackFreePlaces();
    const size_t blocks = CPlayer::StoreBlocks();
    ASSERT_GT(blocks, 0u);
    for (int save = 1; save <= 2; ++save) {
        EXPECT_TRUE(SaveAs("career")) << save;
        EXPECT_EQ(CPlayer::StoreBlocks(), blocks) << save;
    }
    // Each load's world takes blocks of its own (the driver keeps the world
    // it began with beside the one loaded); the world it replaced gives its
    // back.
    ASSERT_EQ(CWorldData::LoadGame((folder / "career.qzs").string()), 1);
    const size_t loaded = CPlayer::StoreBlocks();
    EXPECT_GT(loaded, blocks);
    for (int load = 2; load <= 3; ++load) {
        EXPECT_EQ(CWorldData::LoadGame((folder / "career.qzs").string()), 1) << load;
        EXPECT_EQ(CPlayer::StoreBlocks(), loaded) << load;
    }
    game->RunDays(2);
    EXPECT_TRUE(SaveAs("career"));
    EXPECT_EQ(CWorldData::LoadGame((folder / "career.qzs").string()), 1);
}

// Sync hook: the synced file comes back from the disc with a byte changed.
int ChangeAByteOnTheDisc(int fd) {
    const int synced = ::fsync(fd);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 2) return synced;
    const int rw = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDWR);
    uint8_t b = 0;
    if (rw >= 0 && ::pread(rw, &b, 1, st.st_size / 3) == 1) {
        b ^= 1;
        (void)!::pwrite(rw, &b, 1, st.st_size / 3);
        ::fsync(rw);
    }
    if (rw >= 0) ::close(rw);
    return synced;
}

// The bytes on the disc are compared with those written before the old
// file is replaced: a file the disc gives back otherwise is said, with why,
// and the old file stays.
TEST_F(SaveWrite, AFileTheDiscGivesBackOtherwiseIsNotSavedAndTheOldFileStays) {
    Start({kAustralia});
    const std::vector<uint8_t> old = Saved("career");
    game->RunDays(3);
    SetGameFileSyncHook(ChangeAByteOnTheDisc);
    const bool saved = SaveAs("career");
    SetGameFileSyncHook(nullptr);
    EXPECT_FALSE(saved);
    EXPECT_EQ(LastBox().stringId, kNotSaved);
    EXPECT_EQ(LastBox().text, "File Not Saved (the file read back from the disc was not the file written, so no "
                              "file was replaced)");
    EXPECT_TRUE(testsupport::ReadFileBytes(folder / "career.qzs") == old);
    EXPECT_EQ(Temporaries(folder), 0);
    // The disc sound again: the save goes through and loads.
    EXPECT_TRUE(SaveAs("career"));
    EXPECT_FALSE(testsupport::ReadFileBytes(folder / "career.qzs") == old);
    EXPECT_EQ(CWorldData::LoadGame((folder / "career.qzs").string()), 1);
}

// One save or load through its dialog with the `nth` allocation failing
// (0: none, counting the places that ask), answered by a port of its own:
// its lists start empty each time, so every run asks for memory alike up
// to the failure.
struct OutOfMemoryRun {
    int result = 0;
    bool failed = false;
    uint64_t count = 0;
    std::vector<uint64_t> places;
    std::vector<MessageBoxRequest> boxes;
    const CWorldData* worldBefore = nullptr;
    const CWorldData* worldAfter = nullptr;
};

OutOfMemoryRun RunFailing(uint64_t nth, const std::function<void(ScriptedUserPort&)>& answer,
                          const std::function<int()>& step) {
    OutOfMemoryRun run;
    ScriptedUserPort port;
    answer(port);
    run.worldBefore = GetWorldData();
    {
        testsupport::AllocationFailure failing(nth);
        run.result = step();
        run.failed = failing.Failed();
        run.count = failing.Count();
        if (nth == 0) run.places = failing.FirstAtEachPlace();
    }
    run.boxes = port.Boxes();
    run.worldAfter = GetWorldData();
    return run;
}

// The run failing at the place `counted` first met at its `nth`
// allocation. A run that went through asked for fewer in all than the
// count: what runs before it grew for good (a table's buckets) is not
// asked for again, and the place comes that many allocations sooner.
OutOfMemoryRun RunFailingAtPlace(uint64_t nth, const OutOfMemoryRun& counted,
                                 const std::function<void(ScriptedUserPort&)>& answer,
                                 const std::function<int()>& step) {
    OutOfMemoryRun run = RunFailing(nth, answer, step);
    if (!run.failed && run.count < counted.count && nth > counted.count - run.count)
        run = RunFailing(nth - (counted.count - run.count), answer, step);
    return run;
}

// An allocation that fails anywhere in a save, at every place that asks
// for memory, from the folder's tidying to the last byte, says "File Not
// Saved" and why; the old file stays, no temporary file is left, and the
// game goes on as it was: its next save is the file it would have written.
TEST_F(SaveWrite, RunningOutOfMemoryInASaveIsSaidAndTheGameGoesOn) {
    Start({kAustralia, kScotland});
    game->RunDays(10);
    const std::vector<uint8_t> good = Saved("good");
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    // Over the old file, Yes to overwriting it.
    const auto answer = [&](ScriptedUserPort& port) {
        WriteBytes(folder / "career.qzs", old);
        port.AnswerFile((folder / "career").string());
        port.AnswerId(kOverwrite, kAnswerYes);
    };
    const auto save = [&] { return int(W().SaveGameDialog()); };
    // Counted as the saves that fail run: after a save of the same name.
    ASSERT_EQ(RunFailing(0, answer, save).result, 1);
    const OutOfMemoryRun counted = RunFailing(0, answer, save);
    ASSERT_EQ(counted.result, 1);
    ASSERT_GT(counted.places.size(), 20u);
    CWorldData* running = &W();
    // The sanitizer stage tries every third place and the last: each of
    // them loads the file written again, and the ordinary run tried them all.
    const size_t stride = testenv::ShortRuns() ? 3 : 1;
    for (size_t i = 0; i < counted.places.size(); ++i) {
        if (i % stride != 0 && i + 1 != counted.places.size()) continue;
        const uint64_t nth = counted.places[i];
        const OutOfMemoryRun run = RunFailingAtPlace(nth, counted, answer, save);
        ASSERT_TRUE(run.failed) << nth << " of " << counted.count;
        EXPECT_EQ(run.result, 0) << nth;
        // The notice, once (after the question before overwriting, when
        // the dialog came that far).
        ASSERT_FALSE(run.boxes.empty()) << nth;
        EXPECT_EQ(std::count_if(run.boxes.begin(), run.boxes.end(),
                                [](const MessageBoxRequest& b) { return b.stringId == kNotSaved; }),
                  1)
            << nth;
        EXPECT_EQ(run.boxes.back().stringId, kNotSaved) << nth;
        EXPECT_EQ(run.boxes.back().text, std::string("File Not Saved (") + kOutOfMemory + ")") << nth;
        EXPECT_EQ(testsupport::ReadFileBytes(folder / "career.qzs"), old) << nth;
        EXPECT_EQ(Temporaries(folder), 0) << nth;
        EXPECT_FALSE(GameFileIsOpen()) << nth;
        EXPECT_EQ(&W(), running) << nth;
        EXPECT_EQ(g_bGameInProgress, 1) << nth;
    }
    EXPECT_TRUE(SaveAs("career"));
    EXPECT_TRUE(testsupport::ReadFileBytes(folder / "career.qzs") == good);
    game->RunDays(2);
    EXPECT_TRUE(SaveAs("career"));
    EXPECT_EQ(CWorldData::LoadGame((folder / "career.qzs").string()), 1);
}

// An allocation that fails anywhere in a load, at every place that asks
// for memory, refuses it with why; the running game, its draws and the
// game-in-progress flag stay as they were, so that it saves the same file
// again, and the next load goes through.
TEST_F(SaveWrite, RunningOutOfMemoryInALoadIsSaidAndTheRunningGameStays) {
    Start({kAustralia, kScotland});
    game->RunDays(10);
    const std::vector<uint8_t> good = Saved("good");
    const std::string path = (folder / "good.qzs").string();
    const auto answer = [&](ScriptedUserPort& port) { port.AnswerFile(path); };
    const auto load = [] { return CWorldData::LoadGameDialog(); };
    // Counted over a loaded game, as the loads that fail run.
    ASSERT_EQ(RunFailing(0, answer, load).result, 1);
    const OutOfMemoryRun counted = RunFailing(0, answer, load);
    ASSERT_EQ(counted.result, 1);
    ASSERT_GT(counted.places.size(), 100u);
    CWorldData* running = &W();
    const std::vector<uint8_t> before = Saved("before");
    for (uint64_t nth : counted.places) {
        const OutOfMemoryRun run = RunFailingAtPlace(nth, counted, answer, load);
        ASSERT_TRUE(run.failed) << nth << " of " << counted.count;
        EXPECT_EQ(run.result, 0) << nth;
        ASSERT_EQ(run.boxes.size(), 1u) << nth;
        EXPECT_EQ(run.boxes.back().stringId, kNotLoaded) << nth;
        EXPECT_EQ(run.boxes.back().text, std::string("Game Not Loaded (") + kOutOfMemory + ")") << nth;
        EXPECT_EQ(run.worldAfter, run.worldBefore) << nth;
        EXPECT_EQ(g_bGameInProgress, 1) << nth;
        EXPECT_FALSE(GameFileIsOpen()) << nth;
    }
    EXPECT_TRUE(Saved("after") == before);
    game->RunDays(2);
    Port().AnswerFile(path);
    ASSERT_EQ(CWorldData::LoadGameDialog(), 1);
    EXPECT_NE(&W(), running);
    EXPECT_TRUE(Saved("again") == good);
}

// Fields the load's readers refuse that the world checks, run on the world
// in memory, do not look at: the save's own load of the file it wrote finds
// each, says "File Not Saved" with why, and the old file stays.
TEST_F(SaveWrite, AFileItsLoadWouldRefuseIsNotSavedAndTheOldFileStays) {
    Start({kAustralia});
    game->RunDays(5);
    const std::vector<uint8_t> old = Saved("career");
    struct Damage {
        const char* what;
        std::function<std::function<void()>(CWorldData&)> apply;  // gives the undo
        const char* loadFault;
    };
    CClub& club = *W().GetClub(W().GetCountry(kAustralia)->GetDivision(0)->GetFirstClub());
    const Damage damages[] = {
        {"a head coach of a job that does not exist",
         [&club](CWorldData&) -> std::function<void()> {
             CEmployee* coach = club.GetCoach();
             const uint8_t was = coach->m_JobKind;
             coach->m_JobKind = CBasicEmployee::kKinds;
             return [coach, was] { coach->m_JobKind = was; };
         },
         "a job kind that does not exist"},
        {"an honour of a kind past the four",
         [&club](CWorldData&) -> std::function<void()> {
             CTrophyHistoryList& honours = club.Trophies();
             honours.AddWinnerHonour("League", "99-00", "Champions", 1, 0);
             CTrophyHistory* added = honours.GetAt(honours.GetSize() - 1);
             const uint8_t was = added->m_Kind;
             added->m_Kind = CTrophyHistory::kCupRunnerUp + 1;
             return [added, was] { added->m_Kind = was; };
         },
         "honour kind"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        const std::function<void()> undo = d.apply(W());
        // Why the save must load what it wrote: its checks in memory miss it.
        EXPECT_EQ(FindWorldReferenceFault(W()), "");
        bool saved = true;
        {
            const platform::TraceCapture trace;
            saved = SaveAs("career");
            EXPECT_TRUE(trace.Contains(std::string("== damaged game file: ") + d.loadFault + " =="));
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(LastBox().stringId, kNotSaved);
        EXPECT_EQ(LastBox().text, "File Not Saved (the game as written would not load again, so no file was "
                                  "replaced)");
        EXPECT_TRUE(testsupport::ReadFileBytes(folder / "career.qzs") == old);
        EXPECT_EQ(Temporaries(folder), 0);
        EXPECT_FALSE(GameFileIsOpen());
        undo();
    }
    // Sound again (the honour added stays, a real one): the save goes through
    // and loads.
    EXPECT_TRUE(SaveAs("career"));
    EXPECT_EQ(CWorldData::LoadGame((folder / "career.qzs").string()), 1);
}

// A save through the dialog removes what saves of its own file left
// behind, and nothing else in the folder, whatever its name looks like.
TEST_F(SaveWrite, ASaveRemovesOnlyTheTemporariesOfItsOwnFile) {
    Start({kAustralia});
    const std::string gone = GoneProcess();
    struct Entry {
        std::string name;
        bool stays;
    } entries[] = {
        {"career.qzs.tmp." + gone + ".0", false},
        {"career.qzs.tmp", false},
        {"thesis.docx.tmp.4000000.1", true},
        {"notes.qzs.tmp", true},
        {"other.qzs.tmp." + gone + ".0", true},
        {"mycareer.qzs.tmp." + gone + ".2", true},
    };
    for (const Entry& e : entries) WriteBytes(folder / e.name, {1});
    EXPECT_TRUE(SaveAs("career"));
    for (const Entry& e : entries) EXPECT_EQ(fs::exists(folder / e.name), e.stays) << e.name;
    EXPECT_EQ(CWorldData::LoadGame((folder / "career.qzs").string()), 1);
}

// Names up to the folder's limit of 255 bytes, ".qzs" included, are saved
// and loaded; a longer one is said with the system's reason and leaves
// nothing behind.
TEST_F(SaveWrite, ANameUpToTheFoldersLimitIsSavedAndLoaded) {
    Start({kAustralia});
    for (size_t typed : {size_t(237), size_t(244), size_t(251)}) {
        const std::string name(typed, 'n');
        const size_t boxes = Port().Boxes().size();
        EXPECT_TRUE(SaveAs(name)) << typed;
        EXPECT_EQ(Port().Boxes().size(), boxes) << (Port().Boxes().empty() ? "" : LastBox().text);
        EXPECT_EQ(CWorldData::LoadGame((folder / (name + ".qzs")).string()), 1) << typed;
    }
    EXPECT_FALSE(SaveAs(std::string(252, 'n')));
    EXPECT_EQ(LastBox().stringId, kNotSaved);
    EXPECT_EQ(LastBox().text, "File Not Saved (" + std::string(std::strerror(ENAMETOOLONG)) + ")");
    EXPECT_EQ(Temporaries(folder), 0);
}

// A new manager of user slot 0 joins the club as the game's joining does.
void HumanJoins(CWorldData& w, uint8_t country, int club) {
    CHumanManager& user = *w.GetUser(0);
    user.SetManager(w.GetManagerList().AddManager(*w.GetCountry(country)));
    w.RestoreCurrentUser(0);
    CWorldData::SelectedUserSlot() = 0;
    user.JoinClub(club);
}

// A young reserve of the club who can go on loan.
int Reserve(CWorldData& w, const CClub& club) {
    for (int s = kSquadSlots - 1; s >= 11; --s) {
        const uint16_t id = club.GetPlayerId(s);
        const CPlayer* p = w.GetPlayer(id == kEmptySlot ? -1 : id);
        if (p && !p->IsOnLoan() && !p->IsInjured() && p->Person().GetContractYears() >= 2 && p->GetAge() < 28)
            return id;
    }
    return -1;
}

// The club of user 0 borrows a reserve of another club of its division and
// bids for that club's first man.
void BorrowsAndBids(CWorldData& w, const CDivision& division) {
    CClub& own = *w.GetCurrentUser()->GetClub();
    const int first = division.GetFirstClub();
    CClub& other = *w.GetClub(w.GetClubIndex(&own) == first ? first + 1 : first);
    const int man = Reserve(w, other);
    ASSERT_GE(man, 0);
    own.BorrowPlayer(other, static_cast<uint16_t>(man), 8);
    ASSERT_TRUE(w.GetPlayer(man)->IsOnLoan());
    std::string reply;
    const int star = w.FindPlayerIndex(other.PlayerInSlot(0));
    w.GetCurrentUser()->StartNegotiation(reply, star, 385000.25, &other, 0);
    ASSERT_EQ(w.GetCurrentUser()->GetNegotiations().GetSize(), 1);
}

// What the game saves, its load reads back to a world that saves the same
// bytes, and that world plays on and does so again, over worlds of many
// kinds.
TEST_F(SaveWrite, SaveAndLoadAgreeOverWorldsOfManyKinds) {
    struct World {
        const char* what;
        std::vector<uint8_t> countries;
        std::function<void(testsupport::GameDriver&)> make;
    };
    const World worlds[] = {
        {"a new game of the default countries before its first day", DefaultCountrySelection(),
         [](testsupport::GameDriver&) {}},
        {"England and Scotland a month in, a human manager with a man borrowed and a bid waiting",
         {kEngland, kScotland},
         [](testsupport::GameDriver& g) {
             g.RunDays(12);
             CWorldData& w = g.World();
             const CDivision& top = *w.GetCountry(kEngland)->GetDivision(0);
             HumanJoins(w, kEngland, top.GetFirstClub() + 3);
             BorrowsAndBids(w, top);
             g.RunDays(18);
         }},
        {"Scotland after its season end, its human manager's borrowed man kept over it", {kScotland},
         [](testsupport::GameDriver& g) {
             CWorldData& w = g.World();
             const CDivision& top = *w.GetCountry(kScotland)->GetDivision(0);
             HumanJoins(w, kScotland, top.GetFirstClub() + 2);
             g.RunDays(20);
             BorrowsAndBids(w, top);
             g.RunSeason();
             g.RunDays(3);
         }},
        {"every country ten days in", AllSelectableCountries(), [](testsupport::GameDriver& g) { g.RunDays(10); }},
    };
    for (const World& world : worlds) {
        SCOPED_TRACE(world.what);
        Start(world.countries);
        world.make(*game);
        if (HasFatalFailure()) return;
        for (const char* when : {"as made", "played on after the load"}) {
            SCOPED_TRACE(when);
            const std::vector<uint8_t> first = Saved("first");
            ASSERT_FALSE(first.empty());
            ASSERT_EQ(CWorldData::LoadGame((folder / "first.qzs").string()), 1);
            std::vector<std::string> problems;
            testsupport::CheckWorldInvariants(W(), problems);
            EXPECT_TRUE(problems.empty()) << problems.front();
            const std::vector<uint8_t> again = Saved("again");
            EXPECT_EQ(again.size(), first.size());
            const auto diff = std::mismatch(again.begin(), again.end(), first.begin(), first.end());
            EXPECT_TRUE(again == first) << "first difference at byte " << (diff.first - again.begin());
            game->RunDays(4);
        }
        game.reset();
    }
}

}  // namespace
}  // namespace savegame_write
