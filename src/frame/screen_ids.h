#pragma once
// The screen ids: the controller runs the screen or step that an id names, and each one
// returns the id of the next. A profile file keeps one of them as the screen to go on
// with ("MAIN-GAME", "MAP-SCREEN" or "STAGE-SCREEN"), so their spelling is part of that
// file.

#include <string>

namespace screen_id {

inline const std::string kMainMenu = "MAIN-MENU";    ///< the title screen
inline const std::string kMainGame = "MAIN-GAME";    ///< the board of the current level
inline const std::string kMapScreen = "MAP-SCREEN";  ///< the story map
inline const std::string kStageScreen = "STAGE-SCREEN";
inline const std::string kMoreGames = "MORE-GAMES";
inline const std::string kIntro = "INTRO";            ///< a new campaign's start
inline const std::string kOutro = "OUTRO";            ///< a campaign's end
inline const std::string kEndOfGame = "END-OF-GAME";  ///< the outro and the credits
inline const std::string kEnd = "END";                ///< quits the program
inline const std::string kNewGamePicross = "NEW-GAME-PICROSS";
inline const std::string kNewGameFill = "NEW-GAME-FILL";
inline const std::string kNextLevel = "NEXT-LEVEL";        ///< after a won level
inline const std::string kRestartLevel = "RESTART-LEVEL";  ///< the same level afresh

}  // namespace screen_id
