#include "puzzle/clue_numbers.h"

#include <cmath>
#include <string>
#include <vector>

#include "frame/screen.h"
#include "frame/timing.h"
#include "platform/text.h"
#include "puzzle/level.h"
#include "puzzle/picross_cell.h"

std::array<plat::FontPtr, kSizeClasses> TNumber::font;

namespace {

constexpr float kFadeStep = 0.05f;  // per frame unit: the stroke takes 20 frames
constexpr float kDoneLineAlpha = 0.25f;
constexpr int kBandGap = 15;         // between the board and its nearest clue
constexpr float kColumnStep = 0.7f;  // column clues stack in 0.7 cell heights

int truncated(float v) {
    return plat::Truncate(v);
}

// The digit face gives every digit the same width, and its 1 stands in that width with wide
// margins, its 4 with narrow ones: set by their widths, 13 read as two numbers and 44 ran
// together. A clue's digits are set by their ink instead, every two as far apart as two 0s
// of the face stand (this share of a digit's width), and never closer than a clear pixel.
constexpr float kDigitGap = 0.16f;

float digitGap() {
    return kDigitGap * plat::TextAdvance("0");
}

TNumber makeClue(TLevel& level, int size, std::vector<TATile*> run, TATile* lim1, TATile* lim2) {
    TNumber clue;
    clue.level = &level;
    clue.size = size;
    clue.tiles = std::move(run);
    clue.myLim1 = lim1;
    clue.myLim2 = lim2;
    return clue;
}

/// The clues of one line of cells, the clue of the line's last run first.
std::vector<TNumber> cluesOf(TLevel& level, const std::vector<TATile*>& line, int size) {
    std::vector<TNumber> list;
    std::vector<TATile*> run;
    TATile* previousEmpty = nullptr;
    TATile* lastEmpty = nullptr;
    for (TATile* cell : line) {
        if (cell->td) {
            run.push_back(cell);
            continue;
        }
        lastEmpty = cell;
        if (!run.empty()) {
            list.insert(list.begin(), makeClue(level, size, std::move(run), previousEmpty, cell));
            run.clear();
        }
        previousEmpty = cell;
    }
    // A run that reaches the end of the line is bounded by the line's last empty cell alone.
    if (!run.empty()) {
        list.insert(list.begin(), makeClue(level, size, std::move(run), lastEmpty, lastEmpty));
    }
    return list;
}

template <class Line>
bool allDone(const Line& line) {
    for (const TNumber& clue : line.list) {
        if (!clue.isDone) return false;
    }
    return true;
}

template <class Line>
void dimWhenAllDone(Line& line) {
    if (!allDone(line)) return;
    for (TNumber& clue : line.list) clue.dAlpha = kDoneLineAlpha;
}

}  // namespace

// ---- Building ---------------------------------------------------------------------

TNumberRow CreateNumberRow(TLevel& level, int row, int size) {
    TNumberRow numbers;
    numbers.nn = row;
    numbers.w = truncated(level.tileW);
    std::vector<TATile*> line;
    for (int c = 0; c < level.cols; ++c) line.push_back(level.atiles[row][c].get());
    numbers.list = cluesOf(level, line, size);
    if (numbers.list.empty()) {
        numbers.list.push_back(makeClue(level, size, {}, nullptr, nullptr));
        numbers.list.front().myRow = row;
    }
    return numbers;
}

TNumberCol CreateNumberCol(TLevel& level, int column, int size) {
    TNumberCol numbers;
    numbers.h = truncated(level.tileH);
    std::vector<TATile*> line;
    for (int r = 0; r < level.rows; ++r) line.push_back(level.atiles[r][column].get());
    numbers.list = cluesOf(level, line, size);
    if (numbers.list.empty()) {
        numbers.list.push_back(makeClue(level, size, {}, nullptr, nullptr));
        numbers.list.front().myCol = column;
    }
    return numbers;
}

// ---- One clue ---------------------------------------------------------------------

bool TNumber::update() {
    bool done = true;
    for (const TATile* cell : tiles) {
        if (!cell->odkryte) done = false;
    }
    if (tiles.empty()) {
        // A zero clue is done once its whole line is decided.
        if (myCol >= 0) {
            if (!level || !level->colClear(myCol)) done = false;
        } else if (myRow >= 0) {
            if (!level || !level->rowClear(myRow)) done = false;
        }
    } else {
        if (myLim1 && !myLim1->odkryte) done = false;
        if (myLim2 && !myLim2->odkryte) done = false;
    }
    if (done) hide();

    a = approach(a, dA, kFadeStep * delta);
    alpha = approach(alpha, dAlpha, kFadeStep * delta);
    return a == 0;
}

