/*
 * Ages, moves and draws particles, and loads their images. createParticle() fills one in and hands
 * it to a list; _drawParticles() then runs update() and draw() on it in a single step. update()
 * derives the life progress first, since the tweens and the curve read it. A particle keeps an
 * image number, not an image, so setupParticles() has to fill the table before anything can show.
 */
#include "effects/particles.h"

#include <algorithm>
#include <memory>

#include "datafiles/rcm.h"
#include "effects/curve.h"
#include "frame/folders.h"
#include "gui/look.h"
#include "platform/clock.h"
#include "platform/system.h"

TParticleList particlesList;
std::vector<plat::ImagePtr> TParticle::img;

namespace {

TParticleList& listOrDefault(TParticleList* list) {
    return list ? *list : particlesList;
}

}  // namespace

void TParticle::update() {
    const int now = plat::Millisecs();
    if (now < startTime) return;
    _updateTime(now);

    float alphaPer = lifePer;
    // Progress 0.25 gives 0.5, 0.5 gives 1, and 0.75 gives 0.5 again.
    if (reverseAlpha) alphaPer = lifePer <= 0.5f ? lifePer / 0.5f : 1 - (lifePer - 0.5f) / 0.5f;
    a = startA + (da - startA) * alphaPer;
    s = startS + (ds - startS) * lifePer;
    _updateMove();
    r = startR + (dr - startR) * lifePer;
}

void TParticle::_updateTime(int now) {
    // Counting from the first update after the wait lets a particle whose list was not drawn at
    // startTime still play from its beginning.
    if (bornTime == 0) bornTime = now;
    const int age = now - bornTime;
    lifePer = lifeTime > 0 ? std::min(static_cast<float>(age) / lifeTime, 1.0f) : 1.0f;
    if (age > lifeTime) end();  // drawn once more, at its end values
}

void TParticle::_updateMove() {
    per = lifePer;
    x = bezier(x1, mx, x2, per);
    y = bezier(y1, my, y2, per);
}

void TParticle::draw() {
    if (plat::Millisecs() < startTime) return;
    // The clock may pass startTime between update() and this call. With lifePer still 0 the
    // position then comes out as the start point, and createParticle() has preset the other
    // values.
    _updateMove();
    plat::SetBlend(blend);
    plat::SetRotation(r);
    SetColorRgb(rgb);
    plat::SetAlpha(a);
    plat::SetScale(s, s);
    // An image number beyond the table or an image that failed to load draws nothing.
    if (n >= 0 && n < static_cast<int>(img.size())) plat::DrawImage(img[n], x, y);
}

TParticle* createParticle(int n, float x1, float y1, float x2, float y2, float mx, float my,
                          TRGB rgb, float a, float da, float s, float ds, float r, float dr,
                          plat::Blend blend, int delay, int lifeTime, TParticleList* list) {
    // Both coordinates have to be 0; a start at (0, 5) makes a particle.
    if (x1 == 0 && y1 == 0) return nullptr;
    auto p = std::make_shared<TParticle>();
    p->n = n;
    p->x1 = x1;
    p->y1 = y1;
    p->x2 = x2;
    p->y2 = y2;
    p->mx = mx;
    p->my = my;
    p->rgb = rgb;
    p->startA = p->a = a;
    p->da = da;
    p->startS = p->s = s;
    p->ds = ds;
    p->startR = p->r = r;
    p->dr = dr;
    p->blend = blend;
    p->startTime = plat::Millisecs() + delay;
    p->lifeTime = lifeTime;
    return &listOrDefault(list).add(std::move(p));
}

void _drawParticles(TParticleList* list) {
    listOrDefault(list).walk([](TParticle& p) {
        p.update();
        p.draw();
    });
    setLook();
}

void clearParticles(TParticleList* list) {
    listOrDefault(list).clear();
}

void setupParticles() {
    const auto file = loadRCMFile(bDir + "data/particles.dat");
    // The count is the highest image number: the images are numbered from 0.
    const int highest = file->getInt("particles::i");
    // A highest number of 7 gives 8 slots, for p0 to p7; a negative one gives an empty table.
    std::vector<plat::ImagePtr> table(static_cast<std::size_t>(std::max(highest + 1, 0)));
    for (int k = 0; k <= highest; ++k) {
        const std::string path = file->getString("particles::p" + std::to_string(k), 0);
        table[k] = plat::LoadImage(bDir + path, plat::kMipmappedImage);
        if (table[k]) {
            plat::MidHandleImage(table[k]);
        } else {
            // The slot stays empty, so the images after it keep their numbers.
            plat::Notify("NO PARTICLE IMG: " + path);
        }
    }
    TParticle::img = std::move(table);
}
