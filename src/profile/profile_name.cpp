#include "profile/profile_name.h"

#include <string_view>

#include "datafiles/txt_file.h"
#include "datafiles/utf8_steps.h"
#include "frame/folders.h"
#include "gui/font_cache.h"
#include "gui/gui.h"
#include "gui/look.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/text.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"

std::unique_ptr<TProfileName> profileName;

namespace {

// Lines of "txt/#LANG#/profileManager.txt".
constexpr int kLineAlready = 6;
constexpr int kLinePrompt = 7;
constexpr int kLineEmpty = 13;

constexpr int kEntrySize = 32;
constexpr int kPromptSize = 48;
constexpr float kArtScale = 0.5f;
constexpr float kPanelX = 245, kPanelY = 215;
constexpr float kPromptCentreX = 532, kPromptY = 300;
constexpr float kEntryCentreX = 520, kEntryY = 380;
// The line that says why the name cannot be confirmed stands between the entry's field
// (down to y 433) and the buttons (from y 466), in letters of the buttons' size.
constexpr int kRefusalSize = 22;
constexpr float kRefusalY = 439;
constexpr TRGB kRefusalColour{255, 206, 34};
// An entry wider than this is drawn smaller, so that it and the caret after it stay inside
// the entry's field (x 295 to 755): fifteen wide letters would run over its edge.
constexpr float kEntryRoom = 400;
constexpr int kBlinkMs = 500;

/// Characters a name may not hold: the blank and 28 punctuation marks, which would trouble
/// the save files.
constexpr std::u32string_view kForbiddenChars = U"\"{}()[]+-= *!@#$%^&\\/?<>.,:;'";

/// A typed character that edits nothing: the control codes, but for the three keys the
/// dialog answers (a line feed in a name would break its profile file).
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

/// The character as UTF-8; empty for a value that is no character.
std::string utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c >= 0xD800 && c <= 0xDFFF) {
        return {};  // a lone surrogate
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

/// How names are compared: upper-cased, without surrounding blanks.
std::string comparable(std::string_view name) {
    return plat::UpperCase(plat::Trim(name));
}

bool drawsProfileScreen(const TEkran* screen) {
    return screen && screen == profileManager.get();
}

}  // namespace

void TProfileName::Setup() {
    if (allreadyLoaded) return;
    allreadyLoaded = 1;
    const TTxtFile texts = loadTxtFile(bDir + "txt/#LANG#/profileManager.txt");
    txtEnt = readTxtData(texts, kLinePrompt);
    txtAlready = readTxtData(texts, kLineAlready);
    txtEmpty = readTxtData(texts, kLineEmpty);
    panel = LoadHImage(bDir + "gfx/gui/profileName/panel.png", kArtScale, kArtScale);
    gui = LoadGui(bDir + "gfx/gui/profileName/" + lang + "/profileName.gui");
    font = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kEntrySize);
    font2 = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kPromptSize);
    lineFont = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kRefusalSize);
}

void TProfileName::prepare(TEkran* screen, const std::string& startText, int first, int edit) {
    Setup();
    ekran = screen;
    entry = startText;  // as the caller gives it: neither upper-cased nor shortened
    txtStart = plat::UpperCase(startText);
    alpha = 0;
    dAlpha = 1;
    firstProfile = first;
    editProfile = edit;
    _exit = 0;
    _prepareDelta();
    // What was typed before the dialog opened is not meant for it (the timer's updates
    // above have taken in every event still pending).
    plat::FlushKeys();
}

std::string TProfileName::mainloop(TEkran* screen, const std::string& startText,
                                   const std::string& /*unused*/, int first, int edit) {
    prepare(screen, startText, first, edit);
    while (!_exit) {
        plat::Cls();
        update();
        draw();
        FlipFrame(0);
        _controlGUI();
        if (alpha == 0 && dAlpha == 0) _exit = 1;
    }
    plat::FlushKeys();
    plat::FlushMouse();
    return entry;
}

void TProfileName::update() {
    _updateSystem();
    _updateAlpha();
    _updateFade();
    // The letters typed before a click are in the name, and "ok" is offered for them,
    // before the widgets take the click.
    _controlKeyboard();
    _updateEntry();
    _updateGui();
    // The profile screen fades out while the dialog fades in, and back as it closes.
    if (drawsProfileScreen(ekran)) {
        ekran->alpha = 1 - alpha;
        if (ekran->gui) {
            for (const auto& object : ekran->gui->objects) object->SetMyAlpha(ekran->alpha);
            ekran->gui->setGuiAlpha(ekran->alpha);
        }
    }
}

