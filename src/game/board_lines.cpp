// The board's block lines, each place of them darkened once.

#include "game/board_lines.h"

#include <algorithm>

#include "platform/gfx.h"

namespace {

struct Box {
    int x, y, w, h;
};

/// The parts of `box` outside `cut`: up to four boxes, the bands above and below it and
/// the pieces left and right of it.
void cutOut(const Box& box, const Box& cut, std::vector<Box>& out) {
    const int top = std::max(box.y, cut.y), bottom = std::min(box.y + box.h, cut.y + cut.h);
    const int left = std::max(box.x, cut.x), right = std::min(box.x + box.w, cut.x + cut.w);
    if (top >= bottom || left >= right) {
        out.push_back(box);
        return;
    }
    if (box.y < top) out.push_back({box.x, box.y, box.w, top - box.y});
    if (bottom < box.y + box.h) out.push_back({box.x, bottom, box.w, box.y + box.h - bottom});
    if (box.x < left) out.push_back({box.x, top, left - box.x, bottom - top});
    if (right < box.x + box.w) out.push_back({right, top, box.x + box.w - right, bottom - top});
}

/// The parts of `box` that none of `drawn` covers.
std::vector<Box> leftOver(const Box& box, const std::vector<Box>& drawn) {
    std::vector<Box> pieces{box}, next;
    for (const Box& cut : drawn) {
        next.clear();
        for (const Box& piece : pieces) cutOut(piece, cut, next);
        pieces.swap(next);
    }
    return pieces;
}

}  // namespace

void drawBoardLines(const std::vector<TAddFrame>& lines, float opacity) {
    // Laid on each other, two lines showed a dark dot where the block gaps meet. So the
    // darker lines are drawn first, and each later one leaves out what is drawn already.
    std::vector<const TAddFrame*> order;
    for (const TAddFrame& line : lines) order.push_back(&line);
    std::stable_sort(order.begin(), order.end(),
                     [](const TAddFrame* p, const TAddFrame* q) { return p->a > q->a; });
    std::vector<Box> drawn;
    plat::SetColor(0, 0, 0);
    plat::SetBlend(plat::Blend::Alpha);
    for (const TAddFrame* line : order) {
        const Box whole{line->x, line->y, line->w, line->h};
        plat::SetAlpha(opacity * line->a);
        for (const Box& piece : leftOver(whole, drawn)) {
            plat::DrawRect(static_cast<float>(piece.x), static_cast<float>(piece.y),
                           static_cast<float>(piece.w), static_cast<float>(piece.h));
        }
        drawn.push_back(whole);
    }
}
