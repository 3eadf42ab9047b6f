/*
 * Runs a club's youth squad. Each CYouth pairs a person record with a football record, and
 * CYouthList owns them through unique pointers in the order they were added. Each week TrainAll
 * walks the list: every youth trains, ChangeKind turns the ratings before and after into report
 * kinds, and a gate shared across the pass holds back reports on quiet youths. OfferContracts
 * gives each 18-year-old a chance of a signing box, while AnswerContractOffer haggles over terms
 * and rewrites the demands in place. SeasonEnd ages every youth and drops those past 18; Save
 * writes a count then the records, and Load reads them back, leaving the list empty on damage.
 */
#include "soccerclasses/people/youth.h"

#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/match/squadtraining.h"
#include "soccerclasses/people/availableyouth.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/peoplemessages.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Rows are by position index 0-3 and columns by report kind 1-3 (skills, physical, both), as
// TrainAndReport indexes them.
constexpr int kYouthImprovedIds[4][3] = {
    {33325, 33326, 33327}, {33328, 33329, 33330}, {33331, 33332, 33333}, {33372, 33373, 33374}};
constexpr int kYouthDeclinedIds[4][3] = {
    {33375, 33376, 33377}, {33378, 33379, 33380}, {33381, 33382, 33383}, {33384, 33385, 33386}};
constexpr int kYouthReportCode = 64;
constexpr int kYouthDeclineCode = 65;
constexpr unsigned kYouthInfoButton = 61018;
// The answer given by the box's third button.
constexpr int kYouthRejectAnswer = 2;

// Sets bit 1 when any entry of the first group moved in the asked direction, and bit 2 when any
// entry of the second group did. Example: passing up and pace down gives 1 when up is true and 2
// when up is false.
int ChangeKind(const std::array<int, 5>& a1, const std::array<int, 5>& b1, const std::array<int, 5>& a2,
               const std::array<int, 5>& b2, bool up) {
    auto moved = [up](const std::array<int, 5>& a, const std::array<int, 5>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (up ? b[i] > a[i] : b[i] < a[i]) return true;
        return false;
    };
    return (moved(a1, b1) ? 1 : 0) + (moved(a2, b2) ? 2 : 0);
}

// Entries must stay in the same order between snapshots, because ChangeKind compares them position
// by position.
std::array<int, 5> YouthSkillGroup(const CSoccerPlayer& f) {
    return {f.m_Handling, f.m_Tackling, f.m_Passing, f.m_Shooting, f.m_Heading};
}

std::array<int, 5> YouthPhysicalGroup(const CSoccerPlayer& f) {
    return {f.m_Pace, f.m_Flair, f.m_Strength, f.m_Fitness, f.m_Energy};
}

}  // namespace

// Only the person and football records are copied, the pair that all three types hold.
CYouth::CYouth(const CPlayer& player) {
    m_Person = player.m_Person;
    m_Football.CopyFrom(player.m_Football);
}

CYouth::CYouth(const CAvailableYouth& youth) {
    m_Person = youth.m_Person;
    m_Football.CopyFrom(youth.m_Football);
}

// Load reads in the same order: person first, then football.
void CYouth::Save(FILE* f) const {
    m_Person.Save(f);
    m_Football.Save(f);
}

void CYouth::Load(FILE* f) {
    m_Person.Load(f);
    m_Football.Load(f);
}

// Column 0 is the name, with this youth as the row's pointer; column 1 is the age, 2 the position
// letter, and 3 to 12 the ten ratings in the order listed. Rows are coloured by position only when
// world data exists.
void CYouth::FillListRow(CListRows& list, uintptr_t data) const {
    const CSoccerPlayer& f = m_Football;
    const int row = list.AddRow(GetName(), 0, reinterpret_cast<uintptr_t>(this), data);
    list.SetItemNumber(row, 1, m_Person.GetAge());
    list.SetItem(row, 2, platform::LoadString(f.GetPositionLetterId()));
    int col = 3;
    for (int v : {int(f.m_Ability), int(f.m_Handling), int(f.m_Tackling), int(f.m_Passing), int(f.m_Dribbling),
                  int(f.m_Shooting), int(f.m_Heading), int(f.m_Pace), int(f.m_Strength), int(f.m_Flair)})
        list.SetItemNumber(row, col++, v);
    if (CWorldData* w = GetWorldData()) list.SetRowColour(row, w->GetListColour(f.GetPosition()));
}

