/*
 * Each UserPort call is passed unchanged to the wrapped port and its result is returned, so a
 * derived test port replaces only the calls it cares about and every other call behaves as the
 * inner port's does.
 */
#pragma once
// A user port that hands every call to another one (the shell's): a test
// overrides the calls it watches or answers itself.
#include <string>

#include "soccerclasses/world/userport.h"

namespace testsupport {

class ForwardingPort : public UserPort {
public:
    // Only a reference is held: the inner port must outlive this one, and it cannot be rebound
    // later.
    explicit ForwardingPort(UserPort& inner) : inner_(inner) {}
    int ShowMessageBox(const MessageBoxRequest& request) override { return inner_.ShowMessageBox(request); }
    int RunScreenModal(int screen, void* object, intptr_t v1, intptr_t v2, intptr_t v3) override {
        return inner_.RunScreenModal(screen, object, v1, v2, v3);
    }
    void ShowProgress(int total, const std::string& text, int step, int flag) override {
        inner_.ShowProgress(total, text, step, flag);
    }
    void StepProgress() override { inner_.StepProgress(); }
    void SetProgressText(const std::string& text) override { inner_.SetProgressText(text); }
    int GetCurrentScreenId() override { return inner_.GetCurrentScreenId(); }
    void UpdateStatusBar() override { inner_.UpdateStatusBar(); }
    void FillTree(int kind) override { inner_.FillTree(kind); }
    void SetTreeMode(int mode) override { inner_.SetTreeMode(mode); }
    void PersonDeleted(int kind, int owner, int index) override { inner_.PersonDeleted(kind, owner, index); }
    void ClubsChangedPlaces(int a, int b) override { inner_.ClubsChangedPlaces(a, b); }
    void OpenMatchDayScreen(const std::string& text, const CMatchTime& date, const void* competition,
                            const CDivision* division) override {
        inner_.OpenMatchDayScreen(text, date, competition, division);
    }
    void SendViewCommand(int command) override { inner_.SendViewCommand(command); }
    bool ChooseSaveFile(const SaveFileRequest& request, std::string& path) override {
        return inner_.ChooseSaveFile(request, path);
    }
    // Lets an overriding call do its own work and then still pass the call on to the wrapped port.
    UserPort& Inner() { return inner_; }

private:
    UserPort& inner_;
};

}  // namespace testsupport
