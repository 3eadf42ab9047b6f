/*
 * Answers every message box shown to a scripted manager and records it. KindOf sorts a box by its
 * words, Answer picks a reply from a count kept per slot and kind, and each box is stored in
 * `shown` with its date, desk, buttons and the label of the answer. RunScreenModal follows the
 * screen an answer opens. Post talks return the agreement that Answer left in m_TalksAgreed. A
 * youth's contract page queues the youth when m_SignYouth is set. SignYouths later signs the
 * queued youths and adds the outcome to the youth's recorded box, so a box must be answered before
 * its screen runs.
 */
#include "sweep/sweep_port.h"

#include <cstdlib>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// The pages a box's answer opens: the youth's contract talks and the talks
// over a manager's post (the board's new contract and another club's job).
constexpr int kContractPage = 62;
constexpr int kPostTalks = 116;
// The youth's box: Youth Info. (6), Negotiate (7), Reject Offer (2).
constexpr int kNegotiate = 7, kRejectYouth = 2;

bool Has(const std::string& text, const char* words) { return text.find(words) != std::string::npos; }

}  // namespace

// The phrases are checked in order and the first match decides; a text with none of them is
// kOther.
SweepPort::Kind SweepPort::KindOf(const std::string& text) {
    if (Has(text, "if he is not offered a full squad contract")) return kYouth;
    if (Has(text, "have put in a bid") || Has(text, "on a free transfer. Do you accept")) return kBid;
    if (Has(text, "on loan for a")) return kLoan;
    if (Has(text, "suggest that you offer a free transfer")) return kBoardFreeTransfer;
    if (Has(text, "would like to offer you a new contract")) return kNewContract;
    if (Has(text, "would like to offer you their vacant")) return kJobOffer;
    return kOther;
}

int SweepPort::Answer(Kind kind, const MessageBoxRequest& request, int slot) {
    // n is the count before this box. A slot's first youth box has n=0 and goes to talks, the next
    // two are rejected, and the fourth (n=3) goes to talks again.
    const int n = m_Seen[{slot, kind}]++;
    const bool enterDeclines = (request.type & kBoxEnterDeclines) != 0;
    const int enter = enterDeclines ? kAnswerNo : FirstButtonAnswer(request.type);
    switch (kind) {
        case kYouth:
            m_SignYouth = n % 3 == 0;
            return m_SignYouth ? kNegotiate : kRejectYouth;
        case kBid:
        // With n=2, 5 and so on, the third, sixth and later bids or loans are accepted.
        case kLoan: return n % 3 == 2 ? kAnswerYes : kAnswerNo;
        case kBoardFreeTransfer: return n % 2 == 1 ? kAnswerYes : kAnswerNo;
        case kNewContract: m_TalksAgreed = true; return kAnswerYes;
        case kJobOffer: {
            CWorldData* w = GetWorldData();
            // A box with no desk has slot -1, so it finds no manager and is not treated as out of
            // work.
            const CHumanManager* h = w && slot >= 0 ? w->GetUser(slot) : nullptr;
            const bool outOfWork = h && !h->IsEmployed();
            // A manager out of work always accepts and is never marked in m_Moved. An employed
            // manager accepts only at moverSlot, and only once.
            const bool moves = outOfWork || (slot == moverSlot && !m_Moved[slot]);
            if (moves && !outOfWork) m_Moved[slot] = true;
            m_TalksAgreed = moves;
            return moves ? kAnswerYes : kAnswerNo;
        }
        case kOther: break;
    }
    // kOther replies as Enter would: No where the box's type sets kBoxEnterDeclines, otherwise the
    // first button's answer.
    return enter;
}

