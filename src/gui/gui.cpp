/*
 * Turns the text of a layout into widgets, then runs them frame by frame. Loading cuts the text
 * into the `tokens` queue, which the declaration readers empty from the front; each braced block
 * becomes a list of entries, each list a property set, and each OBJECT a widget owning its
 * standard set and its state sets. Classes are looked up while the queue is being read, so a
 * PROPCLASS must stand above its first use, whereas pins are resolved at the end and may point
 * forward. After that, `update` must run before `clickedItem` has a click to report.
 */
#include "gui/gui.h"

#include <functional>
#include <string_view>

#include "datafiles/split.h"
#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "gui/click_sound.h"
#include "gui/font_cache.h"
#include "platform/files.h"
#include "platform/lua_script.h"
#include "platform/system.h"
#include "platform/text.h"

int GUI_ChangeDir = 0;
std::function<void()> GuiClickSound;

namespace {

/// SCALE and TEXTSCALE: two numbers; a value with fewer leaves the field as it was.
std::optional<TScale> readScale(const std::string& value) {
    // A lone "1.5" gives one item and so no scale: a SCALE taken over earlier from a class stays
    // in force.
    const std::vector<std::string> items = rozbijTekst(value, " ");
    if (items.size() < 2) return std::nullopt;
    return CreateScale(plat::ToFloat(items[0]), plat::ToFloat(items[1]));
}

/// TXT: a text reference "[path|line]" of six or more characters is resolved at once.
std::string readText(const std::string& value) {
    // The length is tested first because front() and back() of an empty string are undefined.
    // "[a|1]" has five characters and stays plain text; "[ab|1]" has six and is looked up.
    const bool reference =
        plat::CharCount(value) > 5 && value.front() == '[' && value.back() == ']';
    return reference ? ReadTextFromFile(value) : value;
}

bool isStateName(const std::string& name) {
    // kStandardSet doubles as the answer for "not a state". ReadProperties takes every NAME =
    // VALUE whose name passes this test as a reference to a properties class.
    return GetActionByString(name) != kStandardSet;
}

}  // namespace

// Only reports. The caller has to give up the declaration itself and return.
void errorMsg(const std::string& message) {
    plat::Print("ERROR: " + message);
}

// Constructor and destructor are defined here because the header only forward-declares
// plat::LuaScript, and destroying the unique_ptr to it needs the complete type.
TGui::TGui() = default;
TGui::~TGui() = default;

std::unique_ptr<TGui> LoadGui(const std::string& path) {
    auto gui = std::make_unique<TGui>();
    gui->LoadMe(path);
    return gui;
}

void TGui::LoadMe(const std::string& path) {
    // Read before any change of directory, while a relative path still counts from the caller's
    // current directory.
    const std::string text = plat::Read8BitFile(path);
    const std::string folder = plat::ExtractDir(path);
    if (!GUI_ChangeDir || folder.empty()) {
        LoadText(text);
        return;
    }
    remPath = plat::CurrentDir();
    plat::ChangeDir(folder);
    // Back to where we were, also when a script of the layout cannot be read.
    struct Restore {
        // A reference to the member, not a copy: `remPath` must keep its value until LoadText has
        // returned or thrown.
        const std::string& dir;
        ~Restore() { plat::ChangeDir(dir); }
    } restore{remPath};
    LoadText(text);
}

void TGui::LoadText(const std::string& text) {
    // The order matters: pictureFiles looks through the queue without taking from it, and
    // readObjects then empties it. `pictures` lives to the end of the function, so it covers the
    // whole reading. Widgets and classes of an earlier load are not cleared; a second layout adds
    // to them.
    parseTokens(text);
    const plat::ImagePrefetch pictures(pictureFiles());
    readObjects();
}

std::vector<std::string> TGui::pictureFiles() const {
    // Every GFX = VALUE naming a whole picture file; atlas rectangles ("|") come from
    // the atlas cache, which loads each atlas once.
    std::vector<std::string> paths;
    // Written as i + 2 < size because size() - 2 would wrap round to a huge number for a queue of
    // fewer than two tokens.
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (tokens[i + 1].txt == "=" && plat::UpperCase(tokens[i].txt) == "GFX" &&
            tokens[i + 2].txt.find('|') == std::string::npos) {
            // Joined exactly as GetObjectGFX joins it, so that both name the same file.
            paths.push_back(bDir + tokens[i + 2].txt);
        }
    }
    return paths;
}

// ---- Tokens -------------------------------------------------------------------------

