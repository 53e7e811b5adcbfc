#pragma once
// The profile name dialog: one line of text typed over the profile screen, for a new
// profile or a rename. Letters are upper-cased, 15 characters at most; blanks and 28
// punctuation marks are refused. It confirms only a name that is not blank and that no
// other profile carries, and says under the entry why it cannot; it cannot be cancelled
// while it would leave no profile.

#include <memory>
#include <string>

#include "frame/screen.h"
#include "gui/himage.h"
#include "platform/gfx.h"

class TProfile;

class TProfileName : public TEkran {
public:
    static constexpr int kMaxLength = 15;  ///< characters, not bytes

    /// Once a run: the texts, the panel, the layout and the fonts.
    void Setup() override;
    void update() override;
    void draw() override;
    /// Runs the dialog over `screen` with `startText` in the entry and returns the name,
    /// or "" when cancelled. `firstProfile`: opened with no profile in the list;
    /// `editProfile`: 1 for a rename of `editedProf`, which the caller sets first. The
    /// third text is not used.
    std::string mainloop(TEkran* screen, const std::string& startText, const std::string& unused,
                         int firstProfile, int editProfile);

    /// The entry can be confirmed: it is not blank and no other profile has that name
    /// (compared upper-cased, without surrounding blanks).
    bool ifCanOk() const;
    /// False only while the list is empty and the dialog makes its first profile.
    bool ifCanCancel() const;
    /// The line under the entry that says why it cannot be confirmed; "" when it can.
    const std::string& refusal() const;

    TEkran* ekran = nullptr;  ///< drawn behind the dialog; not owned
    std::string entry;        ///< the name being typed; the result
    int time = 0;             ///< clock time of the caret's next blink
    bool caretShown = false;
    plat::FontPtr font;      ///< the entry
    plat::FontPtr font2;     ///< the prompt
    plat::FontPtr lineFont;  ///< the line that says why the name cannot be confirmed
    THImagePtr panel;
    std::string txtAlready;          ///< the line under a name another profile carries
    std::string txtEmpty;            ///< the line under an empty name
    std::string txtStart;            ///< the start text, upper-cased
    std::string txtEnt;              ///< the prompt
    TProfile* editedProf = nullptr;  ///< the profile being renamed; none for a new one
    /// Another profile carries the entry's name: "ok" hides and txtAlready says why.
    bool exists = false;
    int firstProfile = 0;
    int editProfile = 0;

private:
    void prepare(TEkran* screen, const std::string& startText, int first, int edit);
    void _drawEntry();
    void _updateEntry();
    void _controlGUI();
    void _controlKeyboard();
    /// One typed character, under the entry's rules: Enter, Esc, Backspace or a letter.
    void takeChar(char32_t c);
    void goOk();
    void goCancel();
    /// Another profile than the one being renamed carries the entry's name.
    bool nameTaken() const;
    void fadeOut();
};

extern std::unique_ptr<TProfileName> profileName;
