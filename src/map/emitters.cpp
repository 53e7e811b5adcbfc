/*
 * Keeps the map's seven emitters running: the set-up methods copy constant point tables into the
 * map's arrays, and one per-frame method asks for each emitter whether it is time to spawn. One
 * helper both tests and re-arms a due time, so every emitter needs a time member of its own. Lava
 * and water pick random points from their arrays, the two fogs puff at every point, and smoke,
 * sparkles and snow use no array. The arrays have to be filled before the first frame, since the
 * emitters read them and not the tables.
 */
#include "map/emitters.h"

#include <array>
#include <span>

#include "effects/particle_effects.h"
#include "frame/timing.h"
#include "map/map_screen.h"
#include "platform/random.h"

namespace {

// Whole-number coordinates keep the tables compact; they become floats when copied into the map's
// arrays.
struct MapPoint {
    int x, y;
};

// Periods of the emitters, in milliseconds.
constexpr int kSmokeMs = 100;
constexpr int kSparkleMs = 100;
// The amount of lava therefore follows the frame rate: ten sparks a frame make about 600 a second
// at 60 frames and 300 at 30.
constexpr int kLavaMs = 10;  // shorter than a frame: lava spawns on every frame
constexpr int kFogMs = 4000;
constexpr int kMagicFogMs = 4000;
// A burst needs more than 50 ms since the last one, so 13 flakes a burst stay below 260 a second.
constexpr int kSnowMs = 50;
constexpr int kWaterMs = 600;

constexpr int kLavaPerBurst = 10;
constexpr int kSnowPerBurst = 13;
constexpr int kWaterPerBurst = 100;
constexpr int kFogJitter = 3;  // each puff lands up to this many units off its point

// The craters: the big volcano, the small one, and two vents without lava.
constexpr MapPoint kBigCrater{810, 460};
constexpr MapPoint kSmallCrater{297, 442};
constexpr std::array<MapPoint, 2> kVents{{{546, 465}, {657, 507}}};
// The enchanted wood, where the sparkles rise.
constexpr int kWoodLeft = 165, kWoodRight = 281, kWoodTop = 535, kWoodBottom = 645;

// The point tables, in virtual-screen units, by index:
//   lava       0-91 and 145-183 down the big volcano, 92-144 down the small one;
//   fog        0-31 over the marsh, 32-43 in a ring round the tower;
//   water      0-77 the west river, 78-88 and 127-144 the north-east lake, 89-126 the
//              east lake, 145-169 the forked stream;
//   magic fog  0-5, 6-14 and 15-20, three mists.
// The lava and water emitters pick by index with equal chance, so the eleven lava points
// that stand twice are picked twice as often.

// clang-format off
constexpr std::array<MapPoint, 184> kLava{{
    {795, 465}, {794, 468}, {792, 471}, {792, 473}, {790, 474},  // 0
    {790, 477}, {789, 480}, {787, 481}, {785, 482}, {785, 485},  // 5
    {783, 487}, {782, 489}, {780, 494}, {781, 491}, {803, 470},  // 10
    {802, 474}, {802, 476}, {801, 478}, {801, 481}, {801, 483},  // 15
    {800, 486}, {798, 488}, {800, 490}, {800, 492}, {799, 494},  // 20
    {799, 496}, {799, 500}, {798, 501}, {798, 504}, {798, 504},  // 25
    {798, 509}, {798, 498}, {795, 499}, {793, 501}, {792, 502},  // 30
    {790, 503}, {789, 505}, {798, 488}, {790, 495}, {787, 497},  // 35
    {785, 499}, {783, 500}, {780, 502}, {775, 503}, {774, 507},  // 40
    {770, 509}, {769, 511}, {768, 514}, {766, 516}, {763, 518},  // 45
    {762, 520}, {777, 502}, {778, 500}, {778, 496}, {779, 495},  // 50
    {782, 491}, {796, 490}, {795, 492}, {793, 494}, {793, 494},  // 55
    {797, 497}, {798, 496}, {797, 511}, {797, 513}, {808, 470},  // 60
    {808, 474}, {808, 478}, {808, 479}, {809, 482}, {809, 486},  // 65
    {809, 487}, {808, 489}, {808, 492}, {808, 496}, {808, 500},  // 70
    {808, 500}, {808, 502}, {808, 504}, {808, 507}, {809, 508},  // 75
    {809, 511}, {809, 514}, {819, 468}, {818, 468}, {815, 463},  // 80
    {812, 462}, {808, 462}, {802, 462}, {799, 462}, {805, 461},  // 85
    {812, 459}, {815, 459}, {289, 448}, {289, 450}, {289, 450},  // 90
    {288, 452}, {288, 452}, {287, 455}, {286, 457}, {285, 459},  // 95
    {284, 461}, {284, 462}, {284, 463}, {283, 464}, {282, 466},  // 100
    {282, 467}, {281, 469}, {280, 470}, {278, 472}, {277, 473},  // 105
    {302, 466}, {302, 465}, {302, 463}, {302, 463}, {301, 462},  // 110
    {301, 460}, {301, 459}, {301, 458}, {301, 457}, {301, 455},  // 115
    {300, 453}, {300, 451}, {300, 449}, {300, 448}, {300, 446},  // 120
    {282, 446}, {282, 450}, {281, 451}, {281, 451}, {280, 454},  // 125
    {280, 455}, {278, 457}, {277, 458}, {283, 446}, {287, 444},  // 130
    {295, 444}, {296, 444}, {299, 444}, {301, 442}, {298, 441},  // 135
    {294, 441}, {290, 443}, {294, 444}, {295, 445}, {300, 444},  // 140
    {796, 515}, {796, 519}, {795, 520}, {794, 521}, {794, 521},  // 145
    {793, 524}, {793, 525}, {793, 528}, {792, 530}, {791, 534},  // 150
    {787, 537}, {787, 537}, {786, 539}, {784, 542}, {782, 545},  // 155
    {781, 546}, {778, 548}, {777, 549}, {776, 550}, {793, 520},  // 160
    {792, 521}, {790, 522}, {786, 524}, {782, 526}, {780, 527},  // 165
    {780, 529}, {779, 532}, {778, 533}, {785, 524}, {786, 523},  // 170
    {789, 523}, {791, 522}, {783, 525}, {790, 535}, {790, 536},  // 175
    {788, 538}, {784, 541}, {784, 542}, {780, 546},  // 180
}};

// Every point gets a puff in each burst, so an added point adds a particle every period, and the
// order of the points does not affect where fog appears.
constexpr std::array<MapPoint, 44> kFog{{
    {415, 550}, {438, 567}, {449, 541}, {460, 565}, {483, 532},  // 0
    {505, 508}, {503, 548}, {522, 557}, {570, 557}, {596, 565},  // 5
    {582, 574}, {532, 585}, {498, 586}, {541, 576}, {509, 571},  // 10
    {487, 499}, {467, 513}, {442, 523}, {412, 535}, {390, 538},  // 15
    {418, 562}, {430, 582}, {441, 537}, {433, 548}, {480, 541},  // 20
    {502, 545}, {504, 524}, {530, 535}, {522, 504}, {516, 486},  // 25
    {563, 572}, {556, 564}, {880, 500}, {886, 494}, {865, 477},  // 30
    {860, 471}, {931, 440}, {938, 458}, {915, 489}, {927, 505},  // 35
    {870, 435}, {887, 425}, {862, 447}, {890, 435},  // 40
}};

// A longer table spreads the glints thinner instead of adding more, because the number per burst
// is fixed. A changed length has to be matched by the constant in the header, or the assertion
// below stops the build.
constexpr std::array<MapPoint, 170> kWater{{
    {128, 495}, {144, 502}, {153, 509}, {177, 496}, {184, 496},  // 0
    {171, 484}, {156, 483}, {147, 483}, {157, 493}, {169, 503},  // 5
    {169, 507}, {183, 507}, {198, 502}, {206, 492}, {184, 470},  // 10
    {174, 474}, {139, 467}, {157, 467}, {164, 467}, {170, 474},  // 15
    {179, 474}, {202, 459}, {232, 448}, {227, 457}, {211, 469},  // 20
    {217, 451}, {226, 441}, {252, 437}, {260, 445}, {262, 435},  // 25
    {269, 430}, {288, 418}, {294, 412}, {292, 417}, {272, 424},  // 30
    {262, 424}, {256, 427}, {245, 434}, {282, 420}, {284, 427},  // 35
    {290, 427}, {268, 426}, {232, 446}, {216, 447}, {196, 470},  // 40
    {193, 481}, {182, 482}, {180, 486}, {161, 484}, {162, 494},  // 45
    {141, 499}, {116, 500}, {124, 505}, {136, 512}, {145, 517},  // 50
    {111, 525}, {129, 533}, {142, 539}, {131, 545}, {121, 544},  // 55
    {121, 560}, {125, 574}, {121, 578}, {132, 569}, {138, 564},  // 60
    {133, 552}, {120, 531}, {119, 519}, {133, 526}, {141, 532},  // 65
    {125, 525}, {108, 516}, {110, 560}, {113, 573}, {115, 583},  // 70
    {115, 594}, {117, 612}, {115, 614}, {785, 152}, {785, 142},  // 75
    {783, 135}, {772, 139}, {772, 141}, {768, 149}, {763, 158},  // 80
    {762, 165}, {755, 172}, {781, 172}, {796, 171}, {838, 231},  // 85
    {848, 237}, {854, 241}, {853, 247}, {843, 256}, {827, 260},  // 90
    {816, 266}, {803, 268}, {791, 269}, {777, 270}, {761, 270},  // 95
    {761, 263}, {783, 254}, {800, 250}, {812, 246}, {790, 260},  // 100
    {805, 262}, {823, 252}, {833, 256}, {847, 259}, {859, 252},  // 105
    {853, 251}, {832, 245}, {839, 255}, {837, 260}, {830, 268},  // 110
    {808, 273}, {786, 274}, {855, 256}, {851, 242}, {881, 238},  // 115
    {888, 243}, {879, 244}, {855, 249}, {848, 239}, {829, 243},  // 120
    {853, 223}, {859, 223}, {806, 169}, {799, 168}, {794, 142},  // 125
    {794, 128}, {793, 118}, {796, 110}, {802, 116}, {790, 127},  // 130
    {777, 131}, {771, 132}, {765, 134}, {764, 143}, {767, 156},  // 135
    {763, 174}, {777, 178}, {803, 169}, {818, 147}, {826, 145},  // 140
    {215, 354}, {213, 353}, {220, 344}, {228, 340}, {230, 340},  // 145
    {232, 348}, {233, 339}, {234, 332}, {239, 321}, {248, 313},  // 150
    {253, 310}, {262, 312}, {267, 313}, {271, 312}, {260, 319},  // 155
    {254, 314}, {251, 308}, {246, 303}, {233, 299}, {229, 292},  // 160
    {236, 287}, {239, 289}, {240, 297}, {245, 301}, {252, 305},  // 165
}};

constexpr std::array<MapPoint, 21> kMagicFog{{
    {400, 426}, {422, 412}, {436, 406}, {451, 424}, {461, 436},  // 0
    {456, 448}, {650, 130}, {674, 136}, {686, 143}, {709, 124},  // 5
    {718, 113}, {682, 130}, {697, 125}, {681, 142}, {666, 145},  // 10
    {358, 622}, {371, 608}, {382, 603}, {377, 623}, {348, 623},  // 15
    {344, 598},  // 20
}};
// clang-format on

static_assert(kLava.size() == kLavaPoints && kFog.size() == kFogPoints &&
              kWater.size() == kWaterPoints && kMagicFog.size() == kMagicFogPoints);

// N is deduced from both arguments, so an array and a table of different lengths do not compile,
// and no point can be left out or written past the end.
template <std::size_t N>
void fill(std::array<TDim, N>& dims, const std::array<MapPoint, N>& points) {
    for (std::size_t k = 0; k < N; ++k) {
        // Only x and y are filled; size and centre stay zero, and the emitters read neither.
        dims[k] = CreateDim(static_cast<float>(points[k].x), static_cast<float>(points[k].y));
    }
}

/// True once the clock has passed the due time, which then moves a period on from now.
bool due(int& dueTime, int periodMs) {
    // The comparison is strict. With a due time of 5000 and a period of 100, the clock at 5000
    // gives false; at 5016 it gives true and the next due time is 5116, not 5100. After a long
    // pause there is still just one burst.
    if (Millisecs2() <= dueTime) return false;
    // Writes through the reference into the caller's member. A second call with the same member in
    // the same frame would normally return false, so ask once and keep the answer if two places
    // need it.
    dueTime = Millisecs2() + periodMs;
    return true;
}

/// A point of the table with equal chance per index.
const TDim& pick(std::span<const TDim> dims) {
    // The upper bound is the last index, 183 for the 184 lava points. The table must not be empty,
    // as there would be no valid index. The result refers into the map's own array and is no copy.
    return dims[plat::Rand(0, static_cast<int>(dims.size()) - 1)];
}

// Calls `create` once per point with a fresh offset for each, so a mist keeps its shape but no two
// bursts look quite alike. The point (415, 550) can land anywhere from 412 to 418 across and 547
// to 553 down.
template <class Create>
void everyPointJittered(std::span<const TDim> dims, Create create) {
    for (const TDim& p : dims) {
        // Two separate statements fix the order of the draws, dy before dx; as arguments of one
        // call their order would be left to the compiler.
        const int dy = plat::Rand(-kFogJitter, kFogJitter);
        const int dx = plat::Rand(-kFogJitter, kFogJitter);
        create(p.x + dx, p.y + dy);
    }
}

}  // namespace

