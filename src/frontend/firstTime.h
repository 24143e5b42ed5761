#pragma once

#include <string_view>

namespace glyphspin {

class App;

// Each of these names the scene to change to. First-time instructions count as seen once they are named.

/// After a game button: the first-time instructions that are due, or else the pre-game screen.
std::string_view sceneAfterGameButton(App& app);

/// The game screen of the chosen mode, or before that the Challenge instructions if they are due.
std::string_view sceneOfActualGame(App& app);

}  // namespace glyphspin
