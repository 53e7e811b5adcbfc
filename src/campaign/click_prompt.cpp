/*
 * Draws one right-aligned line of text whose font doubles as the sign that setup has already run.
 */
#include "campaign/click_prompt.h"

#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "gui/font_cache.h"
#include "platform/text.h"

namespace {

constexpr int kFontSize = 20;

}  // namespace

void TClickPrompt::setup() {
    if (font) return;
    text = readTxtData(loadTxtFile(bDir + "txt/#LANG#/prompt.txt"), 1);
    font = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kFontSize);
}

void TClickPrompt::draw(float right, float top, float alpha, const TRGB& colour,
                        const TShadow& shadow) const {
    if (!font || alpha <= 0) return;
    setLook({.alpha = alpha});
    plat::SetImageFont(font);
    // Measured after SetImageFont, since the width depends on the current font: a 180-wide text
    // ending at 1000 starts at 820.
    const float left = right - static_cast<float>(plat::TextWidth(text));
    drawShadowedText(text, left, top, colour, shadow);
    setLook();
}
