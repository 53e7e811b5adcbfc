#include "datafiles/wrap_text.h"

#include <vector>

#include "datafiles/split.h"
#include "platform/text.h"

namespace {

enum class Align { Left, Right, Center, Justify };

Align alignFrom(const std::string& text) {
    const std::string word = plat::UpperCase(plat::Trim(text));
    if (word == "RIGHT") return Align::Right;
    if (word == "CENTER") return Align::Center;
    if (word == "JUSTIFY") return Align::Justify;
    return Align::Left;
}

/// Spreads the words of a full line so that the first starts at x and the last ends at
/// x + width. Empty words (from runs of spaces) take a gap of their own.
void drawJustified(const std::vector<std::string>& words, float x, int y, float width) {
    std::string joined;
    for (const auto& word : words) joined += word;
    if (words.size() < 2) {
        plat::DrawText(joined, x, y);
        return;
    }
    const float gap = (width - plat::TextWidth(joined)) / static_cast<float>(words.size() - 1);
    std::string before;
    for (std::size_t k = 0; k < words.size(); ++k) {
        plat::DrawText(words[k], x + k * gap + plat::TextWidth(before), y);
        before += words[k];
    }
}

void drawLine(const std::string& line, Align align, int x, int y, float width) {
    switch (align) {
        case Align::Right:
            plat::DrawText(line, x + (width - plat::TextWidth(line)), y);
            break;
        case Align::Center: {
            const int halfW = plat::TextWidth(line) / 2;
            plat::DrawText(line, plat::Truncate(x + width / 2 - halfW), y);
            break;
        }
        case Align::Left:
        case Align::Justify:
            plat::DrawText(line, x, y);
            break;
    }
}

}  // namespace

int drawSpecText(const std::string& text, int x, int y, float width, const std::string& align,
                 float /*reserved*/, const plat::FontPtr& font, int spacing) {
    // The appended space lets the last word end like every other one.
    const std::vector<std::string> words = rozbijTekst(text + " ", " ");
    const Align alignment = alignFrom(align);
    if (font) plat::SetImageFont(font);
    const int lineHeight = plat::TextHeight("A") + spacing;

    std::string line;
    int n = 0;
    std::size_t firstWord = 0;  // of the current line
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (plat::TextWidth(line + " " + word) <= width) {
            line = line.empty() ? word : line + " " + word;
            continue;
        }
        const int top = y + n * lineHeight;
        if (alignment == Align::Justify) {
            drawJustified({words.begin() + firstWord, words.begin() + i}, x, top, width);
        } else {
            drawLine(plat::Trim(line), alignment, x, top, width);
        }
        line = word;
        firstWord = i;
        ++n;
    }
    // The last line is drawn as it stands, and a justified paragraph ends flush left.
    drawLine(line, alignment, x, y + n * lineHeight, width);
    return lineHeight * (n + 1);
}
