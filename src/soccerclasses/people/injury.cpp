/*
 * Describes a player's injury or other absence and its day-by-day course, and keeps a club's
 * injuries in a list of reusable slots. A CInjury is filled either from the football-injury table,
 * by drawing against each row's threshold, or from the absence table; some absences turn straight
 * into a football injury kind. DayStep counts down the surgery countdown and the time left, and
 * reports which messages are due. The text methods build names, articles and week counts from the
 * string table. CInjuryList reuses the lowest free slot, so players can refer to an injury by its
 * index, and saves each slot with its own index as a check.
 */
#include "soccerclasses/people/injury.h"

#include <algorithm>
#include <cassert>
#include <cctype>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"

// The rows are in rising threshold order; MakeFootballInjury takes the first row whose threshold
// is above its draw.
const CInjuryKind CInjury::kFootball[kFootballKinds] = {
    {4, 0, 1, 0, 0, 0, 20, 10, 268},    {8, 0, 1, 0, 1, 0, 30, 10, 269},
    {12, 0, 1, 1, 0, 0, 40, 10, 270},   {16, 0, 1, 1, 0, 0, 30, 10, 271},
    {20, 0, 1, 1, 0, 0, 30, 10, 272},   {40, 0, 1, 1, 0, 0, 30, 10, 273},
    {50, 0, 1, 1, 0, 0, 30, 10, 274},   {60, 0, 1, 1, 0, 0, 30, 10, 275},
    {70, 0, 1, 1, 0, 0, 30, 10, 276},   {77, 1, 2, 1, 0, 0, 100, 0, 277},
    {78, 1, 2, 2, 0, 0, 100, 0, 278},   {79, 1, 3, 1, 0, 0, 40, 10, 279},
    {80, 1, 3, 2, 1, 0, 100, 0, 280},   {81, 2, 3, 2, 0, 0, 60, 10, 281},
    {82, 2, 3, 3, 0, 0, 60, 10, 282},   {83, 2, 3, 3, 0, 0, 60, 10, 283},
    {84, 2, 3, 3, 1, 0, 100, 0, 284},   {85, 3, 4, 2, 0, 0, 100, 0, 285},
    {86, 3, 4, 2, 0, 0, 100, 0, 286},   {87, 3, 6, 2, 0, 0, 100, 0, 287},
    {88, 3, 12, 2, 0, 2, 100, 0, 288},  {89, 3, 12, 2, 1, 2, 100, 0, 289},
    {90, 3, 12, 2, 0, 2, 100, 0, 290},  {91, 3, 12, 2, 0, 2, 100, 0, 291},
    {93, 3, 12, 2, 0, 2, 100, 0, 292},  {94, 3, 12, 2, 0, 0, 100, 0, 293},
    {95, 2, 12, 4, 0, 1, 100, 0, 294},  {96, 2, 12, 6, 1, 2, 100, 0, 295},
    {98, 2, 12, 12, 0, 2, 100, 0, 296}, {100, 2, 16, 8, 0, 2, 100, 0, 297},
};

// As with the football table, the first row with a threshold above the draw is taken; a
// becomesKind of -1 keeps the absence as an absence.
const CAbsenceKind CInjury::kAbsences[kAbsenceKinds] = {
    {9, 1, 1, 253, -1, false},  {19, 1, 0, 254, -1, false}, {29, 1, 2, 255, -1, false},
    {39, 1, 0, 260, -1, false}, {49, 1, 2, 261, -1, false}, {59, 1, 0, 262, -1, false},
    {65, 1, 1, 263, 5, false},  {71, 3, 3, 264, 17, false}, {77, 2, 2, 265, 6, false},
    {83, 6, 2, 266, 6, false},  {89, 1, 2, 305, -1, true},  {93, 6, 8, 324, -1, true},
    {97, 1, 1, 325, -1, true},  {100, 2, 2, 326, -1, true},
};

double CInjury::GetFactor() const {
    assert(m_Severity <= 100);
    // Severity is a percentage of lost ability: severity 30 gives a factor of 0.7, and 100 gives
    // 0.
    return (100 - std::min<int>(m_Severity, 100)) / 100.0;
}

void CInjury::SetSeverity(uint8_t s) {
    assert(s <= 100);
    // The clamp keeps the value within 0..100 in builds where the assert is off.
    m_Severity = std::min<uint8_t>(s, 100);
}

