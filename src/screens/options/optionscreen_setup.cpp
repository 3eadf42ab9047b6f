// The new-manager set-up: Manager Generation (97), the club choice (90)
// and Manager Confirmation (61), with the face builder.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/cp1252.h"
#include "platform/msgformat.h"
#include "platform/profile.h"
#include "platform/stringtable.h"
#include "platform/window/messages.h"
#include "platform/window/ui.h"
#include "screens/options/optionscreen.h"
#include "screens/title/titlescreen.h"
#include "shell/mainframe.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/setupstate.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/cuttext.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"
#include "ui/xbutton.h"
#include "ui/xedit.h"
#include "ui/xmessages.h"
#include "ui/xstatic.h"

using namespace platform::win;

namespace {

// Control ids and positions of Manager Generation; the note over the nationality field is a label
// found by its corner.
constexpr uint32_t kNameField = 21474;
constexpr uint32_t kNationalityField = 21476;
constexpr int kNationalityNoteX = 314, kNationalityNoteY = 163;
constexpr uint32_t kAgeFieldId = 21475;
constexpr int kFaceX = 450, kFaceY = 222;
// The one age range used by the age field, AgeFromProfile and CheckManagerEntry.
constexpr int kMinAge = 6, kMaxAge = 65;
// Tree levels of a country and of a club under the federations.
constexpr int kCountryLevel = 2;
constexpr int kClubLevel = 4;

// The profile section of a slot: slot 2 reads and writes "manager2".
std::string SetupSection(int slot) { return "manager" + std::to_string(slot); }

// Wraps into 0 to count-1, negative values too: SetupWrap(-1, 5) is (-1 + 5) % 5 = 4, and
// SetupWrap(7, 5) is 2. The count must be positive.
int SetupWrap(int v, int count) { return ((v % count) + count) % count; }

// Trims spaces only, not tabs; an empty or all-space string gives "". For "  Ann " the first kept
// character is at 2 and the last at 4, giving "Ann".
std::string SetupTrim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The slot being set up is the world's selected user slot, which OnCommand, Manager Selection and
// Confirmation also set.
int SetupSlot() { return CWorldData::SelectedUserSlot(); }

CScreenManager* SetupManager(Window* parent) { return dynamic_cast<CScreenManager*>(parent); }

}  // namespace

PhotofitFace& COptionScreen::EditedFace() {
    // The slot is clamped into the face array, so an out-of-range slot edits the first or last
    // face instead of reading outside the array.
    return g_SetupState.managerFaces[static_cast<size_t>(std::clamp(SetupSlot(), 0, kManagerSlotCount - 1))];
}

PhotofitFace COptionScreen::NormaliseFace(PhotofitFace f) {
    if (f.skin < 0 || f.skin > 4) f.skin = 0;
    // Wrapping turns a stored chin of 13 into 1 and eyes of -1 into 4; the hair path is then
    // worked out again and the step cleared, so the first picture carries no step direction.
    f.hairColour = static_cast<int8_t>(SetupWrap(f.hairColour, 5));
    f.chin = static_cast<int8_t>(SetupWrap(f.chin, 12));
    f.eyes = static_cast<int8_t>(SetupWrap(f.eyes, 5));
    f.hairStyle = static_cast<int8_t>(SetupWrap(f.hairStyle, kHairStyleCount));
    f.mouth = static_cast<int8_t>(SetupWrap(f.mouth, 7));
    f.nose = static_cast<int8_t>(SetupWrap(f.nose, 6));
    f.beard = static_cast<int8_t>(SetupWrap(f.beard, 8));
    f.GetHairPath(true);
    f.step = 0;
    return f;
}