void TGui::parseTokens(const std::string& text) {
    // Quotes only switch a flag, and neither "=" nor a brace separates tokens. GFX = "my pic.png"
    // gives three tokens, GFX, = and my pic.png, but GFX="my pic.png" gives the single token
    // GFX=my pic.png.
    tokens.clear();
    line = 1;
    txt.clear();
    quote = false;
    for (const char c : text) {
        switch (c) {
            case ' ':
                if (quote) {
                    txt += c;
                } else {
                    AddToken();
                }
                break;
            case '\n':  // inside quotes it is dropped, but still counts as a line
                // The token is stored before the line is counted, so it carries the number of the
                // line it ended on. Inside quotes AddToken stores nothing, and the text of the two
                // lines is joined without a gap.
                AddToken();
                ++line;
                break;
            case ';':  // inside quotes it is dropped
                AddToken();
                break;
            case '"':
                quote = !quote;
                break;
            // Tabs come here too, so a tab alone does not part two words.
            default:
                txt += c;
                break;
        }
    }
    // Stores a last token that no separator follows. If a quote is still open, AddToken refuses,
    // and everything from the token in which it opened stays out of the queue.
    AddToken();
}

void TGui::AddToken() {
    // Only blanks so far, or inside quotes: the token goes on.
    std::string trimmed = plat::Trim(txt);
    // An empty pair of quotes therefore yields no token: a key cannot be given an empty value this
    // way, and the token after it is read as the value.
    if (trimmed.empty() || quote) return;
    tokens.push_back({line, std::move(trimmed)});
    txt.clear();
}

// Expects the opening brace to be gone already and takes tokens up to and including the matching
// "}". With "RGB = 0 OVER { SCALE = 2 }" and a final "}", the result is two entries: RGB with the
// value 0, and a block OVER holding SCALE. Nothing is returned on a format error or when the queue
// runs out; the tokens taken so far are not put back.
std::optional<std::vector<TGuiEntry>> TGui::readEntrys() {
    enum class Step { Name, AfterName, Value };
    std::vector<TGuiEntry> entries;
    Step step = Step::Name;
    std::string name;

    while (!tokens.empty()) {
        const TGuiTOken token = tokens.front();
        tokens.pop_front();
        // Tested before the step, so a "}" in the place of a value closes the block as well, even
        // a quoted one, since tokens do not remember their quotes.
        if (token.txt == "}") return entries;  // a pending name is dropped

        switch (step) {
            case Step::Name:
                name = plat::UpperCase(token.txt);
                step = Step::AfterName;
                break;
            case Step::AfterName:
                if (token.txt == "=") {
                    step = Step::Value;
                } else if (token.txt == "{") {
                    // The nested call works on the same queue and leaves it just behind its own
                    // closing brace, where this level goes on.
                    std::optional<std::vector<TGuiEntry>> nested = readEntrys();
                    if (!nested) {
                        // A failure passes out through every enclosing block, each adding a
                        // message with the line of its own opening brace.
                        errorMsg("Not enough tokens in line " + std::to_string(token.line) + "!");
                        return std::nullopt;
                    }
                    entries.push_back({name, "", true, std::move(*nested)});
                    step = Step::Name;
                } else {
                    errorMsg("Expected '=' or '{' but " + token.txt + " found in line " +
                             std::to_string(token.line) + "!");
                    return std::nullopt;
                }
                break;
            case Step::Value:
                // Whatever stands here is the value, "=" and "{" included.
                entries.push_back({name, token.txt, false, {}});
                step = Step::Name;
                break;
        }
    }
    // No message at this point: an enclosing block or addObject reports it, while addPropClass
    // drops the class silently.
    return std::nullopt;  // no closing brace
}

// ---- Declarations -------------------------------------------------------------------

void TGui::readObjects() {
    // This loop is also the recovery from errors. After a broken declaration the leftover tokens
    // are dropped one by one until one of the three keywords turns up, wherever it stands.
    while (!tokens.empty()) {
        const std::string word = plat::UpperCase(tokens.front().txt);
        tokens.pop_front();
        if (word == "OBJECT") {
            addObject();
        } else if (word == "PROPCLASS") {
            addPropClass();
        } else if (word == "LUASCRIPT") {
            addScript();
        }
        // Anything else, the rest of a broken declaration among it, is dropped.
    }
    // All widgets are initialised before the first one is pinned.
    CheckObjectsDims();
    CheckObjectsPins();
}

