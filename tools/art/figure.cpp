/*
 * Builds a 2D skeleton of a person for a pose and an animation phase, then paints it with tapered
 * capsules onto an 8-bit canvas. The skeleton is measured in figure heights, with the feet at the
 * origin. Build chooses joint angles for each pose. DrawFigure then tips or lifts the whole
 * skeleton for diving, falling, lying, jumping and heading, paints it back to front on a scratch
 * sprite, outlines it and blits it so the feet land on the given point. Angles are degrees from
 * straight down, positive towards the facing side; facing only mirrors the drawing, through
 * Painter. DrawFigureShadow separately lays an ellipse at the feet.
 */
#include "figure.h"

#include <algorithm>
#include <cmath>

#include "runtime_math.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
double Deg(double d) { return d * kPi / 180.0; }

struct P {
    double u = 0, v = 0;  // forward (or sideways when front-on) and up, in heights
};

// Three joints per limb: Leg and Arm set root at the hip or shoulder, mid at the knee or elbow,
// and end at the foot or hand.
struct Limb {
    P root, mid, end;
};

// Joints of one figure in heights, feet at the origin.
struct Skeleton {
    // Set only by FrontTorso; painting uses it to choose torso widths, hair placement and the
    // number of eyes.
    bool front = false;
    // Defaults for an upright body: hip at half the height, head centre at 0.91. Most poses
    // replace them through SideTorso or FrontTorso.
    P hip{0, 0.50}, chest{0.0, 0.70}, shoulderN{0, 0.79}, shoulderF{0, 0.79}, neck{0, 0.84}, head{0, 0.91};
    Limb legN, legF, armN, armF;
    bool propInN = false;  // the near hand holds the prop
    double headDrop = 0;   // bows the head forward
};

// A straight leg spans 0.25 + 0.25 = 0.5, so a hip at 0.50 puts the foot on the ground.
constexpr double kThigh = 0.25, kShin = 0.25, kUpperArm = 0.155, kForeArm = 0.145;

// Angle 0 points straight down and positive angles swing forward: At({0,0.5}, Deg(90), 0.25) gives
// {0.25, 0.5}, a thigh held level and pointing forward.
P At(P o, double angleFromDown, double len) { return {o.u + RuntimeSin(angleFromDown) * len, o.v - RuntimeCos(angleFromDown) * len}; }

// Both angles are absolute from straight down, not relative to the previous segment: Leg(hip, 20,
// -40) puts the thigh 20° forward and the shin 40° back.
Limb Leg(P hip, double thigh, double shin) {
    Limb l{hip, At(hip, Deg(thigh), kThigh), {}};
    l.end = At(l.mid, Deg(shin), kShin);
    return l;
}
Limb Arm(P shoulder, double upper, double fore) {
    Limb l{shoulder, At(shoulder, Deg(upper), kUpperArm), {}};
    l.end = At(l.mid, Deg(fore), kForeArm);
    return l;
}

// With lean 0 the chest, shoulders, neck and head stack straight above the hip at 0.20 to 0.41.
// Seen side-on, both shoulders share one point.
void SideTorso(Skeleton& s, double lean) {
    // Leans the upper body forward by `lean` degrees about the hip.
    const double a = Deg(lean);
    auto up = [&](double len) { return P{s.hip.u + RuntimeSin(a) * len, s.hip.v + RuntimeCos(a) * len}; };
    s.chest = up(0.20);
    s.shoulderN = s.shoulderF = up(0.29);
    s.neck = up(0.34);
    s.head = up(0.41);
}

// Front-on, u means sideways: the shoulders sit 0.105 to either side, and the heights above the
// hip match SideTorso with no lean.
void FrontTorso(Skeleton& s) {
    s.front = true;
    s.chest = {0, s.hip.v + 0.2};
    s.shoulderN = {0.105, s.hip.v + 0.28};
    s.shoulderF = {-0.105, s.hip.v + 0.28};
    s.neck = {0, s.hip.v + 0.34};
    s.head = {0, s.hip.v + 0.41};
}

