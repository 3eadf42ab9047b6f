#pragma once
// The C runtime's random generator as the game was balanced against:
// RAND_MAX 32767, state = state * 214013 + 2531011, result = (state >> 16) & 0x7FFF.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <unordered_set>

namespace platform {

constexpr int kRandMax = 32767;

namespace detail {
extern uint32_t g_randState;
// Values a test has queued; the generator's path checks only this count.
extern int g_randScripted;
int NextScriptedRand();
}  // namespace detail

// The next value, 0 to 32767. Inline: a season draws it tens of millions of times.
inline int Rand() {
    if (detail::g_randScripted > 0) [[unlikely]]
        return detail::NextScriptedRand();
    detail::g_randState = detail::g_randState * 214013u + 2531011u;
    return static_cast<int>((detail::g_randState >> 16) & 0x7FFF);
}

// Exactly srand(n).
void SeedRandom(uint32_t seed);

// Seeds from the clock, mixed with a call counter so that two calls within
// the same second (many day steps run in one second) never share a seed.
void SeedRandomFromTime();

// The seed most recently given to the generator.
uint32_t LastRandomSeed();

// The clock SeedRandomFromTime reads, in seconds. An empty function restores
// the real clock. Setting a clock also restarts the seed history, so a fixed
// clock gives the same sequence of seeds on every run.
void SetRandomClock(std::function<int64_t()> clock);

// Starts the seed history afresh, as a new process has it, keeping the clock:
// what a loaded game draws must not depend on the seeds drawn before it.
void RestartSeedHistory();

// The generator and its seed history whole, for code that must put them back
// as they were (a refused load leaves the running game's draws alone).
struct RandomSnapshot {
    uint32_t state = 1, lastSeed = 1, counter = 0;
    std::unordered_set<uint32_t> usedSeeds;
};
RandomSnapshot TakeRandomSnapshot();
// Taken by value: a snapshot moved in is put back without asking for
// memory.
void RestoreRandomSnapshot(RandomSnapshot snapshot);

// The raw generator state, for code that must save and restore it.
uint32_t RandomState();
void SetRandomState(uint32_t state);

// Tests script the generator's raw values: while a script is installed,
// Rand() hands out its queued values (each 0 to 32767) first, in order,
// without moving the state. The queue empties when the scope ends and when
// ClearRandomScript() runs.
class ScopedRandomScript {
public:
    ScopedRandomScript(std::initializer_list<int> values = {});
    ~ScopedRandomScript();
    ScopedRandomScript(const ScopedRandomScript&) = delete;
    ScopedRandomScript& operator=(const ScopedRandomScript&) = delete;
    void Push(int value);
    // Values still queued.
    int Pending() const;
};
void ClearRandomScript();

}  // namespace platform