void TGui::addObject() {
    // The shortest object is an id, an opening and a closing brace: "OBJECT ok { }" just passes
    // and gives a widget with default properties.
    if (tokens.size() < 3) {
        errorMsg("Not enough tokens in object declaration!");
        return;
    }
    const std::string id = plat::UpperCase(tokens.front().txt);
    tokens.pop_front();
    tokens.pop_front();  // stands for the opening brace, whatever it is

    const std::optional<std::vector<TGuiEntry>> entries = readEntrys();
    if (!entries) {
        errorMsg("No data for object '" + id + "'!");
        return;
    }
    std::vector<TProperties> sets = ReadProperties(*entries);
    // front() is there even for an object without entries, because ReadProperties puts the
    // standard set first unconditionally. Once it is moved out and erased, `sets` holds the state
    // sets alone.
    auto standard = std::make_unique<TProperties>(std::move(sets.front()));
    sets.erase(sets.begin());
    // Defaults go into the standard set only; in a state set, fields the layout did not give stay
    // empty.
    CheckStandardData(*standard);
    GiveObjectData(std::move(standard), std::move(sets), id);
}

void TGui::addPropClass() {
    if (tokens.size() < 3) return;
    const std::string name = tokens.front().txt;
    tokens.pop_front();
    tokens.pop_front();  // stands for the opening brace

    const std::optional<std::vector<TGuiEntry>> entries = readEntrys();
    if (!entries) return;
    // A class is its plain entries; its state blocks are read (and their errors told) only.
    TProperties set = std::move(ReadProperties(*entries).front());
    set.id = name;
    // Added only after its entries are read, so a class can build on classes above it but not on
    // itself.
    propClasses.push_back(std::move(set));
}

void TGui::addScript() {
    if (tokens.empty()) return;
    // Resolved against the current directory, not the resource folder. A missing file is
    // a missing required resource: reading it raises plat::ReadError.
    const std::string path = usunCytat(tokens.front().txt);
    tokens.pop_front();
    const std::string source = plat::Read8BitFile(path);

    std::string error;
    std::unique_ptr<plat::LuaScript> script = plat::LuaScript::FromSource(source, path, error);
    if (!script) {
        errorMsg("Script '" + path + "' failed: " + error);
        return;
    }
    if (!script->HasFunction("start")) {
        errorMsg("Script '" + path + "' has no function start");
        return;
    }
    if (!script->Call("start", error)) {
        errorMsg("Script '" + path + "' failed in start: " + error);
        return;
    }
    // Stored only after "start" has succeeded: a script that fails leaves an earlier one in place,
    // and one that succeeds replaces it. While "start" runs, `objects` holds just the widgets
    // declared above the script, and they are not yet initialised or pinned.
    luaObject = std::move(script);
}

void TGui::GiveObjectData(std::unique_ptr<TProperties> standard, std::vector<TProperties> states,
                          const std::string& id) {
    auto widget = std::make_unique<TGuiObject>();
    // Has to be read here, since the next line moves `standard` away.
    widget->stepDelta = standard->stepP;
    widget->standardProps = std::move(standard);
    // Points at the set the widget itself owns; it stays valid for as long as `standardProps` is
    // not replaced.
    widget->actProps = widget->standardProps.get();
    widget->properties = std::move(states);
    widget->id = id;
    widget->InitDim();
    objects.push_back(std::move(widget));
}

void TGui::CheckObjectsDims() {
    for (const auto& widget : objects) widget->InitObject();
}

void TGui::CheckObjectsPins() {
    // After every widget is placed, so a pin may name a widget declared further down.
    for (const auto& widget : objects) {
        const std::string& target = widget->standardProps->pinToString;
        if (!target.empty()) widget->PinMeTo(GetObject(plat::UpperCase(target)));
    }
}

// ---- Property sets ------------------------------------------------------------------

std::vector<TProperties> TGui::ReadProperties(const std::vector<TGuiEntry>& entries) {
    // The standard set comes first, then the state sets in file order. RGB = 0, OVER { ... } and
    // CLICK = hot give three sets, or two when there is no class "hot".
    std::vector<TProperties> sets;
    sets.push_back(ReadPropertiesOnly(entries));
    sets.front().action = kStandardSet;
    for (const TGuiEntry& entry : entries) {
        if (entry.isBlock) {
            // Set after the keys, so a PROPCLASS inside cannot change the set's role. A block
            // of another name becomes a set that no state selects.
            TProperties state = ReadPropertiesOnly(entry.entrys);
            state.action = GetActionByString(entry.name);
            sets.push_back(std::move(state));
        } else if (isStateName(entry.name)) {
            addPropertiesClassToList(sets, entry, GetActionByString(entry.name));
        }
    }
    return sets;
}

