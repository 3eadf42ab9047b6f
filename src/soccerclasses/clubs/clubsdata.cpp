/*
 * Writes the clubs' three start-up data files (stadiums, plans and clubs) as binary records
 * through the game's file channel, and opens a start-up file for reading. Each writer opens its
 * path for writing and puts a 32-bit record count. It then puts every record's fields in a fixed
 * order and reports success only when the close returns kGameFileClosed. Any reader must take the
 * fields in exactly this order.
 */
#include "soccerclasses/clubs/clubsdata.h"

#include "platform/msgformat.h"
#include "soccerclasses/clubs/clubfile.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"

using namespace clubfile;

// Fails by throwing a missing-file DataFileError with a formatted message rather than returning
// null, so callers need no null check.
FILE* OpenStartupPath(const std::string& path) {
    FILE* f = OpenGameFile(path, "rb");
    if (!f) throw DataFileError(DataFileError::kMissing, path, platform::StrPrintf(kCannotFindFileText, path.c_str()));
    return f;
}

bool WriteStadiumsFile(const std::string& path, const std::vector<StadiumFileRecord>& stadiums) {
    FILE* f = OpenGameFile(path, "wb");
    // When the file cannot be opened, nothing is written and the caller gets false.
    if (!f) return false;
    PutI32(f, static_cast<int32_t>(stadiums.size()));
    for (const auto& s : stadiums) {
        PutText(f, s.name);
        PutI32(f, s.firstFigure);
        PutI32(f, s.capacity);
        // Each stadium's eight stands go out as four single bytes each, so every stadium record
        // ends with 32 bytes of stand layout.
        for (const auto& st : s.stands) {
            PutU8(f, st.size);
            PutU8(f, st.roof);
            PutU8(f, st.seating);
            PutU8(f, st.boxes);
        }
    }
    return CloseGameFile(f) == kGameFileClosed;
}

bool WritePlansFile(const std::string& path, const std::vector<PlanFileRecord>& plans) {
    FILE* f = OpenGameFile(path, "wb");
    if (!f) return false;
    PutI32(f, static_cast<int32_t>(plans.size()));
    for (const auto& p : plans) {
        PutI32(f, p.firstFigure);
        PutBytes(f, p.bytes);
    }
    return CloseGameFile(f) == kGameFileClosed;
}

bool WriteClubsFile(const std::string& path, const std::vector<ClubFileRecord>& clubs) {
    FILE* f = OpenGameFile(path, "wb");
    if (!f) return false;
    PutI32(f, static_cast<int32_t>(clubs.size()));
    for (const auto& c : clubs) {
        PutText(f, c.name);
        PutText(f, c.secondName);
        PutI32(f, c.stadium);
        PutU8(f, c.popularity);
        PutU8(f, c.secondPopularity);
        PutI32(f, c.areaCode);
        PutI32(f, c.division);
        PutI16(f, c.yearFounded);
        PutU8(f, c.managerFlag);
        // The manager's fields follow only when this byte is non-zero, so a reader must test the
        // same byte before reading them.
        if (c.managerFlag != 0) {
            // The initial always takes exactly two bytes: "J" is written as 'J' and a zero byte,
            // and any bytes past the second are dropped.
            char initial[2] = {};
            for (size_t i = 0; i < 2 && i < c.manager.initial.size(); ++i) initial[i] = c.manager.initial[i];
            WriteGameFile(initial, 1, 2, f);
            PutText(f, c.manager.surname);
            PutU8(f, c.manager.contractYears);
            PutU8(f, c.manager.country);
            PutU8(f, c.manager.race);
            for (uint8_t b : c.manager.face) PutU8(f, b);
        }
        // Both kits follow every club record, manager or not, at eight bytes each.
        for (uint8_t b : c.homeKit) PutU8(f, b);
        for (uint8_t b : c.awayKit) PutU8(f, b);
    }
    return CloseGameFile(f) == kGameFileClosed;
}
