/*
 * Caches a club's first eleven so the match engine's pickers can draw slots without going back to
 * the club. Take reads slots 0 to 10 through ReadSlot, and ListFit then builds the per-line lists
 * of fit slots and the card total. Renew reads one slot again and rebuilds the lists only when
 * that man's fitness changed. Every picker reads only this cache, so Take must come before any
 * draw.
 */
#include "soccerclasses/match/matcheleven.h"

#include <algorithm>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/extdwordarray.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

namespace {
// Index of the all-lines list in fitSlots_ and fitCount_, and the first line number left out of
// the per-line lists.
constexpr int kAnyLine = 4;
}  // namespace

void CMatchEleven::Take(const CClub* club) {
    club_ = club;
    for (int s = 0; s < kSlots; ++s) ReadSlot(s);
    ListFit();
}

void CMatchEleven::Renew(int slot) {
    if (!InEleven(slot)) return;
    const bool wasFit = fit_[size_t(slot)];
    ReadSlot(slot);
    // A booking leaves him fit to play: the lists stand.
    if (fit_[size_t(slot)] != wasFit) ListFit();
}

void CMatchEleven::ReadSlot(int slot) {
    const auto i = size_t(slot);
    const uint16_t id = club_ ? club_->GetPlayerId(slot) : kEmptySlot;
    CPlayer* p = id == kEmptySlot ? nullptr : GetWorldData()->GetPlayer(id);
    players_[i] = p;
    fit_[i] = p && CanPlayerPlay(*p);
    canPlay_[i] = p && p->CanPlay();
    onPitch_[i] = p && p->IsOnPitch();
    // Card weight is a position offset plus temperament: a defender (1) of temperament 12 weighs
    // 22, and a keeper of the same temperament 12. A position outside 0 to 3 takes the nearest
    // entry.
    static constexpr int kCardOffset[4] = {0, 10, 5, 5};
    cardWeight_[i] = p ? kCardOffset[std::clamp(p->GetPosition(), 0, 3)] + p->Person().GetTemperament() : 0;
}

void CMatchEleven::ListFit() {
    // Counted in locals: the byte stores into the lists could alias members.
    std::array<int, 5> count{};
    int total = 0;
    for (int s = 0; s < kSlots; ++s) {
        const auto i = size_t(s);
        total += cardWeight_[i];
        if (!fit_[i]) continue;
        const int line = players_[i]->GetPosition();
        // A man whose line is outside 0 to 3 still enters the all-lines list. The card weights of
        // unfit men also count toward the total.
        if (line >= 0 && line < kAnyLine) fitSlots_[size_t(line)][size_t(count[size_t(line)]++)] = uint8_t(s);
        fitSlots_[kAnyLine][size_t(count[kAnyLine]++)] = uint8_t(s);
    }
    fitCount_ = count;
    cardTotal_ = total;
}

int CMatchEleven::RandomSlot(int position) const {
    if (position < -1 || position >= kAnyLine) return -1;
    const auto line = size_t(position < 0 ? kAnyLine : position);
    const int n = fitCount_[line];
    if (n == 0) return -1;
    // A single fit man is returned with no draw, so no random number is used.
    return fitSlots_[line][size_t(n == 1 ? 0 : Random(n - 1))];
}

int CMatchEleven::RandomPlayingInLine(int position) const {
    if (position < 0 || position >= kAnyLine) return -1;
    const auto line = size_t(position);
    const int n = fitCount_[line];
    if (n == 0) return -1;
    // The whole shuffle, for its draws.
    std::array<uint32_t, kSlots> fit;
    std::copy_n(fitSlots_[line].begin(), n, fit.begin());
    CExtDWordArray::ShuffleValues(fit.data(), n);
    // Only the first shuffled slot is used; if he cannot play, -1 comes back even when another
    // listed man could.
    return CanPlay(int(fit[0])) ? int(fit[0]) : -1;
}

int CMatchEleven::CountStrongMidfielders() const {
    // The fit midfielders are listed already; only their flair is left.
    constexpr int kMidfield = 2;
    int n = 0;
    for (int k = 0; k < fitCount_[kMidfield]; ++k)
        if (players_[fitSlots_[kMidfield][size_t(k)]]->Football().m_Flair >= CClub::kStrongMidfielderFlair) ++n;
    return n;
}

int CMatchEleven::DrawCarded() const {
    if (cardTotal_ == 0) return -1;
    for (int draw = 0; draw < 100; ++draw) {
        const int r = Random(cardTotal_);
        int sum = 0;
        for (int i = 0; i < kSlots; ++i) {
            sum += cardWeight_[size_t(i)];
            // Weights are summed in slot order, and the first slot that has weight of its own and
            // whose running sum reaches the draw is chosen: weights 12 and 22 with a draw of 20
            // pass slot 0 (12) and land on slot 1 (34). A chosen man who is off the pitch uses up
            // that draw, and a new draw follows.
            if (sum < r || cardWeight_[size_t(i)] == 0) continue;
            if (onPitch_[size_t(i)]) return i;
            break;
        }
    }
    return -1;
}

bool CMatchEleven::SameAs(const CMatchEleven& o) const {
    if (club_ != o.club_ || players_ != o.players_ || fit_ != o.fit_ || canPlay_ != o.canPlay_ ||
        onPitch_ != o.onPitch_ || cardWeight_ != o.cardWeight_ || cardTotal_ != o.cardTotal_ ||
        fitCount_ != o.fitCount_)
        return false;
    // Past each line's count the lists hold whatever an earlier take left.
    for (size_t line = 0; line < fitSlots_.size(); ++line)
        if (!std::equal(fitSlots_[line].begin(), fitSlots_[line].begin() + fitCount_[line],
                        o.fitSlots_[line].begin()))
            return false;
    return true;
}