void TGui::addPropertiesClassToList(std::vector<TProperties>& list, const TGuiEntry& entry,
                                    int action) {
    // Works on a copy, so the role written below does not touch the class, and one class can serve
    // several states and objects.
    std::optional<TProperties> copy = copyProperties(GetPropertiesClass(entry.value));
    if (!copy) {
        errorMsg("Couldn't find properties class '" + entry.value + "'!");
        return;
    }
    copy->action = action;
    list.push_back(std::move(*copy));
}

TProperties TGui::ReadPropertiesOnly(const std::vector<TGuiEntry>& entries) {
    TProperties set;
    // Applied in file order, which makes the place of PROPCLASS matter: after PROPCLASS = red, a
    // later RGB = 0 0 255 wins. Blocks nested inside a state block are skipped here and read
    // nowhere else.
    for (const TGuiEntry& entry : entries) {
        if (!entry.isBlock) applyKey(set, entry);
    }
    return set;
}

void TGui::applyKey(TProperties& set, const TGuiEntry& entry) {
    using Reader = void (*)(TGui&, TProperties&, const std::string&);
    // Every key but PROPCLASS replaces its field, so of a key written twice the later wins.
    static const std::pair<std::string_view, Reader> kKeys[] = {
        {"PROPCLASS",
         [](TGui& gui, TProperties& s, const std::string& v) {
             if (const TProperties* cls = gui.GetPropertiesClass(v)) {
                 s.copyFromProperties(*cls);
             } else {
                 errorMsg("Couldn't find properties class '" + v + "'!");
             }
         }},
        {"GFX", [](TGui&, TProperties& s, const std::string& v) { s.img = GetObjectGFX(v); }},
        {"POSITION", [](TGui&, TProperties& s, const std::string& v) { s.dim = GetObjectDim(v); }},
        {"RGB", [](TGui&, TProperties& s, const std::string& v) { s.rgb = GetObjectRGB(v); }},
        {"SHADOW", [](TGui&, TProperties&, const std::string&) {}},  // read, never stored
        {"SCALE",
         [](TGui&, TProperties& s, const std::string& v) {
             if (auto scale = readScale(v)) s.scale = scale;
         }},
        {"TXT", [](TGui&, TProperties& s, const std::string& v) { s.txt = readText(v); }},
        {"FONT",
         [](TGui&, TProperties& s, const std::string& v) {
             const std::vector<std::string> parts = rozbijTekst(v, "|");  // name|size
             // A value without a size leaves the font as it was. "font2|24" gives the second font
             // at 24 pixels, "title|999" the first at 256.
             if (parts.size() >= 2) s.font = myLoadImageFont(parts[0], plat::ToInt(parts[1]));
         }},
        {"ALPHA", [](TGui&, TProperties& s,
                     const std::string& v) { s.alpha = CreateAlpha(plat::ToFloat(v)); }},
        {"TEXTALPHA", [](TGui&, TProperties& s,
                         const std::string& v) { s.tAlpha = CreateAlpha(plat::ToFloat(v)); }},
        {"TEXTSCALE",
         [](TGui&, TProperties& s, const std::string& v) {
             if (auto scale = readScale(v)) s.tScale = scale;
         }},
        {"TEXTRGB", [](TGui&, TProperties& s, const std::string& v) { s.tRgb = GetObjectRGB(v); }},
        {"STEPDELTA",
         [](TGui&, TProperties& s, const std::string& v) { s.stepP = plat::ToFloat(v); }},
        {"LUAONCLICK", [](TGui&, TProperties& s, const std::string& v) { s.onClick = v; }},
        {"LUAONOVER", [](TGui&, TProperties& s, const std::string& v) { s.onOver = v; }},
        {"ADDDIM", [](TGui&, TProperties& s, const std::string& v) { s.addDim = GetObjectDim(v); }},
        {"ADDTEXTDIM",
         [](TGui&, TProperties& s, const std::string& v) { s.addTextDim = GetObjectDim(v); }},
        {"ALIGN",
         [](TGui&, TProperties& s, const std::string& v) { s.dimAlign = GetObjectAlign(v); }},
        {"PINTO", [](TGui&, TProperties& s, const std::string& v) { s.pinToString = v; }},
        {"CUTHALF",
         [](TGui&, TProperties& s, const std::string& v) { s.cutHalf = plat::ToInt(v); }},
    };
    // Exact comparison is enough because readEntrys has upper-cased the names. State names such as
    // OVER = hot also pass through here unmatched; ReadProperties deals with them.
    for (const auto& [key, read] : kKeys) {
        if (entry.name == key) {
            read(*this, set, entry.value);
            return;
        }
    }
    // Other keys are passed over without a message.
}

