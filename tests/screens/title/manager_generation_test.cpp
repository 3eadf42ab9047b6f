// The new game's manager pages: the face's steps and rules, page 97's
// checks, nationality, hair arrows and the slot the profile keeps, and
// page 90's club details.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/profile.h"
#include "platform/stringtable.h"
#include "screens/title/newgame_fixture.h"
#include "soccerclasses/career/humanmanager.h"
#include "ui/xstatic.h"
#include "ui/xtoolbar.h"

using namespace platform::win;
using newgametest::ManagerSetupTest;

namespace {

TEST(ManagerFaceTest, StepsWrapTheBeardSkipsFourAndTheRulesHold) {
    PhotofitFace f{};
    f.beard = 3;
    ASSERT_TRUE(COptionScreen::StepFace(f, 21516));
    EXPECT_EQ(f.beard, 5) << "up from 3 passes over 4";
    ASSERT_TRUE(COptionScreen::StepFace(f, 21514));
    EXPECT_EQ(f.beard, 3) << "down from 5 passes over 4";
    f.beard = 7;
    COptionScreen::StepFace(f, 21516);
    EXPECT_EQ(f.beard, 0);
    f.skin = 4;
    COptionScreen::StepFace(f, 10183);
    EXPECT_EQ(f.skin, 0) << "race wraps over 0-4";
    COptionScreen::StepFace(f, 10182);
    EXPECT_EQ(f.skin, 4);
    f.hairColour = 0;
    COptionScreen::StepFace(f, 10184);
    EXPECT_EQ(f.hairColour, 4) << "colour wraps over 0-4";
    EXPECT_FALSE(COptionScreen::StepFace(f, 21505));

    struct Case {
        int skin, colour, layered, wantColour, wantLayered;
    };
    // Layered 1 is long hair: grey hair turns short.
    const Case cases[] = {{4, 3, 0, 0, 0}, {4, 2, 0, 2, 0}, {4, 1, 0, 1, 0}, {2, 4, 0, 0, 0},
                          {0, 4, 0, 4, 0}, {0, 1, 1, 1, 0}, {0, 2, 1, 2, 1}};
    for (const Case& c : cases) {
        PhotofitFace g{};
        g.skin = int8_t(c.skin);
        g.hairColour = int8_t(c.colour);
        g.layered = int8_t(c.layered);
        COptionScreen::ApplyFaceRules(g);
        EXPECT_EQ(g.hairColour, c.wantColour) << c.skin << "/" << c.colour;
        EXPECT_EQ(g.layered, c.wantLayered) << c.skin << "/" << c.colour;
    }
    // Profile values out of range come back in range.
    PhotofitFace bad{};
    bad.skin = 9;
    bad.hairColour = 7;
    bad.beard = 4;
    const PhotofitFace n = COptionScreen::NormaliseFace(bad);
    EXPECT_EQ(n.skin, 0);
    EXPECT_EQ(n.hairColour, 2);
    EXPECT_EQ(n.beard, 4) << "a stored 4 stays 4";
    EXPECT_EQ(COptionScreen::AgeFromProfile("35x"), 35);
    EXPECT_EQ(COptionScreen::AgeFromProfile("66"), 35);
    EXPECT_EQ(COptionScreen::AgeFromProfile("6"), 6);
}

TEST_F(ManagerSetupTest, TheChecksOfManagerGenerationRefuseInTheirOrder) {
    StartTwoCountryGame();
    CWorldData* w = GetWorldData();
    struct Case {
        const char* name;
        int age;
        const char* nationality;
        unsigned refusal;
    };
    const Case cases[] = {{"", 35, "English", 582},
                          {"   ", 35, "English", 582},
                          {"Kit Moran", 5, "English", 477},
                          {"Kit Moran", 66, "English", 478},
                          {"Kit Moran", 6, "English", 0},
                          {"Kit Moran", 65, "Scottish", 0},
                          {"Kit Moran", 40, "Englandish", 476},
                          {"Kit Moran", 40, "", 476},
                          {"Kit Moran", 40, "english", 0},
                          {"Kit Moran", 40, " English ", 0},
                          {"Kit Moran", 40, "England", 0},
                          {"Kit Moran", 40, "  ", 476}};
    for (const Case& c : cases)
        EXPECT_EQ(COptionScreen::CheckManagerEntry(*w, c.name, c.age, c.nationality), c.refusal)
            << c.name << c.age;
    // A refusal keeps the page.
    Options()->FindEdit(21474)->SetText("  ");
    backend->Key(VK_RETURN, 100);
    Command(21505);
    Run(300);
    EXPECT_EQ(g_nCurrentScreen, 97);
    EXPECT_FALSE(Options()->FindButton(21506)->IsEnabled()) << "no Cancel for the first manager";
}

// A nationality typed as a player types it, in small letters and with a
// space after it, is taken.
TEST_F(ManagerSetupTest, ANationalityTypedInSmallLettersIsTaken) {
    StartTwoCountryGame();
    CWorldData* w = GetWorldData();
    Options()->FindEdit(21474)->SetText("Kit Moran");
    CXEdit* field = Options()->FindEdit(21476);
    ASSERT_NE(field, nullptr);
    const Rect r = field->WindowRect();
    backend->Click(app->GetMainFrame()->ScreenToClient(
        Options()->ClientToScreen(Point{r.left + 20, (r.top + r.bottom) / 2})));
    Run(300);
    backend->Type("scottish ", 10);
    Run(300);
    ASSERT_EQ(field->GetText(), "scottish ");
    Command(21505);
    Run(300);
    ASSERT_EQ(g_nCurrentScreen, 90);
    const CManager* m = w->GetUserList().GetAt(0)->GetManager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Person().GetNationalityText(), "Scottish");
}

