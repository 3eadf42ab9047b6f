#pragma once
// A side's first eleven (squad slots 0 to 10) as the match engine's pickers
// read it: each slot's player, whether he can play and is on the pitch, his
// card weight, and the slots fit to play listed by line.
//
// The pickers draw exactly as the club's own walks of the eleven do
// (CClub::GetRandomFirstTeamSlot, CClub::GetRandomFitInLine): the same slots
// in the same order, the same draws. A match played without the screen
// holds both elevens for its whole script and reads again the one man a card
// changes (no other event of the script changes who can play); the watched
// match, whose men change at any minute, takes them afresh for each question.
#include <array>
#include <cstddef>
#include <cstdint>

class CClub;
class CPlayer;

class CMatchEleven {
public:
    static constexpr int kSlots = 11;

    // Reads the club's eleven; an absent club gives an eleven of nobody.
    void Take(const CClub* club);
    // Reads again the man in one slot, after something changed him.
    void Renew(int slot);

    const CClub* Club() const { return club_; }
    // The player in a first-eleven slot; null for an empty or other slot.
    CPlayer* Player(int slot) const { return InEleven(slot) ? players_[std::size_t(slot)] : nullptr; }
    // CPlayer::CanPlay of the man in the slot.
    bool CanPlay(int slot) const { return InEleven(slot) && canPlay_[std::size_t(slot)]; }

    // A random slot fit to play (the club's test) of the line, or of any
    // line for -1; -1 when none. As CClub::GetRandomFirstTeamSlot.
    int RandomSlot(int position) const;
    // A slot of the line fit to play, drawn by a shuffle of them; -1 when
    // none, or when the drawn man cannot play (CPlayer::CanPlay).
    // As CClub::GetRandomFitInLine(position, true) with that check.
    int RandomPlayingInLine(int position) const;
    // A slot drawn by the card weights (position and temperament) whose man
    // is on the pitch; -1 after 100 draws or with no weight at all.
    int DrawCarded() const;
    // CClub::CountStrongMidfielders of the eleven held.
    int CountStrongMidfielders() const;
    // Whether both hold the same club's men with the same answers (the
    // cache check compares a held eleven with one taken afresh).
    bool SameAs(const CMatchEleven& other) const;

private:
    static bool InEleven(int slot) { return slot >= 0 && slot < kSlots; }
    void ReadSlot(int slot);
    void ListFit();

    const CClub* club_ = nullptr;
    std::array<CPlayer*, kSlots> players_{};
    std::array<bool, kSlots> fit_{}, canPlay_{}, onPitch_{};
    std::array<int, kSlots> cardWeight_{};
    int cardTotal_ = 0;
    // The fit slots in slot order: of each line 0 to 3, then of any line.
    std::array<std::array<uint8_t, kSlots>, 5> fitSlots_{};
    std::array<int, 5> fitCount_{};
};