void TNumber::draw(float x, float y) const {
    drawIn(x, y, 255, 255, 0);
}

void TNumber::drawCross(float x, float y) const {
    plat::SetBlend(plat::Blend::Alpha);
    drawIn(x, y, 255, 0, 0);
}

void TNumber::drawIn(float x, float y, int red, int green, int blue) const {
    const std::string text = std::to_string(value());
    plat::SetScale(1, 1);
    plat::SetImageFont(font[clampSizeClass(size)]);
    const float opacity = (level ? level->emptyA : 1) * GetMyAlpha() * alpha;
    const float gap = digitGap();
    const int halfW = static_cast<int>(std::ceil(plat::InkSetWidth(text, gap))) / 2;
    const int halfH = plat::TextHeight(text) / 2;

    plat::SetColor(0, 0, 0);
    plat::SetAlpha(opacity);
    plat::DrawInkSet(text, gap, truncated(x + 2 - halfW), truncated(y + 2 - halfH));
    plat::SetColor(red, green, blue);
    plat::DrawInkSet(text, gap, truncated(x - halfW), truncated(y - halfH));
    if (a != 1) _DrawLineCross(x, y, opacity);
}

void TNumber::_DrawLineCross(float x, float y, float opacity) const {
    int red = 0, green = 0, blue = 0;
    plat::GetColor(red, green, blue);
    const float strokeAlpha = (1 - a) * 0.75f * opacity;
    // The stroke grows from the top-left of a letter-sized box toward its bottom-right.
    const int letterW = plat::TextWidth("A"), letterH = plat::TextHeight("A");
    const int halfLetterW = letterW / 2, halfLetterH = letterH / 2;
    const int x1 = truncated(x - halfLetterW * 0.9f);
    const int y1 = truncated(y - halfLetterH * 0.9f);
    const int x2 = truncated(x1 + letterW * (1 - a) * 0.9f);
    const int y2 = truncated(y1 + letterH * (1 - a) * 0.9f);

    plat::SetLineWidth(5);
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(strokeAlpha);
    plat::DrawLine(x1, y1, x2, y2);
    plat::SetLineWidth(3);
    plat::SetColor(red, green, blue);
    plat::DrawLine(x1, y1, x2, y2);
    plat::SetLineWidth(1);
}

float TNumber::GetMyY(float y, int count, float cellHeight) const {
    const int halfH = plat::TextHeight(std::to_string(value())) / 2;
    return truncated(y - (kBandGap + count * cellHeight * kColumnStep) - halfH);
}

// ---- Lines ------------------------------------------------------------------------

void TNumberRow::CheckIfAll() {
    dimWhenAllDone(*this);
}

bool TNumberRow::isAllDone() const {
    return allDone(*this);
}

void TNumberRow::draw(int x, int y) const {
    for (int i = 1; i <= static_cast<int>(list.size()); ++i) {
        list[i - 1].draw(x - (i * w + kBandGap), y);
    }
}

void TNumberRow::drawCross(int x, int y) const {
    for (int i = 1; i <= static_cast<int>(list.size()); ++i) {
        list[i - 1].drawCross(x - (i * w + kBandGap), y);
    }
}

float TNumberRow::CountWidth(int size) const {
    plat::SetImageFont(TNumber::font[clampSizeClass(size)]);
    return kBandGap + static_cast<float>(list.size()) * cellUnits(size);
}

void TNumberCol::CheckIfAll() {
    dimWhenAllDone(*this);
}

bool TNumberCol::isAllDone() const {
    return allDone(*this);
}

void TNumberCol::draw(int x, int y) const {
    for (int i = 1; i <= static_cast<int>(list.size()); ++i) {
        list[i - 1].draw(x, y - (kBandGap + i * h * kColumnStep));
    }
}

void TNumberCol::drawCross(int x, int y) const {
    for (int i = 1; i <= static_cast<int>(list.size()); ++i) {
        list[i - 1].drawCross(x, y - (kBandGap + i * h * kColumnStep));
    }
}

float TNumberCol::CountHeight(int size) const {
    plat::SetImageFont(TNumber::font[clampSizeClass(size)]);
    return kBandGap + static_cast<float>(list.size()) * cellUnits(size) * kColumnStep;
}
