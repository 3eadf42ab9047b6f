/*
 * Answers the model's user requests without a user and records each request for a test to read
 * back. ScriptedUserPort installs itself as the global port when built and reinstalls the port it
 * replaced when destroyed, so nested instances must end in reverse order of creation. A message
 * box takes its answer from the in-order queue, then from the per-id queue, then from its first
 * button. A run counter ends the program when one box keeps coming back with no progress between.
 * RecordingListRows keeps each row as one text per column, plus a colour and two data words.
 */
#include "soccerclasses/world/scriptedport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/stringtable.h"

// The current port is saved before it is replaced, so the destructor can put it back.
ScriptedUserPort::ScriptedUserPort() : m_Previous(&GetUserPort()) { SetUserPort(this); }

ScriptedUserPort::~ScriptedUserPort() { SetUserPort(m_Previous); }

bool ScriptedUserPort::Asked(unsigned stringId) const {
    for (const auto& b : m_Boxes)
        if (b.stringId == stringId) return true;
    return false;
}

bool ScriptedUserPort::AskedText(const std::string& fragment) const {
    for (const auto& b : m_Boxes)
        if (b.text.find(fragment) != std::string::npos) return true;
    return false;
}

int ScriptedUserPort::ShowMessageBox(const MessageBoxRequest& request) {
    // A box counts as a repeat only when both its id and its full text match the last one. Three
    // identical boxes in a row give m_Running 1, 2 and 3, and a different box brings it back to 1.
    const bool again = !m_Boxes.empty() && m_Boxes.back().stringId == request.stringId &&
                       m_Boxes.back().text == request.text;
    m_Running = again ? m_Running + 1 : 1;
    if (m_Running > kEndlessRepeats) {
        std::fprintf(stderr, "scripted port: a box asked %d times running, its answer never ends it:\n%s\n",
                     m_Running, request.text.c_str());
        std::fflush(stderr);
        std::abort();
    }
    // The box is recorded before it is answered, so Boxes() also lists the boxes that were
    // answered by default.
    m_Boxes.push_back(request);
    // The AnswerNext queue comes before the by-id table, and each scripted answer is used only
    // once.
    if (!m_Next.empty()) {
        int a = m_Next.front();
        m_Next.pop_front();
        return a;
    }
    auto it = m_ById.find(request.stringId);
    // Boxes with id 0 carry text the caller built, so they never use the by-id table, even when
    // AnswerId(0, ...) has been set.
    if (request.stringId != 0 && it != m_ById.end() && !it->second.empty()) {
        int a = it->second.front();
        it->second.pop_front();
        return a;
    }
    return FirstButtonAnswer(request.type);
}

// A screen with no AnswerScreen entry gives 0. Scripted screen results are not used up, so the
// same screen always returns the same result.
int ScriptedUserPort::RunScreenModal(int screen, void* object, intptr_t value1, intptr_t value2, intptr_t value3) {
    m_ScreenCalls.push_back({screen, object, value1, value2, value3});
    auto it = m_Screens.find(screen);
    return it == m_Screens.end() ? 0 : it->second;
}

// The request is logged even when no answer is queued. On any false return, `path` is left as it
// was.
bool ScriptedUserPort::ChooseSaveFile(const SaveFileRequest& request, std::string& path) {
    m_FileDialogs.push_back(request);
    if (m_FileAnswers.empty()) return false;
    std::string answer = m_FileAnswers.front();
    m_FileAnswers.pop_front();
    if (answer.empty()) return false;
    path = answer;
    return true;
}

void ScriptedUserPort::ShowProgress(int total, const std::string& text, int step, int) {
    // A progress line means the model has moved on, so the repeat count starts again, as it also
    // does in StepProgress.
    m_Running = 0;
    m_ProgressTexts.push_back(text);
    m_ProgressLines.push_back(step);
    m_ProgressCounts.push_back(total);
}

// Row lookup with a bounds check: the setters below do nothing for a row out of range and never
// grow the list.
RecordingListRows::Row* RecordingListRows::At(int row) {
    return row >= 0 && row < static_cast<int>(m_Rows.size()) ? &m_Rows[static_cast<size_t>(row)] : nullptr;
}

void RecordingListRows::ResetContent() {
    m_Rows.clear();
    ++m_Resets;
}

int RecordingListRows::AddRow(const std::string& text, uint8_t, uintptr_t data1, uintptr_t data2) {
    Row r;
    // As in the real list, a new row holds its text in every column.
    r.cells.assign(static_cast<size_t>(m_Columns), text);
    r.data1 = data1;
    r.data2 = data2;
    m_Rows.push_back(std::move(r));
    return static_cast<int>(m_Rows.size()) - 1;
}

// The new row is appended, then rotated into place. Inserting X at 1 into A,B,C gives A,X,B,C. A
// row below 0, or at or past the old size, leaves the new row at the end.
int RecordingListRows::InsertRow(int row, const std::string& text, uint8_t style, uintptr_t data1, uintptr_t data2) {
    const int last = AddRow(text, style, data1, data2);
    if (row < 0 || row >= last) return last;
    std::rotate(m_Rows.begin() + row, m_Rows.end() - 1, m_Rows.end());
    return row;
}

bool RecordingListRows::SetItem(int row, int column, const std::string& text, uint8_t, uintptr_t data1,
                                uintptr_t data2) {
    Row* r = At(row);
    // A column outside the width given to the constructor (16 by default) returns false and
    // changes nothing.
    if (!r || column < 0 || column >= m_Columns) return false;
    r->cells[static_cast<size_t>(column)] = text;
    // As in the real list, the row's data lives in its first cell.
    if (column == 0) {
        r->data1 = data1;
        r->data2 = data2;
    }
    return true;
}

bool RecordingListRows::SetItemFromId(int row, int column, unsigned stringId, uint8_t style, uintptr_t data1,
                                      uintptr_t data2) {
    // The id is looked up in the string table, so the cell records the text that would be shown,
    // not the id.
    return SetItem(row, column, platform::LoadString(stringId), style, data1, data2);
}

bool RecordingListRows::SetItemNumber(int row, int column, int number, uint8_t style, uintptr_t data1,
                                      uintptr_t data2) {
    // Numbers are stored in decimal, so -3 becomes "-3".
    return SetItem(row, column, std::to_string(number), style, data1, data2);
}

void RecordingListRows::SetRowColour(int row, uint32_t colour) {
    if (Row* r = At(row)) r->colour = colour;
}

void RecordingListRows::SetRowData(int row, uintptr_t data1, uintptr_t data2) {
    if (Row* r = At(row)) {
        r->data1 = data1;
        r->data2 = data2;
    }
}

void RecordingListRows::SetRowData1(int row, uintptr_t data) {
    if (Row* r = At(row)) r->data1 = data;
}

void RecordingListRows::SetRowData2(int row, uintptr_t data) {
    if (Row* r = At(row)) r->data2 = data;
}