uint8_t CInjury::GetWeeksEstimate() const {
    // An injury whose time has run out has no weeks left, whatever the
    // recovery draw was.
    if (m_TimeLeft <= 1) return m_TimeLeft;
    // Time left counts in halves of a week: 9 left gives an estimate of 4 weeks.
    return static_cast<uint8_t>(m_TimeLeft / 2);
}

uint8_t CInjury::GetTotalWeeks() const {
    // Days out is halved the same way, except that 1 is counted as a whole week; time 9 with 7
    // days out gives 4 + 3 = 7.
    int out = m_DaysOut == 1 ? 1 : m_DaysOut / 2;
    return static_cast<uint8_t>(std::min(255, GetWeeksEstimate() + out));
}

const CInjuryKind& CInjury::FootballKind() const {
    // A kind past the table is clamped to the last row, so a bad value cannot read outside it.
    return kFootball[std::min<int>(m_Kind, kFootballKinds - 1)];
}

std::string CInjury::GetText(bool full) const {
    // Absences have a name only in the full text; the short text is empty.
    if (m_Absence) return full ? platform::LoadString(kAbsences[std::min<int>(m_Kind, kAbsenceKinds - 1)].messageId) : "";
    return platform::LoadString(FootballKind().nameId);
}

namespace {
std::string_view InjuryArticle(const CInjuryKind& kind, std::string_view name) {
    if (kind.noArticle) return {};
    // An empty name is tested as a space and so takes "a".
    const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(name.empty() ? ' ' : name[0])));
    // Only the first letter is tested: a vowel gives "an", anything else "a".
    return std::string_view("aeiou").find(first) != std::string_view::npos ? "an" : "a";
}
}  // namespace

std::string_view CInjury::GetArticle() const {
    // Absences never take an article.
    if (m_Absence) return {};
    return InjuryArticle(FootballKind(), platform::LoadString(FootballKind().nameId));
}

bool CInjury::FindArticle(std::string_view name, std::string_view& article) {
    // The first kind whose name matches is used, and the article is left as it was when none
    // matches.
    for (const CInjuryKind& kind : kFootball)
        if (platform::LoadString(kind.nameId) == name) {
            article = InjuryArticle(kind, name);
            return true;
        }
    return false;
}

std::string CInjury::GetNameWithArticle() const {
    const std::string_view article = GetArticle();
    const std::string name = GetText(false);
    return article.empty() ? name : std::string(article) + " " + name;
}