// Without this copy the array would hold zeroed points and all lava would spawn at (0, 0). The
// same goes for the three methods below, and `setup` calls all four before the first update.
void TMapScreen::_SetupLava() {
    fill(lavaDim, kLava);
}

void TMapScreen::_setupFog() {
    fill(fogDim, kFog);
}

void TMapScreen::_setupWater() {
    fill(waterDim, kWater);
}

void TMapScreen::_setupMagicFog() {
    fill(magicFogDim, kMagicFog);
}

// Runs once per `update`, after the stages, and does not look at the fade, so particles also spawn
// while the map fades in or out. Each block stands alone: one emitter firing neither delays nor
// triggers another.
void TMapScreen::_updateEnviroment() {
    // One due time serves all four smoke sources, so they puff in the same frame.
    if (due(vulcanoTime, kSmokeMs)) {
        createVulcanoSmoke1(kBigCrater.x, kBigCrater.y);
        createVulcanoSmoke2(kSmallCrater.x, kSmallCrater.y);
        for (const MapPoint& vent : kVents) createVulcanoSmoke3(vent.x, vent.y);
    }
    // One sparkle per firing, at a random whole-number spot in the wood's rectangle; no table is
    // involved.
    if (due(magicTime, kSparkleMs)) {
        const int x = plat::Rand(kWoodLeft, kWoodRight);
        const int y = plat::Rand(kWoodTop, kWoodBottom);
        CreateMagicParticle(x, y);
    }
    if (due(lavATime, kLavaMs)) {
        // The picks are independent, so one burst can hit the same point more than once.
        for (int i = 0; i < kLavaPerBurst; ++i) {
            const TDim& p = pick(lavaDim);
            createLavaParticle(p.x, p.y);
        }
    }
    // Spawns 44 puffs in a single frame. The coloured fog below has the same period but its own
    // due time, so the two need not fall together.
    if (due(fogTime, kFogMs)) everyPointJittered(fogDim, createFog);
    if (due(magicFogTime, kMagicFogMs)) everyPointJittered(magicFogDim, createMagicFog);
    if (due(snowTime, kSnowMs)) {
        // The call passes no position: where a flake starts is decided by the particle code, not
        // here.
        for (int i = 0; i < kSnowPerBurst; ++i) createSnowParticle();
    }
    if (due(waterTime, kWaterMs)) {
        // A hundred picks among 170 points, repeats allowed, leave some points without a glint in
        // every burst, so the water glitters unevenly.
        for (int i = 0; i < kWaterPerBurst; ++i) {
            const TDim& p = pick(waterDim);
            createWaterParticle(p.x, p.y);
        }
    }
}
