// How a Picross cell looks: its cover, its picture or grid point, the tutorial highlight
// and the selection looks. Each routine sets the drawing state it needs.

#include "effects/flying_tiles.h"
#include "frame/program.h"
#include "game/main_game.h"
#include "platform/input.h"
#include "puzzle/level.h"
#include "puzzle/picross_cell.h"
#include "puzzle/tile_catalogue.h"

namespace {

// Draws one cell by its state: a cell not yet uncovered shows the shared cover, an uncovered one
// with a fragment shows its picture, and one without shows the grid point under a shrinking cover.
// The tutorial highlight then goes over that, while the selection, cross and placement looks are
// separate calls that draw() does not make. Everything passes through the platform's shared
// drawing state (colour, alpha, scale, rotation, blend), so what one routine leaves set carries
// into the next draw call.
constexpr int kDeveloperViewKey = 'D';  // with cheats on: shows every cell's picture
constexpr float kHighlightShare = 0.4f;
constexpr float kSelectionAlpha = 0.3f;
constexpr float kCrossAlpha = 0.1f;
// A cell of a placement in the row demonstration stands out from the dark covers beside it:
// its well lit in a colour halfway to white, inside a frame of the colour itself.
constexpr float kPlacementWell = 0.8f;  // of the cell, the cover's face inside its bevel
constexpr float kPlacementGlow = 0.6f;
constexpr float kPlacementFrame = 3;  // units

void white() {
    plat::SetColor(255, 255, 255);
}

}  // namespace

float TATile::levelScale() const {
    return _level ? _level->scale : 1;
}

void TATile::draw() const {
    if (_flown) {
        // The cell does not own its flight: once the flight is gone, lock() gives null. A flown
        // cell is therefore drawn here only while its flight exists and has not started.
        const auto flight = _flyingTile.lock();
        if (!flight || flight->started) return;  // the flight draws the cell now
    }
    if (!odkryte) {
        _drawHide();
    } else if (td) {
        _drawTD_Odkryte();
    } else {
        _drawX();
    }
    _drawLightUp();
    if (cheatsOn && plat::KeyDown(kDeveloperViewKey) && td) {
        white();
        DrawHImage(td->img[size], x + TileAdderX, y);
        white();
    }
}

void TATile::_drawHide() const {
    const float scale = drawScale * levelScale();
    plat::SetScale(scale, scale);
    white();
    // The level's emptyA fades covers only; uncovered pictures ignore it. A cell without a level
    // uses 1.
    plat::SetAlpha(drawAlpha * (_level ? _level->emptyA : 1));
    plat::SetRotation(0);
    DrawHImage(empty[size], x + TileAdderX, y);
}

void TATile::_drawTD_Odkryte() const {
    const float scale = drawScale * levelScale();
    plat::SetScale(scale, scale);
    white();
    plat::SetAlpha(drawAlpha);
    plat::SetRotation(0);
    DrawHImage(td->img[size], x + TileAdderX, y);
}

void TATile::_drawX() const {
    white();
    plat::SetAlpha(drawAlpha);
    plat::SetRotation(0);
    plat::SetScale(0.5f, 0.5f);
    // The grid point goes down first, at a fixed half scale, so that the shrinking cover lies over
    // it.
    if (mainGame) plat::DrawImage(mainGame->gridPoint[size], x, y);
    // The cover shrinks to nothing while the decision pop runs.
    const float scale = (1 - per) * levelScale();
    // At level scale 1, a per of 0.25 draws the cover at 0.75; at per 1 the scale is 0 and the
    // point alone remains.
    plat::SetScale(scale, scale);
    DrawHImage(empty[size], x + TileAdderX, y);
}

void TATile::_drawLightUp() const {
    const float a = drawAlpha * lightUPa * kHighlightShare;
    // Leaves before any state is touched when the cell is not lit.
    if (a == 0) return;
    const float side = boxSide() * drawScale;
    const auto square = [&] {
        plat::DrawRect(x + TileAdderX - side / 2, y - side / 2, side, side);
    };
    plat::SetBlend(plat::Blend::Alpha);
    // With drawAlpha and lightUPa at 1, lightAnim 0 gives an alpha of 0.2 and lightAnim 1 gives
    // 0.4.
    plat::SetAlpha(a * (0.5f + 0.5f * lightAnim));
    plat::SetColor(0, 160, 160);
    plat::SetScale(1, 1);
    square();
    // The same square again, in the same colour and alpha: the first pass tints the cell, this one
    // brightens it.
    plat::SetBlend(plat::Blend::Light);
    square();
    white();
    plat::SetAlpha(drawAlpha);
    // The cover and picture routines do not set a blend, so Light left on here would carry into
    // the cells drawn next.
    plat::SetBlend(plat::Blend::Alpha);
}

