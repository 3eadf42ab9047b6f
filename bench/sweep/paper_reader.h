#pragma once
// A country's newspaper of the day, read as a player reads it: the paper
// page built headless for the country, each page turned to with its own
// button, every label written out as the page shows it; beside it what the
// day really held (the newspaper events the headlines are made from, the
// day's results, the tables' heads and foots, the country's news), the
// headlines the day made, and which of them reached a page.
#include <cstdio>

class CCountry;
class CScreenManager;
class CWorldData;

class PaperReader {
public:
    explicit PaperReader(CScreenManager& manager) : m_Manager(manager) {}
    void Read(CWorldData& w, CCountry& country, FILE* out);

private:
    CScreenManager& m_Manager;
};
