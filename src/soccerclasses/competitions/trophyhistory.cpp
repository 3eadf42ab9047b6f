/*
 * Records a club's honours, each with a title, a detail, an extra text, a picture number and one
 * of four kinds; it writes and reads them in a save and shows them as rows with trophy pictures.
 * The two Add methods choose the kind from the winner or runner-up role and the isCup flag. The
 * kind then decides the picture folder and the column that holds the detail.
 */
#include "soccerclasses/competitions/trophyhistory.h"

#include "platform/msgformat.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/listrows.h"

// The number is zero-padded to two digits; a number above 99 gives three digits.
std::string CTrophyHistory::GetPicturePath() const {
    return platform::StrPrintf(IsCup() ? "gfx\\trophies\\cup\\trophy%02d.bmp" : "gfx\\trophies\\division\\trophy%02d.bmp",
                               m_Picture);
}

void CTrophyHistoryList::AddWinnerHonour(const std::string& title, const std::string& extra, const std::string& detail,
                                         uint8_t picture, uint8_t isCup) {
    // Only isCup equal to 1 makes a cup honour; any other value, 2 included, makes a league
    // honour.
    m_Items.push_back(std::make_unique<CTrophyHistory>(title, extra, detail, picture,
                                                       isCup == 1 ? CTrophyHistory::kCupWin : CTrophyHistory::kLeagueTitle));
}

void CTrophyHistoryList::AddRunnerUpHonour(const std::string& title, const std::string& extra,
                                           const std::string& detail, uint8_t picture, uint8_t isCup) {
    m_Items.push_back(std::make_unique<CTrophyHistory>(
        title, extra, detail, picture, isCup == 1 ? CTrophyHistory::kCupRunnerUp : CTrophyHistory::kLeagueRunnerUp));
}

// The strings are written as title, detail, extra: the field order, not the constructor's. Load
// reads them in the same order.
void CTrophyHistoryList::Save(FILE* f) const {
    SaveInt32(f, GetSize());
    for (const auto& h : m_Items) {
        h->m_Title.Save(f);
        h->m_Detail.Save(f);
        h->m_Extra.Save(f);
        SaveByte(f, h->m_Picture);
        SaveByte(f, h->m_Kind);
    }
}

// Existing entries are reused, and only new slots are created; a count below 1 empties the list. A
// bad kind is flagged, but the entry is kept and reading goes on.
void CTrophyHistoryList::Load(FILE* f) {
    int32_t n = LoadCount(f, 14);
    if (n < 1) {
        m_Items.clear();
        return;
    }
    m_Items.resize(static_cast<size_t>(n));
    for (auto& h : m_Items) {
        if (!h) h = std::make_unique<CTrophyHistory>();
        h->m_Title.Load(f);
        h->m_Detail.Load(f);
        h->m_Extra.Load(f);
        h->m_Picture = LoadByte(f);
        h->m_Kind = LoadByte(f);
        // Kinds beyond the four have no picture folder or column.
        if (h->m_Kind > CTrophyHistory::kCupRunnerUp) MarkGameFileDamaged("honour kind");
    }
}

void CTrophyHistoryList::FillListControl(CListRows& rows) const {
    rows.ResetContent();
    // Rows tall enough for the trophy pictures.
    if (!m_Items.empty()) rows.SetRowSetting(5);
    for (const auto& h : m_Items) {
        int row = rows.AddRow("", 0, 0, 0);
        rows.SetRowColour(row, 0xFFFFFF);
        rows.SetItemBitmap(row, 0, h->GetPicturePath());
        rows.SetItem(row, 1, h->m_Title);
        // Any kind other than a title or a cup win puts the detail in column 3.
        bool won = h->m_Kind == CTrophyHistory::kLeagueTitle || h->m_Kind == CTrophyHistory::kCupWin;
        rows.SetItem(row, won ? 2 : 3, h->m_Detail);
    }
}