void TATile::drawAsOver(int count, bool add) const {
    const int side = boxSide();
    const int halfSide = side / 2;
    plat::SetScale(1, 1);
    // The font must be chosen before the text is measured below, as the centring uses the current
    // font.
    plat::SetImageFont(font2[size]);
    if (!odkryte) {
        plat::SetAlpha(kSelectionAlpha);
        if (add) {
            white();
            plat::SetBlend(plat::Blend::Light);
        } else {
            plat::SetColor(0, 0, 0);
            plat::SetBlend(plat::Blend::Alpha);
        }
        plat::DrawRect(x - halfSide, y - halfSide, side, side);
        plat::SetBlend(plat::Blend::Alpha);
        plat::SetAlpha(1);
        if (!add) plat::SetColor(255, 0, 0);
        plat::SetImageFont(font2[size]);
    }
    // A count of 0 leaves just the square, and on an uncovered cell nothing at all.
    if (count == 0) return;
    const std::string text = std::to_string(count);
    const int px = x - plat::TextWidth(text) / 2;
    const int py = y - plat::TextHeight(text) / 2;
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(0.5f);
    plat::SetBlend(plat::Blend::Alpha);
    // A half-transparent black copy, one unit right and down, keeps the number readable over any
    // picture.
    plat::DrawText(text, px + 1, py + 1);
    plat::SetAlpha(1);
    plat::SetScale(1, 1);
    plat::SetRotation(0);
    if (add) {
        plat::SetColor(0, 255, 255);
    } else {
        plat::SetColor(255, 0, 0);
    }
    plat::DrawText(text, px, py);
}

void TATile::drawCross(float a) const {
    const int side = boxSide();
    const int halfSide = side / 2;
    plat::SetBlend(plat::Blend::Light);
    plat::SetAlpha(kCrossAlpha * a);
    white();
    plat::SetScale(1, 1);
    plat::DrawRect(x - halfSide, y - halfSide, side, side);
}

void TATile::drawPosibility(int red, int green, int blue) const {
    // For a box side of 60 at drawScale 1 the well is 48 wide and starts 24 left of the centre.
    const float side = static_cast<float>(boxSide()) * drawScale * kPlacementWell;
    const float left = static_cast<float>(x + TileAdderX) - side / 2;
    const float top = static_cast<float>(y) - side / 2;
    // Integer halfway point to white: 0 becomes 127 and 255 stays 255, so cyan turns into (127,
    // 255, 255).
    const auto towardWhite = [](int channel) { return (channel + 255) / 2; };
    plat::SetScale(1, 1);
    plat::SetRotation(0);
    plat::SetBlend(plat::Blend::Light);
    plat::SetAlpha(drawAlpha * kPlacementGlow);
    plat::SetColor(towardWhite(red), towardWhite(green), towardWhite(blue));
    plat::DrawRect(left, top, side, side);
    plat::SetBlend(plat::Blend::Alpha);
    plat::SetAlpha(drawAlpha);
    plat::SetColor(red, green, blue);
    // The far strips start here so that the frame stays inside the well: with a side of 48 they
    // run from 45 to 48.
    const float inner = side - kPlacementFrame;
    plat::DrawRect(left, top, side, kPlacementFrame);
    plat::DrawRect(left, top + inner, side, kPlacementFrame);
    plat::DrawRect(left, top, kPlacementFrame, side);
    plat::DrawRect(left + inner, top, kPlacementFrame, side);
    white();
}

// Sets no drawing state: scale, alpha, colour and rotation are whatever the caller has set. The
// position is the caller's too, not the cell's own. An uncovered cell without a fragment draws
// nothing.
void TATile::drawAsFlying(float fx, float fy) const {
    if (!odkryte) {
        DrawHImage(empty[size], fx, fy);
    } else if (td) {
        DrawHImage(td->img[size], fx, fy);
    }
}