std::string CInjury::GetNameCapitalised() const {
    std::string s = GetText(false);
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

namespace {
std::string WeeksText(int weeks) {
    if (weeks <= 1) return platform::LoadString(317);
    return platform::FormatMessageId(318, {weeks});
}
}  // namespace

std::string CInjury::GetTimeText() const { return WeeksText(GetWeeksEstimate()); }

std::string CInjury::GetTotalTimeText() const { return WeeksText(GetTotalWeeks()); }

std::string CInjury::GetStatusText() const {
    // The texts without an article take the name with its own.
    const bool a = m_Absence || GetArticle() == "a";
    const int weeks = GetWeeksEstimate();
    // Article-less kinds also go the "an" way, so their name goes in without an article.
    const std::string name = a ? GetText(false) : GetNameWithArticle();
    // Up to one week left uses the single-week message, otherwise the message with a count.
    if (weeks <= 1) return platform::FormatMessageId(a ? 320 : 319, {name});
    return platform::FormatMessageId(a ? 322 : 321, {weeks, name});
}

void CInjury::MakeFootballInjury(int group, int physio) {
    int kind = 0;
    do {
        // The draw repeats until it lands in the requested group; a group of 4 or more takes the
        // first draw.
        int r = Random(99);
        // A draw above every threshold falls to the last row.
        kind = kFootballKinds - 1;
        for (int k = 0; k < kFootballKinds; ++k) {
            if (kFootball[k].threshold > r) {
                kind = k;
                break;
            }
        }
    } while (group < 4 && kFootball[kind].group != group);
    const CInjuryKind& k = kFootball[kind];
    m_Kind = static_cast<uint8_t>(kind);
    m_Absence = 0;
    m_ShownInLists = 1;
    m_DaysOut = 0;
    m_SurgeryMessage = -1;
    m_SurgeryCountdown = k.surgery;
    // A row with severity below 100 adds a draw over its spread and is capped at 100; a row at 100
    // stays at 100.
    m_Severity = k.severity < 100 ? static_cast<uint8_t>(std::min(100, k.severity + Random(k.spread))) : 100;
    // Time is doubled, plus one half-week: a base of 3 with an extra of 1 gives 9.
    const int time = (k.baseTime + Random(k.extraTime)) * 2 + 1;
    m_TimeLeft = static_cast<uint8_t>(std::min(255, time));

    // The physio's rating minus a draw decides the modifier; a result between -24 and 25 leaves it
    // at 0.
    const int d = physio - Random(100);
    int mod = 0;
    if (d < -49) {
        // A poor result lengthens long injuries by 4 and others by 2, leaving any time below 5
        // untouched; for example d = -60 with time 25 gives -4.
        mod = time > 20 ? -4 : (time >= 5 && time <= 8) ? -2 : time < 5 ? 0 : -2;
    } else if (d <= -25) {
        // A middling poor result spares anything under 9.
        mod = time > 20 ? -4 : time < 9 ? 0 : -2;
    } else if (d >= 26) {
        // A good result shortens by 4 from 21 up, by 2 from 5 to 20, and not at all below 5.
        mod = time >= 21 ? 4 : (time >= 5 && time <= 8) ? 2 : time < 5 ? 0 : 2;
    }
    m_RecoveryModifier = static_cast<int8_t>(mod);
}

uint32_t CInjury::MakeAbsence(bool* newspaper) {
    const int r = Random(100);
    int kind = kAbsenceKinds - 1;
    for (int k = 0; k < kAbsenceKinds; ++k) {
        if (kAbsences[k].threshold > r) {
            kind = k;
            break;
        }
    }
    const CAbsenceKind& a = kAbsences[kind];
    m_Severity = 100;
    m_Absence = 1;
    // Only the absences that heal as football injuries show in injury lists.
    m_ShownInLists = a.becomesKind >= 0 ? 1 : 0;
    m_DaysOut = 0;
    m_SurgeryCountdown = 0;
    m_SurgeryMessage = -1;
    m_RecoveryModifier = 0;
    // Unlike football injuries this time is not doubled: it is the base plus a draw plus one.
    m_TimeLeft = static_cast<uint8_t>(a.baseTime + Random(a.extraTime) + 1);
    m_Kind = static_cast<uint8_t>(kind);
    if (newspaper) *newspaper = a.newspaper;
    // Such an absence keeps its message but from now on is stored and healed as the given football
    // kind.
    if (a.becomesKind >= 0) {
        m_Kind = static_cast<uint8_t>(a.becomesKind);
        m_Absence = 0;
    }
    // The absence's message id is returned even when it has turned into a football injury.
    return a.messageId;
}

int CInjury::RecoveryTextId(int modifier) {
    switch (modifier) {
        case 4: return 791;
        case 2: return 790;
        case -2: return 789;
        case -4: return 788;
        // A modifier other than ±2 or ±4 takes the default text.
        default: return 323;
    }
}

CInjury::DayNews CInjury::DayStep() {
    DayNews news;
    if (m_SurgeryCountdown) {
        // The surgery draw happens only on the day the countdown reaches zero.
        if (--m_SurgeryCountdown == 0) {
            const int r = Random(100);
            int time = m_TimeLeft;
            // Of a draw below 100, under 5 adds 4 or more, under 10 adds 2 or more, under 90
            // leaves the time as it is, under 95 takes off 2, and the rest take off 4.
            if (r < 5) {
                news.surgeryTextId = 794;
                time += Random(4) + 4;
            } else if (r < 10) {
                news.surgeryTextId = 795;
                time += Random(2) + 2;
            } else if (r < 90) {
                news.surgeryTextId = 793;
            } else if (r < 95) {
                news.surgeryTextId = 796;
                time -= 2;
            } else {
                time -= 4;
            }
            // A good operation shortens the time but never ends it on the spot.
            m_TimeLeft = static_cast<uint8_t>(std::clamp(time, 1, 255));
            // The surgery message is kept in the injury so it can be saved and shown after the day
            // itself.
            m_SurgeryMessage = news.surgeryTextId;
        }
    }
    if (m_TimeLeft) --m_TimeLeft;
    // Days out stops at 255 instead of wrapping to 0.
    if (m_DaysOut < 255) ++m_DaysOut;
    // Recovery news is reported when the time runs out, except for a football injury of kind 0.
    if (m_TimeLeft == 0 && !(m_Kind == 0 && !m_Absence)) {
        news.recoveryTextId = RecoveryTextId(m_RecoveryModifier);
        news.footballInjury = !m_Absence;
    }
    return news;
}

void CInjury::Save(FILE* f) const {
    SaveByte(f, m_Kind);
    SaveByte(f, m_Severity);
    SaveByte(f, m_TimeLeft);
    SaveByte(f, m_SurgeryCountdown);
    // The signed modifier is saved as its byte pattern and cast back on load.
    SaveByte(f, static_cast<uint8_t>(m_RecoveryModifier));
    SaveByte(f, m_ShownInLists);
    SaveByte(f, m_Absence);
    SaveByte(f, m_DaysOut);
    // The fields are saved in a fixed order that Load reads back one for one.
    SaveInt32(f, m_SurgeryMessage);
}

void CInjury::Load(FILE* f) {
    m_Kind = LoadByte(f);
    m_Severity = LoadByte(f);
    m_TimeLeft = LoadByte(f);
    m_SurgeryCountdown = LoadByte(f);
    m_RecoveryModifier = static_cast<int8_t>(LoadByte(f));
    m_ShownInLists = LoadByte(f);
    m_Absence = LoadByte(f);
    m_DaysOut = LoadByte(f);
    m_SurgeryMessage = LoadInt32(f);
    const int kinds = m_Absence ? kAbsenceKinds : kFootballKinds;
    // The kind is checked against the table that applies to it: the absence table or the football
    // table.
    if (m_Kind >= kinds || m_Severity > 100) MarkGameFileDamaged("an injury outside its tables");
}

int CInjuryList::NewInjury() {
    auto blank = std::make_unique<CInjury>();
    // No slot below firstFree_ is empty, so the search can start there.
    for (size_t i = firstFree_; i < slots_.size(); ++i) {
        if (!slots_[i]) {
            slots_[i] = std::move(blank);
            firstFree_ = i + 1;
            return static_cast<int>(i);
        }
    }
    slots_.push_back(std::move(blank));
    // After an append every slot is taken, so the next search starts at the end.
    firstFree_ = slots_.size();
    return GetSize() - 1;
}

void CInjuryList::Remove(int index) {
    if (index < 0 || index >= GetSize()) return;
    slots_[static_cast<size_t>(index)].reset();
    // A freed slot below the hint becomes the new starting point, which keeps the hint's rule.
    firstFree_ = std::min(firstFree_, static_cast<size_t>(index));
}

void CInjuryList::DropUnheld(const CPlayerList& players) {
    // A slot is kept only if some player's injury index points at it; out-of-range indexes are
    // ignored.
    std::vector<uint8_t> held(slots_.size(), 0);
    for (int i = 0; i < players.GetSize(); ++i)
        if (const CPlayer* p = players.GetAt(i); p && p->m_Injury >= 0 && p->m_Injury < GetSize())
            held[static_cast<size_t>(p->m_Injury)] = 1;
    for (int i = 0; i < GetSize(); ++i)
        if (!held[static_cast<size_t>(i)]) Remove(i);
}

void CInjuryList::Save(FILE* f) const {
    SaveInt32(f, GetSize());
    for (int i = 0; i < GetSize(); ++i) {
        const CInjury* in = slots_[static_cast<size_t>(i)].get();
        // Each stored slot is written with its own index, an empty one with -1, so Load can detect
        // a shifted file.
        SaveInt32(f, in ? i : -1);
        if (in) in->Save(f);
    }
}

void CInjuryList::Load(FILE* f) {
    slots_.clear();
    // The hint is reset to 0, which is always valid whatever the loaded gaps are.
    firstFree_ = 0;
    const int32_t n = LoadCount(f, 4);
    slots_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n && !GameFileDamaged(); ++i) {
        const int32_t marker = LoadInt32(f);
        if (marker == -1) continue;
        // A marker that is neither -1 nor this slot's index means the data is out of step, and
        // loading stops.
        if (marker != i) {
            MarkGameFileDamaged("an injury slot out of place");
            break;
        }
        auto in = std::make_unique<CInjury>();
        in->Load(f);
        slots_[static_cast<size_t>(i)] = std::move(in);
    }
    // On damage all slots are dropped, so no half-loaded injuries stay referenced by index.
    if (GameFileDamaged()) slots_.clear();
}
