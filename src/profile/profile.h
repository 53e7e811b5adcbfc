#pragma once
// One player's profile: the name and, for each of the two puzzle kinds, where the player
// stands in its campaign, what is unlocked, played and finished, which stage stories were
// read, which tutorial tips are still to come, the level in progress and the screen to
// resume with. Its quest operations hold the campaign rules: the screen controller calls
// them to start a run, to move on after a won level and to restart; the screens ask and
// update progress through them. Every operation works on the current mode (`tryb`) only,
// but for the two stage counts of the mode picker.
//
// Both campaigns have the same shape: stage 0 is the tutorial (3 Picross levels, 7 Fill
// levels, each from a fixed file), stages 1 to N come from the level manager's lists, and
// a level is addressed by its stage id and its 1-based position in the stage.
//
// A profile lives in a folder of its own named by GetId (see profile_file.cpp).

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TLevel;
class TRCMFile;
class TStage;

/// A profile's record of one level of a stage.
class TProfileLevel {
public:
    int id = 0;
    bool played = false;    ///< won at least once
    bool unlocked = false;  ///< may be played
};

/// A profile's record of one stage of a campaign; at most one per stage and mode.
class TProfileStage {
public:
    int id = 0;
    bool played = false;    ///< its last level was won; kept, asked by nothing
    bool unlocked = false;  ///< finishing the stage before it unlocked it; kept, asked by nothing
    bool unlockShowed = false;          ///< the map has played its unlock fade-in
    std::vector<TProfileLevel> levels;  ///< one per level id, in creation order
    bool storyRead = false;             ///< its story was read on the stage screen
};

/// One tip of the tutorial script, as far as a profile needs to know it.
struct TTipInfo {
    std::string id;       ///< upper case, as the tutorial reads its script
    int numerLevelu = 0;  ///< "level number": the tutorial level the tip belongs to
};

/// What a profile asks of the tutorial. The tutorial installs these when it sets up; until
/// then a new run has no tips to queue, and saved tip ids are kept as they are.
struct TTutorialLink {
    /// Every tip of the script that belongs to a level, tips of both modes, in script order.
    std::function<std::vector<TTipInfo>()> tipsList;
    /// True when the script still has a tip of that id (compared upper-cased, in the level
    /// tips and then in the tips without a level).
    std::function<bool(const std::string& id)> hasTip;
    /// Forgets the running tip.
    std::function<void()> clearActTip;
};
inline TTutorialLink tutorialLink;

inline constexpr int kPicrossTutorialLevels = 3;
inline constexpr int kFillTutorialLevels = 7;

class TProfile {
public:
    TProfile();
    ~TProfile();
    TProfile(TProfile&&) noexcept;
    TProfile& operator=(TProfile&&) noexcept;

    /// The folder id: the name's UTF-16 code units in decimal, joined by "_" (BOB gives
    /// 66_79_66); empty for an empty name.
    std::string GetId() const;

    // ---- Tutorial tips ----

    /// True when a pending tip has the id, compared upper-cased.
    bool HaveTip(const std::string& id) const;
    /// A tip is finished: it is no longer pending.
    void TipDone(const std::string& id);
    /// Queues the tips of the current tutorial level that are not pending, before a
    /// continued tutorial level starts again from its file.
    void QUEST_PrepareTutorialForActLevel();

    // ---- The roads of play; each returns the next screen id ----

    /// A new run of the mode: its progress dropped, every tip of both modes pending again,
    /// tutorial level 1 handed to the game screen. Returns "INTRO".
    std::string QUEST_StartNewPicross();
    std::string QUEST_StartNewFill();
    /// After a won level (the level summary has marked it played): the next tutorial level
    /// ("MAIN-GAME"), the tutorial's end or a finished stage ("MAP-SCREEN"), the next level
    /// of the stage ("STAGE-SCREEN") or the campaign's end ("OUTRO"). The next level follows
    /// the one just won, not the furthest one unlocked.
    std::string QUEST_NextLevel();
    /// A fresh copy of the current level to the game screen. Returns "MAIN-GAME".
    std::string QUEST_RestartLevel();
    /// The title screen's continue: the screen to resume with. The level in progress goes
    /// to the game screen: a tutorial level starts again from its file with its tips, a
    /// campaign level goes on as saved.
    std::string QUEST_Continue();
    /// Loads the current level afresh as the mode's level in progress and resets the tool;
    /// hands nothing to the game screen.
    void QUEST_LoadActLevel();
    /// Marks the current level played (value 1) or not (0); records are made when missing.
    void QUEST_PutData(int value);
    void QUEST_SetLevelAndStage(int stage, int level);

