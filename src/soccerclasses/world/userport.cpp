/*
 * Holds the one port pointer for the program and the free functions that model code calls to show
 * message boxes. Each helper fills a MessageBoxRequest, loading the text from the string table
 * when it is given an id, and passes it to the installed port. With no port installed, a fallback
 * prints the text to standard error and answers with the first button. SetUserPort(nullptr) brings
 * the fallback back.
 */
#include "soccerclasses/world/userport.h"

#include <cstdio>

#include "platform/stringtable.h"

namespace {

// Without a shell there is nobody to ask: say it and take the first button.
class StderrPort : public UserPort {
public:
    // Only message boxes give output here. All other requests are dropped, and modal screens
    // return 0.
    int ShowMessageBox(const MessageBoxRequest& r) override {
        std::fprintf(stderr, "%s\n", r.text.c_str());
        return FirstButtonAnswer(r.type);
    }
    int RunScreenModal(int, void*, intptr_t, intptr_t, intptr_t) override { return 0; }
    void ShowProgress(int, const std::string&, int, int) override {}
    void StepProgress() override {}
    int GetCurrentScreenId() override { return 0; }
    void UpdateStatusBar() override {}
    void FillTree(int) override {}
    void SetTreeMode(int) override {}
    void OpenMatchDayScreen(const std::string&, const CMatchTime&, const void*, const CDivision*) override {}
    void SendViewCommand(int) override {}
    // Nobody to choose: as if cancelled.
    bool ChooseSaveFile(const SaveFileRequest&, std::string&) override { return false; }
};

// Returned by reference, so that SetUserPort and GetUserPort share the one pointer.
UserPort*& Installed() {
    static UserPort* port = nullptr;
    return port;
}

int Show(MessageBoxRequest r) { return GetUserPort().ShowMessageBox(r); }

}  // namespace

// Only the low four bits choose the buttons, so higher flags such as kBoxEnterDeclines do not
// matter. kBoxYesNo 0x34 gives 4 and answers kAnswerYes; kBoxNotice 0x30 gives 0 and answers
// kAnswerOk.
int FirstButtonAnswer(unsigned type) {
    switch (type & 0xF) {
        case 3:  // Yes/No/Cancel-style three buttons
        case 4:  // Yes/No
        case 6:  // four buttons
            return kAnswerYes;
        default:
            return kAnswerOk;
    }
}

UserPort& GetUserPort() {
    // The fallback lasts for the whole program, so a port is always returned.
    static StderrPort fallback;
    return Installed() ? *Installed() : fallback;
}

void SetUserPort(UserPort* port) { Installed() = port; }

int UserMessageBox(unsigned stringId, unsigned type, int picture, const CPerson* person) {
    MessageBoxRequest r;
    r.stringId = stringId;
    r.text = platform::LoadString(stringId);
    r.type = type;
    r.picture = picture;
    r.person = person;
    return Show(std::move(r));
}

int UserMessageBoxWithReason(unsigned stringId, const std::string& reason, unsigned type, int picture) {
    MessageBoxRequest r;
    r.stringId = stringId;
    r.text = platform::LoadString(stringId);
    if (!reason.empty()) r.text += " (" + reason + ")";
    r.type = type;
    r.picture = picture;
    return Show(std::move(r));
}

int UserMessageBoxText(const std::string& text, unsigned type, int picture, const CPerson* person) {
    MessageBoxRequest r;
    r.text = text;
    r.type = type;
    r.picture = picture;
    r.person = person;
    return Show(std::move(r));
}

// The third argument is ignored. Empty labels are skipped, so the labelled buttons close up in
// order: with button2 empty, button3 becomes the second button.
int UserMessageBoxEx(unsigned stringId, unsigned type, int, const std::string& button1, const std::string& button2,
                     const std::string& button3, int picture, int helpCount, int trophy, int leagueTrophyFlag) {
    MessageBoxRequest r;
    r.helpCount = helpCount;
    r.stringId = stringId;
    r.text = platform::LoadString(stringId);
    r.type = type;
    r.picture = picture;
    r.trophy = trophy;
    r.leagueTrophyFlag = leagueTrophyFlag;
    for (const std::string* b : {&button1, &button2, &button3})
        if (!b->empty()) r.buttons.push_back(*b);
    return Show(std::move(r));
}

// Unlike the id-based Ex box, this one sets helpContext, leaves helpCount at its default and has
// stringId 0. It can take a fourth button.
int UserMessageBoxTextEx(const std::string& text, unsigned type, int helpContext, const std::string& button1,
                         const std::string& button2, const std::string& button3, int picture, int trophy,
                         int leagueTrophyFlag, const std::string& button4, const CPerson* person) {
    MessageBoxRequest r;
    r.text = text;
    r.type = type;
    r.picture = picture;
    r.person = person;
    r.trophy = trophy;
    r.leagueTrophyFlag = leagueTrophyFlag;
    r.helpContext = helpContext;
    for (const std::string* b : {&button1, &button2, &button3, &button4})
        if (!b->empty()) r.buttons.push_back(*b);
    return Show(std::move(r));
}
