#pragma once
// What a human manager was last asked about, and in what state of things,
// so that a question of the day comes again only when something it is about
// has changed. Kept in the saved game: a load is no new cause to ask.
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>

class CAskedQuestions {
public:
    enum Kind : uint8_t {
        kRenewalRequest,   // a man in his contract's last year asks for talks; state: the season
        kTransferRequest,  // a man asks to leave and is refused; state: the season
        kThinCover,        // the board's "buy a ..." for a position; state: the fit men in it
    };

    // Whether `subject` is to be asked about in `state`: never asked, or
    // asked in another state. The state is remembered either way.
    bool AskAgain(Kind kind, int32_t subject, int32_t state);
    // Whether the count `count` is below the one he was last told of (or he
    // was never told); a lower count is remembered.
    bool FellSinceTold(Kind kind, int32_t subject, int32_t count);
    // The matter is settled (the position has its cover again): the next
    // time it arises is news.
    void Forget(Kind kind, int32_t subject) { m_Last.erase({kind, subject}); }
    void Clear() { m_Last.clear(); }
    // Nothing asked: the world's leavers need not be looked for.
    bool IsEmpty() const { return m_Last.empty(); }

    // A count, then each question's kind (byte), subject and state (int32).
    void Save(FILE* file) const;
    // A kind this program does not ask, or a subject out of its range
    // (a position past the forwards, a player past `players`), is damage.
    void Load(FILE* file, int32_t players);

private:
    std::map<std::pair<uint8_t, int32_t>, int32_t> m_Last;
};
