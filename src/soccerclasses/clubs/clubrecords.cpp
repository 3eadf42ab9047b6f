/*
 * Keeps a club's all-time records, its last six results and its kit bytes, and writes them to and
 * reads them from a file field by field. Each record pairs its figure with texts held in one
 * 29-entry array, and a new figure replaces the stored one only when it beats it strictly, except
 * for the points totals. The fee, win, defeat and season records count as set once their first
 * text is non-empty; the gates count as set while above zero. CCurrentForm keeps the six latest
 * results newest first, with -1 goals marking an empty place, and recounts points and goals after
 * each result. Save and Load must list the fields in the same order, as the file carries no tags.
 */
#include "soccerclasses/clubs/clubrecords.h"

#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/clubs/clubfile.h"

using namespace clubfile;
using platform::FormatMessage;

// Returns 1 for a new record and 0 otherwise. An equal fee does not replace the stored one, and
// since feePaid_ starts at 0, a fee of 0 or less is never recorded.
int CClubRecords::SetTransferPaid(const std::string& player, const std::string& club, double fee,
                                  const std::string& date) {
    if (fee <= feePaid_) return 0;
    feePaid_ = fee;
    texts_[0] = player;
    texts_[1] = club;
    texts_[2] = date;
    return 1;
}

// Same rule as the record paid, kept in texts 4 to 6.
bool CClubRecords::SetTransferReceived(const std::string& player, const std::string& club, double fee,
                                       const std::string& date) {
    if (fee <= feeReceived_) return false;
    feeReceived_ = fee;
    texts_[3] = player;
    texts_[4] = club;
    texts_[5] = date;
    return true;
}

// The two checks are separate, so the first gate sets both records: a first crowd of 12000 beats
// the highest of 0, and the lowest of 0 counts as unset. A crowd of 0 is stored as lowest but
// leaves it unset, so the next gate replaces it again.
void CClubRecords::AddGate(int32_t crowd, const std::string& a, const std::string& b) {
    if (IsHighestGate(crowd)) {
        highestGate_ = crowd;
        texts_[7] = a;
        texts_[8] = b;
    }
    if (IsLowestGate(crowd)) {
        lowestGate_ = crowd;
        texts_[9] = a;
        texts_[10] = b;
    }
}

// Receipts must be strictly higher; from the starting 0, an amount of 0 or less is never kept.
void CClubRecords::AddReceipts(double amount, const std::string& a, const std::string& b) {
    if (!IsRecordReceipts(amount)) return;
    receipts_ = amount;
    texts_[11] = a;
    texts_[12] = b;
}

// Compared by margin, not by goals: 5-2 does not replace 4-1, as both margins are 3. The starting
// margin is 0, so draws and defeats never count, and any first win does.
void CClubRecords::AddWin(uint8_t own, uint8_t opponent, const std::string& t1, const std::string& t2,
                          const std::string& t3, const std::string& t4) {
    if (!IsBiggestWin(own, opponent)) return;
    winOwn_ = own;
    winAgainst_ = opponent;
    texts_[21] = t1;
    texts_[22] = t2;
    texts_[23] = t3;
    texts_[24] = t4;
}

// The margin here is goals against minus goals for, so any first defeat is recorded, and an equal
// margin keeps the older match.
void CClubRecords::AddDefeat(uint8_t own, uint8_t opponent, const std::string& t1, const std::string& t2,
                             const std::string& t3, const std::string& t4) {
    if (!IsHeaviestDefeat(own, opponent)) return;
    defeatOwn_ = own;
    defeatAgainst_ = opponent;
    texts_[25] = t1;
    texts_[26] = t2;
    texts_[27] = t3;
    texts_[28] = t4;
}

// A smaller division number replaces the stored one; an equal one does not.
void CClubRecords::SetBestDivision(uint8_t division, const std::string& text) {
    if (!texts_[13].empty() && division >= bestDivision_) return;
    bestDivision_ = division;
    texts_[13] = text;
}

