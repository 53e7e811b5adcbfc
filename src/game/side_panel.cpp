// The side panel right of the board: the panel picture of the puzzle kind, the pause
// button's plaque and the screen's widgets, the Picross tool buttons with their sliding
// frame or the Fill palette, the hint buttons, and for Fill the stray-cells button with its
// help band. The band that explains an armed Fill hint and the Picross mistake counter
// belong to the same layer.

#include "datafiles/wrap_text.h"
#include "game/hints.h"
#include "game/main_game.h"
#include "gui/look.h"
#include "profile/options.h"
#include "puzzle/clue_numbers.h"
#include "puzzle/palette.h"

namespace {

constexpr float kRightEdge = 1024;

// The armed-hint band across the top of the screen and its text.
constexpr float kHintBandY = 20, kHintBandH = 60, kHintBandAlpha = 0.5f;
constexpr int kHintTextX = 419, kHintTextY = 50;

// The help band behind the stray-cells text: across the foot of the screen, its text
// centred on y 718, where the board leaves that free.
constexpr float kHelpBandY = 668, kHelpBandH = 100, kHelpBandAlpha = 0.65f;
constexpr float kScreenH = 768;
// The text wraps in a column centred on the board's side of the screen, narrow enough that
// each of its two sentences takes a line of its own.
constexpr int kHelpX = 102, kHelpWidth = 640, kHelpSpacing = 1;
// The board frame's pieces reach this far beyond the rectangle it is drawn round.
constexpr float kFrameRim = 20;

// The caption takes the panel font of size class 4 (the first built-in font at 18), so that
// it keeps a margin inside the plaque, and is centred on it: the plaque's middle lies
// 3 units right of its picture's.
constexpr int kPomCaptionFont = 4;
constexpr float kPomPlaqueShift = 3;

// The tools: the buttons stand 6 units above their boxes' centres, the frame 5.
constexpr float kToolLift = 6, kFrameLift = 5;

constexpr int kPaletteSizeClass = 1;  // the palette shows the paint of size class 1
// The palette's pictures are drawn this much further left than their boxes would put them,
// 2 units left of the boxes' centres instead of 2 right. Otherwise the right-hand column
// reaches x 1014.5, across its tray's rim and up to the side frame that covers the
// screen's last 8 units on a wide display; the boxes still hold the pictures whole.
constexpr float kPaletteArtLeft = 4;

constexpr float kMistakesX = 940, kMistakesY = 360;
constexpr TShadow kMistakesShadow{1, 1, 1};

void white() {
    plat::SetColor(255, 255, 255);
}

}  // namespace

void TMainGame::_drawPanel() {
    if (!playable()) return;
    _drawHintInfo();
    _drawPomHint();
    setLook({.alpha = alpha});
    // Any mode but Picross is shown as Fill.
    DrawHImage(panel[profileTryb() == kTrybPicross ? 1 : 0], kRightEdge, 0);
    DrawHImage(pauseFrame, kRightEdge, 0);
    _drawGUI();
    if (level->tryb != kTrybPicross) {
        _drawColors();
    } else {
        _drawTools();
    }
    _drawHints();
    _drawPomBut();
}

void TMainGame::_drawHintInfo() const {
    if (!dovodActionType) return;
    // At half opacity whatever the screen's own fade.
    setLook({.alpha = kHintBandAlpha, .colour = kBlack});
    plat::DrawRect(0, kHintBandY, kRightEdge, kHintBandH);
    plat::SetImageFont(hintFont);
    white();
    plat::SetAlpha(1);
    const int halfW = plat::TextWidth(txtHintInfo) / 2;
    const int halfH = plat::TextHeight(txtHintInfo) / 2;
    plat::DrawText(txtHintInfo, static_cast<float>(kHintTextX - halfW),
                   static_cast<float>(kHintTextY - halfH));
}

void TMainGame::_drawPomHint() const {
    if (!strayBandShows()) return;
    plat::SetBlend(plat::Blend::Alpha);
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(butA * kHelpBandAlpha);
    const HelpBand band = helpBand();
    plat::DrawRect(0, band.y, kRightEdge, band.h);
    plat::SetImageFont(hintFont2);
    white();
    plat::SetAlpha(butA);
    layOutHelpText(band.textTop);
}

TMainGame::HelpBand TMainGame::helpBandFor(float boardTop, float boardBottom, int textHeight) {
    HelpBand band{kHelpBandY, kHelpBandH, 0};
    if (boardBottom > kHelpBandY) {
        const float below = kScreenH - boardBottom, above = boardTop;
        band = below >= above ? HelpBand{boardBottom, below, 0} : HelpBand{0, above, 0};
    }
    band.textTop = static_cast<int>(band.y + band.h / 2) - textHeight / 2;
    return band;
}

