#pragma once

namespace glyphspin {

class App;

/// Makes every scene of the game known to the scene manager by its name.
void registerScenes(App& app);

}  // namespace glyphspin
