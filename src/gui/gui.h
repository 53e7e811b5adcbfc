#pragma once
// A screen's widget set, read from a ".gui" layout file: updated and drawn once a
// frame, asked after the frame which widget was clicked, searched by widget id.
//
// A layout is a list of declarations: OBJECT id { entries } for a widget, PROPCLASS name
// { entries } for a named look that later objects take over, and LUASCRIPT file for a
// script whose "start" runs at once. An entry is NAME = VALUE or a state block NAME
// { entries } (OVER, CLICK, UNACTIVE). Tokens are separated by blanks, line feeds and
// semicolons; double quotes keep them together. A format error prints "ERROR: ..." lines
// and drops the declaration it stands in; reading goes on at the next declaration.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/gui_object.h"
#include "gui/properties.h"

namespace plat {
class LuaScript;
}

/// When non-zero, a layout is parsed with its own folder as the current directory.
/// Set to 0 at start-up and never changed.
extern int GUI_ChangeDir;

/// One token of a layout: its text, trimmed and never empty, and the line (from 1) on
/// which it ended.
struct TGuiTOken {
    int line = 0;
    std::string txt;
};

/// One parsed entry NAME = VALUE, or a block NAME { ... } holding entries of its own.
struct TGuiEntry {
    std::string name;   ///< upper-cased
    std::string value;  ///< as written; empty for a block
    bool isBlock = false;
    std::vector<TGuiEntry> entrys;  ///< a block's entries, in file order
};

class TGui {
public:
    TGui();
    ~TGui();
    TGui(const TGui&) = delete;
    TGui& operator=(const TGui&) = delete;

    /// Reads a layout file (a required resource: a missing one raises plat::ReadError).
    void LoadMe(const std::string& path);
    /// Reads a layout from its text, as `LoadMe` does after reading the file.
    void LoadText(const std::string& text);

    /// Updates every widget in file order and records the clicked one; the one declared
    /// last wins when several click in one frame.
    void update();
    void draw();
    /// 1 when the widget clicked in the last update has this id (any case). Asking does
    /// not consume the click.
    int clickedItem(const std::string& id) const;
    /// The first widget with this id (any case), or null.
    TGuiObject* GetObject(const std::string& id) const;
    /// Shows and enables, or hides and disables, a widget; nothing when it is missing.
    void setState(const std::string& id, int visible, int active) const;
    /// The first properties class of this name (any case), or null.
    TProperties* GetPropertiesClass(const std::string& name);

    /// The alpha multiplier of every widget: drawing only, they stay clickable.
    void setGuiAlpha(float alpha);
    void show() { visible = 1; }
    void hide() { visible = 0; }
    /// When set, every update first calls the script's "update".
    void setLuaUpdate(int flag) { mustUpdateLua = flag; }
    void printObjects() const;

    /// Fills `tokens` from a layout's text.
    void parseTokens(const std::string& text);
    /// The picture files the parsed layout names, decoded ahead while it is read.
    std::vector<std::string> pictureFiles() const;

    // Value readers of the layout keys.
    /// ALIGN: "LEFT" 1, "UP" 2, "DOWN" 3, "RIGHT" 4 (any case), else 0.
    static int GetObjectAlign(const std::string& word);
    /// GFX: the image record of the resource path, handle at its centre.
    static TImgPtr GetObjectGFX(const std::string& value);
    /// POSITION, ADDDIM, ADDTEXTDIM: up to four numbers split at single blanks, missing 0.
    static TDim GetObjectDim(const std::string& value);
    /// RGB, TEXTRGB: up to three integers split at single blanks, missing 255.
    static TRGB GetObjectRGB(const std::string& value);

    std::vector<std::unique_ptr<TGuiObject>> objects;  ///< in file order
    std::vector<TProperties> propClasses;              ///< in declaration order
    TGuiObject* click = nullptr;                       ///< clicked in the last update
    int visible = 1;
    int mustUpdateLua = 0;
    std::unique_ptr<plat::LuaScript> luaObject;
    std::string remPath;           ///< the current directory while a layout is parsed in its own
    std::deque<TGuiTOken> tokens;  ///< the loader's token queue, taken from the front

private:
    void AddToken();
    std::optional<std::vector<TGuiEntry>> readEntrys();
    void readObjects();
    void addObject();
    void addPropClass();
    void addScript();
    std::vector<TProperties> ReadProperties(const std::vector<TGuiEntry>& entries);
    TProperties ReadPropertiesOnly(const std::vector<TGuiEntry>& entries);
    void applyKey(TProperties& set, const TGuiEntry& entry);
    void addPropertiesClassToList(std::vector<TProperties>& list, const TGuiEntry& entry,
                                  int action);
    static void CheckStandardData(TProperties& set);
    void GiveObjectData(std::unique_ptr<TProperties> standard, std::vector<TProperties> states,
                        const std::string& id);
    void CheckObjectsDims();
    void CheckObjectsPins();

    // Tokenizer state.
    std::string txt;  ///< the token being built
    int line = 0;
    bool quote = false;  ///< inside double quotes
};

/// Loads a layout file into a new widget set.
std::unique_ptr<TGui> LoadGui(const std::string& path);
/// Prints "ERROR: " and the message on the console.
void errorMsg(const std::string& message);