// Pairs compare division first, then position: with (2, 5) stored, (1, 18) and (2, 3) replace it,
// while (2, 5) itself does not.
void CClubRecords::SetBestFinish(uint8_t position, uint8_t division, const std::string& text) {
    // A finish counts as better in a higher division, then by position.
    if (!texts_[14].empty() &&
        std::pair(division, position) >= std::pair(bestFinishDivision_, bestFinish_))
        return;
    bestFinish_ = position;
    bestFinishDivision_ = division;
    texts_[14] = text;
}

// Here a larger division number replaces; an equal one does not.
void CClubRecords::SetLowestDivision(uint8_t division, const std::string& text) {
    if (!texts_[15].empty() && division <= lowestDivision_) return;
    lowestDivision_ = division;
    texts_[15] = text;
}

// The larger pair replaces: (3, 1) beats a stored (2, 20), as the division decides first.
void CClubRecords::SetWorstFinish(uint8_t position, uint8_t division, const std::string& text) {
    if (!texts_[16].empty() &&
        std::pair(division, position) <= std::pair(worstFinishDivision_, worstFinish_))
        return;
    worstFinish_ = position;
    worstFinishDivision_ = division;
    texts_[16] = text;
}

// A total equal to the best also becomes the best: with 80 stored from one season, another 80
// takes first place and the older one drops to second, while the old second is lost. A total below
// the best replaces the second when no second is set or it is at least equal to it.
void CClubRecords::SetMostPoints(uint8_t points, const std::string& season, const std::string& division) {
    if (texts_[17].empty() || points >= mostPoints_) {
        if (!texts_[17].empty()) {
            secondMostPoints_ = mostPoints_;
            texts_[19] = texts_[17];
            texts_[20] = texts_[18];
        }
        mostPoints_ = points;
        texts_[17] = season;
        texts_[18] = division;
    } else if (texts_[19].empty() || points >= secondMostPoints_) {
        secondMostPoints_ = points;
        texts_[19] = season;
        texts_[20] = division;
    }
}

namespace {
// Formats as "a (b)".
std::string Pair(const std::string& a, const std::string& b) { return FormatMessage("%1!s! (%2!s!)", {a, b}); }
}  // namespace

// A gate of 0 means no record, shown as "-", with an empty detail.
std::string CClubRecords::GetHighestGateText() const {
    return highestGate_ > 0 ? FormatMessage("%1!d!", {highestGate_}) : "-";
}
std::string CClubRecords::GetHighestGateDetail() const {
    return highestGate_ > 0 ? Pair(texts_[7], texts_[8]) : "";
}
std::string CClubRecords::GetLowestGateText() const {
    return lowestGate_ > 0 ? FormatMessage("%1!d!", {lowestGate_}) : "-";
}
std::string CClubRecords::GetLowestGateDetail() const {
    return lowestGate_ > 0 ? Pair(texts_[9], texts_[10]) : "";
}
// The detail below shows only the first and fourth texts of the match.
std::string CClubRecords::GetBiggestWinText() const {
    return texts_[21].empty() ? "-" : FormatMessage("%1!d! - %2!d!", {int(winOwn_), int(winAgainst_)});
}
std::string CClubRecords::GetBiggestWinDetail() const {
    return texts_[21].empty() ? "" : Pair(texts_[21], texts_[24]);
}
std::string CClubRecords::GetHeaviestDefeatText() const {
    return texts_[25].empty() ? "-" : FormatMessage("%1!d! - %2!d!", {int(defeatOwn_), int(defeatAgainst_)});
}
std::string CClubRecords::GetHeaviestDefeatDetail() const {
    return texts_[25].empty() ? "" : Pair(texts_[25], texts_[28]);
}
// Formats as "player - club (date)", empty until a record exists.
std::string CClubRecords::GetRecordFeePaidDetail() const {
    return texts_[0].empty() ? "" : FormatMessage("%1!s! - %2!s! (%3!s!)", {texts_[0], texts_[1], texts_[2]});
}
std::string CClubRecords::GetRecordFeeReceivedDetail() const {
    return texts_[3].empty() ? "" : FormatMessage("%1!s! - %2!s! (%3!s!)", {texts_[3], texts_[4], texts_[5]});
}

