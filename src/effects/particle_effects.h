#pragma once
// The named particle looks: each creator makes one particle (two for the magic sparkle) in
// particlesList, with values fixed by the look and spread by random draws. The story map's
// ambient emitters, the stage unlock burst, the hint glitter on cells and the trails of
// mistake marks and hint markers are made of them.

#include "gui/records.h"

class TParticle;

/// Story map magic sparkle: a magenta glow over a white core drifting 20 to 50 units one
/// way; gives the core, or null.
TParticle* CreateMagicParticle(float x, float y);
/// One spoke of a stage's unlock burst along `angle` (degrees), sized and timed by k.
TParticle* createShowStageParticle(float x, float y, int angle, float k);
/// A small sparkle of the given tint that flies off a little: the trail of mistake marks
/// and hint markers.
TParticle* createHintParticle1(float x, float y, TRGB rgb);
/// Cyan glitter in place, on the cells that an armed hint would resolve.
TParticle* createHintParticle(float x, float y);
/// Volcano smoke puffs of three reaches.
TParticle* createVulcanoSmoke1(float x, float y);
TParticle* createVulcanoSmoke2(float x, float y);
TParticle* createVulcanoSmoke3(float x, float y);
/// A snow flake near the top of the map.
void createSnowParticle();
/// A fog patch in place, grey or (magic fog) cyan or magenta.
void createFog(float x, float y);
void createMagicFog(float x, float y);
TParticle* createLavaParticle(float x, float y);
TParticle* createWaterParticle(float x, float y);
