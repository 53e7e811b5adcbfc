// The row demonstration: the placements of one Picross row, one after another.
//
// SHOW-ROW-POSIBILITY row arcs ms filler pattern...: each pattern is shown for ms
// milliseconds; its digits 1-9 mark the columns of one placement of the row's runs, which
// light up, each run in the colour of the arc that leads to it. The arcs ("2_AND_1_ROW" or
// "3_ROW", any case) join the row's clues to their runs during the first three steps;
// they are drawn at fixed places that fit the tutorial board with the clues "2 1" in
// row 1 and "3" in row 2 and one clue at most to a column (two would push the board
// down, away from the arcs). When the last pattern has been shown the queue moves on, or,
// with nothing after it, the demonstration starts over.

#include "game/main_game.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "tutorial/tutorial_tip.h"

namespace {

constexpr std::size_t kFirstPatternWord = 5;  // word 4 is a filler that nothing reads
constexpr float kArcRise = 60;                // the control point, above the arc's start

constexpr TRGB kCyan{0, 255, 255};
constexpr TRGB kRed{255, 0, 0};
// A player follows the arcs across the board at a glance: a few units wide, over a dark rim
// that keeps them apart from the cells and the landscape behind.
constexpr float kArcWidth = 4;
constexpr float kArcRimWidth = 7;
constexpr TRGB kArcRim{14, 18, 18};
constexpr TRGB kRunWithoutArc{255, 255, 255};

// Row 1 of the tutorial board, "2 1": from the clue 2 and the clue 1 to their runs.
// The first arc of the third step ends one unit higher than the others.
const std::vector<std::vector<TDemonstrationArc>> kTwoAndOneRow = {
    {{258, 331, 356, 346, kCyan}, {300, 331, 505, 346, kRed}},
    {{258, 331, 406, 346, kCyan}, {300, 331, 548, 346, kRed}},
    {{258, 331, 356, 345, kCyan}, {300, 331, 548, 346, kRed}},
};
// Row 2, "3": from the clue to the middle of its run.
const std::vector<std::vector<TDemonstrationArc>> kThreeRow = {
    {{302, 370, 400, 386, kRed}},
    {{302, 370, 450, 386, kRed}},
    {{302, 370, 500, 386, kRed}},
};

void drawArcs(const std::vector<std::vector<TDemonstrationArc>>& set, int step) {
    if (!mainGame || step < 0 || step >= static_cast<int>(set.size())) return;
    for (const TDemonstrationArc& arc : set[step]) {
        const float cx = (arc.x1 + arc.x2) / 2, cy = arc.y1 - kArcRise;
        plat::SetLineWidth(kArcRimWidth);
        mainGame->_drawSpecArrow(arc.x1, arc.y1, arc.x2, arc.y2, cx, cy, kArcRim);
        plat::SetLineWidth(kArcWidth);
        mainGame->_drawSpecArrow(arc.x1, arc.y1, arc.x2, arc.y2, cx, cy, arc.colour);
    }
    plat::SetLineWidth(1);
}

bool marksColumn(char c) {
    return c >= '1' && c <= '9';
}

/// The colour of the k-th run of a pattern, counted from the left: that of the arc from its
/// clue, as the arcs of a set go to the runs in order.
TRGB runColour(const std::string& arcSet, int k) {
    const auto& set = demonstrationArcs(arcSet);
    if (set.empty() || k >= static_cast<int>(set.front().size())) return kRunWithoutArc;
    return set.front()[k].colour;
}

}  // namespace

const std::vector<std::vector<TDemonstrationArc>>& demonstrationArcs(const std::string& arcSet) {
    static const std::vector<std::vector<TDemonstrationArc>> none;
    if (arcSet == "2_AND_1_ROW") return kTwoAndOneRow;
    if (arcSet == "3_ROW") return kThreeRow;
    return none;
}

void TPosibility::reset() {
    time = plat::Millisecs() + interwal;
}

bool TPosibility::update() {
    if (plat::Millisecs() > time) {
        reset();  // the next step counts from now, not from the step just due
        ++actPos;
    }
    return actPos >= static_cast<int>(pos.size());
}

void TPosibility::draw() const {
    if (actPos < 0 || actPos >= static_cast<int>(pos.size()) || rowOrCol != "ROW") return;
    const std::string& pattern = pos[actPos];
    if (const TLevel* level = tutorialPicrossLevel()) {
        int run = -1;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (!marksColumn(pattern[i])) continue;
            if (i == 0 || !marksColumn(pattern[i - 1])) ++run;
            const TATile* cell = level->picrossCell(n, static_cast<int>(i));
            // A lit cell stays clear: it is the one the tip talks about.
            if (!cell || cell->lightUPa != 0) continue;
            const TRGB colour = runColour(arrowTyp, run);
            cell->drawPosibility(static_cast<int>(colour.r), static_cast<int>(colour.g),
                                 static_cast<int>(colour.b));
        }
    }
    if (!pattern.empty()) drawArrows();
}

void TPosibility::drawArrows() const {
    if (arrowTyp == "2_AND_1_ROW") draw_2_and_1_row();
    if (arrowTyp == "3_ROW") draw_3_row();
}

void TPosibility::draw_2_and_1_row() const {
    drawArcs(demonstrationArcs("2_AND_1_ROW"), actPos);
}

void TPosibility::draw_3_row() const {
    drawArcs(demonstrationArcs("3_ROW"), actPos);
}

void TTutorialTip::compileRowPosibility(const TTipCommand& words) {
    std::vector<std::string> patterns;
    if (words.size() > kFirstPatternWord) {
        patterns.assign(words.begin() + kFirstPatternWord, words.end());
    }
    createRowPosiblity(tipNumber(words, 1), tipNumber(words, 3), std::move(patterns),
                       plat::UpperCase(tipWord(words, 2)));
}

TPosibility& TTutorialTip::createRowPosiblity(int n, int interwal, std::vector<std::string> pos,
                                              const std::string& arrowTyp) {
    auto demonstration = std::make_unique<TPosibility>();
    demonstration->rowOrCol = "ROW";
    demonstration->n = n;
    demonstration->interwal = interwal;
    demonstration->pos = std::move(pos);
    demonstration->reset();
    demonstration->actPos = 0;
    demonstration->arrowTyp = arrowTyp;
    actPosibility = std::move(demonstration);
    return *actPosibility;
}

void TTutorialTip::_updatePosibility(TEkran& screen) {
    if (!actPosibility || !actPosibility->update()) return;
    // Every pattern shown: the queue moves on at once, or the same action starts anew.
    actPosibility.reset();
    getNextAction(screen);
    _updateActions(screen);
}