// Only the fractional part of phase drives the cycles, so phase 1.25 acts as 0.25. Watch reads the
// raw phase instead.
Skeleton Build(const PoseState& ps) {
    Skeleton s;
    const double ph = ps.phase - std::floor(ps.phase);
    const double a = 2 * kPi * ph;
    switch (ps.pose) {
    case Pose::Run:
    case Pose::Walk:
    case Pose::Limp:
    case Pose::Carry: {
        const bool run = ps.pose == Pose::Run;
        // Walking at ph 0.25 (a = π/2): amp 22 gives thighs t1 = 22 and t2 = −22.
        const double amp = run ? 38 : ps.pose == Pose::Limp ? 14 : 22;
        const double t1 = amp * RuntimeSin(a), t2 = -t1;
        // The knee bend stays at its base (6°, or 20 running) for half the cycle and adds up to
        // 25° (70 running) in the other half; b2 runs half a cycle behind. Walking at ph 0.25
        // gives b1 = 6 and b2 ≈ 20.7.
        const double b1 = (run ? 20 : 6) + (run ? 70 : 25) * std::max(0.0, RuntimeSin(a + 2.2));
        const double b2 = (run ? 20 : 6) + (run ? 70 : 25) * std::max(0.0, RuntimeSin(a + 2.2 + kPi));
        // The hip bobs twice per cycle. Walking, it sits at 0.49 at ph 0.25 and at 0.498 at ph 0.
        s.hip.v = 0.5 - (run ? 0.03 : 0.01) + (run ? 0.025 : 0.008) * std::fabs(RuntimeCos(a));
        SideTorso(s, run ? 12 : ps.pose == Pose::Limp ? 10 : 4);
        s.legN = Leg(s.hip, t1, t1 - b1);
        s.legF = Leg(s.hip, t2, t2 - b2);
        if (ps.pose == Pose::Carry) {
            s.armN = Arm(s.shoulderN, 25, 60);
            s.armF = Arm(s.shoulderF, 25, 60);
        } else {
            // The arms swing opposite to the legs, and each forearm bends 20° (85 running) further
            // forward than its upper arm.
            s.armN = Arm(s.shoulderN, -t1 * 1.1, -t1 * 1.1 + (run ? 85 : 20));
            s.armF = Arm(s.shoulderF, t1 * 1.1, t1 * 1.1 + (run ? 85 : 20));
        }
        break;
    }
    case Pose::Kick: {
        SideTorso(s, -6);
        double thigh, shin;
        // Three pieces that meet without jumps: a wind-up to thigh −35 and shin −125 at ph 0.4, a
        // swing to 50 and 60 by 0.6, then a follow-through to 75 and 80 at 1.
        if (ph < 0.4) {
            const double k = ph / 0.4;
            thigh = -10 - 25 * k;
            shin = thigh - 40 - 50 * k;
        } else if (ph < 0.6) {
            const double k = (ph - 0.4) / 0.2;
            thigh = -35 + 85 * k;
            shin = -125 + 185 * k;
        } else {
            const double k = (ph - 0.6) / 0.4;
            thigh = 50 + 25 * k;
            shin = 60 + 20 * k;
        }
        s.legN = Leg(s.hip, thigh, shin);
        s.legF = Leg(s.hip, -8, -10);
        s.armN = Arm(s.shoulderN, -55, -30);
        s.armF = Arm(s.shoulderF, 70, 90);
        break;
    }
    case Pose::Header: {
        // Leans from 15° forward to 15° back as the phase runs from 0 to 1.
        SideTorso(s, 15 - 30 * ph);
        s.legN = Leg(s.hip, 20, -40);
        s.legF = Leg(s.hip, -10, -50);
        s.armN = Arm(s.shoulderN, 110, 130);
        s.armF = Arm(s.shoulderF, 120, 140);
        break;
    }
    case Pose::Dive:
    case Pose::Catch: {
        FrontTorso(s);
        s.legN = Leg(s.hip, 12, 8);
        s.legF = Leg(s.hip, -12, -8);
        // Catch replaces the legs just set with a narrower stance and spreads the forearms
        // outward. Dive raises both arms nearly overhead.
        if (ps.pose == Pose::Catch) {
            s.legN = Leg(s.hip, 6, 2);
            s.legF = Leg(s.hip, -6, -2);
            s.armN = Arm(s.shoulderN, -30, -120);
            s.armF = Arm(s.shoulderF, 30, 120);
        } else {
            s.armN = Arm(s.shoulderN, 165, 170);
            s.armF = Arm(s.shoulderF, 150, 165);
        }
        break;
    }
    case Pose::Fall:
    case Pose::Lie: {
        SideTorso(s, 8);
        s.legN = Leg(s.hip, 10, -20);
        s.legF = Leg(s.hip, -15, -25);
        s.armN = Arm(s.shoulderN, 120, 160);
        s.armF = Arm(s.shoulderF, 80, 120);
        break;
    }
    case Pose::Kneel: {
        // A hip at 0.33 with shins at −95° lays the lower legs back, roughly level behind the
        // knees; the knee ends near 0.08 and the foot near 0.10.
        s.hip.v = 0.33;
        SideTorso(s, 25);
        s.legN = Leg(s.hip, 5, -95);
        s.legF = Leg(s.hip, -5, -95);
        s.armN = Arm(s.shoulderN, 20, 40);
        s.armF = Arm(s.shoulderF, 15, 35);
        s.headDrop = 0.03;
        break;
    }
    case Pose::KneeSlide: {
        s.hip.v = 0.33;
        SideTorso(s, -25);
        s.legN = Leg(s.hip, 5, -95);
        s.legF = Leg(s.hip, -5, -95);
        s.armN = Arm(s.shoulderN, 150, 160);
        s.armF = Arm(s.shoulderF, -150, -160);
        break;
    }
    case Pose::Crouch: {
        s.hip.v = 0.32;
        SideTorso(s, 30);
        s.legN = Leg(s.hip, 80, -10);
        s.legF = Leg(s.hip, -5, -100);
        s.armN = Arm(s.shoulderN, 60, 80);
        s.armF = Arm(s.shoulderF, 50, 70);
        break;
    }
    case Pose::Tackle: {
        // A very low hip with a backward lean of −55° lays the body back for the sliding tackle.
        s.hip.v = 0.14;
        SideTorso(s, -55);
        s.legN = Leg(s.hip, 88, 90);
        s.legF = Leg(s.hip, 40, -30);
        s.armN = Arm(s.shoulderN, -100, -100);
        s.armF = Arm(s.shoulderF, 40, 60);
        break;
    }
    case Pose::Point:
    case Pose::Whistle:
    case Pose::RaiseArm:
    case Pose::Hug:
    case Pose::Handshake:
    case Pose::Shout:
    case Pose::Throw:
    case Pose::Watch: {
        // A shared side-on standing base for this group; each pose then replaces only the limbs it
        // moves. propInN is set for every pose in the group.
        SideTorso(s, ps.pose == Pose::Shout ? 12 : 0);
        s.legN = Leg(s.hip, 6, 4);
        s.legF = Leg(s.hip, -6, -4);
        s.armF = Arm(s.shoulderF, -6, -4);
        s.armN = Arm(s.shoulderN, 6, 4);
        if (ps.pose == Pose::Point) s.armN = Arm(s.shoulderN, 95, 95);
        if (ps.pose == Pose::Whistle) s.armN = Arm(s.shoulderN, 40, 170);
        if (ps.pose == Pose::RaiseArm) s.armN = Arm(s.shoulderN, 172, 176);
        if (ps.pose == Pose::Hug) {
            s.armN = Arm(s.shoulderN, 80, 100);
            s.armF = Arm(s.shoulderF, 75, 95);
        }
        if (ps.pose == Pose::Handshake) s.armN = Arm(s.shoulderN, 45, 80);
        if (ps.pose == Pose::Shout) s.armN = Arm(s.shoulderN, 120 + 15 * RuntimeSin(a), 130 + 15 * RuntimeSin(a));
        if (ps.pose == Pose::Throw) {
            // The throwing arm sweeps from 200° (overhead, slightly behind) down to 120° as the
            // phase runs from 0 to 1.
            const double ang = 200 - 80 * ph;
            s.armN = Arm(s.shoulderN, ang, ang + 30);
            s.armF = Arm(s.shoulderF, ang - 5, ang + 25);
            s.legN = Leg(s.hip, 15, 5);
        }
        if (ps.pose == Pose::Watch) {
            // The wrist comes up over the first half of the phase.
            const double k = std::min(1.0, ps.phase * 2.0);
            // At phase 0.25, k = 0.5: the upper arm sits at 32.5°, the forearm at 77.5° and the
            // head drops 0.0125.
            s.armF = Arm(s.shoulderF, 10 + 45 * k, 10 + 135 * k);
            s.headDrop = 0.025 * k;
        }
        s.propInN = true;
        break;
    }
    case Pose::Stand:
    case Pose::ArmsUp:
    case Pose::Jump:
    case Pose::Protest:
    case Pose::Clap:
    case Pose::Wave:
    case Pose::HoldUp:
    case Pose::Stretch: {
        FrontTorso(s);
        // The legs hang from points 0.05 to either side of the hip, so front-on feet stand apart.
        s.legN = Leg({0.05, s.hip.v}, 5, 3);
        s.legF = Leg({-0.05, s.hip.v}, -5, -3);
        s.armN = Arm(s.shoulderN, 12, 8);
        s.armF = Arm(s.shoulderF, -12, -8);
        if (ps.pose == Pose::ArmsUp) {
            // Both arms sway 8° either way once per cycle. The far arm uses negated angles to
            // mirror the near one, since u is sideways front-on.
            const double w = 8 * RuntimeSin(a);
            s.armN = Arm(s.shoulderN, 150 + w, 165 + w);
            s.armF = Arm(s.shoulderF, -150 - w, -165 - w);
        }
        if (ps.pose == Pose::Jump) {
            s.legN = Leg({0.05, s.hip.v}, 20, -20);
            s.legF = Leg({-0.05, s.hip.v}, -20, 20);
            s.armN = Arm(s.shoulderN, 140, 175);
            s.armF = Arm(s.shoulderF, -140, -175);
        }
        if (ps.pose == Pose::Protest) {
            s.armN = Arm(s.shoulderN, 70, 100);
            s.armF = Arm(s.shoulderF, -70, -100);
        }
        if (ps.pose == Pose::Clap) {
            const double c = 12 * RuntimeSin(a);
            s.armN = Arm(s.shoulderN, 25, -60 - c);
            s.armF = Arm(s.shoulderF, -25, 60 + c);
        }
        if (ps.pose == Pose::Wave) {
            const double c = 18 * RuntimeSin(a);
            s.armN = Arm(s.shoulderN, 150, 150 + c);
            s.propInN = true;
        }
        if (ps.pose == Pose::HoldUp) {
            s.armN = Arm(s.shoulderN, 168, 178);
            s.armF = Arm(s.shoulderF, -168, -178);
        }
        if (ps.pose == Pose::Stretch) {
            const double c = 20 * RuntimeSin(a);
            s.armN = Arm(s.shoulderN, 160 + c, 175 + c);
            s.armF = Arm(s.shoulderF, -160 + c, -175 + c);
        }
        break;
    }
    }
    return s;
}

