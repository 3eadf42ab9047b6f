// Faces: a person's saved face fields become the photo-fit record the
// builder draws from.
#include <gtest/gtest.h>

#include "shell/faces/photofit.h"
#include "soccerclasses/people/person.h"

namespace {

TEST(PhotofitFaceTest, EveryFeatureComesFromItsSavedField) {
    CFace saved;
    saved.SetRace(3);
    saved.SetColour(4);
    saved.SetChin(11);
    saved.SetEye(2);
    saved.SetHair(44);
    saved.SetMouth(6);
    saved.SetNose(5);
    saved.SetBeard(7);
    saved.SetNinth(6);

    const PhotofitFace f = PhotofitFace::FromFace(saved);
    struct Field {
        const char* name;
        int got, want;
    };
    for (const Field& c : {Field{"skin", f.skin, 3}, {"hair colour", f.hairColour, 4}, {"chin", f.chin, 11},
                           {"eyes", f.eyes, 2}, {"hair style", f.hairStyle, 44}, {"mouth", f.mouth, 6},
                           {"nose", f.nose, 5}, {"beard", f.beard, 7}, {"back", f.back, 6},
                           {"layered", f.layered, 0}, {"step", f.step, 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

// Distinct faces must compare unequal, so PhotofitFace has an equality operator over its features.
// FromFace copies values as they are, with no range check: a race of 9 and a chin of 31 come
// through unchanged. The path getters tested below bring the fields into range.
TEST(PhotofitFaceTest, DistinctFacesStayDistinctAndOutOfRangeValuesAreKeptForTheBuilder) {
    CFace a, b;
    a.SetNose(1);
    b.SetNose(2);
    EXPECT_NE(PhotofitFace::FromFace(a), PhotofitFace::FromFace(b));
    // A skin beyond the five types is the builder's to mend, not the copy's.
    CFace odd;
    odd.SetRace(9);
    odd.SetChin(31);
    EXPECT_EQ(PhotofitFace::FromFace(odd).skin, 9);
    EXPECT_EQ(PhotofitFace::FromFace(odd).chin, 31);
}

}  // namespace

namespace {

// A face of the shipped table at a style, in a mode and direction.
PhotofitFace PhotofitAt(int skin, int style, int layered, int step) {
    // Only skin, hair style, mode and step are set; every other feature keeps its default. The
    // casts to int8_t mean each argument must lie within -128..127.
    PhotofitFace f;
    f.skin = static_cast<int8_t>(skin);
    f.hairStyle = static_cast<int8_t>(style);
    f.layered = static_cast<int8_t>(layered);
    f.step = static_cast<int8_t>(step);
    return f;
}

// Returns the first column in the skin's row that shows the given picture in the requested mode,
// or -1 if none does. Layered mode accepts any kind except single and empty. Single mode accepts
// only kHairKindSingle. For example, skin 0, picture 9 and layered true give the lowest
// non-single, non-empty column whose picture is 9.
int PhotofitColumnOf(int skin, int picture, bool layered) {
    const HairStyleRow& row = GetHairStyleTable()[skin];
    for (int i = 0; i < kHairStyleCount; ++i)
        if (row[i].picture == picture && (row[i].kind == kHairKindSingle) != layered && row[i].kind != kHairKindEmpty)
            return i;
    return -1;
}

// Each getter wraps its feature into the range of its pictures and writes the wrapped value back
// into the field. The file name is the field plus one: a nose of -1 is stored as 5 and names
// picture 6. A skin of 9 wraps to 0, which is the white folder. A hair colour of 5 wraps round to
// black.
TEST(PhotofitPathTest, FeaturesWrapAndNameTheirPictures) {
    struct Case {
        const char* what;
        std::string got, want;
    };
    PhotofitFace odd;
    odd.skin = 9;
    odd.nose = 6;
    odd.eyes = 5;
    odd.chin = -1;
    odd.mouth = 7;
    odd.back = -1;
    PhotofitFace low;
    low.nose = -1;
    low.back = 7;
    low.hairColour = 5;
    low.beard = 4;
    PhotofitFace five;
    five.beard = 5;
    for (const Case& c : {
             Case{"skin 9 is white, nose 6 wraps to picture 1", odd.GetNosePath(), "gfx\\photofit\\noses\\white\\1.bmp"},
             Case{"eyes 5 wrap to picture 1", odd.GetEyesPath(), "gfx\\photofit\\eyes\\white\\1.bmp"},
             Case{"chin -1 is the last", odd.GetChinPath(), "gfx\\photofit\\chins\\white\\12.bmp"},
             Case{"mouth 7 wraps", odd.GetMouthPath(), "gfx\\photofit\\mouths\\white\\1.bmp"},
             Case{"back -1 is the last", odd.GetBackPath(), "gfx\\photofit\\back\\7.bmp"},
             Case{"nose -1 is picture 6", low.GetNosePath(), "gfx\\photofit\\noses\\white\\6.bmp"},
             Case{"back 7 wraps", low.GetBackPath(), "gfx\\photofit\\back\\1.bmp"},
             Case{"beard 4 is picture 5, colour 5 wraps", low.GetBeardPath(),
                  "gfx\\photofit\\beards\\white\\black\\5.bmp"},
             Case{"beard 5", five.GetBeardPath(), "gfx\\photofit\\beards\\white\\black\\5.bmp"},
         }) {
        EXPECT_EQ(c.got, c.want) << c.what;
    }
    // The getters are not const: calling GetNosePath changed odd.skin from 9 to 0 and low.nose
    // from -1 to 5.
    EXPECT_EQ(odd.skin, 0) << "the field itself is brought into range";
    EXPECT_EQ(low.nose, 5);
}

// With layered set on a single-layer column, GetHairPath(false) moves hairStyle to the layered
// column that shows the same picture 9. The overlay path is then named after that entry's kind,
// taken from kRearHairNames. Clearing layered and asking again moves the style back to the single
// column.
TEST(PhotofitPathTest, SwitchingOnTheRearLayerKeepsThePicture) {
    const int single9 = PhotofitColumnOf(0, 9, false), layered9 = PhotofitColumnOf(0, 9, true);
    ASSERT_GE(single9, 0);
    ASSERT_GT(layered9, single9);
    PhotofitFace f = PhotofitAt(0, single9, 1, 0);
    EXPECT_EQ(f.GetHairPath(false), "gfx\\photofit\\hair\\white\\black\\9.bmp");
    EXPECT_EQ(f.hairStyle, layered9);
    EXPECT_EQ(f.GetHairOverlayPath(), std::string("gfx\\photofit\\hair\\white\\black\\") +
                                          kRearHairNames[GetHairStyleTable()[0][layered9].kind] + ".bmp");
    // And back: the single-layer nine again.
    f.layered = 0;
    // Only the side effect on hairStyle is wanted here; the returned path is ignored.
    f.GetHairPath(false);
    EXPECT_EQ(f.hairStyle, single9);
}

// GetHairPath(true) runs the other way round: the mode follows the style, not the style the mode.
// Single style 0 with layered 1 keeps the style and clears layered, and its overlay is the fixed
// kSingleLayerOverlayPath. A layered column with layered 0 gets layered set to 1.
TEST(PhotofitPathTest, ReevaluatingFollowsTheStyleAndSingleStylesHaveTheFixedRearPath) {
    PhotofitFace single = PhotofitAt(0, 0, 1, 0);
    single.GetHairPath(true);
    EXPECT_EQ(single.layered, 0);
    EXPECT_EQ(single.hairStyle, 0);
    EXPECT_EQ(single.GetHairOverlayPath(), kSingleLayerOverlayPath);
    PhotofitFace layered = PhotofitAt(0, PhotofitColumnOf(0, 9, true), 0, 0);
    layered.GetHairPath(true);
    EXPECT_EQ(layered.layered, 1);
}

// Every walk ends, wrapping round the row.
TEST(PhotofitPathTest, WalksWrapAndEnd) {
    // Preconditions on row 4, whose folder is latin: column 44 is empty and column 43 holds a
    // layered style, meaning its kind is below kHairKindSingle.
    const HairStyleRow& latin = GetHairStyleTable()[4];
    ASSERT_EQ(latin[44].kind, kHairKindEmpty);
    ASSERT_LT(latin[43].kind, kHairKindSingle);
    // Single-layer mode stepping forward from the last layered style runs
    // over the empty end and on from the first column.
    PhotofitFace f = PhotofitAt(4, 43, 0, +1);
    // Stepping +1 in single mode from layered column 43 passes empty column 44 and wraps to column
    // 0, which is picture 1.
    EXPECT_EQ(f.GetHairPath(false), "gfx\\photofit\\hair\\latin\\black\\1.bmp");
    EXPECT_EQ(f.hairStyle, 0);
    // Stepping back from the first column in layered mode wraps to the end.
    PhotofitFace back = PhotofitAt(4, 0, 1, -1);
    back.GetHairPath(false);
    EXPECT_EQ(back.hairStyle, 43);
    // An empty entry stepping back walks to the last style of the mode.
    const HairStyleRow& caribbean = GetHairStyleTable()[1];
    // lastLayered is the highest layered column of row 1, found by a scan that keeps overwriting
    // its result.
    int lastLayered = -1;
    for (int i = 0; i < kHairStyleCount; ++i)
        if (caribbean[i].kind < kHairKindSingle) lastLayered = i;
    PhotofitFace empty = PhotofitAt(1, 40, 1, -1);
    empty.GetHairPath(false);
    EXPECT_EQ(empty.hairStyle, lastLayered);
    // An empty entry stepping forward starts again at the first style that suits.
    PhotofitFace forward = PhotofitAt(1, 40, 1, +1);
    forward.GetHairPath(false);
    // Scanning downward leaves firstLayered at the lowest layered column, the first one a forward
    // walk that starts again would meet.
    int firstLayered = -1;
    for (int i = kHairStyleCount - 1; i >= 0; --i)
        if (caribbean[i].kind < kHairKindSingle) firstLayered = i;
    EXPECT_EQ(forward.hairStyle, firstLayered);
}

TEST(PhotofitPathTest, ARowWithoutLayeredStylesFallsBackToTheFirstSingleStyle) {
    // The test works on a copy of the shipped table, in which every layered entry of row 2 becomes
    // single picture 3, so row 2 has no layered style left. UseHairStyleTable(&plain) installs the
    // copy. Passing nullptr restores the shipped table, and this is done before the checks while
    // plain is still in scope; the path has already been copied out.
    HairStyleTable plain = GetHairStyleTable();
    for (HairStyleEntry& e : plain[2])
        if (e.kind < kHairKindSingle) e = {3, kHairKindSingle};
    UseHairStyleTable(&plain);
    PhotofitFace f = PhotofitAt(2, 7, 1, +1);
    const std::string path = f.GetHairPath(false);
    UseHairStyleTable(nullptr);
    // With no layered column to walk to, the walk falls back to column 0 and clears layered, so
    // the path names picture 1 in the asian folder.
    EXPECT_EQ(f.hairStyle, 0);
    EXPECT_EQ(f.layered, 0);
    EXPECT_EQ(path, "gfx\\photofit\\hair\\asian\\black\\1.bmp");
}

// PhotofitLayers fills the array in drawing order and returns how many layers it wrote. A layered
// style with the back requested gives all 8 layers, each at its own x,y offset: the back is at
// -14,2 and the mouth at 32,79.
TEST(PhotofitPathTest, LayersComeInDrawingOrderAtTheirOffsets) {
    PhotofitFace f = PhotofitAt(0, PhotofitColumnOf(0, 9, true), 0, 0);
    std::array<FaceLayer, 8> layers;
    ASSERT_EQ(PhotofitLayers(f, true, layers), 8);
    const FaceLayerRole order[] = {FaceLayerRole::Back,  FaceLayerRole::Rear, FaceLayerRole::Eyes,
                                   FaceLayerRole::Chin,  FaceLayerRole::Mouth, FaceLayerRole::Nose,
                                   FaceLayerRole::Beard, FaceLayerRole::Hair};
    const int at[][2] = {{-14, 2}, {-1, 0}, {0, 0}, {0, 48}, {32, 79}, {36, 44}, {0, 0}, {1, 0}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(layers[i].role, order[i]) << i;
        EXPECT_EQ(layers[i].x, at[i][0]) << i;
        EXPECT_EQ(layers[i].y, at[i][1]) << i;
    }
    // A single-layer style has no rear layer; without the back, no back.
    PhotofitFace plain = PhotofitAt(0, 0, 0, 0);
    // Single style 0 with the back not requested leaves out both the back and the rear layer,
    // giving 6 layers that start with the eyes.
    ASSERT_EQ(PhotofitLayers(plain, false, layers), 6);
    EXPECT_EQ(layers[0].role, FaceLayerRole::Eyes);
}

}  // namespace