void CYouth::GetContractDemands(CContractOffer& offer, const CClub& club) const {
    // A youth is never treated as a free agent, and money is scaled to the club's country.
    m_Football.GetContractDemands(offer, m_Person.GetAge(), false, MoneyScaleOf(club.GetCountry()));
}

// The reply starts with a decimal code (1 accepts, 4 to 9 name the objection) followed by the
// message. The demands d, and in one case the offer o, are changed in place so that the next round
// starts from them.
std::string CYouth::AnswerContractOffer(CContractOffer& d, const CClub& club, CContractOffer& o) const {
    const std::string name = GetName();
    const MoneyScale m = MoneyScaleOf(club.GetCountry());
    const int age = m_Person.GetAge();
    auto reply = [&](int code, unsigned id) { return platform::StrPrintf("%d", code) + platform::FormatMessageId(id, {name}); };
    auto accept = [&] {
        std::string text = "1";  // appended, not prefixed: GCC 12 misreports a prefix (bug 105329)
        text += platform::FormatMessageId(26, {name, static_cast<int>(o.m_Years), club.GetName()});
        return text;
    };
    // An offer that matches every demand exactly is accepted at once, before any demand moves.
    if (o.m_WeeklyWage == d.m_WeeklyWage && o.m_Years == d.m_Years && o.m_SigningOnFee == d.m_SigningOnFee)
        return accept();
    const double minFee = m_Football.GetMinimumSigningFee(age, false, m);
    // Each later round halves the gap between the demanded fee and the minimum: a minimum of
    // 10,000 and a demand of 30,000 become a demand of 20,000 before the offer is checked.
    d.m_SigningOnFee = minFee + (d.m_SigningOnFee - minFee) / 2;
    if (o.m_SigningOnFee < minFee && o.m_SigningOnFee < d.m_SigningOnFee) return reply(4, 16);
    if (o.m_SigningOnFee > m_Football.GetMaximumSigningFee(age, false, m)) return reply(5, 17);
    // An offer of more than nine seasons is refused, and the demanded years drop by a random
    // amount.
    if (o.m_Years > 9) {
        d.m_Years -= Random(d.m_Years);
        return reply(9, 27);
    }
    const double w = m_Football.GetMinimumWage(age, m);
    // Below the minimum wage, the demanded wage halves its gap to that minimum.
    if (o.m_WeeklyWage < w) {
        d.m_WeeklyWage = w + (d.m_WeeklyWage - w) / 2;
        return reply(6, 14);
    }
    // An offer above the demand is refused when Random(10) draws below 7, and the demand moves
    // halfway to the minimum wage.
    if (d.m_WeeklyWage < o.m_WeeklyWage && Random(10) < 7) {
        d.m_WeeklyWage = w + (d.m_WeeklyWage - w) / 2;
        return reply(7, 15);
    }
    const double W = m_Football.GetMaximumWage(age, m);
    // Above the maximum wage, the demand is set to that maximum.
    if (o.m_WeeklyWage > W) {
        d.m_WeeklyWage = W;
        return reply(7, 15);
    }
    // Only a shorter offer than asked makes him ask for more seasons.
    if (o.m_Years != d.m_Years && (o.m_Years > Random(50) || o.m_Years < 1)) {
        // Here the offer, not the demand, gains seasons.
        o.m_Years += Random(o.m_Years);
        return reply(8, 28);
    }
    return accept();
}

void CYouth::Train(const CClub& club, int& improved, int& declined) {
    // These snapshots, taken before training, are what ChangeKind compares the trained ratings
    // against.
    const auto skills = YouthSkillGroup(m_Football);
    const auto physical = YouthPhysicalGroup(m_Football);
    const CSoccerSquadTraining* t = club.GetSquadTraining();
    // Squad training settings 1 and 2 are divided by 40. A club without squad training uses 20 and
    // 10, giving 0.5 and 0.25.
    const double general = (t ? t->GetSetting(1) : 20) / 40.0;
    const double specific = (t ? t->GetSetting(2) : 10) / 40.0;
    m_Football.Train(m_Person.GetAge(), general, specific);
    improved = ChangeKind(skills, YouthSkillGroup(m_Football), physical,
                          YouthPhysicalGroup(m_Football), true);
    declined = ChangeKind(skills, YouthSkillGroup(m_Football), physical,
                          YouthPhysicalGroup(m_Football), false);
}

