#pragma once
// What every advisor who speaks of an inbox message says of it, in the words
// of the pages that show him.
//
// The section hubs are asked live: each hub's own advisor table and its own
// fallback, for each kind of advisor it lists, run over the manager's inbox
// lent to hold that one message (the tables depend on where his club
// stands, so they are asked for him, on the day). What a hub's advisor says
// with the message, less what he says with an empty inbox, is what he says
// of the message.
//
// The person page keeps its tables to itself: its Player Comment and its
// staff comments are read off the page once, headless, with one message of
// each code in the inbox, and each line found is traced back to the string
// it was made from. A message is then put in those strings' words with the
// formatting the page's inbox call uses.
#include <memory>
#include <string>
#include <vector>

#include "soccerclasses/career/humanmanager.h"

class CScreenManager;
class CWorldData;

struct AdvisorRender {
    std::string where;  // "squad/Head Coach", "person/Player Comment"
    std::string text;
};

class AdvisorTexts {
public:
    AdvisorTexts();
    ~AdvisorTexts();
    AdvisorTexts(const AdvisorTexts&) = delete;
    AdvisorTexts& operator=(const AdvisorTexts&) = delete;

    // Reads the person page's tables off the page, shown over user `slot`'s
    // club; a line on what was read, for the outputs' heads.
    std::string ReadPersonPage(CScreenManager& manager, CWorldData& w, int slot);

    // What each advisor says of each message of user `slot`'s inbox, in
    // inbox order; the inbox is lent for the probes and given back as it was.
    std::vector<std::vector<AdvisorRender>> RenderInbox(CWorldData& w, int slot);

    // Every code some reader speaks of, each reader and the string he takes
    // for it: "code | squad/Physio | 33064 | words"; the person page's as
    // read off it. A hub's readers are its advisor tables and, asked with
    // one message of each code, what its own code picks from the inbox
    // ("(page code)": the fixtures hub's fan). Both are read for each desk
    // of `slots` (one of a top division, one of a lower); a reader heard at
    // only one is marked "[top division]" or "[lower divisions]". In code
    // order.
    std::vector<std::string> Readers(CWorldData& w, const std::vector<int>& slots);

private:
    struct Hub;
    struct PersonText {
        uint8_t code;
        std::string where;
        unsigned textId;   // 0: the line came from no one string (kept as read)
        std::string read;  // the line as read with the probe's inserts
        bool ownWords;     // Player Comment: only the man the message names says it
    };
    std::vector<std::unique_ptr<Hub>> m_Hubs;
    std::vector<PersonText> m_Person;
};
