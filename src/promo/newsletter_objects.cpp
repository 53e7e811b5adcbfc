/*
 * Turns the blocks of the panel's layout file into objects that draw themselves. CreateNLObj picks
 * the kind, and the creators resolve text lines, fonts and positions once, so a changed panel
 * offset or text reaches an object only when it is created again. The draw methods that set an
 * opacity take the one in force as the panel's fade, multiply their own into it and put it back
 * for the next object. A button's update only records the hover; TNewsLetter::_updateGUI combines
 * it with the mouse press.
 */
#include "promo/newsletter_objects.h"

#include <filesystem>

#include "datafiles/wrap_text.h"
#include "frame/mouse.h"
#include "frame/screen.h"
#include "frame/timing.h"
#include "gui/font_cache.h"
#include "platform/text.h"
#include "promo/block_file.h"
#include "promo/newsletter_panel.h"

namespace {

constexpr int kHitMargin = 10;       // a button's hit box is its text's box grown by this
constexpr float kOverSpeed = 0.05f;  // the hover overlay, per frame unit
constexpr int kTextBoxSpacing = 1;

/// The text of a line of the panel's text file, counted from 1; "" outside the file.
std::string textLine(const TNewsLetter& panel, int line) {
    // With 12 lines loaded, 1 to 12 are valid and 0 or 13 give an empty text.
    if (line < 1 || line > static_cast<int>(panel.TextArray.size())) return "";
    return panel.TextArray[static_cast<std::size_t>(line - 1)];
}

/// The path of a file below the current folder whose parts equal the given ones when both
/// are upper-cased (values of a layout file arrive upper-cased); the path itself when
/// nothing matches.
std::string findIgnoringCase(const std::string& path) {
    namespace fs = std::filesystem;
    // With an error code, a folder that cannot be opened yields no entries instead of throwing,
    // and the path then comes back unchanged.
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    fs::path found;
    // Each part is looked up inside the real folder found so far: "GFX/LOGO.PNG" first matches
    // "gfx" in the current folder, then "Logo.png" inside it, giving "gfx/Logo.png". The first
    // match in directory order wins.
    for (const fs::path& part : fs::path(path).relative_path()) {
        const fs::path folder = found.empty() ? fs::path(".") : found;
        const std::string wanted = plat::UpperCase(part.string());
        bool matched = false;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (plat::UpperCase(entry.path().filename().string()) == wanted) {
                found /= entry.path().filename();
                matched = true;
                break;
            }
        }
        if (!matched) return path;
    }
    return found.string();
}

/// What texts and buttons read alike.
void readTextEntries(TNLObj& object, const TEnBlock& block, const TNewsLetter& panel) {
    object.text = textLine(panel, block.GetParamInt("TextLine"));
    object.Font = myLoadImageFont(block.GetParam("FontUrl"), block.GetParamInt("FontSize"));
    object.x = panel.PanelX + static_cast<float>(block.GetParamInt("x"));
    object.y = panel.PanelY + static_cast<float>(block.GetParamInt("y"));
    object.r = block.GetParamInt("rgb_red");
    object.g = block.GetParamInt("rgb_green");
    object.b = block.GetParamInt("rgb_blue");
}

std::unique_ptr<TNLObj> createText(const TEnBlock& block, const TNewsLetter& panel) {
    auto text = std::make_unique<TNLText>();
    text->id = plat::UpperCase(block.name);
    readTextEntries(*text, block, panel);
    text->width = block.GetParamInt("Width");
    text->align = block.GetParam("align");
    return text;
}

std::unique_ptr<TNLObj> createButton(const TEnBlock& block, const TNewsLetter& panel) {
    auto button = std::make_unique<TNLButton>(panel);
    button->id = plat::UpperCase(block.name);
    readTextEntries(*button, block, panel);
    // The measurements below use the current font, so the button's own must be set first.
    plat::SetImageFont(button->Font);
    // The margin is shared by both sides. A text 81 wide at x = 320 gives ww = 91 and halfW = 45,
    // so the hit box starts at 275. The box is measured only here and does not follow later
    // changes to the text, font or position.
    button->ww = plat::TextWidth(button->text) + kHitMargin;
    button->hh = plat::TextHeight(button->text) + kHitMargin;
    const int halfW = button->ww / 2, halfH = button->hh / 2;
    button->xx = plat::Truncate(button->x - static_cast<float>(halfW));
    button->yy = plat::Truncate(button->y - static_cast<float>(halfH));
    return button;
}

