/*
 * Collects what the game's advisors say about each inbox message of one human manager. One probe
 * per section hub page exposes that page's advisor table and fallback without building the page.
 * ReadPersonPage shows the person page for a squad player and for each staff kind, first with an
 * empty inbox and then with one probe message per code, and records each new line together with
 * the string it traces back to. RenderInbox lends the inbox one message at a time to every hub
 * rule and to those recorded texts. Readers lists, by code, every reader and the string it uses.
 * Each method copies the inbox and current user first and restores both before returning.
 */
#include "sweep/advisor_texts.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/club/financescreen.h"
#include "screens/competitions/disciplinescreen.h"
#include "screens/competitions/fixturescreen.h"
#include "screens/competitions/infoscreen.h"
#include "screens/manager/managerscreen.h"
#include "screens/news/newsscreen.h"
#include "screens/player/playerscreen.h"
#include "screens/squad/squadscreen.h"
#include "screens/squad/youthscreen.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/worlddata.h"
#include "soccerclasses/world/userport.h"

namespace sweephubs {

// A hub's advisor table and fallback are the page's own, kept for the page;
// a class made for the sweep opens them without building the page.
class HubProbe {
public:
    virtual ~HubProbe() = default;
    virtual const std::vector<HubAdvisorRule>& Rules() const = 0;
    virtual void Fallback(const CEmployee& advisor, CHumanManager& user, HubPanelLines& lines) = 0;
};

// Opened derives from Page and re-declares AdvisorRules and AdvisorFallback in its public part, so
// the probe can call them. Page must therefore be default-constructible and must not be final.
template <class Page>
class HubProbeOf final : public HubProbe {
public:
    const std::vector<HubAdvisorRule>& Rules() const override { return m_Page.AdvisorRules(); }
    void Fallback(const CEmployee& advisor, CHumanManager& user, HubPanelLines& lines) override {
        m_Page.AdvisorFallback(advisor, user, lines);
    }

private:
    struct Opened final : Page {
        using Page::AdvisorFallback;
        using Page::AdvisorRules;
    };
    // The page is built together with its probe, which happens inside the constructor's add lambda
    // after g_nScreenId has been set for that page.
    Opened m_Page;
};

}  // namespace sweephubs

