#pragma once
// Hint buttons and earned hint pickups. So far only what the level needs: the button's
// state, which a level creates from its file and saves, and the door through which a
// Picross cell sends an earned pickup. The hint code adds drawing, use and the flights.

#include <functional>

/// One hint button of the side panel.
class THint {
public:
    /// True while the button is charged and can be used.
    bool loaded() const { return t == 0; }
    /// One landed pickup: a quarter charge; a full charge makes the button usable again.
    void loadMeUp() {
        dMyLoad += 0.25f;
        if (dMyLoad >= 1) t = 0;
    }

    int t = 0;    ///< 0 charged, 1 used (kept as the number the game stores)
    float a = 0;  ///< flash after use
    float x = 0;  ///< the button's centre
    float y = 0;
    float myLoad = 0;   ///< the charge shown, 0 to 1
    float dMyLoad = 0;  ///< the charge the button fills toward, 0 to 1
};

/// Starts an earned hint pickup at (x, y), flying to the used button that the level picks.
/// The hint code installs its maker here when the game screen sets up; while none is
/// installed, right uncovers earn nothing.
inline std::function<void(float x, float y)> createNewAddHint;