CYouth* CYouthList::GetAt(int i) const {
    // An out-of-range index gives nullptr instead of reading past the vector.
    if (i < 0 || i >= GetSize()) return nullptr;
    return youths_[static_cast<size_t>(i)].get();
}

int CYouthList::Add(std::unique_ptr<CYouth> youth) {
    youths_.push_back(std::move(youth));
    // The new youth is last, so its index is the size minus one.
    return GetSize() - 1;
}

void CYouthList::AddRandomYouth(const CCountry& country, const CPopularity& row, int position) {
    // A full squad takes no new youth and reports nothing.
    if (GetSize() >= kCapacity) return;
    auto y = std::make_unique<CYouth>();
    y->m_Person.InitRandomYoungster(country);
    y->m_Football.Reset();
    // The youngster plays where a random player of the country plays; the
    // position given picks the row's ability entry.
    const CPlayer* model = country.GetRandomPlayer();
    // If the country yields no player, a random position is used instead.
    const int plays = model ? model->GetPosition() : Random(3);
    // The position is clamped to 0-3 before it is narrowed to a byte.
    y->m_Football.GenerateForCountry(y->m_Person.GetAge(), plays, row, static_cast<uint8_t>(std::clamp(position, 0, 3)));
    youths_.push_back(std::move(y));
}

void CYouthList::GenerateYouths(const CCountry& country, const CPopularity& row, int position) {
    // Thirteen chances, each taken when Random(10) draws below 7. AddRandomYouth stops at
    // kCapacity, so this path never fills more than 12 places.
    for (int k = 0; k < 13; ++k)
        if (Random(10) < 7) AddRandomYouth(country, row, position);
}

void CYouth::TrainAndReport(const CClub& club, ReportGate& gate) {
    int improved = 0, declined = 0;
    Train(club, improved, declined);
    // Youths of computer-run clubs still train but get no messages.
    if (!club.IsHumanManaged()) return;
    // Youths whose skills did not move pass a throttle, so that the coach
    // does not report on every quiet week.
    const bool skillsMoved = (improved & 1) || (declined & 1);
    if (!skillsMoved) {
        // The first quiet youth of a pass draws the gate from the squad size; a squad of 20 draws
        // Random(19) + 1. Quiet youths are held back until the running count passes the gate, and
        // then the gate goes to 255 for the rest of the pass.
        if (gate.gate < 0) gate.gate = Random(std::max(1, static_cast<int>(club.GetSquadSize())) - 1) + 1;
        if (++gate.quietCount <= gate.gate) return;
        gate.gate = 255;
    }
    // Positions above 3 share the last table row, and the report kind minus one picks the column.
    const int pos = std::min(m_Football.GetPosition(), 3);
    // An improvement report takes precedence over a decline, and a decline is reported only when
    // HasDeclined also agrees.
    if (improved)
        SendMessageToHuman(club, kYouthReportCode, GetName(),
                           platform::LoadString(kYouthImprovedIds[pos][improved - 1]));
    else if (declined && m_Football.HasDeclined())
        SendMessageToHuman(club, kYouthDeclineCode, GetName(),
                           platform::LoadString(kYouthDeclinedIds[pos][declined - 1]));
}

