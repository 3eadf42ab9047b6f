/*
 * Closes the start-up file, then throws a damaged-file error with the reason added in brackets.
 */
#include "soccerclasses/world/startupfile.h"

#include "soccerclasses/world/gamefile.h"

void RefuseDataFile(FILE* file, const std::string& gamePath, const std::string& why) {
    CloseGameFile(file);
    throw DataFileError(DataFileError::kDamaged, gamePath, DamagedDataFileText(gamePath) + " (" + why + ")");
}