// Turns counter-clockwise with v pointing up, so a negative angle tips upright points forward:
// (0,1) turned −90° about the origin becomes (1,0).
P Rotate(P p, P pivot, double angle) {
    const double c = RuntimeCos(angle), si = RuntimeSin(angle);
    const double du = p.u - pivot.u, dv = p.v - pivot.v;
    return {pivot.u + du * c - dv * si, pivot.v + du * si + dv * c};
}

// Every joint moves, limb roots included, so the limbs stay attached to the torso after the turn.
void RotateAll(Skeleton& s, P pivot, double angle) {
    for (P* p : {&s.hip, &s.chest, &s.shoulderN, &s.shoulderF, &s.neck, &s.head}) *p = Rotate(*p, pivot, angle);
    for (Limb* l : {&s.legN, &s.legF, &s.armN, &s.armF})
        for (P* p : {&l->root, &l->mid, &l->end}) *p = Rotate(*p, pivot, angle);
}

void Lift(Skeleton& s, double dv) {
    for (P* p : {&s.hip, &s.chest, &s.shoulderN, &s.shoulderF, &s.neck, &s.head}) p->v += dv;
    for (Limb* l : {&s.legN, &s.legF, &s.armN, &s.armF})
        for (P* p : {&l->root, &l->mid, &l->end}) p->v += dv;
}