// The order here must match Load field for field; the fee texts are split around their fee, and
// texts 7 and spare_ sit between the fees and the gates.
void CClubRecords::Save(FILE* f) const {
    PutText(f, texts_[0]);
    PutText(f, texts_[1]);
    PutF64(f, feePaid_);
    PutText(f, texts_[2]);
    PutText(f, texts_[3]);
    PutText(f, texts_[4]);
    PutF64(f, feeReceived_);
    PutText(f, texts_[5]);
    PutText(f, texts_[6]);
    PutI16(f, spare_);
    PutI32(f, highestGate_);
    PutText(f, texts_[7]);
    PutText(f, texts_[8]);
    PutI32(f, lowestGate_);
    PutText(f, texts_[9]);
    PutText(f, texts_[10]);
    PutF64(f, receipts_);
    PutText(f, texts_[11]);
    PutText(f, texts_[12]);
    PutU8(f, bestDivision_);
    PutText(f, texts_[13]);
    PutU8(f, bestFinish_);
    PutU8(f, bestFinishDivision_);
    PutText(f, texts_[14]);
    PutU8(f, lowestDivision_);
    PutText(f, texts_[15]);
    PutU8(f, worstFinish_);
    PutU8(f, worstFinishDivision_);
    PutText(f, texts_[16]);
    PutU8(f, mostPoints_);
    PutText(f, texts_[17]);
    PutText(f, texts_[18]);
    PutU8(f, secondMostPoints_);
    PutText(f, texts_[19]);
    PutText(f, texts_[20]);
    PutU8(f, winOwn_);
    PutU8(f, winAgainst_);
    for (int i = 21; i <= 24; ++i) PutText(f, texts_[i]);
    PutU8(f, defeatOwn_);
    PutU8(f, defeatAgainst_);
    for (int i = 25; i <= 28; ++i) PutText(f, texts_[i]);
}

// Values are taken as read, with no checks on ranges.
void CClubRecords::Load(FILE* f) {
    texts_[0] = GetText(f);
    texts_[1] = GetText(f);
    feePaid_ = GetF64(f);
    texts_[2] = GetText(f);
    texts_[3] = GetText(f);
    texts_[4] = GetText(f);
    feeReceived_ = GetF64(f);
    texts_[5] = GetText(f);
    texts_[6] = GetText(f);
    spare_ = GetI16(f);
    highestGate_ = GetI32(f);
    texts_[7] = GetText(f);
    texts_[8] = GetText(f);
    lowestGate_ = GetI32(f);
    texts_[9] = GetText(f);
    texts_[10] = GetText(f);
    receipts_ = GetF64(f);
    texts_[11] = GetText(f);
    texts_[12] = GetText(f);
    bestDivision_ = GetU8(f);
    texts_[13] = GetText(f);
    bestFinish_ = GetU8(f);
    bestFinishDivision_ = GetU8(f);
    texts_[14] = GetText(f);
    lowestDivision_ = GetU8(f);
    texts_[15] = GetText(f);
    worstFinish_ = GetU8(f);
    worstFinishDivision_ = GetU8(f);
    texts_[16] = GetText(f);
    mostPoints_ = GetU8(f);
    texts_[17] = GetText(f);
    texts_[18] = GetText(f);
    secondMostPoints_ = GetU8(f);
    texts_[19] = GetText(f);
    texts_[20] = GetText(f);
    winOwn_ = GetU8(f);
    winAgainst_ = GetU8(f);
    for (int i = 21; i <= 24; ++i) texts_[i] = GetText(f);
    defeatOwn_ = GetU8(f);
    defeatAgainst_ = GetU8(f);
    for (int i = 25; i <= 28; ++i) texts_[i] = GetText(f);
}