bool COptionScreen::StepFace(PhotofitFace& f, uint32_t id) {
    // Each stepper moves one feature by -1 or +1 with wrap, so eyes at 4 stepped up become 0.
    auto step = [](int8_t& v, int d, int count) { v = static_cast<int8_t>(SetupWrap(v + d, count)); };
    switch (id) {
        case 21489:
        case 21494: {
            const int d = id == 21489 ? -1 : 1;
            // Only hair-style steps record their direction, and before the hair path is worked
            // out; skin, colour and length steps set it back to 0.
            f.step = static_cast<int8_t>(d);
            step(f.hairStyle, d, kHairStyleCount);
            f.GetHairPath(false);
            return true;
        }
        case 21490: step(f.eyes, -1, 5); return true;
        case 21495: step(f.eyes, 1, 5); return true;
        case 21491: step(f.nose, -1, 6); return true;
        case 21496: step(f.nose, 1, 6); return true;
        case 21493: step(f.mouth, -1, 7); return true;
        case 21498: step(f.mouth, 1, 7); return true;
        case 21513: step(f.chin, -1, 12); return true;
        case 21515: step(f.chin, 1, 12); return true;
        case 21514:
        case 21516: {
            // Beard 4 draws the same picture as 5: the steps pass over it.
            const int d = id == 21514 ? -1 : 1;
            step(f.beard, d, 8);
            // Stepping up from 3 lands on 4 and goes on to 5; stepping down from 5 lands on 4 and
            // goes on to 3.
            if (f.beard == 4) step(f.beard, d, 8);
            return true;
        }
        case 10182: step(f.skin, -1, 5), f.step = 0; return true;
        case 10183: step(f.skin, 1, 5), f.step = 0; return true;
        case 10184: step(f.hairColour, -1, 5), f.step = 0; return true;
        case 10185: step(f.hairColour, 1, 5), f.step = 0; return true;
        case 10186:
        case 10187:
            // Both length buttons set the value outright, so pressing the same one twice changes
            // nothing.
            f.layered = id == 10187 ? 1 : 0;  // 0 short (a single layer), 1 long (a layer behind the head)
            f.step = 0;
            f.GetHairPath(false);
            return true;
        default: return false;
    }
}

void COptionScreen::ApplyFaceRules(PhotofitFace& f) {
    // Latins may have black, grey or brown hair; the other races but
    // Caucasian only black.
    if (f.skin == 4 && f.hairColour > 2) f.hairColour = 0;
    if (f.skin >= 1 && f.skin <= 3) f.hairColour = 0;
    // Grey hair is never long.
    if (f.hairColour == 1 && f.layered == 1) {
        f.layered = 0;
        f.GetHairPath(false);
    }
}

int COptionScreen::AgeFromProfile(const std::string& text) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // Anything but a whole decimal number from 6 to 65 gives 35: "", "40 " and "70" all give 35,
    // while "7" gives 7.
    if (text.empty() || *end != '\0' || v < kMinAge || v > kMaxAge) return 35;
    return static_cast<int>(v);
}