// Estimates the lowest painted extent: 0.07 below the head centre, 0.06 below the hip, or any
// knee, elbow, hand or foot.
double LowestV(const Skeleton& s) {
    double low = s.head.v - 0.07;
    for (const Limb* l : {&s.legN, &s.legF, &s.armN, &s.armF}) low = std::min({low, l->mid.v, l->end.v});
    return std::min(low, s.hip.v - 0.06);
}

// Maps heights to sprite pixels. X = ox + u·h·dir mirrors the figure when dir is −1, and Y = oy −
// v·h turns v upward. With h 100, u 0.1, v 0.5 and dir −1, the point lands at (ox − 10, oy − 50).
struct Painter {
    Canvas8& c;
    double ox, oy, h;
    int dir;
    double X(P p) const { return ox + p.u * h * dir; }
    double Y(P p) const { return oy - p.v * h; }
    // Radii are given in heights and never fall below 0.6 pixel, so small figures keep every part.
    void Cap(P a, P b, double ra, double rb, Shade s) const {
        c.Capsule(X(a), Y(a), X(b), Y(b), std::max(0.6, ra * h), std::max(0.6, rb * h), s);
    }
};

// Built from the mid tone followed by the shade tone twice, so far limbs painted with it lack the
// lit tone.
Shade Darker(Shade s) { return {s.mid, s.shade, s.shade}; }

