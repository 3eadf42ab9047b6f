/*
 * Keeps a federation's id, its two names, the world indices of its member countries and the world
 * indices of its cups. The startup record (id and names) comes from the federation data file, and
 * a saved game stores that same record followed by members and cups. Queries turn member indices
 * into countries through the world's country list, and cup indices into cups through the world's
 * federation cups. The list's constructor builds one federation per startup record, so a later
 * Load needs those federations already in place, in the same order.
 */
#include "soccerclasses/world/federation.h"

#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

// Field order is one byte of id, then the two names, and must stay in step with
// WriteStartupRecord.
void CFederation::ReadStartupRecord(FILE* file) {
    m_Id = LoadByte(file);
    m_Name.Load(file);
    m_SecondName.Load(file);
}

void CFederation::WriteStartupRecord(FILE* file) const {
    SaveByte(file, m_Id);
    m_Name.Save(file);
    m_SecondName.Save(file);
}

void CFederation::Save(FILE* file) const {
    WriteStartupRecord(file);
    m_Members.Save(file);
    m_Cups.Save(file);
}

// Reads in exactly the order Save writes; any change to one must be made to both.
void CFederation::Load(FILE* file) {
    ReadStartupRecord(file);
    m_Members.Load(file);
    m_Cups.Load(file);
}

CCountry* CFederation::GetCountryByRank(uint8_t rank) const {
    CCountry* found = nullptr;
    const CCountryList& countries = GetWorldData()->GetCountryList();
    // No break: a later member with the same rank replaces an earlier one, so the last match is
    // returned.
    for (uint32_t id : m_Members) {
        CCountry* c = countries.GetAt(static_cast<int>(id));
        if (c && c->GetFederationRank() == rank) found = c;
    }
    return found;
}

bool CFederation::IsClubEntered(int club) const {
    for (int i = 0; i < m_Cups.GetSize(); ++i)
        if (const CFederationCup* cup = GetCup(i); cup && cup->HasEntrant(club)) return true;
    return false;
}

void CFederation::PassCountryClubRange(const CCountry& country, CExtDWordArray& out) const {
    const int first = country.FirstClubIndex(), last = country.LastClubIndex();
    // A country with no clubs (negative first index) or a reversed range adds nothing.
    if (first < 0 || last < first) return;
    for (int i = 0; i < m_Cups.GetSize(); ++i) {
        const CFederationCup* cup = GetCup(i);
        if (!cup) continue;
        for (int e = 0; e < cup->m_Entrants.GetSize(); ++e) {
            const auto club = static_cast<int32_t>(cup->m_Entrants.GetAt(e));
            // Example: with range 10..14 and entrants {12, 3, 12}, 3 lies outside and the second
            // 12 is already in out, so only one 12 is appended.
            if (club >= first && club <= last && out.Find(static_cast<uint32_t>(club)) < 0)
                out.Add(static_cast<uint32_t>(club));
        }
    }
}

CCountry* CFederation::GetRandomOtherCountry(const CCountry* a, const CCountry* b) const {
    const CCountryList& countries = GetWorldData()->GetCountryList();
    auto suitable = [&](uint32_t id) {
        const CCountry* c = countries.GetAt(static_cast<int>(id));
        return c && c != a && c != b && c->GetDivisionCount() > 0;
    };
    bool any = false;
    // This first pass guarantees a suitable member exists; without it the drawing loop below would
    // never end.
    for (uint32_t id : m_Members) any = any || suitable(id);
    if (!any) return nullptr;
    for (;;) {
        uint32_t id = m_Members.GetRandomElement();
        if (suitable(id)) return countries.GetAt(static_cast<int>(id));
    }
}

CFederationList::CFederationList() {
    FILE* f = OpenDataFile(kFederationFile);
    Read(f);
    CloseDataFile(f, kFederationFile);
}

void CFederationList::Read(FILE* file) {
    RemoveAll();
    // 1 + 4 + 4 bytes is the smallest record, so a count the rest of the file cannot hold is
    // damage and yields zero. Example: two records need 18 bytes, and with 10 bytes left nothing
    // is read.
    int32_t n = LoadCount(file, 1 + 4 + 4);
    // Stops at the first damaged record so that no further fields are read from a broken file.
    for (int32_t i = 0; i < n && !GameFileDamaged(); ++i) {
        auto fed = std::make_unique<CFederation>();
        fed->ReadStartupRecord(file);
        Add(std::move(fed));
    }
}

void CFederationList::WriteStartupFile(FILE* file) const {
    // The count goes first, as Read expects it through LoadCount.
    SaveInt32(file, GetSize());
    for (const auto& f : *this) f->WriteStartupRecord(file);
}

void CFederationList::AddCountry(uint32_t country, int federation) {
    if (CFederation* f = GetAt(federation)) f->AddMember(country);
}

void CFederationList::Save(FILE* file) const {
    // No count is written: Load walks the federations already in the list and reads one full
    // record for each.
    for (const auto& f : *this) f->Save(file);
}

void CFederationList::Load(FILE* file) {
    for (const auto& f : *this) f->Load(file);
}

CFederationCup* CFederation::GetCup(int i) const {
    CWorldData* w = GetWorldData();
    // Cups hold byte indices into the world's federation cups, and an index outside this
    // federation's cups yields null.
    if (!w || i < 0 || i >= m_Cups.GetSize()) return nullptr;
    return w->GetFederationCup(m_Cups.GetAt(i));
}