TMainGame::HelpBand TMainGame::helpBand() const {
    return helpBandFor(lFrameY - kFrameRim, lFrameY + lFrameH + kFrameRim, helpTextH);
}

int TMainGame::layOutHelpText(int top) const {
    return drawSpecText(txtSpecHint, kHelpX, top, kHelpWidth, "CENTER", 0, nullptr, kHelpSpacing);
}

void TMainGame::_drawTools() const {
    plat::SetAlpha(alpha);
    const float w = ImgWidth(toolFrame), h = ImgHeight(toolFrame);
    const int cy = static_cast<int>(toolsY + h / 2 - kToolLift);
    _drawHand(static_cast<int>(toolsX + w / 2), cy);
    _drawHook(static_cast<int>(toolsX + toolsW + w / 2), cy);
    DrawImg(toolFrame, toolsX + w / 2 + oldTool * toolsW, toolsY + h / 2 - kFrameLift);
}

void TMainGame::_drawHand(int x, int y) const {
    white();
    plat::SetBlend(plat::Blend::Alpha);
    plat::SetRotation(0);
    plat::SetScale(1, 1);
    DrawHImage(reka[overTool == kHandTool ? 1 : 0], static_cast<float>(x), static_cast<float>(y));
}

void TMainGame::_drawHook(int x, int y) const {
    white();
    plat::SetBlend(plat::Blend::Alpha);
    plat::SetRotation(0);
    plat::SetScale(1, 1);
    DrawHImage(hak[overTool == kTickTool ? 1 : 0], static_cast<float>(x), static_cast<float>(y));
}

void TMainGame::_drawColors() const {
    setLook({.alpha = alpha});
    const int style = options ? options->pickedColorType : 0;
    int k = 0;
    for (const TColor* colour : level->availableColors) {
        if (!colour) continue;
        const PanelPoint centre = paletteCentre(k++);
        const float px = centre.x - kPaletteArtLeft, py = centre.y;
        // The X marker's button shows the colour its marks are made in beneath it.
        if (isXMarker(colour) && xColor) xColor->draw(px, py, kPaletteSizeClass, style);
        colour->draw(px + 2, py, kPaletteSizeClass, style);
        if (colour == pickedColor) DrawHImage(checkedImg, px + 3, py + 2);
        if (colour->IsDone(*level) && colour->id > kXMarkerId) {
            plat::SetAlpha(alpha);
            DrawHImage(tick, px + 3, py + 2);
            white();
        }
    }
}

void TMainGame::_drawHints() const {
    for (const auto& button : level->hints) {
        plat::SetAlpha(alpha);  // a button may leave alpha 1 behind
        button->Draw();
    }
}

void TMainGame::_drawPomBut() const {
    if (profileTryb() == kTrybPicross || butA <= 0) return;
    setLook({.alpha = butA});
    const TImgPtr& image = pomButton[pomButtonOver ? 1 : 0];
    DrawImg(image, kPomButtonSpot.x, kPomButtonSpot.y);
    plat::SetColor(0, 0, 0);
    plat::SetImageFont(TATile::font[kPomCaptionFont]);
    const int halfW = plat::TextWidth(txtShowBadTiles) / 2;
    const int halfH = plat::TextHeight(txtShowBadTiles) / 2;
    plat::DrawText(
        txtShowBadTiles,
        kPomButtonSpot.x + ImgWidth(image) / 2 + kPomPlaqueShift - static_cast<float>(halfW),
        kPomButtonSpot.y + ImgHeight(image) / 2 - static_cast<float>(halfH));
}

void TMainGame::_drawMistakes() {
    if (!playable() || level->tryb != kTrybPicross) return;
    plat::SetImageFont(mistakesFont);
    plat::SetBlend(plat::Blend::Alpha);
    plat::SetAlpha(alpha);
    plat::SetScale(1, 1);
    const std::string made = std::to_string(level->mistakes);
    const std::string rest = " / " + std::to_string(level->maxMistakes);
    mistTxt = made + rest;
    const int halfW = plat::TextWidth(mistTxt) / 2;
    const float x = kMistakesX - static_cast<float>(halfW);
    drawTextShadow(mistTxt, x, kMistakesY, kMistakesShadow);
    if (level->mistakes > level->maxMistakes) {
        // Lost: the number of mistakes turns red.
        plat::SetColor(255, 0, 0);
        plat::DrawText(made, x, kMistakesY);
        white();
        plat::DrawText(rest, x + static_cast<float>(plat::TextWidth(made)), kMistakesY);
    } else {
        white();
        plat::DrawText(mistTxt, x, kMistakesY);
    }
}