P Lerp(P a, P b, double t) { return {a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t}; }

// Later capsules cover earlier ones. Bare legs draw the thigh in skin, a sock over the lower three
// quarters of the shin, skin over its upper quarter, then the shorts hem over the top 45% of the
// thigh.
void DrawLeg(const Painter& pt, const Limb& l, const FigureStyle& st, bool far) {
    auto d = [&](Shade s) { return far ? Darker(s) : s; };
    if (st.trousers) {
        pt.Cap(l.root, l.mid, 0.047, 0.038, d(st.shorts));
        pt.Cap(l.mid, l.end, 0.038, 0.032, d(st.shorts));
    } else {
        pt.Cap(l.root, l.mid, 0.043, 0.035, d(st.skin));
        pt.Cap(Lerp(l.mid, l.end, 0.25), l.end, 0.034, 0.028, d(st.socks));
        pt.Cap(l.mid, Lerp(l.mid, l.end, 0.25), 0.033, 0.033, d(st.skin));
        pt.Cap(l.root, Lerp(l.root, l.mid, 0.45), 0.056, 0.05, d(st.shorts));
    }
    // The boot points forward, or towards the viewer's side when front-on.
    const P toe{l.end.u + 0.06, l.end.v - 0.005};
    pt.Cap(l.end, toe, 0.027, 0.022, Flat(st.boots));
}

void DrawArm(const Painter& pt, const Limb& l, const FigureStyle& st, bool far) {
    auto d = [&](Shade s) { return far ? Darker(s) : s; };
    pt.Cap(l.root, l.mid, 0.036, 0.03, d(st.shirt));
    pt.Cap(l.mid, l.end, 0.03, 0.026, d(st.longSleeves ? st.shirt : st.skin));
    // Any non-zero lit tone counts as gloves. The hand is a disc of radius 0.032 at the arm's end.
    const bool gloves = st.gloves.lit != 0;
    pt.Cap(l.end, l.end, 0.032, 0.032, d(gloves ? st.gloves : st.skin));
}

