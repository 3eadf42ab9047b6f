/*
 * Remembers, for each kind and subject of question, the last state or count a user was told of, so
 * a question is put again only when that value changes or falls. The map is saved in the game
 * file, and loading checks every entry and marks the file damaged on the first bad one.
 */
#include "soccerclasses/career/askedquestions.h"

#include "soccerclasses/world/gamefile.h"

bool CAskedQuestions::AskAgain(Kind kind, int32_t subject, int32_t state) {
    const auto [it, fresh] = m_Last.try_emplace({kind, subject}, state);
    if (fresh) return true;
    if (it->second == state) return false;
    it->second = state;
    return true;
}

// A rise is not remembered: told of 3, then 4 gives false and keeps 3, and only a later 2 gives
// true.
bool CAskedQuestions::FellSinceTold(Kind kind, int32_t subject, int32_t count) {
    const auto [it, fresh] = m_Last.try_emplace({kind, subject}, count);
    if (fresh) return true;
    if (count >= it->second) return false;
    it->second = count;
    return true;
}

void CAskedQuestions::Save(FILE* file) const {
    SaveInt32(file, static_cast<int32_t>(m_Last.size()));
    for (const auto& [key, state] : m_Last) {
        SaveByte(file, key.first);
        SaveInt32(file, key.second);
        SaveInt32(file, state);
    }
}

void CAskedQuestions::Load(FILE* file, int32_t players) {
    m_Last.clear();
    const int32_t n = LoadCount(file, 9);
    for (int32_t i = 0; i < n && !GameFileDamaged(); ++i) {
        const uint8_t kind = LoadByte(file);
        const int32_t subject = LoadInt32(file);
        const int32_t state = LoadInt32(file);
        if (GameFileDamaged()) return;
        // Thin-cover subjects are the four positions (0 to 3); every other kind's subject is a
        // player index below `players`.
        const int32_t subjects = kind == kThinCover ? 4 : players;
        if (kind > kThinCover || subject < 0 || subject >= subjects) {
            MarkGameFileDamaged("a question asked of a user is of no kind or subject the game asks");
            return;
        }
        // Save writes each map key once, so a second copy of a key can only come from a damaged
        // file.
        if (!m_Last.try_emplace({kind, subject}, state).second) {
            MarkGameFileDamaged("a question asked of a user is listed twice");
            return;
        }
    }
}
