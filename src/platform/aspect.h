#pragma once
// Fits the 1024x768 virtual screen onto the display: stretched (mode 0) or uniformly
// scaled and centred (other modes), with black clipped bands (bit 1) or drawable ones.

namespace plat {

void SetAspectResolution(float width, float height, int mode);
/// Clears the display for the next frame (bands in the border colour under bit 1).
void AspectCls();
/// Clips drawing to a rectangle in logical units, cut to the logical area.
void SetAspectViewport(int x, int y, int w, int h);
float AspectMouseX();
float AspectMouseY();
/// Where the latest press of the button happened, in the same units as AspectMouseX.
float AspectMousePressX(int button);
float AspectMousePressY(int button);
/// Where the latest release of the button happened, in the same units.
float AspectMouseReleaseX(int button);
float AspectMouseReleaseY(int button);
void SetAspectColor(int r, int g, int b);
void SwitchAspectMode(int mode);
void SetAspectOrigin(float x, float y);
void GetAspectOrigin(float& x, float& y);
void GetAspectViewport(int& x, int& y, int& w, int& h);
void MoveAspectMouse(float x, float y);
float AspectResolutionWidth();
float AspectResolutionHeight();
/// The logical offset inside the virtual resolution.
float AspectOriginX();
float AspectOriginY();

}  // namespace plat
