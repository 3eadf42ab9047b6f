#pragma once
// What stood at each manager's desk at the end of a day, beside the boxes
// and messages of that day: whether he is still in post, at which club, his
// contract's years, the board's confidence, the bank balance and the squad's
// size. A box's words are checked against it (bench/sweep/check_boxes_paper.py).
#include <cstdio>

class CWorldData;

// One line a manager who has joined: "date | M3 | club | contract 2 | board
// 41 | balance -12000 | squad 27", or "date | M3 | out of work".
void WriteDeskFacts(CWorldData& w, int joined, FILE* out);
