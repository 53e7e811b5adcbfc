#include "campaign/branding.h"

#include <string>

#include "frame/folders.h"
#include "frame/timing.h"
#include "gui/look.h"
#include "platform/aspect.h"
#include "platform/files.h"
#include "platform/input.h"

std::unique_ptr<TBranding> branding;

namespace {
constexpr int kPartnerPictures = 10;
constexpr int kShowMs = 2000;
constexpr int kNoSkipMs = 500;  // a click this soon after a picture came up is dropped
}  // namespace

void TBranding::setup() {
    imgList.clear();
    for (int n = 1; n <= kPartnerPictures; ++n) {
        const std::string path = bDir + "gfx/branding/partnerscreen-" + std::to_string(n) + ".jpg";
        if (!plat::Exists(path)) continue;
        // A picture that does not load is passed over, so the ones after it still show.
        if (auto image = plat::LoadImage(path)) imgList.push_back(std::move(image));
    }
}

void TBranding::getNextImg() {
    if (imgList.empty()) {
        aktImg.reset();
        return;
    }
    aktImg = std::move(imgList.front());
    imgList.pop_front();
    dFade = 0;
    time = Millisecs2() + kShowMs;
}

int TBranding::prepare() {
    fade = 1;
    dFade = 0;
    _prepareDelta();
    getNextImg();
    plat::FlushMouse();  // clicks made before the splash are not for it
    return aktImg ? 0 : 1;
}

void TBranding::_updateTime() {
    if (Millisecs2() > time) dFade = 1;
    if (fade == 1 && dFade == 1) getNextImg();
}

void TBranding::update() {
    deltaUpdate();
    _updateTime();
    _updateFade();
}

void TBranding::draw() {
    setLook();
    if (aktImg) plat::DrawImage(aktImg, 0, 0);
    plat::SetAlpha(fade);
    plat::SetColor(0, 0, 0);
    plat::DrawRect(0, 0, plat::VirtualWidth(), plat::VirtualHeight());
}

int TBranding::mainLoop() {
    if (prepare() == 1) return 0;
    for (;;) {
        plat::AspectCls();
        update();
        draw();
        FlipFrame(1);
        if (plat::MouseHit(plat::kLeftButton) > 0 && Millisecs2() > time - kShowMs + kNoSkipMs)
            dFade = 1;
        if (fade == 1 && dFade == 1 && !aktImg) break;
    }
    plat::FlushMouse();  // nor do clicks made during it reach the loading screen
    return 0;
}
