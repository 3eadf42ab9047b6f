#pragma once
// The sweep's player at his desk: every box the game shows him is written
// down as the box shows it, with whose desk it stood on, and answered as a
// player who reads it would answer. A player mostly keeps what he has, but
// not always: he would never meet the messages of a sale, a loan or a
// youth signed if he refused everything, so some answers go the other way,
// by a fixed count (the same run answers the same each time).
//
//   a youth's contract question   every third one per manager is taken to
//                                 talks, and the youth is signed as the
//                                 contract page signs him, once the day
//                                 step is over (see SignYouths); the rest
//                                 get "Reject Offer"
//   a bid, a free-transfer bid    every third one per manager is accepted
//   a loan request                every third one per manager is accepted
//   the board's free transfer     every second one per manager is agreed
//   the board's new contract      always yes, and the talks agree
//   another club's job            yes when he is out of work, or the first
//                                 offer to the last manager; otherwise no
//   anything else                 as Enter answers it: the first button,
//                                 or the second where the first would give
//                                 a man away
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "soccerclasses/world/scriptedport.h"

class SweepPort : public ScriptedUserPort {
public:
    // Who the box is for and where he stands, for the record; and a
    // manager's slot that takes the first job offered even in work.
    struct Desk {
        int slot = -1;
        std::string text;  // "M3 P.Hill | Club | standing"
    };
    std::function<Desk()> whoseDesk;
    int moverSlot = -1;

    struct Shown {
        Desk desk;
        std::string date, text, buttons, answer;
    };
    std::vector<Shown> shown;

    // The youths taken to talks today signed, each if the club may still
    // sign a man of his position: by default once the day step is over.
    // The contract page signs a youth while the box's day step is still
    // going through the club's youths; with VT_SWEEP_SIGN_IN_BOX=1 in the
    // environment the port signs him there, as the page does, and the walk
    // goes on over the youths left.
    void SignYouths();

    int ShowMessageBox(const MessageBoxRequest& request) override;
    int RunScreenModal(int screen, void* object, intptr_t value1, intptr_t value2, intptr_t value3) override;

private:
    enum Kind { kOther, kYouth, kBid, kLoan, kBoardFreeTransfer, kNewContract, kJobOffer };
    static Kind KindOf(const std::string& text);
    int Answer(Kind kind, const MessageBoxRequest& request, int slot);
    static std::string ButtonsOf(const MessageBoxRequest& request);
    static std::string AnswerLabel(const MessageBoxRequest& request, int answer);

    std::map<std::pair<int, int>, int> m_Seen;  // (slot, kind) -> boxes of the kind so far
    std::map<int, bool> m_Moved;                // slot -> took a job offered in work
    bool m_TalksAgreed = false;                 // the last box sent him to talks he will agree
    bool m_SignYouth = false;                   // the last youth's box went to talks
    struct Talks {
        size_t box;  // the youth's box in `shown`
        int slot;
        void* youth;
    };
    std::vector<Talks> m_YouthTalks;  // taken to talks today
};