void DrawProp(const Painter& pt, const Skeleton& s, const FigureStyle& st) {
    // The prop is anchored at the near hand's end in sprite pixels, and every size scales with the
    // figure height h.
    if (st.prop == Prop::None) return;
    const P hand = s.propInN ? s.armN.end : s.armN.end;
    const double h = pt.h;
    const double x = pt.X(hand), y = pt.Y(hand);
    if (st.prop == Prop::Card) {
        pt.c.FillRect(static_cast<int>(x - 0.03 * h), static_cast<int>(y - 0.1 * h), static_cast<int>(x + 0.03 * h),
                      static_cast<int>(y - 0.005 * h), st.propColour.mid);
        pt.c.FillRect(static_cast<int>(x - 0.03 * h), static_cast<int>(y - 0.1 * h), static_cast<int>(x - 0.01 * h),
                      static_cast<int>(y - 0.005 * h), st.propColour.lit);
    } else if (st.prop == Prop::Flag) {
        // The pole runs from 0.05h below the hand to 0.2h above it, and the cloth hangs from its
        // top towards dir.
        pt.c.Line(x, y + 0.05 * h, x, y - 0.2 * h, st.outline);
        const double fx = x + 0.005 * h * pt.dir;
        for (int i = 0; i < static_cast<int>(0.12 * h); ++i) {
            const double yy = y - 0.2 * h + i;
            const double len = 0.14 * h;
            for (int k = 0; k < static_cast<int>(len); ++k) {
                // Splits the cloth into 4 columns and 3 rows and alternates the two tones by
                // parity. The max(1, …) keeps the divisors above zero on tiny figures.
                const bool check = ((k * 4 / std::max(1, static_cast<int>(len))) + (i * 3 / std::max(1, static_cast<int>(0.12 * h)))) % 2;
                pt.c.Set(static_cast<int>(fx + k * pt.dir), static_cast<int>(yy), check ? st.propColour.lit : st.propDetail);
            }
        }
    } else if (st.prop == Prop::Board) {
        // The board is centred on the figure's foot line, with its top 0.16h above the near hand.
        // It is a border in the outline colour with the shade tone inside.
        const double top = pt.Y(s.armN.end) - 0.16 * h;
        const double cx = pt.X(P{0, 0});
        pt.c.FillRect(static_cast<int>(cx - 0.13 * h), static_cast<int>(top), static_cast<int>(cx + 0.13 * h),
                      static_cast<int>(top + 0.16 * h), st.outline);
        pt.c.FillRect(static_cast<int>(cx - 0.12 * h), static_cast<int>(top + 0.01 * h), static_cast<int>(cx + 0.12 * h),
                      static_cast<int>(top + 0.15 * h), st.propColour.shade);
        // Two numbers in lit segments.
        for (int d = 0; d < 2; ++d) {
            const double dx = cx - 0.1 * h + d * 0.11 * h;
            // Each number is three bars: a top bar, a right side and a middle bar; the two numbers
            // sit 0.11h apart.
            pt.c.FillRect(static_cast<int>(dx), static_cast<int>(top + 0.03 * h), static_cast<int>(dx + 0.07 * h),
                          static_cast<int>(top + 0.045 * h), st.propDetail);
            pt.c.FillRect(static_cast<int>(dx + 0.055 * h), static_cast<int>(top + 0.03 * h), static_cast<int>(dx + 0.07 * h),
                          static_cast<int>(top + 0.13 * h), st.propDetail);
            pt.c.FillRect(static_cast<int>(dx), static_cast<int>(top + 0.075 * h), static_cast<int>(dx + 0.07 * h),
                          static_cast<int>(top + 0.09 * h), st.propDetail);
        }
    }
}

void DrawHead(const Painter& pt, const Skeleton& s, const FigureStyle& st) {
    const double r = 0.066 * pt.h;
    P head = s.head;
    // headDrop moves the head forward and down by the same amount, bowing it over the neck.
    head.u += s.headDrop;
    head.v -= s.headDrop;
    const double x = pt.X(head), y = pt.Y(head);
    pt.Cap(s.neck, head, 0.028, 0.028, st.skin);
    pt.c.ShadedDisc(x, y, std::max(1.0, r), st.skin);
    if (!st.bald) {
        // Hair over the crown and, seen from the side, the back of the head.
        const double back = s.front ? 0 : -0.25 * r * pt.dir;
        pt.c.FillEllipse(x + back, y - 0.45 * r, r * 1.02, r * 0.62, st.hair);
    }
    // Figures under 50 pixels tall get no eyes.
    if (pt.h >= 50) {
        // Eyes: two when front-on, one towards the facing side.
        const int ey = static_cast<int>(y + 0.05 * r);
        if (s.front) {
            pt.c.Set(static_cast<int>(x - 0.35 * r), ey, st.outline);
            pt.c.Set(static_cast<int>(x + 0.35 * r), ey, st.outline);
        } else {
            pt.c.Set(static_cast<int>(x + 0.55 * r * pt.dir), ey, st.outline);
        }
    }
}

}  // namespace