// Every result place starts at -1 goals, so a new form counts no games.
CCurrentForm::CCurrentForm() = default;

// Rotating right by one moves the oldest result to the front, where it is overwritten: [r1..r6]
// becomes [new, r1..r5].
void CCurrentForm::AddResult(int8_t own, int8_t opponent, int32_t winPoints, int32_t drawPoints) {
    std::rotate(results_.rbegin(), results_.rbegin() + 1, results_.rend());
    results_[0] = {own, opponent};
    Recount(winPoints, drawPoints);
}

// Empty places are skipped. The points come from the caller: with 3 for a win and 1 for a draw,
// results 2-0, 1-1 and 0-3 give 4 points, 3 goals for and 4 against.
void CCurrentForm::Recount(int32_t winPoints, int32_t drawPoints) {
    points_ = goalsFor_ = goalsAgainst_ = 0;
    for (const Result& r : results_) {
        if (r.own < 0) continue;
        goalsFor_ += r.own;
        goalsAgainst_ += r.opponent;
        if (r.own > r.opponent) points_ += winPoints;
        else if (r.own == r.opponent) points_ += drawPoints;
    }
}

// These counts skip empty places, so they run from 0 to 6.
int32_t CCurrentForm::GetGames() const {
    return static_cast<int32_t>(std::count_if(results_.begin(), results_.end(), [](const Result& r) { return r.own >= 0; }));
}
int32_t CCurrentForm::GetWins() const {
    return static_cast<int32_t>(std::count_if(results_.begin(), results_.end(),
                                              [](const Result& r) { return r.own >= 0 && r.own > r.opponent; }));
}
int32_t CCurrentForm::GetDraws() const {
    return static_cast<int32_t>(std::count_if(results_.begin(), results_.end(),
                                              [](const Result& r) { return r.own >= 0 && r.own == r.opponent; }));
}
int32_t CCurrentForm::GetLosses() const {
    return static_cast<int32_t>(std::count_if(results_.begin(), results_.end(),
                                              [](const Result& r) { return r.own >= 0 && r.own < r.opponent; }));
}

// Negative positions are stored as 0.
void CCurrentForm::SetFormPosition(int32_t position) { formPosition_ = std::max(position, 0); }

// Walks from the oldest place to the newest, so the newest result ends up at the right. A win, a
// draw, a loss and an empty place each load their own string.
std::string CCurrentForm::GetFormText() const {
    std::string text;
    for (auto it = results_.rbegin(); it != results_.rend(); ++it) {
        uint32_t id = 32880;
        if (it->own >= 0) id = it->own > it->opponent ? 32877 : it->own == it->opponent ? 32878 : 32879;
        text += platform::LoadString(id);
    }
    return text;
}

// Goals against are written before goals for, after the six results taken newest first.
void CCurrentForm::Save(FILE* f) const {
    PutI32(f, points_);
    PutI32(f, formPosition_);
    for (const Result& r : results_) {
        PutI8(f, r.own);
        PutI8(f, r.opponent);
    }
    PutI32(f, goalsAgainst_);
    PutI32(f, goalsFor_);
}

// The stored points and goals are read back, not recounted, since Recount needs win and draw
// points that the form does not keep.
void CCurrentForm::Load(FILE* f) {
    points_ = GetI32(f);
    formPosition_ = GetI32(f);
    for (Result& r : results_) {
        r.own = GetI8(f);
        r.opponent = GetI8(f);
    }
    goalsAgainst_ = GetI32(f);
    goalsFor_ = GetI32(f);
}

// All eight bytes are written in array order, and Load reads them back the same way.
void CKits::Save(FILE* f) const {
    for (uint8_t b : bytes) PutU8(f, b);
}
void CKits::Load(FILE* f) {
    for (uint8_t& b : bytes) b = GetU8(f);
}
