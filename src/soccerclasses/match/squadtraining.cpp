/*
 * Saves and loads the nine training settings as single bytes, in array order.
 */
#include "soccerclasses/match/squadtraining.h"

#include "soccerclasses/world/gamefile.h"

void CSoccerSquadTraining::Save(FILE* f) const {
    for (uint8_t b : m_Settings) SaveByte(f, b);
}

void CSoccerSquadTraining::Load(FILE* f) {
    for (uint8_t& b : m_Settings) b = LoadByte(f);
}
