/*
 * Holds the state behind the inline Rand() and the seed history that keeps clock seeds from
 * repeating. SeedRandom sets the state and the remembered seed together; SeedRandomFromTime builds
 * a seed from the clock and a call counter, then steps it until it is new. Snapshots carry the
 * state, last seed, counter and used seeds as one unit. Every change to the test script queue
 * updates detail::g_randScripted, the only thing Rand() checks.
 */
#include "platform/random.h"

#include <ctime>
#include <deque>
#include <unordered_set>

namespace platform {
namespace detail {
uint32_t g_randState = 1;
int g_randScripted = 0;
}  // namespace detail
namespace {

// A reference, so the inline Rand() and this file move the very same state.
uint32_t& g_state = detail::g_randState;
uint32_t g_lastSeed = 1;
std::function<int64_t()> g_clock;
uint32_t g_counter = 0;
std::unordered_set<uint32_t> g_usedSeeds;
std::deque<int> g_script;

int64_t ClockSeconds() { return g_clock ? g_clock() : static_cast<int64_t>(std::time(nullptr)); }

}  // namespace

// Rand() calls this only while the count is above zero, so front() has an element; resetting the
// count after the pop returns Rand() to the generator once the last value is out.
int detail::NextScriptedRand() {
    const int v = g_script.front();
    g_script.pop_front();
    g_randScripted = static_cast<int>(g_script.size());
    return v;
}

void SeedRandom(uint32_t seed) {
    g_state = seed;
    g_lastSeed = seed;
}

void SeedRandomFromTime() {
    // The counter is incremented before use, so the first call after a restart adds the constant
    // once; sums wrap modulo 2^32.
    uint32_t seed = static_cast<uint32_t>(ClockSeconds()) + 0x9E3779B9u * ++g_counter;
    // A run seeds a few thousand times at most; remembering them all makes
    // the "never twice" promise exact rather than probable.
    while (!g_usedSeeds.insert(seed).second) ++seed;
    SeedRandom(seed);
}

uint32_t LastRandomSeed() { return g_lastSeed; }

void SetRandomClock(std::function<int64_t()> clock) {
    g_clock = std::move(clock);
    // A fresh clock starts a fresh history, so a fixed clock repeats the same seeds.
    g_counter = 0;
    g_usedSeeds.clear();
}

void RestartSeedHistory() {
    g_counter = 0;
    g_usedSeeds.clear();
}

// The used-seed set is copied into the snapshot.
RandomSnapshot TakeRandomSnapshot() { return {g_state, g_lastSeed, g_counter, g_usedSeeds}; }

void RestoreRandomSnapshot(RandomSnapshot snapshot) {
    g_state = snapshot.state;
    g_lastSeed = snapshot.lastSeed;
    g_counter = snapshot.counter;
    g_usedSeeds = std::move(snapshot.usedSeeds);
}

uint32_t RandomState() { return g_state; }
void SetRandomState(uint32_t state) { g_state = state; }

}  // namespace platform

namespace platform {

ScopedRandomScript::ScopedRandomScript(std::initializer_list<int> values) {
    for (int v : values) Push(v);
}

ScopedRandomScript::~ScopedRandomScript() { ClearRandomScript(); }

void ScopedRandomScript::Push(int value) {
    // Clamped into 0..kRandMax: -5 is queued as 0, 40000 as 32767.
    g_script.push_back(value < 0 ? 0 : value > kRandMax ? kRandMax : value);
    detail::g_randScripted = static_cast<int>(g_script.size());
}

int ScopedRandomScript::Pending() const { return static_cast<int>(g_script.size()); }

void ClearRandomScript() {
    g_script.clear();
    detail::g_randScripted = 0;
}

}  // namespace platform