std::string SweepPort::ButtonsOf(const MessageBoxRequest& request) {
    if (!request.buttons.empty()) {
        std::string out;
        // For example, {"Negotiate", "Reject Offer"} becomes "Negotiate/Reject Offer".
        for (const std::string& b : request.buttons) out += (out.empty() ? "" : "/") + b;
        return out;
    }
    switch (request.type & 0xF) {
        case 3:
        case 4:
        case 6: return "Yes/No";
        default: return "OK";
    }
}

std::string SweepPort::AnswerLabel(const MessageBoxRequest& request, int answer) {
    // The Ex boxes' buttons answer 6, 7, 2 and 9 in their order.
    static constexpr int kOrder[4] = {kAnswerYes, kAnswerNo, 2, 9};
    // The answer's position in kOrder picks the button label. An answer past the listed buttons
    // falls through to Yes, No or OK.
    if (!request.buttons.empty())
        for (size_t i = 0; i < 4 && i < request.buttons.size(); ++i)
            if (kOrder[i] == answer) return request.buttons[i];
    if (answer == kAnswerYes) return "Yes";
    if (answer == kAnswerNo) return "No";
    return "OK";
}

int SweepPort::ShowMessageBox(const MessageBoxRequest& request) {
    // The base keeps its record and its guard against a box asked for ever.
    ScriptedUserPort::ShowMessageBox(request);
    Shown s;
    s.desk = whoseDesk ? whoseDesk() : Desk{};
    if (CWorldData* w = GetWorldData()) s.date = w->GetDateText();
    s.text = request.text;
    s.buttons = ButtonsOf(request);
    const int answer = Answer(KindOf(request.text), request, s.desk.slot);
    s.answer = AnswerLabel(request, answer);
    shown.push_back(std::move(s));
    return answer;
}

int SweepPort::RunScreenModal(int screen, void* object, intptr_t value1, intptr_t value2, intptr_t value3) {
    ScriptedUserPort::RunScreenModal(screen, object, value1, value2, value3);
    // The flag is cleared here so the next talks start as not agreed. The outcome is added to the
    // latest box.
    if (screen == kPostTalks) {
        const bool agreed = m_TalksAgreed;
        m_TalksAgreed = false;
        if (!shown.empty()) shown.back().answer += agreed ? " (talks agreed)" : " (talks broken off)";
        return agreed ? 1 : 0;
    }
    // Clearing m_SignYouth makes one youth box queue at most one youth. With no box shown, the
    // entry points at box 0 with slot -1.
    if (screen == kContractPage && value2 == kPersonListYouths && m_SignYouth) {
        m_SignYouth = false;
        m_YouthTalks.push_back({shown.empty() ? 0 : shown.size() - 1, shown.empty() ? -1 : shown.back().desk.slot, object});
        // The environment is read once for the whole process.
        static const bool atOnce = [] {
            const char* v = std::getenv("VT_SWEEP_SIGN_IN_BOX");
            return v && *v == '1';
        }();
        if (atOnce) SignYouths();
        return 0;
    }
    return 0;
}

void SweepPort::SignYouths() {
    CWorldData* w = GetWorldData();
    for (const Talks& t : m_YouthTalks) {
        CHumanManager* h = w && t.slot >= 0 ? w->GetUser(t.slot) : nullptr;
        CClub* club = h && h->IsEmployed() ? h->GetClub() : nullptr;
        auto* youth = static_cast<CYouth*>(t.youth);
        // Found by his place in the club's list: a youth gone since is not there.
        const int at = club ? club->Youths().FindIndex(youth) : -1;
        bool signed_ = false;
        // The youth is promoted only if he is still in the list and the club may sign a man of his
        // position.
        if (at >= 0 && at < club->Youths().GetSize() && club->CanSignPlayer(youth->m_Football.GetPosition()) == 0)
            signed_ = club->PromoteYouth(at, 0) >= 0;
        if (t.box < shown.size()) shown[t.box].answer += signed_ ? " (signed)" : " (could not sign)";
    }
    // The list is cleared, so each queued youth is tried only once.
    m_YouthTalks.clear();
}
