#pragma once
// The newsletter sign-up panel: a modal overlay over the game screen that asks for a name
// and an e-mail address and offers SIGNUP, LATER and, from its third showing, DONTSHOW.
// Its look is data: in the resources' "gfx/newsletter" folder, the picture "panel.png",
// the layout "newsletter.dat" (a block file: a SETTINGS block, then one block per text,
// button or picture) and the texts "newsletter.txt" (line 3 the name label, 4 the e-mail
// label, 9 the invalid-address message, 10 the could-not-send message). The resources
// load at the first showing. The panel's loop runs a reduced system update of its own.
//
// Split by concern: newsletter_panel.cpp (set-up and drawing), newsletter_input.cpp (the
// loop, typing, the buttons and their actions).

#include <memory>
#include <string>
#include <vector>

#include "frame/screen.h"
#include "platform/gfx.h"

struct TEnBlock;
class TNLObj;

class TNewsLetter : public TEkran {
public:
    TNewsLetter();
    ~TNewsLetter() override;

    // ---- Set-up and drawing: newsletter_panel.cpp ----

    /// Loads the resources at the first call only.
    void Setup() override;
    /// Loads them again (the developers' Alt+L).
    void Reload();
    /// Reads the picture, the texts and the layout, in the newsletter folder.
    void LoadStuff();
    void _SetupSettings(const TEnBlock& block);
    void _SetupTexts();
    /// The screen behind, the dimming veil, the panel, its objects and the entry fields.
    void draw() override;
    void _drawBack();
    void _drawPanel();
    void _drawGUI() override;
    void _drawEntry();
    /// The outline of an entry box, one unit thick and two units outside it.
    void _DrawRectangle(int x, int y, int w, int h) const;
    /// The part of a typed text that is shown: all of it while it is narrower than
    /// `maxWidth`, else the shortest tail at least that wide, where the typing goes on.
    std::string CutEntry(const std::string& text) const;

    // ---- Input and flow: newsletter_input.cpp ----

    /// One frame: the reduced system update, the fade, the fields, the buttons.
    void update() override;
    /// The buttons: hover, and the action of a clicked one.
    void _updateGUI();
    /// The cursor's blink, one typed character, a click on a field, SIGNUP's state.
    void _updateSwitch();
    /// The frame timer, the mouse, the sound manager, Cmd+F (not saved), and the end of
    /// the program on a close request or Alt+F4.
    void _updateSystemBasic();
    /// Shows or hides and enables or disables every object of that id (any case).
    void StateObject(const std::string& name, int visible, int active);
    void prepare(TEkran* screen);
    /// One showing over `screen` until the panel has faded out: 1 after a sign-up.
    int mainloop(TEkran* screen);
    void goSignUp();
    void goLater();
    void goDontShow();

    /// Where the resources are; empty for the resources' "gfx/newsletter".
    std::string folder;
    TEkran* Ekran = nullptr;  ///< the screen behind the panel ("screen")
    plat::ImagePtr panel;
    float PanelX = 0;  ///< the panel's offset from the screen's centre
    float PanelY = 0;
    float NameX = 380;  ///< the name row's anchor: label to its left, box to its right
    float NameY = 374;
    float MailX = 380;
    float MailY = 420;
    float XDist = 8;  ///< between an anchor and its label, and its box
    float PanelScale = 1;
    float RectWidth = 300;
    float RectHeight = 30;
    float CurWidth = 0;
    float CurHeight = 0;
    int OverR = 0, overG = 0, overB = 0;  ///< the buttons' hover colour
    plat::FontPtr entryFont;
    std::string txtName;
    std::string txtMail;
    std::string txtInvalidAdress;
    std::string txtCannotSend;
    int allreadyloaded = 0;
    std::vector<std::unique_ptr<TNLObj>> guiObjects;
    std::vector<std::string> TextArray;  ///< the text file's lines, line 1 at index 0
    std::string FontUrl;                 ///< the Font setting as text; unused
    std::string MacList;                 ///< the mailing list, sent with a sign-up
    std::string PCList;
    int red = 0, green = 0, blue = 0;  ///< labels, typed texts and cursor
    int rr = 0, gg = 0, bb = 0;        ///< the boxes' outlines
    int maxWidth = 200;
    int activeN = 0;  ///< the field that takes typing: 0 name, 1 e-mail
    std::string NameEntry;
    std::string MailEntry;
    int cursorOn = 0;  ///< the cursor's blink phase ("switch")
    int switchtime = 0;
    int rezultat = 0;  ///< ("result") 1 after a sign-up
};

/// The one panel, made at start-up whether or not the newsletter is on.
extern std::unique_ptr<TNewsLetter> NewsLetter;
