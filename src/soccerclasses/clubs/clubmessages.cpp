// The club's words to its human manager and its country's news: finding
// the manager's user, money in the club's currency, news and inbox items.
#include "platform/msgformat.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

// Computer-run clubs get null at once. Otherwise every user slot is scanned and the first user
// whose manager index equals manager_ is returned; null if none matches.
CHumanManager* CClub::GetHumanManager() const {
    if (!IsHumanManaged()) return nullptr;
    CUserList& users = GetWorldData()->GetUserList();
    for (int u = 0; u < CUserList::kSlots; ++u)
        if (users.GetAt(u)->GetManagerIndex() == manager_) return users.GetAt(u);
    return nullptr;
}

// Empty when the club has no manager object.
std::string CClub::GetManagerName() const {
    const CManager* m = GetManagerObject();
    return m ? m->GetName() : std::string();
}

// Uses the country's money format; with no country the amount is printed with no decimals, so
// 1234.56 becomes "1235".
std::string CClub::FormatMoney(double amount) const {
    std::string out;
    if (const CCountry* c = GetCountry()) c->FormatMoney(out, amount);
    else out = platform::StrPrintf("%.0f", amount);
    return out;
}

// Dropped silently when no human user is found, as are the inbox calls below.
void CClub::SendMessageToHuman(const std::string& text) {
    if (CHumanManager* h = GetHumanManager()) h->AddNews(text);
}

// The desk scope is held until the box is answered, and the box's answer is returned.
int CClub::ManagerBox(const std::string& text, unsigned type) const {
    CUserDeskScope desk(*this);
    return UserMessageBoxText(text, type, manager_, ManagerFace());
}

int CClub::ManagerBox(unsigned stringId, unsigned type) const {
    CUserDeskScope desk(*this);
    return UserMessageBox(stringId, type, manager_, ManagerFace());
}

void CClub::AddInboxMessage(uint8_t code, const std::string& t1, const std::string& t2, const std::string& t3,
                            int32_t id) {
    if (CHumanManager* h = GetHumanManager()) h->AddMessage(code, t1, t2, t3, id);
}

void CClub::RemoveInboxMessages(uint8_t code, int32_t id) {
    if (CHumanManager* h = GetHumanManager()) h->RemoveMessages(code, id);
}

// Nothing is posted for a club with no country.
void CClub::PostCountryNews(const std::string& text) {
    if (CCountry* c = GetCountry()) c->AddNews(text, 0);
}