std::unique_ptr<TNLObj> createImage(const TEnBlock& block, const TNewsLetter& panel) {
    auto image = std::make_unique<TNLImage>();
    image->id = plat::UpperCase(block.name);
    image->x = panel.PanelX + static_cast<float>(block.GetParamInt("x"));
    image->y = panel.PanelY + static_cast<float>(block.GetParamInt("y"));
    image->alpha = block.GetParamFloat("alpha");
    image->scale = block.GetParamFloat("scale");
    // Whole degrees only: 12.7 becomes 12.
    image->rot = plat::Truncate(block.GetParamFloat("rotation"));
    image->img = plat::LoadImage(findIgnoringCase(block.GetParam("url")));
    // With the handle in the middle, x and y mean the picture's centre, and it turns and scales
    // about that point.
    plat::MidHandleImage(image->img);
    return image;
}

}  // namespace

int DrawTextBox(const std::string& text, int x, int y, float width, const std::string& align,
                const plat::FontPtr& font, int spacing) {
    return drawSpecText(text, x, y, width, align, 0, font, spacing);
}

// Sets no opacity of its own, so the text fades with whatever the panel left in force. The font is
// already current, hence the null passed on.
void TNLText::draw() {
    plat::SetColor(r, g, b);
    plat::SetImageFont(Font);
    DrawTextBox(text, plat::Truncate(x), plat::Truncate(y), static_cast<float>(width), align,
                nullptr, kTextBoxSpacing);
}

void TNLButton::draw() {
    if (isVisible == 0) return;
    const float a = plat::GetAlpha();
    plat::SetColor(r, g, b);
    plat::SetBlend(plat::Blend::Alpha);
    plat::SetImageFont(Font);
    const int halfW = plat::TextWidth(text) / 2, halfH = plat::TextHeight(text) / 2;
    const float left = x - static_cast<float>(halfW);
    const float top = y - static_cast<float>(halfH);
    plat::DrawText(text, left, top);
    // The hover colour is laid over the normal text rather than replacing it. With the panel at
    // 0.5 and the overlay at 0.5 it is drawn at 0.25, so it never outshines the fade.
    if (oa != 0) {
        plat::SetColor(panel->OverR, panel->overG, panel->overB);
        plat::SetAlpha(a * oa);
        plat::DrawText(text, left, top);
        plat::SetBlend(plat::Blend::Alpha);
    }
    plat::SetAlpha(a);
}

void TNLButton::update() {
    isOver = 0;
    doa = 0;
    // A hidden or inactive button never reports isOver, which is what keeps clicks from reaching
    // it; "signup" is held inactive this way while the mail field is empty.
    if (isVisible != 0 && isActive != 0 &&
        mouse->inRect(static_cast<float>(xx), static_cast<float>(yy), static_cast<float>(ww),
                      static_cast<float>(hh)) != 0) {
        isOver = 1;
        doa = 1;
    }
    // Runs for hidden buttons too, so an overlay left lit still fades out.
    oa = approach(oa, doa, kOverSpeed * delta);
}

void TNLImage::draw() {
    const float a = plat::GetAlpha();
    plat::SetAlpha(a * alpha);
    plat::SetScale(scale, scale);
    plat::SetColor(r, g, b);
    plat::SetRotation(static_cast<float>(rot));
    plat::DrawImage(img, x, y);
    plat::SetRotation(0);
    plat::SetAlpha(a);
}

// The comparisons are exact and rely on the layout's values arriving in upper case. LoadStuff
// skips a block that gives null.
std::unique_ptr<TNLObj> CreateNLObj(const TEnBlock& block, const TNewsLetter& panel) {
    const std::string type = block.GetParam("Type");
    if (type == "TEXT") return createText(block, panel);
    if (type == "TEXTBUTTON") return createButton(block, panel);
    if (type == "IMAGE") return createImage(block, panel);
    return nullptr;
}