void TProfileName::_updateEntry() {
    const int now = plat::Millisecs();
    if (now > time) {
        time = now + kBlinkMs;
        caretShown = !caretShown;
    }
    exists = nameTaken();
    const int cancel = ifCanCancel() ? 1 : 0;
    const int ok = ifCanOk() ? 1 : 0;
    gui->setState("CANCEL", cancel, cancel);
    gui->setState("OK", ok, ok);
}

void TProfileName::_controlGUI() {
    if (alpha != 1 || dAlpha != 1) return;  // no clicks while fading, nor once closing
    if (gui->clickedItem("OK")) goOk();
    if (gui->clickedItem("CANCEL")) goCancel();
}

void TProfileName::_controlKeyboard() {
    // Every character waiting, in the order typed, so that Enter and Esc act in the frame
    // after they are pressed however much came before them. What follows a key that
    // closes the dialog is not meant for this name.
    while (alpha == 1 && dAlpha == 1) {
        const auto c = static_cast<char32_t>(plat::GetChar());
        if (c == 0) return;
        takeChar(c);
    }
}

void TProfileName::takeChar(char32_t c) {
    if (c == plat::key::Enter) {
        if (ifCanOk()) goOk();
    } else if (c == plat::key::Escape) {
        if (ifCanCancel()) goCancel();
    } else if (c == plat::key::Backspace) {
        entry.resize(datafiles::dropChars(entry, 0, 1).size());
    } else if (isControl(c) || kForbiddenChars.find(c) != std::u32string_view::npos) {
        // refused
    } else if (plat::CharCount(entry) < kMaxLength) {
        entry += plat::UpperCase(utf8Of(c));
    }
}

bool TProfileName::nameTaken() const {
    const std::string wanted = comparable(entry);
    for (const auto& each : profileManager->profiles) {
        if (each.get() != editedProf && comparable(each->name) == wanted) return true;
    }
    return false;
}

bool TProfileName::ifCanOk() const {
    if (plat::Trim(entry).empty()) return false;
    // A rename may keep the profile's own name; a new profile may take no name in use.
    return !nameTaken();
}

const std::string& TProfileName::refusal() const {
    static const std::string none;
    if (plat::Trim(entry).empty()) return txtEmpty;
    return exists ? txtAlready : none;
}

bool TProfileName::ifCanCancel() const {
    return !(profileManager->profiles.empty() && firstProfile == 1);
}

void TProfileName::goOk() {
    if (nameTaken() || entry.empty()) return;
    fadeOut();
}

void TProfileName::goCancel() {
    entry.clear();
    fadeOut();
}

void TProfileName::fadeOut() {
    dAlpha = 0;
}

void TProfileName::draw() {
    if (ekran) ekran->draw();
    _drawEntry();
    _drawGUI();
}

void TProfileName::_drawEntry() {
    plat::SetScale(1, 1);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(alpha);
    plat::SetRotation(0);
    DrawHImage(panel, kPanelX, kPanelY);
    plat::SetBlend(plat::Blend::Alpha);

    plat::SetImageFont(font2);
    const int promptHalfW = plat::TextWidth(txtEnt) / 2;
    plat::DrawText(txtEnt, kPromptCentreX - promptHalfW, kPromptY);

    plat::SetImageFont(font);
    const int width = plat::TextWidth(entry);
    const int halfWidth = width / 2;
    const float scale = width > kEntryRoom ? kEntryRoom / static_cast<float>(width) : 1.0f;
    const float left = scale == 1 ? kEntryCentreX - halfWidth : kEntryCentreX - width * scale / 2;
    // A smaller entry keeps the middle of the field, and its caret shrinks with it.
    const float top = kEntryY + (1 - scale) * plat::TextHeight("A") / 2;
    plat::SetScale(scale, scale);
    plat::DrawText(entry, left, top);
    plat::SetScale(1, 1);
    if (caretShown) {
        plat::DrawRect(left + width * scale, top, plat::TextWidth("A") * scale,
                       plat::TextHeight("A") * scale);
    }
    // Without it "ok" would only vanish, and the player would not know why.
    plat::SetImageFont(lineFont);
    plat::SetColor(kRefusalColour.r, kRefusalColour.g, kRefusalColour.b);
    const std::string& why = refusal();
    plat::DrawText(why, kEntryCentreX - plat::TextWidth(why) / 2, kRefusalY);
    plat::SetColor(255, 255, 255);
}