    // ---- Questions ----

    /// True when the mode has a level in progress or is finished.
    bool QUEST_CanContinue() const;
    /// The stage of the current stage id, or null (as for the tutorial stage).
    TStage* QUEST_GetActStage() const;
    /// The 0-based running number of the current level in its campaign; on the tutorial
    /// stage the level id - 1.
    int CountLevelNumber() const;
    /// Stage 1 level 1 is always unlocked; any other level once its record says so.
    bool QUEST_LevelUnlocked(int stage, int level) const;
    bool QUEST_LevelPlayed(int stage, int level) const;
    /// Stage 1 always; any other stage once it has a record, whatever its flags.
    bool QUEST_StageUnlocked(int stage) const;
    bool QUEST_StageUnlockShowed(int stage) const;
    /// True when every level of the stage has a record and each record is played.
    bool QUEST_StageFinished(int stage) const;
    bool QUEST_StoryRead(int stage) const;
    /// The stages of each campaign whose levels are all played, for the mode picker.
    int QUEST_GetPicrossStagesPassed() const;
    int QUEST_GetFillStagesPassed() const;

    // ---- Records ----

    /// The mode's record of the stage, appended when missing; null for a mode that is
    /// neither 0 nor 1. The pointer holds until the next record is made.
    TProfileStage* QUEST_GetStageData(int stage);
    TProfileLevel* QUEST_GetLevelData(int stage, int level);
    /// The map has played the stage's unlock: records it, making the stage's record.
    void QUEST_UnlockShowDone(int stage);
    /// Marks the story read; a stage without a record gets none and stays unread.
    void QUEST_MarkStoryRead(int stage);

    // ---- The screen to resume with ----

    /// Records "MAIN-GAME", "MAP-SCREEN" or "STAGE-SCREEN" for the mode. The tutorial has
    /// no stage screen: there "STAGE-SCREEN" leaves "MAIN-GAME" recorded.
    void SetActScreen(const std::string& screen);
    /// The recorded screen; with none, "MAIN-GAME" while a level is in progress, else
    /// "MAP-SCREEN". The game screen needs a level and the stage screen a stage: where
    /// they lack one the map stands in (the tutorial resumes its level instead).
    std::string GetActScreen() const;

    // ---- The save folder ----

    /// Writes the profile's folder, making it (and "Profiles") when missing: the levels in
    /// progress, then "/profile.dat"; a mode without a level in progress loses its old
    /// level file. False when the progress could not be written (the console says why). A
    /// level file that fails holds up nothing else: the progress is written without that
    /// level, which starts afresh when read, and the older board in its place is then
    /// removed, so that the new position never goes with it; the save is still true, and
    /// the console and the once-a-run notice of a failed write name the level file.
    /// Nothing is written into the folder of `keepOutOf` while anything is there. Where the
    /// player's progress or level is not saved, the player is told on screen, once a run,
    /// with the folder to look at.
    bool Save();
    /// Reads "/profile.dat" at the path and the levels in progress beside it, then mends
    /// what an old or damaged folder left: see profile_file.cpp.
    void Load(const std::string& path);

