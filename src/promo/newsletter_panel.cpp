// The newsletter panel's resources, settings and drawing.

#include "promo/newsletter_panel.h"

#include "frame/folders.h"
#include "gui/font_cache.h"
#include "gui/look.h"
#include "platform/files.h"
#include "platform/text.h"
#include "promo/block_file.h"
#include "promo/newsletter_objects.h"

// Filled by CreateNewsLetter before it installs the hook that calls through it.
std::unique_ptr<TNewsLetter> NewsLetter;

namespace {

constexpr float kDimming = 0.5f;    // of the screen behind, at full opacity
constexpr float kBoxAlpha = 0.75f;  // of the boxes' outlines
// These positions are tied to the order of lines in the text file: a line inserted above them
// shifts the labels and messages, and the layout's own TextLine numbers as well.
constexpr int kNameLabelLine = 3;   // lines of newsletter.txt, from 1
constexpr int kMailLabelLine = 4;
constexpr int kInvalidAddressLine = 9;
constexpr int kCannotSendLine = 10;

std::string lineOf(const std::vector<std::string>& lines, int line) {
    return line <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(line - 1)]
                                                  : std::string();
}

}  // namespace

TNewsLetter::TNewsLetter() = default;
TNewsLetter::~TNewsLetter() = default;

void TNewsLetter::Setup() {
    if (allreadyloaded != 0) return;
    // Set before loading, so the second Setup of an opening, from prepare after mainloop's own,
    // costs nothing. Reload goes round this flag.
    allreadyloaded = 1;
    LoadStuff();
}

void TNewsLetter::Reload() {
    LoadStuff();
}

void TNewsLetter::LoadStuff() {
    // The file names inside the newsletter's data are relative to its folder.
    const std::string previous = plat::CurrentDir();
    // bDir is joined without a separator, so it has to end in one.
    plat::ChangeDir(folder.empty() ? bDir + "gfx/newsletter" : folder);
    panel = plat::LoadImage("panel.png");
    plat::MidHandleImage(panel);
    // Must precede the objects, which copy their texts out of TextArray as they are created.
    _SetupTexts();
    std::vector<TEnBlock> blocks;
    try {
        blocks = LoadBlockFile("newsletter.dat");
    } catch (const plat::ReadError&) {
        // A panel without its layout shows only its picture and fields.
    }
    guiObjects.clear();
    for (const TEnBlock& block : blocks) {
        // Blocks are taken in file order, and objects add PanelX and PanelY when created. SETTINGS
        // therefore has to stand ahead of them in the layout; a block placed earlier is positioned
        // with the offset held before this load.
        if (block.name == "SETTINGS") {
            _SetupSettings(block);
        } else if (auto object = CreateNLObj(block, *this)) {
            guiObjects.push_back(std::move(object));
        }
    }
    plat::ChangeDir(previous);
}

void TNewsLetter::_SetupSettings(const TEnBlock& block) {
    auto integer = [&](const char* key) { return static_cast<float>(block.GetParamInt(key)); };
    // The offset is read before the field positions that add it: PanelX = 20 and a NameX entry of
    // 300 put the name row at 320.
    PanelX = integer("PanelX");
    PanelY = integer("PanelY");
    FontUrl = std::to_string(block.GetParamInt("Font"));
    NameX = integer("NameX") + PanelX;
    NameY = integer("NameY") + PanelY;
    MailX = integer("MailX") + PanelX;
    MailY = integer("MailY") + PanelY;
    XDist = integer("XDist");
    RectWidth = integer("RectWidth");
    RectHeight = integer("RectHeight");
    CurWidth = integer("CursorWidth");
    CurHeight = integer("CursorHeight");
    OverR = block.GetParamInt("Over_Red");
    overG = block.GetParamInt("Over_Green");
    overB = block.GetParamInt("Over_Blue");
    PanelScale = block.GetParamFloat("PanelScale");
    MacList = block.GetParam("MacList");
    PCList = block.GetParam("PCList");
    red = block.GetParamInt("RGB_Red");
    green = block.GetParamInt("RGB_Green");
    blue = block.GetParamInt("RGB_Blue");
    rr = block.GetParamInt("RectRGB_Red");
    gg = block.GetParamInt("RectRGB_Green");
    bb = block.GetParamInt("RectRGB_Blue");
    const int fontSize = block.GetParamInt("FontSize");
    entryFont = myLoadImageFont(block.GetParam("FontUrl"), fontSize);
}

