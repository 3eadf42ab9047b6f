/*
 * Reads, checks and draws from career paths. Each path is a weight byte followed by 25 gain
 * doubles and 25 loss doubles. The list file holds an int32 count, the int32 second-group start,
 * and then the paths. Load rejects and clears a list that fails Check. The pickers draw within one
 * group by treating the weights as rising cumulative thresholds.
 */
#include "soccerclasses/people/careerpath.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>

#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"

void CSoccerPlayerCareerPath::Read(FILE* f) {
    // Fields are read as weight, gains, then losses, and Write uses the same order.
    m_Weight = LoadByte(f);
    for (double& g : m_Gain) g = LoadDouble(f);
    for (double& l : m_Loss) l = LoadDouble(f);
}

void CSoccerPlayerCareerPath::Write(FILE* f) const {
    SaveByte(f, m_Weight);
    for (double g : m_Gain) SaveDouble(f, g);
    for (double l : m_Loss) SaveDouble(f, l);
}

CSoccerPlayerCareerPathList::~CSoccerPlayerCareerPathList() {
    while (!paths_.empty()) paths_.pop_back();
}

std::string CSoccerPlayerCareerPathList::Check() const {
    const int n = GetSize();
    // The start must leave both groups non-empty.
    if (m_SecondGroupStart < 1 || m_SecondGroupStart >= n)
        return "the second group does not start inside the list";
    // Weights must never fall and must end at 100 or more, so each weight is a cumulative
    // threshold: 30, 70, 100 splits the draws into bands of 30, 40 and 30.
    auto groupReaches100 = [&](int first, int end) {
        int last = 0;
        for (int i = first; i < end; ++i) {
            if (paths_[i].m_Weight < last) return false;
            last = paths_[i].m_Weight;
        }
        return last >= 100;
    };
    if (!groupReaches100(0, m_SecondGroupStart) || !groupReaches100(m_SecondGroupStart, n))
        return "a group's weights do not rise to 100";
    // Every factor must be finite and non-negative.
    for (const auto& p : paths_)
        for (int a = 0; a < CSoccerPlayerCareerPath::kAges; ++a)
            if (!std::isfinite(p.m_Gain[a]) || !std::isfinite(p.m_Loss[a]) || p.m_Gain[a] < 0 ||
                p.m_Loss[a] < 0)
                return "a factor is negative or not a number";
    return {};
}

bool CSoccerPlayerCareerPathList::Load(FILE* f) {
    paths_.clear();
    int32_t count = LoadCount(f, CSoccerPlayerCareerPath::kFileBytes);
    m_SecondGroupStart = LoadInt32(f);
    // Reading stops at the first damage. Check runs only on a fully read list, and its message
    // becomes the damage reason.
    for (int i = 0; i < count && !GameFileDamaged(); ++i) {
        paths_.emplace_back().Read(f);
    }
    if (!GameFileDamaged()) {
        if (std::string why = Check(); !why.empty()) MarkGameFileDamaged(why.c_str());
    }
    // On failure the paths are cleared, but the second-group start read earlier is kept.
    if (GameFileDamaged()) {
        paths_.clear();
        return false;
    }
    return true;
}

bool CSoccerPlayerCareerPathList::LoadFile(const std::string& path, std::string* why) {
    bool ok = ReadWholeGameFile(path, [this](FILE* f) { return Load(f); }, why);
    // A failure anywhere in ReadWholeGameFile also leaves the list empty.
    if (!ok) paths_.clear();
    return ok;
}

void CSoccerPlayerCareerPathList::Save(FILE* f) const {
    SaveInt32(f, GetSize());
    SaveInt32(f, m_SecondGroupStart);
    for (const auto& p : paths_) p.Write(f);
}

const CSoccerPlayerCareerPath* CSoccerPlayerCareerPathList::GetAt(int i) const {
    if (i < 0 || i >= GetSize()) return nullptr;
    return &paths_[static_cast<size_t>(i)];
}

uint8_t CSoccerPlayerCareerPathList::PickFrom(int first, int end) const {
    int r = Random(99);
    // The first path in the group whose weight exceeds the draw wins: weights 30, 70, 100 and a
    // draw of 45 pick the second path.
    for (int i = first; i < end; ++i)
        if (paths_[static_cast<size_t>(i)].m_Weight > r) return static_cast<uint8_t>(i);
    // The reading checks make every group reach 100, so this is never hit.
    return static_cast<uint8_t>(std::max(first, end - 1));
}

uint8_t CSoccerPlayerCareerPathList::PickCareerPath() const {
    return PickFrom(0, m_SecondGroupStart);
}

uint8_t CSoccerPlayerCareerPathList::PickCareerPathFromSecondGroup() const {
    return PickFrom(m_SecondGroupStart, GetSize());
}

CSoccerPlayerCareerPathList::CSoccerPlayerCareerPathList(const std::string& gamePath) {
    FILE* f = OpenDataFile(gamePath);
    // Load's result is ignored here, and CloseDataFile receives the file together with the path.
    Load(f);
    CloseDataFile(f, gamePath);
}
