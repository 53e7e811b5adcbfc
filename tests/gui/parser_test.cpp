// Reading layout files: tokens, blocks, the loader's error messages and where reading
// goes on after them, the layout script and required files.

#include <gtest/gtest.h>

#include "gui_fixture.h"
#include "platform/files.h"

namespace {

using guitest::GuiTest;

// One token as the tests compare it. The defaulted comparison covers both fields, so a vector of
// these can be checked in a single EXPECT_EQ, and a right text on a wrong line still fails.
struct Token {
    std::string txt;
    int line;
    bool operator==(const Token&) const = default;
};

// Each call parses into a TGui of its own, so no token of an earlier case can show up in a later
// one. Only the text and the line are copied out.
std::vector<Token> tokensOf(const std::string& text) {
    TGui gui;
    gui.parseTokens(text);
    std::vector<Token> tokens;
    for (const auto& t : gui.tokens) tokens.push_back({t.txt, t.line});
    return tokens;
}

TEST(LayoutTokens, SeparatorsQuotesAndLines) {
    struct Case {
        const char* text;
        std::vector<Token> tokens;
    } cases[] = {
        {"A = 1;B = 2", {{"A", 1}, {"=", 1}, {"1", 1}, {"B", 1}, {"=", 1}, {"2", 1}}},
        {"X = \"1 2\"", {{"X", 1}, {"=", 1}, {"1 2", 1}}},
        {"ab\"c d\"e", {{"abc de", 1}}},                 // quotes join inside a token
        {"X = \"\" Y", {{"X", 1}, {"=", 1}, {"Y", 1}}},  // empty quotes: no token
        {"\"  padded  \"", {{"padded", 1}}},             // blanks of a quoted value trimmed
        {"\"a;b\nc\" d", {{"abc", 2}, {"d", 2}}},        // lost in quotes, lines still count
        {"A\r\nB\r\n", {{"A", 1}, {"B", 2}}},            // CR LF reads like LF
        {"a\tb c", {{"a\tb", 1}, {"c", 1}}},             // a tab does not separate
        {"A \"open B C", {{"A", 1}}},                    // an unclosed quote swallows the rest
        {"\n\n}", {{"}", 3}}},                           // the last line needs no line feed
    };
    for (const auto& c : cases) EXPECT_EQ(tokensOf(c.text), c.tokens) << c.text;
}

TEST_F(GuiTest, BadTokenInAStateBlockDropsTheObjectWithOneLinePerLevel) {
    auto gui = load(
        "OBJECT broken {\n"
        "  GFX = red.png\n"
        "  OVER {\n"
        "    RGB \"1 2 3\"\n"
        "  }\n"
        "}\n"
        "object kept { GFX = blue.png }\n");
    // The order matters here: the innermost level reports first. The id is in capitals in the last
    // message although the layout writes it in small letters.
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "Expected '=' or '{' but 1 2 3 found in line 4!",
                            "Not enough tokens in line 3!",
                            "No data for object 'BROKEN'!",
                        }));
    EXPECT_EQ(gui->GetObject("broken"), nullptr);
    ASSERT_NE(gui->GetObject("kept"), nullptr);  // the stray tokens were skipped up to here
    EXPECT_EQ(gui->objects.size(), 1u);
}

// Here the dropped token is "=". The brace after it is then taken for a property name, so GFX
// turns up where '=' or '{' is due, and the object is lost.
TEST_F(GuiTest, TheTokenAfterTheIdIsDroppedWhateverItIs) {
    auto gui = load("OBJECT a = { GFX = red.png }");
    EXPECT_EQ(errors(), (std::vector<std::string>{"Expected '=' or '{' but GFX found in line 1!",
                                                  "No data for object 'A'!"}));
    EXPECT_TRUE(gui->objects.empty());
}

// Only blanks, semicolons and line feeds split tokens, so "GFX=red.png" is a single name with no
// value. Before a closing brace it vanishes silently and the widget stays; followed by X it is a
// name without '=' and costs the whole object. An unfinished PROPCLASS ends without any message,
// unlike an unfinished OBJECT.
TEST_F(GuiTest, DeclarationErrorsAndSilentDrops) {
    struct Case {
        const char* layout;
        size_t widgets;
        std::vector<std::string> messages;
    } cases[] = {
        {"", 0, {}},
        {"stray words only", 0, {}},
        {"OBJECT a {", 0, {"Not enough tokens in object declaration!"}},
        {"OBJECT a { GFX = red.png", 0, {"No data for object 'A'!"}},  // no closing brace
        {"OBJECT a { GFX=red.png }", 1, {}},  // one token, read as a name and dropped
        {"OBJECT a { GFX=red.png X = 1 }",
         0,
         {"Expected '=' or '{' but X found in line 1!", "No data for object 'A'!"}},
        {"OBJECT a { GFX = }", 1, {}},  // a name and "=" before "}" dropped
        {"PROPCLASS c {", 0, {}},
        {"OBJECT a { X = 1 } OBJECT A { X = 2 }", 2, {}},
    };
    for (const auto& c : cases) {
        // Messages pile up across loads, so each case starts from an empty log.
        plat::headless::ClearLogs();
        auto gui = load(c.layout);
        EXPECT_EQ(gui->objects.size(), c.widgets) << c.layout;
        EXPECT_EQ(errors(), c.messages) << c.layout;
    }
}