CCountry* COptionScreen::FindNationality(CWorldData& world, const std::string& text) {
    // Typed as a player types it: in any case, with spaces around, or as the
    // country's name ("spain" for "Spanish").
    const std::string typed = SetupTrim(text);
    if (typed.empty()) return nullptr;
    // Words match by length first and then letter by letter without case, so "SPANISH" matches
    // "Spanish" but "Span" does not.
    const auto same = [&typed](const std::string& word) {
        return word.size() == typed.size() && std::equal(word.begin(), word.end(), typed.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    CCountryList& countries = world.GetCountryList();
    // Every nationality word is tried before any country name, so a nationality word wins over a
    // country whose name is spelled the same.
    for (int i = 0; i < countries.GetSize(); ++i)
        if (CCountry* c = countries.GetAt(i); c && same(c->GetNationalityName())) return c;
    for (int i = 0; i < countries.GetSize(); ++i)
        if (CCountry* c = countries.GetAt(i); c && same(c->GetName())) return c;
    return nullptr;
}

unsigned COptionScreen::CheckManagerEntry(CWorldData& world, const std::string& name, int age,
                                          const std::string& nationality) {
    // The name is tested after trimming, so a name of spaces only is refused with 582 before the
    // age is looked at.
    if (SetupTrim(name).empty()) return 582;
    if (age < kMinAge) return 477;
    if (age > kMaxAge) return 478;
    if (!FindNationality(world, nationality)) return 476;
    return 0;
}

// --- Manager Generation (97) ---

void COptionScreen::SetUpManagerGeneration() {
    const int slot = SetupSlot();
    const std::string section = SetupSection(slot);
    // A slot with no saved section opens with age 35, an empty name and a face of stored zeros
    // brought into range by NormaliseFace.
    const int age = AgeFromProfile(platform::GetProfileString(section, "Age", "35"));
    // The age field is made here rather than by the page layout, with the range 6 to 65 and the
    // profile's age as its start.
    m_AgeField.Create("", WS_CHILD | WS_VISIBLE, Rect{305, 136, 580, 159}, this, kAgeFieldId,
                      "gfx\\scroll\\leftarrow.bmp", "gfx\\scroll\\rightarrow.bmp", kMinAge, kMaxAge, nullptr, 0, age,
                      1.0, "Arial Narrow", 12, "");
    if (CXEdit* name = FindEdit(kNameField))
        name->SetText(platform::Utf8ToCp1252(platform::GetProfileString(section, "Name", "")).value_or(""));
    PhotofitFace f;
    auto get = [&](const char* key) { return static_cast<int8_t>(platform::GetProfileInt(section, key, 0)); };
    f.skin = get("Race");
    f.hairColour = get("Colour");
    f.hairStyle = get("Hair");
    f.eyes = get("Eye");
    f.chin = get("Chin");
    f.nose = get("Nose");
    f.mouth = get("Mouth");
    f.beard = get("Beard");
    // The face goes into the shared per-slot array, which the club choice and Confirmation read
    // later.
    EditedFace() = NormaliseFace(f);
    ShowFaceChoices();
    RedrawFace();
    if (CScreenManager* manager = SetupManager(Parent())) {
        manager->SetTreeRootFlag(1);
        CWorldData* world = GetWorldData();
        CXEdit* nationality = FindEdit(kNationalityField);
        // When the nationality field already names a known country, that country is selected in
        // the tree.
        if (world && nationality)
            if (CCountry* c = FindNationality(*world, nationality->GetText()))
                manager->SelectTreeItem(reinterpret_cast<uintptr_t>(c), 0);
    }
    // Cancel is offered only when more than one manager is being set up, the same test OnCommand
    // makes before acting on it.
    if (CXButton* cancel = FindButton(21506)) cancel->Enable(g_SetupState.managerCount > 1);
}

void COptionScreen::ShowFaceChoices() {
    const PhotofitFace& f = EditedFace();
    // The labels show string 21404 or 21409 plus the clamped value, so skin 2 shows 21406; the
    // length shows 21402 when long and 21401 when short.
    if (CXStatic* race = FindLabel(330, 346)) race->SetTextId(21404u + unsigned(std::clamp<int>(f.skin, 0, 4)));
    if (CXStatic* colour = FindLabel(330, 369)) colour->SetTextId(21409u + unsigned(std::clamp<int>(f.hairColour, 0, 4)));
    if (CXStatic* length = FindLabel(330, 392)) length->SetTextId(f.layered ? 21402u : 21401u);
}

void COptionScreen::RedrawFace() {
    const PhotofitFace& f = EditedFace();
    // Overlay 0 is drawn again at the face position from the edited face, and the page is
    // repainted.
    AddFaceOverlay(0, false, kFaceX, kFaceY, f.skin, f.hairColour, f.hairStyle, f.eyes, f.nose, f.chin, f.mouth,
                   f.beard, -1);
    Invalidate(false);
}

void COptionScreen::OnManagerGenerationOk() {
    CWorldData* world = GetWorldData();
    if (!world) return;
    CXEdit* nameField = FindEdit(kNameField);
    CXEdit* nationalityField = FindEdit(kNationalityField);
    const std::string name = SetupTrim(nameField ? nameField->GetText() : "");
    const std::string nationality = nationalityField ? nationalityField->GetText() : "";
    const int age = static_cast<int>(m_AgeField.GetValue());
    // A refusal is shown and the page stays as it is; nothing is stored until every check passes.
    if (const unsigned refusal = CheckManagerEntry(*world, name, age, nationality)) {
        UserMessageBox(refusal, MB_OK | MB_ICONWARNING, -1);
        return;
    }
    // Found again by the same text that CheckManagerEntry accepted.
    CCountry* country = FindNationality(*world, nationality);
    const int slot = SetupSlot();
    CHumanManager* user = world->GetUserList().GetAt(slot);
    if (!user) return;
    // A new manager record is made only for a slot without one; otherwise the existing manager's
    // identity is overwritten.
    if (!user->HasManager()) user->SetManager(world->GetManagerList().AddManager(*country));
    if (CManager* m = user->GetManager()) {
        m->SetIdentity(name, static_cast<uint8_t>(age), static_cast<uint8_t>(country->GetId()));
        // The name is shown as typed: no made-up initial in front of it.
        m->Person().SetForename("");
    }
    const std::string section = SetupSection(slot);
    const PhotofitFace& f = EditedFace();
    // The profile entries are written only after the checks pass, so the next visit shows the
    // accepted values; the name goes back to UTF-8 for the profile.
    platform::WriteProfileString(section, "Name", platform::Cp1252ToUtf8(name));
    platform::WriteProfileString(section, "Age", std::to_string(age));
    platform::WriteProfileInt(section, "Hair", f.hairStyle);
    platform::WriteProfileInt(section, "Race", f.skin);
    platform::WriteProfileInt(section, "Colour", f.hairColour);
    platform::WriteProfileInt(section, "Chin", f.chin);
    platform::WriteProfileInt(section, "Eye", f.eyes);
    platform::WriteProfileInt(section, "Mouth", f.mouth);
    platform::WriteProfileInt(section, "Nose", f.nose);
    platform::WriteProfileInt(section, "Beard", f.beard);
    // The club choice follows.
    OpenSetUpPage(90);
}

// The note about the tree stands where the nationality field starts: it is
// shown only while the field is empty and nobody types in it, so a chosen or
// typed nationality can be read.
void COptionScreen::ShowNationalityNote(bool typing) {
    CXEdit* field = FindEdit(kNationalityField);
    CXStatic* note = FindLabel(kNationalityNoteX, kNationalityNoteY);
    if (!field || !note) return;
    const bool show = !typing && field->GetText().empty();
    // The note is shown or hidden only when its state changes, so repeated presses do not redraw
    // it.
    if (note->IsVisible() != show) note->Show(show);
}

// A press on a child of page 97 (the fields among them).
void COptionScreen::OnParentNotify(uint32_t event, platform::win::Point pt) {
    CScreensInfo::OnParentNotify(event, pt);
    // Only left presses on Manager Generation matter: a press inside the nationality field hides
    // the note, and a press on any other child shows it again when the field is empty.
    if (m_nScreen != 97 || event != platform::win::WM_LBUTTONDOWN) return;
    if (CXEdit* field = FindEdit(kNationalityField)) ShowNationalityNote(field->WindowRect().Contains(pt));
}

void COptionScreen::OnLButtonDown(uint32_t flags, platform::win::Point pt) {
    // Presses carrying the relayed flags skip the field test and go straight to the base class.
    CXEdit* field = m_nScreen == 97 && flags != ui::kRelayedFlags ? FindEdit(kNationalityField) : nullptr;
    // A press inside the field does not reach the base class: the field takes the focus and the
    // note hides. Any other press shows the note again when the field is empty, then passes on.
    if (field && field->WindowRect().Contains(pt)) {
        // The note lets the press through: it is a press on the field beneath.
        Ui::Get().SetFocus(field);
        ShowNationalityNote(true);
        return;
    }
    if (field) ShowNationalityNote(false);
    CScreensInfo::OnLButtonDown(flags, pt);
}

void COptionScreen::OnTreeSelect(const TreeNotice* item) {
    CScreensInfo::OnTreeSelect(item);
    if (!item || !item->data) return;
    CWorldData* world = GetWorldData();
    if (!world) return;
    // Tree data is a raw pointer, and it is used only once it is found in the world's own country
    // list, so a node at the right level whose data is not in the list is ignored.
    if (m_nScreen == 97 && item->level == kCountryLevel) {
        auto* country = reinterpret_cast<CCountry*>(item->data);
        for (int i = 0; i < world->GetCountryList().GetSize(); ++i)
            if (world->GetCountryList().GetAt(i) == country)
                if (CXEdit* field = FindEdit(kNationalityField)) {
                    field->SetText(country->GetNationalityName());
                    ShowNationalityNote(false);
                }
    } else if (m_nScreen == 90 && item->level == kClubLevel) {
        auto* club = reinterpret_cast<CClub*>(item->data);
        // Only a pointer found in the world's club list is used; the index passed on is the one
        // TakeFirstClub receives when OK is pressed.
        for (int i = 0; i < world->GetClubList().GetSize(); ++i)
            if (world->GetClubList().GetAt(i) == club) OnClubChosen(club, i);
    }
}

// --- the club choice (90) ---

void COptionScreen::SetUpClubNegotiation() {
    // Opens with no club chosen: OK disabled, Cancel enabled, and the help, title and four value
    // labels set to the same strings OnClubChosen restores when it refuses a club.
    NotifyToolboxState(false);
    if (CXStatic* help = FindLabel(30, 265)) help->SetTextId(497);
    if (CXStatic* name = FindLabel(30, 61)) name->SetTextId(605);
    for (int y : {140, 163, 186, 210})
        if (CXStatic* v = FindLabel(314, y)) v->SetTextId(485);
    if (CXButton* ok = FindButton(10192)) ok->Enable(false);
    if (CXButton* cancel = FindButton(10193)) cancel->Enable(true);
}

void COptionScreen::OnClubChosen(CClub* club, int index) {
    // The club is taken and its details are shown first, then dropped again below if it cannot be
    // offered.
    m_pChosenClub = club;
    m_nChosenClub = index;
    if (CXStatic* name = FindLabel(30, 61)) name->SetText(CutToLabel(*name, club->GetName()));
    if (CXStatic* v = FindLabel(314, 140)) v->SetText(club->GetStadiumName());
    if (CXStatic* v = FindLabel(314, 163)) v->SetText(std::to_string(club->GetStadiumCapacity()));
    if (CXStatic* v = FindLabel(314, 186)) v->SetText(club->FormatBankBalance());
    if (CXStatic* v = FindLabel(314, 210))
        v->SetText(club->GetYearFounded() > 0 ? std::to_string(club->GetYearFounded()) : platform::LoadString(19999));
    CXButton* ok = FindButton(10192);
    CXButton* cancel = FindButton(10193);
    if (ok) ok->Enable(true);
    if (cancel) cancel->Enable(true);
    // The join needs terms on offer.
    if (club->GetManagerWage() <= 0) club->RenewManagerTerms();
    // For any slot after the first, a club whose manager kind is 1 is refused: the labels go back
    // to the opening strings with help 490 in place of 497, both buttons are disabled and the
    // choice is cleared, so OK cannot act on it.
    if (SetupSlot() > 0 && club->GetManagerKind() == 1) {
        if (CXStatic* help = FindLabel(30, 265)) help->SetTextId(490);
        if (CXStatic* name = FindLabel(30, 61)) name->SetTextId(605);
        for (int y : {140, 163, 186, 210})
            if (CXStatic* v = FindLabel(314, y)) v->SetTextId(485);
        if (ok) ok->Enable(false);
        if (cancel) cancel->Enable(false);
        m_pChosenClub = nullptr;
        m_nChosenClub = -1;
        // No kit for a club that cannot be taken.
        ReleaseKitSurface(true);
        return;
    }
    if (CXStatic* help = FindLabel(30, 265)) help->SetTextId(497);
    // A club that takes him shows its kit beside the title.
    BuildClubKitSurface(reinterpret_cast<uintptr_t>(club));
    Invalidate(false);
}

void COptionScreen::OnClubNegotiationOk() {
    CWorldData* world = GetWorldData();
    // The press does nothing without a chosen club and a manager in the slot.
    if (!world || !m_pChosenClub || m_nChosenClub < 0) return;
    const int slot = SetupSlot();
    CHumanManager* user = world->GetUserList().GetAt(slot);
    CManager* human = user ? user->GetManager() : nullptr;
    if (!human) return;
    // The club is taken before the edited face is copied feature by feature onto the manager's
    // face record.
    user->TakeFirstClub(m_nChosenClub);
    const PhotofitFace& f = EditedFace();
    CFace& face = human->Person().Face();
    face.SetRace(unsigned(f.skin));
    face.SetEye(unsigned(f.eyes));
    face.SetMouth(unsigned(f.mouth));
    face.SetNose(unsigned(f.nose));
    face.SetBeard(unsigned(f.beard));
    face.SetNinth(unsigned(f.back));
    face.SetColour(unsigned(f.hairColour));
    face.SetChin(unsigned(f.chin));
    face.SetHair(unsigned(f.hairStyle));
    // Confirmation follows.
    OpenSetUpPage(61);
}

void COptionScreen::OnClubNegotiationCancel() {
    CWorldData* world = GetWorldData();
    if (!world) return;
    const int slot = SetupSlot();
    CHumanManager* user = world->GetUserList().GetAt(slot);
    // Undoes Manager Generation's OK for this slot: the manager leaves any club as of the clock's
    // day count, is removed from the manager list and the slot is emptied, then Manager Generation
    // opens again.
    if (user && user->HasManager()) {
        world->SetCurrentUser(slot);
        // The index is read before the manager is removed, since the slot's link is cleared only
        // at the end.
        const int index = user->GetManagerIndex();
        if (CManager* m = user->GetManager()) m->LeaveClub(world->GetClock().GetDays());
        world->GetManagerList().RemoveAt(index);
        user->SetManager(-1);
    }
    OpenSetUpPage(97);
}

// --- Manager Confirmation (61) ---

void COptionScreen::SetUpConfirmation() {
    NotifyToolboxState(false);
    CWorldData* world = GetWorldData();
    if (!world || GetListCount() < 1) return;
    CListControl& list = GetList(0);
    // Rows can be selected, so a click and Delete both act on the chosen row.
    list.m_bSelectable = 1;
    for (int slot = 0; slot < CUserList::kSlots; ++slot) {
        CHumanManager* user = world->GetUserList().GetAt(slot);
        CManager* m = user ? user->GetManager() : nullptr;
        if (!m) continue;
        // Each row keeps its user slot as item data; ShowConfirmationRow and Delete read it back,
        // so rows need not line up with slots.
        const int row = list.AddRow(m->GetName(), 0, static_cast<uintptr_t>(slot), 0);
        // Light rows on the page's dark panel; the chosen one turns red.
        list.SetRowColour(row, platform::gfx::RGB(255, 255, 255));
        list.SetItem(row, 1, std::to_string(m->Person().GetAge()));
        const CClub* club = user->GetClub();
        list.SetItem(row, 2, club ? club->GetName() : std::string());
    }
    // The first row is selected and shown at once.
    if (list.GetRowCount() > 0) {
        list.SetSelection(0);
        ShowConfirmationRow(0);
    }
    // Add is offered while fewer managers than slots are set up.
    if (CXButton* add = FindButton(21511)) add->Enable(g_SetupState.managerCount < kManagerSlotCount);
}

void COptionScreen::ShowConfirmationRow(int row) {
    CWorldData* world = GetWorldData();
    if (!world || GetListCount() < 1 || row < 0 || row >= GetList(0).GetRowCount()) return;
    const int slot = static_cast<int>(GetList(0).GetItemData(row));
    CHumanManager* user = world->GetUserList().GetAt(slot);
    CManager* m = user ? user->GetManager() : nullptr;
    if (!m) return;
    // The face is read by the row's slot, not the edited slot, so each row shows its own manager.
    const PhotofitFace& f = g_SetupState.managerFaces[static_cast<size_t>(slot)];
    AddFaceOverlay(0, false, kFaceX, kFaceY, f.skin, f.hairColour, f.hairStyle, f.eyes, f.nose, f.chin, f.mouth,
                   f.beard, -1);
    if (CXStatic* l = FindLabel(30, 100)) l->SetText(platform::StrPrintf("%s (%d)", m->GetName().c_str(), m->Person().GetAge()));
    const CCountry* country = world->GetCountry(m->Person().GetCountry());
    if (CXStatic* l = FindLabel(30, 127)) l->SetText(country ? std::string(country->GetNationalityName()) : "");
    const CClub* club = user->GetClub();
    if (CXStatic* l = FindLabel(30, 153))
        l->SetText(platform::FormatMessageId(1177, {club ? club->GetName() : std::string(),
                                                   std::to_string(m->Person().GetContractYears())}));
    Invalidate(false);
}

void COptionScreen::OnListClick(CListControl* list, int row, int column) {
    // On Confirmation any row shows that manager; clicks on other pages, or on no row, go to the
    // base class.
    if (m_nScreen == 61 && row >= 0) {
        ShowConfirmationRow(row);
        return;
    }
    CScreensInfo::OnListClick(list, row, column);
}

void COptionScreen::OnAddManager() {
    if (g_SetupState.managerCount >= kManagerSlotCount) {
        UserMessageBox(23008, MB_OK | MB_ICONWARNING, -1);
        return;
    }
    // The new manager takes the next free slot: with 2 set up, slot 2 is selected and the count
    // becomes 3 before Manager Generation opens for it.
    CWorldData::SelectedUserSlot() = g_SetupState.managerCount;
    ++g_SetupState.managerCount;
    OpenSetUpPage(97);
}

void COptionScreen::OnDeleteManager() {
    CWorldData* world = GetWorldData();
    if (!world || GetListCount() < 1) return;
    CListControl& list = GetList(0);
    const int row = list.GetCurSel();
    // Without a selected row nothing happens.
    if (row < 0 || row >= list.GetRowCount()) return;
    const int slot = static_cast<int>(list.GetItemData(row));
    CHumanManager* user = world->GetUserList().GetAt(slot);
    if (!user || !user->HasManager()) return;
    world->SetCurrentUser(slot);
    const int index = user->GetManagerIndex();
    // The club loses its manager before the manager leaves it; then the manager record is removed
    // by index and the slot is emptied.
    if (CClub* club = user->GetClub()) club->ClearManager();
    if (CManager* m = user->GetManager()) m->LeaveClub(world->GetClock().GetDays());
    world->GetManagerList().RemoveAt(index);
    user->SetManager(-1);
    // The faces move with their slots, as the users do.
    std::array<PhotofitFace, kManagerSlotCount> faces = g_SetupState.managerFaces;
    // Faces of slots that still have a manager are packed to the front in slot order and the
    // others follow: deleting slot 1 of slots 0 to 2 moves face 2 into place 1 and face 1 behind
    // it.
    int next = 0;
    for (int i = 0; i < kManagerSlotCount; ++i)
        if (CHumanManager* u = world->GetUserList().GetAt(i); u && u->HasManager()) g_SetupState.managerFaces[next++] = faces[i];
    for (int i = 0; i < kManagerSlotCount; ++i)
        if (CHumanManager* u = world->GetUserList().GetAt(i); !(u && u->HasManager())) g_SetupState.managerFaces[next++] = faces[i];
    world->CompactUsers();
    int edited = SetupSlot();
    // With a slot past the first selected, the selection moves back one, the count drops (never
    // below 1) and Confirmation opens again; with slot 0 selected, Manager Generation opens for
    // slot 0 and the count is left as it was.
    if (edited > 0) {
        --edited;
        if (g_SetupState.managerCount > 1) --g_SetupState.managerCount;
        CWorldData::SelectedUserSlot() = static_cast<uint8_t>(edited);
        world->SetCurrentUser(edited);
        OpenSetUpPage(61);
        return;
    }
    world->SetCurrentUser(0);
    OpenSetUpPage(97);
}

void COptionScreen::OnConfirmationOk() {
    CWorldData* world = GetWorldData();
    CScreenManager* manager = SetupManager(Parent());
    if (!world || !manager) return;
    // Both game flags go on here, before the start page is made.
    g_bGameLoaded = 1;
    g_bGameInProgress = 1;
    // The first processing computes the week summary afresh.
    CTitleScreen::GetWeekSummary().valid = false;
    // The selection and the current user return to slot 0, and the tree selects that user's club.
    CWorldData::SelectedUserSlot() = 0;
    world->SetCurrentUser(0);
    if (auto* frame = dynamic_cast<CMainFrame*>(Ui::Get().MainWindow())) frame->UpdateStatusBar();
    if (CHumanManager* user = world->GetCurrentUser())
        if (CClub* club = user->GetClub()) manager->SelectTreeItem(reinterpret_cast<uintptr_t>(club), 0);
    // The start page is recorded in the history; its set-up sends the welcome messages in the
    // game's first week.
    g_nScreenId = 96;
    manager->SetScreen(MakePage(PageClass::Option), {.addToHistory = true, .enableToolBar = true});
}