void TNewsLetter::_SetupTexts() {
    try {
        TextArray = LoadTextLines("newsletter.txt");
    } catch (const plat::ReadError&) {
        TextArray.clear();  // the labels and messages are then empty
    }
    txtName = lineOf(TextArray, kNameLabelLine);
    txtMail = lineOf(TextArray, kMailLabelLine);
    txtInvalidAdress = lineOf(TextArray, kInvalidAddressLine);
    txtCannotSend = lineOf(TextArray, kCannotSendLine);
}

void TNewsLetter::draw() {
    _drawBack();
    _drawPanel();
    _drawGUI();
    _drawEntry();
}

void TNewsLetter::_drawBack() {
    // The game screen is drawn afresh each frame but not updated, so it stands still beneath the
    // panel.
    if (Ekran) Ekran->draw();
    setLook({.alpha = alpha * kDimming, .colour = kBlack});
    // Past both sides of the screen, for the bands of a wide display.
    plat::DrawRect(-1000, 0, 5000, kScreenHeight);
}

void TNewsLetter::_drawPanel() {
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(alpha);
    plat::SetScale(PanelScale, PanelScale);
    plat::DrawImage(panel, kScreenCentreX + PanelX, kScreenCentreY + PanelY);
    plat::SetScale(1, 1);
    // The objects drawn next read this opacity back as their fade, so it must be in force when
    // _drawGUI starts.
    plat::SetAlpha(alpha);
    plat::SetRotation(0);
}

void TNewsLetter::_drawGUI() {
    for (const auto& object : guiObjects) object->draw();
}

void TNewsLetter::_drawEntry() {
    // A picture among the objects leaves its own scale set, which would otherwise stretch the
    // fields and their text.
    plat::SetScale(1, 1);
    // Every width measured below, including those in CutEntry, depends on this font being current.
    plat::SetImageFont(entryFont);
    plat::SetColor(rr, gg, bb);
    plat::SetAlpha(alpha * kBoxAlpha);
    const auto box = [&](float rowX, float rowY) {
        _DrawRectangle(plat::Truncate(rowX + XDist), plat::Truncate(rowY),
                       plat::Truncate(RectWidth), plat::Truncate(RectHeight));
    };
    box(NameX, NameY);
    box(MailX, MailY);
    plat::SetAlpha(alpha);
    plat::SetColor(red, green, blue);
    // Labels end XDist to the left of the row's x and entries begin XDist to its right. With NameX
    // = 400, XDist = 10 and a label 60 wide, the label starts at 330 and the entry at 410.
    plat::DrawText(txtName, NameX - XDist - plat::TextWidth(txtName), NameY);
    plat::DrawText(txtMail, MailX - XDist - plat::TextWidth(txtMail), MailY);
    const std::string shownName = CutEntry(NameEntry);
    const std::string shownMail = CutEntry(MailEntry);
    plat::DrawText(shownName, NameX + XDist, NameY);
    plat::DrawText(shownMail, MailX + XDist, MailY);
    if (cursorOn == 0) return;
    if (activeN == 0) {
        // The cursor follows the shortened text, not the whole entry, so it stays at the visible
        // end while a long entry scrolls.
        plat::DrawRect(NameX + XDist + plat::TextWidth(shownName), NameY, CurWidth, CurHeight);
    } else if (activeN == 1) {
        plat::DrawRect(MailX + XDist + plat::TextWidth(shownMail), MailY, CurWidth, CurHeight);
    }
}

void TNewsLetter::_DrawRectangle(int x, int y, int w, int h) const {
    // In floats: a layout's sizes may stand at the ends of the int range.
    const float left = static_cast<float>(x) - 2, top = static_cast<float>(y) - 2;
    // The outline stands 2 outside the box on each side: x = 100 and w = 200 give a left edge at
    // 98 and a right edge at 302.
    const float width = static_cast<float>(w) + 4, height = static_cast<float>(h) + 4;
    plat::DrawRect(left, top, width, 1);
    plat::DrawRect(left + width, top, 1, height);
    plat::DrawRect(left, top + height, width, 1);
    plat::DrawRect(left, top, 1, height);
}

// Keeps the end of a long entry, where typing happens. The result is the tail just before the
// first one narrower than maxWidth: with characters 10 wide and a maxWidth of 55, eight characters
// are cut to the last six, 60 wide.
std::string TNewsLetter::CutEntry(const std::string& text) const {
    if (plat::TextWidth(text) < maxWidth) return text;
    // Tails from each character on, by their byte position.
    std::string candidate = text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes of UTF-8 are passed over, so no tail starts in the middle of a
        // character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        const std::string tail = text.substr(i);
        if (plat::TextWidth(tail) < maxWidth) return candidate;
        candidate = tail;
    }
    // Reached when even the last character alone is not narrower than maxWidth; that character is
    // then returned.
    return candidate;
}