void CYouth::OfferContractPrompt(const CClub& club, int squadSize) {
    // The Random(5) draw happens before the status check, for the reason given in the comment
    // below.
    if (squadSize >= 30 || m_Person.GetAge() != 18 || Random(5) != 1) return;
    // Refused once, he is not asked about again: he leaves at the season's
    // end. The day's draw stays, so that a refusal moves no later draw.
    if (m_Person.GetStatus() == CPerson::kStatusNoTalks) return;
    const CManager* manager = club.GetManagerObject();
    const std::string managerName = manager ? manager->GetName() : std::string();
    const std::string text = platform::FormatMessageId(25, {managerName, GetName()});
    CUserDeskScope desk(club);
    // Yes opens the youth's info screen and then shows the box again. No opens the signing page,
    // and the third button records the refusal.
    for (;;) {
        const int answer = UserMessageBoxTextEx(text, kBoxThreeButtons, 0, platform::LoadString(kYouthInfoButton),
                                                platform::LoadString(940), platform::LoadString(521), kNoPicture,
                                                kNoTrophy, kDivisionTrophy, "");
        if (answer == kAnswerYes) {
            GetUserPort().RunScreenModal(60, this, kPersonListYouths, 0, 0);
            continue;
        }
        if (answer == kAnswerNo) {
            // Signed on the page, he is gone from the list.
            GetUserPort().RunScreenModal(62, this, 0, kPersonListYouths, 0);
            return;
        }
        // "Reject Offer" (the third button answers 2). A youth has no
        // contract to talk over: his status holds the refusal, and goes with
        // him in the saved game. Unanswered, nothing is decided.
        if (answer == kYouthRejectAnswer) m_Person.SetStatus(CPerson::kStatusNoTalks);
        return;
    }
}

void CYouthList::TrainAll(const CClub& club) {
    // Only a human manager's youths are coached week by week.
    if (!club.IsHumanManaged()) return;
    // The gate starts fresh for each pass, while the quiet count lives in the list and carries
    // over from week to week.
    CYouth::ReportGate gate{-1, quietCount_};
    for (const auto& y : youths_) y->TrainAndReport(club, gate);
}

void CYouthList::OfferContracts(const CClub& club) {
    if (!club.IsHumanManaged()) return;
    // A youth signed on the page his box opens leaves the list while it is
    // walked: walk a copy, and pass over any youth no longer in the list.
    // He joins the squad too, so each youth reads its size afresh: a squad
    // he filled has no room for the next.
    std::vector<const CYouth*> asked;
    asked.reserve(youths_.size());
    for (const auto& y : youths_) asked.push_back(y.get());
    // FindIndex answers 0xFFFF for a youth who is no longer in the list.
    for (const CYouth* y : asked)
        if (const int at = FindIndex(y); at != 0xFFFF)
            youths_[size_t(at)]->OfferContractPrompt(club, static_cast<int>(club.GetSquadSize()));
}

void CYouthList::SeasonEnd() {
    // Walking backwards keeps the indexes of unvisited youths valid while later ones are erased.
    for (int i = GetSize() - 1; i >= 0; --i) {
        youths_[static_cast<size_t>(i)]->m_Person.EndSeason();
        // The check comes after EndSeason, so a youth is removed only when his updated age is
        // above 18.
        if (youths_[static_cast<size_t>(i)]->m_Person.GetAge() > 18) youths_.erase(youths_.begin() + i);
    }
}

// Ownership passes to the caller; a bad index gives nullptr and leaves the list unchanged.
std::unique_ptr<CYouth> CYouthList::RemoveAt(int index) {
    if (index < 0 || index >= GetSize()) return nullptr;
    auto y = std::move(youths_[static_cast<size_t>(index)]);
    youths_.erase(youths_.begin() + index);
    return y;
}

// The returned pointer is dropped at once, which destroys the youth.
void CYouthList::DeleteAt(int index) { RemoveAt(index); }

int CYouthList::FindIndex(const CYouth* youth) const {
    for (int i = 0; i < GetSize(); ++i)
        if (youths_[static_cast<size_t>(i)].get() == youth) return i;
    // Not found is 0xFFFF, not -1, and OfferContracts tests for exactly this value.
    return 0xFFFF;
}

void CYouthList::Save(FILE* f) const {
    // Writes the count first, in the form Load reads back.
    SaveInt32(f, GetSize());
    for (const auto& y : youths_) y->Save(f);
}

void CYouthList::Load(FILE* f) {
    youths_.clear();
    const int32_t n = LoadCount(f, 100);
    // A count above 255 is rejected before any record is read.
    if (n > 255) {
        MarkGameFileDamaged("a youth squad beyond reason");
        return;
    }
    for (int i = 0; i < n && !GameFileDamaged(); ++i) {
        auto y = std::make_unique<CYouth>();
        y->Load(f);
        youths_.push_back(std::move(y));
    }
    // Damage partway through drops every youth already read, leaving no half-loaded squad.
    if (GameFileDamaged()) youths_.clear();
}