// The tokenizer strips the quotes, so the loader cannot tell a quoted brace from a bare one. The
// image width of 40 shows that the GFX line inside was really read.
TEST_F(GuiTest, QuotedBracesAndEqualsReadLikeBareOnes) {
    auto gui = load("OBJECT a \"{\" GFX \"=\" red.png \"}\"");
    ASSERT_EQ(gui->objects.size(), 1u);
    EXPECT_EQ(gui->objects[0]->standardProps->img->w, 40);
}

// A class name is looked up at the moment the object is read. "early" finds nothing, reports it
// and stays as a widget without an OVER set. Names match in any case, so GLOW finds Glow.
TEST_F(GuiTest, AClassMustStandAboveItsUsers) {
    auto gui = load(
        "OBJECT early { GFX = red.png; OVER = glow }\n"
        "PROPCLASS Glow { RGB = \"0 255 0\" }\n"
        "PROPCLASS glow { RGB = \"255 0 0\" }\n"
        "OBJECT late { GFX = red.png; OVER = GLOW }\n");
    EXPECT_EQ(errors(), std::vector<std::string>{"Couldn't find properties class 'glow'!"});
    EXPECT_TRUE(gui->GetObject("early")->properties.empty());
    const TGuiObject& late = *gui->GetObject("late");
    ASSERT_EQ(late.properties.size(), 1u);
    // The first class is green and the second red, so a green channel of 255 can only come from
    // the first; the second would give 0.
    EXPECT_FLOAT_EQ(late.properties[0].rgb->g, 255);  // the first class of the name wins
    EXPECT_EQ(gui->propClasses[0].id, "Glow");
}

TEST_F(GuiTest, TwoWidgetsOfOneIdAreBothKeptAndLookupsFindTheFirst) {
    auto gui = load("OBJECT a { POSITION = \"1 0\" } OBJECT A { POSITION = \"2 0\" }");
    ASSERT_EQ(gui->objects.size(), 2u);
    // Comparing addresses tells the two widgets apart, since both ids match "a" when case is
    // ignored.
    EXPECT_EQ(gui->GetObject("a"), gui->objects[0].get());
    EXPECT_EQ(gui->GetObject("nobody"), nullptr);
}

// ---- Files and scripts ----------------------------------------------------------------

TEST_F(GuiTest, LayoutFileLoadsWithItsClassesAndPins) {
    auto gui = LoadGui(rig::TestData("gui/layouts/en/menu.gui"));
    ASSERT_EQ(gui->objects.size(), 2u);
    EXPECT_EQ(gui->GetObject("play")->properties.size(), 1u);
    // The pin leads to the very widget that the lookup returns, not to a copy of it.
    EXPECT_EQ(gui->GetObject("quit")->pinTo, gui->GetObject("play"));
}

// Errors in a layout's text are logged and a container still comes back, but an unreadable file
// throws. The exception is caught by hand because its message has to name the file.
TEST_F(GuiTest, MissingLayoutIsARequiredResource) {
    try {
        LoadGui(rig::TestData("gui/layouts/en/nowhere.gui"));
        FAIL() << "a missing layout must raise";
    } catch (const plat::ReadError& e) {
        EXPECT_NE(std::string(e.what()).find("nowhere.gui"), std::string::npos);
    }
}

TEST_F(GuiTest, ScriptStartsWhileTheLayoutIsRead) {
    const std::string failing = rig::TestData("gui/scripts/failing_start.lua");
    // The unfinished object after the script line is a marker: its error follows the script's only
    // if the script starts during reading. The quotes keep a path with blanks in one token.
    auto gui = load("LUASCRIPT \"" + failing + "\"\nOBJECT a {");
    const auto messages = errors();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("failing_start.lua"), std::string::npos);
    EXPECT_NE(messages[0].find("always fails"), std::string::npos);
    EXPECT_EQ(messages[1], "Not enough tokens in object declaration!");  // read after start ran
    EXPECT_FALSE(gui->luaObject);
}

// A script that is found but cannot start costs one logged error, and the layout still loads. A
// script file that is not there throws instead, as the next test shows.
TEST_F(GuiTest, ScriptsThatCannotStartAreReportedAndSkipped) {
    for (const char* name : {"no_start.lua", "broken.lua"}) {
        plat::headless::ClearLogs();
        auto gui = load("LUASCRIPT " + rig::TestData(std::string("gui/scripts/") + name));
        ASSERT_EQ(errors().size(), 1u) << name;
        EXPECT_NE(errors()[0].find(name), std::string::npos);
        EXPECT_FALSE(gui->luaObject) << name;
    }
}

TEST_F(GuiTest, StartedScriptIsKeptAndMissingScriptRaises) {
    auto gui = load("LUASCRIPT " + rig::TestData("gui/layouts/en/ready.lua"));
    EXPECT_TRUE(gui->luaObject);
    EXPECT_TRUE(errors().empty());
    gui->setLuaUpdate(1);
    gui->update();  // calls the script's update

    EXPECT_THROW(load("LUASCRIPT " + rig::TestData("gui/scripts/missing.lua")), plat::ReadError);
}

TEST_F(GuiTest, ChangingDirectoryResolvesScriptsBesideTheLayoutAndRestores) {
    const std::string before = plat::CurrentDir();
    GUI_ChangeDir = 1;
    auto gui = LoadGui(rig::TestData("gui/layouts/en/scripted.gui"));
    // The switch is global, so it is turned off again before the checks and does not reach later
    // loads.
    GUI_ChangeDir = 0;
    EXPECT_TRUE(gui->luaObject);
    EXPECT_EQ(plat::CurrentDir(), before);
    EXPECT_EQ(gui->remPath, before);
}

}  // namespace
