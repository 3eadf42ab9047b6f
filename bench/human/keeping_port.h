#pragma once
// The player's answers to the game's questions, for the benches that play a
// human manager's career day after day: he keeps what he has. Bids and loan
// requests for his men are refused, a free transfer is not offered, and
// other clubs' job offers are declined; when his contract runs out he talks
// to the board and signs its terms. A youth near the end of his contract is
// not signed: his box's first button shows his details and asks again, so
// the first button would never end it. Everything else gets the box's first
// button, as the scripted port gives it (a transfer request is refused, a
// contract talks' page opens and closes).
#include <cstdint>
#include <string>

#include "soccerclasses/world/scriptedport.h"

class KeepingPort : public ScriptedUserPort {
public:
    int ShowMessageBox(const MessageBoxRequest& request) override {
        const int first = ScriptedUserPort::ShowMessageBox(request);
        m_ContractRunOut = request.text.find("would like to offer you a new contract") != std::string::npos;
        if (m_ContractRunOut) return kAnswerYes;
        static const char* const kRefused[] = {"have put in a bid", "would like to sign", "on loan for a",
                                               "offer a free transfer", "would like to offer you their vacant"};
        for (const char* fragment : kRefused)
            if (request.text.find(fragment) != std::string::npos) {
                ++refused;
                return kAnswerNo;
            }
        if (request.text.find("if he is not offered a full squad contract") != std::string::npos)
            return kRejectYouthOffer;
        return first;
    }
    // The talks the board's box opens end with its terms accepted.
    int RunScreenModal(int screen, void* object, intptr_t value1, intptr_t value2, intptr_t value3) override {
        const int result = ScriptedUserPort::RunScreenModal(screen, object, value1, value2, value3);
        if (screen != kBoardTalks || !m_ContractRunOut) return result;
        m_ContractRunOut = false;
        return 1;
    }
    long refused = 0;

private:
    // The page of a club's talks over a manager's post.
    static constexpr int kBoardTalks = 116;
    // The youth's box: Youth Info. (6), Negotiate (7), Reject Offer (2).
    static constexpr int kRejectYouthOffer = 2;
    bool m_ContractRunOut = false;
};
