#include "soccerclasses/career/askedquestions.h"

bool CAskedQuestions::AskAgain(Kind kind, int32_t subject, int32_t state) {
    const auto [it, fresh] = m_Last.try_emplace({kind, subject}, state);
    if (fresh) return true;
    if (it->second == state) return false;
    it->second = state;
    return true;
}

bool CAskedQuestions::FellSinceTold(Kind kind, int32_t subject, int32_t count) {
    const auto [it, fresh] = m_Last.try_emplace({kind, subject}, count);
    if (fresh) return true;
    if (count >= it->second) return false;
    it->second = count;
    return true;
}
