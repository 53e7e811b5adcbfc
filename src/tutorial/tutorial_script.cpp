// Reading the tutorial script "data/tutorial.dat": the tip count "tutorial::i", the text
// file "tutorial::txtFile" (relative to the resource folder, "#LANG#" for the language),
// and per tip n the group "tutorial::tutN" with its id, text line, kind, screen, level,
// font, position and its three lists of lines (conds + conditionJ, actions + actionJ,
// eraseConds + eraseConditionJ). A key that is missing reads as 0 or empty; a count reads
// at most 1000. The tips of a level go to tipsList, those of level 0 to specialTipsList.

#include <algorithm>

#include "datafiles/rcm.h"
#include "datafiles/split.h"
#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "gui/font_cache.h"
#include "platform/system.h"
#include "platform/text.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_tip.h"

namespace {

const std::string kScriptPath = "data/tutorial.dat";
const std::array<std::string, 2> kArrowPaths = {"gfx/gui/tutorial/arrow.png",
                                                "gfx/gui/tutorial/arrow2.png"};
const std::string kFontPath = "gfx/fonts/font.ttf";
constexpr std::array<int, 3> kFontSizes = {26, 32, 42};  // SMALL, MEDIUM, BIG
/// A damaged count reads no more tips, or lines of one list, than this, so that it cannot
/// hold up the loading or fill the memory with empty ones.
constexpr int kMostTips = 1000;
constexpr int kMostLines = 1000;

int intAt(const TRCMFile& script, const std::string& key) {
    return plat::Truncate(script.getFloat(key, 0));
}

/// A count of the script, bounded.
int countAt(const TRCMFile& script, const std::string& key, int most) {
    return std::clamp(intAt(script, key), 0, most);
}

/// The lines "prefix1" to "prefixN" of a tip group, N read from the count key; a line
/// that is missing reads as empty.
std::vector<std::string> linesAt(const TRCMFile& script, const std::string& group,
                                 const std::string& countKey, const std::string& lineKey) {
    std::vector<std::string> lines;
    const int count = countAt(script, group + "::" + countKey, kMostLines);
    for (int j = 1; j <= count; ++j) {
        lines.push_back(script.getString(group + "::" + lineKey + std::to_string(j), 0));
    }
    return lines;
}

}  // namespace

void TTutorial::setup() {
    for (std::size_t i = 0; i < kArrowPaths.size(); ++i) {
        TArrow::img[i] = plat::LoadImage(bDir + kArrowPaths[i]);
        if (TArrow::img[i]) {
            plat::MidHandleImage(TArrow::img[i]);
        } else {
            plat::Print("TUTORIAL: no arrow picture at " + bDir + kArrowPaths[i]);
        }
    }
    for (std::size_t i = 0; i < kFontSizes.size(); ++i) {
        font[i] = myLoadImageFont(bDir + kFontPath, kFontSizes[i]);
    }

    const auto script = loadRCMFile(bDir + kScriptPath);
    actTip = nullptr;
    tipsList.clear();
    specialTipsList.clear();
    const int count = countAt(*script, "tutorial::i", kMostTips);
    if (count > 0) {
        // The texts are required once there is a tip: a missing file ends the loading.
        const TTxtFile texts = loadTxtFile(bDir + script->getString("tutorial::txtFile", 0));
        for (int n = 1; n <= count; ++n) {
            auto tip = _loadExactTip(n, *script, texts);
            (tip->numerLevelu != 0 ? tipsList : specialTipsList).push_back(std::move(tip));
        }
    }
    installHooks();
}

std::unique_ptr<TTutorialTip> TTutorial::_loadExactTip(int n, const TRCMFile& script,
                                                       const TTxtFile& texts) {
    auto tip = std::make_unique<TTutorialTip>();
    const std::string group = "tutorial::tut" + std::to_string(n);
    _setupTipStandards(*tip, script, group, texts);
    _setupTipImg(*tip, script, group);
    _setupTipFont(*tip, script, group);
    _setupTipPosition(*tip, script, group);
    _setupTipConditions(*tip, script, group);
    _setupTipActions(*tip, script, group);
    _setupTipEraseConditions(*tip, script, group);
    tip->countDims();
    return tip;
}

void TTutorial::_setupTipStandards(TTutorialTip& tip, const TRCMFile& script,
                                   const std::string& group, const TTxtFile& texts) const {
    tip.id = plat::UpperCase(script.getString(group + "::id", 0));
    tip.title = readTxtData(texts, intAt(script, group + "::title"));
    tip.txt = readTxtData(texts, intAt(script, group + "::txt"));
    tip.tryb = intAt(script, group + "::tryb");
    tip.screen = plat::UpperCase(script.getString(group + "::screen", 0));
    tip.numerLevelu = intAt(script, group + "::level");
    tip.rememberMe = intAt(script, group + "::rememberMe");
    tip.txts = rozbijTekst(tip.txt, "#ENTER#");
}

void TTutorial::_setupTipImg(TTutorialTip& tip, const TRCMFile& script,
                             const std::string& group) const {
    const std::string path = script.getString(group + "::img", 0);
    if (path.empty()) return;
    tip.img = plat::LoadImage(path);  // the path as written, not under the resources
    if (tip.img) plat::MidHandleImage(tip.img);
}

void TTutorial::_setupTipFont(TTutorialTip& tip, const TRCMFile& script,
                              const std::string& group) const {
    const std::string size = plat::UpperCase(script.getString(group + "::font", 0));
    tip.font = size == "MEDIUM" ? font[1] : size == "BIG" ? font[2] : font[0];
}

void TTutorial::_setupTipPosition(TTutorialTip& tip, const TRCMFile& script,
                                  const std::string& group) const {
    // "POSITION x y"; anything else, or a position short of its numbers, is the default.
    const TTipCommand words = splitTipLine(plat::UpperCase(script.getString(group + "::pos", 0)));
    tip.dim = TTutorialTip::kDefaultBox;
    if (words.size() >= 3 && words[0] == "POSITION") {
        tip.dim = CreateDim(static_cast<float>(plat::ToInt(words[1])),
                            static_cast<float>(plat::ToInt(words[2])));
    }
}

void TTutorial::_setupTipConditions(TTutorialTip& tip, const TRCMFile& script,
                                    const std::string& group) const {
    tip.compileConditions(linesAt(script, group, "conds", "condition"));
}

void TTutorial::_setupTipActions(TTutorialTip& tip, const TRCMFile& script,
                                 const std::string& group) const {
    tip.compileActions(linesAt(script, group, "actions", "action"));
}

void TTutorial::_setupTipEraseConditions(TTutorialTip& tip, const TRCMFile& script,
                                         const std::string& group) const {
    tip.compileEraseConditions(linesAt(script, group, "eraseConds", "eraseCondition"));
}
