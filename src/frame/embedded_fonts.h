#pragma once
// The two TrueType fonts carried inside the executable.

/// Registers them as the embedded files "font.ttf" and "font2.ttf".
void RegisterEmbeddedFonts();