namespace {

using Message = CHumanManager::AdvisorMessage;

// The lines of `with` that `without` does not hold, each taken once.
std::vector<std::string> Less(const std::vector<std::string>& with, std::vector<std::string> without) {
    // A multiset difference in the order of `with`: each match erases one copy from `without`, so
    // with {a,a,b} and without {a} the result is {a,b}. `without` is a by-value copy, so the
    // caller's vector is untouched.
    std::vector<std::string> out;
    for (const std::string& line : with) {
        auto it = std::find(without.begin(), without.end(), line);
        if (it != without.end()) without.erase(it);
        else out.push_back(line);
    }
    return out;
}

// Replaces the manager's whole inbox with `inbox`, in order. The probes call it before every ask
// because the pages read the live inbox, and a fallback may post messages of its own.
void Install(CHumanManager& h, const std::vector<Message>& inbox) {
    h.ClearMessages();
    for (const Message& m : inbox) h.AddMessage(m.code, m.text1, m.text2, m.text3, m.id);
}

// The probe's inserts, and every string of the table as they make it: a
// line read off a page with them names the string it was made from.
const std::string kMarks[3] = {"{1}", "{2}", "{3}"};

// Built once, on first use. When two strings format to the same line, emplace keeps the id met
// first in the table's iteration order, whereas IdsOf keeps them all.
const std::map<std::string, unsigned>& StringsByProbe() {
    static const std::map<std::string, unsigned> kByLine = [] {
        std::map<std::string, unsigned> out;
        for (const auto& [id, text] : platform::StringTable())
            out.emplace(platform::FormatMessageId(id, {kMarks[0], kMarks[1], kMarks[2]}), id);
        return out;
    }();
    return kByLine;
}

// Every string a line read with the probe's inserts may come from: "48025",
// "32976/48025" when two strings have the same words, "0" for none.
std::string IdsOf(const std::string& said) {
    static const std::map<std::string, std::string> kIds = [] {
        std::map<std::string, std::string> out;
        for (const auto& [id, text] : platform::StringTable()) {
            // operator[] starts a new line's ids empty, so the first id gets no slash; ids 10 then
            // 20 with identical words give "10" and then "10/20".
            std::string& ids = out[platform::FormatMessageId(id, {kMarks[0], kMarks[1], kMarks[2]})];
            ids += (ids.empty() ? "" : "/") + std::to_string(id);
        }
        return out;
    }();
    const auto it = kIds.find(said);
    // A line built from several strings, or carrying inserts other than the marks, matches no key.
    return it == kIds.end() ? "0" : it->second;
}

// Compares the index with each of the club's kSquadSlots squad ids. A negative index, such as the
// -1 that staff probes pass, is never in the squad.
bool InSquad(const CClub& club, int32_t playerIndex) {
    if (playerIndex < 0) return false;
    for (int s = 0; s < CHumanManager::kSquadSlots; ++s)
        if (club.GetPlayerId(s) == playerIndex) return true;
    return false;
}

// Keeps the lines GetMessages hands over, in the order it adds them.
class Lines : public CMessageLines {
public:
    void AddLine(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

}  // namespace

// The name is the "where" prefix of every line the hub's advisors say.
struct AdvisorTexts::Hub {
    std::string name;
    std::unique_ptr<sweephubs::HubProbe> probe;
};

AdvisorTexts::AdvisorTexts() {
    // A page class reads the screen number as it is made.
    const int screenBefore = g_nScreenId;
    // Sets the global before make() runs so that each page's constructor sees its own hub page
    // number. The order of the adds is the order in which hubs are asked and their rows are built.
    auto add = [this](const char* name, int screen, auto make) {
        g_nScreenId = screen;
        m_Hubs.push_back(std::make_unique<Hub>(Hub{name, make()}));
    };
    add("squad", CSquadScreen::kHubPage, [] { return std::make_unique<sweephubs::HubProbeOf<CSquadScreen>>(); });
    add("youth", CYouthScreen::kHubPage, [] { return std::make_unique<sweephubs::HubProbeOf<CYouthScreen>>(); });
    add("transfers", CPlayerScreen::kHubPage, [] { return std::make_unique<sweephubs::HubProbeOf<CPlayerScreen>>(); });
    add("finance", CFinanceScreen::kHubPage, [] { return std::make_unique<sweephubs::HubProbeOf<CFinanceScreen>>(); });
    add("fixtures", CFixtureScreen::kHubPage, [] { return std::make_unique<sweephubs::HubProbeOf<CFixtureScreen>>(); });
    add("info", CInfoScreen::kHubPage, [] { return std::make_unique<sweephubs::HubProbeOf<CInfoScreen>>(); });
    add("discipline", CDisciplineScreen::kHubPage, [] { return std::make_unique<sweephubs::HubProbeOf<CDisciplineScreen>>(); });
    add("manager", CManagerScreen::kHubPage, [] { return std::make_unique<sweephubs::HubProbeOf<CManagerScreen>>(); });
    add("news", CNewsScreen::kHubPage, [] { return std::make_unique<sweephubs::HubProbeOf<CNewsScreen>>(); });
    // Puts the screen id back as it was before any page was built.
    g_nScreenId = screenBefore;
}

AdvisorTexts::~AdvisorTexts() = default;

std::string AdvisorTexts::ReadPersonPage(CScreenManager& manager, CWorldData& w, int slot) {
    // Cleared so that a second read replaces the recorded texts instead of adding to them.
    m_Person.clear();
    CHumanManager& h = *w.GetUser(slot);
    CClub* club = h.GetClub();
    // Returns before the inbox or current user is touched, so there is nothing to restore.
    if (!club) return "person page not read: the manager has no club";
    const std::vector<Message> kept = h.GetInbox();
    const int userBefore = w.GetCurrentUserIndex();
    // The page speaks for the current user, so the desk's manager is made current for the read.
    w.SetCurrentUser(slot);
    std::string note = "person page read for " + club->GetName() + ":";

    // Reads the page `show` leaves, once with an empty inbox and once with
    // each code, the probe's message naming `id`.
    auto read = [&](const std::string& where, int32_t id, bool ownWords, const std::function<void()>& show,
                    const std::function<std::vector<std::string>()>& shown) {
        // The baseline: the lines the section shows with no message at all.
        Install(h, {});
        show();
        const std::vector<std::string> base = shown();
        int found = 0;
        // Every code from 1 to 255 is installed alone, with the three marks as its texts and `id`
        // as its id. A line absent from the baseline is then that code's words, and its string id
        // is 0 when StringsByProbe cannot trace it.
        for (int code = 1; code <= 255; ++code) {
            Install(h, {Message{static_cast<uint8_t>(code), kMarks[0], kMarks[1], kMarks[2], id}});
            show();
            for (const std::string& line : Less(shown(), base)) {
                const auto it = StringsByProbe().find(line);
                m_Person.push_back({static_cast<uint8_t>(code), where, it == StringsByProbe().end() ? 0u : it->second,
                                    line, ownWords});
                ++found;
            }
        }
        note += " " + where + " " + std::to_string(found) + " texts;";
    };

    // Player Comment, on a man of his squad.
    const CPlayer* man = nullptr;
    // Takes the first squad slot that holds a player.
    for (int s = 0; s < CHumanManager::kSquadSlots && !man; ++s) man = club->GetPlayer(s);
    if (man) {
        // The player's list index is used as the message id, so Player Comment is probed as if the
        // message names this man.
        const int32_t index = w.GetPlayerList().FindIndex(man);
        manager.OpenPersonPage(reinterpret_cast<intptr_t>(man), kPersonListPlayers);
        // When the opened page is not a CPlayerScreen, the section is skipped and adds no count to
        // the note.
        if (auto* page = dynamic_cast<CPlayerScreen*>(manager.GetCurrentPage()))
            read("person/Player Comment", index, true, [page] { page->ShowSubPage(CPlayerScreen::kPlayerComment); },
                 [page] { return page->GetPersonPanelLines(); });
    }
    // Each kind of staff's comments, on the first of the kind.
    for (uint8_t kind = 0; kind <= CBasicEmployee::kAssistantManager; ++kind) {
        // Takes the first staff member of this job kind. The kinds run from 0 through
        // kAssistantManager inclusive.
        CEmployee* e = nullptr;
        for (int i = 0; i < club->Staff().GetSize() && !e; ++i)
            if (CEmployee* s = club->Staff().GetAt(i); s && s->m_JobKind == kind) e = s;
        if (!e) {
            // A blank employee is given the kind only so that its job title can be read for the
            // note.
            CEmployee named;
            named.m_JobKind = kind;
            note += " no " + named.GetJobTitle() + " at the club;";
            continue;
        }
        manager.OpenPersonPage(reinterpret_cast<intptr_t>(e), kPersonListStaff);
        // Staff comments are probed with id -1 and the page's current subpage re-shown. Their
        // texts are recorded as not the man's own words.
        if (auto* page = dynamic_cast<CPlayerScreen*>(manager.GetCurrentPage()))
            read("person/" + e->GetJobTitle(), -1, false, [page] { page->ShowSubPage(page->GetSubPage()); },
                 [page] { return page->GetPersonPanelLines(); });
    }
    // Hands back the inbox as it was and the previously current user.
    Install(h, kept);
    w.RestoreCurrentUser(userBefore);
    return note;
}

std::vector<std::vector<AdvisorRender>> AdvisorTexts::RenderInbox(CWorldData& w, int slot) {
    CHumanManager& h = *w.GetUser(slot);
    const std::vector<Message> inbox = h.GetInbox();
    // One list per inbox message, in inbox order. An empty inbox returns before the current user
    // is changed.
    std::vector<std::vector<AdvisorRender>> out(inbox.size());
    if (inbox.empty()) return out;
    const int userBefore = w.GetCurrentUserIndex();
    // The pages speak for the desk's manager and his club.
    w.SetCurrentUser(slot);

    // Every hub's every advisor, as the hub's panel asks him.
    std::map<uint8_t, CEmployee> advisors;
    // Each rule's advisor is a blank employee of the rule's job kind, shared across hubs. The
    // inbox is reinstalled before every rule because an ask may post to it. The fallback runs only
    // when AskRule returns false.
    auto ask = [&](const std::vector<Message>& with) {
        std::vector<std::pair<std::string, std::vector<std::string>>> said;
        for (const auto& hub : m_Hubs)
            for (const HubAdvisorRule& rule : hub->probe->Rules()) {
                CEmployee& advisor = advisors[rule.jobKind];
                advisor.m_JobKind = rule.jobKind;
                Install(h, with);
                HubPanelLines lines(nullptr);
                if (!CSectionHub::AskRule(h, rule, lines)) hub->probe->Fallback(advisor, h, lines);
                // Entries come in hub order and then rule order, the same on every call, so index
                // k of `said` and of `base` name the same advisor.
                said.emplace_back(hub->name + "/" + advisor.GetJobTitle(), lines.Lines());
            }
        return said;
    };
    const auto base = ask({});
    const CClub* club = h.GetClub();
    for (size_t i = 0; i < inbox.size(); ++i) {
        const Message& m = inbox[i];
        const auto said = ask({m});
        // Only the lines this message adds to an advisor's empty-inbox words are kept for it.
        for (size_t k = 0; k < said.size() && k < base.size(); ++k)
            for (const std::string& line : Less(said[k].second, base[k].second)) out[i].push_back({said[k].first, line});
        // The person page, by its own inbox call with the arguments it gives.
        for (const PersonText& t : m_Person) {
            if (t.code != m.code) continue;
            // Player Comment is recorded only for the man the probe named. A message whose id is
            // not one of this club's squad gets a placeholder row instead of words.
            if (t.ownWords && !(club && InSquad(*club, m.id))) {
                out[i].push_back({t.where, "[not shown: the message names no man of his squad]"});
                continue;
            }
            Install(h, {m});
            Lines lines;
            // Called with the message installed alone, the recorded string id, and the message's
            // id for own words or -1 otherwise: the same arguments the read used.
            h.GetMessages(m.code, t.textId, lines, nullptr, t.ownWords ? m.id : -1);
            for (const std::string& line : lines.lines) out[i].push_back({t.where, line});
        }
    }
    Install(h, inbox);
    w.RestoreCurrentUser(userBefore);
    return out;
}

std::vector<std::string> AdvisorTexts::Readers(CWorldData& w, const std::vector<int>& slots) {
    using Row = std::pair<int, std::string>;  // the code, the line
    // Each row is "code | where | ids | text" with newlines flattened, so one reader takes one
    // output line. The code is kept beside it for sorting.
    auto line = [](int code, const std::string& where, const std::string& ids, const std::string& text) {
        std::string out = std::to_string(code) + " | " + where + " | " + ids + " | " + text;
        std::replace(out.begin(), out.end(), '\n', ' ');
        return Row{code, out};
    };
    // The hubs' readers as one desk hears them: the tables, then what the
    // page's own code says of a message of each code that the tables do not.
    auto hubs = [&](int slot) {
        std::vector<Row> rows;
        CHumanManager& h = *w.GetUser(slot);
        const std::vector<Message> kept = h.GetInbox();
        const int userBefore = w.GetCurrentUserIndex();
        // The desk's manager is made current and his inbox saved, because every ask below
        // overwrites the inbox.
        w.SetCurrentUser(slot);
        std::map<uint8_t, CEmployee> advisors;
        for (const auto& hub : m_Hubs)
            for (const HubAdvisorRule& rule : hub->probe->Rules()) {
                CEmployee& advisor = advisors[rule.jobKind];
                advisor.m_JobKind = rule.jobKind;
                const std::string who = hub->name + "/" + advisor.GetJobTitle();
                // The page's own code is read for the codes its table leaves out.
                std::set<int> listed;
                // Group 0 carries no label, and later groups are numbered from 1: g=1 gives
                // "(group 2)".
                for (size_t g = 0; g < rule.groups.size(); ++g)
                    for (const HubAdvisorText& t : rule.groups[g]) {
                        rows.push_back(line(t.code, who + (g == 0 ? "" : " (group " + std::to_string(g + 1) + ")"),
                                            std::to_string(t.textId), platform::LoadString(t.textId)));
                        listed.insert(t.code);
                    }
                // A fallback code of 0 means the rule has none.
                if (rule.fallback.code != 0) {
                    rows.push_back(line(rule.fallback.code, who + " (fallback)", std::to_string(rule.fallback.textId),
                                        platform::LoadString(rule.fallback.textId)));
                    listed.insert(rule.fallback.code);
                }
                auto say = [&](const std::vector<Message>& with) {
                    Install(h, with);
                    HubPanelLines lines(nullptr);
                    if (!CSectionHub::AskRule(h, rule, lines)) hub->probe->Fallback(advisor, h, lines);
                    return lines.Lines();
                };
                const std::vector<std::string> base = say({});
                // A fallback of the page's own posts its code as it speaks
                // (the fixtures hub's fan): his lines of an empty inbox.
                for (const Message& posted : h.GetInbox()) {
                    // A code the table already lists is skipped. Otherwise every empty-inbox line
                    // is given to the code the empty ask posted, and that code is marked listed so
                    // the sweep below does not probe it again.
                    if (listed.count(posted.code)) continue;
                    for (const std::string& said : base)
                        rows.push_back(line(posted.code, who + " (fallback, page code)", IdsOf(said), said));
                    listed.insert(posted.code);
                }
                for (int code = 1; code <= 255; ++code) {
                    if (listed.count(code)) continue;
                    for (const std::string& said :
                         Less(say({Message{static_cast<uint8_t>(code), kMarks[0], kMarks[1], kMarks[2], -1}}), base)) {
                        const std::string ids = IdsOf(said);
                        // The first id before any slash is taken: "12/34" gives 12. "0" gives 0,
                        // and the row then keeps the probed line instead of loading a string.
                        const unsigned first = static_cast<unsigned>(std::stoul(ids.substr(0, ids.find('/'))));
                        rows.push_back(line(code, who + " (page code)", ids, first ? platform::LoadString(first) : said));
                    }
                }
            }
        // The saved inbox and current user are restored before the next desk is read.
        Install(h, kept);
        w.RestoreCurrentUser(userBefore);
        return rows;
    };
    std::vector<std::vector<Row>> heard;
    std::vector<std::string> tags;
    for (int slot : slots) {
        const CClub* club = w.GetUser(slot)->GetClub();
        const CDivision* d = club ? club->GetDivision() : nullptr;
        heard.push_back(hubs(slot));
        // A desk whose club is missing or not in a top division is tagged as lower divisions.
        tags.push_back(d && d->IsTopDivision() ? " [top division]" : " [lower divisions]");
    }
    std::vector<Row> rows;
    for (size_t k = 0; k < heard.size(); ++k)
        for (const Row& r : heard[k]) {
            size_t at = 0;
            // Counts how many desks' lists contain the row, not how many times it occurs in them.
            for (const auto& other : heard) at += std::find(other.begin(), other.end(), r) != other.end();
            if (at == heard.size()) {
                // A row heard at every desk is kept once, from the first desk. Otherwise each desk
                // that hears it keeps its own copy with its tag, so with two desks a row heard
                // only at the second is kept once, tagged.
                if (k == 0) rows.push_back(r);
                continue;
            }
            // "code | where | id | words": the mark goes after the reader.
            std::string l = r.second;
            // The second " | " ends the where field, so the tag lands right after the reader's
            // name.
            const size_t cut = l.find(" | ", l.find(" | ") + 3);
            l.insert(cut, tags[k]);
            rows.push_back({r.first, l});
        }
    // Person-page rows are added once, untagged, as they were read off the page.
    for (const PersonText& t : m_Person) rows.push_back(line(t.code, t.where, std::to_string(t.textId), t.read));
    // A stable sort orders by code while keeping the order built above within each code.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (auto& [code, l] : rows) out.push_back(std::move(l));
    return out;
}