    std::string name;
    int tryb = 1;  ///< "mode": 1 Picross, 0 Fill, -1 after the mode picker was closed
    /// The Fill painting rules in use; the left button paints only under "NORMAL".
    std::string gameType = "NORMAL";
    std::string screenPicross;  ///< the screen to resume each mode with; empty: none
    std::string screenFill;
    int actLevelId_Picross = 1;  ///< current level, its position in the stage from 1
    int actStageId_Picross = 1;  ///< current stage; 0 is the tutorial stage
    int actLevelId_Fill = 1;
    int actStageId_Fill = 1;
    bool trybPicrossEnd = false;  ///< the mode's last stage was finished; a new run clears it
    bool trybFillEnd = false;
    int tool = 0;  ///< the Picross tool: 0 hand (left uncovers), 1 tick (left breaks)
    /// The level in progress of each mode, the very level the game screen plays; null
    /// when there is none.
    std::unique_ptr<TLevel> levelPicross;
    std::unique_ptr<TLevel> levelFill;
    std::vector<TProfileStage> stagesPicross;  ///< progress records, in creation order
    std::vector<TProfileStage> stagesFill;
    /// "Tutorial lessons": the ids of the pending tips of both modes, in order.
    std::vector<std::string> lekcjeTutoriala;
    int CurrMusic =
        0;  ///< the next level-music number, advanced by the sound manager; 0 counts as 1
    /// The folder id that its last load or save found or left it in; empty while none
    /// holds it. It differs from GetId after a rename, or in a folder copied by hand.
    std::string savedIn;
    /// The folder id of its name while that folder holds another profile's progress that
    /// could not be moved aside: Save then refuses it. Empty when it may be saved.
    std::string keepOutOf;
    /// Level files read with it that hold another board than its position names. Each is
    /// set aside by the save that would write over it; one that cannot be moved is kept,
    /// and that level is not written. Reading alone leaves every file as it was.
    std::vector<std::string> staleLevelFiles;

private:
    /// The fields of one mode; all null for a mode that is neither 0 nor 1.
    struct Mode {
        int* stage = nullptr;
        int* level = nullptr;
        std::unique_ptr<TLevel>* inProgress = nullptr;
        std::vector<TProfileStage>* records = nullptr;
        std::string* screen = nullptr;
        bool* finished = nullptr;
        int tryb = -1;
        explicit operator bool() const { return stage != nullptr; }
    };
    Mode mode(int tryb);
    Mode mode(int tryb) const { return const_cast<TProfile*>(this)->mode(tryb); }

    std::string startNewRun(int tryb);
    /// True when the mode's stage and level name a tutorial level or a campaign level.
    bool positionExists(const Mode& m) const;
    /// A new level read for the mode's current stage and level; null when none exists.
    std::unique_ptr<TLevel> loadLevelOf(const Mode& m) const;
    /// Makes the level the mode's level in progress.
    static void replaceLevel(std::unique_ptr<TLevel>& slot, std::unique_ptr<TLevel> level);
    /// The mode's first record of the stage (of its level), or null.
    static TProfileStage* findStage(const Mode& m, int stage);
    static TProfileLevel* findLevel(const Mode& m, int stage, int level);
    int stagesPassed(int tryb) const;
    /// What GetActScreen gives for the mode.
    std::string resumeScreen(const Mode& m) const;

    void _Save_Data(TRCMFile& file) const;
    void _Save_Stages(TRCMFile& file, const std::string& group,
                      const std::vector<TProfileStage>& stages) const;
    void _Save_Tutorial(TRCMFile& file) const;
    /// Writes the levels in progress; the paths of those that could not be written.
    std::vector<std::string> _Save_Level(const std::string& folder) const;
    void _Load_Data(const TRCMFile& file);
    static std::vector<TProfileStage> _Load_Stages(const TRCMFile& file, const std::string& group,
                                                   int tryb);
    void _Load_Tutorial(const TRCMFile& file);
    void _Load_Levels(const std::string& folder);
    void _mendMode(int tryb, const std::string& path);
    /// A level in progress that the game screen would take up must be the current level's
    /// board; another one is replaced by the current level loaded afresh, and its file is
    /// noted in `staleLevelFiles`.
    void _checkBoard(const Mode& m, const std::string& path);
    /// Sets aside the stale level files that a save into the folder would write over.
    void _setAsideStale(const std::string& folder);
    bool _isStale(const std::string& levelFile) const;
};

/// A new profile read from the profile file at the path; never null, also when the file
/// is missing (its values then read as 0 or empty).
std::unique_ptr<TProfile> loadProfile(const std::string& path);

/// True for the three screens a mode can be resumed with.
bool isResumeScreen(const std::string& screen);
