// The newsletter panel's loop: it fades in over the still game screen, takes typing into
// its two fields, and closes through one of its buttons, which save the newsletter state.

#include <optional>

#include "campaign/popup.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/timing.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/text.h"
#include "profile/options.h"
#include "promo/form_sender.h"
#include "promo/newsletter.h"
#include "promo/newsletter_objects.h"
#include "promo/newsletter_panel.h"
#include "sound/global_snd.h"

namespace {

constexpr int kBlinkMs = 500;
constexpr std::size_t kMaxEntryChars = 256;
constexpr int kClickBoxReach = 250;  // a field's click box runs this far right of its box
constexpr int kShowingsBeforeDontShow = 3;
constexpr int kReloadKey = 'L';

/// The UTF-8 form of a code point.
std::string encode(int c) {
    std::string out;
    const auto u = static_cast<unsigned>(c);
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
}

/// The text without its last character.
void dropLastChar(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
        text.pop_back();
    }
    if (!text.empty()) text.pop_back();
}

/// The text with its first character in upper case.
std::string capitalised(const std::string& text) {
    std::size_t first = 1;
    while (first < text.size() && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80) {
        ++first;
    }
    return plat::UpperCase(text.substr(0, first)) + text.substr(first);
}

/// True when the layout holds a LATER button, the one way that always closes the panel.
bool canBeClosed(const std::vector<std::unique_ptr<TNLObj>>& objects) {
    for (const auto& object : objects) {
        if (dynamic_cast<const TNLButton*>(object.get()) &&
            plat::UpperCase(object->id) == "LATER") {
            return true;
        }
    }
    return false;
}

/// A character worth keeping in a field: not a control character.
bool printable(int c) {
    return c >= ' ' && c != 0x7f && c <= 0x10FFFF;
}

}  // namespace

void TNewsLetter::update() {
    _updateSystemBasic();
    _updateAlpha();
    _updateSwitch();
    _updateGUI();
}

void TNewsLetter::_updateSystemBasic() {
    deltaUpdate();
    mouse->update();
    if (globalSnd) globalSnd->update();
    if (plat::KeyDown(plat::key::LeftSystem) && plat::KeyHit('F')) options->switchScreen();
    if (plat::AppTerminate() ||
        (plat::KeyDown(plat::key::LeftAlt) && plat::KeyHit(plat::key::F4))) {
        EndProgram();
    }
}

void TNewsLetter::_updateSwitch() {
    if (plat::Millisecs() > switchtime) {
        switchtime = plat::Millisecs() + kBlinkMs;
        cursorOn = cursorOn == 0 ? 1 : 0;
    }

    // Every character waiting, in the order typed: a click on "sign up" sends all that was
    // typed before it.
    while (const int c = plat::GetChar()) {
        std::string& entry = activeN == 0 ? NameEntry : MailEntry;
        if (c == plat::key::Backspace) {
            dropLastChar(entry);
        } else if (c == plat::key::Enter || c == plat::key::Tab) {
            activeN = activeN == 0 ? 1 : 0;
        } else if (printable(c) &&
                   static_cast<std::size_t>(plat::CharCount(entry)) < kMaxEntryChars) {
            entry += encode(c);
            if (activeN == 0) NameEntry = capitalised(NameEntry);
        }
    }

    plat::SetImageFont(entryFont);
    if (mouse->leftPressed != 0) {
        const float rowHeight = static_cast<float>(plat::TextHeight("B"));
        const auto inRow = [&](float rowX, float rowY, const std::string& label) {
            const float labelWidth = static_cast<float>(plat::TextWidth(label));
            return mouse->inRect(rowX - XDist - labelWidth, rowY,
                                 labelWidth + 2 * XDist + kClickBoxReach, rowHeight) != 0;
        };
        if (inRow(NameX, NameY, txtName)) activeN = 0;
        if (inRow(MailX, MailY, txtMail)) activeN = 1;
    }
    StateObject("signup", 1, MailEntry.empty() ? 0 : 1);
}

void TNewsLetter::_updateGUI() {
    for (const auto& object : guiObjects) {
        auto* button = dynamic_cast<TNLButton*>(object.get());
        if (!button) continue;
        button->update();
        if (button->isOver == 0 || mouse->leftPressed == 0) continue;
        const std::string action = plat::UpperCase(button->id);
        if (action == "LATER") goLater();
        if (action == "SIGNUP") goSignUp();
        if (action == "DONTSHOW") goDontShow();
    }
}

void TNewsLetter::StateObject(const std::string& name, int visible, int active) {
    const std::string wanted = plat::UpperCase(name);
    for (const auto& object : guiObjects) {
        if (plat::UpperCase(object->id) != wanted) continue;
        object->isVisible = visible;
        object->isActive = active;
    }
}

void TNewsLetter::prepare(TEkran* screen) {
    Ekran = screen;
    alpha = 0;
    dAlpha = 1;
    Setup();
    rezultat = 0;
    draw();
    ++Newsletter_IleRazy;
    StateObject("DONTSHOW", 0, 0);
    if (Newsletter_IleRazy >= kShowingsBeforeDontShow) StateObject("DONTSHOW", 1, 1);
    plat::FlushKeys();
    _prepareDelta();
}

int TNewsLetter::mainloop(TEkran* screen) {
    // Without LATER nothing could close the panel once open: it stays shut instead.
    Setup();
    if (!canBeClosed(guiObjects)) return 0;
    prepare(screen);
    do {
        plat::Cls();
        update();
        draw();
        FlipFrame(0);
        if (cheatsOn != 0 && plat::KeyDown(plat::key::LeftAlt) && plat::KeyHit(kReloadKey) > 0) {
            Reload();
        }
    } while (!(alpha == 0 && dAlpha == 0));
    plat::FlushKeys();
    return rezultat;
}

void TNewsLetter::goSignUp() {
    plat::FlushKeys();
    const std::optional<std::string> reply = SendToNewsletter(NameEntry, MailEntry);
    if (!reply) {
        // No server was reached: nothing was sent, so the player may try again later.
        showInfo(txtCannotSend, this);
        _prepareDelta();
        return;
    }
    if (*reply == kInvalidAddressReply) {
        showInfo(txtInvalidAdress, this);
        _prepareDelta();
        return;
    }
    if (*reply == kTooFastReply) return;
    rezultat = 1;
    Newsletter_NiePokazujWiecej = 1;
    Newsletter_Zapisany = 1;
    SaveNewsLetter();
    dAlpha = 0;
    _prepareDelta();  // the time spent sending is not the fade's first frame
}

void TNewsLetter::goLater() {
    Newsletter_Seconds = 0;
    Newsletter_Minutes = 0;
    SaveNewsLetter();
    dAlpha = 0;
}

void TNewsLetter::goDontShow() {
    Newsletter_NiePokazujWiecej = 1;
    dAlpha = 0;
    SaveNewsLetter();
}