// A negative facing mirrors the figure. ps.lift and the lifts added for each pose are in heights.
void DrawFigure(Canvas8& canvas, double footX, double footY, double height, const FigureStyle& st, const PoseState& ps) {
    Skeleton s = Build(ps);
    const int dir = ps.facing < 0 ? -1 : 1;
    // Dive and Fall use this clamped phase, so a phase past 1 holds the final tilt.
    const double ph = std::clamp(ps.phase, 0.0, 1.0);
    double lift = ps.lift;
    if (ps.pose == Pose::Dive) {
        // Towards the facing side: tip over and fly.
        RotateAll(s, {0, 0.3}, -Deg(85) * std::min(1.0, ph * 1.6));
        // The dive tilt reaches its full 85° at ph 0.625, and the rise peaks at 0.28 at ph 0.5.
        lift += 0.28 * RuntimeSin(kPi * std::min(1.0, ph));
    } else if (ps.pose == Pose::Fall) {
        RotateAll(s, {0, 0.0}, -Deg(90) * ph);
        lift += 0.12 * RuntimeSin(kPi * ph);
    } else if (ps.pose == Pose::Lie) {
        RotateAll(s, {0, 0.0}, -Deg(90));
    } else if (ps.pose == Pose::Jump || ps.pose == Pose::Header) {
        lift += 0.22 * RuntimeSin(kPi * ph);
    }
    if (ps.pose == Pose::Dive || ps.pose == Pose::Fall || ps.pose == Pose::Lie) {
        // Rotated bodies rest on the ground rather than sink below it.
        const double low = LowestV(s);
        // Puts the lowest point 0.02 above the ground: a low of −0.3 lifts every joint by 0.32.
        Lift(s, -low + 0.02);
    }
    if (lift != 0) Lift(s, lift);

    // Paint on a scratch sprite so the outline wraps the whole body.
    const int pad = static_cast<int>(height * 0.9) + 4;
    // Height 50 gives pad 49: a 98-pixel square sprite with the feet at (49, 73.5), leaving 1.5
    // pads above the feet and half a pad below.
    Canvas8 sprite(2 * pad, 2 * pad, 0);
    const double ox = pad, oy = pad * 1.5;
    const Painter pt{sprite, ox, oy, height, dir};
    const Shade shirtFar = Darker(st.shirt);
    // Painted back to front: far arm, far leg, torso, shorts, near leg, head, near arm, then prop,
    // each layer covering the ones before it.
    DrawArm(pt, s.armF, st, true);
    if (ps.pose == Pose::Watch) {
        // The strap and the face just short of the hand.
        const P w = Lerp(s.armF.mid, s.armF.end, 0.8);
        pt.Cap(w, w, 0.024, 0.024, Flat(st.outline));
        pt.Cap(w, w, 0.012, 0.012, Flat(st.propDetail ? st.propDetail : st.skin.lit));
    }
    DrawLeg(pt, s.legF, st, true);
    // Torso: a tapering trunk from the waist to the shoulders.
    const double waistR = s.front ? 0.075 : 0.06, chestR = s.front ? 0.1 : 0.075;
    pt.Cap(s.hip, s.chest, waistR, chestR, st.shirt);
    pt.Cap(s.chest, s.neck, chestR, 0.05, st.shirt);
    if (s.front) {
        pt.Cap(s.shoulderF, s.shoulderN, 0.05, 0.05, st.shirt);
        (void)shirtFar;
    }
    // Shorts over the hips.
    pt.Cap({s.hip.u - (s.front ? 0.06 : 0.0), s.hip.v + 0.01}, {s.hip.u + (s.front ? 0.06 : 0.0), s.hip.v + 0.01},
           0.065, 0.065, st.shorts);
    DrawLeg(pt, s.legN, st, false);
    DrawHead(pt, s, st);
    DrawArm(pt, s.armN, st, false);
    DrawProp(pt, s, st);
    // Outlining after every part has been painted traces the outer edge of the combined body.
    sprite.Outline(st.outline);
    // Offsets by the foot's place in the sprite so the skeleton's origin lands on (footX, footY).
    canvas.Blit(sprite, static_cast<int>(std::lround(footX - ox)), static_cast<int>(std::lround(footY - oy)));
}

void DrawFigureShadow(Canvas8& canvas, double footX, double footY, double height, uint8_t colour, const PoseState& pose) {
    const bool down = pose.pose == Pose::Lie || pose.pose == Pose::Fall || pose.pose == Pose::Dive || pose.pose == Pose::Tackle;
    const double len = down ? 0.5 : 0.28;
    const double shift = down ? 0.0 : 0.1;
    // Down poses stretch the shadow to 0.5 heights and move its centre a quarter height against
    // the facing side. Upright poses shift it 0.1 height to the right whatever the facing. For
    // height 40 upright, the centre is (footX + 4, footY + 0.8) and the extents are 11.2 and 2.8.
    const double dir = down ? (pose.facing < 0 ? 1 : -1) * 0.25 : 0;
    canvas.FillEllipse(footX + (shift + dir) * height, footY + 0.02 * height, len * height, 0.07 * height, colour);
}

}  // namespace art
