#pragma once
// The navigator's tree with the game's panels, painted while a page
// switches the tree off: the league table of the current manager's
// division (kept for the day), his club's card, and his match of the day.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/tree.h"

class CDivision;

class CNavigatorTree : public CTree {
public:
    struct TableRow {
        std::string name;
        int played = -1;
        int points = -1;
        int club = -1;
    };
    static constexpr int kTableRows = 30;

    void RefreshTable(int mode);
    bool IsTableCacheValid() const { return m_bCacheValid != 0; }
    int GetTableCacheDay() const { return m_nCacheDay; }
    int GetTableCacheBuilds() const { return m_nCacheBuilds; }
    const TableRow& GetTableCacheRow(int i) const { return m_Cache[static_cast<size_t>(i)]; }
    // Where the table's first row and each next one are drawn, for a division of `clubs`.
    static int TableRowTop(int row, int clubs);
    const std::string& GetLoadedFlag() const { return m_strFlagLoaded; }
    int GetPanelRowsDrawn() const { return m_nPanelRows; }
    // The division the table was last drawn for, and its clubs drawn, top down.
    const CDivision* GetPanelDivisionDrawn() const { return m_pPanelDivision; }
    const std::vector<int>& GetPanelClubsDrawn() const { return m_PanelClubs; }

protected:
    void DrawPanel(platform::gfx::Canvas& dc) override;

private:
    void DrawTable(platform::gfx::Canvas& dc);
    void DrawClubCard(platform::gfx::Canvas& dc, bool withMatch);
    void PanelText(platform::gfx::Canvas& dc, const platform::gfx::FontRef& font, uint32_t colour, unsigned align,
                   int x, int y, const std::string& text);
    platform::gfx::FontRef PanelFont(bool bold, int points);

    std::array<TableRow, kTableRows> m_Cache{};
    uint8_t m_bCacheValid = 0;
    int m_nCacheDay = -1;
    const CDivision* m_pCacheDivision = nullptr;  // whose clubs the rows are
    int m_nCacheBuilds = 0;
    CXBitmap m_Flag;
    std::string m_strFlagLoaded;
    int m_nPanelRows = 0;
    const CDivision* m_pPanelDivision = nullptr;
    std::vector<int> m_PanelClubs;
};

// The name of the current manager's opponent today (found by club index);
// false when he has no match.
bool TodaysOpponent(std::string& out);