// "OK" on page 97 finds a country by its nationality word: every country
// of the world has one, and no two share it.
TEST_F(ManagerSetupTest, EveryNationalityWordIsSetAndNamesOneCountry) {
    StartTwoCountryGame();
    CWorldData* w = GetWorldData();
    std::map<std::string, int> seen;
    int countries = 0;
    for (int i = 0; i < w->GetCountryList().GetSize(); ++i) {
        const CCountry* c = w->GetCountryList().GetAt(i);
        if (!c) continue;
        ++countries;
        const std::string word = c->GetNationalityName();
        EXPECT_FALSE(word.empty()) << c->GetName();
        const auto [at, fresh] = seen.emplace(word, i);
        EXPECT_TRUE(fresh) << word << " names " << c->GetName() << " and country " << at->second;
        if (!word.empty()) {
            EXPECT_EQ(COptionScreen::FindNationality(*w, word), c);
        }
    }
    EXPECT_GT(countries, 71);
}

// The length text says what the picture shows: one layer of hair is short,
// a layer behind the head long; the arrows make it long and short again.
TEST_F(ManagerSetupTest, TheHairLengthArrowsAndTextFollowThePicture) {
    StartTwoCountryGame();
    CXStatic* length = Options()->FindLabel(330, 392);
    ASSERT_NE(length, nullptr);
    PhotofitFace& face = COptionScreen::EditedFace();
    face.hairColour = 0;
    auto press = [&](int x, int y) {
        backend->Click(app->GetMainFrame()->ScreenToClient(Options()->ClientToScreen(Point{x, y})));
        Run(600);
    };
    press(306 + 8, 391 + 8);  // shorter
    EXPECT_EQ(face.layered, 0);
    EXPECT_EQ(length->GetText(), "Short Hair");
    EXPECT_EQ(face.GetHairOverlayPath(), "gfx\\photofit\\hair\\white\\black\\1.bmp")
        << "no layer behind";
    press(559 + 8, 391 + 8);  // longer
    EXPECT_EQ(face.layered, 1);
    EXPECT_EQ(length->GetText(), "Long Hair");
    EXPECT_NE(face.GetHairOverlayPath(), "gfx\\photofit\\hair\\white\\black\\1.bmp")
        << "a layer behind the head";
    press(306 + 8, 391 + 8);
    EXPECT_EQ(length->GetText(), "Short Hair");
}

// An Afro-Caribbean face: the Hair arrows step through the race's own hair
// pictures; the Hair Colour arrows leave black, the one colour the race has.
TEST_F(ManagerSetupTest, AnAfroCaribbeanFacesHairArrowsStepItsStylesAndKeepItBlack) {
    StartTwoCountryGame();
    PhotofitFace& face = COptionScreen::EditedFace();
    auto press = [&](int x, int y) {
        backend->Click(app->GetMainFrame()->ScreenToClient(Options()->ClientToScreen(Point{x, y})));
        Run(600);
    };
    CXStatic* race = Options()->FindLabel(330, 346);
    CXStatic* colour = Options()->FindLabel(330, 369);
    ASSERT_NE(race, nullptr);
    ASSERT_NE(colour, nullptr);
    for (int i = 0; i < 5 && race->GetText() != "Afro Carribean"; ++i) press(559 + 8, 345 + 8);
    ASSERT_EQ(race->GetText(), "Afro Carribean");
    std::set<std::string> pictures{face.GetHairPath(false)};
    for (int i = 0; i < 4; ++i) {
        press(559 + 8, 210 + 8);  // Hair: next
        pictures.insert(face.GetHairPath(false));
    }
    EXPECT_EQ(pictures.size(), 5u) << "each press shows another hair picture";
    for (const std::string& p : pictures)
        EXPECT_NE(p.find("\\caribbean\\black\\"), std::string::npos) << p;
    press(559 + 8, 368 + 8);  // Hair Colour: next
    EXPECT_EQ(colour->GetText(), "Black");
    EXPECT_EQ(face.hairColour, 0);
}