void TGui::CheckStandardData(TProperties& set) {
    if (!set.rgb) set.rgb = CreateRGB(255, 255, 255);
    if (!set.scale) set.scale = CreateScale(1, 1);
    if (!set.alpha) set.alpha = CreateAlpha(1);
    if (!set.addDim) set.addDim = CreateDim(0, 0);
    // Without a text the three text fields may stay empty, so code reading them has to allow for
    // that.
    if (set.txt.empty()) return;
    if (!set.tScale) set.tScale = CreateScale(1, 1);
    if (!set.tAlpha) set.tAlpha = CreateAlpha(1);
    if (!set.tRgb) set.tRgb = CreateRGB(255, 255, 255);
}

int TGui::GetObjectAlign(const std::string& word) {
    static const std::string_view kAligns[] = {"LEFT", "UP", "DOWN", "RIGHT"};  // 1 to 4
    const std::string upper = plat::UpperCase(word);
    // The position in the table is the result less one: "down" matches at 2 and gives 3.
    for (int i = 0; i < 4; ++i) {
        if (upper == kAligns[i]) return i + 1;
    }
    return 0;
}

TImgPtr TGui::GetObjectGFX(const std::string& value) {
    TImgPtr img = LoadImg2(bDir + value, plat::kDefaultImage);
    MidHandleImg(img);  // widget images are drawn centred on their box
    return img;
}

TDim TGui::GetObjectDim(const std::string& value) {
    const std::vector<std::string> items = rozbijTekst(value, " ");
    const auto item = [&items](size_t i) { return i < items.size() ? plat::ToFloat(items[i]) : 0; };
    return CreateFullDim(item(0), item(1), item(2), item(3));
}

TRGB TGui::GetObjectRGB(const std::string& value) {
    const std::vector<std::string> items = rozbijTekst(value, " ");
    const auto item = [&items](size_t i) {
        // "200 100" becomes 200, 100, 255, so a short colour is filled up towards white.
        return i < items.size() ? static_cast<float>(plat::ToInt(items[i])) : 255.0f;
    };
    return CreateRGB(item(0), item(1), item(2));
}

// ---- Run time -----------------------------------------------------------------------

void TGui::update() {
    // A hidden set stops before `click` is cleared, so `click` keeps the value of the last update
    // that ran in full.
    if (!visible) return;
    if (mustUpdateLua && luaObject) {
        // The error text is discarded, and the widgets are updated whether or not the call
        // succeeds.
        std::string ignored;
        luaObject->Call("update", ignored);
    }
    click = nullptr;
    // Every widget, shown or hidden; of several clicked in one frame the last (drawn on
    // top) is recorded, and each one sounds.
    for (const auto& widget : objects) {
        widget->update();
        if (widget->clicked) {
            click = widget.get();
            // Calling an empty std::function throws, so the test lets a set run with no click
            // sound installed.
            if (GuiClickSound) GuiClickSound();
        }
    }
}

void TGui::draw() {
    if (!visible) return;
    for (const auto& widget : objects) widget->draw();
}

int TGui::clickedItem(const std::string& id) const {
    // Compares ids, not widgets: where two widgets share an id, a click on either one counts.
    return click && plat::UpperCase(click->id) == plat::UpperCase(id) ? 1 : 0;
}

TGuiObject* TGui::GetObject(const std::string& id) const {
    const std::string wanted = plat::UpperCase(id);
    // Of widgets sharing an id only the first can be reached this way, by setState and pins as
    // well.
    for (const auto& widget : objects) {
        if (plat::UpperCase(widget->id) == wanted) return widget.get();
    }
    return nullptr;
}

void TGui::setState(const std::string& id, int visibleNow, int activeNow) const {
    // Allowed in a const method because `objects` holds pointers, and the constness of the set
    // does not extend to the widgets behind them.
    if (TGuiObject* widget = GetObject(id)) widget->setState(visibleNow, activeNow);
}

// The result points into the `propClasses` vector and may dangle once another class is added; the
// callers here copy from it at once.
TProperties* TGui::GetPropertiesClass(const std::string& name) {
    const std::string wanted = plat::UpperCase(name);
    for (TProperties& cls : propClasses) {
        if (plat::UpperCase(cls.id) == wanted) return &cls;
    }
    return nullptr;
}

void TGui::setGuiAlpha(float alphaNow) {
    // Reaches the widgets present now; those loaded later keep the alpha they start with.
    for (const auto& widget : objects) widget->alpha = alphaNow;
}

void TGui::printObjects() const {
    for (const auto& widget : objects) plat::Print("ob.id = " + widget->id);
}
