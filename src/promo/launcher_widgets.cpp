// The launcher's icons, banner and push buttons: hover glow and press handling.

#include "frame/screen.h"
#include "frame/timing.h"
#include "platform/aspect.h"
#include "platform/input.h"
#include "platform/open_url.h"
#include "promo/launcher.h"

namespace {
constexpr float kGlow = 0.3f;        // opacity of the glow over a hovered widget
constexpr float kGlowSpeed = 0.05f;  // per frame unit
}  // namespace

float UpdatePer(float value, float target, float speed, float factor) {
    return approach(value, target, speed * (factor >= 0 ? factor : delta));
}

bool TLauncherWidget::hovered(float pointerX, float pointerY) const {
    const int halfW = plat::ImageWidth(gfx) / 2;
    const int halfH = plat::ImageHeight(gfx) / 2;
    return x - halfW <= pointerX && pointerX <= x + halfW && y - halfH <= pointerY &&
           pointerY <= y + halfH;
}

void TLauncherWidget::Update() {
    over = hovered(plat::AspectMouseX(), plat::AspectMouseY());
    dPer = over ? kGlow : 0;
    per = UpdatePer(per, dPer, kGlowSpeed, -1);
    if (plat::MouseDown(plat::kLeftButton)) {
        if (over && !lock) {
            act();
            lock = true;
        }
    } else {
        lock = false;
    }
}

void TLauncherWidget::Draw() const {
    plat::DrawImage(gfx, x, y);
    if (per > 0) {
        plat::SetBlend(plat::Blend::Light);
        plat::SetAlpha(per);
        plat::DrawImage(gfx, x, y);
        plat::SetBlend(plat::Blend::Alpha);
        plat::SetAlpha(1);
    }
}

bool TLauncherIcon::hovered(float pointerX, float pointerY) const {
    // Only the part inside the row's band counts, and only while the row stands still.
    if (!launcher || !launcher->XInViewPort(pointerX) || launcher->tx != launcher->dTx) {
        return false;
    }
    const int halfW = plat::ImageWidth(gfx) / 2;
    return x - halfW <= pointerX && pointerX <= x + halfW && y <= pointerY &&
           pointerY <= y + plat::ImageHeight(gfx);
}

void TLauncherIcon::act() {
    plat::OpenURL(url);
}

void TLauncherBaner::act() {
    plat::OpenURL(url);
}

std::unique_ptr<TLauncherButton> TLauncherButton::Create(int id, const std::string& path, int x,
                                                         int y) {
    auto button = std::make_unique<TLauncherButton>();
    button->id = id;
    button->gfx = plat::LoadImage(path);
    plat::MidHandleImage(button->gfx);
    button->x = static_cast<float>(x);
    button->y = static_cast<float>(y);
    return button;
}

bool TLauncherButton::IsClicked() {
    const bool was = clicked;
    clicked = false;
    return was;
}