// Page 97 brings back what the profile holds for the slot, in range; an
// unused slot starts from "", 35 and face 0. Page 90 opens with nothing
// chosen and fills in a club's details from the tree.
TEST_F(ManagerSetupTest, ManagerGenerationReadsTheSlotBackAndTheClubPageFillsInFromTheTree) {
    platform::WriteProfileString("manager0", "Name", "J\xC3\xBCrgen Holt");  // UTF-8 in the file
    platform::WriteProfileString("manager0", "Age", "52");
    platform::WriteProfileInt("manager0", "Race", 2);
    platform::WriteProfileInt("manager0", "Eye", 3);
    platform::WriteProfileInt("manager0", "Nose", 9);  // out of range: wraps over 0-5
    platform::WriteProfileInt("manager0", "Beard", 4);
    StartTwoCountryGame();
    ASSERT_NE(Options(), nullptr);
    EXPECT_EQ(Options()->FindEdit(21474)->GetText(), "J\xFCrgen Holt")
        << "Windows-1252 in the game";
    EXPECT_EQ(Options()->GetAgeField().GetValue(), 52.0);
    EXPECT_EQ(Options()->GetAgeField().GetMin(), 6);
    EXPECT_EQ(Options()->GetAgeField().GetMax(), 65);
    const PhotofitFace& face = g_SetupState.managerFaces[0];
    EXPECT_EQ(face.skin, 2);
    EXPECT_EQ(face.eyes, 3);
    EXPECT_EQ(face.nose, 3);
    EXPECT_EQ(face.beard, 4) << "a stored 4 stays";
    ASSERT_NE(Options()->FindLabel(330, 346), nullptr);
    EXPECT_EQ(Options()->FindLabel(330, 346)->GetText(), platform::LoadString(21406))
        << "the race's name";

    // Page 90 before a club is chosen.
    CWorldData* w = GetWorldData();
    TreeSelect(2, w->GetCountry(55));
    Command(21505);
    ASSERT_EQ(g_nCurrentScreen, 90);
    EXPECT_FALSE(Options()->IsPicturePresent(kSlotKit)) << "no kit before a club";
    EXPECT_EQ(Options()->FindLabel(30, 265)->GetText(), platform::LoadString(497));
    EXPECT_EQ(Options()->FindLabel(30, 61)->GetText(), platform::LoadString(605));
    for (int y : {140, 163, 186, 210})
        EXPECT_EQ(Options()->FindLabel(314, y)->GetText(), platform::LoadString(485)) << y;
    EXPECT_FALSE(Options()->FindButton(10192)->IsEnabled());
    EXPECT_TRUE(Options()->FindButton(10193)->IsEnabled());
    CXToolBar* tools = app->GetView()->GetToolBar();
    ASSERT_NE(tools, nullptr);
    for (int i = 0; i < tools->GetButtonCount(); ++i)
        EXPECT_EQ(tools->GetState(i), 0) << "tool " << i;
    // A club's details; a year of 0 shows as unknown.
    const int index = ClubOf(55);
    std::vector<CClub*> shown{w->GetClubList().GetAt(index)};
    for (int i = 0; i < w->GetClubList().GetSize(); ++i)
        if (CClub* c = w->GetClubList().GetAt(i);
            c && c->GetYearFounded() <= 0 && c->GetCountry() && c->GetCountry()->IsFollowed()) {
            shown.push_back(c);
            break;
        }
    for (CClub* club : shown) {
        TreeSelect(4, club);
        EXPECT_EQ(Options()->FindLabel(30, 61)->GetText(), club->GetName());
        EXPECT_EQ(Options()->FindLabel(314, 140)->GetText(), club->GetStadiumName());
        EXPECT_EQ(Options()->FindLabel(314, 163)->GetText(),
                  std::to_string(club->GetStadiumCapacity()));
        EXPECT_EQ(Options()->FindLabel(314, 186)->GetText(), club->FormatBankBalance());
        EXPECT_EQ(Options()->FindLabel(314, 210)->GetText(),
                  club->GetYearFounded() > 0 ? std::to_string(club->GetYearFounded())
                                             : platform::LoadString(19999));
        EXPECT_TRUE(Options()->FindButton(10192)->IsEnabled());
        // The chosen club's kit stands beside the title.
        EXPECT_TRUE(Options()->IsPicturePresent(kSlotKit)) << club->GetName();
    }
    TreeSelect(4, shown[0]);
    // Cancel takes the manager out again and the slot is free.
    Command(10193);
    ASSERT_EQ(g_nCurrentScreen, 97);
    EXPECT_FALSE(w->GetUserList().GetAt(0)->HasManager());

    // An unused slot: a second manager's page starts from the defaults.
    MakeManager("Kit Moran", 44, 55, index);
    Command(21511);
    ASSERT_EQ(g_nCurrentScreen, 97);
    EXPECT_EQ(Options()->FindEdit(21474)->GetText(), "");
    EXPECT_EQ(Options()->GetAgeField().GetValue(), 35.0);
    const PhotofitFace& fresh = g_SetupState.managerFaces[1];
    EXPECT_EQ(fresh.skin, 0);
    EXPECT_EQ(fresh.eyes, 0);
    EXPECT_EQ(fresh.beard, 0);
}

}  // namespace
